/*
 * Answers the social frames from lists held in memory, one set per account, created the first time
 * an account is met on either side of an operation. A frame goes to the hook set earlier first,
 * then to the channel's user list, which guests may ask for too, and after that only to logged-in
 * accounts. A friend operation changes the sender's lists, then mirrors the change into the other
 * account's lists and posts an event to that account's connections. The hook and the returned
 * relation lookup share one state behind one mutex.
 */
#include "demo/social/demo_social.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "demo/social/demo_giftcode.h"
#include "frames/frames.h"
#include "json.h"

namespace ts {

namespace {

// One account's friend lists as the server keeps them.
struct Lists {
  // Arrays from the start, so that an empty list is sent as [] and not as null.
  json friends = json::array(), incoming = json::array(), outgoing = json::array();
};

// Shared by the frame hook and the relation lookup, each of which locks mu before touching the
// rest.
struct DemoSocial {
  std::mutex mu;
  std::map<std::string, Lists> lists;  // account -> its lists
  // Keyed by connection, unlike the lists: an account that logs in on a second connection is
  // greeted there as well.
  std::set<int> greeted;               // peers that got the demo's pushes
  std::set<std::string> giftcodeUsers;  // accounts that redeemed the demo giftcode
};

// The "room" key is present in each entry, as null when the person sits in no room.
json person(const std::string& name, int level, bool online, const char* room = nullptr) {
  json p = {{"name", name}, {"level", level}, {"zedire", online}};
  p["room"] = room ? json(room) : json(nullptr);
  return p;
}

// Every account starts from this same cast, including one that is first met as the target of
// someone else's operation.
Lists startingLists() {
  Lists l;
  l.friends = json::array({person("Lan", 24, true, "101"), person("Minh", 31, true), person("Bảo", 9, false),
                           person("Hoa", 15, false)});
  l.friends[1]["lgrade"] = 4;
  // Where the online friends are, as the friend window shows it.
  l.friends[0]["channel"] = l.friends[1]["channel"] = "f1";
  l.friends[0]["status"] = "Đang ở phòng chờ";
  l.friends[1]["status"] = "Đang trong trận";
  l.incoming = json::array({person("Tuấn", 7, true)});
  l.outgoing = json::array({person("Quỳnh", 18, false)});
  return l;
}

// Sends all three lists whole, so the client needs no step-by-step changes to stay in line with
// the server.
void sendLists(Peer& p, const Lists& l) {
  json body = {{"friends", l.friends}, {"incoming", l.incoming}, {"outgoing", l.outgoing}};
  p.send(op::FriendList, write_friend_list(body.dump()));
}

// Removes the first entry with that name and reports whether there was one. A caller that moves an
// entry to another list passes `taken`, which is filled before the erase makes the iterator
// invalid.
bool takeName(json& list, const std::string& name, json* taken = nullptr) {
  auto it = std::find_if(list.begin(), list.end(), [&](const json& e) { return e.value("name", "") == name; });
  if (it == list.end()) return false;
  if (taken) *taken = *it;
  list.erase(it);
  return true;
}

bool listed(const json& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&](const json& e) { return e.value("name", "") == name; });
}

// The other side of an operation between two accounts, and its push.
const char* mirrorOp(Lists& other, const std::string& op, const std::string& who) {
  // Works on the opposite list from friendOp: if An sends "request" to Lan, An gets Lan in
  // outgoing and Lan gets An in incoming. The returned word is chosen from the operation alone,
  // whether or not a list changed.
  json entry;
  // The check keeps a repeated request from adding a second entry.
  if (op == "request" && !listed(other.incoming, who)) other.incoming.push_back(person(who, 1, true));
  // The entry moves to friends only if this side had really asked; otherwise nothing is added.
  if (op == "accept" && takeName(other.outgoing, who, &entry)) other.friends.push_back(entry);
  if (op == "decline") takeName(other.outgoing, who);
  if (op == "cancel") takeName(other.incoming, who);
  if (op == "remove") takeName(other.friends, who);
  if (op == "request") return "request";
  if (op == "accept") return "accepted";
  if (op == "decline") return "declined";
  if (op == "cancel") return "cancelled";
  return "removed";
}

// Applies the operation to the sender's own lists. `op` and `name` are handed back so that the
// hook can mirror the same operation on the other account.
void friendOp(Lists& l, Peer& p, const Frame& f, std::string& op, std::string& name) {
  bnet::Reader r = bnet::reader(f.payload);
  if (!bnet::Fields(r).str(op, 16).str(name, 64).ok()) return;
  json entry;
  // Accepting needs a waiting request, so a name that never asked cannot become a friend this way.
  if (op == "accept" && takeName(l.incoming, name, &entry)) l.friends.push_back(entry);
  if (op == "decline") takeName(l.incoming, name);
  if (op == "cancel") takeName(l.outgoing, name);
  if (op == "remove") takeName(l.friends, name);
  // The frame brings only a name, so the level and online flag are placeholders: level 1 and
  // offline.
  if (op == "request" && !listed(l.outgoing, name)) l.outgoing.push_back(person(name, 1, false));
  // The confirmation and the fresh lists go out even when the operation found nothing to change.
  p.send(op::FriendOk, write_friend_ok({op, name}));
  sendLists(p, l);
}

// The pushes a real server sends as the demo's friends go about their day.
// Bảo comes online, and stays so in the lists the account is sent later.
void greet(Peer& p, const std::string& user, bool withGift, Lists& lists) {
  const bnet::PresenceRec back{
      .name = "Bảo", .online = true, .status = {}, .room = {}, .locked = false, .channel = "f1"};
  // The stored entry is changed as well as pushed; otherwise the next full list would show him
  // offline again. If the account has removed him, the loop changes nothing.
  for (json& f : lists.friends) {
    if (f.value("name", "") != back.name) continue;
    f["zedire"] = back.online;
    f["channel"] = back.channel;
    f["status"] = back.status;
  }
  p.send(op::Presence, write_presence(back));
  p.send(op::Pm, write_whisper({"Lan", user, "Vào phòng 101 chơi với mình không?", 0}));
  p.send(op::Pm, write_whisper({"Lan", user, "Mình chờ nhé!", 0}));
  if (!withGift) return;
  const json basket = {{"id", "item:eggbasket"}, {"name", "Giỏ trứng"}, {"desc", "Bấm ĐẬP TRỨNG ở thanh dưới để mở."},
                            {"vspr", "Item/EggBasket"}};
  json gift = {{"from", "Minh"}, {"item", basket}, {"count", 1}, {"msg", "Tặng bạn nè!"}};
  std::string b;
  bnet::put_str(b, gift.dump(), 8000);
  p.send(op::GiftNotice, b);
}

// The same guild for every account, with the asker put in as its vice master at level 12.
void guildPanel(Peer& p, const std::string& user) {
  json members = json::array({
      {{"name", "Minh"}, {"role", "master"}, {"zedire", true}, {"level", 31}},
      {{"name", user}, {"role", "vice"}, {"zedire", true}, {"level", 12}},
      {{"name", "Lan"}, {"role", "member"}, {"zedire", true}, {"level", 24}},
      {{"name", "Hoa"}, {"role", "member"}, {"zedire", false}, {"level", 15}},
      {{"name", "Khánh"}, {"role", "member"}, {"zedire", false}, {"level", 5}},
  });
  json panel = {{"g", {{"name", "Rồng Xanh"}, {"mark", {{"f", 1}, {"fc", 4}, {"s", 2}, {"sc", 7}}}, {"list", members}}},
                {"applied", nullptr},
                {"chat", json::array({{{"from", "Minh"}, {"text", "Tối nay cả hội đánh trùm nhé!"}}})}};
  p.send(op::GuildPanel, write_guild_panel(panel.dump()));
}

bnet::ChannelUserRec user(const std::string& name, uint16_t level, const std::string& pid, const std::string& room,
                          bool guest = false) {
  bnet::ChannelUserRec u;
  u.name = name;
  u.level = level;
  u.pid = pid;
  u.room = room;
  u.guest = guest;
  return u;
}

void channelUsers(Peer& p, const std::string& me) {
  bnet::ChannelUsersRec rec;
  rec.channel = "f1";
  // The asker comes first; an empty account name makes that entry a guest.
  rec.users = {user(me.empty() ? "Khách" : me, 12, "me", "", me.empty()), user("Lan", 24, "u2", "101"),
               user("Minh", 31, "u3", ""), user("Tuấn", 7, "u4", ""), user("Khách 4821", 1, "g1", "", true),
               user("Phương", 19, "u5", "103"), user("Đức", 26, "u6", "")};
  // Taken from the vector, so it stays right when people are added above: seven here.
  rec.count = static_cast<uint16_t>(rec.users.size());
  p.send(op::ChannelUsers, write_channel_users(rec));
}

}  // namespace

RelationOf addDemoSocial(ProtocolOptions& opts, std::function<std::string(int peer)> userOf, bool greetGift,
                         std::function<bool(const std::string&)> exists,
                         std::function<void(std::function<void(Peer&)>)> post, CreditGold credit,
                         std::function<bool(int peer)> inRoom) {
  // Shared ownership keeps the state alive for as long as either the hook or the returned lookup
  // exists.
  auto state = std::make_shared<DemoSocial>();
  auto next = opts.before;
  opts.before = [state, next, userOf, greetGift, exists, post, credit, inRoom](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    const std::string who = userOf(p.id());
    // Answered before the account check and without the lock, since this list is fixed apart from
    // the asker.
    if (f.opcode == op::ChannelUsersAsk) {
      channelUsers(p, who);
      return true;
    }
    // The rest belongs to accounts; a guest's asks fall through.
    if (who.empty()) return false;
    DemoSocial& s = *state;
    // Held until the frame is answered. Callbacks called from here on must not call the returned
    // lookup on the same thread: it locks the same mutex, which is not recursive.
    std::lock_guard<std::mutex> hold(s.mu);
    auto [it, fresh] = s.lists.try_emplace(who, startingLists());
    (void)fresh;
    Lists& lists = it->second;
    switch (f.opcode) {
      case op::FriendsAsk:
        sendLists(p, lists);
        // The insert succeeds once per connection id. The lists go out before the greeting, so the
        // friend who comes online is already in the client's list when his presence arrives.
        if (s.greeted.insert(p.id()).second) greet(p, who, greetGift, lists);
        return true;
      case op::FriendOp: {
        std::string op, name;
        friendOp(lists, p, f, op, name);
        // The sender's side is already done and answered here. The mirror is left out for an
        // operation on oneself, an unknown account, or when `exists` or `post` was not given.
        if (name.empty() || name == who || !exists || !post || !exists(name)) return true;
        // Inserting into a std::map leaves references to other entries valid, so `lists` can still
        // be used.
        Lists& other = s.lists.try_emplace(name, startingLists()).first->second;
        const std::string payload = write_friend_event({mirrorOp(other, op, who), who});
        // The account is looked up when the function runs, so it reaches whichever connections are
        // logged in as `name` at that time. The payload is captured by value and the shared state
        // is not touched.
        post([userOf, name, payload](Peer& q) {
          if (userOf(q.id()) == name) q.send(op::FriendEvent, payload);
        });
        return true;
      }
      case op::PmSend: {
        std::string to, text;
        bnet::Reader r = bnet::reader(f.payload);
        if (!bnet::Fields(r).str(to, 64).str(text, 400).ok()) return true;
        // The gift code account is a service: its whispers are read as codes. A whisper to anyone
        // else is sent back on the sender's own connection.
        if (to == kGiftcodeAccount)
          answerGiftcode(p, who, text, s.giftcodeUsers, credit, inRoom && inRoom(p.id()));
        else
          p.send(op::Pm, write_whisper({who, to, text, 0}));
        return true;
      }
      case op::GuildInfo:
        guildPanel(p, who);
        return true;
      default:
        return false;
    }
  };
  // An account not met before gets its starting lists here too, so for a fresh one "Lan" gives
  // "friend", "Tuấn" gives "in", "Quỳnh" gives "out" and "Khánh" gives "none".
  return [state](const std::string& me, const std::string& other) -> std::string {
    std::lock_guard<std::mutex> hold(state->mu);
    const Lists& l = state->lists.try_emplace(me, startingLists()).first->second;
    if (listed(l.friends, other)) return "friend";
    if (listed(l.incoming, other)) return "in";
    if (listed(l.outgoing, other)) return "out";
    return "none";
  };
}

}  // namespace ts
