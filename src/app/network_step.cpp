// Network servicing, once per frame between the input and the drawing: the
// greeting, the lost link and its reconnects, the server events and the
// finished REST calls. Every handler and callback runs here, on the main
// thread.
#include "app/app.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"

uint32_t linkUpAt = 0;
bool reconnecting = false;
uint32_t retryAt = 0;
int32_t retryCount = 0;

namespace {

// More would let a flood of pushes stall drawing; the rest waits a frame.
constexpr int kEventsPerFrame = 400;
// A link that stayed up this long was stable: the next loss starts the
// delays from the shortest again.
constexpr uint32_t kStableMs = 10000;
constexpr uint32_t kFirstDelayMs = 1000;
constexpr int kMaxShift = 5;
constexpr uint32_t kMaxDelayMs = 30000;

void greet(uint32_t now) {
  if (!net.linkUp.exchange(false)) return;
  net.send({{"t", "hello"}, {"token", net.token}, {"name", myName}, {"cid", myCid}});
  linkUpAt = now;
  if (reconnecting) {
    reconnecting = false;
    // The banner going away already says the link is back; the server's
    // reason for the loss keeps the line until its time ends.
    showUnderEndReason("Đã nối lại máy chủ.");
    bootLog("ws: đã nối lại sau " + std::to_string(retryCount) + " lần thử");
  }
}

// 1 s, 2 s, 4 s, 8 s, 16 s, then 30 s for every later attempt.
uint32_t retryDelay(int32_t count) {
  int shift = count < 0 ? 0 : count > kMaxShift ? kMaxShift : count;
  return std::min(kFirstDelayMs << shift, kMaxDelayMs);
}

void onLoss(uint32_t now) {
  // Taken on every screen: a loss seen on the login screen is dropped.
  if (!net.linkLost.exchange(false) || scene == Scene::Login) return;
  if (linkUpAt != 0 && now - linkUpAt > kStableMs) retryCount = 0;
  uint32_t delay = retryDelay(retryCount);
  linkUpAt = 0;
  ++retryCount;
  retryAt = now + delay;
  // What the lost session said about why it ended stays queued.
  net.wsCloseAfterLoss();
  if (!reconnecting) {
    reconnecting = true;
    showNotice("Mất kết nối máy chủ — đang nối lại…");
    bootLog("ws: mất kết nối (scene " + std::to_string(static_cast<int>(scene)) + ")");
  }
  if (modal == Dialog::QuickMatch) closeDialog();
  if (scene == Scene::Match) {
    modeLoopsStop();
    scene = Scene::Lobby;
    gfx.bgm("Menu");
  }
  if (scene == Scene::Plaza) goScene(Scene::Lobby);
  // The server forgets a room whose player dropped, so nothing of it stays.
  if (scene == Scene::Room || room.is_object()) {
    room = nullptr;
    leaveToLobby = false;
    if (modal == Dialog::MatchResult) closeDialog();
    goScene(Scene::Lobby);
    showNotice("Mất kết nối — phòng đã đóng, bạn đã về sảnh.");
  }
  // The banner already says the link is being brought back; only the notice
  // line can say why it went, so the server's words are not covered.
  keepEndReason();
}

void retry(uint32_t now) {
  if (retryAt == 0 || !reconnecting || static_cast<int32_t>(now - retryAt) < 0 || scene == Scene::Login) return;
  retryAt = 0;
  net.wsConnect();
}

void applyEvents() {
  for (int i = 0; i < kEventsPerFrame; ++i) {
    json ev;
    if (!net.poll(ev)) return;
    bool reason = saysWhyItEnded(ev);
    const NoticeMark before = noticeMark();
    try {
      handle(ev);
    } catch (const std::exception& e) {
      logCaught("handle", e);
    }
    if (reason) takeEndReason(before);
    releaseOffFrame(std::move(ev));
  }
}

}  // namespace

// A callback may append calls: each done entry leaves the list before its
// callback runs, and the walk goes on at the same position.
void finishCalls() {
  try {
    for (size_t i = 0; i < pendingCalls.size();) {
      const std::shared_ptr<HttpJob>& job = pendingCalls[i].job;
      if (!job || !job->done.load()) {
        ++i;
        continue;
      }
      json result = std::move(job->result);  // the job is done and leaves the list
      std::function<void(const json&)> callback = pendingCalls[i].callback;
      pendingCalls.erase(pendingCalls.begin() + static_cast<std::ptrdiff_t>(i));
      if (jsonnum::str(result, "error", "") == "TOKEN_INVALID")
        showNotice("Phiên đăng nhập hết hạn, hãy đăng nhập lại.");
      const json& profile = jsonnum::at(result, "profile");
      if (profile.is_object() && loggedIn) storeProfile(profile);
      // A call the closing link failed says less than the server's reason
      // for the close: its notice does not cover that reason.
      const NoticeMark before = noticeMark();
      if (callback) callback(result);
      callNoticeDone(before, jsonnum::str(result, "error", ""));
      // What a screen keeps of a reply it copied out: the reply itself, up
      // to megabytes, is freed off the frame.
      releaseOffFrame(std::move(result));
    }
  } catch (const std::exception& e) {
    logCaught("api", e);
  }
}

void networkStep() {
  uint32_t now = nowTicks();
  greet(now);
  if (scene == Scene::Login) {  // the login screen never reconnects by itself
    reconnecting = false;
    retryAt = 0;
    retryCount = 0;
  }
  onLoss(now);
  retry(now);
  applyEvents();
  finishCalls();
}
