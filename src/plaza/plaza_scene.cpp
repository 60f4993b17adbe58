// The plaza scene: the local player's walk with its corner sliding and
// position reports, the doors, the water beside him and the fishing keys, the
// other players' smoothing, the wandering pets, then the view, the panels and
// the dialogs.
#include "plaza/plaza_scene.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "input/input.h"
#include "common/common.h"

// Runs one frame of the plaza. Until a join has arrived there is just a waiting screen; after that
// the local player moves first, and the report, the doors and the water all work from his new
// position. His movement is decided here and sent out, while other players only glide towards the
// targets that server messages store in W.players. The pets' walks are made up locally with
// sqRand. SQS, W and fishing carry the state from frame to frame and are shared with the message
// handlers.
std::function<int()> sqRand = [] { return std::rand(); };

namespace {

constexpr float kSqWalkTile = 40.0f;
constexpr float kSqWalkSpeed = 200.0f;
constexpr float kSqLaneTolerance = 18.0f;
constexpr float kSqProbe = 20.0f;
constexpr uint32_t kSqTimeoutMs = 8000;
constexpr uint32_t kSqDoorGuardMs = 1200;
const Color kSqWhite{255, 255, 255, 255};

// Floor rather than a plain cast, so that -1 falls in tile -1 and not in tile 0.
int32_t sqTileOf(float v) { return static_cast<int32_t>(std::floor(v / kSqWalkTile)); }

bool sqMovementLocked() {
  return focusField || overlayOpen || panel != Panel::None;
}

// One step of the local player.
void sqWalk(Pl& me, float dt) {
  int32_t dx = 0, dy = 0;
  if (!sqMovementLocked()) {
    // Opposite keys cancel out, and a horizontal direction wins over a vertical one below, so
    // there is no diagonal walk.
    dx = (keyHeld(SDL_SCANCODE_RIGHT) || keyHeld(SDL_SCANCODE_D) ? 1 : 0) -
         (keyHeld(SDL_SCANCODE_LEFT) || keyHeld(SDL_SCANCODE_A) ? 1 : 0);
    dy = (keyHeld(SDL_SCANCODE_DOWN) || keyHeld(SDL_SCANCODE_S) ? 1 : 0) -
         (keyHeld(SDL_SCANCODE_UP) || keyHeld(SDL_SCANCODE_W) ? 1 : 0);
    if (dx != 0) dy = 0;
  }
  me.moving = dx != 0 || dy != 0;
  if (me.moving) {
    // Set before the wall test, so the player can turn towards a wall or the water without being
    // able to step there.
    me.facing = dx < 0 ? "Left" : dx > 0 ? "Right" : dy < 0 ? "Up" : "Down";
    const float step = kSqWalkSpeed * dt;
    const float nx = me.drawX + static_cast<float>(dx) * step, ny = me.drawY + static_cast<float>(dy) * step;
    if (plazaFree(nx, ny)) {
      me.drawX = nx;
      me.drawY = ny;
    } else if (dx != 0) {
      // A blocked player is drawn towards the middle of his lane if the way ahead is free from
      // there. At drawY 90 his 26 pixel box touches rows 1 and 2; the lane is 100 and d is 10, so
      // with a step of 3.2 he moves to 93.2, where the box fits row 2. The min stops him from
      // passing the middle.
      const float lane = (static_cast<float>(sqTileOf(me.drawY)) + 0.5f) * kSqWalkTile, d = lane - me.drawY;
      if (std::fabs(d) < kSqLaneTolerance && plazaFree(me.drawX + static_cast<float>(dx) * kSqProbe, lane))
        me.drawY += std::copysign(std::min(step, std::fabs(d)), d);
    } else {
      const float lane = (static_cast<float>(sqTileOf(me.drawX)) + 0.5f) * kSqWalkTile, d = lane - me.drawX;
      if (std::fabs(d) < kSqLaneTolerance && plazaFree(lane, me.drawY + static_cast<float>(dy) * kSqProbe))
        me.drawX += std::copysign(std::min(step, std::fabs(d)), d);
    }
    me.walkClock += dt * 1000.0f / 90.0f;
  }
  me.x = me.drawX;
  me.y = me.drawY;
}

// Rounded in double, since a float such as 123.4 would carry stray digits into the message.
// 123.456 becomes 123.5.
double sqTenth(float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; }

void sqReportPosition(const Pl& me, uint32_t now) {
  // Unsigned subtraction stays right when the tick counter wraps. A change of facing or movement
  // is sent at once; otherwise a walking player reports after more than 120 ms and a standing one
  // about once a second.
  const uint32_t since = now - SQS.posSentAt;
  if (me.facing == SQS.posSentFacing && me.moving == SQS.posSentMoving && (me.moving ? since <= 120 : since < 1001))
    return;
  net.send({{"t", "sq_pos"}, {"x", sqTenth(me.drawX)}, {"y", sqTenth(me.drawY)}, {"f", me.facing},
            {"m", me.moving ? 1 : 0}});
  SQS.posSentAt = now;
  SQS.posSentFacing = me.facing;
  SQS.posSentMoving = me.moving;
}

void sqDoors(const Pl& me, uint32_t now) {
  // The join also sets areaAt, so a player who arrives on a door tile is not sent straight on.
  // While he stays on a door, the same wait spaces out the requests.
  if (now - SQS.areaAt <= kSqDoorGuardMs) return;
  const int32_t tx = sqTileOf(me.drawX), ty = sqTileOf(me.drawY);
  const json& doors = SQS.doors;
  const size_t n = doors.is_array() || doors.is_object() ? doors.size() : doors.is_null() ? 0 : 1;
  for (size_t i = 0; i < n; ++i) {
    const json& door = doors.is_array() ? doors[i] : json();
    const json& from = jsonnum::at(door, "from");
    if (!from.is_array() || from.size() < 4) continue;
    const int64_t a = jsonnum::numI(from[0], 0), b = jsonnum::numI(from[1], 0), w = jsonnum::numI(from[2], 0),
                  h = jsonnum::numI(from[3], 0);
    // The far edges are excluded: [3, 0, 2, 1] covers tiles 3 and 4 of row 0.
    if (a <= tx && tx < a + w && b <= ty && ty < b + h) {
      net.send({{"t", "sq_door"}, {"i", static_cast<int32_t>(i)}});
      SQS.areaAt = now;
      SQS.joining = true;
      return;
    }
  }
}

bool sqBesideWater(const Pl& me) {
  const int32_t tx = sqTileOf(me.drawX), ty = sqTileOf(me.drawY);
  int32_t fx = 0, fy = 1;
  if (me.facing == "Right") fx = 1, fy = 0;
  else if (me.facing == "Left") fx = -1, fy = 0;
  else if (me.facing == "Up") fx = 0, fy = -1;
  // Water on any of the four sides is enough, whichever way he faces; his own tile and the
  // diagonals do not count.
  const std::pair<int32_t, int32_t> cells[] = {
      {tx + fx, ty + fy}, {tx + 1, ty}, {tx - 1, ty}, {tx, ty + 1}, {tx, ty - 1}};
  for (const auto& c : cells)
    if (fishing.fishCells.count(c)) return true;
  return false;
}

void sqWaterTest(const Pl& me, uint32_t now) {
  // Clearing near during fishing makes its end beside the water count as a new arrival, with a new
  // sound and nearAt.
  if (fishing.active || fishing.fishCells.empty()) {
    fishing.near = false;
    return;
  }
  const bool near = sqBesideWater(me);
  if (near && !fishing.near) {
    fishing.nearAt = now;
    gfx.play(sqRand() % 2 == 0 ? "FishingArea2" : "FishingArea1");
  }
  fishing.near = near;
}

bool sqOwnsAny(std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (invCount(k) > 0) return true;
  return false;
}

void sqFishingKeys(const Pl& me) {
  if (std::find(in.keys.begin(), in.keys.end(), 32) == in.keys.end()) return;
  if (focusField || overlayOpen || panel != Panel::None) return;
  if (fishing.active) {
    net.send({{"t", "fish_pull"}});
    // The phase changes at once, without waiting for the server's answer.
    fishing.phase = "pull";
    return;
  }
  if (!sqBesideWater(me)) return;
  const bool rod = sqOwnsAny({"item:25", "item:15", "item:5", "item:8", "item:12", "item:13", "item:14", "item:26"});
  const bool bait = sqOwnsAny({"item:17", "item:21", "item:24"});
  // Both are needed. When both are missing, only the rod is mentioned.
  if (rod && bait) fishing.boxOpen = true;
  else if (!rod) showNotice("Chưa có cần câu — mua ở Cửa hàng > Vật phẩm.");
  else showNotice("Hết mồi câu — mua ở Cửa hàng > Vật phẩm.");
}

void sqSmoothOthers(float dt) {
  for (Pl& p : W.players) {
    if (p.id == myPid) continue;
    const float dx = p.x - p.drawX, dy = p.y - p.drawY, m = std::fabs(dx) + std::fabs(dy);
    // A gap above 120 pixels, three tiles, is jumped and not glided. Below that, a frame of 0.016
    // s closes 16 percent of the gap, and the cap at 1 prevents overshooting when a frame takes
    // longer than 0.1 s.
    if (m > 120) {
      p.drawX = p.x;
      p.drawY = p.y;
    } else {
      const float k = std::min(10.0f * dt, 1.0f);
      p.drawX += dx * k;
      p.drawY += dy * k;
    }
    // The legs keep moving while the figure still glides, even if the server has already reported
    // a stop.
    if (m > 2 || p.moving) p.walkClock += dt * 1000.0f / 90.0f;
  }
}

void sqPetStep(PlazaPet& pet, float dt, uint32_t now) {
  const float dx = pet.tx - pet.x, dy = pet.ty - pet.y, dist = std::sqrt(dx * dx + dy * dy), step = 60.0f * dt;
  // Taking the equal case here also covers a distance of 0, which would divide by zero below. Pets
  // walk in a straight line without a wall test, and rest 1.5 to 5.5 seconds on arrival.
  if (step >= dist) {
    pet.x = pet.tx;
    pet.y = pet.ty;
    pet.moving = false;
    pet.nextAt = now + 1500 + static_cast<uint32_t>(sqRand() % 4000);
  } else {
    pet.x += dx / dist * step;
    pet.y += dy / dist * step;
  }
  pet.phase += dt * 1000.0f / 120.0f;
}

void sqWanderPets(float dt, uint32_t now) {
  for (PlazaPet& pet : SQS.pets) {
    if (pet.moving) {
      sqPetStep(pet, dt, now);
    } else if (static_cast<int32_t>(now - pet.nextAt) > 0) {
      // At least 1, because a remainder by 0 is undefined. With areaX 3, width 4 and a remainder
      // of 2 the target is (5 + 0.5) * 40 = 220, the middle of tile 5.
      const int32_t w = std::max(pet.areaW, 1), h = std::max(pet.areaH, 1);
      pet.tx = (static_cast<float>(pet.areaX + sqRand() % w) + 0.5f) * kSqWalkTile;
      pet.ty = (static_cast<float>(pet.areaY + sqRand() % h) + 0.5f) * kSqWalkTile;
      pet.moving = true;
      const float ddx = pet.tx - pet.x, ddy = pet.ty - pet.y;
      if (std::fabs(ddx) > std::fabs(ddy)) pet.facing = ddx < 0 ? "Left" : "Right";
      else pet.facing = ddy < 0 ? "Up" : "Down";
      sqPetStep(pet, dt, now);
    } else {
      pet.phase += dt * 1000.0f / 150.0f;
    }
  }
}

void sqWaitingScreen(uint32_t now) {
  gfx.text(SQS.joining ? "Đang đến quảng trường…" : "Quảng trường", 400, 270, 16, kSqWhite, true, 1, 0, true);
  // Without an answer in eight seconds the player goes back to the lobby, as there is no area to
  // show yet.
  if (SQS.joining && now - SQS.joinSentAt > kSqTimeoutMs) {
    SQS.joining = false;
    showNotice("Không vào được quảng trường.");
    up.goScene(Scene::Lobby);
    return;
  }
  up.drawGlobalBar();
}

}  // namespace

void scenePlaza(float dt) {
  gfx.fill({0, 0, 800, 566}, Color{0, 0, 0, 255});
  const uint32_t now = nowTicks();
  // Nothing below runs before the join, since the map and players are not filled yet.
  if (!SQS.joined) return sqWaitingScreen(now);
  // The record is looked up again after each step that may change the list.
  if (Pl* me = findMyPl()) {
    sqWalk(*me, dt);
    sqReportPosition(*me, now);
    sqDoors(*me, now);
    sqWaterTest(*me, now);
    sqFishingKeys(*me);
  }
  sqSmoothOthers(dt);
  for (Pl& p : W.players) petFollowStep(p, dt);
  sqWanderPets(dt, now);
  plazaView(findMyPl(), now);
  if (SQS.joining) {
    gfx.text("Đang chuyển khu…", 400, 250, 14, kSqWhite, true, 1, 0, true);
    // Both clocks must run out, because a door sets only areaAt and the minimap only joinSentAt;
    // either one alone could be long past when a request has just gone out. The player stays in
    // his present area and can ask again.
    if (now - SQS.joinSentAt > kSqTimeoutMs && now - SQS.areaAt > kSqTimeoutMs) SQS.joining = false;
  }
  // The plaza's dialogs follow over it, each in a turn of its own.
  plazaPanels(now);
}
