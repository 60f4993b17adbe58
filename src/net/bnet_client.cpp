// The protocol client's links: connecting and closing the lobby link,
// client messages, the event queue with its timers (match-link retries,
// keep-alive), the I/O thread's events and the frames of both links.
#include "net/bnet_client.h"

#include <cmath>

#include "bnet/dispatch/dispatch.h"
#include "bnet/features/features.h"
#include "bnet/codec/codec.h"
#include "net/bnet_client_frames.h"
#include "net/net.h"
#include "net/settings.h"
#include "net/tls.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t kPingEveryMs = 15000;
constexpr uint32_t kFirstRetryMs = 1000;
constexpr uint32_t kRetryEveryMs = 2000;
constexpr int kMatchAttempts = 5;

// Whether the clock has reached `at`; the difference is taken signed so that
// the millisecond counter may wrap.
bool due(uint32_t at) { return static_cast<int32_t>(nowTicks() - at) >= 0; }

// A ping counter from any JSON number, cut toward zero; what no unsigned
// 64-bit value can hold (negative, NaN, too large) clamps.
uint64_t ping_counter(const json& message) {
  const json& c = jsonnum::at(message, "c");
  if (!c.is_number()) return 0;
  double d = c.get<double>();
  if (!(d > 0)) return 0;
  if (d >= 18446744073709551616.0) return UINT64_MAX;
  return static_cast<uint64_t>(d);
}

json error_result(const char* code) { return {{"ok", false}, {"error", code}}; }

}  // namespace

bool saysWhyItEnded(const json& ev) {
  const json& t = jsonnum::at(ev, "t");
  return t.is_string() && (t.get_ref<const std::string&>() == "error" || t.get_ref<const std::string&>() == "kicked");
}

void finishJob(HttpJob& job, int status, json result) {
  job.status = status;
  finishJob(job, std::move(result));
}

void finishJob(HttpJob& job, json result) {
  job.result = std::move(result);
  job.done.exchange(true);
}

BNetEndpoint defaultEndpoint() {
  const NetSettings& s = netSettings();
  BNetEndpoint ep;
  ep.lobbyHost = s.lobbyHost;
  ep.lobbyPort = s.lobbyPort;
  ep.pin = s.pin;
  return ep;
}

BNet::BNet(Net& n, const BNetEndpoint& ep)
    : net(n),
      lobbyHost(ep.lobbyHost),
      serverPin(ep.pin),
      lobbyPort(ep.lobbyPort),
      openLimit(ep.openLimit),
      rest(bnet::rest_any) {}

BNet::~BNet() {
  shutdown();
  wipe_held_auth();
}

void BNet::shutdown() {
  // Its last pass may still report; those reports find nothing to do. The
  // thread is joined without `mu`, which its reports take.
  {
    std::lock_guard<std::mutex> hold(mu);
    stopping = true;
  }
  io.reset();
}

bool BNet::running() {
  std::lock_guard<std::mutex> hold(mu);
  return io != nullptr;
}

void BNet::setRestTranslator(RestFn fn) {
  std::lock_guard<std::mutex> hold(mu);
  rest = std::move(fn);
}

void BNet::wsConnect() {
  std::lock_guard<std::mutex> hold(mu);
  take_token();
  lobbyWanted = true;
  if (state == 2 || state == 3) {
    net.connected = true;
    net.linkUp = true;
  } else if (state == 0) {
    open_lobby();
  }
}

void BNet::wsClose() {
  std::lock_guard<std::mutex> hold(mu);
  close_links();
  // A close the client makes ends its session for good: nothing the session
  // left queued, a reason for its end included, is the next one's. A kick
  // taken after a log-out would send the player to the lobby as a guest.
  events.clear();
}

void BNet::wsCloseAfterLoss() {
  std::lock_guard<std::mutex> hold(mu);
  close_links();
  // What the lost session left queued describes a world that is gone: a
  // room update taken after the loss would put the player back into a room
  // the server has already closed, and nothing of it belongs to the next
  // session. Only what says why the session ended stays, so that the player
  // reads the server's reason after the loss has been handled.
  std::erase_if(events, [](const json& ev) { return !saysWhyItEnded(ev); });
}

void BNet::close_links() {
  // A token not yet handed over belongs to the session being closed; the
  // caller may just have cleared Net::token on purpose.
  tls::wipe(tokenIn);
  lobbyWanted = false;
  helloAsked = false;
  helloOk = nullptr;
  fail_pending("NET_ERROR");
  // A password frame is not kept past the session it was typed for; its
  // login can no longer finish, so it fails now instead of waiting forever.
  if (held_password()) finish_auth(false, error_result("NET_ERROR"));
  drop_match();
  link_close(0);
  state = 0;
  net.connected = false;
}

bool BNet::send(const json& message) {
  std::lock_guard<std::mutex> hold(mu);
  take_token();
  const json& t = jsonnum::at(message, "t");
  if (t.is_string()) {
    const std::string& type = t.get_ref<const std::string&>();
    if (type == "hello") {
      hello_message(message);
      return true;
    }
    if (type == "ping") {
      link_send(matchUp ? 1 : 0, bnet::ping_frame(ping_counter(message)));
      return true;
    }
  }
  std::string frame;
  bool known = false;
  int link = bnet::to_frame(message, frame, known);
  if (link == bnet::kMatchLink) {
    if (!matchUp) return false;
    link_send(1, std::move(frame));
    return true;
  }
  if (link < 0) {
    if (known) push({{"t", "error"}, {"code", "TEST_NOT_YET"}});
    return false;
  }
  if (state != 3) return false;  // a lobby message before login has no session to go to
  link_send(0, std::move(frame));
  return true;
}

bool BNet::poll(json& out) {
  std::lock_guard<std::mutex> hold(mu);
  take_token();
  // Match-link retry.
  if (matchRetries > 0 && !matchUp && matchWanted && due(matchRetryAt)) {
    --matchRetries;
    matchRetryAt = nowTicks() + kRetryEveryMs;
    link_open(1, matchHost, matchPort);
  }
  // Keep-alive.
  if (state == 3 && (!pingArmed || due(nextPing))) {
    nextPing = nowTicks() + kPingEveryMs;
    pingArmed = true;
    link_send(0, bnet::ping_frame(0));
  }
  // One event.
  if (events.empty()) return false;
  out = std::move(events.front());
  events.pop_front();
  return true;
}

void BNet::on_event(BEvent&& ev) {
  std::lock_guard<std::mutex> hold(mu);
  if (stopping) return;
  // A report of a connection that was replaced or closed in the meantime
  // belongs to no session of ours: applied, it would fail a fresh login.
  if (ev.link < 0 || ev.link > 1 || ev.conn == 0 || ev.conn != linkConn[ev.link]) return;
  if (ev.kind == 2) linkConn[ev.link] = 0;
  if (ev.link == 0) {
    if (ev.kind == 0)
      link_send(0, bnet::client_hello(true));
    else if (ev.kind == 2)
      lobby_closed(ev.error);
    else
      on_lobby_frame(ev.opcode, ev.payload);
  } else {
    if (ev.kind == 0)
      link_send(1, bnet::client_hello(false));
    else if (ev.kind == 2)
      match_closed(ev.error);
    else
      on_match_frame(ev.opcode, ev.payload);
  }
}

// ---- private, with `mu` held ----------------------------------------------

void BNet::link_open(int link, const std::string& host, int port) {
  if (stopping) return;
  if (!io) {
    io = std::make_unique<BIo>([this](BEvent&& ev) { on_event(std::move(ev)); }, openLimit);
    if (&net == &::net) netStopAtExit();
  }
  linkConn[link] = io->open(link, host, port, serverPin);
}

void BNet::link_close(int link) {
  linkConn[link] = 0;
  if (io) io->close(link);
}

void BNet::link_send(int link, std::string bytes) {
  if (io) io->send(link, std::move(bytes));
}

void BNet::push(json ev) { events.push_back(std::move(ev)); }

void BNet::open_lobby() {
  state = 1;
  link_open(0, lobbyHost, lobbyPort);
}

void BNet::fail_pending(const char* code) {
  json result = error_result(code);
  if (nameJob) {
    finishJob(*nameJob, 503, result);
    nameJob.reset();
  }
  pendingName.clear();
  for (auto& [id, job] : pending) finishJob(*job, 503, result);
  pending.clear();
  for (auto& job : profileWait) finishJob(*job, 503, result);
  profileWait.clear();
}

void BNet::lobby_closed(const std::string& reason) {
  int old = state;
  state = 0;
  helloOk = nullptr;
  // The pin check is the only failure whose reason starts with "PIN".
  const char* code = reason.rfind("PIN", 0) == 0 ? "BAD_SERVER_KEY" : "NET_ERROR";
  finish_auth(false, error_result(code));
  fail_pending("NET_ERROR");
  drop_match();
  if (old != 0 && lobbyWanted) {
    net.connected = false;
    net.linkLost = true;
    lobbyWanted = false;
  }
}

void BNet::drop_match() {
  link_close(1);
  matchUp = false;
  matchWanted = false;
  matchRetries = 0;
  matchRetrying = false;
}

void BNet::match_closed(const std::string& reason) {
  matchUp = false;
  if (!matchWanted) return;
  if (matchRetrying) {
    if (matchRetries > 0) return;  // poll makes the next attempt
    matchRetrying = false;
    matchWanted = false;
    link_close(1);
    push({{"t", "match_over"}, {"reason", "lost"}});
    return;
  }
  matchRetrying = true;
  matchRetries = kMatchAttempts;
  matchRetryAt = nowTicks() + kFirstRetryMs;
  push({{"t", "match_link"}, {"up", false}, {"err", reason}});
}

void BNet::on_lobby_frame(uint16_t opcode, const std::string& payload) {
  switch (opcode) {
    case bnet::op::ServerHello:
      return on_server_hello(payload);
    case bnet::op::Error:
      return on_lobby_error(payload);
    case bnet::op::RequestReply:
      return on_reply(payload);
    case bnet::op::Challenge:
      return on_challenge(payload);
    case bnet::op::LoginOk:
      return on_login_ok(payload);
    case bnet::op::NameCheckAnswer:
      return on_name_check(payload);
    case bnet::op::Profile:
      return on_profile(payload);
    case bnet::op::MatchAssign:
      return on_match_assign(payload);
    default:
      break;
  }
  std::vector<json> out;
  bnet::from_frame(opcode, payload, cache, out);
  for (json& ev : out) push(std::move(ev));
  if (opcode == bnet::op::MatchResult) {
    // The match is over: a close of its link that follows is expected.
    matchWanted = false;
    matchRetrying = false;
    matchRetries = 0;
  }
}

void BNet::on_match_assign(const std::string& payload) {
  bnet::MatchAssignRec rec;
  if (!bnet::read_payload(payload, rec, bnet::read_match_assign)) return;
  matchTicket = rec.ticket;
  matchHost = rec.host;
  matchPort = rec.port;
  matchUp = false;
  matchWanted = true;
  matchRetries = 0;
  matchRetrying = false;
  link_open(1, matchHost, matchPort);
}

void BNet::on_match_frame(uint16_t opcode, const std::string& payload) {
  if (opcode == bnet::op::ServerHello) {
    link_send(1, bnet::join_frame(matchTicket));
    matchUp = true;
    matchRetries = 0;
    if (matchRetrying) {
      matchRetrying = false;
      push({{"t", "match_link"}, {"up", true}});
    }
    return;
  }
  if (opcode == bnet::op::MatchClosed) {
    drop_match();
    bnet::MatchClosedRec rec;
    bnet::read_payload(payload, rec, bnet::read_match_closed);  // what was read stands
    push({{"t", "match_over"}, {"reason", rec.reason}});
    return;
  }
  if (opcode == bnet::op::Error) return on_match_error(payload);
  std::vector<json> out;
  bnet::from_frame(opcode, payload, cache, out);
  for (json& ev : out) push(std::move(ev));
}

void BNet::on_match_error(const std::string& payload) {
  bnet::ErrorRec rec;
  if (!bnet::read_payload(payload, rec, bnet::read_error)) return;
  if (rec.code == "MATCH_GONE" || rec.code == "NOT_IN_MATCH" || rec.code == "TICKET_INVALID") {
    bool wanted = matchWanted;
    drop_match();
    if (wanted) push({{"t", "match_over"}, {"reason", "gone"}});
  }
  push(error_event(rec.code, rec.msg));
}

json BNet::error_event(const std::string& code, const std::string& msg) {
  json ev = {{"t", "error"}, {"code", code}};
  if (!msg.empty()) ev["msg"] = msg;
  return ev;
}
