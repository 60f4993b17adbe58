// Edit fields: focus by click, the pending composition, password stars,
// scrolling to the end, the input-method rectangle and Enter.
#include <SDL2/SDL_image.h>

#include <cstdlib>

#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/ui_fixture.h"

namespace {

const Color kLoginInk{10, 45, 87, 255};
const Color kBoxBg{255, 255, 255, 255}, kBoxInk{30, 30, 30, 255};
const Color kPlaceholder{120, 140, 170, 255};

class FieldTest : public zt::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    loadSheets({});
    imeText.clear();
    keyEcho.clear();
    keyEchoValid = keySinceText = false;
    lastFocus = nullptr;
    dropText.clear();
    platform::setTestTicks(100000);  // an even half second: no caret
  }
  void TearDown() override {
    setFocus(nullptr);
    UiTest::TearDown();
  }
  bool box(TextField& f, SDL_Rect r, bool force = false) {
    return textInputBox(f, r, "Nhập tên", force, kBoxBg, kBoxInk);
  }
  void clickAt(int x, int y) {
    nextFrame();
    mouse(x, y, false, false, true);
  }
};

// A box drawn inside a clipped pass (a dialog's list, a panel) clips its
// text to itself and then leaves the pass's clip as it was: what the pass
// draws after the box stays inside the pass.
TEST_F(FieldTest, ABoxInsideAClippedPassLeavesThePassesClip) {
  const SDL_Rect pass{50, 50, 300, 300};
  SDL_RenderSetClipRect(renderer, &pass);
  TextField f;
  f.text = "Hà Nội";
  box(f, {100, 100, 200, 24});
  EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer));
  SDL_Rect now;
  SDL_RenderGetClipRect(renderer, &now);
  EXPECT_TRUE(SDL_RectEquals(&now, &pass)) << now.x << " " << now.y << " " << now.w << " " << now.h;
  SDL_RenderSetClipRect(renderer, nullptr);
}

TEST_F(FieldTest, ClickingAnotherFieldHandsThePendingCompositionToTheFirst) {
  TextField a, b;
  clickAt(110, 110);
  box(a, {100, 100, 200, 24});
  box(b, {100, 200, 200, 24});
  ASSERT_EQ(focusField, &a);
  EXPECT_TRUE(SDL_IsTextInputActive());
  imeText = "tiê";
  clickAt(110, 210);
  box(a, {100, 100, 200, 24});
  box(b, {100, 200, 200, 24});
  EXPECT_EQ(focusField, &b);
  EXPECT_EQ(a.text, "tiê");
  EXPECT_TRUE(b.text.empty());
  EXPECT_TRUE(imeText.empty());
}

TEST_F(FieldTest, ClickOutsideTakesTheFocusUnlessAnOverlayHidesAnUnforcedField) {
  TextField a;
  clickAt(110, 110);
  box(a, {100, 100, 200, 24});
  ASSERT_EQ(focusField, &a);
  overlayOpen = true;
  clickAt(500, 500);
  box(a, {100, 100, 200, 24});
  EXPECT_EQ(focusField, &a);  // the dialog's click is not the field's business
  box(a, {100, 100, 200, 24}, true);
  EXPECT_EQ(focusField, nullptr);
  EXPECT_FALSE(SDL_IsTextInputActive());
  // The click area reaches 4 px left and 7 px above the box.
  overlayOpen = false;
  clickAt(96, 93);
  box(a, {100, 100, 200, 24});
  EXPECT_EQ(focusField, &a);
}

TEST_F(FieldTest, PasswordStarsCountCodePointsInTheLoginFieldAndBytesCappedAt20InTheBox) {
  struct Case {
    std::string text;
    size_t loginStars, boxStars;
  } cases[] = {
      {"ăăăăăăăăăăăăăăă", 15, 20},  // 15 letters, 30 bytes
      {std::string(25, 'a'), 25, 20},
      {"abc", 3, 3},
  };
  for (const Case& c : cases) {
    gfx.textCache.clear();
    TextField f;
    f.password = true;
    f.text = c.text;
    textInput(f, {100, 100, 400, 24}, 4, 4, false);
    box(f, {100, 200, 400, 24});
    EXPECT_TRUE(drawn(std::string(c.loginStars, '*'), 12, kLoginInk)) << c.text;
    EXPECT_TRUE(drawn(std::string(c.boxStars, '*'), 13, kBoxInk)) << c.text;
  }
}

TEST_F(FieldTest, EmptyBoxShowsThePlaceholderOnlyWithoutFocusAndTheCaretBlinks) {
  TextField f;
  box(f, {100, 100, 200, 24});
  EXPECT_TRUE(drawn("Nhập tên", 12, kPlaceholder));
  setFocus(&f);
  gfx.textCache.clear();
  box(f, {100, 100, 200, 24});
  EXPECT_TRUE(drawnTexts(12, kPlaceholder).empty());
  EXPECT_TRUE(drawnTexts(13, kBoxInk).empty());  // no caret on the even half second
  platform::advanceTestTicks(500);
  box(f, {100, 100, 200, 24});
  EXPECT_TRUE(drawn("|", 13, kBoxInk));
  // The focus outline.
  EXPECT_EQ(pixel(150, 100), zt::argb({255, 180, 40, 255}));
}

TEST_F(FieldTest, LongTextShowsItsEndAndIsNeverCutInsideALetter) {
  TextField f;
  f.text = "Những ngôi sao xa xôi đang lấp lánh trên bầu trời đêm";
  textInput(f, {100, 100, 120, 24}, 4, 4, false);
  box(f, {100, 200, 120, 24});
  for (auto [size, ink] : {std::pair{12, kLoginInk}, std::pair{13, kBoxInk}}) {
    std::vector<std::string> shown = drawnTexts(size, ink);
    ASSERT_EQ(shown.size(), 1u) << size;
    const std::string& s = shown[0];
    EXPECT_LT(s.size(), f.text.size());
    EXPECT_EQ(f.text.substr(f.text.size() - s.size()), s);  // the end of the text
    EXPECT_NE(static_cast<unsigned char>(s[0]) & 0xC0, 0x80);  // starts on a letter
  }
}

// The end a box shows is the longest that fits, as it always was: the
// boxes are made as wide as a written-out end needs, and one letter more
// would not fit.
TEST_F(FieldTest, ABoxShowsTheLongestEndThatFits) {
  TextField f;
  f.text = "Những ngôi sao xa xôi đang lấp lánh trên bầu trời";
  const std::string end = "lấp lánh trên bầu trời";
  textInput(f, {100, 100, gfx.textW(end, 12, false) + 2 + 4 + 4, 24}, 4, 4, false);
  box(f, {100, 200, gfx.textW(end, 13, false) + 14, 24});
  EXPECT_EQ(drawnTexts(12, kLoginInk), std::vector<std::string>{end});
  EXPECT_EQ(drawnTexts(13, kBoxInk), std::vector<std::string>{end});
}

// A box whose text came from outside at 1 MB costs what it shows: its end
// is found from the tail, and no more than a few widths of its width are
// measured, in either widget.
TEST_F(FieldTest, ABoxHolding1MbMeasuresWhatItShows) {
  TextField f;
  while (f.text.size() < 1000000) f.text += "Những ngôi sao ";
  f.text += "xa xôi";
  for (int frame = 0; frame < 2; ++frame) {
    const uint64_t before = gfx.measuredBytes;
    textInput(f, {100, 100, 300, 24}, 4, 4, false);
    box(f, {100, 200, 300, 24});
    EXPECT_LT(gfx.measuredBytes - before, 100000u);
  }
  for (auto [size, ink] : {std::pair{12, kLoginInk}, std::pair{13, kBoxInk}}) {
    const std::vector<std::string> shown = drawnTexts(size, ink);
    ASSERT_EQ(shown.size(), 1u) << size;
    EXPECT_TRUE(shown[0].ends_with("sao xa xôi")) << shown[0];
    EXPECT_LT(shown[0].size(), 100u);
  }
}

TEST_F(FieldTest, PendingCompositionIsShownFilteredAsTheFieldWants) {
  struct Case {
    const char* what;
    bool password, userName, alnumOnly;
    std::string ime, echo;
    bool echoValid;
    std::string shown;
  } cases[] = {
      {"chat: composed", false, false, false, "Vie\xCC\x82t", "", false, "Viêt"},
      {"user name, echo not mirrored", false, true, false, "Việt", "", false, "Viet"},
      {"user name, echo mirrored", false, true, false, "Việt", "Vieetj", true, "Vieetj"},
      {"letters only, echo mirrored", false, false, true, "Việt-", "Vieetj-", true, "Vieetj"},
      {"password, echo mirrored", true, false, false, "tiê", "tiee", true, "****"},
      {"password, no echo", true, false, false, "tiê", "", false, "***"},
      {"nothing composing", false, false, false, "", "abc", true, ""},
  };
  for (const Case& c : cases) {
    TextField f;
    f.password = c.password;
    f.userName = c.userName;
    f.alnumOnly = c.alnumOnly;
    imeText = c.ime;
    keyEcho = c.echo;
    keyEchoValid = c.echoValid;
    EXPECT_EQ(pendingTextFor(f), c.shown) << c.what;
  }
}

TEST_F(FieldTest, PendingTextIsDrawnAfterTheTextOnlyInTheFocusedField) {
  TextField f;
  f.text = "Xin ";
  imeText = "chào";
  box(f, {100, 100, 300, 24});
  EXPECT_TRUE(drawn("Xin ", 13, kBoxInk));
  // Taking the focus drops what was composed elsewhere; composed in the
  // focused field, it shows there.
  setFocus(&f);
  imeText = "chào";
  gfx.textCache.clear();
  box(f, {100, 100, 300, 24});
  EXPECT_TRUE(drawn("Xin chào", 13, kBoxInk));
}

TEST_F(FieldTest, MovingAFocusedFieldHandsANewImeRectResizingDoesNot) {
  TextField f;
  setFocus(&f);
  canvasRect = {100, 0, 400, 300};  // half size, moved right
  box(f, {200, 100, 100, 20});
  EXPECT_EQ(imeRectOwner, &f);
  EXPECT_EQ(imeRectPos.x, 200);
  EXPECT_EQ(imeRectPos.w, 100);
  box(f, {200, 100, 150, 30});
  EXPECT_EQ(imeRectPos.w, 100);  // not handed again
  box(f, {210, 100, 150, 30});
  EXPECT_EQ(imeRectPos.x, 210);
  EXPECT_EQ(imeRectPos.w, 150);
  // A restart of text input forgets the owner: the next draw hands it again.
  imeRectOwner = nullptr;
  textInput(f, {210, 100, 150, 30}, 4, 4, false);
  EXPECT_EQ(imeRectOwner, &f);
}

TEST_F(FieldTest, EnterCommitsThePendingWordAndTheFieldReportsIt) {
  TextField chat;
  chat.maxLen = 120;
  clickAt(110, 110);
  box(chat, {100, 100, 300, 24});
  ASSERT_EQ(focusField, &chat);
  lastFocus = &chat;
  imeText = "tiếng";
  nextFrame();
  in.enter = true;
  textPump();  // the last step of the event pump
  EXPECT_TRUE(box(chat, {100, 100, 300, 24}));
  EXPECT_EQ(chat.text, "tiếng");
  EXPECT_EQ(dropText, "tiếng");
  // The same word arriving again from the input method within 600 ms is dropped.
  nextFrame();
  platform::advanceTestTicks(599);
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "tiếng");
  textEvent(e);
  textPump();
  EXPECT_EQ(chat.text, "tiếng");
  EXPECT_FALSE(box(chat, {100, 100, 300, 24}));
  // An unfocused field never reports Enter.
  TextField other;
  in.enter = true;
  EXPECT_FALSE(box(other, {100, 200, 300, 24}));
  EXPECT_TRUE(textInput(chat, {100, 100, 300, 24}, 4, 4, false));
}

}  // namespace

namespace {

// A login-like panel with Vietnamese text in every widget; with ZX_UI_SHOT
// set to a path the canvas is also saved as a PNG to look at.
TEST_F(FieldTest, VietnameseTextRendersInFieldsButtonsAndNotices) {
  TextField user, pw, chat;
  user.text = "Nguyễn Thị Ánh";
  pw.password = true;
  pw.text = "mậtkhẩu";
  chat.text = "Tiếng Việt có dấu: ắ ằ ẳ ẵ ặ ơ ư đ Ữ Ỡ";
  gfx.fill({0, 0, 800, 600}, Color{40, 90, 160, 255});
  gfx.round({200, 60, 400, 90}, 6, Color{235, 240, 250, 255});
  textInput(user, {220, 70, 360, 24}, 4, 5, false);
  textInput(pw, {220, 110, 360, 24}, 4, 5, false);
  setFocus(&chat);
  imeText = "đang gõ";
  platform::setTestTicks(100500);  // the caret's visible half second
  box(chat, {200, 170, 400, 28});
  TextField empty;
  box(empty, {200, 210, 400, 28});
  mouse(0, 0);
  textButton({340, 420, 120, 30}, "Đăng nhập", 0, 13, true, false);
  std::vector<NoticeLine> notice = {{"Thông báo", Color{255, 225, 138, 255}},
                                    {"Phần thưởng đã được gửi vào hòm thư của bạn. Hãy kiểm tra ngay nhé!",
                                     Color{255, 255, 255, 255}}};
  buildNoticeLines(notice.data(), notice.data() + notice.size());
  if (const char* path = std::getenv("ZX_UI_SHOT")) IMG_SavePNG(surface, path);
  // Ink reaches every field.
  auto inkIn = [&](SDL_Rect r, Color c) {
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x)
        if (pixel(x, y) == zt::argb({c.r, c.g, c.b, 255})) return true;
    return false;
  };
  EXPECT_TRUE(inkIn({220, 70, 360, 24}, kLoginInk));
  EXPECT_TRUE(drawn("*******", 12, kLoginInk));
  EXPECT_TRUE(inkIn({200, 170, 400, 28}, kBoxInk));
  EXPECT_TRUE(drawn("Nhập tên", 12, kPlaceholder));
}

}  // namespace
