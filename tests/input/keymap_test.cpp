// Key bindings: keymap.txt, rebinding from the key settings dialog, key
// names and the translation of key presses in a match.
#include <gtest/gtest.h>

#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Checks how key bindings are loaded, saved, changed and applied to presses in a match. All of it
// works on the global keyMap, 16 actions with two scancode slots each, where 0 means no key.
// loadKeyMap and saveKeyMap move the table from and to keymapPath, rebindKey fills the slot chosen
// by keyCaptureRow and keyCaptureSlot and saves the result, and mapMatchKey reads the table to
// translate a press. SetUp restores the defaults, so each test starts from a known table.
class KeyMapTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    keymapPath = (home / "keymap.txt").string();
    keyMap = kDefaultKeyMap;
    keyCaptureRow = -1;
    keyCaptureSlot = 0;
    toastText.clear();
  }
  std::string fileText() { return zt::readText(home / "keymap.txt"); }
  // Puts rebindKey in the state it needs; with the row at -1 it ignores the key.
  void capture(int row, int slot) {
    keyCaptureRow = row;
    keyCaptureSlot = slot;
  }
};

// Rows not named keep their defaults, as they do for a file that lists fewer than sixteen.
KeyTable defaultsWith(std::initializer_list<std::pair<int, std::array<int32_t, 2>>> rows) {
  KeyTable t = kDefaultKeyMap;
  for (const auto& [r, v] : rows) t[r] = v;
  return t;
}

TEST_F(KeyMapTest, FileIsReadOverTheDefaultsOrNotAtAll) {
  // After the tag comes the row count, then two numbers for each row. A number outside 0 to 511
  // turns into 0 and the file still counts, so 600 and -1 leave row 0 empty. A wrong tag, a word
  // in place of a number or too few numbers reject the file as a whole. Any white space separates
  // the values.
  struct Case {
    const char* content;  // null: no file
    KeyTable expected;
  } cases[] = {
      {nullptr, kDefaultKeyMap},
      {"KEYMAP1 2 5 6 7 8", defaultsWith({{0, {5, 6}}, {1, {7, 8}}})},
      // Sixteen rows announced, ten numbers given: nothing of it is used.
      {"KEYMAP1 16 1 2 3 4 5 6 7 8 9 10", kDefaultKeyMap},
      {"KEYMAP1 1 600 -1", defaultsWith({{0, {0, 0}}})},
      {"KEYMAP1 1 511 1", defaultsWith({{0, {511, 1}}})},
      {"KEYMAP2 1 5 6", kDefaultKeyMap},
      {"keymap1 1 5 6", kDefaultKeyMap},
      {"KEYMAP1 x 5 6", kDefaultKeyMap},
      {"KEYMAP1 1 5 x", kDefaultKeyMap},
      {"", kDefaultKeyMap},
      {"KEYMAP1 0", kDefaultKeyMap},
      {"KEYMAP1\n1\t9 9\n", defaultsWith({{0, {9, 9}}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "(no file)");
    std::filesystem::remove(home / "keymap.txt");
    if (c.content) zt::writeText(home / "keymap.txt", c.content);
    keyMap[3] = {1, 1};  // a leftover of an earlier read must not survive
    loadKeyMap();
    EXPECT_EQ(keyMap, c.expected);
  }
}

TEST_F(KeyMapTest, SavedLineListsAllRows) {
  saveKeyMap();
  // The count 16 is followed by 32 numbers in row order: 80 4 is row 0, and 8 0 is row 15 with its
  // second slot empty.
  EXPECT_EQ(fileText(),
            "KEYMAP1 16 80 4 79 7 82 26 81 22 44 0 224 228 30 89 31 90 32 91 33 92 34 93 35 94 36 95 "
            "37 96 226 230 8 0\n");
  keyMap[15] = {9, 10};
  saveKeyMap();
  keyMap = kDefaultKeyMap;
  loadKeyMap();
  EXPECT_EQ(keyMap[15], (std::array<int32_t, 2>{9, 10}));
}

TEST_F(KeyMapTest, NoPathNoFile) {
  keymapPath.clear();
  saveKeyMap();
  EXPECT_TRUE(std::filesystem::is_empty(home));
}

// Row 0 starts as 80 4 and row 4 as 44 0. Only the captured slot is replaced, so 80 ends up bound
// to nothing, and row 4 is left without a key.
TEST_F(KeyMapTest, BindingAKeyTakesItFromAnotherAction) {
  capture(0, 0);
  rebindKey(44);  // Space, bound to "Đặt bóng"
  EXPECT_EQ(keyMap[0], (std::array<int32_t, 2>{44, 4}));
  EXPECT_EQ(keyMap[4], (std::array<int32_t, 2>{0, 0}));
  EXPECT_EQ(keyCaptureRow, -1);
  EXPECT_EQ(toastText, "Phím Space đã bỏ khỏi \"Đặt bóng\" để dùng cho \"Đi sang trái\".");
  // Searching backwards from position 0 makes this a test for the beginning of the line; the fifth
  // pair, 0 0, is the emptied row 4.
  EXPECT_EQ(fileText().rfind("KEYMAP1 16 44 4 79 7 82 26 81 22 0 0 ", 0), 0u);
}

// A key may stand in the table once, so slot 1 is emptied when slot 0 takes 26. No other action
// lost a key, hence no message.
TEST_F(KeyMapTest, BindingTheOtherSlotsKeyMovesItQuietly) {
  capture(2, 0);
  rebindKey(26);  // W, row 2's secondary
  EXPECT_EQ(keyMap[2], (std::array<int32_t, 2>{26, 0}));
  EXPECT_EQ(toastText, "");
}

// Rows 3 and 7 both hold 9 and both lose it, but the message has room for one name, and row 7
// comes later in the table.
TEST_F(KeyMapTest, TheLastRowThatLostTheKeyIsNamed) {
  keyMap[3][1] = 9;
  keyMap[7][0] = 9;
  capture(0, 1);
  rebindKey(9);
  EXPECT_EQ(keyMap[3][1], 0);
  EXPECT_EQ(keyMap[7][0], 0);
  EXPECT_EQ(keyMap[0], (std::array<int32_t, 2>{80, 9}));
  EXPECT_EQ(toastText, "Phím F đã bỏ khỏi \"Ô vật phẩm 2\" để dùng cho \"Đi sang trái\".");
}

// A refusal changes neither the table nor the file and leaves the row waiting, so the player can
// press another key at once. Only Escape or an accepted key ends the capture.
TEST_F(KeyMapTest, RefusedKeysKeepTheCaptureRunning) {
  capture(5, 1);
  rebindKey(227);
  EXPECT_EQ(toastText,
            "Phím Cmd là phím hệ thống macOS (trong trận Cmd = Dùng vật phẩm, cố định), không gán được.");
  for (int fixed : {40, 67, 70, 88, 101, 158, 270}) {
    SCOPED_TRACE(fixed);
    // Cleared for each key, or the message of the one before could pass for this one's.
    toastText.clear();
    rebindKey(fixed);
    EXPECT_EQ(toastText, "Phím " + keyDisplayName(fixed) +
                             " là phím cố định (Return = trò chuyện · Esc / F10 = Tùy chọn), không gán "
                             "được.");
  }
  EXPECT_EQ(keyCaptureRow, 5);
  EXPECT_EQ(keyMap, kDefaultKeyMap);
  EXPECT_FALSE(std::filesystem::exists(home / "keymap.txt"));
  rebindKey(41);  // Escape cancels
  EXPECT_EQ(keyCaptureRow, -1);
  EXPECT_EQ(keyMap, kDefaultKeyMap);
  rebindKey(9);  // no capture: nothing
  EXPECT_EQ(keyMap, kDefaultKeyMap);
}

// Zero and negative codes mean no key and show a dash; a code without a name of its own falls back
// to its number, even far beyond the scancode range, as 5000 does.
TEST_F(KeyMapTest, KeyNames) {
  struct {
    int32_t sc;
    const char* name;
  } cases[] = {
      {0, "—"},           {-3, "—"},           {40, "Return"},     {41, "Esc"},
      {42, "Delete"},     {43, "Tab"},         {44, "Space"},      {57, "Caps Lock"},
      {76, "Fn+Delete"},  {79, "Mũi tên phải"}, {80, "Mũi tên trái"}, {81, "Mũi tên xuống"},
      {82, "Mũi tên lên"}, {88, "Enter"},      {89, "Số phụ 1"},   {97, "Số phụ 9"},
      {98, "Số phụ 0"},   {224, "Control trái"}, {225, "Shift trái"}, {226, "Option trái"},
      {227, "Cmd trái"},  {228, "Control phải"}, {229, "Shift phải"}, {230, "Option phải"},
      {231, "Cmd phải"},  {4, "A"},            {58, "F1"},         {300, "Phím 300"},
      {511, "Phím 511"},  {5000, "Phím 5000"},
  };
  for (const auto& c : cases) EXPECT_EQ(keyDisplayName(c.sc), c.name) << c.sc;
}

// A result of 1 means translated, with the action's own key in out; 0 lets the press through as it
// is, and -1 swallows it. A arrives as scancode 4, is found in row 0 and leaves as 0x40000050, the
// left arrow's key code.
TEST_F(KeyMapTest, MatchKeysFollowTheBindings) {
  constexpr uint16_t cmd = KMOD_LGUI;
  struct Case {
    const char* what;
    int32_t sc, key;
    uint16_t mod;
    int32_t result, out;
  } cases[] = {
      {"Cmd alone", 227, 0x400000E3, 0, 0, -7},
      {"Cmd+Tab", 43, '\t', cmd, -1, -7},
      {"Cmd+Space", 44, ' ', cmd, -1, -7},
      {"Cmd+A is no shortcut", 4, 'a', cmd, 1, 0x40000050},
      {"A bound to left", 4, 'a', 0, 1, 0x40000050},
      {"keypad 3 bound to slot 3", 91, 0x4000005B, 0, 1, '3'},
      {"E bound to emote", 8, 'e', 0, 1, 'e'},
      {"F5 passes", 62, 0x4000003E, 0, 0, -7},
      {"unknown scancode", 0, 'a', 0, -1, -7},
  };
  for (const Case& c : cases) {
    // No case produces -7, so finding it afterwards proves that out was not written.
    int32_t out = -7;
    EXPECT_EQ(mapMatchKey(c.sc, c.key, out, c.mod), c.result) << c.what;
    EXPECT_EQ(out, c.out) << c.what;
  }
}

TEST_F(KeyMapTest, UnboundDefaultKeysDoNothingInAMatch) {
  keyMap[0][1] = 0;  // A no longer walks left
  int32_t out = -7;
  EXPECT_EQ(mapMatchKey(4, 'a', out, 0), -1);
  keyMap[4][1] = 4;  // A places bombs
  EXPECT_EQ(mapMatchKey(4, 'a', out, 0), 1);
  EXPECT_EQ(out, ' ');
  // The left arrow's own key code is also what the left action sends, so letting the press through
  // would still walk left with the action unbound. It has to be swallowed, and so does keypad 1
  // once row 6 is empty.
  keyMap[0] = {0, 0};
  EXPECT_EQ(mapMatchKey(80, 0x40000050, out, 0), -1);
  keyMap[6] = {0, 0};
  EXPECT_EQ(mapMatchKey(89, 0x40000059, out, 0), -1);
}

}  // namespace
