// Chat macros: macro.txt and Alt+digit into the chat line.
#include <gtest/gtest.h>

#include "match/match.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Loads macro.txt into the global macros, plays Alt+digit through runMacroKey and checks the chat
// line, the focus and the player's movement. Key '1' picks macros[0], '3' picks macros[2] and '0'
// picks macros[9]. A true result means the key was used up; false leaves it to other handlers.
// SetUp empties the macros and the chat line and drops the focus, because all of these are globals
// shared by the tests.
constexpr uint16_t kAlt = KMOD_LALT;

class MacroTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    macroPath = (home / "macro.txt").string();
    for (std::string& m : macros) m.clear();
    chatField = TextField{};
    // The limit counts bytes, not letters; the cutting test relies on 120.
    chatField.maxLen = 120;
    setFocus(nullptr);
    scene = Scene::Lobby;
  }
};

// One \r before the \n is dropped and a second one stays. Text after the last \n is a line too,
// even when empty, so "a\r\nb\n" gives three macros. The eleventh line is ignored.
TEST_F(MacroTest, FileLinesBecomeMacros) {
  struct Case {
    const char* content;
    std::vector<std::string> expected;  // the first macros; the rest stay "old"
  } cases[] = {
      {"a\r\nb\n", {"a", "b", ""}},
      {"one", {"one"}},
      {"x\r\r\ny", {"x\r", "y"}},
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    // A marker that tells a macro set to empty from one the file didn't reach.
    for (std::string& m : macros) m = "old";
    zt::writeText(home / "macro.txt", c.content);
    loadMacros();
    for (size_t i = 0; i < kMacroCount; ++i)
      EXPECT_EQ(macros[i], i < c.expected.size() ? c.expected[i] : "old") << i;
  }
}

TEST_F(MacroTest, MissingFileLeavesMacrosEmpty) {
  loadMacros();
  for (const std::string& m : macros) EXPECT_EQ(m, "");
}

TEST_F(MacroTest, AltDigitAppendsAndFocusesTheChatLine) {
  macros[0] = "gg";
  macros[9] = "mười";
  EXPECT_TRUE(runMacroKey('1', kAlt));
  EXPECT_EQ(chatField.text, "gg");
  EXPECT_EQ(focusField, &chatField);
  // Either Alt key works, and the text is appended to what is there rather than replacing it.
  EXPECT_TRUE(runMacroKey('1', KMOD_RALT));
  EXPECT_EQ(chatField.text, "gggg");
  EXPECT_TRUE(runMacroKey('0', kAlt));
  EXPECT_EQ(chatField.text, "ggggmười");
}

// A refused key must also leave the text and the focus alone.
TEST_F(MacroTest, KeysThatAreNotMacrosGoOn) {
  macros[0] = "gg";
  struct Case {
    const char* what;
    Scene scene;
    int32_t key;
    uint16_t mod;
  } cases[] = {
      {"empty macro", Scene::Lobby, '5', kAlt}, {"no Alt", Scene::Lobby, '1', KMOD_LCTRL},
      {"not a digit", Scene::Lobby, 'a', kAlt}, {"login screen", Scene::Login, '1', kAlt},
      {"shop", Scene::Shop, '1', kAlt},         {"plaza", Scene::Plaza, '1', kAlt},
  };
  for (const Case& c : cases) {
    scene = c.scene;
    EXPECT_FALSE(runMacroKey(c.key, c.mod)) << c.what;
  }
  EXPECT_EQ(chatField.text, "");
  EXPECT_EQ(focusField, nullptr);
  // The same macro and key work in these scenes, so the refusals above were due to the scene.
  for (Scene s : {Scene::Room, Scene::Match}) {
    scene = s;
    EXPECT_TRUE(runMacroKey('1', kAlt)) << static_cast<int>(s);
  }
}

// 118 of 120 bytes are taken, so 2 are left. The letter ấ needs 3 bytes in UTF-8: "ấb" adds
// nothing, since the cut stops at the first letter that doesn't fit, and "aấ" adds just the a.
TEST_F(MacroTest, MacroIsCutToTheChatLineWithoutSplittingLetters) {
  struct Case {
    const char* macro;
    const char* added;
  } cases[] = {{"ấb", ""}, {"ab", "ab"}, {"abc", "ab"}, {"aấ", "a"}};
  for (const Case& c : cases) {
    chatField.text = std::string(118, 'x');
    macros[2] = c.macro;
    EXPECT_TRUE(runMacroKey('3', kAlt)) << c.macro;
    EXPECT_EQ(chatField.text, std::string(118, 'x') + c.added) << c.macro;
  }
  chatField.text = std::string(125, 'x');  // already over: nothing is added
  // The room left would be 120 - 125, which must not wrap round to a huge unsigned number. The key
  // still counts as used.
  EXPECT_TRUE(runMacroKey('3', kAlt));
  EXPECT_EQ(chatField.text.size(), 125u);
}

TEST_F(MacroTest, MacroInAMatchStopsTheWalkingPlayer) {
  scene = Scene::Match;
  macros[0] = "gg";
  // A player walking right and up when the macro key arrives. Once the chat line has the focus,
  // the walk must not go on by itself.
  inDx = 1;
  inDy = -1;
  pred.active = true;
  EXPECT_TRUE(runMacroKey('1', kAlt));
  EXPECT_EQ(inDx, 0);
  EXPECT_EQ(inDy, 0);
  EXPECT_FALSE(pred.active);
  // With the chat line already focused the player is not touched again.
  pred.active = true;
  // The text was already focused by the first macro, so only a change of focus stops the player.
  EXPECT_TRUE(runMacroKey('1', kAlt));
  EXPECT_TRUE(pred.active);
}

TEST_F(MacroTest, EditorGetsTheMacros) {
  macros[0] = "một";
  macros[9] = "mười";
  macroEditOpen();
  EXPECT_EQ(macroFields[0].text, "một");
  EXPECT_EQ(macroFields[9].text, "mười");
  // The editor's fields are shorter than the chat line, 60 against 120.
  for (const TextField& f : macroFields) EXPECT_EQ(f.maxLen, 60u);
  EXPECT_EQ(focusField, &macroFields[0]);
}

}  // namespace
