// The channel service: the list with each channel's fill, and joins that
// move the player from one channel's count to another's.
#include "demo/entry/demo_entry.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "bnet/codec/bnet.h"
#include "frames/frames.h"
#include "link/link.h"

namespace ts {

namespace {

// The state behind one channel service. The mutex guards both members, which have to change
// together: a player's entry in joined stands for one place in that channel's count.
struct ChannelState {
  std::mutex mu;
  std::vector<bnet::ChannelRec> channels;
  std::map<int, std::string> joined;  // peer -> channel id
};

bnet::ChannelRec channelRec(const char* id, const char* tab, const char* name, uint16_t cap, uint16_t count,
                            bool off = false) {
  bnet::ChannelRec c;
  c.id = id;
  c.tab = tab;
  c.name = name;
  c.cap = cap;
  c.count = count;
  c.off = off;
  return c;
}

// A join is confirmed, and the channel's chat starts anew for the player:
// the demo keeps no earlier lines, so the history it sends is empty.
void joined(Peer& p, const bnet::ChannelRec& c) {
  p.send(op::ChannelOk, write_channel_ok({c.id, c.tab, c.name}));
  bnet::ChatHistoryRec history;
  history.scope = "lobby";
  p.send(op::ChatHistory, write_chat_history(history));
}

// Moves a player to the channel named in the frame. Every refusal comes before the first change,
// so a refused player keeps the old place.
void join(ChannelState& s, Peer& p, const Frame& f) {
  bnet::Reader r = bnet::reader(f.payload);
  std::string id;
  if (!bnet::read_str(r, id, 16)) return p.send(op::Error, wire::error("BAD_FRAME"));
  // Held to the end of the function, replies included, so no other join can take the last place
  // between the check and the count.
  std::lock_guard<std::mutex> hold(s.mu);
  bnet::ChannelRec* target = nullptr;
  for (bnet::ChannelRec& c : s.channels)
    if (c.id == id) target = &c;
  if (!target) return p.send(op::Error, wire::error("CHANNEL_CLOSED"));
  if (target->off) return p.send(op::Error, wire::error("CHANNEL_CLOSED"));
  auto was = s.joined.find(p.id());
  // Asking again for the current channel is confirmed without counting twice. This precedes the
  // full check, so a player inside a full channel isn't turned away from it.
  if (was != s.joined.end() && was->second == id) return joined(p, *target);
  // A capacity of 0 is treated as 1.
  if (target->count >= std::max<uint16_t>(1, target->cap)) return p.send(op::Error, wire::error("CHANNEL_FULL"));
  // The old place is given back before joined is overwritten, while was still names the old
  // channel. The count is unsigned, and the test against 0 keeps it from wrapping round.
  if (was != s.joined.end())
    for (bnet::ChannelRec& c : s.channels)
      if (c.id == was->second && c.count > 0) --c.count;
  ++target->count;
  s.joined[p.id()] = id;
  joined(p, *target);
}

}  // namespace

uint16_t demoLevel(const std::string& user) { return user.empty() ? 1 : 12; }

std::string demoProfile(const std::string& user) {
  return "{\"username\":\"" + user + "\",\"level\":" + std::to_string(demoLevel(user)) +
         ",\"gold\":5000,\"xu\":120}";
}

std::vector<bnet::ChannelRec> demoChannels() {
  std::vector<bnet::ChannelRec> list = {
      channelRec("n1", "novice", "Tập sự 1", 60, 12),
      channelRec("n2", "novice", "Tập sự 2", 60, 57),
  };
  // Includes a full channel, f3 with 60 of 60, and an empty one, f5.
  const uint16_t fill[9] = {23, 44, 60, 5, 0, 41, 52, 17, 36};
  for (int i = 0; i < 9; ++i) {
    std::string id = "f", name = "Tự do ";
    id += std::to_string(i + 1);
    name += std::to_string(i + 1);
    bnet::ChannelRec c = channelRec("", "free", "", 60, fill[i]);
    c.id = id;
    c.name = name;
    list.push_back(c);
  }
  list.push_back(channelRec("l1", "ladder", "Siêu cấp 1", 80, 61));
  list.push_back(channelRec("l2", "ladder", "Siêu cấp 2", 80, 12));
  list.push_back(channelRec("s1", "special", "Đặc biệt", 50, 0, true));
  list.push_back(channelRec("e1", "event", "Sự kiện mùa đông", 90, 45));
  list.push_back(channelRec("hc1", "hc", "Tìm điểm khác nhau", 60, 9));
  list.push_back(channelRec("r1", "rpg", "Phiêu lưu Bến Mây", 60, 14));
  return list;
}

std::function<bool(Peer&, const Frame&)> channelService(std::vector<bnet::ChannelRec> channels) {
  // Shared ownership keeps the state alive as long as the returned function, and copies of that
  // function work on the same counts.
  auto state = std::make_shared<ChannelState>();
  state->channels = std::move(channels);
  return [state](Peer& p, const Frame& f) {
    if (f.opcode == op::ChannelListAsk) {
      std::string payload;
      {
        // The lock covers only the writing of the list; the send below runs on the finished text.
        std::lock_guard<std::mutex> hold(state->mu);
        payload = write_channels(state->channels);
      }
      p.send(op::ChannelList, payload);
      return true;
    }
    if (f.opcode == op::ChannelJoin) {
      join(*state, p, f);
      return true;
    }
    // Leaves any other opcode to whoever handles frames after this hook.
    return false;
  };
}

}  // namespace ts
