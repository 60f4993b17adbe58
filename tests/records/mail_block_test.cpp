// Mail replies and the new-mail push; the block list and its once-per-login
// load.
#include <gtest/gtest.h>

#include "community/community.h"
#include "common/common.h"
#include "social_support.h"
#include "app/app.h"

namespace {

// Adds nothing to its base; it only gives these tests a suite name of their own.
class MailBlockTest : public zt::SocialTest {};

TEST_F(MailBlockTest, NotesReplyFillsTheMailStateWithDefaults) {
  struct Case {
    json reply;
    int32_t selectedBefore;
    // A selection survives only while it points into the new list. With three notes, index 1 stays
    // and index 3 becomes -1; without a list, index 0 becomes -1 too. Missing numbers fall back to
    // unread 0, cost 10 and max 20.
    int32_t unread, cost, max, selectedAfter;
  } cases[] = {
      {{{"notes", json::array({1, 2, 3})}, {"unread", 2}}, 1, 2, 10, 20, 1},
      {{{"notes", json::array({1, 2, 3})}, {"cost", 30}, {"max", 50}}, 3, 0, 30, 50, -1},
      {{{"notes", nullptr}}, 0, 0, 10, 20, -1},
      {json::object(), -1, 0, 10, 20, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.dump());
    notes.selected = c.selectedBefore;
    onNotes(c.reply);
    EXPECT_EQ(notes.list, jsonnum::at(c.reply, "notes"));
    EXPECT_EQ(notes.unread, c.unread);
    EXPECT_EQ(notes.cost, c.cost);
    EXPECT_EQ(notes.max, c.max);
    EXPECT_EQ(notes.selected, c.selectedAfter);
  }
}

TEST_F(MailBlockTest, NotesErrorShowsItsTextAndKeepsTheNotes) {
  notes.list = json::array({"a"});
  notes.unread = 4;
  onNotes({{"error", "NO_SUCH_CODE"}});
  EXPECT_EQ(toastText, errText("NO_SUCH_CODE"));
  EXPECT_EQ(notes.list, json::array({"a"}));
  // The error reply carries no unread count, so handling it like a normal one would have set this
  // to 0.
  EXPECT_EQ(notes.unread, 4);
}

TEST_F(MailBlockTest, NoteRequestIsBusyUntilItsReplyThenCallsBack) {
  json seen;
  noteReq({{"op", "list"}}, [&seen](const json& r) { seen = r; });
  EXPECT_TRUE(notes.busy);
  ASSERT_EQ(paths(), std::vector<std::string>{"/api/notes"});
  EXPECT_EQ(netRequestLog[0]["body"], (json{{"op", "list"}}));
  answer({{"ok", true}, {"notes", json::array()}, {"unread", 1}});
  EXPECT_FALSE(notes.busy);
  EXPECT_EQ(notes.unread, 1);
  // The callback gets the reply itself, in addition to the mail state being updated from it.
  EXPECT_EQ(seen["unread"], 1);
}

TEST_F(MailBlockTest, NewMailRaisesTheCountAndRefreshesAnOpenMailWindow) {
  notes.unread = 5;
  handle({{"t", "note_new"}, {"n", 2}});
  // The pushed count can raise the unread number but not lower it: 5 against 2 stays 5, and 7
  // later replaces 5.
  EXPECT_EQ(notes.unread, 5);
  EXPECT_EQ(toastText, "Bạn có thư mới! Mở TIN NHẮN rồi bấm nút thư để đọc.");
  EXPECT_TRUE(paths().empty());

  openDialog(Dialog::Mail);
  handle({{"t", "note_new"}});
  EXPECT_EQ(notes.unread, 5);
  handle({{"t", "note_new"}, {"n", 7}});
  EXPECT_EQ(notes.unread, 7);
  // With the window open each push asks for the list, even the one without a count. The push
  // before it was opened asked for nothing.
  EXPECT_EQ(paths(), (std::vector<std::string>{"/api/notes", "/api/notes"}));
  // A count of the wrong type is the default one; a huge one saturates.
  handle({{"t", "note_new"}, {"n", "9"}});
  EXPECT_EQ(notes.unread, 7);
  handle({{"t", "note_new"}, {"n", 1e30}});
  EXPECT_EQ(notes.unread, INT32_MAX);
}

TEST_F(MailBlockTest, BlockListTakesObjectsWithOrWithoutNameAndSkipsTheRest) {
  blockedNames = {"old"};
  onBlockList({{"ok", true}, {"blocks", json::array({{{"name", "Lan"}}, "Bare", json::object(), 5})}});
  // The empty string comes from the object without a name. The bare text and the number add no
  // name, though the raw list below keeps all four elements.
  EXPECT_EQ(blockedNames, (std::set<std::string>{"Lan", ""}));
  EXPECT_EQ(brState.blocks.size(), 4u);

  onBlockList({{"ok", true}});
  EXPECT_TRUE(blockedNames.empty());
  EXPECT_TRUE(brState.blocks.is_null());
}

TEST_F(MailBlockTest, BlockListLoadsOncePerLoginAndIgnoresAFailedReply) {
  // This name shows whether a reply was taken: it must outlast the failed one, even though that
  // one carries a list.
  blockedNames = {"kept"};
  // Switched off: nothing asked.
  handle({{"t", "profile"}, {"profile", {{"blockrep", 0}}}});
  EXPECT_FALSE(blockRepOn);
  EXPECT_TRUE(paths().empty());

  handle({{"t", "profile"}, {"profile", {{"blockrep", 1}}}});
  EXPECT_TRUE(blockRepOn);
  // The flag is set when the request goes out, not when it succeeds, so a failed reply is not
  // followed by another try in the same login.
  EXPECT_TRUE(blockListAsked);
  ASSERT_EQ(paths(), std::vector<std::string>{"/api/block"});
  EXPECT_EQ(netRequestLog[0]["body"], (json{{"op", "list"}}));
  answer({{"ok", false}, {"blocks", json::array({{{"name", "x"}}})}});
  EXPECT_EQ(blockedNames, std::set<std::string>{"kept"});

  // Later profiles and a reconnect's greeting ask no more.
  handle({{"t", "profile"}, {"profile", {{"blockrep", 1}}}});
  handle({{"t", "hello_ok"}, {"profile", {{"blockrep", true}}}});
  EXPECT_EQ(paths().size(), 1u);

  // A profile that is not an object changes nothing.
  handle({{"t", "profile"}, {"profile", "x"}});
  EXPECT_TRUE(blockRepOn);

  // The next login asks again, and a good reply replaces the names.
  blockListAsked = false;
  // Either message can trigger the load, and 2 counts as switched on just like 1 and true.
  handle({{"t", "hello_ok"}, {"profile", {{"blockrep", 2}}}});
  // The log was not cleared, so this is the first login's request plus one more.
  ASSERT_EQ(paths().size(), 2u);
  answer({{"ok", true}, {"blocks", json::array({{{"name", "Tuấn"}}})}});
  EXPECT_EQ(blockedNames, std::set<std::string>{"Tuấn"});
}

}  // namespace
