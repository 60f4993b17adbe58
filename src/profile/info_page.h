// The info page's record box: what it reads from a profile and how it says it.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"

// The profile's results: "stats" wins and played, draws summed over the
// modes of "mstats", losses never below 0, level defaulting to wins + 1.
struct Record {
  int64_t wins = 0, played = 0, draws = 0, losses = 0, level = 1;
  std::string resultLine() const;
  double winRate() const;
};
Record recordOf(const json& prof);
// The grade name of a level.
std::string levelGradeName(int64_t level);
// "%d/%m/%Y" in local time, "—" for no date.
std::string joinDate(int64_t createdAt);
// The number of owned titles however "titles" is sent.
int64_t titleCount(const json& titles);
// A boss tower or arena rank: grade -1 when outside 0-5.
struct BossRank {
  int grade = -1;
  std::string letter;
  double maps = 0;
};
BossRank rankOf(const json& rank);
// A count as the server sent it: whole numbers without decimals.
std::string fmtNum(double v);
// The arena results of "aib"; `has` needs both wins and losses.
struct ArenaRecord {
  int64_t w = -1, l = -1, d = -1;
  bool has = false;
  std::string rate;
};
ArenaRecord arenaRecord(const json& aib);
std::string arenaTip(const ArenaRecord& r);
// A mode row's win rate, "—" for an empty row.
std::string modeRate(int64_t w, int64_t d, int64_t l);
// The account site's change-password page.
std::string passwordPageUrl();
