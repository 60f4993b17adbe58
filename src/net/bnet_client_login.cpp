// The login handshake of the lobby link: auth and name-check requests, the
// shell's "hello", and the server's hello, challenge, error, login ok and
// name-check answer. Everything here runs with BNet's mutex held.
#include "bnet/dispatch/dispatch.h"
#include "bnet/features/features.h"
#include "bnet/codec/codec.h"
#include "net/bnet_client.h"
#include "net/bnet_client_frames.h"
#include "net/net.h"
#include "net/tls.h"

namespace {

json login_error(const std::string& code) { return {{"ok", false}, {"error", code}}; }

// Opcode of a complete frame, or 0 when it is too short to have one.
uint16_t frame_opcode(const std::string& frame) {
  if (frame.size() < bnet::kFrameHead) return 0;
  return static_cast<uint16_t>(static_cast<uint8_t>(frame[4]) | static_cast<uint8_t>(frame[5]) << 8);
}

}  // namespace

// ---- held auth frame ------------------------------------------------------

bool BNet::held_password() const {
  uint16_t op = frame_opcode(pendingAuth);
  return op == bnet::op::PasswordLogin || op == bnet::op::Register;
}

void BNet::hold_auth(std::string frame) {
  tls::wipe(pendingAuth);
  pendingAuth = std::move(frame);
}

void BNet::wipe_held_auth() { tls::wipe(pendingAuth); }

void BNet::take_token() {
  if (!tokenIn.empty()) net.token = std::move(tokenIn);
  tokenIn.clear();
}

// ---- requests -------------------------------------------------------------

void BNet::auth_request(std::shared_ptr<HttpJob> job, std::string frame, bool resume) {
  // The frame is built by the caller.
  tokenResume = resume;
  // Only the newest login is answered.
  if (authJob && !authJob->done) finishJob(*authJob, login_error("NET_ERROR"));
  authJob = std::move(job);
  // A cached login no longer answers "hello".
  helloOk = nullptr;
  // Past the server hello the frame goes out at once.
  if (state == 2) {
    link_send(0, std::move(frame));
    return;
  }
  // Otherwise it waits for the next server hello, on a fresh link unless
  // one is already being opened.
  hold_auth(std::move(frame));
  if (state == 1) return;
  // The replies of the old session can never arrive on the new link.
  if (state == 3) fail_pending("NET_ERROR");
  link_close(0);
  open_lobby();
}

void BNet::name_check_request(std::shared_ptr<HttpJob> job, const json& body) {
  std::string frame = bnet::name_check_frame(bnet::string_field(body, "username"));
  if (nameJob && !nameJob->done) finishJob(*nameJob, login_error("NET_ERROR"));
  nameJob = std::move(job);
  if (state == 2 || state == 3) {
    link_send(0, std::move(frame));
    return;
  }
  pendingName = std::move(frame);
  if (state == 0) open_lobby();
}

void BNet::hello_message(const json& message) {
  helloAsked = true;
  const json& c = jsonnum::at(message, "cid");
  if (c.is_string()) cid = c.get<std::string>();
  if (helloOk.is_object()) {
    emit_hello_ok();
    return;
  }
  std::string token = bnet::string_field(message, "token");
  std::string frame = token.empty() ? bnet::cid_frame(cid) : bnet::resume_frame(token, bnet::login_device_id());
  tls::wipe(token);
  if (state == 2)
    link_send(0, std::move(frame));
  else
    hold_auth(std::move(frame));
}

void BNet::finish_auth(bool ok, json result) {
  if (authJob) {
    finishJob(*authJob, ok ? 200 : 400, std::move(result));
    authJob.reset();
  }
  // A typed password is held only for its own login attempt.
  if (held_password()) tls::wipe(pendingAuth);
}

void BNet::emit_hello_ok() {
  if (!helloAsked || !helloOk.is_object()) return;
  push(helloOk);
  helloAsked = false;
}

// ---- frames ---------------------------------------------------------------

void BNet::on_server_hello(const std::string& payload) {
  bnet::ServerHelloRec rec;
  bnet::read_payload(payload, rec, bnet::read_server_hello);  // only tooOld matters
  if (rec.tooOld) push({{"t", "error"}, {"code", "APP_TOO_OLD"}});
  state = 2;
  if (!pendingAuth.empty()) link_send(0, std::exchange(pendingAuth, {}));
  if (!pendingName.empty()) link_send(0, std::exchange(pendingName, {}));
  if (lobbyWanted && !net.connected) {
    net.connected = true;
    net.linkUp = true;
  }
}

void BNet::on_challenge(const std::string& payload) {
  std::string challenge;
  if (!bnet::read_challenge(payload, challenge) || challenge.size() != 32) return;
  link_send(0, bnet_hs::reply(challenge, bnet::login_device_id()));
}

void BNet::on_lobby_error(const std::string& payload) {
  bnet::ErrorRec rec;
  if (!bnet::read_payload(payload, rec, bnet::read_error)) return;
  if (state == 2 && authJob) {
    finish_auth(false, login_error(rec.code == "WEAK_PASSWORD" ? "WEAK_PASSWORD_612" : rec.code));
    return;
  }
  // A refused resume ends the session; the event says so, so that what the
  // lost link's end said is not covered by the refusal. A ban keeps its own
  // code and words: told "logged in elsewhere", a banned player would
  // suspect a stolen password.
  if (state == 2 && helloAsked &&
      (rec.code == "TOKEN_INVALID" || rec.code == "SESSION_ELSEWHERE" || rec.code == "BANNED")) {
    json ev = rec.code == "BANNED" ? error_event(rec.code, rec.msg) : json{{"t", "error"}, {"code", "SESSION_ELSEWHERE"}};
    ev["refused"] = true;
    push(std::move(ev));
    return;
  }
  push(error_event(rec.code, rec.msg));
}

void BNet::on_login_ok(const std::string& payload) {
  bnet::LoginOkRec rec;
  if (!bnet::read_payload(payload, rec, bnet::read_login_ok)) return;
  state = 3;
  bnet::friends_for(rec.id);  // another account's list is not this one's
  json profile;
  if (!bnet::parse_json(rec.profile, profile)) profile = json::object();
  helloOk = {{"t", "hello_ok"}, {"id", rec.id}, {"profile", profile}, {"channel", rec.channel}};
  // The main thread owns Net::token; it takes the new one at its next call.
  if (!rec.token.empty()) tokenIn = rec.token;
  if (authJob) {
    json result = {{"ok", true}, {"profile", profile}};
    if (!tokenResume) result["token"] = rec.token;
    finish_auth(true, std::move(result));
  }
  tls::wipe(rec.token);
  emit_hello_ok();
}

void BNet::on_name_check(const std::string& payload) {
  bnet::NameCheckRec rec;
  if (!bnet::read_payload(payload, rec, bnet::read_name_check) || !nameJob) return;
  if (rec.status.empty() || rec.status == "USERNAME_TAKEN")
    finishJob(*nameJob, 200, {{"ok", true}, {"username", rec.name}, {"available", rec.status.empty()}});
  else
    finishJob(*nameJob, 400, login_error(rec.status));
  nameJob.reset();
}
