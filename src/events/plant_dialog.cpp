// Dialog::EventGame with the plant tree: its dialog, and the dispatch to the pet care dialog
// and the marble board that share the modal.
#include <algorithm>
#include <string>

#include "events/event_json.h"
#include "events/event_ui.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"

namespace {

// Draws the modal shared by three event games, with eventGame choosing which one each frame. The
// tree dialog is redrawn from plantGame.state on every call: each tree shows its fruit and button,
// then come the countdown, the prizes and the close check. Clicks go out through ptAct, and the
// drawing changes no tree state itself. Hover texts are left in eventMsg along the way, so
// drawTooltip has to run last.
constexpr int kOx = 95, kOy = 65;
constexpr int kTreeAt[2][2] = {{40, 164}, {281, 101}};
// Offsets from the dialog's corner, one row per tree. Tree 0 has six real spots and the zero pairs
// only pad its row.
constexpr int kFruitAt[2][12][2] = {
    {{70, 288}, {134, 302}, {200, 291}, {98, 237}, {161, 243}, {126, 168}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{300, 284}, {363, 309}, {434, 311}, {494, 286}, {289, 216}, {355, 243},
     {434, 247}, {496, 223}, {340, 174}, {399, 191}, {459, 173}, {386, 105}}};
// Picks a pair of frames in the fruit sheet: unpicked at 2 * variant, picked one after it.
constexpr int kVariant[2][12] = {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 2, 0, 3, 0, 2, 0, 4, 5, 0}};
const char* const kTree[2] = {"V/Dialog/DlgPlantTree_NormalTree", "V/Dialog/DlgPlantTree_StarTree"};
const char* const kFruit[2] = {"V/Dialog/DlgPlantTree_NormalTreeFruit", "V/Dialog/DlgPlantTree_StarTreeFruit"};
const char* const kTop[2] = {"V/Dialog/DlgPlantTree_NormalTreeStar", "V/Dialog/DlgPlantTree_StarTreeStar"};
const char* const kPlantBt[2] = {"V/Dialog/DlgPlantTree_Bt01", "V/Dialog/DlgPlantTree_Bt02"};
const char* const kHarvestBt[2] = {"V/Dialog/DlgPlantTree_Bt03", "V/Dialog/DlgPlantTree_Bt04"};
constexpr const char* kDigits = "V/Dialog/DlgPlantTree_count";

// Entry w of a per-tree array, else the default.
int64_t perTree(const json& state, const char* key, int w, int64_t def) {
  const json& v = jsonnum::at(state, key);
  // The size is checked first because indexing a const json array past its end is undefined.
  if (!v.is_array() || v.size() <= static_cast<size_t>(w)) return def;
  return jsonnum::numI64(v[static_cast<size_t>(w)], def);
}

// The size of a sheet's frame 0; 0 x 0 when it is missing.
SDL_Point frameSize(const char* name) {
  const Sheet* s = gfx.sheet(name);
  if (!s || !s->tex || s->frames.empty()) return {0, 0};
  const Frame& f = s->frames[0];
  return {f.r - f.l, f.b - f.t};
}

// The box has the size of frame 0 whichever frame is drawn, and starts at x, y with no pivot
// shift.
bool overFrame(const char* name, int x, int y) {
  const SDL_Point size = frameSize(name);
  return mouseIn({x, y, size.x, size.y});
}

// Fruit ripens and is picked in index order: with max 6, ripe 4 and got 2, fruits 0 and 1 show as
// picked, 2 and 3 as ripe, and the rest are not drawn.
void fruits(const json& state, int w, int64_t max, int64_t ripe, int64_t got) {
  // The position and variant tables hold 12 entries per tree, so a larger max must not reach them.
  const int64_t limit = std::clamp<int64_t>(max, 0, 12);
  for (int k = 0; k < ripe && k < limit; ++k) {
    const bool picked = k < got;
    const char* sheet = k == max - 1 ? kTop[w] : kFruit[w];
    // The last fruit, max - 1, has its own two-frame sheet. For the others, tree 1's fruit 5 has
    // variant 3, so frame 6 while ripe and 7 once picked.
    const int frame = k == max - 1 ? (picked ? 1 : 0) : 2 * kVariant[w][k] + (picked ? 1 : 0);
    const int x = kFruitAt[w][k][0] + kOx, y = kFruitAt[w][k][1] + kOy;
    gfx.drawPivot(sheet, frame, static_cast<float>(x), static_cast<float>(y));
    if (!overFrame(sheet, x, y)) continue;
    const json& names = jsonnum::at(state, "names");
    if (!names.is_array() || names.size() <= static_cast<size_t>(w)) continue;
    const json& list = names[static_cast<size_t>(w)];
    if (!list.is_array() || list.size() <= static_cast<size_t>(k) || !list[static_cast<size_t>(k)].is_string()) continue;
    eventMsg = list[static_cast<size_t>(k)].get<std::string>() + (picked ? " — đã nhận" : " — chín rồi, bấm HÁI QUẢ");
  }
}

// One tree: its fruit and the plant or harvest button; false when the seed question was opened.
bool tree(int w, int64_t secs, uint32_t now, int& countdownTree) {
  MiniGameState& g = plantGame;
  const json& state = g.state;
  const int64_t st = perTree(state, "st", w, 0);
  const int64_t max = perTree(state, "max", w, w == 0 ? 6 : 12);
  const int64_t ripe = perTree(state, "ripe", w, 0);
  const int64_t got = perTree(state, "got", w, 0);
  // A missing time becomes -1, which the reload test below rejects.
  const int64_t left = perTree(state, "left", w, -1);
  if (st == 2) {
    gfx.drawPivot(kTree[w], 0, static_cast<float>(kTreeAt[w][0] + kOx), static_cast<float>(kTreeAt[w][1] + kOy));
    fruits(state, w, max, ripe, got);
    // The local count has run out while fruit is still to come, so the state is asked for again.
    // This test runs every frame, and the gap since loadTriedAt keeps it from asking each time.
    if (ripe < max && left >= 0 && secs >= left && !g.busy && now - g.loadTriedAt >= 2501) ptLoad();
    // Tree 1 is handled after tree 0, so its countdown wins when both are growing.
    countdownTree = w;
  }
  const int x = w == 0 ? 194 : 469;
  // Tree 1 offers planting in state 0 as well; tree 0 needs state 1.
  if (st == 1 || (st == 0 && w == 1)) {
    if (spriteButton(kPlantBt[w], x, 486, !g.busy)) {
      if (w == 1 && g.state.is_object() && jsonnum::atI64(g.state, "seeds", 0) < 1) {
        askConfirm("HÃY TRỒNG CÂY",
                   "Để trồng Cây ngôi sao cần có Hạt giống ngôi sao.\nBạn có muốn đến Cửa hàng để mua không?",
                   "ĐẾN CỬA HÀNG", seedConfirm, seedCancel);
        // Tells treeDialog to stop at once, so nothing more of this dialog is drawn or handled
        // over the question in this frame.
        return false;
      }
      ptAct("plant", w);
    }
    if (w == 1 && overFrame(kPlantBt[1], 469, 486))
      eventMsg = "Cần 1 Hạt giống ngôi sao (đang có " + std::to_string(jsonnum::atI64(g.state, "seeds", 0)) + ")";
  } else if (st == 2 && ripe > got) {
    if (spriteButton(kHarvestBt[w], x, 486, !g.busy)) ptAct("harvest", w);
  }
  return true;
}

// With no growing tree (w is -1) or no time left it shows 00:00. A left of 754 after 30 seconds
// gives 724, drawn as 12:04.
void countdown(int w, int64_t secs) {
  int64_t rem = 0;
  if (w >= 0) {
    const int64_t left = perTree(plantGame.state, "left", w, -1);
    if (left > 0) rem = std::max<int64_t>(0, left - secs);
  }
  // The cap keeps the tens digit within 0 to 9; the seconds still run, so 6100 shows as 99:40.
  const int64_t m = std::min<int64_t>(rem / 60, 99), s = rem % 60;
  const int64_t digits[4] = {m / 10, m % 10, s / 10, s % 10};
  const int xs[4] = {205, 223, 252, 270};
  for (int i = 0; i < 4; ++i) gfx.drawPivot(kDigits, static_cast<int>(digits[i]), static_cast<float>(xs[i]), 132);
  if (mouseIn({195, 125, 100, 36})) eventMsg = "Thời gian online tới khi kết trái quả kế tiếp";
}

void plantPrizes(uint32_t now) {
  const MiniGameState& g = plantGame;
  // Leaving on an empty list also protects the division by n below.
  if (!g.rewards.is_array() || g.rewards.empty() || now - g.rewardsAt > 3499) return;
  const int n = static_cast<int>(std::min<size_t>(g.rewards.size(), 1000));
  // The row takes 48 per prize up to 540 and is centred: 3 prizes give o = 144, l = 223 and a box
  // from 318 to 482, around 400.
  const int o = std::min(48 * n, 540), l = (590 - o) / 2;
  const SDL_Rect box{l + kOx, 261, o + 20, 84};
  gfx.round(box, 8, {20, 40, 80, 225});
  gfx.rect(box, {255, 222, 90, 255});
  gfx.text("NHẬN QUÀ!", 400, 265, 13, {255, 222, 0, 255}, true, 1, 0, true);
  // From 12 prizes on the icons move closer together: 20 prizes give a step of 27, so the 42-wide
  // icons overlap and the later one under the mouse sets the text.
  const int step = std::min(o / n, 48);
  for (int i = 0; i < n; ++i) {
    const json& prize = g.rewards[static_cast<size_t>(i)];
    const int x = l + 105 + i * step;
    drawRewardIcon(prize, x, 287, 42, 42);
    drawRewardQty(prize, x + 34, 317, kWhite);
    if (mouseIn({x, 287, 42, 42})) eventMsg = rewardName(prize);
  }
}

void treeDialog() {
  MiniGameState& g = plantGame;
  const uint32_t now = nowTicks();
  // Dim the screen behind the dialog.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 90});
  gfx.drawPivot("V/Dialog/DlgPlantTree_back", 0, kOx, kOy);
  // Seconds since the state came, to count the trees down without asking.
  const int64_t secs = g.updatedAt != 0 ? (now - g.updatedAt) / 1000 : 0;
  // The two trees; the one growing fruit gives the countdown.
  int countdownTree = -1;
  for (int w = 0; w < 2 && g.state.is_object(); ++w)
    if (!tree(w, secs, now, countdownTree)) return;
  // The countdown to the next fruit and the prizes just picked.
  countdown(countdownTree, secs);
  plantPrizes(now);
  // The close button or Esc.
  if (spriteButton("V/Dialog/DlgPlantTree_Bt05", 663, 473) || in.escape) {
    // Uses up the key press, so code that runs later does not act on it again.
    in.escape = false;
    closeDialog();
    eventGame = 0;
  }
  // The tooltip last, over everything.
  ::drawTooltip();
}

}  // namespace

// Only the tree dialog depends on the scene here: outside the lobby and the shop it is closed, as
// is the modal for any other eventGame value.
void plantDraw() {
  if (eventGame == 3) {
    marbleDraw();
  } else if (eventGame == 2) {
    careDraw();
  } else if (eventGame == 1 && (scene == Scene::Lobby || scene == Scene::Shop)) {
    treeDialog();
  } else {
    closeDialog();
  }
}
