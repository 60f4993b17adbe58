// Frames the protocol client writes and reads itself: the handshake (hello,
// challenge, auth, login ok, name check, error), the keep-alive, the match
// assignment, join and close, and the request reply and profile; plus the
// device identity that the lobby hello and the auth frames carry.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "bnet/codec/codec.h"
#include "platform/platform.h"
#include "bnet/frames/frames.h"

namespace bnet {

// ---- records --------------------------------------------------------------

// Payload of the client hello 0x0001.
struct HelloRecord {
  uint16_t kind = 1;
  std::string version = kAppVersion;
  std::string platform = "macos";
  std::string language = "vi";
  uint32_t protocol = 15;
  std::string deviceId;     // lobby link only
  std::string description;  // lobby link only: JSON text of the device
};

// Payload of the server hello 0x0002; only `tooOld` means anything to us.
struct ServerHelloRec {
  uint16_t a = 0, b = 0;
  bool tooOld = false;
  std::string s1;
  int64_t n = 0;
  std::string s2;
};

// Payload of the login ok 0x0105.
struct LoginOkRec {
  std::string id, token, channel, profile;
};

// Payload of the name-check answer 0x0108.
struct NameCheckRec {
  std::string name, status;
};

// Payload of the request reply 0x0007.
struct RestReplyRec {
  uint32_t id = 0;
  bool ok = false;
  std::string code, body;
};

// Payload of the match assignment 0x0316.
struct MatchAssignRec {
  std::string matchId, host;
  uint16_t port = 0;
  std::string ticket;
};

// Payload of the match closed 0x2031.
struct MatchClosedRec {
  std::string matchId, reason;
};

// Readers: false when a field breaks its limit or runs past the payload; a
// record that ends early keeps the defaults of its missing fields.
bool read_server_hello(ServerHelloRec& rec, Reader& r);
bool read_login_ok(LoginOkRec& rec, Reader& r);
bool read_name_check(NameCheckRec& rec, Reader& r);
bool read_rest_reply(RestReplyRec& rec, Reader& r);
bool read_match_assign(MatchAssignRec& rec, Reader& r);
bool read_match_closed(MatchClosedRec& rec, Reader& r);
// The challenge of 0x000A: a string of at most 32 bytes, then one unused byte.
bool read_challenge(std::string_view payload, std::string& challenge);

// ---- writers (complete frames, flag 0) ------------------------------------

void write_hello(std::string& b, const HelloRecord& rec);
std::string hello_frame(const HelloRecord& rec);
// The client hello: with the device identity (lobby link) or without (match).
std::string client_hello(bool withDevice);
// The client hello's record for a given identity, the description dropped
// when it would make the hello too long.
HelloRecord hello_record(const std::string& deviceId, const std::string& description);

void write_auth(std::string& b, const std::string& user, const std::string& password, const std::string& deviceId);
std::string login_frame(const std::string& user, const std::string& password, const std::string& deviceId);
std::string register_frame(const std::string& user, const std::string& password, const std::string& deviceId);
void write_resume(std::string& b, const std::string& token, const std::string& deviceId);
std::string resume_frame(const std::string& token, const std::string& deviceId);
std::string cid_frame(const std::string& cid);
std::string name_check_frame(const std::string& name);
std::string ping_frame(uint64_t c);
std::string join_frame(const std::string& ticket);
std::string profile_request_frame();

// ---- device identity ------------------------------------------------------

// SHA-256 of prefix + label + "|" + data as lower-case hex, cut to `n` digits.
std::string device_digest(std::string_view label, std::string_view data, size_t n);
// Control bytes, non-ASCII bytes, backslash and quote become single blanks;
// no leading or trailing blank; cut to `n` bytes.
std::string clean_text(std::string_view text, size_t n);
// Appends "key":"value" (comma first unless `out` is "{") when the value is
// not empty and the text with its closing brace stays within 190 bytes.
void append_json_field(std::string& out, const char* key, const std::string& value);
// {"mdl":…,"cpu":…,"osv":…} of cleaned values, empty members left out.
std::string device_description(const std::string& model, const std::string& cpu, const std::string& osv);
// "mch-" + digest of the serial, or of the UUID when the serial says nothing;
// empty when neither is known.
std::string hello_device_id_of(const std::string& serial, const std::string& uuid);
// "mac-" + digest of the UUID; empty without a UUID.
std::string login_device_id_of(const std::string& uuid);

// The platform UUID as the system reports it; empty when unknown.
std::string platform_uuid();
// The device identity kept for the process once computed: the login id
// under device_login_mu(), the rest under device_hello_mu().
struct DeviceIdentity {
  std::string loginId;  // empty until known; an empty one is asked again
  bool helloKnown = false;
  std::string helloId, description;
};
DeviceIdentity& device_identity();
std::mutex& device_login_mu();
std::mutex& device_hello_mu();
// The login device id, kept once known (an empty one is asked again).
std::string login_device_id();
// The hello device id and the device description, computed once.
void hello_identity(std::string& deviceId, std::string& description);
// Tests: forgets the kept identity, so the next use reads the sources again.
void forget_device_identity();

}  // namespace bnet

namespace bnet_hs {

// The challenge answer 0x000B.
struct AnswerRec {
  std::string tag, proof, platform, version, deviceId;
  uint32_t reserved = 0;
};
void write_answer(std::string& b, const AnswerRec& rec);
std::string answer_frame(const AnswerRec& rec);
// The answer to a 32-byte challenge, proved with the shared key.
std::string reply(const std::string& challenge, const std::string& deviceId);

}  // namespace bnet_hs
