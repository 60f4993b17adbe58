/*
 * Turns a player's chat frame into a stamped chat line and sends it to the sender's room or to the
 * lobby. The hook runs after the one set before it, reads the text, then fills in name, id, scope
 * and time on the server side. It keeps no state: the callbacks tell who is speaking and who
 * should hear.
 */
#include "demo/social/demo_chat.h"

#include <chrono>

#include "bnet/codec/bnet.h"
#include "frames/frames.h"

namespace ts {

void addDemoChat(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                 std::function<std::string(int peer)> idOf,
                 std::function<void(uint16_t opcode, std::string payload)> toLobby,
                 std::function<std::vector<int>(int peer)> roomPeersOf,
                 std::function<void(std::function<void(Peer&)>)> post) {
  auto next = opts.before;
  opts.before = [next, userOf, idOf, toLobby, roomPeersOf, post](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    if (f.opcode != op::ChatSend) return false;
    bnet::Reader rd = bnet::reader(f.payload);
    bnet::ChatItemRec item;
    // The scope is read only to reach the text behind it, and is overwritten below.
    if (!bnet::read_str(rd, item.scope, 8) || !bnet::read_str(rd, item.text, 400)) {
      p.send(op::Error, wire::error("BAD_FRAME"));
      return true;
    }
    // An empty line counts as handled and gets no answer.
    if (item.text.empty()) return true;
    const std::string user = userOf(p.id());
    // The client names no scope of its own: where the sender is decides it.
    const std::vector<int> room = roomPeersOf ? roomPeersOf(p.id()) : std::vector<int>{};
    item.scope = room.empty() ? "lobby" : "room";
    item.guest = user.empty();
    item.name = user.empty() ? "Khách " + std::to_string(p.id()) : user;
    item.pid = idOf(p.id());
    item.ts = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
    const std::string line = write_chat_line(item);
    if (room.empty()) {
      toLobby(op::ChatLine, line);
      return true;
    }
    for (int peer : room) {
      // The sender is answered directly, so the line comes back even without `post`.
      if (peer == p.id()) {
        p.send(op::ChatLine, line);
      } else if (post) {
        // The step runs for every connection, so it picks out its one addressee by id.
        post([peer, line](Peer& q) {
          if (q.id() == peer) q.send(op::ChatLine, line);
        });
      }
    }
    return true;
  };
}

}  // namespace ts
