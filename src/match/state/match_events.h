// The match state that the dispatcher's match events write and the match
// scene reads: stage parts, item-bar notices, darts and scans, revive
// offers, ghosts, tornadoes and dashes, and the match result.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// ---- flow ---------------------------------------------------------------------

extern int32_t stagePart;        // current part of a multi-part stage, 0 first
extern int32_t partBannerNo;     // the part number the part banner shows
extern int32_t resultFx;         // phase of the result banner's effect

// Item bar.
extern std::vector<std::string> slotKeys;  // item keys of the slots
extern int64_t lastFseq;                   // sequence of the last item choice applied, -1 none
extern std::string useNotice;              // the item bar's refusal text
extern uint32_t useNoticeUntil;

// A dart flying from (x0, y0) to (x1, y1), ms per cell of flight.
struct Dart {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  uint32_t start = 0;
  float ms = 40;
};
extern std::vector<Dart> darts;  // newest last, at most kDartsMax
// A cell a scanner revealed, and what it holds.
struct ScanCell {
  int32_t c = 0, r = 0, v = 0;
};
extern std::vector<ScanCell> scanCells;
extern uint32_t scanUntil;

// ---- event codes --------------------------------------------------------------

// The revive offer and the revive point picked by the server.
extern bool reviveOffered;
extern int32_t reviveKind;       // 2: the AI-battle revive, else 1
extern uint32_t reviveUntil;     // 0 = no deadline
extern int32_t revivePick, revivePick2, revivePick3;  // point (-1 none) and its duration in ms
extern uint32_t revivePickAt;

// A ghost of the ghost mode.
struct Ghost {
  int32_t id = 0;
  int32_t state = -1;
  int32_t c = 0, d = 0;
  uint32_t updatedAt = 0, changedAt = 0;
};
extern std::vector<Ghost> ghosts;  // at most kGhostsMax
extern std::map<std::string, uint32_t> spinAt;  // tornado name -> when it spun, at most kSpinMax
extern uint32_t dashUntil;       // the local player dashes until then

// The server names ghosts, tornadoes and darts freely; these caps keep a
// runaway stream from growing the lists without end (a map has a few).
constexpr size_t kDartsMax = 64;
constexpr size_t kGhostsMax = 64;
constexpr size_t kSpinMax = 64;
constexpr size_t kAirStrikesMax = 64;

// ---- results ------------------------------------------------------------------

extern std::map<std::string, std::string> resultTextByPid;  // player id -> "win", "lose" …
extern nlohmann::json matchResult;   // the rows of the last result (array)
extern nlohmann::json rpgResult;     // the last adventure result event, null none
extern std::string resultTitle;      // the result banner's text
extern bool matchOutcome;            // the local player won
extern bool matchPractice;           // the last result was of a practice match
extern uint32_t resultAt;            // when the result arrived
extern uint32_t resultShowAt;        // when the result dialog opens

// Appends a dart from cell (c0, r0) to cell (c1, r1); ms below 1 flies at 40.
void dartAdd(int32_t c0, int32_t r0, int32_t c1, int32_t r1, float ms);
// The result of the match is in (W.over).
bool matchHasResult();
