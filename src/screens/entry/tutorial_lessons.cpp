// The lessons of the training match: a card with the lesson, a pointer to
// the place to go, the goal watched in the match state, and the skip
// button; the course's quest claims and the starter gift they bring.
#include <cmath>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "json_num.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "screens/entry/tutorial.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

constexpr Color kLessonGold{255, 225, 138, 255};
constexpr Color kLessonGreen{143, 240, 176, 255};
// World positions and marker places both go by this cell size. The marker rectangles and the
// dummy's label write 40 out themselves, so a change here has to reach them too.
constexpr int kLessonCell = 40;
const char* const kKeysArrows = "Phím: ↑ ↓ ← →";
const char* const kKeysSpace = "Phím: Space (phím cách)";
const char* const kKeysNeedle = "Phím: Ctrl (vật phẩm đang chọn: Kim)";

// Points into W.players, so it holds only while that list is unchanged. Null when no player
// carries myPid; tutLessonsFrame then runs no lesson but still draws the skip button.
Pl* lessonMe() {
  for (Pl& p : W.players)
    if (p.id == myPid) return &p;
  return nullptr;
}

// The first player who isn't the local one. The training room is created with a cap of 2 and one
// bot is asked for, so this is expected to be that bot; null while nobody else is in the match.
Pl* tutTarget() {
  for (Pl& p : W.players)
    if (p.id != myPid) return &p;
  return nullptr;
}

// floor rather than a plain cast, so positions left of or above the field do not land in cell 0:
// 215 gives 5, while -1 gives -1 where a cast would give 0.
int lessonCellOf(float v) { return static_cast<int>(std::floor(v / kLessonCell)); }

int32_t lessonNeedles() {
  const json& n = jsonnum::at(loadout, "needle");
  return jsonnum::numI(n, 0);
}

// Draws nothing when the sheet has no frames; the lesson then goes on with its card alone.
void lessonArrow(const char* name, int x, int y) {
  if (gfx.frames(name) > 0) gfx.drawPivot(name, 0, static_cast<float>(x), static_cast<float>(y), 235);
}

void lessonCard(const TutOrigin& o, const std::string& title, const std::string& text, const std::string& keys) {
  const SDL_Rect box{o.x + 10, o.y + 408, 580, 102};
  gfx.round(box, 10, {8, 40, 96, 228});
  gfx.rect(box, {255, 214, 107, 255});
  // Lesson 0, the greeting, has no number of its own: the clamp shows it as 1/7, the same as
  // lesson 1.
  const std::string number = "BÀI " + std::to_string(std::min(7, std::max(1, TUT.lesson))) + "/7";
  gfx.text(number, o.x + 22, o.y + 416, 11, {159, 196, 240, 255}, true, 0, 0, true);
  gfx.text(title, o.x + 80, o.y + 414, 15, kLessonGold, true, 0, 500, true);
  std::vector<std::string> lines = wrapText(text, 12, 556);
  for (size_t i = 0; i < lines.size() && i < 3; ++i) {
    std::string line = lines[i];
    // The third line carries what does not fit.
    for (size_t j = i + 1; i == 2 && j < lines.size(); ++j) line += " " + lines[j];
    gfx.text(line, o.x + 22, o.y + 438 + 17 * static_cast<int>(i), 12, kWhite, false, 0, 556, true);
  }
  if (!keys.empty()) gfx.text(keys, o.x + 578, o.y + 490, 11, kLessonGreen, true, 2, 0, true);
}

void cellMarker(const TutOrigin& o, int column, int row, Color colour) {
  const double t = nowTicks();
  const int x = o.x + kLessonCell * column, y = o.y + kLessonCell * row;
  // The sine moves the alpha between 50 and 250, inside the uint8_t range, so the cast never
  // wraps. Whatever alpha the caller passed is replaced.
  colour.a = static_cast<uint8_t>(std::floor(std::sin(t / 200) * 100 + 150));
  gfx.rect({x, y, 40, 40}, colour);
  gfx.rect({x + 1, y + 1, 38, 38}, colour);
  const int bob = static_cast<int>(std::floor(std::sin(t / 140) * 4));
  const Color arrow{255, 70, 40, 255};
  gfx.fill({x + 15, y + bob - 42, 10, 12}, arrow);
  // The arrow head: row 0 is 24 wide and row 11 is 2 wide, each row starting a pixel further
  // right, so all are centred on x + 20, the middle of the cell.
  for (int i = 0; i < 12; ++i) gfx.fill({x + 8 + i, y + bob - 30 + i, 24 - 2 * i, 1}, arrow);
}

// Lesson 5's strip: one mark for each counter that rose.
void powerStrip(const TutOrigin& o, const Pl& me) {
  gfx.round({o.x + 360, o.y + 380, 230, 26}, 8, {8, 40, 96, 228});
  const char* sprites[3] = {"Item/ItemBomb", "Item/ItemFire", "Item/ItemRoller"};
  // In the same order as the sprites. Lesson 5 ends on these same three comparisons, so the strip
  // shows all three marks exactly when the goal is met.
  const bool rose[3] = {me.maxBombs > TUT.startBombs, me.power > TUT.startPower, me.speed > TUT.startSpeed};
  for (int i = 0; i < 3; ++i) {
    gfx.drawSprite(sprites[i], 0, static_cast<float>(o.x + 380 + 74 * i), static_cast<float>(o.y + 405), 0.5f);
    if (rose[i])
      gfx.text("XONG", o.x + 394 + 74 * i, o.y + 386, 11, kLessonGreen, true, 0, 0, true);
    else
      gfx.text("…", o.x + 394 + 74 * i, o.y + 386, 11, kWhite, true, 0, 0, true);
  }
}

// Runs the current lesson; true when its goal is met.
bool runLesson(const TutOrigin& o, Pl& me, uint32_t now) {
  // Unsigned subtraction, so the elapsed time stays right when the tick counter wraps.
  const uint32_t inLesson = now - TUT.lessonAt;
  switch (TUT.lesson) {
    case 0:
      lessonArrow("V/Game/UserGuide", o.x + 97, o.y + 120);
      lessonCard(o, "Chào Tân binh!",
                 "Đây là SÂN TẬP. Làm lần lượt từng bài, xong bài này mới sang bài sau. Thắng = nhốt hết đối thủ "
                 "vào bóng nước rồi chạm cho nổ!",
                 "");
      // Waits for the countdown as well as the reading time. tutLessonsFrame takes the start
      // counters under the same countdown test before it calls this, so they are set before lesson
      // 1 begins. The signed difference keeps the test right across a tick wrap.
      return inLesson > 2500 && (countdownEnd == 0 || static_cast<int32_t>(now - countdownEnd) >= 0);
    case 1:
      cellMarker(o, 5, 8, kLessonGold);
      lessonCard(o, "Di chuyển",
                 "Đi tới ô có mũi tên đỏ. Tường xám không đi xuyên được — vòng qua lối trống nhé!", kKeysArrows);
      // With 40-pixel cells this is x from 200 up to but not including 240, and y from 320 up to
      // but not including 360.
      return lessonCellOf(me.x) == 5 && lessonCellOf(me.y) == 8;
    case 2:
      lessonCard(o, "Đặt bóng nước", "Đặt 1 quả bóng nước ngay chỗ bạn đứng.", kKeysSpace);
      return !W.bombs.empty();
    case 3:
      lessonArrow("V/Game/UserBomb", o.x + 97, o.y + 40);
      lessonCard(o, "Né tia nước",
                 "Bóng nước nổ hình chữ thập! Chạy sang hàng / cột KHÁC (rẽ vào lối bên cạnh) để không bị tia "
                 "nước trúng.",
                 kKeysArrows);
      // Lesson 2 ended because a bomb was on the field, so this normally waits for that bomb and
      // its blast to go, and for at least 601 ms. Only the water is watched, not whether the
      // player was hit.
      return W.bombs.empty() && W.blasts.empty() && inLesson >= 601;
    case 4:
      cellMarker(o, 6, 6, kLessonGreen);
      lessonCard(o, "Phá hộp",
                 "Hộp gỗ chặn đường sang bên phải. Đứng sát hộp, đặt bóng rồi chạy ra chỗ an toàn — tia nước sẽ "
                 "phá hộp.",
                 kKeysSpace);
      // The count starts at 3 when all the boxes stand, so the first one broken ends the lesson;
      // lesson 5 asks for the rest.
      return tutBoxCount() < 3;
    case 5: {
      // The size check covers the highest index read, column 8 of row 6. Only the leftmost box
      // still standing is marked, so the pointer moves right as boxes break.
      if (W.grid.size() >= 7 && W.grid[6].size() >= 9)
        for (int c = 6; c <= 8; ++c)
          if (W.grid[6][static_cast<size_t>(c)] == 2) {
            cellMarker(o, c, 6, kLessonGreen);
            break;
          }
      for (const MapItem& it : W.items)
        if (it.kind >= 1 && it.kind <= 3) cellMarker(o, it.col, it.row, kLessonGold);
      powerStrip(o, me);
      lessonCard(o, "Nhặt đồ tăng sức",
                 "Phá hết hộp và nhặt đồ rơi ra: Bom nước (đặt thêm 1 quả) · Bình nước (tăng lượng nước) · Giày "
                 "tốc độ (chạy nhanh hơn).",
                 "");
      const bool done = me.maxBombs > TUT.startBombs && me.power > TUT.startPower && me.speed > TUT.startSpeed;
      // Lesson 6 uses these two flags as its memory between frames, so they are cleared on the way
      // into it.
      if (done) TUT.trapped = TUT.retry = false;
      return done;
    }
    case 6:
      lessonArrow("V/Game/UserCtrl", o.x + 110, o.y + 40);
      // The flag outlives the frame: it is set while the player is trapped, and the first frame
      // they are free again reaches the needle check below.
      if (me.trapped) {
        TUT.trapped = true;
        lessonCard(o, "Thoát bóng nước",
                   "Á!!! Bị nhốt trong bóng nước rồi!? Có Kim thì dùng ngay để thoát ra!! Nhanh lên~", kKeysNeedle);
        return false;
      }
      lessonCard(o, "Dùng vật phẩm: Kim",
                 TUT.retry ? "Lần này hết giờ nên tự thoát — thử lại: đặt bóng, đứng yên cho bị nhốt rồi dùng KIM "
                             "thật nhanh nhé!"
                           : "Kim giúp thoát khi bị nhốt. Thử nhé: đặt bóng rồi ĐỨNG YÊN cho bị nhốt, sau đó dùng "
                             "Kim để thoát.",
                 std::string(kKeysSpace).append(" · ").append(kKeysNeedle));
      if (!TUT.trapped) return false;
      // Cleared before the needle check, so each attempt needs a new trapping. If the count was 3
      // at the start, 2 now means a needle was used and the lesson is done; still 3 means the
      // player got out another way, and the retry text shows.
      TUT.trapped = false;
      if (lessonNeedles() < TUT.startNeedles) return true;
      TUT.retry = true;
      return false;
    default: {
      const Pl* dummy = tutTarget();
      if (dummy) {
        const int c = lessonCellOf(dummy->x), r = lessonCellOf(dummy->y);
        cellMarker(o, c, r, {255, 120, 120, 255});
        gfx.text("BÙ NHÌN", o.x + 40 * c + 20, o.y + 40 * r - 46, 11, {255, 200, 200, 255}, true, 1, 80, true);
      }
      if (dummy && dummy->trapped)
        lessonCard(o, "Hạ mục tiêu",
                   "Ồ~ Bù nhìn bị nhốt trong bóng nước rồi!!! Chạy tới CHẠM vào cho nổ bóng!! Bùm~!!", kKeysArrows);
      else
        lessonCard(o, "Hạ mục tiêu",
                   "Đặt bóng sát BÙ NHÌN để nhốt nó vào bóng nước, rồi chạy tới chạm vào — nổ bóng là bạn thắng!",
                   kKeysSpace);
      // The last lesson never reports its goal as met. The course moves on when tutLessonsFrame
      // sees W.over.
      return false;
    }
  }
}

}  // namespace

TutOrigin tutOrigin() {
  // Where the world pass put cell (0, 0) this frame.
  return {worldOrigin.x, worldOrigin.y};
}

// Counts the boxes (value 2) in columns 6 to 8 of row 6. A grid too small to hold them counts as
// 0, which lesson 4 takes as its goal met.
int tutBoxCount() {
  if (W.grid.size() < 7) return 0;
  const std::vector<int32_t>& row = W.grid[6];
  if (row.size() < 7) return 0;
  int n = row[6] == 2 ? 1 : 0;
  if (row.size() > 7 && row[7] == 2) ++n;
  if (row.size() >= 9 && row[8] == 2) ++n;
  return n;
}

void tutLessonsFrame(uint32_t now) {
  // The room was left outside the match: the course ends quietly.
  if (scene != Scene::Match) {
    // While the room still exists the course stays in state 5 and merely draws nothing; it closes
    // only once the room is gone.
    if (!room.is_object()) {
      TUT.state = 0;
      TUT.inputCaptured = false;
    }
    return;
  }
  const TutOrigin o = tutOrigin();
  if (Pl* me = lessonMe()) {
    // The counters the lessons compare with, once the countdown is over.
    if (!TUT.statsTaken && (countdownEnd == 0 || static_cast<int32_t>(now - countdownEnd) >= 0)) {
      TUT.statsTaken = true;
      TUT.startBombs = me->maxBombs;
      TUT.startPower = me->power;
      TUT.startSpeed = me->speed;
      TUT.startNeedles = lessonNeedles();
    }
    // The training match ended.
    if (W.over) {
      TUT.state = 6;
      TUT.stateAt = now;
      if (!TUT.tut2Claimed) {
        TUT.tut2Claimed = true;
        tutClaim("__tut2");
      }
      return;
    }
    // The lesson; lessons only move forward.
    if (runLesson(o, *me, now) && TUT.lesson < 7) {
      ++TUT.lesson;
      TUT.lessonAt = now;
      uiSound(2);
    }
  }
  // The skip button.
  if (TUT.state != 5) return;
  // tutorialSkipRect repeats this rectangle, so the two must change together.
  if (textButton({o.x + 500, o.y + 6, 92, 22}, "Bỏ qua ▶▶", 3, 11, true, true)) tutSkipToLobby();
}

// ---- claims -------------------------------------------------------------------

int64_t tutProfileStep() {
  const json& tut = jsonnum::at(PROF, "tut");
  return jsonnum::numI64(tut, 2);
}

// Joins the entries with " + ": 3 of "needle" and 1 of "shield" give "3 Kim + 1 Khiên". Other ids
// appear as they are, entries that aren't objects are skipped, and anything but an array gives an
// empty text.
std::string tutGiftText(const json& gift) {
  std::string out;
  if (!gift.is_array()) return out;
  for (const json& e : gift) {
    if (!e.is_object()) continue;
    const json& n = jsonnum::at(e, "n");
    const std::string cid = jsonnum::str(e, "cid", "");
    const std::string name = cid == "needle" ? "Kim" : cid == "shield" ? "Khiên" : cid;
    if (!out.empty()) out += " + ";
    out += std::to_string(jsonnum::numI64(n, 0)) + " " + name;
  }
  return out;
}

void tutClaimReply(const json& reply) {
  if (!reply.is_object()) return;
  const json& ok = jsonnum::at(reply, "ok");
  if (!ok.is_boolean() || !ok.get<bool>()) return;
  const json& profile = jsonnum::at(reply, "profile");
  // Stored before the gift is looked at, because a successful claim may bring a new profile and no
  // gift.
  if (profile.is_object()) storeProfile(profile);
  const json& gift = jsonnum::at(reply, "gift");
  if (!gift.is_array() || gift.empty()) return;
  TUT.gift = gift;
  const json& shown = jsonnum::at(reply, "shown");
  // TUT.gift is kept either way for the completion page; a true "shown" only holds back this
  // notice.
  if (!(shown.is_boolean() && shown.get<bool>())) showNotice("Quà tân thủ: " + tutGiftText(gift) + " — đã vào túi đồ!");
}

void tutClaim(const std::string& id) { apiRequest("POST", "/api/quests/claim", {{"id", id}}, tutClaimReply); }

// ---- sprite slices --------------------------------------------------------------

bool tutorialOpen() { return TUT.state != 0; }

// The lessons in state 5 are open without taking the input, since the player has to move and place
// bombs in the match.
bool tutorialTakesInput() { return TUT.state != 0 && TUT.inputCaptured; }

SDL_Rect tutorialSkipRect() {
  if (TUT.state != 5 || scene != Scene::Match) return {};
  const TutOrigin o = tutOrigin();
  return {o.x + 500, o.y + 6, 92, 22};
}
