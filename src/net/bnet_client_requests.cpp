// REST-style calls over the lobby link: the paths the client serves itself
// (login, registration, name check, profile), request ids for every other
// call, and the reply and profile frames that finish the waiting jobs.
#include "bnet/codec/codec.h"
#include "net/bnet_client.h"
#include "net/bnet_client_frames.h"
#include "net/net.h"
#include "net/tls.h"

namespace {

json request_error(const std::string& code) { return {{"ok", false}, {"error", code}}; }

}  // namespace

std::shared_ptr<HttpJob> BNet::request(const std::string& method, const std::string& path, const json& body) {
  auto job = std::make_shared<HttpJob>();
  std::lock_guard<std::mutex> hold(mu);
  take_token();
  // The handshake's own calls.
  if (method == "POST" && path == "/api/name_check") {
    name_check_request(job, body);
    return job;
  }
  if (method == "POST" && (path == "/api/login" || path == "/api/register")) {
    std::string user = bnet::string_field(body, "username");
    std::string password = bnet::string_field(body, "password");
    const std::string device = bnet::login_device_id();
    std::string frame = path == "/api/login" ? bnet::login_frame(user, password, device)
                                             : bnet::register_frame(user, password, device);
    tls::wipe(password);
    auth_request(job, std::move(frame), false);
    return job;
  }
  // The profile: asked for while logged in, or a saved session resumed.
  if (method == "GET") {
    if (bnet::path_only(path) == "/api/profile" && state == 3) {
      profileWait.push_back(job);
      link_send(0, bnet::profile_request_frame());
      return job;
    }
    if (path == "/api/profile" && !net.token.empty()) {
      auth_request(job, bnet::resume_frame(net.token, bnet::login_device_id()), true);
      return job;
    }
  }
  // Everything else goes to the feature translators.
  general_request(job, method, path, body);
  return job;
}

void BNet::general_request(const std::shared_ptr<HttpJob>& job, const std::string& method, const std::string& path,
                           const json& body) {
  uint32_t id = ++nextId;  // wraps at 2^32 by unsigned arithmetic
  std::string frame;
  if (!rest(method, path, body, id, frame)) {
    finishJob(*job, 501, request_error("TEST_NOT_YET"));
    return;
  }
  if (frame.empty()) {  // a feature's call whose body it could not send
    finishJob(*job, 400, request_error("BAD_REQUEST"));
    return;
  }
  if (state != 3) {
    finishJob(*job, 503, request_error("NET_ERROR"));
    return;
  }
  // An id reused after the counter wrapped: the older call can no longer be
  // told apart, so it fails rather than waiting for good.
  if (auto old = pending.find(id); old != pending.end()) finishJob(*old->second, 503, request_error("NET_ERROR"));
  pending[id] = job;
  link_send(0, std::move(frame));
}

void BNet::on_reply(const std::string& payload) {
  bnet::RestReplyRec rec;
  if (!bnet::read_payload(payload, rec, bnet::read_rest_reply)) return;
  auto it = pending.find(rec.id);
  if (it == pending.end()) return;
  std::shared_ptr<HttpJob> job = std::move(it->second);
  pending.erase(it);
  if (rec.ok) {
    json body;
    if (!bnet::parse_json(rec.body, body)) body = request_error("BAD_REPLY");
    finishJob(*job, 200, std::move(body));
    return;
  }
  int status = rec.code == "TOKEN_INVALID" ? 401 : rec.code == "RATE_LIMITED" ? 429 : 400;
  finishJob(*job, status, request_error(rec.code));
}

void BNet::on_profile(const std::string& payload) {
  std::string text;
  if (!payload.empty()) {
    bnet::Reader r = bnet::reader(payload);
    if (!bnet::read_str(r, text, 60000)) return;
  }
  json profile;
  bool valid = bnet::parse_json(text, profile);
  if (!profileWait.empty()) {
    std::shared_ptr<HttpJob> job = std::move(profileWait.front());
    profileWait.pop_front();
    if (valid)
      finishJob(*job, 200, {{"ok", true}, {"profile", std::move(profile)}});
    else
      finishJob(*job, 400, request_error("BAD_REPLY"));
    return;
  }
  if (valid) push({{"t", "profile"}, {"profile", std::move(profile)}});
}
