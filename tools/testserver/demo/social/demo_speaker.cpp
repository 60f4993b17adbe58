/*
 * Greets each connection with two loudspeaker lines at its first room-list request and passes
 * players' own loudspeaker messages on to the lobby. The hook set earlier runs first, and its
 * result is kept instead of returned at once, because the greeting must follow a room list that
 * another hook has answered.
 */
#include "demo/social/demo_speaker.h"

#include <memory>
#include <mutex>
#include <set>

#include "bnet/codec/bnet.h"
#include "frames/frames.h"

namespace ts {

namespace {

// The mutex covers both the set of greeted connections and the style counter.
struct SpeakerState {
  std::mutex mu;
  std::set<int> greeted;  // connections that heard the opening lines
  int nextStyle = 0;
};

bnet::MegaRec line(const std::string& from, const std::string& text, int style) {
  bnet::MegaRec m;
  m.from = from;
  m.text = text;
  m.style = std::to_string(style);
  return m;
}

// The lines a player finds on entering the lobby.
void greet(Peer& p) {
  p.send(op::Mega, write_mega(line("", "Máy chủ thử nghiệm bảo trì lúc 23:00 mỗi tối, xin các bạn thông cảm!", 3)));
  p.send(op::Mega, write_mega(line("Mèo Mướp", "Ai đi săn boss Rồng Băng không? Vào phòng 103 nhé!", 1)));
}

}  // namespace

void addDemoSpeaker(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                    std::function<void(uint16_t opcode, std::string payload)> toLobby) {
  auto next = opts.before;
  auto state = std::make_shared<SpeakerState>();
  opts.before = [next, state, userOf, toLobby](Peer& p, const Frame& f) {
    const bool taken = next && next(p, f);
    if (f.opcode == op::RoomListAsk) {
      bool first = false;
      {
        std::lock_guard<std::mutex> hold(state->mu);
        // True only for the first room-list request of this connection id; the lines are sent
        // after the lock is released.
        first = state->greeted.insert(p.id()).second;
      }
      if (first) greet(p);
    }
    if (taken || f.opcode != op::Mega) return taken;
    bnet::Reader rd = bnet::reader(f.payload);
    bnet::MegaRec m;
    if (!bnet::read_str(rd, m.from, 32) || !bnet::read_str(rd, m.text, 400) || !bnet::read_str(rd, m.style, 32) ||
        !bnet::read_str(rd, m.itemId, 32)) {
      p.send(op::Error, wire::error("BAD_FRAME"));
      return true;
    }
    // An empty message is swallowed without a reply.
    if (m.text.empty()) return true;
    const std::string user = userOf(p.id());
    // Whatever sender, style and item id the client wrote are replaced, so a player cannot speak
    // under another name.
    m.from = user.empty() ? "Khách " + std::to_string(p.id()) : user;
    {
      std::lock_guard<std::mutex> hold(state->mu);
      // Styles go round from 0 to 5 across all players: after 5 comes 0.
      m.style = std::to_string(state->nextStyle);
      state->nextStyle = (state->nextStyle + 1) % 6;
    }
    m.itemId.clear();
    toLobby(op::Mega, write_mega(m));
    return true;
  };
}

}  // namespace ts
