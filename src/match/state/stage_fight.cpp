// The stage-fight record and the event lines that report rounds, scores,
// kills and call-outs.
#include "match/state/stage_fight.h"

#include <algorithm>

#include "gfx/gfx.h"
#include "match/state/int_text.h"
#include "match/state/world.h"
#include "platform/platform.h"
#include "ui/ui.h"

SfgState SFG;

namespace {

template <class T>
void pushBounded(std::vector<T>& list, T entry) {
  // Makes room before the push: a full list of 64 drops its oldest entry and ends at 64 again.
  if (list.size() >= kSfListMax) list.erase(list.begin(), list.begin() + static_cast<long>(list.size() - kSfListMax + 1));
  list.push_back(std::move(entry));
}

void roundReport(const std::vector<int>& v) {
  if (v.size() < 6) return;
  SFG.round = v[0];
  SFG.finalRound = v[1];
  SFG.scoreA = v[2];
  SFG.scoreB = v[3];
  SFG.homeTeam = v[4];
}

void roundEnd(const std::vector<int>& v) {
  if (v.size() < 5) return;
  SFG.scoreA = v[1];
  SFG.scoreB = v[2];
  gfx.bgm("");
  // Only a zero fourth number starts the 1200 ms result; the scores are copied so a later report
  // cannot alter those shown.
  if (v[3] == 0) {
    SFG.resultUntil = nowTicks() + 1200;
    SFG.shownA = SFG.scoreA;
    SFG.shownB = SFG.scoreB;
    SFG.countPlayed = false;
  }
  SFG.roundStartAt = 0;
}

// Splits at the first comma: "p7,2,5" gives name p7, a 2, b 5; fewer than two numbers add nothing.
void kill(const std::string& args) {
  size_t comma = args.find(',');
  if (comma == std::string::npos) return;
  std::vector<int> v = parseIntList(args, comma + 1);
  if (v.size() < 2) return;
  pushBounded(SFG.kills, SfKill{args.substr(0, comma), v[0], v[1], nowTicks()});
}

}  // namespace

void sfgReset(const std::string& mapName) {
  SFG = SfgState{};
  SFG.on = W.mode == "SF";
  // "Special" anywhere in the name wins over a "Super2" prefix; otherwise the fresh record's 1
  // stands.
  if (mapName.find("Special") != std::string::npos)
    SFG.mapKind = 3;
  else if (mapName.starts_with("Super2"))
    SFG.mapKind = 2;
}

void sfRoundStart() {
  SFG.roundStartAt = nowTicks();
  SFG.introPhase = 0;
  // Uses the last reported round: a final gives 2, else round 1 gives 0, round 2 gives 1, later
  // ones 3.
  if (SFG.finalRound != 0)
    SFG.stage = 2;
  else if (SFG.round > 2)
    SFG.stage = 3;
  else
    SFG.stage = std::max(SFG.round - 1, 0);
  // Set before the sound test, so a special map plays no final sound even in its final round.
  if (SFG.mapKind == 3) SFG.stage = 3;
  if (SFG.stage == 2) gfx.play("SF_RoundFinal");
}

bool onSfEvent(const std::string& line) {
  if (line.size() < 4) return false;
  std::string kind = line.substr(0, 4);
  std::string args = line.substr(4);
  if (kind == "SFR:") {
    roundReport(parseIntList(args, 0));
  } else if (kind == "SFE:") {
    roundEnd(parseIntList(args, 0));
  } else if (kind == "SFS:") {
  } else if (kind == "SFK:") {
    kill(args);
  } else if (kind == "SFF:") {
    pushBounded(SFG.fantastic, SfCallout{args, nowTicks()});
    gfx.play("SF_Fantastic");
  } else {
    return false;
  }
  // True means the kind was recognised, even when its handler dropped a line that was too short.
  return true;
}
