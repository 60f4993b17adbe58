// Chat lists: the guarded push, the plain list operations, tags and the
// megaphone helpers.
#include <gtest/gtest.h>

#include "dispatch_support.h"

namespace {

using zt::chatLine;

// Checks the chat list functions, mostly on local vectors, and the megaphone helpers. chatPush is
// the guarded way in: it drops blocked senders, stamps the line with the current tick and trims
// the list, while the plain operations do none of that. The block list, the clock and the
// megaphone queue are globals, so a test sets the names it needs before pushing.
class ChatLinesTest : public zt::DispatchTest {};

TEST_F(ChatLinesTest, PushKeepsTheNewestEightyLinesStamped) {
  std::vector<ChatLine> list;
  // The clock moves with each line, so a stamp tells which push it came from. Of 100 lines the
  // first 20 fall out, which leaves "20" with tick 5020 at the front.
  for (int i = 0; i < 100; ++i) {
    platform::setTestTicks(5000 + i);
    chatPush(list, chatLine("An", std::to_string(i)));
  }
  ASSERT_EQ(list.size(), 80u);
  EXPECT_EQ(list.front().text, "20");
  EXPECT_EQ(list.front().ticks, 5020u);
  EXPECT_EQ(list.back().text, "99");
  EXPECT_EQ(list.back().ticks, 5099u);
}

TEST_F(ChatLinesTest, PushDropsBlockedSendersBehindOneTag) {
  blockedNames = {"Kẻ Xấu", "Bob"};
  struct Case {
    ChatLine line;
    bool kept;
  };
  // The sender is compared exactly, letter case and blanks included, after one leading tag is
  // taken off. "[Hội] [Loa] Bob" is thus compared as "[Loa] Bob" and stays. A system line stays
  // even under a blocked name.
  const Case cases[] = {
      {chatLine("Kẻ Xấu", "a"), false},
      {chatLine("[Riêng] Kẻ Xấu", "b"), false},
      {chatLine("[Hội] Bob", "c"), false},
      {chatLine("[Loa] Bob", "d"), false},
      {chatLine("[Riêng] Kẻ Xấu", "system", true), true},
      {chatLine("bob", "other case"), true},
      {chatLine("[Hội] [Loa] Bob", "two tags"), true},
      {chatLine("[Loa]Bob", "no blank"), true},
      {chatLine("Bob ", "trailing blank"), true},
      {chatLine("", "empty"), true},
  };
  for (const Case& c : cases) {
    std::vector<ChatLine> list;
    chatPush(list, c.line);
    EXPECT_EQ(list.size(), c.kept ? 1u : 0u) << c.line.sender;
  }
  // A name that is a bare tag is the empty name.
  blockedNames = {""};
  std::vector<ChatLine> list;
  // Taking the tag off leaves an empty string, which is on the list now, so the line is dropped.
  chatPush(list, chatLine("[Hội] ", "x"));
  EXPECT_TRUE(list.empty());
}

TEST_F(ChatLinesTest, WithoutBlockedNamesEveryLineStays) {
  std::vector<ChatLine> list;
  for (const char* sender : {"", "[Hội] ", "[Riêng] An", "Bob"}) chatPush(list, chatLine(sender, "x"));
  EXPECT_EQ(list.size(), 4u);
}

TEST_F(ChatLinesTest, StripChatTagRemovesOneLeadingTag) {
  const std::pair<const char*, const char*> cases[] = {
      {"[Hội] An", "An"},
      {"[Riêng] Bình", "Bình"},
      {"[Loa] Chi", "Chi"},
      {"[Hội] [Loa] Dũng", "[Loa] Dũng"},
      {"[Loa]Chi", "[Loa]Chi"},
      {"[Hội] ", ""},
      {"[Hội]", "[Hội]"},
      {"An [Hội] ", "An [Hội] "},
      {"", ""},
  };
  // A tag counts only at the very start and with its blank, and one is removed per call.
  for (const auto& [in, out] : cases) EXPECT_EQ(stripChatTag(in), out) << in;
}

TEST_F(ChatLinesTest, PlainListOperationsNeverFilterOrStamp) {
  blockedNames = {"Bob"};
  std::vector<ChatLine> list;
  ChatLine a = chatLine("Bob", "one");
  // The test clock stands at 100000, so a 7 that survives shows that chatAppend did not stamp the
  // line.
  a.ticks = 7;
  chatAppend(list, a);
  ChatLine b = chatLine("[Hội] Bob", "two");
  b.pid = "p2";
  chatAppendMove(list, b);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ticks, 7u);
  EXPECT_EQ(list[1].sender, "[Hội] Bob");
  EXPECT_EQ(list[1].pid, "p2");
  // The source line has to end up empty. A plain move of a std::string promises only a valid
  // state, so this asks for more than the language does.
  EXPECT_TRUE(b.sender.empty() && b.text.empty() && b.pid.empty());

  chatPopFront(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].text, "two");
  chatPopFront(list);
  chatPopFront(list);  // an empty list stays empty
  EXPECT_TRUE(list.empty());

  // Ninety lines are more than the 80 that chatPush keeps, so the plain append has no cap.
  for (int i = 0; i < 90; ++i) chatAppend(list, a);
  EXPECT_EQ(list.size(), 90u);
  chatClear(list);
  EXPECT_TRUE(list.empty());
}

TEST_F(ChatLinesTest, MegaTextTurnsServerGreetingsIntoCongratulations) {
  struct Case {
    const char* sender;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"", "Mọi người chúc mừng~! An đạt cấp 10", "Chúc mừng An đạt cấp 10"},
      {"", "Mọi người chúc mừng~!An đạt cấp 10", "Chúc mừng An đạt cấp 10"},
      {"", "Mọi người chúc mừng! An thắng", "Chúc mừng An thắng"},
      {"", "Mọi người chúc mừng An thắng", "Chúc mừng An thắng"},
      {"", "Mọi người chúc mừng", "Mọi người chúc mừng"},
      {"", "Bảo trì lúc 22h", "Bảo trì lúc 22h"},
      {"An", "Mọi người chúc mừng~! An đạt cấp 10", "Mọi người chúc mừng~! An đạt cấp 10"},
  };
  // The greeting is rewritten only when the sender is empty and something follows the opening
  // words. The "~!" or "!" after them and the blank are dropped, while the bare greeting and other
  // texts stay as they are.
  for (const Case& c : cases) EXPECT_EQ(megaText(c.sender, c.text), c.shown) << c.text;
}

TEST_F(ChatLinesTest, MegaQueuePushAppendsAtTheBack) {
  MegaLine first{"An", "một", 2, 0};
  MegaLine second{"", "hai", 0, 0};
  megaQueuePush(std::move(first));
  megaQueuePush(std::move(second));
  // Counting exactly two relies on the global queue being empty when the test starts.
  ASSERT_EQ(megaQueue.size(), 2u);
  EXPECT_EQ(megaQueue.front().sender, "An");
  EXPECT_EQ(megaQueue.front().style, 2);
  EXPECT_EQ(megaQueue.back().text, "hai");
}

}  // namespace
