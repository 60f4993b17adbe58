// Server time, position histories and the correction of the local
// prediction. Other players are drawn a little in the past, between two
// server samples; the local player runs ahead on its prediction, which the
// server's acknowledgements and fixes pull back into line.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "records/records.h"
#include "platform/platform.h"
#include "match/state/state.h"

std::map<std::string, std::deque<HistSample>> posHist;
std::map<std::string, StillHold> stillHold;
std::deque<ClockSample> clockSamples;
double clockOffset = 0;
bool interpOn = false;
std::deque<PosFixEntry> posFix;
uint32_t pfixCount = 0;
int32_t fixNo = 0;
int32_t ackSeq = -1;
bool forcePos = false;
uint32_t remoteUseTicks = 0;
std::set<int64_t> remoteBombIds;
std::deque<MoveSample> moveSamples;
uint32_t mountTicks = 0;

Prediction pred;

void chatTypingStarts() { pred.active = false; }

namespace {

// How long the clock keeps samples: its minimum follows the fastest recent delivery.
constexpr double kClockWindow = 4.0;
// Histories keep 1.5 s behind their newest sample.
constexpr double kHistSpan = 1.5;
// Moves below these count as standing still.
constexpr float kStillPx = 0.05f;
constexpr float kStillZ = 0.0001f;
// Extrapolation past the newest sample: at most 50 ms, and never across a
// step of 30 px or more (a teleport, not a walk).
constexpr double kExtrapMax = 0.05;
constexpr float kExtrapJump = 30.0f;
// An accumulated drawing offset beyond this is not eased away: the character jumps.
constexpr float kMaxOffset = 90.0f;
// An acknowledged sample this close is right; rounding alone gives that much.
constexpr float kAckSlack = 1.5f;
// Without acknowledgement: within 4 px of a recent own position is right,
// beyond 48 px snaps, beyond 14 px takes half the error, beyond 3 px 15 %.
constexpr float kNearSq = 16.0f;
constexpr float kSnapPx = 48.0f;
constexpr float kHalfPx = 14.0f;
constexpr float kIgnorePx = 3.0f;
// The server position is compared with where the prediction stood a round
// trip ago, plus one frame.
constexpr double kFrameLag = 0.017;

bool stillSample(const HistSample& a, const HistSample& b) {
  return std::fabs(a.x - b.x) < kStillPx && std::fabs(a.y - b.y) < kStillPx && std::fabs(a.z - b.z) < kStillZ;
}

void shiftPrediction(float dx, float dy) {
  pred.x += dx;
  pred.y += dy;
  for (PosFixEntry& e : posFix) {
    e.x += dx;
    e.y += dy;
  }
}

void reconcileAcked(int64_t aq, float sx, float sy) {
  // The acknowledged input.
  ackSeq = static_cast<int32_t>(std::clamp<int64_t>(aq, INT32_MIN, INT32_MAX));
  // Compare the server's place with where we were when it took that input.
  while (!moveSamples.empty() && moveSamples.front().seq < ackSeq) moveSamples.pop_front();
  if (moveSamples.empty() || moveSamples.front().seq != ackSeq) return;
  float dx = sx - moveSamples.front().x;
  float dy = sy - moveSamples.front().y;
  if (std::fabs(dx) > kAckSlack || std::fabs(dy) > kAckSlack) posFixApply(dx, dy);
}

void reconcileByDistance(float sx, float sy, double recv) {
  // The nearest position we predicted.
  float m = 1e9f;
  float d1x = 0, d1y = 0;
  for (const PosFixEntry& e : posFix) {
    float dx = sx - e.x, dy = sy - e.y;
    float sq = dx * dx + dy * dy;
    if (sq < m) {
      m = sq;
      d1x = dx;
      d1y = dy;
    }
  }
  if (!posFix.empty() && m <= kNearSq) return;
  // Where we were a ping ago.
  float px = 0, py = 0;
  if (!posFixAt(recv - ping - kFrameLag, px, py)) return;
  float d2x = sx - px, d2y = sy - py;
  // The smaller of the two errors.
  float dx = d1x, dy = d1y, e = std::sqrt(m);
  float d2sq = d2x * d2x + d2y * d2y;
  if (posFix.empty() || d2sq <= m) {
    dx = d2x;
    dy = d2y;
    e = std::sqrt(d2sq);
  }
  // A large error snaps; a small one is eased out.
  if (e > kSnapPx) {
    pred.x = sx;
    pred.y = sy;
    posFix.clear();
  } else if (e > kIgnorePx) {
    float c = e > kHalfPx ? 0.5f : 0.15f;
    shiftPrediction(dx * c, dy * c);
  }
}

}  // namespace

double perfSeconds() {
  // Tests drive every clock by hand.
  if (platform::testClockRunning()) return static_cast<double>(nowTicks()) / 1000.0;
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double clockSample(bool hasTs, double ts) {
  double now = perfSeconds();
  double srv = hasTs ? ts : now;
  clockSamples.push_back({now, now - srv});
  while (clockSamples.size() > 1 && clockSamples.front().recv < now - kClockWindow) clockSamples.pop_front();
  clockOffset = clockSamples.front().offset;
  for (const ClockSample& c : clockSamples) clockOffset = std::min(clockOffset, c.offset);
  interpOn = true;
  return srv;
}

void posHistPush(const std::string& key, HistSample s) {
  // Samples arrive in time order only.
  std::deque<HistSample>& q = posHist[key];
  if (!q.empty() && !(s.t > q.back().t)) return;
  // A player standing still holds its place.
  if (!key.empty() && key[0] == 'p') {
    StillHold& h = stillHold[key];
    if (q.empty() || !stillSample(s, q.back())) {
      h.count = 0;
    } else if (h.count == 0) {
      h.held = s;
      h.count = 1;
      return;
    } else {
      int32_t old = h.count++;
      if (old < 2) return;
      if (h.count == 3) q.push_back(h.held);
    }
  }
  // Keep a short history.
  q.push_back(s);
  while (q.size() > 2 && s.t - q.front().t > kHistSpan) q.pop_front();
}

bool posHistAt(const std::string& key, double t, float& x, float& y, float& z) {
  auto it = posHist.find(key);
  if (it == posHist.end() || it->second.empty()) return false;
  const std::deque<HistSample>& q = it->second;
  if (t <= q.front().t) {
    x = q.front().x;
    y = q.front().y;
    z = q.front().z;
    return true;
  }
  for (size_t i = 1; i < q.size(); ++i) {
    const HistSample& b = q[i];
    if (t > b.t) continue;
    const HistSample& a = q[i - 1];
    double k = (t - a.t) / std::max(b.t - a.t, 0.000001);
    x = a.x + static_cast<float>((b.x - a.x) * k);
    y = a.y + static_cast<float>((b.y - a.y) * k);
    z = a.z + static_cast<float>((b.z - a.z) * k);
    return true;
  }
  const HistSample& last = q.back();
  x = last.x;
  y = last.y;
  z = last.z;
  if (q.size() >= 2) {
    const HistSample& prev = q[q.size() - 2];
    if (std::fabs(last.x - prev.x) + std::fabs(last.y - prev.y) < kExtrapJump) {
      double k = std::min(t - last.t, kExtrapMax) / std::max(last.t - prev.t, 0.001);
      x += static_cast<float>((last.x - prev.x) * k);
      y += static_cast<float>((last.y - prev.y) * k);
    }
  }
  return true;
}

void posFixApply(float dx, float dy) {
  // Move the prediction, keeping the drawn place.
  pred.x += dx;
  pred.y += dy;
  pred.offX -= dx;
  pred.offY -= dy;
  // Too large an offset is dropped.
  if (std::hypot(pred.offX, pred.offY) > kMaxOffset) pred.offX = pred.offY = 0;
  // The position fixes move with it.
  for (PosFixEntry& e : posFix) {
    e.x += dx;
    e.y += dy;
  }
  for (MoveSample& m : moveSamples) {
    m.x += dx;
    m.y += dy;
  }
}

bool posFixAt(double t, float& x, float& y) {
  if (posFix.size() < 2 || t < posFix.front().t) return false;
  for (size_t i = 1; i < posFix.size(); ++i) {
    const PosFixEntry& b = posFix[i];
    if (t > b.t) continue;
    const PosFixEntry& a = posFix[i - 1];
    double k = (t - a.t) / std::max(b.t - a.t, 0.000001);
    x = a.x + static_cast<float>((b.x - a.x) * k);
    y = a.y + static_cast<float>((b.y - a.y) * k);
    return true;
  }
  x = posFix.back().x;
  y = posFix.back().y;
  return true;
}

void reconcileLocal(bool alive, bool dead, float jump, bool hasAq, bool aqIsInt, int64_t aq, float sx, float sy,
                    double recv) {
  if (!pred.active || !alive || dead || jump > 0) return;
  if (hasAq) {
    // An acknowledgement that is no sequence number says nothing.
    if (aqIsInt) reconcileAcked(aq, sx, sy);
    return;
  }
  reconcileByDistance(sx, sy, recv);
}

void predRevive(float x, float y) {
  pred.x = x;
  pred.y = y;
  pred.offX = pred.offY = 0;
  posFix.clear();
  moveSamples.clear();
}

void pfixFix(int64_t f, bool hasX, float x, bool hasY, float y) {
  // Only a newer fix.
  if (f <= fixNo) return;
  int32_t n = static_cast<int32_t>(std::min<int64_t>(f, INT32_MAX));
  // Without prediction only its number counts.
  if (!pred.active) {
    fixNo = n;
    return;
  }
  // A fix clears the samples.
  fixNo = n;
  moveSamples.clear();
  posFix.clear();
  ++pfixCount;
  float tx = hasX ? x : pred.x;
  float ty = hasY ? y : pred.y;
  posFixApply(tx - pred.x, ty - pred.y);
  forcePos = true;
}

void predBuffersReset() {
  remoteBombIds.clear();
  remoteUseTicks = 0;
  posHist.clear();
  clockSamples.clear();
  posFix.clear();
  moveSamples.clear();
  interpOn = false;
  fixNo = 0;
}

void stillHoldKeep(const std::set<std::string>& ids) {
  std::erase_if(stillHold, [&](const auto& entry) {
    const std::string& key = entry.first;
    return key.empty() || key[0] != 'p' || !ids.count(key.substr(1));
  });
}
