/*
 * Answers the mini-game request with a JSON state for the three known games and hands other
 * opcodes to the answerer set earlier. Nothing is stored per player: the pet's rice is worked out
 * from the time passed since the hook was installed, and the other two states are fixed.
 */
#include "demo_events.h"

#include <chrono>

#include "bnet/codec/bnet.h"
#include "json.h"

namespace ts {

namespace {

constexpr uint16_t kGacha = 0x0F01;
constexpr int64_t kRiceEverySec = 600;
constexpr int64_t kRiceMax = 11;

// The pet's state: one rice per ten minutes since the server started.
json careState(std::chrono::steady_clock::time_point since) {
  int64_t sec = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - since).count();
  // After 1500 seconds rice is 3 + 2 = 5 and the next one is 600 - 300 = 300 seconds away. The
  // maximum of 11 is reached at 4800 seconds, and from then on `left` is -1.
  int64_t rice = std::min(kRiceMax, 3 + sec / kRiceEverySec);
  int64_t left = rice >= kRiceMax ? -1 : kRiceEverySec - sec % kRiceEverySec;
  return {{"on", true}, {"type", "dog"}, {"rice", rice}, {"left", left}};
}

json stateOf(const std::string& game, std::chrono::steady_clock::time_point since) {
  if (game == "care") return careState(since);
  if (game == "plant")
    return {{"st", {2, 0}}, {"ripe", {2, 0}}, {"got", {0, 0}}, {"left", {420, -1}}, {"seeds", 0}};
  // The board does not open by itself in the demo.
  return {{"on", true}, {"plantOn", true}, {"dice", 3}, {"chests", 2}, {"pos", 0}, {"nopop", true}};
}

}  // namespace

void addDemoEvents(ProtocolOptions& opts) {
  auto next = opts.onRequest;
  // Taken once and captured, so all connections see the same count.
  const auto since = std::chrono::steady_clock::now();
  opts.onRequest = [next, since](uint16_t opcode, uint32_t id, std::string_view rest) {
    if (opcode != kGacha) {
      if (next) return next(opcode, id, rest);
      // With no earlier answerer, a bare success that names the opcode is returned.
      Reply r;
      r.body = "{\"ok\":true,\"op\":" + std::to_string(opcode) + "}";
      return r;
    }
    bnet::Reader rd = bnet::reader(rest);
    std::string game, op;
    Reply r;
    if (!bnet::read_str(rd, game, 8) || !bnet::read_str(rd, op, 12)) {
      r.ok = false;
      r.code = "BAD_FRAME";
      return r;
    }
    // An unknown game or operation is refused inside the JSON body, while an unreadable frame
    // fails the reply itself.
    if (game != "care" && game != "plant" && game != "marble") {
      r.body = json{{"ok", false}, {"error", "BAD_GAME"}}.dump();
    } else if (op != "open") {
      r.body = json{{"ok", false}, {"error", "MG_SOON"}}.dump();
    } else {
      // The state sits under the game's own name, as in {"ok":true,"care":{...}}.
      r.body = json{{"ok", true}, {game, stateOf(game, since)}}.dump();
    }
    return r;
  };
}

}  // namespace ts
