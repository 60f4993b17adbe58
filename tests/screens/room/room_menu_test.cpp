// The room player popup: where it opens and which rows it offers, its
// height, the kick behind a confirmation, closing, and the adventure gear
// request with its stale replies; the tooltip list box at the screen edge.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "match/match.h"
#include "net/net.h"
#include "panels_fixture.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

using zt::argbOf;

// The first player is a person and the second a bot; the menu offers them different rows.
const json kPlayers = json::parse(R"([{"id":"p7","name":"Lan"},{"id":"b1","name":"[Máy] Bé","bot":true}])");

class RoomMenu : public zt::PanelsTest {
 protected:
  // The menu takes its place from the mouse at the moment it opens, so the position is set first.
  void open(const json& player, bool kick, int x = 300, int y = 200) {
    in.x = x;
    in.y = y;
    roomMenuOpen(player, kick);
  }
  // The click reaches the menu as an argument, while the input state itself carries none.
  void frame(int x, int y, bool click) {
    nextFrame();
    mouse(x, y, false);
    clear();
    roomMenuDraw(click, kPlayers);
  }
};

TEST_F(RoomMenu, OpensBesideTheMouseWithTheRowsThatApply) {
  // A bot has no profile row, so without the right to kick there would be no rows left and the
  // menu stays closed.
  open(kPlayers[1], false);
  EXPECT_TRUE(roomMenuFor.empty());  // a bot that may not be kicked
  open(kPlayers[1], true);
  EXPECT_EQ(roomMenuFor, "b1");
  EXPECT_TRUE(roomMenuKick);
  EXPECT_FALSE(roomMenuInfo);
  // The box opens 2 right of the mouse and 14 above it. Two rows make 2 * 21 + 10 = 52 pixels, so
  // the lowest possible top is 600 - 52 = 548.
  open(kPlayers[0], true, 300, 580);
  EXPECT_EQ(roomMenuFor, "p7");
  EXPECT_EQ(roomMenuName, "Lan");
  EXPECT_EQ(roomMenuX, 302);
  EXPECT_EQ(roomMenuY, 548);  // two rows, pushed up from 566
  // Near the right edge the box flips to the left of the mouse by 126 pixels: 700 gives 574, and
  // 799 below gives 673. The top would be 10 - 14 = -4 and is held at 0.
  open(kPlayers[0], true, 700, 10);
  EXPECT_EQ(roomMenuX, 574);
  EXPECT_EQ(roomMenuY, 0);
  open(kPlayers[0], false, 799, 300);
  EXPECT_EQ(roomMenuX, 673);
}

TEST_F(RoomMenu, TheBoxIsTwentyOnePixelsARowPlusTen) {
  // One row makes 21 + 10 = 31 pixels: offset 30 is the dark last line of the box and offset 31 is
  // already the cleared background.
  open(kPlayers[0], false, 300, 200);  // "Xem thông tin" only
  frame(0, 0, false);
  int top = roomMenuY;
  EXPECT_EQ(pixel(roomMenuX + 60, top + 1), argbOf(0, 190, 255));
  EXPECT_EQ(pixel(roomMenuX + 60, top + 29), argbOf(0, 190, 255));
  EXPECT_EQ(pixel(roomMenuX + 60, top + 30), argbOf(0, 70, 150));
  EXPECT_EQ(pixel(roomMenuX + 60, top + 31), argbOf(0, 0, 0));
  open(kPlayers[0], true, 300, 200);  // kick and profile
  frame(0, 0, false);
  EXPECT_EQ(pixel(roomMenuX + 60, roomMenuY + 51), argbOf(0, 70, 150));
  EXPECT_EQ(pixel(roomMenuX + 60, roomMenuY + 52), argbOf(0, 0, 0));
}

// Three rows make 3 * 21 + 10 = 73 pixels, so offset 72 is the last line. Art, login and the
// adventure room are set up before opening because roomMenuInfo is decided then, not while
// drawing.
TEST_F(RoomMenu, AnAdventureRoomAddsTheGearRowForSeventyThreePixels) {
  loadSheets({{"V/RPGMyInfo/RPG_UP_Stage", 8, 8, {{1, 2, 3, 255}}},
              {"V/RPG/RPG_PRE_Bt_Slot-Close", 8, 8, {{1, 2, 3, 255}}},
              {"V/RPG/RPG_PRE_Bt_Slot-Open", 8, 8, {{1, 2, 3, 255}}},
              {"V/RPG/RPG_PRE_Img", 8, 8, {{1, 2, 3, 255}}}},
             {"sprites/V/RPG/XKStagePrepare.jpg"});
  loggedIn = true;
  room = {{"room", {{"mode", "BOSS"}, {"vmap", "RPG01@0"}}}, {"players", kPlayers}};
  open(kPlayers[0], true, 300, 200);  // kick, profile and gear
  EXPECT_TRUE(roomMenuInfo);
  frame(0, 0, false);
  EXPECT_EQ(pixel(roomMenuX + 60, roomMenuY + 72), argbOf(0, 70, 150));
  EXPECT_EQ(pixel(roomMenuX + 60, roomMenuY + 73), argbOf(0, 0, 0));
}

TEST_F(RoomMenu, KickAsksFirstAndOnlyTheConfirmationSends) {
  open(kPlayers[0], true, 300, 200);
  // Ten pixels below the top falls in the first row, which is the kick row when kicking is
  // allowed.
  int x = roomMenuX + 60, y = roomMenuY + 10;  // the first row
  frame(x, y, true);
  EXPECT_TRUE(roomMenuFor.empty());
  EXPECT_EQ(modal, Dialog::Confirm);
  EXPECT_EQ(confirmText, "Bạn có chắc muốn đá 'Lan' ra khỏi phòng không?");
  EXPECT_EQ(confirmLabel, "Đá");
  EXPECT_TRUE(sent("room_kick").empty());
  // Cancelling may have no handler at all; if there is one, running it must not send the kick.
  if (onCancel) onCancel();
  EXPECT_TRUE(sent("room_kick").empty());
  ASSERT_TRUE(onConfirm);
  onConfirm();
  ASSERT_EQ(sent("room_kick").size(), 1u);
  EXPECT_EQ(sent("room_kick")[0], json({{"t", "room_kick"}, {"pid", "p7"}}));
}

// Every case opens the menu afresh, since the one before has closed it. The empty send log at the
// end covers all of them together.
TEST_F(RoomMenu, ClosesWithoutActingOnAClickElsewhereEscapeALeaverOrADialog) {
  open(kPlayers[0], true);
  frame(10, 10, true);
  EXPECT_TRUE(roomMenuFor.empty());
  EXPECT_EQ(modal, Dialog::None);
  open(kPlayers[0], true);
  nextFrame();
  in.escape = true;
  roomMenuDraw(false, kPlayers);
  EXPECT_TRUE(roomMenuFor.empty());
  EXPECT_FALSE(in.escape);
  open(kPlayers[0], true);
  // The click is passed as well, to show that a menu whose player is no longer in the list closes
  // without acting on it.
  roomMenuDraw(true, json::array({kPlayers[1]}));  // Lan left
  EXPECT_TRUE(roomMenuFor.empty());
  open(kPlayers[0], true);
  // Another dialog takes precedence: the menu goes away and the dialog stays open.
  openDialog(Dialog::RoomInfo);
  roomMenuDraw(false, kPlayers);
  EXPECT_TRUE(roomMenuFor.empty());
  EXPECT_EQ(modal, Dialog::RoomInfo);
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(RoomMenu, GearRequestsKeepOnlyTheLatestReply) {
  loadSheets({{"V/RPGMyInfo/RPG_UP_Stage", 8, 8, {{1, 2, 3, 255}}}});
  loggedIn = true;
  // With a fresh catalogue held, only the two gear requests go out, which is why exactly two calls
  // are expected below.
  rqState.cat = json::object();  // the item catalogue is known and fresh
  rqState.catAt = nowTicks();
  ruvOpen("p12", "An");
  ruvOpen("p13", "Bình");
  std::vector<json> calls = requests();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0]["body"], json({{"op", "view"}, {"uid", 12}}));
  EXPECT_EQ(calls[1]["body"], json({{"op", "view"}, {"uid", 13}}));
  EXPECT_TRUE(rqView.open && rqView.loading);
  // Replies come back in request order, so this one is for p12 while the view already waits for
  // p13. It must change neither the loading flag nor the data.
  answer({{"ok", true}, {"view", {{"hero_lv", 3}}}});  // for p12: too late
  EXPECT_TRUE(rqView.loading);
  EXPECT_TRUE(rqView.data.is_null());
  answer({{"ok", false}, {"error", "NOT_RPG_ROOM"}});
  EXPECT_FALSE(rqView.loading);
  EXPECT_EQ(rqView.id, "p13");
  EXPECT_EQ(rqView.name, "Bình");
  EXPECT_EQ(rqView.err, "Chỉ xem được người cùng phòng chờ Phiêu lưu.");
  ruvOpen("p14", "Chi");
  // A view that is not an object is taken as an empty one, without an error, so later code can
  // look up members in it.
  answer({{"ok", true}, {"view", "x"}});
  EXPECT_EQ(rqView.data, json::object());
  EXPECT_TRUE(rqView.err.empty());
}

TEST_F(RoomMenu, GearOfAnIdThatIsNoPlayerNumberOrForAGuestIsRefused) {
  loadSheets({{"V/RPGMyInfo/RPG_UP_Stage", 8, 8, {{1, 2, 3, 255}}}});
  // The login check comes before the id is looked at: a well-formed id still gets the login
  // message.
  ruvOpen("p12", "An");
  EXPECT_EQ(toastText, "Hãy đăng nhập để xem trang bị Phiêu lưu.");
  loggedIn = true;
  // An id must be a lower-case p followed by a whole positive number. The cases cover missing
  // digits, zero, a wrong prefix, trailing letters and a number too large to hold. None may reach
  // the server or open the view.
  for (const char* id : {"p", "p0", "x12", "p12a", "P12", "", "p99999999999999999999999"}) {
    toastText.clear();
    ruvOpen(id, "An");
    EXPECT_EQ(toastText, "Không xem được trang bị người này.") << id;
  }
  EXPECT_TRUE(requests().empty());
  EXPECT_FALSE(rqView.open);
}

TEST_F(RoomMenu, ViewErrorsReadAsTheirTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"BAD_OP", "Máy chủ chưa hỗ trợ xem trang bị người khác."},
      {"UNKNOWN_OP", "Máy chủ chưa hỗ trợ xem trang bị người khác."},
      {"BAD_REQUEST", "Máy chủ chưa hỗ trợ xem trang bị người khác."},
      {"NO_USER", "Không tìm thấy người chơi này trong phòng."},
      {"NOT_IN_ROOM", "Chỉ xem được người cùng phòng chờ Phiêu lưu."},
  };
  for (const auto& [code, text] : cases) {
    // The view is opened by hand under the same id as the reply, because a reply for another id
    // would be dropped as stale.
    rqView.open = true;
    rqView.id = "p5";
    ruvReply("p5", {{"ok", false}, {"error", code}});
    EXPECT_EQ(rqView.err, text) << code;
  }
}

TEST_F(RoomMenu, TheListBoxStaysInsideTheScreenCorner) {
  mouse(795, 595);
  drawTextListBox({"Kiếm gỗ", "Công +3", "Cấp 5"});
  // The expected left edge is worked out from the widest line in the font actually loaded, so the
  // test does not depend on that font's widths. The samples lie 2 pixels inside the box and 2
  // pixels outside its left and top edges.
  int widest = std::max({gfx.textW("Kiếm gỗ", 11, false), gfx.textW("Công +3", 11, false), gfx.textW("Cấp 5", 11, false)});
  int x = 780 - widest, y = 588 - 45;
  EXPECT_NE(pixel(x + 2, y + 20), argbOf(0, 0, 0));
  EXPECT_EQ(pixel(x - 2, y + 20), argbOf(0, 0, 0));
  EXPECT_EQ(pixel(x + 2, y - 2), argbOf(0, 0, 0));
}

TEST_F(RoomMenu, BagEntriesAreFoundByTheirNumber) {
  // Numbers match by value, so 7.0 is found as 7, but the text "9" is not the number 9. The second
  // record shows that a bag stored as an object is searched through its values too.
  rqState.rpg = {{"bag", json::array({{{"u", 5}, {"sn", 1}}, {{"u", 7.0}, {"sn", 2}}, {{"u", "9"}}})}};
  ASSERT_NE(bagEntryOf(7), nullptr);
  EXPECT_EQ((*bagEntryOf(7))["sn"], 2);
  EXPECT_EQ(bagEntryOf(9), nullptr);
  rqState.rpg = {{"bag", {{"a", {{"u", 9}}}}}};
  EXPECT_NE(bagEntryOf(9), nullptr);
}

// The item catalogue is asked for with the gear, once while a request is on
// its way, again after a reply without one, and not while a fresh one is held.
TEST_F(RoomMenu, CatalogueIsAskedOnceWhileOnItsWay) {
  loadSheets({{"V/RPGMyInfo/RPG_UP_Stage", 8, 8, {{1, 2, 3, 255}}}});
  loggedIn = true;
  // The request log also keeps calls that were already answered, so this counts every catalogue
  // request since the log was last cleared.
  auto catCalls = [&] {
    int n = 0;
    for (const json& call : requests()) n += call["body"].value("op", "") == "cat";
    return n;
  };
  // The first opening asks for the catalogue and then the gear; the second asks for the gear
  // alone, as the catalogue is still on its way.
  ruvOpen("p12", "An");
  ruvOpen("p13", "Bình");
  EXPECT_EQ(catCalls(), 1);
  // The failed reply ends the request without giving a catalogue, so the next opening asks again
  // and the count reaches 2.
  answer({{"ok", false}, {"error", "BUSY"}});  // the catalogue request, first in line
  ruvOpen("p14", "Chi");
  EXPECT_EQ(catCalls(), 2);
  netRequestLog.clear();
  rqState.cat = json::object();
  // The second catalogue request was never answered, so its flag is cleared by hand. That leaves
  // the fresh catalogue as the reason why none is asked for.
  rqCatInFlight = false;
  rqState.catAt = nowTicks();
  ruvOpen("p15", "Dung");
  EXPECT_EQ(catCalls(), 0);
}

}  // namespace
