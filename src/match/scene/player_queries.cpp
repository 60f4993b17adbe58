// Player queries, the exit question and the clover team pair.
#include "match/scene/player_queries.h"

#include <cmath>
#include <cstdlib>

#include "records/records.h"
#include "match/figures/items_draw.h"
#include "match/scene/match_scene.h"
#include "match/figures/player_cards.h"
#include "match/state/world.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"

namespace {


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
    // 1.
    if (!candidate(p)) continue;
    // 2.
    const float px = p.drawX + fx, py = p.drawY + fy + 20;
    const bool inBox = px - 22 <= mx && mx <= px + 22 && py - 72 <= my && my <= py + 4;
    const double d = std::hypot(mx - px, my - (py - 30));
    if (!inBox && d > 30) continue;
    // 3. In the box beats outside; in front (larger sy) wins, then nearer.
    if (inBox) {
      if (!bestInBox || p.drawY > best->drawY || (p.drawY == best->drawY && d < bestD)) {
        best = &p, bestInBox = true, bestD = d;
      }
    } else if (!bestInBox && d < bestD) {
      best = &p, bestD = d;
    }
  }
  // 4.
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
    if (level) *level = std::atoi(rest.c_str() + at + 1);
    return rest.substr(0, at);
  }
  return {};
}

std::string emoteName(const std::string& code) {
  if (myInfo.items.is_array())
    for (const json& item : myInfo.items)
      if (item.is_object() && jsonStr(item, "emote", "") == code && item.contains("emote"))
        return jsonStr(item, "name", "");
  return "Biểu cảm " + code;
}

bool hiddenGameMaster() {
  if (scene != 4 || !PROF.is_object()) return false;
  auto gm = PROF.find("gm");
  return gm != PROF.end() && gm->is_boolean() && gm->get<bool>() && !matchPlayer(myPid);
}

void matchExitAsk() {
  // 1.
  if (W.over || modal == kResultModal) {
    sendMatchLeave();
    return;
  }
  // 2. A game master who only watches has nothing to lose.
  if (hiddenGameMaster()) {
    sendMatchLeave();
    return;
  }
  // 3.
  if (modal == kConfirmModal && exitAskOpen) return;
  // 4.
  int64_t lad = 0;
  if (room.is_object() && room.contains("room") && room["room"].is_object()) {
    const json& l = room["room"].value("lad", json(0));
    if (l.is_number()) lad = l.get<int64_t>();
  }
  const std::string text =
      lad > 0 ? "Thoát trận bây giờ? Trận Siêu cấp sẽ tính THUA." : "Bạn có chắc muốn thoát khỏi trận đấu?";
  askConfirm("", text, "THOÁT", [] {
    if (scene == 4) sendMatchLeave();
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
