// The seasonal particles: snowflakes or cherry petals falling in fixed 30 ms
// steps, drifting sideways, resting a moment where they land and vanishing,
// with new ones spawned to keep the screen near a target count. On entering
// the waiting room a greeting bubble may show for five seconds.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"

std::vector<SeasonFlake> seasonFlakes;
int32_t seasonTarget = 0;
int32_t seasonArea[2] = {0, 0};
int32_t seasonStepAcc = 0;
uint32_t seasonLastTick = 0;
int32_t seasonStepCount = 0;
std::string seasonSprite;
int32_t seasonVariants = 0;
uint32_t seasonTipAt = 0;
bool seasonWasInRoom = false;

namespace {

constexpr int kW = 800, kH = 600;
constexpr uint32_t kStepMs = 30;
// A stalled frame advances at most ten steps; the rest of the time is dropped.
constexpr uint32_t kMaxFrameMs = 300;
constexpr uint32_t kTipMs = 4999;
constexpr const char* kTipSheet = "V/Etc/SnowTooltip";
constexpr double kPi = 3.14159265358979323846;

std::string sheetOf(int32_t variant) { return seasonSprite + std::to_string(variant + 1); }

// False (and the decoration off until the next document) without art.
bool chooseStyle() {
  if (!seasonSprite.empty() && seasonVariants != 0) return true;
  seasonSprite = seasonDoc.fx == "sakura" ? "V/Game/UI_Sakura_0" : "V/Game/SnowFlake0";
  seasonVariants = 0;
  // Counting stops at the first gap in the numbering.
  for (int i = 1; i <= 9 && gfx.frames(seasonSprite + std::to_string(i)) >= 1; ++i) seasonVariants = i;
  if (seasonVariants == 0) seasonActive = false;
  return seasonVariants != 0;
}

SeasonFlake spawnOne() {
  SeasonFlake f{};
  f.variant = rand() % seasonVariants;
  f.speed = rand() % 3 + 2;
  f.x = rand() % (3 * kW) - kW;
  f.y = 0;
  // The sum of two draws folded back at H: landings gather near the bottom.
  const int s = rand() % kH + rand() % kH;
  f.floor = s <= kH ? s : 2 * kH - s;
  f.life = rand() % 10 + 1;
  f.phase = 0;
  f.spin = static_cast<float>(-(rand() % 10000) / 10000.0 * kPi * kPi);
  return f;
}

// How many to spawn this step: slowly up to 80 % of the target, then faster.
int batchSize(size_t n) {
  const float t = seasonTarget / 1000.0f;
  int batch = 0;
  if (n >= 900 * t)
    batch = static_cast<int>(30 * t);
  else if (n >= 800 * t || seasonStepCount % 3 == 0)
    batch = static_cast<int>(15 * t);
  else
    return 0;
  return std::max(batch, 1);
}

void moveOne(SeasonFlake& f) {
  f.phase += static_cast<float>(f.spin / 180 * kPi);
  // The constant term outweighs the cosine: every flake drifts right by
  // half its speed.
  double sway = std::cos(f.phase) + (200 - kW / 2) / 40.0;
  const int h = f.speed / 2;
  sway = std::clamp(sway, static_cast<double>(-h), static_cast<double>(h));
  f.y += f.speed;
  f.x = static_cast<int32_t>(f.x - sway);
  if (f.y >= f.floor) --f.life;
}

void step() {
  const int batch = batchSize(seasonFlakes.size());  // a few new flakes per step until the target is reached
  for (int i = 0; i < batch && static_cast<int32_t>(seasonFlakes.size()) < seasonTarget; ++i)
    seasonFlakes.push_back(spawnOne());
  ++seasonStepCount;
  for (SeasonFlake& f : seasonFlakes) moveOne(f);
  std::erase_if(seasonFlakes, [](const SeasonFlake& f) { return f.life < 0; });  // burnt-out flakes go
}

void advance(uint32_t now) {
  if (seasonLastTick == 0) seasonLastTick = now;
  seasonStepAcc += static_cast<int32_t>(std::min(now - seasonLastTick, kMaxFrameMs));
  seasonLastTick = now;
  while (seasonStepAcc >= static_cast<int32_t>(kStepMs)) {
    seasonStepAcc -= kStepMs;
    step();
  }
}

void drawGreeting(bool entering, uint32_t now) {
  // The greeting shows for a while after the room is entered.
  if (entering) seasonTipAt = seasonDoc.tooltip ? now : 0;
  // A dialog hides it; it does not come back when the dialog closes.
  if (scene != Scene::Room || seasonTipAt == 0 || now - seasonTipAt > kTipMs || modal != Dialog::None) return;
  if (gfx.frames(kTipSheet) < 1) return;
  gfx.drawPivot(kTipSheet, 0, 483, 263, 255);
  const std::string& text = seasonDoc.msg.empty() ? std::string("Giáng sinh an lành!") : seasonDoc.msg;
  const Color outline{0, 37, 88, 255};
  const int around[4][2] = {{628, 288}, {630, 288}, {629, 287}, {629, 289}};
  for (const auto& at : around) gfx.text(text, at[0], at[1], 11, outline, true, 1, 150, false);
  gfx.text(text, 629, 288, 11, {255, 246, 0, 255}, true, 1, 150, false);
}

void drawFlakes() {
  for (const SeasonFlake& f : seasonFlakes) {
    if (f.x < 0 || f.x > kW || f.y < 0 || f.y > kH) continue;
    const std::string sheet = sheetOf(f.variant);
    const int landed = f.y >= f.floor ? 1 : 0;
    gfx.drawPivot(sheet, std::min(gfx.frames(sheet) - 1, landed), static_cast<float>(f.x), static_cast<float>(f.y),
                  255);
  }
}

}  // namespace

void seasonParticles() {
  const uint32_t now = nowTicks();
  const bool entering = scene == Scene::Room && !seasonWasInRoom;
  seasonWasInRoom = scene == Scene::Room;
  if (seasonMode == 0) {
    seasonFlakes.clear();  // off: nothing left over for when it comes back
    seasonTarget = 0;
    seasonLastTick = 0;
    if (entering) seasonTipAt = 0;
    return;
  }
  if (!chooseStyle()) return;  // this scene shows no effect
  seasonTarget = seasonMode == 1 ? 350 : 180;  // dense in the waiting room, light elsewhere
  seasonArea[0] = kW;
  seasonArea[1] = kH;
  advance(now);  // fixed steps, whatever the frame rate
  drawGreeting(entering, now);
  drawFlakes();
}
