// Player queries (who sees whom, who is under the mouse), the exit
// question, the clover team pair and the marker of a monster off the view.
#include "match/scene/player_queries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gfx/gfx.h"
#include "match/modes/modes.h"
#include "match/scene/match_scene.h"
#include "match/state/state.h"
#include "records/records.h"
#include "common/common.h"
#include "ui/ui.h"
#include "json_num.h"
#include "text_num.h"

namespace {

int zombieStage(const std::string& id) {
  auto it = bossZomb.zs.find(id);
  return it == bossZomb.zs.end() ? 0 : it->second;
}
int floorDiv(float v, int d) { return static_cast<int>(std::floor(v / static_cast<float>(d))); }

bool candidate(Pl& p) {
  if (p.id == myPid || !p.alive || p.dead) return false;
  if (isHiddenFromMe(p) || isObscured(p)) return false;
  return !p.ghost || isAlly(p);
}

}  // namespace

std::string playerUnderCursor(int mx, int my, int fx, int fy) {
  Pl* best = nullptr;
  bool bestInBox = false;
  double bestD = 1e9;
  for (Pl& p : W.players) {
    // Only players the pointer may pick.
    if (!candidate(p)) continue;
    // The player's box, or near enough to the figure.
    const float px = p.drawX + fx, py = p.drawY + fy + 20;
    const bool inBox = px - 22 <= mx && mx <= px + 22 && py - 72 <= my && my <= py + 4;
    const double d = std::hypot(mx - px, my - (py - 30));
    if (!inBox && d > 30) continue;
    // In the box beats outside; in front (larger sy) wins, then nearer.
    if (inBox) {
      if (!bestInBox || p.drawY > best->drawY || (p.drawY == best->drawY && d < bestD)) {
        best = &p, bestInBox = true, bestD = d;
      }
    } else if (!bestInBox && d < bestD) {
      best = &p, bestD = d;
    }
  }
  // Bots have no name to show.
  if (!best || isBotPlayer(*best)) return {};
  return best->name;
}

std::string petOfPlayer(const std::string& id, int* level) {
  if (level) *level = 0;
  auto look = W.looks.find(id);
  if (look == W.looks.end()) return {};
  for (const std::string& e : look->second) {
    if (e.rfind("PET:", 0) != 0) continue;
    const std::string rest = e.substr(4);
    const size_t at = rest.find('@');
    if (at == std::string::npos) return rest;
    if (level) *level = textnum::atoI(std::string_view(rest).substr(at + 1));
    return rest.substr(0, at);
  }
  return {};
}

std::string emoteName(const std::string& code) {
  if (myInfo.items.is_array())
    for (const json& item : myInfo.items)
      if (item.is_object() && jsonnum::str(item, "emote", "") == code && item.contains("emote"))
        return jsonnum::str(item, "name", "");
  return "Biểu cảm " + code;
}

bool hiddenGameMaster() {
  if (scene != Scene::Match || !PROF.is_object()) return false;
  return jsonnum::flag(PROF, "gm", false) && !matchPlayer(myPid);
}

void matchExitAsk() {
  // Once the match is over, leaving needs no question.
  if (W.over || modal == Dialog::MatchResult) {
    sendMatchLeave();
    return;
  }
  // A game master who only watches has nothing to lose.
  if (hiddenGameMaster()) {
    sendMatchLeave();
    return;
  }
  // The question is already open.
  if (modal == Dialog::Confirm && exitAskOpen) return;
  // Ladder rooms cost points to leave.
  int64_t lad = 0;
  if (room.is_object() && room.contains("room") && room["room"].is_object()) {
    const json& l = room["room"].value("lad", json(0));
    if (l.is_number()) lad = jsonnum::numI64(l, 0);
  }
  const std::string text =
      lad > 0 ? "Thoát trận bây giờ? Trận Siêu cấp sẽ tính THUA." : "Bạn có chắc muốn thoát khỏi trận đấu?";
  askConfirm("", text, "THOÁT", [] {
    if (scene == Scene::Match) sendMatchLeave();
  }, [] {});
  exitAskOpen = true;
}

void cloverTeamPair(int* first, int* second) {
  int a = -1000, b = -1000;
  const Pl* me = matchPlayer(myPid);
  const int my = me ? me->team : -1000;
  const std::map<int32_t, int32_t> scores = cloverScores();
  if (scores.size() == 2) {
    const int lo = scores.begin()->first, hi = std::next(scores.begin())->first;
    a = (lo == 1 || hi == 1) ? 1 : lo;
    b = a == lo ? hi : lo;
  } else if (!scores.empty()) {
    a = scores.count(my) ? my : scores.begin()->first;
    int bestScore = -1;
    for (const auto& [team, score] : scores)  // ascending: ties keep the lower number
      if (team != a && score > bestScore) b = team, bestScore = score;
  }
  if (first) *first = a;
  if (second) *second = b;
}

// The player's entry in the room record, or null.
const json* roomEntryOf(const std::string& id) {
  if (!room.is_object()) return nullptr;
  auto players = room.find("players");
  if (players == room.end() || !players->is_array()) return nullptr;
  for (const json& e : *players)
    if (e.is_object() && e.contains("id") && e["id"].is_string() && e["id"].get<std::string>() == id) return &e;
  return nullptr;
}

// A fog cell inside the grid that is not lit this frame.
bool fogDarkAt(int fx, int fy) {
  if (fx < 0 || fy < 0 || fx >= sightFog.fogW || fy >= sightFog.fogH) return false;
  const size_t i = static_cast<size_t>(fy) * static_cast<size_t>(sightFog.fogW) + static_cast<size_t>(fx);
  return i < sightFog.fogLit.size() && sightFog.fogLit[i] == 0;
}

bool isHiddenFromMe(const Pl& p) {
  // A targeted player is hidden from everyone else.
  if (p.tg && p.id != myPid) return true;
  // Not hidden, or ourselves: shown.
  if (!p.hid || p.id == myPid) return false;
  // In other modes hidden players stay hidden from everyone.
  if (!isCoreMode(W.mode) && W.mode != "BOSS") return true;
  // Hidden unless we share their team.
  return std::none_of(W.players.begin(), W.players.end(),
                      [&](const Pl& q) { return q.id == myPid && q.team == p.team; });
}

int coverFlagsAt(int col, int row) {
  auto it = omapState.edgeMap.find({col, row});
  return it == omapState.edgeMap.end() ? 0 : it->second[3];
}

bool isObscured(const Pl& p) {
  // The zombie mode's fog hides players by how far each has turned.
  if (sightFog.active && p.id != myPid) {
    const int mine = zombieStage(myPid), theirs = zombieStage(p.id);
    if (((mine < 2 && theirs >= 2) || (mine >= 2 && theirs < 1)) && fogDarkAt(floorDiv(p.drawX, 8), floorDiv(p.drawY, 8)))
      return true;
  }
  // A cover over the cell hides players who walk, not those flying or jumping.
  if (omapState.edgeMap.empty() || p.jump > 0) return false;
  if (p.ride == "ufo" || p.ride == "ufobroken" || p.ride == "owl" || p.ride == "larva") return false;
  return (coverFlagsAt(floorDiv(p.drawX, 40), floorDiv(p.drawY, 40)) & 4) != 0;
}

bool isBotPlayer(Pl& player) {
  if (player.id.empty() || player.name.empty()) return true;
  if (player.name.rfind("[Máy]", 0) == 0) return true;
  const json* entry = roomEntryOf(player.id);
  if (!entry) return true;
  return jsonnum::flag(*entry, "bot", false) || jsonnum::flag(*entry, "npc", false);
}

bool isAlly(Pl& player) {
  if (player.id == myPid) return true;
  if (!isCoreMode(W.mode) && W.mode != "BOSS") return false;
  return std::any_of(W.players.begin(), W.players.end(),
                     [&](const Pl& q) { return q.id == myPid && q.team == player.team; });
}

void drawEdgeMarker(const FieldView& view, const BossObj& m, const std::string& sheet) {
  // No arrow without its art.
  Sheet* sh = gfx.sheet(sheet);
  if (!sh || sh->frames.empty()) return;
  // The monster on screen, and the visible part of the field.
  float px = m.ox + view.fieldX, py = m.oy + view.fieldY;
  const float left = static_cast<float>(view.visible.x), top = static_cast<float>(view.visible.y);
  const float right = left + view.visible.w, bottom = top + view.visible.h;
  // On the edge counts as inside.
  if (px >= left && py >= top && px <= right && py <= bottom) return;
  // The side it is nearest to.
  const float h = px < left ? left - px : px > right ? px - right : 0;
  const float v = py < top ? top - py : py > bottom ? py - bottom : 0;
  const int side = h < v ? (py < top ? 1 : 3) : (px < left ? 0 : 2);
  // Keep the arrow inside the field.
  const Frame& f = sh->frames[static_cast<size_t>(std::min<int>(side, static_cast<int>(sh->frames.size()) - 1))];
  const float hw = (f.r - f.l) / 2.f, hh = (f.b - f.t) / 2.f;
  px = std::clamp(px, left + hw, std::max(left + hw, right - hw));
  py = std::clamp(py, top + hh, std::max(top + hh, bottom - hh));
  gfx.drawCentered(sheet, side, px, py, 1, 255);
}
