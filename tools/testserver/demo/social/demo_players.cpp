/*
 * Answers user lookups by hooking the responder's frame and close callbacks. An existing account
 * gets a record built from its stored profile, with defaults for missing members; otherwise two
 * hard-coded players are tried, and a null record becomes the not-found reply. Who is online is
 * learned from traffic: the frame hook notes the sender's account under a mutex, a lookup scans
 * those notes, and the close hook drops them. The earlier frame hook runs first, so a frame it
 * consumes neither reaches the lookup nor marks its sender as online.
 */
#include "demo/social/demo_players.h"

#include <ctime>
#include <map>
#include <memory>
#include <mutex>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"

namespace ts {

namespace {

constexpr int64_t kDaySecs = 86400;

int64_t unixNow() { return static_cast<int64_t>(std::time(nullptr)); }

// A member that is present wins even when it is null or of another type; the default covers only
// absence and a profile that is not an object.
json userMember(const json& profile, const char* key, json def) {
  return profile.is_object() && profile.contains(key) ? profile[key] : std::move(def);
}

// Two of the demo's friends, married to each other, so that the couple page
// has both partners to show; one is in a room the player can go to.
json wellKnown(const std::string& name) {
  const bool lan = name == "Lan";
  // The match is exact, and the null returned for other names is what answerUser() turns into
  // USER_NOT_FOUND.
  if (!lan && name != "Minh") return nullptr;
  // The couple's date moves with the clock: "since" is 41 * 86400 = 3,542,400 seconds before the
  // request, so it stays 41 days old however long the server runs.
  json rec = {{"username", name},
              {"level", lan ? 24 : 31},
              {"stats", {{"wins", lan ? 61 : 140}, {"played", lan ? 120 : 251}}},
              {"deco", json::array({lan ? "h02" : "h01"})},
              {"slot", {{"sbg", "Slot/sbg01"}}},
              {"lad", {{"g", lan ? 5 : 8}, {"w", 44}, {"l", 30}, {"d", 2}, {"rank", lan ? 37 : 9}, {"wp", 1280},
                       {"mx", 7}, {"st", 2}}},
              {"cid", "C00"},
              {"gmark", {{"f", 1}, {"fc", 4}, {"s", 2}, {"sc", 7}}},
              {"birthday", lan ? "14/02" : "03/09"},
              {"gender", lan ? "Nữ" : "Nam"},
              {"guild", "Rồng Xanh"},
              {"friendsCount", lan ? 18 : 1234},
              {"cpv",
               {{"partner", lan ? "Minh" : "Lan"}, {"grade", 7}, {"rname", "Nhẫn Sao Băng"},
                {"since", unixNow() - 41 * kDaySecs}, {"note", lan ? "Người ấy nấu ăn ngon nhất hội!" : "Mãi bên nhau nhé!"},
                {"msg", lan ? "Hẹn nhau ở phòng 101 nha~" : "Cùng leo hạng Siêu cấp nào!"}}},
              {"zedire", true},
              {"lastSeen", unixNow()},
              {"status", lan ? "Đang ở phòng chờ" : "Đang trong trận"},
              {"bio", lan ? "Thích đặt bóng nước ở góc bản đồ." : ""},
              {"mstats", {{"FFA", {{"d", 4}}}}},
              {"xpIn", 3400},
              {"xpNeed", 9000},
              {"aib", {{"w", 12}, {"l", 9}, {"d", 1}, {"pct", 57.1}}},
              {"arank", {{"g", lan ? 2 : 1}}},
              {"brank", {{"g", lan ? 3 : 2}}},
              {"rel", "friend"},
              {"room", lan ? "101" : ""},
              {"locked", false},
              {"bxhFake", false}};
  return rec;
}

void answerUser(Peer& p, uint32_t id, const json& user) {
  if (user.is_null()) {
    p.send(op::RequestReply, wire::reply(id, false, "USER_NOT_FOUND", json{{"ok", false}, {"error", "USER_NOT_FOUND"}}.dump()));
    return;
  }
  p.send(op::RequestReply, wire::reply(id, true, "", json{{"ok", true}, {"user", user}}.dump()));
}

}  // namespace

// Touches no shared state, so it runs without the online lock; the caller must have worked out
// rel, online and own beforehand.
json demoUserRecord(const std::string& name, const json& profile, const std::string& rel, bool online, bool own) {
  // A stored "equipped" may be something other than an object, so its type is tested below before
  // value(), which needs one. Both that case and a missing "character" end at "C00".
  const json equipped = userMember(profile, "equipped", json::object());
  json rec = {{"username", userMember(profile, "username", name)},
              {"level", userMember(profile, "level", 1)},
              {"stats", userMember(profile, "stats", {{"wins", 0}, {"played", 0}})},
              {"deco", userMember(profile, "deco", json::array())},
              {"slot", userMember(profile, "slot", json::object())},
              {"lad", userMember(profile, "lad", json::object())},
              {"cid", equipped.is_object() ? equipped.value("character", std::string("C00")) : std::string("C00")},
              {"gmark", userMember(profile, "gmark", nullptr)},
              {"birthday", userMember(profile, "birthday", "")},
              {"gender", userMember(profile, "gender", "")},
              {"guild", userMember(profile, "guild", "")},
              {"friendsCount", 4},
              {"cpv", {{"msg", userMember(profile, "cpmsg", "")}}},
              {"couple", ""},
              {"zedire", online},
              {"lastSeen", online ? unixNow() : unixNow() - 2 * 3600},
              {"status", online ? "Đang ở sảnh" : ""},
              {"bio", userMember(profile, "bio", "")},
              {"mstats", userMember(profile, "mstats", json::array())},
              {"xpIn", 1200},
              {"xpNeed", 5000},
              {"aib", userMember(profile, "aib", json::object())},
              {"arank", userMember(profile, "arank", {{"g", 3}})},
              {"brank", userMember(profile, "brank", {{"g", 4}})},
              {"rel", rel},
              {"room", ""},
              {"locked", false},
              {"bxhFake", false},
              {"createdAt", userMember(profile, "createdAt", 0)}};
  // Only the player's own record carries the gold balance, which the view
  // would otherwise show in place of the friend count.
  if (own) rec["coins"] = userMember(profile, "coins", 0);
  return rec;
}

void addDemoPlayers(ProtocolOptions& opts, DemoPlayerHooks hooks) {
  struct Online {
    std::mutex mu;
    std::map<int, std::string> peers;  // peer -> account seen on it
  };
  // Both hooks share ownership, so the map lives for as long as either of them is kept.
  auto online = std::make_shared<Online>();
  auto next = opts.before;
  opts.before = [online, next, hooks](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    const std::string who = hooks.userOf ? hooks.userOf(p.id()) : std::string();
    {
      // Done before the opcode test, so whatever frame gets this far marks its account as online.
      // A connection without an account leaves the map alone.
      std::lock_guard<std::mutex> hold(online->mu);
      if (!who.empty()) online->peers[p.id()] = who;
    }
    if (f.opcode != op::UserAsk) return false;
    uint32_t id = 0;
    std::string name;
    bnet::Reader r = bnet::reader(f.payload);
    // An unreadable request is not consumed; it falls through to whatever runs after this hook.
    if (!bnet::Fields(r).fixed(id).str(name, 64).ok()) return false;
    // An empty name asks for the caller's own record. If the caller has no account either, the
    // name stays empty and ends in the not-found reply.
    if (name.empty()) name = who;
    // Accounts are tried before the hard-coded players, so an account registered as "Lan" is shown
    // with its own profile.
    if (!name.empty() && hooks.exists && hooks.exists(name)) {
      bool on = false;
      {
        std::lock_guard<std::mutex> hold(online->mu);
        // Several connections may carry one account. The map is keyed by peer, so closing one of
        // them leaves the account online through the others.
        for (auto& [peer, user] : online->peers) on = on || user == name;
      }
      const std::string rel = who.empty() || who == name || !hooks.relationOf ? "none" : hooks.relationOf(who, name);
      json rec = demoUserRecord(name, hooks.profileOf ? hooks.profileOf(name) : json::object(), rel, on, name == who);
      // The hook's couple replaces the whole "cpv", including the message demoUserRecord() took
      // from the profile, and "couple" is then derived from it so that the two agree.
      if (hooks.coupleView) {
        rec["cpv"] = hooks.coupleView(name);
        rec["couple"] = rec["cpv"].value("partner", std::string());
      }
      answerUser(p, id, rec);
      return true;
    }
    json known = wellKnown(name);
    // The built-in record says "friend"; a caller with an account sees the real relation instead.
    if (!known.is_null() && hooks.relationOf && !who.empty()) known["rel"] = hooks.relationOf(who, name);
    answerUser(p, id, known);
    return true;
  };
  auto nextClose = opts.onClose;
  opts.onClose = [online, nextClose](int peer) {
    {
      // The lock ends with this block, so the chained close handler runs without it.
      std::lock_guard<std::mutex> hold(online->mu);
      online->peers.erase(peer);
    }
    if (nextClose) nextClose(peer);
  };
}

}  // namespace ts
