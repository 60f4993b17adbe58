/*
 * Gives the state shared by match events and the match scene its starting values, and appends
 * darts to a bounded list.
 */
#include "match/state/match_events.h"

#include "json.h"
#include "match/state/world.h"
#include "platform/platform.h"
#include "match/state/state.h"

int32_t stagePart = 0;
int32_t partBannerNo = 1;
int32_t resultFx = 0;

std::vector<std::string> slotKeys;
int64_t lastFseq = -1;
std::string useNotice;
uint32_t useNoticeUntil = 0;

std::vector<Dart> darts;
std::vector<ScanCell> scanCells;
uint32_t scanUntil = 0;

bool reviveOffered = false;
int32_t reviveKind = 1;
uint32_t reviveUntil = 0;
int32_t revivePick = -1, revivePick2 = 0, revivePick3 = 3500;
uint32_t revivePickAt = 0;

std::vector<Ghost> ghosts;
std::map<std::string, uint32_t> spinAt;
uint32_t dashUntil = 0;

std::map<std::string, std::string> resultTextByPid;
json matchResult = json::array();
json rpgResult;
std::string resultTitle;
bool matchOutcome = false;
bool matchPractice = false;
uint32_t resultAt = 0;
uint32_t resultShowAt = 0;

void dartAdd(int32_t c0, int32_t r0, int32_t c1, int32_t r1, float ms) {
  // A cell spans 40 units, so cell 2 gives 2 * 40 + 20 = 100, its middle.
  auto centre = [](int32_t cell) { return static_cast<float>(cell) * 40.0f + 20.0f; };
  // Dropping the oldest before the append keeps the list within kDartsMax.
  if (darts.size() >= kDartsMax) darts.erase(darts.begin());
  // Zero or a negative ms becomes 40, while 0.5 is kept as it is.
  darts.push_back({centre(c0), centre(r0), centre(c1), centre(r1), nowTicks(), ms > 0 ? ms : 40.0f});
}

bool matchHasResult() { return W.over; }

LuckyCard luckyCard;
