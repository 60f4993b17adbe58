// Server time, the position histories other players and moving bombs are
// drawn from, and the correction of the local prediction by the server.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

// One position (and one extra value z) at a server time in seconds.
struct HistSample {
  double t = 0;
  float x = 0, y = 0, z = 0;
};
// A still sample held back while a player stands, and how many came.
struct StillHold {
  HistSample held;
  int32_t count = 0;
};
// One receive time (perfSeconds) and its offset to the server's "ts".
struct ClockSample {
  double recv = 0;
  double offset = 0;
};
// One predicted own position at a local time (perfSeconds).
struct PosFixEntry {
  double t = 0;
  float x = 0, y = 0;
};
// One sent "pos", "bomb" or "hit": its sequence number and position.
struct MoveSample {
  int32_t seq = 0;
  float x = 0, y = 0;
};

// Keys "p" + player id, "b" + bomb id (moving), "f" + bomb id (flying).
extern std::map<std::string, std::deque<HistSample>> posHist;
extern std::map<std::string, StillHold> stillHold;
extern std::deque<ClockSample> clockSamples;
extern double clockOffset;   // the smallest offset of clockSamples
extern bool interpOn;        // a state has given a clock sample this match
extern std::deque<PosFixEntry> posFix;
extern uint32_t pfixCount;   // server fixes applied
extern int32_t fixNo;        // number of the last server fix applied
extern int32_t ackSeq;       // the last "aq" the server acknowledged
extern bool forcePos;        // the next frame sends a "pos"
extern uint32_t remoteUseTicks;
extern std::set<int64_t> remoteBombIds;
extern std::deque<MoveSample> moveSamples;  // oldest first, at most 150
extern uint32_t mountTicks;  // when the local player last mounted, 0 none
// After mounting, moves go out as plain positions this long.
inline constexpr uint32_t kMountGraceMs = 450;

// Seconds of the performance counter; the test clock's ticks while it runs.
double perfSeconds();
// A state's clock sample; returns the server time to stamp its samples with
// (its "ts", or the receive time when it has none).
double clockSample(bool hasTs, double ts);
// Adds a sample to a history (still players enter it from their third still state).
void posHistPush(const std::string& key, HistSample s);
// The position of an entity at server time t; false when nothing is known.
bool posHistAt(const std::string& key, double t, float& x, float& y, float& z);
// Shifts the prediction, keeping the drawn position where it was.
void posFixApply(float dx, float dy);
// The local predicted position at local time t.
bool posFixAt(double t, float& x, float& y);
// The local player's server position against the prediction: with an
// acknowledged sequence (hasAq; aqIsInt false skips), else by distance.
void reconcileLocal(bool alive, bool dead, float jump, bool hasAq, bool aqIsInt, int64_t aq, float sx, float sy,
                    double recv);
// Revival of the local player: the prediction restarts at (x, y).
void predRevive(float x, float y);
// "pfix": the server's forced fix number f to (x, y) (the prediction's own
// coordinate where one is missing).
void pfixFix(int64_t f, bool hasX, float x, bool hasY, float y);
// Empties every history of this match (called at match start).
void predBuffersReset();
// Keeps the still-standing holds of these players only (the new match's), so
// the table never outgrows one match.
void stillHoldKeep(const std::set<std::string>& ids);
