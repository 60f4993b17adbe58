// Keeping in step with the match server: the watchdog that gives up on a
// silent match, the return to the room or lobby, and the ping.
#include <algorithm>

#include "records/records.h"
#include "match/scene/match_scene.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "match/state/state.h"

namespace {

// No state for this long ends the match here; the server is not told.
constexpr uint32_t kWatchdogMs = 20000;
constexpr int32_t kLeaveDelayMs = 12000;
constexpr uint32_t kPingMs = 1000;
constexpr uint32_t kNoticeMs = 3200;

uint32_t nonZero(uint32_t t) { return t ? t : 1; }

void watchdog(uint32_t now) {
  if (matchLostAt != 0 || W.over || modal == Dialog::MatchResult || lastStateAt == 0) return;
  if (now - lastStateAt <= kWatchdogMs) return;
  matchLostAt = nonZero(now);
  leaveDelayMs = 0;
  matchLostMsg = "Máy trận không phản hồi — trận đã dừng, bạn đã về phòng.";
}

void leaveMatch(uint32_t now) {
  matchLostAt = 0;
  lastStateAt = 0;
  relinkAt = 0;
  leaveDelayMs = kLeaveDelayMs;
  toastText = matchLostMsg.empty() ? "Trận đã kết thúc." : matchLostMsg;
  toastUntil = now + kNoticeMs;
  matchLostMsg.clear();
  closeDialog();
  W.blasts.clear();
  W.bombs.clear();
  tileFx.clear();
  if (room.is_object() && !leaveToLobby) return up.goScene(Scene::Room);
  if (room.is_object()) net.send({{"t", "room_leave"}});
  room = nullptr;
  leaveToLobby = false;
  up.goScene(Scene::Lobby);
}

}  // namespace

bool matchReturnStep() {
  const uint32_t now = nowTicks();
  watchdog(now);
  if (matchLostAt == 0 || modal == Dialog::MatchResult) return false;
  if (static_cast<int64_t>(now - matchLostAt) <= static_cast<int64_t>(std::max(leaveDelayMs, 0))) return false;
  leaveMatch(now);
  return true;
}

void matchPingStep() {
  const uint32_t now = nowTicks();
  if (now - lastPingAt <= kPingMs) return;
  lastPingAt = now;
  net.send({{"t", "ping"}, {"c", now}});
}
