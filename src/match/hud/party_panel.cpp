// The adventure stage's title and party panel: the other human members'
// portraits, chief mark, hero level, name and hp bar.
#include <algorithm>

#include "records/records.h"
#include "match/scene/scene.h"
#include "match/field/field.h"
#include "match/hud/hud.h"
#include "match/figures/figures.h"
#include "match/state/state.h"
#include "common/common.h"

namespace {

// Looks through the players array of the room and returns the first entry with this id. The
// pointer leads into room itself, so it holds only until room is reassigned, as
// leaveRoomAfterResult does. A null result covers a room that is no object, a missing list and an
// unknown id alike.
const json* partyRoomEntry(const std::string& id) {
  if (!room.is_object()) return nullptr;
  auto players = room.find("players");
  if (players == room.end() || !players->is_array()) return nullptr;
  for (const json& e : *players) {
    if (!e.is_object()) continue;
    auto pid = e.find("id");
    if (pid != e.end() && pid->is_string() && pid->get<std::string>() == id) return &e;
  }
  return nullptr;
}

// found separates a real 0 from a missing or non-numeric value; partyHeroLevel relies on it to
// decide whether to try its next source.
int partyIntOf(const json& o, const char* key, bool& found) {
  auto it = o.find(key);
  found = it != o.end() && it->is_number();
  return found ? mread::numI(*it, 0) : 0;
}

}  // namespace

// Tries the sources in order: lv in bossMap.skl, rlv of the room entry, rlv of that entry's slot,
// then 1. The first number found wins, even a 0.
int partyHeroLevel(const std::string& id) {
  bool found = false;
  if (bossMap.skl.is_object()) {
    auto e = bossMap.skl.find(id);
    if (e != bossMap.skl.end() && e->is_object()) {
      const int lv = partyIntOf(*e, "lv", found);
      if (found) return lv;
    }
  }
  if (const json* e = partyRoomEntry(id)) {
    const int lv = partyIntOf(*e, "rlv", found);
    if (found) return lv;
    auto slot = e->find("slot");
    if (slot != e->end() && slot->is_object()) {
      const int s = partyIntOf(*slot, "rlv", found);
      if (found) return s;
    }
  }
  return 1;
}

// Width of the hp fill, 0 to 69 pixels. 50 of 200 hp gives 17.25, cut to 17; 1 of 1000 would be
// cut to 0 and is raised to 1, so a member with hp left keeps a visible sliver.
int partyHpFill(double hp, double mx) {
  mx = std::max(1.0, mx);
  if (hp <= 0) return 0;
  if (hp >= mx) return 69;
  return std::max(1, static_cast<int>(69 * hp / mx));
}

// The pointers lead into W.players and are meant for use within the frame; a change to that
// container can invalidate them.
std::vector<Pl*> partyMembers() {
  std::vector<Pl*> party;
  for (Pl& p : W.players) {
    if (party.size() >= 3) break;
    if (p.id == myPid || isBotPlayer(p)) continue;
    party.push_back(&p);
  }
  return party;
}

void drawPartyPanel() {
  const std::string title = !bossMap.label.empty() ? bossMap.label : vmapTitle(bossMap.map);
  gfx.text(title, 68, 7, 11, Color{207, 228, 255, 255}, true, 1, 104, true);
  const std::vector<Pl*> party = partyMembers();
  if (party.empty()) return;
  const std::string n = std::to_string(party.size());
  // The 1P sheet decides for all party sizes whether the backing is drawn; the size, 1 to 3, then
  // picks the sheet.
  if (gfx.frames("V/RPG/RPG_PartyBg_1P") > 0) {
    gfx.drawPivot("V/RPG/RPG_PartyBg_" + n + "P", 0, 0, 29, 102);
    gfx.drawPivot("V/RPG/RPG_PartyLine_" + n + "P", 0, 0, 29, 76);
  }
  for (size_t i = 0; i < party.size(); ++i) {
    Pl& m = *party[i];
    const int b = 45 * static_cast<int>(i);
    gfx.drawPivot("V/RPG/RPG_PartyInfoBg", 0, 3, static_cast<float>(49 + b), 102);
    gfx.drawPivot("V/RPG/RPG_PartyPortraitBg", 0, 5, static_cast<float>(55 + b), 114);
    drawPortrait(m, SDL_Rect{5, 55 + b, 42, 31}, 5, static_cast<float>(55 + b));
    if (isRoomHost(m.id)) {
      gfx.drawPivot("V/RPG/RPG_PartyChiefBg", 0, 102, static_cast<float>(50 + b), 127);
      gfx.drawPivot("V/RPG/RPG_GameStage_Img", 31, 104, static_cast<float>(50 + b));
    }
    gfx.text("Lv. " + std::to_string(partyHeroLevel(m.id)), 50, 54 + b, 10, kWhite, true, 0, 74, true);
    gfx.text(m.name, 50, 68 + b, 10, kWhite, true, 0, 74, true);
    // The hp fill is frame 20, so 21 frames are needed; without them the row keeps its portrait,
    // level and name.
    if (gfx.frames("V/RPG/RPG_GameStage_Img") < 21) continue;
    gfx.drawPivot("V/RPG/RPG_GameStage_Img", 19, 51, static_cast<float>(81 + b));
    auto e = bossMap.hp.is_object() ? bossMap.hp.find(m.id) : bossMap.hp.end();
    if (!bossMap.hp.is_object() || e == bossMap.hp.end() || !e->is_array() || e->size() < 1 || !(*e)[0].is_number())
      continue;
    // A dead member counts as 0 hp whatever the last stored number says, so no fill is drawn.
    const double hp = m.alive && !m.dead ? (*e)[0].get<double>() : 0;
    const double mx = e->size() >= 2 && (*e)[1].is_number() ? (*e)[1].get<double>() : 1;
    const int w = partyHpFill(hp, mx);
    Sheet* s = gfx.sheet("V/RPG/RPG_GameStage_Img");
    if (w <= 0 || !s || !s->tex || s->frames.size() <= 20) continue;
    const Frame& f = s->frames[20];
    // The fill is cropped, not squeezed: source and target share fw. With fw 17 and a sheet scale
    // of 2, 34 sheet pixels land on 17 logical ones.
    const int fw = std::min(w, f.r - f.l);
    SDL_Rect src{f.l * s->scale, f.t * s->scale, fw * s->scale, 7 * s->scale};
    SDL_FRect dst{51, static_cast<float>(81 + b), static_cast<float>(fw), 7};
    gfx.copy(s->tex, &src, dst);
  }
}
