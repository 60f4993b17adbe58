// The stage-fight mode ("SF"): rounds with an intro, the fight and a round
// result, kill announcements and call-outs. The match start resets it, the
// event codes beginning "SF" feed it, the match scene draws it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SfCallout {
  std::string text;
  uint32_t tick = 0;
};
// A skill a player used; the player cards announce it for 3 s.
struct SfSkillUse {
  std::string name;  // the player's id
  int32_t code = 0, level = 0;
  uint32_t tick = 0;
};
struct SfKill {
  std::string name;
  int32_t a = 0, b = 0;
  uint32_t tick = 0;
};

struct SfgState {
  bool on = false;             // the match's mode is "SF"
  int32_t mapKind = 1;         // 3 "Special" maps, 2 "Super2" maps, else 1
  int32_t round = 1;
  int32_t finalRound = 0;      // non-zero during the final round
  int32_t scoreA = 0, scoreB = 0;
  int32_t homeTeam = 0;        // the side whose cards are placed first
  uint32_t roundStartAt = 0;   // 0 = no round running
  int32_t stage = 0;           // 0 first, 1 second, 2 final, 3 later rounds
  int32_t introPhase = 0;      // advanced by the match scene
  uint32_t resultUntil = 0;    // the round result shows until then, 0 = none
  int32_t shownA = 0, shownB = 0;
  bool countPlayed = false;
  std::vector<SfCallout> fantastic;  // newest last, the latest kSfListMax kept
  uint32_t resultAt = 0;       // when the match result arrived
  int32_t winLose = -1;        // frame of the win/lose banner, -1 none
  bool scorePlayed = false;
  std::string bgm;             // the map's own music, or "SuperFighter"
  std::vector<SfKill> kills;   // newest last, the latest kSfListMax kept
  std::vector<SfSkillUse> skills;  // newest last, the latest kSfListMax kept
};
extern SfgState SFG;

// The lists of the record keep only their latest entries: the scene shows a
// few recent ones, and a server sending lines without end must not grow them.
constexpr size_t kSfListMax = 64;

// A fresh record for the map (empty name when the match has no object map).
void sfgReset(const std::string& mapName);
// Starts a round: its stage, the intro from the beginning, the final sound.
void sfRoundStart();
// Applies one "SF…:" event line; false when it is none of the stage-fight kinds.
bool onSfEvent(const std::string& line);
