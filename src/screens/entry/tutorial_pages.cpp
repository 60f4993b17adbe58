// The novice course's pages: welcome, the four story pages, the choice
// between the training ground and playing at once, the wait for the
// training ground and the completion page with the starter gift. The
// lessons inside the training match are in tutorial_lessons.cpp.
#include <cstdio>

#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "screens/entry/tutorial.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

// The one record the course's files share. Its state picks what tutorialOverlay runs: 0 closed, 1
// welcome, 2 story, 3 choice, 4 opening the training ground, 5 lessons, 6 completion. tutStart
// resets all of it and enters at n + 1, so tutStart(0) begins at the welcome page and any other n
// counts as a replay.
TutRecord TUT;

namespace {

constexpr Color kTutGold{255, 225, 138, 255};
constexpr Color kTutGreen{143, 240, 176, 255};
// Must equal kCompletionInputMs in tutorial_launch.cpp. If they differ, the page would either show
// without holding the input or hold the input before it can be seen.
constexpr uint32_t kTutCompletionShowMs = 1800;

// A short comic: two friends break into a mountain cave while digging and
// find a purple gem that holds a monster's power.
const char* const kTutStory[4] = {
    "Một sáng đẹp trời, hai bạn thân Bin và Mai vác xẻng lên núi đào kho báu. Đào mãi, đào mãi… bỗng RẦM! "
    "Vách núi sụp xuống, mở ra một hang động tối om.",
    "Giữa đống đá vụn trong hang có một viên ngọc tím phát sáng lấp lánh. Mai nhặt lên: viên ngọc ấm áp như "
    "đang thở vậy!",
    "Bin vừa chạm vào đã rùng mình: bên trong viên ngọc là sức mạnh của quái vật! Thứ này không được để rơi "
    "vào tay kẻ xấu.",
    "Hai bạn quyết định mang viên ngọc tới cho ông đồ già ở làng bên, người biết mọi chuyện xưa. Nhưng từ "
    "trong bóng tối, có một đôi mắt đang dõi theo…",
};

// Pages ask this before drawing a sheet and fall back to plain shapes and text, so the course can
// be finished without the art.
bool tutHasSheet(const char* name) { return gfx.frames(name) > 0; }

void tutDim(uint8_t alpha) { gfx.fill({0, 0, 800, 600}, {0, 8, 24, alpha}); }

// The drawn panel of the welcome and choice pages.
void tutBluePanel() { gfx.round({101, 61, 598, 478}, 14, {20, 150, 230, 245}); }

bool tutHasKey(int32_t key) {
  for (int32_t k : in.keys)
    if (k == key) return true;
  return false;
}

void tutWelcomePage() {
  tutDim(150);
  if (tutHasSheet("V/Tutorial/joinwelcome")) {
    gfx.drawPivot("V/Tutorial/joinwelcome", 0, 101, 61);
    gfx.fill({261, 512, 286, 22}, {12, 223, 255, 255});
  } else {
    tutBluePanel();
    gfx.text("Chào mừng!!", 400, 231, 30, kTutGold, true, 1, 0, true);
    gfx.text("Bạn đã đăng ký thành công", 400, 281, 18, kWhite, false, 1, 0, true);
  }
  bool next = tutHasSheet("V/Tutorial/next-button") ? spriteButton("V/Tutorial/next-button", 349, 473)
                                                     : textButton({349, 473, 102, 30}, "TIẾP THEO", 0, 12, true, true);
  // Escape goes forward here, just like Enter; the course can first be left on the choice page.
  if (next || in.enter || in.escape) {
    TUT.state = 2;
    TUT.page = 0;
  }
}

void tutStoryPage() {
  // Keeps the index inside the four entries of kTutStory, and the code below works from this copy.
  // Picture names count from 1, so page 0 loads the name ending in 001.
  const int page = std::clamp(TUT.page, 0, 3);
  char picture[64];
  std::snprintf(picture, sizeof picture, "sprites/V/RPG/RPG_IntroDlg_Hero_%03d.jpg", page + 1);
  if (gfx.findPack(picture)) {
    gfx.imageAt(picture, 0, 0, 800, 600, 255);
  } else {
    gfx.fill({0, 0, 800, 600}, {24, 16, 8, 255});
    gfx.round({60, 120, 680, 300}, 16, {250, 238, 210, 255});
    gfx.text("CỐT TRUYỆN — Trang " + std::to_string(page + 1), 400, 150, 20, {120, 60, 10, 255}, true, 1);
    drawWrappedText(kTutStory[page], 100, 210, 600, 16, {60, 30, 10, 255}, 26, 6);
  }
  bool prev = false, next = false, exit = false;
  // The "next" sheet alone decides for all three buttons, so they are drawn either all as sprites
  // or all as text.
  if (tutHasSheet("V/RPG/RPG_IntroDlg_Hero_BtNext")) {
    prev = spriteButton("V/RPG/RPG_IntroDlg_Hero_BtBefore", 318, 563, page > 0);
    next = spriteButton("V/RPG/RPG_IntroDlg_Hero_BtNext", 435, 563);
    exit = spriteButton("V/RPG/RPG_IntroDlg_Hero_BtExit", 686, 555);
  } else {
    if (page > 0) prev = textButton({300, 556, 90, 30}, "◀ TRƯỚC", 0, 12, true, true);
    next = textButton({410, 556, 90, 30}, "SAU ▶", 0, 12, true, true);
    exit = textButton({680, 556, 100, 30}, "BỎ QUA", 0, 12, true, true);
  }
  gfx.text("Bấm ▶ để đọc tiếp · \"Thoát ra\" để bỏ qua", 400, 4, 11, kWhite, false, 1, 0, true);
  next = next || in.enter || tutHasKey(SDLK_RIGHT) || tutHasKey(SDLK_SPACE);
  prev = prev || (page > 0 && tutHasKey(SDLK_LEFT));
  // One action a frame, in this order: leaving beats going back, and going back beats going on.
  // With Left and Right in the same frame on page 2, page 1 comes next.
  if (exit || in.escape) {
    TUT.state = 3;
    TUT.page = 0;
  } else if (prev && page > 0) {
    TUT.page = page - 1;
  } else if (next) {
    // Pages 0 to 2 step forward; page 3 leads to the choice page, the same place the exit button
    // goes.
    if (page < 3) {
      TUT.page = page + 1;
    } else {
      TUT.state = 3;
      TUT.page = 0;
    }
  }
}

// The two buttons' centres are 128 pixels apart, so the 126-pixel limit keeps neighbouring
// captions from touching. Text beyond the second line is not drawn.
void tutCaption(const std::string& text, int cx, int y, Color colour) {
  const std::vector<std::string> lines = wrapText(text, 10, 124);
  for (size_t i = 0; i < lines.size() && i < 2; ++i)
    gfx.text(lines[i], cx, y + 12 * static_cast<int>(i), 10, colour, false, 1, 126, true);
}

void tutChoicePage(uint32_t now) {
  tutDim(150);
  if (tutHasSheet("V/Tutorial/TutorialIntro")) {
    gfx.drawPivot("V/Tutorial/TutorialIntro", 0, 101, 61);
  } else {
    tutBluePanel();
    gfx.text("Hướng dẫn cho người tập sự", 400, 181, 22, kTutGold, true, 1, 0, true);
  }
  gfx.text("Bạn là ai?", 395, 351, 14, kWhite, true, 1, 0, true);
  const bool novice = textButton({273, 377, 120, 52}, "TÂN BINH", 0, 16, true, true);
  const bool veteran = textButton({401, 377, 120, 52}, "NGƯỜI CŨ", 0, 16, true, true);
  // Each caption stays under its own button, on two lines when it must.
  tutCaption("Học chơi từng bước trên sân tập", 333, 433, kTutGold);
  tutCaption("Vào chọn kênh chơi luôn", 461, 433, kWhite);
  const bool close = tutHasSheet("V/Etc/BtClose") ? spriteButton("V/Etc/BtClose", 573, 470)
                                                  : textButton({573, 470, 30, 24}, "X", 0, 12, true, true);
  // Read once before either branch makes a claim, so every test below uses the same step.
  const int64_t step = tutProfileStep();
  if (novice || in.enter) {
    if (step <= 0) tutClaim("__tut1");
    TUT.state = 4;
    // tutLaunchStep measures its channel retry from this moment, and starts the clock again when
    // it asks for the room. Clearing the two flags lets it ask for a room and a bot again.
    TUT.openAt = now;
    TUT.roomAsked = TUT.botsAsked = false;
    if (scene == Scene::Channel || !channel.is_object()) channelList();
  } else if (veteran || close || in.escape) {
    // A first run claims "__tut1" whatever the step; a replay claims it only while the step is
    // still 0 or less, so a replay at step 2 sends nothing.
    if (!TUT.replay || step <= 0) tutClaim("__tut1");
    TUT.state = 0;
    // tutorialAutoStart also works this out, but clearing it here gives the input back at once
    // instead of at its next call.
    TUT.inputCaptured = false;
    if (scene == Scene::Channel) {
      chTab = "free";
      if (!TUT.replay && step <= 0) channelList();
    }
  }
}

// Only draws. tutLaunchStep moves the course on from state 4: to the lessons when the match scene
// is reached, or to closed when it gives up.
void tutOpeningPage(uint32_t now) {
  tutDim(150);
  gfx.text("Đang mở sân tập…", 400, 290, 18, kWhite, true, 1, 0, true);
  gfx.drawCentered("Bomb/Bomb00", static_cast<int>(now / 120), 400, 350);
}

// Leaves the course for the lobby (the completion page's button, the
// lessons' skip button).
void tutLeaveForLobby(const std::string& notice) {
  // The message has to go out before room is cleared, because the test reads room. The course is
  // closed before the scene changes, so no course page is left over the lobby.
  if (room.is_object()) net.send({{"t", "room_leave"}});
  room = nullptr;
  leaveToLobby = false;
  closeDialog();
  TUT.state = 0;
  TUT.inputCaptured = false;
  up.goScene(Scene::Lobby);
  showNotice(notice);
}

void tutCompletionPage(uint32_t now) {
  // Nothing is drawn for the first 1800 ms after the match ends, which leaves the screen to the
  // match and gives the claim's reply time to arrive.
  if (now - TUT.stateAt < kTutCompletionShowMs) return;
  tutDim(160);
  if (tutHasSheet("V/Tutorial/joinHelp"))
    gfx.drawPivot("V/Tutorial/Tutorialback", 0, 101, 61);
  else
    gfx.round({101, 61, 598, 478}, 14, {20, 120, 60, 245});
  gfx.text("HOÀN THÀNH!", 431, 131, 34, kTutGold, true, 1, 0, true);
  gfx.text("Bạn đã học xong khoá Tân binh", 431, 181, 15, kWhite, false, 1, 0, true);
  static const char* const kLessons[6] = {
      "★ Di chuyển", "★ Đặt bóng nước + né tia nước", "★ Phá hộp", "★ Nhặt đồ tăng sức (bóng · nước · giày)",
      "★ Dùng vật phẩm: Kim thoát bóng nước", "★ Hạ mục tiêu"};
  for (int k = 0; k < 6; ++k) gfx.text(kLessons[k], 251, 217 + 24 * k, 13, kTutGreen, false, 0, 0, true);
  std::string giftLine;
  // Three cases: the gift from this course's claim, a profile whose "tutg" is a number other than
  // 0 for one received earlier, and otherwise the waiting text. The line is built anew each frame,
  // so it changes by itself when the reply comes.
  if (TUT.gift.is_array() && !TUT.gift.empty())
    giftLine = "QUÀ KHỞI ĐẦU: " + tutGiftText(TUT.gift) + " (đã vào túi đồ)";
  else {
    const json& tutg = jsonnum::at(PROF, "tutg");
    const bool received = tutg.is_number() && tutg.get<double>() != 0;
    giftLine = received ? "Quà khởi đầu đã nhận trước đó." : "Đang nhận quà khởi đầu…";
  }
  gfx.text(giftLine, 431, 373, 13, kTutGold, true, 1, 0, true);
  gfx.text("Mẹo: nhấn F1 / mở Trợ giúp để xem lại cách chơi.", 431, 399, 11, kWhite, false, 1, 0, true);
  if (textButton({340, 441, 160, 44}, "BẮT ĐẦU CHƠI", 0, 15, true, true) || in.enter || in.escape)
    tutLeaveForLobby("Chào mừng Tân binh! Tạo phòng hoặc Đi tắt để bắt đầu chơi.");
}

}  // namespace

// Makes no claim: "__tut2" is sent only when the training match ends.
void tutSkipToLobby() { tutLeaveForLobby("Đã bỏ qua hướng dẫn — học lại ở Trợ giúp > TÂN BINH."); }

// Draws and runs the page of the current state. A page that changes the state takes effect at the
// next call, so two pages never run in one call.
void tutorialOverlay() {
  if (TUT.state == 0) return;
  const uint32_t now = nowTicks();
  switch (TUT.state) {
    case 1:
      tutWelcomePage();
      break;
    case 2:
      tutStoryPage();
      break;
    case 3:
      tutChoicePage(now);
      break;
    case 4:
      tutOpeningPage(now);
      break;
    case 5:
      tutLessonsFrame(now);
      break;
    case 6:
      tutCompletionPage(now);
      break;
    // A state outside 0 to 6 closes the course, for example after tutStart is called with 6 or
    // more.
    default:
      TUT.state = 0;
      break;
  }
}
