/*
 * Turns a lobby chat frame into a chat line for the whole lobby. The client supplies only the text
 * that is used; scope, name, player id and time are filled in by the server before the line goes
 * to `toLobby`.
 */
#include "demo_chat.h"

#include <chrono>

#include "bnet/codec/bnet.h"
#include "frames_writers.h"

namespace ts {

void addDemoChat(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                 std::function<std::string(int peer)> idOf,
                 std::function<void(uint16_t opcode, std::string payload)> toLobby) {
  auto next = opts.before;
  opts.before = [next, userOf, idOf, toLobby](Peer& p, const Frame& f) {
    // Frames taken by the earlier hook never get here, so a more specific chat handler must be set
    // before this one.
    if (next && next(p, f)) return true;
    if (f.opcode != op::ChatSend) return false;
    bnet::Reader rd = bnet::reader(f.payload);
    bnet::ChatItemRec item;
    if (!bnet::read_str(rd, item.scope, 8) || !bnet::read_str(rd, item.text, 400)) {
      p.send(op::Error, wire::error("BAD_FRAME"));
      return true;
    }
    // Empty text counts as handled, with no line and no error.
    if (item.text.empty()) return true;
    const std::string user = userOf(p.id());
    item.scope = "lobby";
    item.guest = user.empty();
    item.name = user.empty() ? "Khách " + std::to_string(p.id()) : user;
    item.pid = idOf(p.id());
    // Milliseconds since the epoch, by the server's wall clock.
    item.ts = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
    toLobby(op::ChatLine, write_chat_line(item));
    return true;
  };
}

}  // namespace ts
