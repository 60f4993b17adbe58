// Writers and readers of the frames the protocol client handles itself.
// Strings longer than their field are cut when written; records are read
// with their trailing fields optional.
#include "net/bnet_client_frames.h"

#include "bnet/codec/codec.h"
#include "net/settings.h"
#include "net/tls.h"

namespace bnet {

// ---- readers --------------------------------------------------------------

bool read_server_hello(ServerHelloRec& rec, Reader& r) {
  return Fields(r).fixed(rec.a).fixed(rec.b).flag(rec.tooOld).str(rec.s1, 256).fixed(rec.n).str(rec.s2, 256).ok();
}

bool read_login_ok(LoginOkRec& rec, Reader& r) {
  return Fields(r).str(rec.id, 16).str(rec.token, 768).str(rec.channel, 16).str(rec.profile, 60000).ok();
}

bool read_name_check(NameCheckRec& rec, Reader& r) { return Fields(r).str(rec.name, 32).str(rec.status, 64).ok(); }

bool read_rest_reply(RestReplyRec& rec, Reader& r) {
  return Fields(r).fixed(rec.id).flag(rec.ok).str(rec.code, 64).str(rec.body, 4194000).ok();
}

bool read_match_assign(MatchAssignRec& rec, Reader& r) {
  return Fields(r).str(rec.matchId, 48).str(rec.host, 64).fixed(rec.port).str(rec.ticket, 384).ok();
}

bool read_match_closed(MatchClosedRec& rec, Reader& r) { return Fields(r).str(rec.matchId, 48).str(rec.reason, 16).ok(); }

bool read_challenge(std::string_view payload, std::string& challenge) {
  Reader r = reader(payload);
  std::string c;
  if (!read_bytes(r, c, 32)) return false;
  uint8_t unused = 0;
  if (!at_end(r) && !read_byte(r, unused)) return false;
  challenge = std::move(c);
  return true;
}

// ---- writers --------------------------------------------------------------

void write_hello(std::string& b, const HelloRecord& rec) {
  put_fixed(b, rec.kind);
  put_str(b, rec.version, 16);
  put_str(b, rec.platform, 64);
  put_str(b, rec.language, 8);
  put_fixed(b, rec.protocol);
  put_str(b, rec.deviceId, 40);
  put_str(b, rec.description, 400);
}

std::string hello_frame(const HelloRecord& rec) {
  std::string b;
  write_hello(b, rec);
  return make_frame(op::ClientHello, b);
}

HelloRecord hello_record(const std::string& deviceId, const std::string& description) {
  HelloRecord rec;
  std::string bare;
  write_hello(bare, rec);
  // The server reads the lobby hello into a fixed buffer: a description that
  // would overflow it is left out rather than sent cut inside its JSON.
  size_t b = bare.size(), d = deviceId.size();
  size_t room = b + d + 4 < 250 ? 246 - b - d : 0;
  rec.deviceId = deviceId;
  if (description.size() <= room) rec.description = description;
  return rec;
}

std::string client_hello(bool withDevice) {
  if (!withDevice) return hello_frame(HelloRecord{});
  std::string id, desc;
  hello_identity(id, desc);
  return hello_frame(hello_record(id, desc));
}

void write_auth(std::string& b, const std::string& user, const std::string& password, const std::string& deviceId) {
  put_str(b, user, 32);
  put_str(b, password, 128);
  put_str(b, deviceId, 64);
}

namespace {

std::string auth_frame(uint16_t opcode, const std::string& user, const std::string& password,
                       const std::string& deviceId) {
  std::string b;
  write_auth(b, user, password, deviceId);
  std::string frame = make_frame(opcode, b);
  tls::wipe(b);  // the password must not linger in a freed buffer
  return frame;
}

std::string one_str_frame(uint16_t opcode, const std::string& s, size_t max) {
  std::string b;
  put_str(b, s, max);
  return make_frame(opcode, b);
}

}  // namespace

std::string login_frame(const std::string& user, const std::string& password, const std::string& deviceId) {
  return auth_frame(op::PasswordLogin, user, password, deviceId);
}

std::string register_frame(const std::string& user, const std::string& password, const std::string& deviceId) {
  return auth_frame(op::Register, user, password, deviceId);
}

void write_resume(std::string& b, const std::string& token, const std::string& deviceId) {
  put_str(b, token, 768);
  put_str(b, deviceId, 64);
}

std::string resume_frame(const std::string& token, const std::string& deviceId) {
  std::string b;
  write_resume(b, token, deviceId);
  std::string frame = make_frame(op::TokenResume, b);
  tls::wipe(b);
  return frame;
}

std::string cid_frame(const std::string& cid) { return one_str_frame(op::TokenlessHello, cid, 16); }

std::string name_check_frame(const std::string& name) { return one_str_frame(op::NameCheck, name, 32); }

std::string ping_frame(uint64_t c) {
  std::string b;
  put_fixed(b, c);
  return make_frame(op::Ping, b);
}

std::string join_frame(const std::string& ticket) { return one_str_frame(op::MatchJoin, ticket, 384); }

std::string profile_request_frame() { return make_frame(op::ProfileAsk, ""); }

}  // namespace bnet

namespace bnet_hs {

void write_answer(std::string& b, const AnswerRec& rec) {
  bnet::put_str(b, rec.tag, 48);
  bnet::put_str(b, rec.proof, 32);
  bnet::put_str(b, rec.platform, 8);
  bnet::put_str(b, rec.version, 16);
  bnet::put_str(b, rec.deviceId, 64);
  bnet::put_fixed(b, rec.reserved);
}

std::string answer_frame(const AnswerRec& rec) {
  std::string b;
  write_answer(b, rec);
  std::string frame = bnet::make_frame(bnet::op::ChallengeAnswer, b);
  tls::wipe(b);
  return frame;
}

std::string reply(const std::string& challenge, const std::string& deviceId) {
  AnswerRec rec;
  rec.tag = netSettings().challengeTag;
  rec.platform = "mac";
  rec.version = kAppVersion;
  rec.deviceId = deviceId.substr(0, 64);
  rec.reserved = 0;

  std::string msg = challenge + rec.deviceId;
  msg += '\x1F';
  msg += rec.version;
  msg += '\x1F';
  msg += rec.platform;
  msg += '\x1F';
  bnet::put_fixed(msg, rec.reserved);

  std::string key = netSettings().hmacKey;
  rec.proof = tls::hmacSha256(key, msg);
  tls::wipe(key);
  std::string frame = answer_frame(rec);
  tls::wipe(rec.proof);
  return frame;
}

}  // namespace bnet_hs
