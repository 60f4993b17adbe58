// Chat commands: which rule a submitted line takes and what it sends, the
// room-code normaliser, invitations and the player look-up.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "support/lobby_fixture.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "app/app.h"
#include "common/common.h"

namespace {

// Feeds typed lines to chatSubmit and checks what each one leaves behind. Messages for the server
// are read from netSentLog, which records them even though the tests have no link. Refusals show
// up in toastText or as a system line added to `lines`, and a few commands change the panel,
// userView or friendDlg instead. Which rule a line takes also depends on globals that each test
// sets first: the channel, the room, the known players, the scene and the last whisperer in
// pmFrom.
class ChatCommands : public zt::LobbyTest {
 protected:
  void TearDown() override {
    // These globals outlive the test; a room, a user list or a last whisperer left behind would
    // change which rule the next test's lines take.
    chatField.text.clear();
    channelUsers = nullptr;
    room = nullptr;
    pmFrom.clear();
    pendingJoinCode.clear();
    friendDlg = FriendDlg{};
    userView = UserView{};
    LobbyTest::TearDown();
  }
  // Submits T; returns every message sent for it.
  std::vector<json> submit(const std::string& T) {
    // Emptied first, so that the result holds the messages of this line alone. `lines` is not
    // emptied and grows over several calls.
    netSentLog.clear();
    chatField.text = T;
    chatSubmit(lines);
    return std::vector<json>(netSentLog.begin(), netSentLog.end());
  }
  // Empty when there are no lines or when the newest one is not a system line.
  std::string lastSystemLine() const { return lines.empty() || !lines.back().system ? "" : lines.back().text; }
  std::vector<ChatLine> lines;
};

// A command word needs the blank after it: "/loa " sends an empty mega message, while "/loa",
// "/h", "/r" and "/moi" go out as plain chat. An unknown word followed by text is a whisper to
// that name; the blanks after the name are dropped and those inside the text are kept.
TEST_F(ChatCommands, EachLineTakesOneRuleAndIsClearedAfterwards) {
  pmFrom = "Chi";
  // Being in a channel is what lets "/go" through here, as nobody is logged in.
  channel = {{"id", "1"}};
  struct Case {
    const char* typed;
    json wanted;  // null: nothing sent
  } cases[] = {
      {"/loa bán nhà", {{"t", "mega"}, {"text", "bán nhà"}}},
      {"/loa ", {{"t", "mega"}, {"text", ""}}},
      {"/loa", {{"t", "chat"}, {"text", "/loa"}}},
      {"/go 12", {{"t", "room_join"}, {"code", "R012"}, {"password", ""}}},
      {"/h họp nhé", {{"t", "gchat"}, {"text", "họp nhé"}}},
      {"/h", {{"t", "chat"}, {"text", "/h"}}},
      {"/r ừ", {{"t", "pm"}, {"to", "Chi"}, {"text", "ừ"}}},
      {"/r", {{"t", "chat"}, {"text", "/r"}}},
      {"/moi", {{"t", "chat"}, {"text", "/moi"}}},
      {"/Minh   chào   bạn", {{"t", "pm"}, {"to", "Minh"}, {"text", "chào   bạn"}}},
      {"/abc", {{"t", "chat"}, {"text", "/abc"}}},
      {"/ x", {{"t", "chat"}, {"text", "/ x"}}},
      {"xin chào", {{"t", "chat"}, {"text", "xin chào"}}},
  };
  for (const Case& c : cases) {
    auto out = submit(c.typed);
    ASSERT_EQ(out.size(), 1u) << c.typed;
    EXPECT_EQ(out[0], c.wanted) << c.typed;
    EXPECT_TRUE(chatField.text.empty()) << c.typed;
  }
  // Without a link the whisper, the chat and the join say so.
  for (const char* t : {"/Minh chào", "xin chào", "/go 5"}) {
    toastText.clear();
    submit(t);
    EXPECT_EQ(toastText, "Chưa kết nối máy chủ.") << t;
  }
  EXPECT_TRUE(pendingJoinCode.empty());  // a join that was not sent is not pending
  toastText.clear();
  submit("/loa x");
  submit("/h x");
  EXPECT_TRUE(toastText.empty());  // fire-and-forget senders
}

// Unlike "/loa" or "/h", a bare "/go" or "/who" is still taken as the command and answered with
// its syntax.
TEST_F(ChatCommands, EmptyLineSendsNothingAndMissingArgumentsTellHow) {
  chatField.text = "";
  chatSubmit(lines);
  EXPECT_TRUE(netSentLog.empty());

  EXPECT_TRUE(submit("/go").empty());
  EXPECT_EQ(toastText, "Gõ /go <số phòng>, vd /go 123");
  EXPECT_TRUE(submit("/go    ").empty());
  EXPECT_TRUE(submit("/r hello").empty());
  EXPECT_EQ(toastText, "Chưa có ai nhắn riêng cho bạn.");
  // The input is cleared after a refused line too.
  EXPECT_TRUE(chatField.text.empty());
  EXPECT_TRUE(submit("/who").empty());
  EXPECT_EQ(lastSystemLine(), "Cú pháp: /who <tên người chơi>");
  // The trailing blanks make this a whisper without text, which gets the syntax hint. The same
  // word without a blank, like "/abc" above, would be sent as chat.
  EXPECT_TRUE(submit("/Minh    ").empty());
  EXPECT_EQ(lastSystemLine(), "Cú pháp thì thầm: /<tên người chơi> <nội dung>");
  EXPECT_TRUE(netSentLog.empty());
}

// Blanks are dropped and ASCII letters made upper case. A code not starting with R or S gets an R
// and zeros up to three characters, so "5" gives R005 and "ab" gives R0AB. One starting with R is
// left at its length, and one starting with S is filled to two characters after it, so "S" gives
// S00. Padding counts bytes: the "é" in "sé" is two bytes, so no zero is added.
TEST_F(ChatCommands, NormalisedRoomCodes) {
  const std::pair<const char*, const char*> vectors[] = {
      {"12", "R012"}, {"5", "R005"},   {"12 3", "R123"}, {"1234", "R1234"}, {"ab", "R0AB"}, {"r12", "R12"},
      {"R5", "R5"},   {"s5", "S05"},   {"s7", "S07"},    {"S", "S00"},      {"S123", "S123"}, {" \t\n", ""},
      {"", ""},       {"0", "R000"},   {"sé", "S\xC3\xA9"},
  };
  for (auto [in, out] : vectors) EXPECT_EQ(normRoomCode(in), out) << in;
}

TEST_F(ChatCommands, GoRoomRefusesTheRoomOneIsInAndNeedsAChannelForGuests) {
  // The typed 12 becomes R012 before it is compared with the code of the current room.
  room = {{"room", {{"code", "R012"}}}, {"players", json::array()}};
  EXPECT_TRUE(submit("/go 12").empty());
  EXPECT_EQ(toastText, "Bạn đang ở phòng này rồi.");
  room = nullptr;
  EXPECT_TRUE(submit("/go s7").empty());
  EXPECT_EQ(toastText, "Hãy vào kênh trước.");
  loggedIn = true;  // a logged-in player may join without a channel
  auto out = submit("/go s7");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["code"], "S07");
}

// The scene must be Scene::Room before an invitation is sent, and one's own name is refused there.
TEST_F(ChatCommands, InvitesNeedTheWaitingRoomAndAnotherPlayer) {
  myName = "An";
  EXPECT_TRUE(submit("/moi Bình").empty());
  EXPECT_EQ(toastText, "Vào phòng chờ rồi mới mời được.");
  scene = Scene::Room;
  EXPECT_TRUE(submit("/moi An").empty());
  EXPECT_EQ(toastText, "Không thể mời chính mình.");
  auto out = submit("/moi Bình ");  // untrimmed
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], (json{{"t", "invite"}, {"to", "Bình "}}));
  EXPECT_EQ(friendDlg.inviteSentTo, "Bình ");
  // An empty name sends nothing: the one message in the log is still the invitation to "Bình ".
  sendInvite("");
  EXPECT_EQ(netSentLog.size(), 1u);
}

// Entries that are no object, have no name or have an empty one are passed over. Tom is in both
// lists and appears twice, so callers must expect repeated names.
TEST_F(ChatCommands, KnownPlayersComeFromTheChannelThenTheRoom) {
  channelUsers = json::array({{{"name", "Tom"}}, {{"name", ""}}, 7, {{"name", "Khách 3"}, {"guest", true}}});
  room = {{"players", json::array({{{"name", "Tom"}}, {{"name", "Big Tom"}}, {{"id", "x"}}})}};
  auto known = chatKnownPlayers();
  ASSERT_EQ(known.size(), 4u);
  EXPECT_EQ(known[0].name, "Tom");
  EXPECT_TRUE(known[1].guest);
  EXPECT_EQ(known[2].name, "Tom");
  EXPECT_EQ(known[3].name, "Big Tom");
}

TEST_F(ChatCommands, WhoFindsExactThenAnyCaseAndWhispersMatchNamesWithSpaces) {
  channelUsers = json::array({{{"name", "Tom"}}, {{"name", "Khách 3"}, {"guest", true}}, {{"name", "Big Tom"}}});
  // The name is trimmed and matched in any letter case, and the profile opens under the stored
  // spelling "Tom".
  submit("/who   tom  ");
  EXPECT_EQ(panel, Panel::Profile);
  EXPECT_EQ(userView.name, "Tom");
  submit("/who Khách 3");
  EXPECT_EQ(lastSystemLine(), "Khách 3 là khách — chưa có trang thông tin.");
  submit("/who Ai");
  EXPECT_EQ(lastSystemLine(), "Không tìm thấy người chơi Ai trong kênh.");

  // While "Big Tom" is known, the whole name is taken from the line, though it is sent as typed,
  // in lower case. Once the list is empty, the same line is split at its first blank and goes to
  // "big".
  auto out = submit("/big tom hello");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], (json{{"t", "pm"}, {"to", "big tom"}, {"text", "hello"}}));
  channelUsers = json::array();
  out = submit("/big tom hello");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], (json{{"t", "pm"}, {"to", "big"}, {"text", "tom hello"}}));
}

}  // namespace
