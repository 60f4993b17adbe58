// The pet beside a match player, the flag over an NPC of the NPC-capture
// stage, and the stage-stun test.
#include <algorithm>
#include <cmath>

#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/figures/char_anim.h"
#include "match/figures/char_layers.h"
#include "match/figures/items_draw.h"
#include "match/figures/player_cards.h"
#include "match/scene/scene.h"
#include "match/figures/sequences.h"
#include "match/modes/modes.h"
#include "platform/platform.h"
#include "json_num.h"

namespace {

// The sum of the delays of a sheet's manifest "seq" (steps that are not two
// numbers count nothing).
int64_t seqDelaySum(const std::string& sheet) {
  const json& m = gfx.spriteManifest;
  if (!m.is_object()) return 0;
  auto e = m.find(sheet);
  if (e == m.end() || !e->is_object()) return 0;
  auto seq = e->find("seq");
  if (seq == e->end() || !seq->is_array()) return 0;
  int64_t sum = 0;
  for (const json& s : *seq)
    if (s.is_array() && s.size() == 2 && s[0].is_number() && s[1].is_number()) sum = jsonnum::addSat(sum, std::max<int64_t>(jsonnum::numI64(s[1], 0), 0));
  return sum;
}

int frameCountOf(const std::string& sheet) { return std::max(gfx.frames(sheet), 1); }

}  // namespace

void drawMatchPet(Pl& p, int ox, int oy, int layer) {
  // Only a living player with a pet.
  int level = 0;
  const std::string petId = petOfPlayer(p.id, &level);
  if (petId.empty() || p.dead) return;
  // An enemy ghost's pet stays hidden.
  uint8_t alpha = 255;
  if (p.ghost) {
    if (!isAlly(p)) return;
    alpha = 128;
  } else if (p.hid) {
    alpha = 128;
  }
  // A pet rides the UFO with its owner.
  const bool onUfo = p.ride == "ufo" || p.ride == "ufobroken";
  // Only a pet already placed, in the layer it is in front of or behind.
  auto found = petByPid.find(p.id);
  if (found == petByPid.end()) return;
  const PetFollow& pet = found->second;
  if (!pet.placed || (pet.front ? 1 : 0) != layer) return;
  const std::string sheetId = petSheetOf(petId, level);
  const uint32_t now = nowTicks();
  // The animation: cheering or sulking at the result, otherwise its own.
  std::string anim;
  bool loop = true;
  float t = 0;
  auto result = resultTextByPid.find(p.id);
  if (W.over && result != resultTextByPid.end()) {
    anim = result->second == "win" ? "Win" : "Out";
    loop = anim == "Win";
    t = static_cast<float>(now - resultAt) / 1000.f;
  } else {
    anim = p.trapped ? "Fluster" : onUfo ? "Airship" + pet.facing : pet.moving ? "Walking" + pet.facing : "Blink";
    t = p.trapped && pet.trapTicks != 0 ? static_cast<float>(now - pet.trapTicks) / 1000.f
                                        : static_cast<float>(p.id.size() * 0.37 + now / 1000.0);
  }
  // Fall back to blinking when the sheet lacks the animation.
  std::string S = "Pet/" + sheetId + "_" + anim;
  if (!gfx.sheet(S)) {
    if (anim == "Out") return;
    S = "Pet/" + sheetId + "_Blink";
  }
  const int frame = animSeqFrame(S, loop, t);
  // The pet has left the field once its farewell has played.
  if (anim == "Out") {
    const int64_t s = seqDelaySum(S);
    if (s > 0 && t * 1000 / 30 >= static_cast<float>(s)) return;
  }
  // The pet, lifted onto the UFO.
  const float w = onUfo && anim.rfind("Airship", 0) == 0 ? 20.f : 0.f;
  const float px = pet.x + ox, py = pet.y + 20 + oy;
  gfx.drawSprite(S, frame, px, py - w, 1, 0, 0, alpha);
  // The airship stays on the ground line.
  if (w == 20) {
    const std::string ship = "V/Pet/Pet_Airship_" + pet.facing;
    if (gfx.sheet(ship)) gfx.drawSprite(ship, static_cast<int>(now / 90 % uint32_t(frameCountOf(ship))), px, py, 1, 0, 0, alpha);
  }
  // The upgrade glow.
  if (anim != "Out" && level >= 1 && level <= 3) {
    const std::string up = "V/Pet/Pet_Upgrade0" + std::to_string(level);
    gfx.drawSprite(up, static_cast<int>(now / 180 % uint32_t(frameCountOf(up))), px, py - w, 1, 0, 0, alpha);
  }
  // The fluster while its owner is trapped.
  const float ex = ox + pet.x - 19.5f, ey = oy + pet.y + 19;
  if (p.trapped && pet.trapTicks != 0) {
    const std::string fl = "V/Pet/Pet_EffectFluster";
    gfx.drawPivot(fl, static_cast<int>((now - pet.trapTicks) / 90 % uint32_t(frameCountOf(fl))), ex, ey, 255);
  }
  // The pet's running effects.
  for (const PetEffect& e : pet.effects) {
    const uint32_t f = (now - e.start) / (std::max<uint32_t>(e.delay, 1) * 30);
    if (f < static_cast<uint32_t>(std::max(gfx.frames(e.name), 0))) gfx.drawPivot(e.name, static_cast<int>(f), ex, ey, 255);
  }
}

void drawFlagCarrier(const Pl& p, float x, float y) {
  // Only the two computer captains carry the flag.
  std::string a, b;
  if (p.id.empty() || !ncapNpcIds(a, b) || (p.id != a && p.id != b)) return;
  // Lifted on a ride, faded when hidden.
  const float lift = p.ride.empty() ? 0 : 25;
  const int alpha = isHiddenFromMe(p) ? 8 : p.hid ? 128 : 255;
  drawFlagLayer(p, alpha, x, y, lift);
}

bool stunActive(const Pl& p) {
  if (!bossMap.active) return false;
  auto it = bossMap.stn.find(p.id);
  if (it == bossMap.stn.end()) return false;
  return static_cast<int32_t>(bossMap.avAt + static_cast<uint32_t>(it->second) - nowTicks()) > 0;
}
