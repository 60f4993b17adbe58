// Dialog::EventGame with the pet care game: the feeding dialog and the leave question
// the global bar puts up while the care event runs.
#include <algorithm>
#include <cstdio>
#include <string>

#include "events/event_json.h"
#include "events/event_ui.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// Where the pieces of one pet's dialog sit.
struct CareLayout {
  // Only exitAt, mainLobby and mainRoom are screen positions; the other points are offsets added
  // to whichever of them is in use, so moving a base moves its whole dialog.
  SDL_Point exitAt, okAt, cancelAt, mainLobby, mainRoom, feedAt, closeAt, fullAt;
  // Coupon i sits at column i % 4 and row i / 4.
  int cols[4], rows[2];
  SDL_Point usedAt, leftAt;
  Color usedInk, leftInk;
};

// The values are matched to the fields by position alone, so reordering CareLayout means
// reordering both tables. With these, the yes button lands at 241 + 153 = 394, 145 + 164 = 309.
const CareLayout kCatLayout{{241, 145}, {153, 164}, {194, 164}, {200, 86}, {30, 130}, {131, 312}, {395, 254},
                            {82, 167},  {106, 152, 198, 244},   {223, 265}, {215, 132}, {215, 146},
                            {255, 235, 3, 255}, {63, 5, 7, 255}};
const CareLayout kDogLayout{{239, 139}, {193, 163}, {251, 163}, {190, 38}, {233, 81}, {93, 313}, {346, 305},
                            {91, 216},  {131, 172, 213, 254},   {271, 301}, {232, 182}, {232, 196},
                            {196, 235, 0, 255}, {255, 121, 43, 255}};

// Pads to two digits without cutting longer numbers: 7 gives 07 and 123 stays 123. The buffer has
// room for any 64-bit value with its sign.
std::string careDigits(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

// Clears the phase along with the dialog, since a phase left at 2 would make careDraw show the
// leave question again.
void closeCare() {
  closeDialog();
  eventGame = 0;
  carePhase = 0;
}

// Tests the pointer against the size of the sheet's first frame placed at x, y; a sheet that is
// absent, has no texture or has no frames counts as not hovered.
bool overCareFrame(const char* name, int x, int y) {
  const Sheet* s = gfx.sheet(name);
  if (!s || !s->tex || s->frames.empty()) return false;
  const Frame& f = s->frames[0];
  return mouseIn({x, y, f.r - f.l, f.b - f.t});
}

// The question before leaving: yes (Enter) leaves, no (Esc) stays.
void exitQuestion(const CareSkin& skin, const CareLayout& lay) {
  const SDL_Point p = lay.exitAt;
  gfx.drawPivot(scene == Scene::Lobby ? skin.exitBackLobby : skin.exitBackServer, 0, static_cast<float>(p.x),
                static_cast<float>(p.y));
  // The key is cleared so that nothing later in the frame acts on it again, and the return keeps a
  // simultaneous Esc from also being taken as a no.
  if (spriteButton(skin.exitOk, p.x + lay.okAt.x, p.y + lay.okAt.y) || in.enter) {
    in.enter = false;
    closeCare();
    careExitOk = true;
    return;
  }
  if (spriteButton(skin.exitCancel, p.x + lay.cancelAt.x, p.y + lay.cancelAt.y) || in.escape) {
    in.escape = false;
    closeCare();
  }
}

// The prizes just received, for three and a half seconds.
void carePrizes(SDL_Point b, uint32_t now) {
  const MiniGameState& g = careGame;
  // The empty check also protects the division by n below.
  if (!g.rewards.is_array() || g.rewards.empty() || now - g.rewardsAt > 3499) return;
  const int n = static_cast<int>(std::min<size_t>(g.rewards.size(), 1000));
  const int o = std::min(46 * n, 400);
  const SDL_Rect box{b.x + 20, b.y + 20, o + 20, 80};
  gfx.round(box, 8, {20, 40, 80, 225});
  gfx.rect(box, {255, 222, 90, 255});
  gfx.text("NHẬN QUÀ!", b.x + 20 + (o + 20) / 2, b.y + 24, 13, {255, 222, 0, 255}, true, 1, 0, true);
  // Up to 8 prizes stand 46 apart; beyond that they share 400 pixels, so 10 prizes stand 40 apart
  // and their 42-pixel icons overlap slightly.
  const int step = std::min(o / n, 46);
  for (int i = 0; i < n; ++i) {
    const json& prize = g.rewards[static_cast<size_t>(i)];
    const int x = b.x + 30 + i * step, y = b.y + 46;
    drawRewardIcon(prize, x, y, 42, 42);
    drawRewardQty(prize, x + 34, b.y + 76, kWhite);
    if (mouseIn({x, y, 42, 42})) eventMsg = rewardName(prize);
  }
}

// The main dialog, placed for the room or the lobby.
void mainDialog(const CareSkin& skin, const CareLayout& lay) {
  const json& st = careGame.state;
  const bool room = scene == Scene::Room;
  const SDL_Point b = room ? lay.mainRoom : lay.mainLobby;
  gfx.drawPivot(room ? skin.rewardBackRoom : skin.rewardBackLobby, 0, static_cast<float>(b.x),
                static_cast<float>(b.y));
  const int64_t cards = jsonnum::atI64(st, "cards", 0);
  // Stops at 8 because the layout has four columns and two rows; a higher index would read past
  // rows.
  for (int i = 0; i < std::min<int64_t>(cards, 8); ++i)
    gfx.drawPivot(skin.coupon, 0, static_cast<float>(b.x + lay.cols[i % 4]), static_cast<float>(b.y + lay.rows[i / 4]));
  if (cards >= 8)
    gfx.drawPivot(skin.rewardUpperBack, 0, static_cast<float>(b.x + lay.fullAt.x), static_cast<float>(b.y + lay.fullAt.y));
  // The counters are ints; what is left is worked out wide.
  const int32_t used = jsonnum::atI(st, "used", 0), max = jsonnum::atI(st, "max", 11);
  gfx.text(careDigits(used), b.x + lay.usedAt.x, b.y + lay.usedAt.y - 2, 12, lay.usedInk, true, 0, 0, true);
  // Never goes below zero: 4 used of 11 shows 07, and 12 used of 11 shows 00.
  const int32_t left = jsonnum::toI32(std::max<int64_t>(0, int64_t{max} - used));
  gfx.text(careDigits(left), b.x + lay.leftAt.x, b.y + lay.leftAt.y - 2, 12, lay.leftInk, true, 0, 0, true);
  const int64_t rice = jsonnum::atI64(st, "rice", 0);
  if (rice > 0) {
    const int fx = b.x + lay.feedAt.x, fy = b.y + lay.feedAt.y;
    if (spriteButton(skin.rewardReceive, fx, fy, !careGame.busy)) crFeed();
    // Tested apart from the button, so the tip also appears while a request keeps the button off.
    if (overCareFrame(skin.rewardReceive, fx, fy))
      eventMsg = "Cho ăn " + std::to_string(rice) + " cơm — mỗi cơm 1 phần quà";
  }
  // Comes after the feed tip so that a hovered prize's name replaces it in eventMsg.
  carePrizes(b, nowTicks());
  if (spriteButton(skin.rewardClose, b.x + lay.closeAt.x, b.y + lay.closeAt.y) || in.escape) {
    in.escape = false;
    closeCare();
  }
  ::drawTooltip();
}

}  // namespace

void careDraw() {
  // Without a state there is nothing to care for.
  if (!careGame.state.is_object()) {
    closeCare();
    return;
  }
  // Dim the screen; the leaving question replaces the main dialog.
  const CareSkin& skin = crSkin();
  // Compares addresses, not contents: crSkin must return CARE_CAT itself for the cat layout, and
  // any other skin gets the dog's.
  const CareLayout& lay = &skin == &CARE_CAT ? kCatLayout : kDogLayout;
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 90});
  if (carePhase == 2)
    exitQuestion(skin, lay);
  else
    mainDialog(skin, lay);
}
