// The frames the protocol client reads itself before the decoder: server
// hello, error, challenge, login ok, name check, request reply, profile,
// match assignment and match close, on either link, between the calls that
// make them matter (logins, name checks, requests waiting for their reply,
// the shell's "hello"). Events are fed to BNet the way its I/O thread feeds
// them; every event and finished call is then read the way the main thread
// reads it. Run it without a network (unshare -n): a match assignment
// opens the match link to whatever host the input names.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bnet/codec/bnet.h"
#include "net/bnet_client.h"
#include "net/net.h"

namespace {

using Fdp = FuzzedDataProvider;

std::string text(Fdp& d, size_t max) { return d.ConsumeRandomLengthString(max + 1); }

// JSON text: sometimes a profile or reply body, sometimes anything.
std::string jsonText(Fdp& d) {
  switch (d.ConsumeIntegralInRange(0, 4)) {
    case 0: return "";
    case 1: return R"({"ok":true,"items":[1,{"a":null}],"name":"An"})";
    case 2: return R"({"level":3,"gold":-1,"title":"x"})";
    case 3: return "[" + std::to_string(d.ConsumeIntegral<int>()) + "]";
    default: return text(d, 400);
  }
}

// The payload of one frame the client reads itself, written field by field.
std::string payloadOf(uint16_t opcode, Fdp& d, const std::vector<uint32_t>& ids) {
  std::string b;
  switch (opcode) {
    case 0x0002:  // server hello
      bnet::put_fixed(b, d.ConsumeIntegral<uint16_t>());
      bnet::put_fixed(b, d.ConsumeIntegral<uint16_t>());
      b += static_cast<char>(d.ConsumeIntegralInRange(0, 2));
      bnet::put_str(b, text(d, 32), 256);
      bnet::put_fixed(b, d.ConsumeIntegral<int64_t>());
      bnet::put_str(b, text(d, 32), 256);
      break;
    case 0x0003: {  // error
      static const char* const codes[] = {"TOKEN_INVALID", "SESSION_ELSEWHERE", "BANNED", "WEAK_PASSWORD",
                                          "MATCH_GONE", "NOT_IN_MATCH", "TICKET_INVALID"};
      bnet::put_str(b, d.ConsumeBool() ? codes[d.ConsumeIntegralInRange(0, 6)] : text(d, 64), 64);
      bnet::put_str(b, text(d, 64), 256);
      bnet::put_fixed(b, d.ConsumeIntegral<int32_t>());
      break;
    }
    case 0x0007: {  // request reply: mostly for a call that waits
      uint32_t id = !ids.empty() && d.ConsumeBool() ? ids[d.ConsumeIntegralInRange<size_t>(0, ids.size() - 1)]
                                                    : d.ConsumeIntegral<uint32_t>();
      bnet::put_fixed(b, id);
      b += static_cast<char>(d.ConsumeBool());
      bnet::put_str(b, d.ConsumeBool() ? "TOKEN_INVALID" : text(d, 64), 64);
      bnet::put_str(b, jsonText(d), 4194000);
      break;
    }
    case 0x000A:  // challenge: 32 bytes, then one unused byte
      bnet::put_str(b, d.ConsumeBool() ? d.ConsumeBytesAsString(32) : text(d, 40), 40);
      if (d.ConsumeBool()) b += static_cast<char>(d.ConsumeIntegral<uint8_t>());
      break;
    case 0x0105:  // login ok
      bnet::put_str(b, text(d, 16), 16);
      bnet::put_str(b, text(d, 64), 768);
      bnet::put_str(b, text(d, 16), 16);
      bnet::put_str(b, jsonText(d), 60000);
      break;
    case 0x0108:  // name check
      bnet::put_str(b, text(d, 32), 32);
      bnet::put_str(b, d.ConsumeBool() ? "" : text(d, 64), 64);
      break;
    case 0x020E:  // profile
      bnet::put_str(b, jsonText(d), 60000);
      break;
    case 0x0316:  // match assignment: never a host that resolves
      bnet::put_str(b, text(d, 48), 48);
      bnet::put_str(b, d.ConsumeBool() ? "0.0.0.0" : "x" + text(d, 62) + ".invalid", 64);
      bnet::put_fixed(b, d.ConsumeIntegral<uint16_t>());
      bnet::put_str(b, text(d, 64), 384);
      break;
    case 0x2031:  // match closed
      bnet::put_str(b, text(d, 48), 48);
      bnet::put_str(b, text(d, 16), 16);
      break;
    default:
      b = text(d, 256);
  }
  // Whole, cut short, or one byte changed.
  switch (d.ConsumeIntegralInRange(0, 3)) {
    case 0: b.resize(d.ConsumeIntegralInRange<size_t>(0, b.size())); break;
    case 1:
      if (!b.empty()) b[d.ConsumeIntegralInRange<size_t>(0, b.size() - 1)] = d.ConsumeIntegral<char>();
      break;
    default: break;
  }
  return b;
}

// Any request becomes a frame, so every call gets an id and waits.
bool anyRest(const std::string&, const std::string&, const json&, uint32_t id, std::string& frame) {
  std::string b;
  bnet::put_fixed(b, id);
  frame = bnet::make_frame(0x0006, b);
  return true;
}

void readJob(const std::shared_ptr<HttpJob>& job) {
  if (job && job->done.load()) (void)job->result.dump(-1, ' ', false, json::error_handler_t::replace);
}

void drain(Net& n) {
  json ev;
  while (n.poll(ev)) (void)ev.dump(-1, ' ', false, json::error_handler_t::replace);
}

// One client for the whole run: starting its I/O thread for every input
// would cost more than the input. Closing the links between inputs resets
// the session, as a logout does; only the request counter carries over.
Net* client = nullptr;
uint32_t nextId = 0;

void run(Fdp& d) {
  Net& n = *client;
  BNet& b = *n.bnet;
  n.wsClose();
  drain(n);
  n.token.clear();
  std::vector<std::shared_ptr<HttpJob>> jobs;
  std::vector<uint32_t> ids;
  static const uint16_t kOpcodes[] = {0x0002, 0x0003, 0x0007, 0x000A, 0x0105, 0x0108, 0x020E,
                                      0x0316, 0x2031, 0x2019, 0x0315, 0x0004};
  for (int steps = 0; steps < 64 && d.remaining_bytes() > 0; ++steps) {
    switch (d.ConsumeIntegralInRange(0, 9)) {
      case 0:
        jobs.push_back(n.request("POST", d.ConsumeBool() ? "/api/login" : "/api/register",
                                 {{"username", text(d, 32)}, {"password", text(d, 32)}}));
        break;
      case 1: jobs.push_back(n.request("POST", "/api/name_check", {{"username", text(d, 32)}})); break;
      case 2:
        n.token = d.ConsumeBool() ? "" : "tok";
        jobs.push_back(n.request("GET", "/api/profile", nullptr));
        break;
      case 3:
        jobs.push_back(n.request("GET", "/api/x", nullptr));
        ids.push_back(++nextId);
        break;
      case 4: n.send({{"t", "hello"}, {"cid", text(d, 8)}, {"token", d.ConsumeBool() ? "" : text(d, 16)}}); break;
      case 5: {
        BEvent ev;
        ev.kind = 2;
        ev.link = d.ConsumeIntegralInRange(0, 1);
        ev.error = d.ConsumeBool() ? "PIN" : text(d, 16);
        b.on_event(std::move(ev));
        break;
      }
      default: {
        BEvent ev;
        ev.kind = 1;
        ev.link = d.ConsumeIntegralInRange(0, 3) == 0 ? 1 : 0;
        ev.opcode = d.PickValueInArray(kOpcodes);
        ev.payload = payloadOf(ev.opcode, d, ids);
        b.on_event(std::move(ev));
        break;
      }
    }
    drain(n);
  }
  for (const auto& job : jobs) readJob(job);
  n.wsClose();
  drain(n);
  for (const auto& job : jobs) readJob(job);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  BNetEndpoint ep;
  ep.lobbyHost = "0.0.0.0";
  ep.lobbyPort = 9;
  ep.openLimit = std::chrono::milliseconds(50);
  client = new Net(ep);
  client->bnet->setRestTranslator(anyRest);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider d(data, size);
  run(d);
  return 0;
}
