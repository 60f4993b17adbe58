// Typed text, input-method compositions and Vietnamese diacritics.
#include <gtest/gtest.h>
#include <stdio.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "text_util.h"
#include "ui/ui.h"
#include "support/fixture.h"

namespace {

const char* const kImeNotice =
    "Bộ gõ tiếng Việt đang bật: ô tài khoản / mật khẩu nhận theo phím gõ (không dấu).";

class TextInputTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(5000);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    setupLogs();
    SDL_StartTextInput();
    SDL_SetModState(KMOD_NONE);
    setFocus(nullptr);
    lastFocus = nullptr;
    imeText.clear();
    keyEcho.clear();
    keyEchoValid = keySinceText = imeNoticeShown = textOffLogged = false;
    dropText.clear();
    textMisses = textRestarts = 0;
    missedText.clear();
    toastText.clear();
    in = InputSnapshot{};
    inputFrameReset();
  }
  void TearDown() override {
    SDL_Quit();
    DataDirTest::TearDown();
  }

  // What the event pump does with a key press.
  void press(int32_t code, uint16_t mod = 0) {
    if (focusField) textKeyNote(code, mod);
    in.keys.push_back(code);
    if (code == SDLK_BACKSPACE && imeText.empty()) in.text += '\b';
  }
  void editing(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    snprintf(e.edit.text, sizeof e.edit.text, "%s", text);
    textEvent(e);
  }
  void committed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    snprintf(e.text.text, sizeof e.text.text, "%s", text);
    textEvent(e);
  }
  // The end of one frame's drain (the router lets the text into the
  // focused field), then the next frame's head.
  void endFrame() {
    textInputUpkeep();
    textPump();
    inputFrameReset();
  }
  std::string bootText() { return zt::readText(settingsDir() / "boot.txt"); }
};

// The letters of foldTable without "d" and "đ" are the 144 Vietnamese vowel
// letters; every composition must start and end among them.
std::set<uint32_t> vowelLetters() {
  std::set<uint32_t> v;
  for (int r = 0; r < kFoldRows - 2; ++r) {
    std::string_view s = foldTable[r];
    for (size_t i = 0; i < s.size();) {
      const size_t len = txt::charLen(s, i);
      v.insert(utf8Decode(s.substr(i, len)));
      i += len;
    }
  }
  return v;
}

TEST_F(TextInputTest, ComposeTableIsExactlyTheCanonicalCompositionsOfVowelLetters) {
  std::set<uint32_t> vowels = vowelLetters();
  ASSERT_EQ(vowels.size(), 144u);
  std::set<std::tuple<int, int, int>> ours;
  std::set<std::pair<int, int>> keys;
  for (const ComposeRow& r : composeTable) {
    EXPECT_TRUE(vowels.count(r.base) && vowels.count(r.composed)) << std::hex << r.base << " " << r.mark;
    EXPECT_TRUE(keys.insert({r.base, r.mark}).second) << "duplicate row " << std::hex << r.base;
    // A mark never changes the letter's ASCII base.
    EXPECT_EQ(foldCharToAlnum(utf8Encode(r.composed)), foldCharToAlnum(utf8Encode(r.base)));
    ours.insert({r.base, r.mark, r.composed});
  }
  EXPECT_EQ(ours.size(), 160u);

  // Unicode's own composition, from an independent implementation.
  const char* script =
      "python3 -c 'import unicodedata as u\n"
      "V=set(u.normalize(\"NFC\",b+t) for b in \"a\\u0103\\u00e2e\\u00eaio\\u00f4\\u01a1u\\u01b0y\""
      ".upper()+\"a\\u0103\\u00e2e\\u00eaio\\u00f4\\u01a1u\\u01b0y\" for t in "
      "[\"\",\"\\u0300\",\"\\u0301\",\"\\u0303\",\"\\u0309\",\"\\u0323\"])\n"
      "for L in V:\n"
      " for m in (0x300,0x301,0x302,0x303,0x306,0x309,0x31b,0x323):\n"
      "  s=u.normalize(\"NFC\",L+chr(m))\n"
      "  if len(s)==1 and s in V: print(\"%X %X %X\"%(ord(L),m,ord(s)))' 2>/dev/null";
  FILE* p = popen(script, "r");
  if (!p) GTEST_SKIP() << "no shell to run python3";
  std::set<std::tuple<int, int, int>> nfc;
  unsigned b, m, c;
  while (fscanf(p, "%X %X %X", &b, &m, &c) == 3) nfc.insert({int(b), int(m), int(c)});
  int rc = pclose(p);
  if (rc != 0 || nfc.empty()) GTEST_SKIP() << "python3 with unicodedata is not available";
  EXPECT_EQ(ours, nfc);
}

TEST_F(TextInputTest, ComposeDiacriticsBuildsPrecomposedLetters) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"a\u0302\u0301", "ấ"},          // a second mark builds on the first
      {"i\u0302", "i\u0302"},          // no Vietnamese letter: left alone
      {"e\u0306", "e\u0306"},
      {"Ò\u031B", "Ờ"},
      {"ọ\u0302", "ộ"},
      {"ư\u0323", "ự"},
      {"a\u0341", "á"},                // deprecated acute twin
      {"a\u0340", "à"},                // deprecated grave twin
      {"\u0301a", "\u0301a"},          // nothing before the mark
      {"ti\u00EA\u0301ng", "tiếng"},
      {"ab\xE1\xBA", "ab"},            // cut in the middle of a letter
      {"\xC3(a\u0302", "\xC3(â"},      // malformed input is walked, not read past
  };
  for (const Case& c : cases) EXPECT_EQ(composeDiacritics(c.in), c.out) << c.in;
}

TEST_F(TextInputTest, KeyCharFollowsShiftCapsAndModifiers) {
  struct Case {
    int32_t code;
    uint16_t mod;
    char out;
  } cases[] = {
      {'a', KMOD_NONE, 'a'},       {'a', KMOD_LSHIFT, 'A'},     {'a', KMOD_CAPS, 'A'},
      {'a', KMOD_RSHIFT | KMOD_CAPS, 'a'}, {'a', KMOD_LALT, 'a'}, {'a', KMOD_LCTRL, 0},
      {'a', KMOD_LGUI, 0},         {'1', KMOD_NONE, '1'},       {'1', KMOD_LSHIFT, 0},
      {'1', KMOD_RALT, 0},         {SDLK_KP_5, KMOD_LSHIFT, '5'}, {SDLK_KP_0, KMOD_LSHIFT, '0'},
      {SDLK_KP_0, KMOD_NONE, '0'}, {' ', KMOD_NONE, ' '},       {SDLK_RETURN, KMOD_NONE, 0},
      {SDLK_LEFT, KMOD_NONE, 0},   {SDLK_DELETE, KMOD_NONE, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(keyChar(c.code, c.mod), c.out) << c.code << " mod " << c.mod;
}

TEST_F(TextInputTest, InsertTextAppliesTheBoxRules) {
  TextField chat;
  chat.maxLen = 120;
  TextField pw8;
  pw8.password = true;
  pw8.maxLen = 8;
  TextField account;
  account.userName = true;
  TextField alnum;
  alnum.alnumOnly = true;
  TextField accountPw;
  accountPw.userName = accountPw.password = true;
  TextField noSpace;
  noSpace.noSpace = true;
  TextField short3;
  short3.userName = true;
  short3.maxLen = 3;
  struct Case {
    const TextField* box;
    const char* before;
    std::string input;
    std::string after;
  } cases[] = {
      {&chat, "", "a\u0302\u0301", "ấ"},
      {&chat, "", "i\u0302", "i\u0302"},
      {&chat, "ti", "\u00EA", "tiê"},
      {&pw8, "", "0123456789", "01234567"},
      {&chat, "", std::string(130, 'x').append("\b"), std::string(120, 'x')},  // the rest is lost
      {&account, "", "Đức", "Duc"},
      {&account, "", "Đu\u031B\u0301c", "Duc"},  // decomposed letters fold alike
      {&account, "", "a-b", "a-b"},              // ASCII punctuation stays
      {&account, "", "an☆", "an"},               // other non-ASCII is dropped
      {&alnum, "", "a-b", "ab"},
      {&alnum, "", "Đức", "Duc"},
      {&alnum, "", "a\u0302", "a"},
      {&accountPw, "", "Đức", "Đức"},  // a password keeps what was typed
      {&noSpace, "", "a b", "ab"},
      {&short3, "", "Đứcx", "Duc"},
      {&chat, "tiếng", "\b", "tiến"},  // one code point per backspace
      {&chat, "", "\b\ba", "a"},
      {&chat, "", "a\tb\x7f\r\n", "ab"},
      // Malformed bytes never reach a box; a broken lead takes no letter with it.
      {&chat, "", "a\x80" "b\xC3(c\xC3", "ab(c"},
  };
  for (const Case& c : cases) {
    std::string target = c.before;
    insertText(*c.box, target, c.input);
    EXPECT_EQ(target, c.after) << c.input;
  }
}

// Through the real Control+V path: a character in more bytes than it needs,
// a surrogate half, a code point past U+10FFFF and the leads F5-F7 stay out
// of the box, the letters around them go in.
TEST_F(TextInputTest, PasteKeepsOutWhatNoMessageCanEncode) {
  TextField chat;
  chat.maxLen = 120;
  setFocus(&chat);
  SDL_SetModState(KMOD_LCTRL);
  in.mod = KMOD_LCTRL;
  const char* const hostile[] = {
      "\xC0\x80",          // NUL in two bytes
      "\xC1\xBF",          // "\x7F" in two bytes
      "\xE0\x80\xAF",      // "/" in three bytes
      "\xF0\x80\x80\xAF",  // and in four
      "\xED\xA0\x80",      // U+D800
      "\xED\xBF\xBF",      // U+DFFF
      "\xF4\x90\x80\x80",  // U+110000
      "\xF5\x80\x80\x80", "\xF6\x80\x80\x80", "\xF7\xBF\xBF\xBF",
  };
  for (const char* h : hostile) {
    chat.text.clear();
    ASSERT_EQ(SDL_SetClipboardText((std::string("a") + h + "ệ").c_str()), 0) << SDL_GetError();
    press(SDLK_v, KMOD_LCTRL);
    endFrame();
    EXPECT_EQ(chat.text, "aệ") << h;
  }
  // The ends of what may be written stay in.
  chat.text.clear();
  ASSERT_EQ(SDL_SetClipboardText("\xC2\x80\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"), 0);
  press(SDLK_v, KMOD_LCTRL);
  endFrame();
  EXPECT_EQ(chat.text, "\xC2\x80\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
  SDL_SetModState(KMOD_NONE);
  in.mod = 0;
}

TEST_F(TextInputTest, AccountBoxTakesPlainKeysAndKeepsTheComposedWord) {
  TextField account;
  account.userName = true;
  setFocus(&account);
  const char* keys = "tieengs";
  const char* shown[] = {"t", "ti", "tie", "tiê", "tiên", "tiêng", "tiếng"};
  for (int i = 0; i < 7; ++i) {
    press(keys[i]);
    editing(shown[i]);
    EXPECT_EQ(toastText, i >= 3 ? kImeNotice : "") << shown[i];
  }
  committed("tiếng");
  endFrame();
  EXPECT_EQ(account.text, "tieengs");
  EXPECT_EQ(account.composed, "tiếng");
  EXPECT_EQ(account.composedBase, account.text);

  // The notice comes once per run.
  toastText.clear();
  const char* shown2[] = {"v", "vi", "vie", "viê"};
  for (int i = 0; i < 4; ++i) {
    press("viee"[i]);
    editing(shown2[i]);
  }
  EXPECT_EQ(toastText, "");
}

TEST_F(TextInputTest, PasswordWordEndedByASpaceKeepsTheSpaceInBothForms) {
  TextField pw;
  pw.password = true;
  pw.text = "x";  // assigned by its owner: composed starts afresh from it
  setFocus(&pw);
  const char* keys = "tieengs";
  const char* shown[] = {"t", "ti", "tie", "tiê", "tiên", "tiêng", "tiếng"};
  for (int i = 0; i < 7; ++i) {
    press(keys[i]);
    editing(shown[i]);
  }
  committed("tiếng ");
  endFrame();
  EXPECT_EQ(pw.text, "xtieengs ");
  EXPECT_EQ(pw.composed, "xtiếng ");
}

TEST_F(TextInputTest, EnterCommitsThePendingWordAndTheRepeatWithin600MsIsDropped) {
  TextField chat;
  chat.maxLen = 120;
  setFocus(&chat);
  endFrame();
  for (const char* s : {"t", "ti", "tie", "tiê", "tiên", "tiêng", "tiếng"}) editing(s);
  press(SDLK_RETURN);
  in.enter = true;
  endFrame();
  EXPECT_EQ(chat.text, "tiếng");
  EXPECT_TRUE(imeText.empty());

  platform::advanceTestTicks(599);
  committed("tiếng");  // the input method delivers it once more
  endFrame();
  EXPECT_EQ(chat.text, "tiếng");

  // The guard holds once only, and only for the same text.
  committed("tiếng");
  endFrame();
  EXPECT_EQ(chat.text, "tiếngtiếng");

  editing("a");
  in.enter = true;
  endFrame();
  committed("b");
  endFrame();
  EXPECT_EQ(chat.text, "tiếngtiếngab");

  editing("c");
  in.enter = true;
  endFrame();
  platform::advanceTestTicks(600);
  committed("c");
  endFrame();
  EXPECT_EQ(chat.text, "tiếngtiếngabcc");
}

TEST_F(TextInputTest, CommittingAnAccountBoxUsesTheKeysAndKeepsTheComposedForm) {
  TextField account;
  account.userName = true;
  setFocus(&account);
  const char* keys = "vieetj";
  const char* shown[] = {"v", "vi", "vie", "viê", "viêt", "việt"};
  for (int i = 0; i < 6; ++i) {
    press(keys[i]);
    editing(shown[i]);
  }
  commitPendingText(&account);
  EXPECT_EQ(account.text, "vieetj");
  EXPECT_EQ(account.composed, "việt");
  EXPECT_EQ(dropText, "việt");
  EXPECT_TRUE(in.text.empty()) << "the frame's own input is put back";
}

TEST_F(TextInputTest, BackspaceDuringACompositionBreaksTheKeyEcho) {
  TextField account;
  account.userName = true;
  setFocus(&account);
  press('t');
  editing("t");
  press('i');
  editing("ti");
  press(SDLK_BACKSPACE);
  editing("t");
  EXPECT_FALSE(keyEchoValid);
}

TEST_F(TextInputTest, ControlVPastesTheClipboard) {
  TextField chat;
  chat.maxLen = 120;
  setFocus(&chat);
  ASSERT_EQ(SDL_SetClipboardText("xin chào"), 0) << SDL_GetError();
  SDL_SetModState(KMOD_LCTRL);
  in.mod = KMOD_LCTRL;  // as the input step reads it
  press(SDLK_v, KMOD_LCTRL);
  endFrame();
  EXPECT_EQ(chat.text, "xin chào");

  SDL_SetClipboardText("");
  press(SDLK_v, KMOD_LCTRL);
  endFrame();
  EXPECT_EQ(chat.text, "xin chào");

  SDL_SetModState(KMOD_NONE);  // a plain "v" is typed text, not a paste
  in.mod = 0;
  SDL_SetClipboardText("zzz");
  press(SDLK_v);
  committed("v");
  endFrame();
  EXPECT_EQ(chat.text, "xin chàov");
}

TEST_F(TextInputTest, StuckTextInputIsRebuiltAndTheKeysAreInsertedButNotLogged) {
  TextField pw;
  pw.password = true;
  setFocus(&pw);
  press('s');
  press('e');
  endFrame();  // one silent frame may be an input method thinking
  EXPECT_EQ(pw.text, "");
  press('c');
  endFrame();
  EXPECT_EQ(pw.text, "sec");
  EXPECT_EQ(textRestarts, 1);
  std::string log = bootText();
  EXPECT_NE(log.find("gõ chữ: 2 lần bấm phím chữ không ra chữ -> dựng lại ô nhận chữ, bù [3 ký tự]"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("sec"), std::string::npos) << "typed characters never reach the log";

  // A frame with text in between starts the count again.
  press('r');
  endFrame();
  press('e');
  committed("e");
  endFrame();
  press('t');
  endFrame();
  EXPECT_EQ(pw.text, "sece");
  EXPECT_EQ(textRestarts, 1);
}

TEST_F(TextInputTest, TextInputSwitchedOffUnderAFocusedBoxIsRestartedWithTheKeys) {
  TextField chat;
  chat.maxLen = 120;
  setFocus(&chat);
  for (int round = 0; round < 2; ++round) {
    SDL_StopTextInput();
    press('h');
    endFrame();
    EXPECT_TRUE(SDL_IsTextInputActive());
  }
  EXPECT_EQ(chat.text, "hh");
  std::string log = bootText();
  const std::string line = "gõ chữ: ô đang chọn mà bộ nhập chữ tắt -> bật lại";
  size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "logged once per run";

  setFocus(nullptr);
  endFrame();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(TextInputTest, AFocusChangeDropsTheCompositionOfTheOldBox) {
  TextField a, b;
  setFocus(&a);
  endFrame();
  editing("tiê");
  setFocus(&b);
  textPump();
  EXPECT_TRUE(imeText.empty());
  committed("x");
  endFrame();
  EXPECT_EQ(a.text, "");
  EXPECT_EQ(b.text, "x");
}

TEST_F(TextInputTest, FocusRegainedRestartsTextInputAndForgetsTheComposition) {
  TextField chat;
  setFocus(&chat);
  editing("tiê");
  imeRectOwner = &chat;
  textFocusGained();
  EXPECT_TRUE(imeText.empty());
  EXPECT_EQ(imeRectOwner, nullptr);
  EXPECT_EQ(textRestarts, 1);
  EXPECT_TRUE(SDL_IsTextInputActive());
}

}  // namespace

namespace {

// A text put into a box from outside keeps what its own limit allows, in
// whole characters, however few the box lets the player type.
TEST(FieldTextFromOutside, IsHeldToTheValuesOwnLimitNotTheTypingLimit) {
  const std::string room = "Phong cua hoi nhung nguoi ban than tu thuo nho";
  const std::string stray(20000, '\x80');
  struct Case {
    TextLimit own;
    std::string text, held;
  } cases[] = {
      {{.bytes = 64}, room, room},
      {{.chars = 24, .bytes = 64}, "nguyenvanhung99x", "nguyenvanhung99x"},
      {{.bytes = 4}, "Sóc Nâu", "Sóc"},
      {{.bytes = 3}, "Sóc Nâu", "Só"},
      {{.bytes = 2}, "Sóc Nâu", "S"},
      {{.chars = 3}, "ĐĐĐĐĐ", "ĐĐĐ"},
      {{.chars = 5, .bytes = 7}, "ĐĐĐĐĐ", "ĐĐĐ"},
      {{.bytes = 30}, stray, stray.substr(0, 30)},
      {{.chars = 30}, stray, stray.substr(0, 30)},
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    TextField f;
    f.maxLen = 12;
    f.text = "cũ";
    setFieldText(f, c.text, c.own);
    EXPECT_EQ(f.text, c.held) << c.text.substr(0, 20) << " " << c.own.chars << " " << c.own.bytes;
  }
  // Typing still stops at the typing limit.
  TextField name;
  name.maxLen = 12;
  setFieldText(name, "nguyenvanhung99x", {.bytes = 64});
  insertText(name, name.text, "z");
  EXPECT_EQ(name.text, "nguyenvanhung99x");
  insertText(name, name.text, "\b");
  EXPECT_EQ(name.text, "nguyenvanhung99");
}

// A copy of a box is the other box's whole content, and a box that goes
// away leaves no layer to the next box made where it was.
TEST(TextFieldRecord, CopiesAreWholeAndAGoneBoxLeavesNoLayer) {
  TextField a;
  a.text = "Sóc";
  a.password = a.noSpace = a.alnumOnly = a.userName = a.keptAtLogOut = true;
  a.maxLen = 7;
  a.composed = "Sóc Nâu";
  a.composedBase = "Soc";
  const TextFieldContent& want = a;
  TextField b(a);
  EXPECT_EQ(static_cast<const TextFieldContent&>(b), want);
  TextField c;
  c = a;
  EXPECT_EQ(static_cast<const TextFieldContent&>(c), want);

  alignas(TextField) unsigned char place[sizeof(TextField)];
  auto* first = new (place) TextField;
  const int32_t layerBefore = inputLayerNow;
  inputLayerNow = 3;
  noteFieldDrawn(first);
  inputLayerNow = layerBefore;
  EXPECT_EQ(fieldLayer(first), 3);
  first->~TextField();
  auto* second = new (place) TextField;
  EXPECT_EQ(second, first);
  EXPECT_EQ(fieldLayer(second), -1);
  second->~TextField();
}

}  // namespace
