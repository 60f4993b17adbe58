// The riding branch of the match figure: vehicle sheets and frames, the
// charge spin, the rider's decorations, the kart leader's flag, and the
// dismount that plays after a lost ride.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "gfx/gfx.h"
#include "match/figures/auras.h"
#include "match/figures/char_anim.h"
#include "match/figures/char_anim_state.h"
#include "match/modes/modes.h"
#include "match/scene/scene.h"
#include "platform/platform.h"

namespace {

const char* const kSpinOrder[4] = {"Left", "Up", "Right", "Down"};

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}


// The wreck left on the ground by a lost ride, "" for rides that leave none.
std::string wreckSheetOf(const std::string& ride, const std::string& facing) {
  if (ride == "tank") return "V/Ship/Tank_" + lower(facing);
  if (ride == "octopus") return "V/Ship/Octopus0-" + facing;
  if (ride == "redoctopus") return "V/Ship/Octopus1-" + facing;
  if (ride == "ufobroken") return "V/Ship/AirshipBroken-" + facing;
  if (ride == "kart" || ride == "shark" || ride == "s2tank" || ride == "larva") return {};
  return "Ship/" + shipSheetNo(ride) + "-" + facing;
}

}  // namespace

std::string shipSheetNo(const std::string& ride) {
  if (ride == "ufo") return "Ship00";
  if (ride == "owl") return "Ship01";
  if (ride == "redturtle") return "Ship03";
  return "Ship02";
}

int bodyTopOf(const std::string& cid, const std::string& anim, bool& found) {
  found = false;
  int best = 0;
  for (const char* layer : {"LayerAdjust", "LayerStatic"}) {
    Sheet* s = gfx.sheet("Character/" + cid + "-" + anim + layer);
    if (!s || s->frames.empty() || !s->frames[0].hasOb) continue;
    const Frame& f = s->frames[0];
    const int top = f.ob[1] - f.t - f.ay;
    best = found ? std::min(best, top) : top;
    found = true;
  }
  return best;
}

void dismountStep(Pl& p, FigureDraw& d) {
  // A lost ride shows for 1.5 s, and not once the player is trapped, dead or riding again.
  const uint32_t since = nowTicks() - p.lostRideAt;
  if (since >= 1500 || p.trapped || p.dead || !p.ride.empty()) {
    p.lostRide.clear();
    return;
  }
  // The rider hangs, rises to 61.6 px at 990 ms and lands at 1,500 ms.
  const int n = static_cast<int>(since / 30);
  const int u = std::max(n - 50, -30) + 17;
  d.rise = static_cast<float>(u * u * 36.0 / 169.0 - 36.0 - 25.56213);
  d.Y += d.rise;
  d.dismountSheet = wreckSheetOf(p.lostRide, p.facing);
  // The wreck blinks in 120 ms steps and is gone for the last 270 ms.
  const int phase = n % 8;
  d.dismountAlpha = since < 1230 && phase >= 3 && phase <= 6 ? 255 : 0;
}

void drawDismount(const FigureDraw& d) {
  if (d.dismountSheet.empty() || !gfx.sheet(d.dismountSheet)) return;
  gfx.drawPivot(d.dismountSheet, 0, d.px, d.py - d.rise, d.dismountAlpha);
}

namespace {

std::string vehicleSheetOf(const Pl& p, const std::string& facing, bool shooting, bool eating) {
  const std::string& r = p.ride;
  if (r == "kart") {
    auto k = bossKart.progress.find(p.id);
    const bool boost = k != bossKart.progress.end() && k->second.boost != 0;
    return (boost ? "V/Ship/KartBoost_" : "V/Ship/Kart_") + facing;
  }
  if (r == "shark") {
    const std::string level = p.se < 1 ? "00" : p.se < 3 ? "01" : "02";
    if (eating) return "V/Ship/Shark" + (p.se < 3 ? level : std::string("00")) + "-EatBomb" + facing;
    return "V/Ship/Shark" + level + "-" + (shooting ? "Shooting" : "") + facing;
  }
  if (r == "s2tank")
    return std::string("V/Ship/WaterTank0")
        .append(p.s2tk >= 2 ? "2_" : "1_")
        .append(shooting ? "Shooting" : "")
        .append(p.s2f != 0 ? "Left" : "Right");
  if (r == "larva") return "V/Ship/larva_" + (facing == "Up" ? std::string("UP") : facing);
  if (r == "tank") return "V/Ship/Tank_" + lower(facing) + (shooting ? "_shooting" : "");
  if (r == "octopus") return "V/Ship/Octopus0-" + facing;
  if (r == "redoctopus") return "V/Ship/Octopus1-" + facing;
  if (r == "ufobroken") return "V/Ship/AirshipBroken-" + facing;
  return "Ship/" + shipSheetNo(r) + "-" + facing;
}

int vehicleFrameOf(const Pl& p, const std::string& V, bool shooting, bool eating, uint32_t now) {
  if (p.ride == "shark" && eating) return static_cast<int>((now - p.eatAt) / 90 % 2);
  if (shooting) {
    const uint32_t e = now - p.thrAt;
    if (p.ride == "shark") return static_cast<int>(e / 120 % 3);
    if (p.ride == "tank") return e < 180 ? 0 : e < 270 ? 1 : e < 360 ? 2 : e < 540 ? 3 : e < 630 ? 4 : 5;
    return static_cast<int>(e / 75 % 6);
  }
  if (!p.moving) return 0;
  return static_cast<int>(std::floor(p.walkClock)) % std::max(gfx.frames(V), 1);
}

// How far the walking decorations move to sit on the rider's body.
float decorationLift(const std::string& cid, const std::string& facing) {
  for (const std::string& id : {cid, baseCid(cid)}) {
    bool walkFound = false, rideFound = false;
    const int walk = bodyTopOf(id, "Walk" + facing, walkFound);
    const int ride = bodyTopOf(id, "Ride" + facing, rideFound);
    if (walkFound && rideFound) return static_cast<float>(walk - ride);
  }
  return 0;
}

void drawLeaderFlag(const Pl& p, const FigureDraw& d, uint32_t now) {
  if (p.ride != "kart" || !bossKart.active || p.id.empty() || kartLeaderId() != p.id) return;
  auto k = bossKart.progress.find(p.id);
  if (k == bossKart.progress.end() || (k->second.lap == 0 && k->second.cp < 0)) return;
  if (!gfx.sheet("V/Game/FirstFlag")) return;
  gfx.drawPivot("V/Game/FirstFlag", static_cast<int>(now / 120 % 4), d.px, d.py - 3, 255);
}

}  // namespace

void rideStep(Pl& p, FigureDraw& d) {
  const uint32_t now = nowTicks();
  // Charge spin: the pivot keeps the facing before the spin.
  if (p.chgAt != 0) {
    p.facing = kSpinOrder[((now - p.chgAt) / 60 + uint32_t(directionIndex(p.facing))) % 4];
    p.moving = false;
  }
  const std::string& facing = p.facing;
  // Whether the ride is shooting or eating now.
  bool shooting = false, eating = false;
  if (p.ride == "tank" || p.ride == "s2tank") {
    shooting = p.thrAt != 0 && now - p.thrAt < 720;
  } else if (p.ride == "shark") {
    eating = p.eatAt != 0 && now - p.eatAt < 180;
    shooting = p.thrAt != 0 && now - p.thrAt < 360;
  }
  // The vehicle's and the rider's sheets.
  const std::string V = vehicleSheetOf(p, facing, shooting, eating);
  const std::string rideAdjust = "Character/" + p.cid + "-Ride" + facing + "LayerAdjust" + d.tag;
  const std::string rideStatic = "Character/" + p.cid + "-Ride" + facing + "LayerStatic" + d.tag;
  const int vf = vehicleFrameOf(p, V, shooting, eating, now);
  const float lift = decorationLift(p.cid, facing);
  // Aura, decorations, rider and ride.
  drawAura(p, true, d.X, d.Y, d.auraK);
  gfx.drawDeco(d.decoList, 0, facing, d.decoTime, d.px, d.py - lift, d.alpha, d.headDy, d.teamIdx);
  gfx.drawPivot(rideAdjust, vf, d.px, d.py, d.alpha);
  gfx.drawPivot(rideStatic, vf, d.px, d.py, d.alpha);
  gfx.drawPivot(V, vf, d.px, d.py, d.alpha);
  gfx.drawDeco(d.decoList, 1, facing, d.decoTime, d.px, d.py - lift, d.alpha, d.headDy, d.teamIdx);
  drawAura(p, false, d.X, d.Y, d.auraK);
  drawLeaderFlag(p, d, now);
}
