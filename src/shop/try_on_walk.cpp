// The try-on stage at the bottom right of the shop. The figure is a match
// player record rebuilt every frame, so the match's own drawers show the
// tried bomb skin, fire, pet, trail and emote in motion.
#include "shop/try_on_walk.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_render.h>


#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/item_json.h"
#include "shop/shop.h"
#include "shop/shop_scene.h"

ShopWalk SW_;

bool walkDemoLeft = false;
uint32_t walkKeyAt = 0;

namespace {

constexpr int kStageX = 513, kStageY = 345;
constexpr SDL_Rect kStageClip{513, 345, 280, 216};
constexpr float kStartX = 553, kStartY = 465, kLift = 16.8f;
const char* const kBubble = "Bomb/Bubble00";


bool held(SDL_Scancode a, SDL_Scancode b) { return keyHeld(a) || keyHeld(b); }

bool onStage(int c, int r) { return c >= 0 && c < 7 && r >= 0 && r < 5; }

void toStart() {
  SW_.x = kStartX;
  SW_.y = kStartY;
  SW_.facing = "Right";
  SW_.trapped = SW_.dying = false;
  SW_.trapT = SW_.dieT = 0;
}

// The fire list lent to the match world goes back even when a drawer throws.
struct LentBlasts {
  explicit LentBlasts(std::vector<Blast>& own) : own(own) { std::swap(W.blasts, own); }
  ~LentBlasts() { std::swap(W.blasts, own); }
  LentBlasts(const LentBlasts&) = delete;
  LentBlasts& operator=(const LentBlasts&) = delete;
  std::vector<Blast>& own;
};

void drawFloor() {
  SavedRenderState clip(gfx.renderer);
  clip.replaceClip(kStageClip);
  const std::string stage = "game/bg/Shop/Stage.jpg";
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) gfx.imagePart(stage, {643, 197, 80, 80}, {497 + 80 * i, 325 + 80 * j, 80, 80}, 255);
  for (int i = 0; i < 4; ++i) gfx.imagePart(stage, {636, 279, 80, 40}, {508 + 80 * i, 441, 80, 40}, 255);
  for (int j = 0; j < 7; ++j) gfx.imagePart(stage, {723, 197, 40, 40}, {689, 317 + 40 * j, 40, 40}, 255);
}

void burst(const std::string& sheet) {
  auto add = [&](int c, int r, int k, int d) {
    Blast b;
    b.col = c;
    b.row = r;
    b.t = 0.65f;
    b.k = k;
    b.d = d;
    b.skin = sheet;
    SW_.fire.push_back(b);
  };
  add(SW_.bombCol, SW_.bombRow, 0, 0);
  const int step[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  for (int d = 0; d < 4; ++d) {
    const int c1 = SW_.bombCol + step[d][0], r1 = SW_.bombRow + step[d][1];
    const int c2 = c1 + step[d][0], r2 = r1 + step[d][1];
    if (onStage(c1, r1)) add(c1, r1, onStage(c2, r2) ? 1 : 2, d);
    if (onStage(c2, r2)) add(c2, r2, 2, d);
  }
  SW_.bombCol = -1;
  gfx.play("BombExplode");
}

void drawBubble() {
  const int n = std::max(1, gfx.frames(kBubble));
  const float sx = SW_.x, sy = SW_.y - kLift;
  if (SW_.trapped) {
    const int tick = static_cast<int>(SW_.trapT * 1000 / 30);
    int frame = 6, bob = 0;
    uint8_t alpha = 170;
    if (tick < 12) {
      frame = tick / 4;
      alpha = 255;
    } else {
      const int c = tick % 60;
      bob = c < 30 ? c * 52 / 256 - 3 : 9 - c * 52 / 256;
    }
    gfx.drawPivot(kBubble, std::min(frame, n - 1), sx - 20, sy + 20 + bob, alpha);
  }
}

}  // namespace

int walkCellCol(float px) { return std::clamp(static_cast<int>((px - kStageX) / 40), 0, 6); }
int walkCellRow(float py) { return std::clamp(static_cast<int>((py - 17 - kStageY) / 40), 0, 4); }

Pl shopWalkPlayer(const std::string& vcid) {
  Pl p;
  p.id = "__shopwalk";
  p.cid = vcid;
  p.facing = SW_.facing;
  p.moving = SW_.walking;
  p.trapped = SW_.trapped;
  p.alive = true;
  p.dead = SW_.dying;
  p.x = SW_.x;
  p.y = SW_.y;
  p.drawX = SW_.x;
  p.drawY = SW_.y - kLift;
  p.walkClock = SW_.animT;
  p.trapClock = SW_.trapT;
  p.deadClock = SW_.dieT;
  p.maxBombs = 1;
  p.power = 2;
  p.speed = 7;
  p.s2hp = -1;
  p.s2nk = -1;
  return p;
}

void shopTryOnWalk() {
  // The floor.
  drawFloor();
  // The previewed item was settled by the grid's preview step.
  // The look, and what the worn items bring: bomb skin, emote, trail.
  const std::string cid = tryOnChar();
  const std::vector<std::string> look = tryOnLook();
  std::string skin, emote;
  bool trail = false;
  for (const json& item : lookItems()) {
    if (itemHasStr(item, "bomb")) skin = itemStr(item, "bomb");
    if (itemHasStr(item, "emote")) emote = itemStr(item, "emote");
    if (itemHasStr(item, "blur") || itemStr(item, "prem") == "blurplus") trail = true;
  }
  const std::string bombSheet = !skin.empty() && gfx.sheet(skin) ? skin : "Bomb/Bomb00";
  // A long absence from the shop is one short step.
  const uint32_t now = nowTicks();
  const float dt = SW_.lastTick == 0 ? 0.f : std::min((now - SW_.lastTick) / 1000.f, 0.05f);
  SW_.lastTick = now;
  // The first visit starts at the start point.
  if (!SW_.started) {
    SW_.started = true;
    toStart();
  }
  // The keys held move in four directions; Space drops a bomb when none lies.
  int dx = 0, dy = 0;
  if (!focusField && !overlayOpen && !SW_.trapped && !SW_.dying) {
    dx = held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A);
    dy = held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S) - held(SDL_SCANCODE_UP, SDL_SCANCODE_W);
    if (dx != 0) dy = 0;
    for (int32_t key : in.keys) {
      if (key != SDLK_SPACE || SW_.bombCol >= 0) continue;
      SW_.bombCol = walkCellCol(SW_.x);
      SW_.bombRow = walkCellRow(SW_.y);
      SW_.bombAt = now;
      SW_.bombCount += 1;
      gfx.play("BombIgnite");
    }
  }
  // Walk by the keys; with a trail and no keys for a while, walk to and fro to show it.
  float speed = 150;
  if (dx != 0 || dy != 0) {
    walkKeyAt = now;
    SW_.walking = true;
    SW_.facing = dx < 0 ? "Left" : dx > 0 ? "Right" : dy < 0 ? "Up" : "Down";
  } else if (trail && !SW_.trapped && !SW_.dying && now - walkKeyAt >= 1501) {
    if (SW_.x >= 769) walkDemoLeft = true;
    if (SW_.x <= 537) walkDemoLeft = false;
    SW_.walking = true;
    speed = 700.f / 3;
    dx = walkDemoLeft ? -1 : 1;
    SW_.facing = walkDemoLeft ? "Left" : "Right";
  } else {
    SW_.walking = false;
  }
  if (SW_.walking) {
    SW_.x = std::clamp(SW_.x + dx * speed * dt, 529.f, 777.f);
    SW_.y = std::clamp(SW_.y + dy * speed * dt, 379.f, 557.f);
    SW_.animT += 9 * dt;
  }
  // The bomb bursts after its fuse.
  if (SW_.bombCol >= 0 && now - SW_.bombAt >= 2801) burst(bombSheet);
  // A blast on the figure's cell traps it.
  if (!SW_.trapped && !SW_.dying) {
    const int c = walkCellCol(SW_.x), r = walkCellRow(SW_.y);
    for (const Blast& b : SW_.fire)
      if (b.t > 0.25f && b.col == c && b.row == r) {
        SW_.trapped = true;
        SW_.trapT = 0;
        gfx.play("LockedIn");
        break;
      }
  }
  // A trapped figure dies after three seconds.
  if (SW_.trapped) {
    SW_.trapT += dt;
    if (SW_.trapT > 3.0f) {
      SW_.trapped = false;
      SW_.dying = true;
      SW_.dieT = 0;
      SW_.dieAt = now;
      SW_.dieX = SW_.x;
      SW_.dieY = SW_.y;
      gfx.play("Die");
    }
  }
  // A dead one starts again two seconds later.
  if (SW_.dying) {
    SW_.dieT += dt;
    if (SW_.dieT > 2.0f) toStart();
  }
  // The record the match drawing uses, with the look.
  Pl rec = shopWalkPlayer(gfx.vcid(cid, look));
  W.looks["__shopwalk"] = look;
  // The worn emote plays again and again, but not while trapped or dying.
  if (emote.empty()) {
    emoteShow.erase("__shopwalk");
  } else if (!SW_.trapped && !SW_.dying) {
    auto it = emoteShow.find("__shopwalk");
    const bool playing = it != emoteShow.end() && it->second.code == emote &&
                         now - it->second.start <= emotionDurationMs(emotionSheet(rec.cid, emote)) + 600;
    if (!playing) emoteShow["__shopwalk"] = EmoteShow{emote, now, 0};
  }
  // The pet follows and the trail is sampled.
  petFollowStep(rec, dt);
  trailSample(rec);
  // Draw inside the stage, bomb before or after the figure by depth.
  SavedRenderState clip(gfx.renderer);
  clip.replaceClip(kStageClip);
  const float bombX = 533.f + 40 * SW_.bombCol, bombY = 384.f + 40 * SW_.bombRow;
  const bool bombLies = SW_.bombCol >= 0;
  const int bombFrame = bombLies ? sheetFrameAt(bombSheet, static_cast<uint64_t>(SW_.bombCount), 0,
                                                (now - SW_.bombAt) / 1000.f)
                                 : 0;
  const bool bombBehind = bombLies && SW_.y > bombY;
  if (bombBehind) drawBombSprite(bombSheet, bombFrame, false, 255, bombX, bombY);
  {
    LentBlasts lent(SW_.fire);
    blastsTick(dt);
    std::set<int> rows;
    for (const Blast& b : W.blasts) rows.insert(b.row);
    for (int row : rows) drawBlastRow(kStageX, kStageY, row);
    drawTileEffects(kStageX, kStageY);
  }
  SW_.fire.erase(std::remove_if(SW_.fire.begin(), SW_.fire.end(), [](const Blast& b) { return b.t <= 0; }),
                 SW_.fire.end());
  drawFloorEffects(rec, 0, 0);
  drawMatchPet(rec, 0, 0, 0);
  drawCharacterAnim(rec, 0, 0);
  drawMatchPet(rec, 0, 0, 1);
  drawBubble();
  if (SW_.dieAt != 0 && now - SW_.dieAt <= 359) {
    const int n = std::max(1, gfx.frames(kBubble));
    gfx.drawPivot(kBubble, std::min<int>(3 + static_cast<int>((now - SW_.dieAt) / 120), n - 1), SW_.dieX - 20,
                  SW_.dieY - kLift + 20, 255);
  }
  if (bombLies && !bombBehind) drawBombSprite(bombSheet, bombFrame, false, 255, bombX, bombY);
  if (!bombLies && SW_.bombCount == 0)
    gfx.text("Mũi tên: đi · Space: đặt bóng thử", 653, 543, 11, kWhite, true, 1, 270, true);
}
