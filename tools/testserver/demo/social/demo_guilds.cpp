/*
 * Keeps the demo's guilds in memory and answers the guild frames of logged-in accounts.
 * addDemoGuilds seeds one shared World and chains onGuildFrame behind the hook already set.
 * onGuildFrame takes the World's lock, guildFrame decodes the payload, and Ops checks the rules,
 * changes the guild and collects the names whose panel is out of date. On success the asker gets a
 * confirmation and those names get a new panel through post; on a refusal the asker gets the error
 * code alone. Chat takes its own path through relayChat.
 */
#include "demo/social/demo_guilds.h"

#include <algorithm>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "bnet/frames/frame_records.h"
#include "frames/frames.h"
#include "json.h"

namespace ts {

// Named rather than anonymous: the server's files are compiled together.
namespace demo_guilds_impl {

// The fee comes out of a purse granted at the first founding that passes the name checks: 12000
// pays for two guilds (7000, then 2000 left) and a third is refused.
constexpr int64_t kFee = 5000, kStartCoins = 12000;
// Member capacity by tier. The index is Guild::tier, which the upgrade check holds at 3 or below.
constexpr int kCaps[4] = {50, 100, 200, 500};

struct Member {
  std::string name, role;
  int level = 1, gpts = 0;
};

struct Guild {
  std::string id, name, notice, intro;
  json mark;
  bool open = true;
  int tier = 0, level = 1;
  int64_t points = 0, created = 0;
  std::vector<Member> members;
  std::vector<std::string> applicants;
  std::deque<json> chat;
};

// What the server keeps for one run.
struct World {
  // Guards the whole struct. It is not recursive, so the frame helpers that take a World& rely on
  // the lock their caller holds.
  std::mutex mu;
  std::map<std::string, Guild> guilds;          // id -> guild
  std::map<std::string, std::string> applied;   // account -> guild id
  std::map<std::string, int64_t> coins;         // account -> gold left for fees
  std::map<std::string, int> upgradeCards, renameCards;
  std::set<std::string> online;                 // accounts that spoke this run
  int nextId = 10;
};

json markOf(int f, int fc, int s, int sc) { return {{"f", f}, {"fc", fc}, {"s", s}, {"sc", sc}}; }

// Derives the demo values: 120 points per member, so four members give 480, and a mark from the
// name's byte length. create overwrites both afterwards.
Guild seed(const char* id, const char* name, bool open, std::vector<Member> members, const char* intro) {
  Guild g;
  g.id = id;
  g.name = name;
  g.open = open;
  g.members = std::move(members);
  g.intro = intro;
  g.created = 1700000000;
  g.points = 120 * static_cast<int64_t>(g.members.size());
  g.mark = markOf(static_cast<int>(g.name.size()) % 12, 4, static_cast<int>(g.name.size()) % 36, 9);
  return g;
}

void seedWorld(World& w) {
  w.guilds["g1"] = seed("g1", "Rồng Xanh", true,
                        {{"Minh", "master", 31, 240}, {"Lan", "officer", 24, 180}, {"Hoa", "member", 15, 60},
                         {"Khánh", "member", 5, 12}},
                        "Chơi vui, tối nào cũng đánh trùm");
  w.guilds["g1"].notice = "Tối thứ bảy cả hội đánh trùm lúc 20 giờ!";
  w.guilds["g2"] = seed("g2", "Gió Bắc", false, {{"Phương", "master", 19, 90}, {"Đức", "member", 26, 40}},
                        "Hội chơi đều, cần người siêng");
  std::vector<Member> full = {{"Quỳnh", "master", 18, 10}};
  // The master plus numbers 1 to 49 makes 50, exactly the tier 0 capacity, so joining this guild
  // gives GUILD_FULL.
  for (int i = 1; i < kCaps[0]; ++i) full.push_back({"Thành viên " + std::to_string(i), "member", 3, 1});
  w.guilds["g3"] = seed("g3", "Sao Băng", true, std::move(full), "Đã đủ người");
}

Member* memberOf(Guild& g, const std::string& name) {
  for (Member& m : g.members)
    if (m.name == name) return &m;
  return nullptr;
}

// Membership is stored only in the guilds' member lists, hence the scan. create, join and accept
// call this before adding anyone, which keeps an account in one guild at a time.
Guild* guildOf(World& w, const std::string& user) {
  for (auto& [id, g] : w.guilds)
    if (memberOf(g, user)) return &g;
  return nullptr;
}

std::string roleOf(Guild& g, const std::string& user) {
  const Member* m = memberOf(g, user);
  return m ? m->role : std::string();
}

json summary(const Guild& g) {
  return {{"id", g.id},         {"name", g.name},   {"master", g.members.empty() ? "" : g.members[0].name},
          {"level", g.level},   {"members", g.members.size()}, {"cap", kCaps[g.tier]},
          {"points", g.points}, {"open", g.open},   {"intro", g.intro},
          {"mark", g.mark}};
}

// A member gets "g" and the chat; an account with a pending application gets "applied"; for others
// both stay null and the chat empty.
json panelFor(World& w, const std::string& user) {
  json out = {{"g", nullptr}, {"applied", nullptr}, {"chat", json::array()}};
  if (Guild* g = guildOf(w, user)) {
    json rec = summary(*g);
    // Found by role, since a hand-over changes roles and leaves the order of the list alone.
    for (const Member& m : g->members)
      if (m.role == "master") rec["master"] = m.name;
    rec["myRole"] = roleOf(*g, user);
    rec["notice"] = g->notice;
    rec["created"] = g->created;
    rec["tier"] = g->tier;
    json list = json::array(), apply = json::array();
    for (const Member& m : g->members)
      list.push_back({{"name", m.name}, {"role", m.role}, {"level", m.level}, {"gpts", m.gpts},
                      {"zedire", w.online.count(m.name) != 0}});
    // Only the leaders see who asked to join.
    if (rec["myRole"] != "member")
      for (const std::string& a : g->applicants) apply.push_back({{"name", a}, {"level", 1}});
    rec["list"] = list;
    rec["apply"] = apply;
    out["g"] = rec;
    for (const json& line : g->chat) out["chat"].push_back(line);
  } else if (auto it = w.applied.find(user); it != w.applied.end() && w.guilds.count(it->second)) {
    out["applied"] = {{"id", it->second}, {"name", w.guilds[it->second].name}};
  }
  return out;
}

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx), so "đi" is 3 bytes but
// 2 letters.
size_t letters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The length test comes first, so front() and back() are not reached for an empty string. Length
// is in letters, 2 to 12, and spaces may stand only inside.
bool goodName(const std::string& s) {
  const size_t n = letters(s);
  return n >= 2 && n <= 12 && s.front() != ' ' && s.back() != ' ' && s.find_first_of("<>\"'/\\") == std::string::npos;
}

bool nameTaken(World& w, const std::string& name) {
  return std::any_of(w.guilds.begin(), w.guilds.end(), [&](const auto& e) { return e.second.name == name; });
}

void refuse(Peer& p, const char* code) { p.send(op::ErrorShort, write_error_short({code, ""})); }

// One guild operation; returns the error code or "" and fills who needs a fresh panel.
class Ops {
 public:
  // Keeps references only, so an Ops must not outlive the frame being handled, and the World's
  // lock must be held while it works.
  Ops(World& w, const std::string& user, std::set<std::string>& touched) : w(w), user(user), touched(touched) {}

  std::string create(const std::string& name, const json& mark, bool open, const std::string& intro) {
    if (guildOf(w, user)) return "IN_GUILD";
    if (!goodName(name)) return "BAD_GUILD_NAME";
    if (nameTaken(w, name)) return "GUILD_NAME_TAKEN";
    int64_t& purse = w.coins.try_emplace(user, kStartCoins).first->second;
    if (purse < kFee) return "NOT_ENOUGH_COINS";
    purse -= kFee;
    Guild g = seed(("g" + std::to_string(w.nextId++)).c_str(), name.c_str(), open, {{user, "master", 12, 0}},
                   intro.substr(0, 180).c_str());
    g.mark = mark;
    g.created = static_cast<int64_t>(std::time(nullptr));
    g.points = 0;
    w.applied.erase(user);
    touched.insert(user);
    w.guilds[g.id] = std::move(g);
    return {};
  }

  // Serves both ways in: "join" enters an open guild at once, and any other op files an
  // application, which an open guild accepts too. A full guild refuses both.
  std::string join(const std::string& op, const std::string& gid) {
    auto it = w.guilds.find(gid);
    if (it == w.guilds.end()) return "NO_GUILD";
    Guild& g = it->second;
    if (guildOf(w, user)) return "IN_GUILD";
    if (static_cast<int>(g.members.size()) >= kCaps[g.tier]) return "GUILD_FULL";
    if (op == "join") {
      if (!g.open) return "NO_PERMISSION";
      g.members.push_back({user, "member", 12, 0});
      w.applied.erase(user);
    } else {
      if (std::find(g.applicants.begin(), g.applicants.end(), user) == g.applicants.end()) g.applicants.push_back(user);
      w.applied[user] = gid;
    }
    everyone(g);
    // An applicant is not in the member list that everyone() walks, so the name is added
    // separately.
    touched.insert(user);
    return {};
  }

  std::string cancel() {
    auto it = w.applied.find(user);
    if (it == w.applied.end()) return "NO_GUILD";
    if (auto g = w.guilds.find(it->second); g != w.guilds.end()) {
      std::erase(g->second.applicants, user);
      everyone(g->second);
    }
    w.applied.erase(it);
    touched.insert(user);
    return {};
  }

  std::string member(const std::string& op, const std::string& name) {
    Guild* g = guildOf(w, user);
    if (!g) return "NO_GUILD";
    const std::string me = roleOf(*g, user);
    const bool staff = me == "master" || me == "officer", master = me == "master";
    // Collected before the permission checks; after a refusal the set goes unused, because
    // onGuildFrame returns before posting panels.
    everyone(*g);
    if (op == "accept" || op == "reject") return answer(*g, op, name, staff);
    if (op == "upgrade") {
      if (!master) return "NO_PERMISSION";
      if (g->tier >= 3) return "GUILD_MAX_TIER";
      // Two cards per account take a new guild from 50 to 100 to 200 places; the third attempt by
      // the same master gives NEED_GUILD_CARD.
      int& cards = w.upgradeCards.try_emplace(user, 2).first->second;
      if (cards <= 0) return "NEED_GUILD_CARD";
      --cards;
      ++g->tier;
      return {};
    }
    if (op == "rename") {
      if (!master) return "GUILD_RENAME_MASTER";
      // Tested before nameTaken, which would find this very guild and report the name as taken.
      if (name == g->name) return "GUILD_NAME_SAME";
      if (!goodName(name)) return "BAD_GUILD_NAME";
      if (nameTaken(w, name)) return "GUILD_NAME_TAKEN";
      int& cards = w.renameCards.try_emplace(user, 1).first->second;
      if (cards <= 0) return "GUILD_RENAME_NO_CARD";
      --cards;
      g->name = name;
      return {};
    }
    Member* target = memberOf(*g, name);
    // From here on the target is another member, so nobody can demote, hand over to or kick
    // themselves.
    if (!target || name == user) return "NO_PERMISSION";
    if (op == "promote" || op == "demote") {
      if (!master || target->role == "master") return "NO_PERMISSION";
      target->role = op == "promote" ? "officer" : "member";
      return {};
    }
    if (op == "master") {
      if (!master) return "NO_PERMISSION";
      memberOf(*g, user)->role = "officer";
      target->role = "master";
      return {};
    }
    if (op == "kick") {
      if (!staff || target->role == "master" || (!master && target->role != "member")) return "NO_PERMISSION";
      touched.insert(name);
      std::erase_if(g->members, [&](const Member& m) { return m.name == name; });
      return {};
    }
    return "NO_PERMISSION";
  }

  std::string leave(bool disband) {
    Guild* g = guildOf(w, user);
    if (!g) return "NO_GUILD";
    const bool master = roleOf(*g, user) == "master";
    // The names are gathered while the member list still holds them, so the one who leaves, or
    // everyone after a disband, also gets a panel, now without a guild.
    everyone(*g);
    if (disband || (master && g->members.size() == 1)) {
      if (!master) return "NO_PERMISSION";
      for (const std::string& a : g->applicants) {
        w.applied.erase(a);
        touched.insert(a);
      }
      w.guilds.erase(g->id);
      return {};
    }
    // A master hands over first, so the guild is never left without one.
    if (master) return "NO_PERMISSION";
    std::erase_if(g->members, [&](const Member& m) { return m.name == user; });
    return {};
  }

  // `text` is the notice or the intro, depending on the opcode. Officers may change the notice;
  // the rest is for the master, and each has-flag decides whether its field changes or keeps its
  // value.
  std::string settings(uint16_t opcode, const std::string& text, const json& mark, bool hasMark, bool hasOpen, bool open,
                       bool hasIntro) {
    Guild* g = guildOf(w, user);
    if (!g) return "NO_GUILD";
    const std::string me = roleOf(*g, user);
    everyone(*g);
    if (opcode == op::GuildNotice) {
      if (me != "master" && me != "officer") return "NO_PERMISSION";
      g->notice = text.substr(0, 600);
      return {};
    }
    if (me != "master") return "NO_PERMISSION";
    if (hasMark) g->mark = mark;
    if (hasOpen) g->open = open;
    if (hasIntro) g->intro = text.substr(0, 180);
    return {};
  }

 private:
  // A name that has not applied is refused, so staff cannot add a player who did not ask.
  std::string answer(Guild& g, const std::string& op, const std::string& name, bool staff) {
    if (!staff) return "NO_PERMISSION";
    auto it = std::find(g.applicants.begin(), g.applicants.end(), name);
    if (it == g.applicants.end()) return "NO_PERMISSION";
    if (op == "accept") {
      // Returning here leaves the application in place, so it can be accepted once there is room.
      if (static_cast<int>(g.members.size()) >= kCaps[g.tier]) return "GUILD_FULL";
      // An applicant can enter another guild while waiting; this check keeps them from being in
      // two.
      if (guildOf(w, name)) return "IN_GUILD";
      g.members.push_back({name, "member", 12, 0});
    }
    g.applicants.erase(it);
    w.applied.erase(name);
    touched.insert(name);
    return {};
  }

  void everyone(const Guild& g) {
    for (const Member& m : g.members) touched.insert(m.name);
  }

  World& w;
  const std::string& user;
  std::set<std::string>& touched;
};

// Reads a length, which must be 16, then four 32-bit values of 4 bytes each. When `ok` comes back
// false the result is not to be used.
json readMark(bnet::Reader& r, bool& ok) {
  uint64_t len = 0;
  int32_t v[4] = {0, 0, 0, 0};
  ok = bnet::Fields(r).varint(len).fixed(v[0]).fixed(v[1]).fixed(v[2]).fixed(v[3]).ok() && len == 16;
  return markOf(v[0], v[1], v[2], v[3]);
}

// An empty query lists all guilds. The match is an exact substring, and the order follows the ids
// as strings, so "g10" comes between "g1" and "g2".
json searchList(World& w, const std::string& q) {
  json list = json::array();
  for (const auto& [id, g] : w.guilds)
    if (q.empty() || g.name.find(q) != std::string::npos) list.push_back(summary(g));
  return list;
}

// Runs one guild frame; false when it is not one.
bool guildFrame(World& w, Peer& p, const Frame& f, const std::string& user, std::set<std::string>& touched,
                std::string& okOp, std::string& okName, std::string& error) {
  bnet::Reader r = bnet::reader(f.payload);
  Ops ops(w, user, touched);
  std::string a, b;
  switch (f.opcode) {
    case op::GuildInfo:
      p.send(op::GuildPanel, write_guild_panel(panelFor(w, user).dump()));
      return true;
    case op::GuildSearch:
      if (bnet::Fields(r).str(a, 128).ok()) p.send(op::GuildList, write_guild_list(a, searchList(w, a).dump()));
      return true;
    case op::GuildCreate: {
      uint8_t open = 1;
      bool markOk = false;
      // A malformed frame counts as handled but leaves okOp empty, so onGuildFrame stops without
      // an answer.
      if (!bnet::Fields(r).str(a, 128).ok()) return true;
      const json mark = readMark(r, markOk);
      if (!markOk || !bnet::Fields(r).byte(open).str(b, 1024).ok()) return true;
      error = ops.create(a, mark, open != 0, b);
      okOp = "create";
      okName = a;
      return true;
    }
    case op::GuildJoin:
      if (!bnet::Fields(r).str(a, 8).str(b, 32).ok()) return true;
      error = ops.join(a, b);
      okOp = a;
      // Looked up after the operation, and only when the id exists: operator[] alone would add an
      // empty guild to the map.
      okName = w.guilds.count(b) ? w.guilds[b].name : std::string();
      return true;
    case op::GuildCancel:
      error = ops.cancel();
      okOp = "cancel";
      return true;
    case op::GuildMemberOp:
      if (!bnet::Fields(r).str(a, 16).str(b, 128).ok()) return true;
      error = ops.member(a, b);
      okOp = a;
      okName = b;
      return true;
    case op::GuildLeave:
    case op::GuildDisband:
      error = ops.leave(f.opcode == op::GuildDisband);
      okOp = f.opcode == op::GuildDisband ? "disband" : "leave";
      return true;
    case op::GuildNotice:
      if (!bnet::Fields(r).str(a, 1600).ok()) return true;
      error = ops.settings(op::GuildNotice, a, nullptr, false, false, false, false);
      okOp = "notice";
      return true;
    case op::GuildSettings: {
      uint8_t hasMark = 0, hasOpen = 0, open = 0, hasIntro = 0;
      bool markOk = false;
      if (!bnet::Fields(r).byte(hasMark).ok()) return true;
      // The mark is read even when hasMark is 0, because the fields behind it can only be reached
      // by reading past it.
      const json mark = readMark(r, markOk);
      if (!markOk || !bnet::Fields(r).byte(hasOpen).byte(open).byte(hasIntro).str(a, 1024).ok()) return true;
      error = ops.settings(op::GuildSettings, a, mark, hasMark, hasOpen, open, hasIntro);
      okOp = "settings";
      return true;
    }
    default:
      return false;
  }
}

// A guild chat line to every member online, kept for the panel's history.
void relayChat(World& w, Peer& p, const Frame& f, const std::string& user,
               const std::function<void(std::function<void(Peer&)>)>& post,
               const std::function<std::string(int)>& userOf, const std::shared_ptr<World>& state) {
  std::string text;
  bnet::Reader r = bnet::reader(f.payload);
  Guild* g = guildOf(w, user);
  if (!bnet::Fields(r).str(text, 400).ok() || text.empty()) return;
  if (!g) return refuse(p, "NO_GUILD");
  g->chat.push_back({{"from", user}, {"text", text}});
  if (g->chat.size() > 60) g->chat.pop_front();
  bnet::ChatItemRec item;
  item.scope = "guild";
  item.name = user;
  item.text = text;
  item.ts = static_cast<uint64_t>(std::time(nullptr));
  // The id is copied rather than the Guild pointer, since the guild may be disbanded before the
  // posted step runs.
  const std::string id = g->id;
  post([state, userOf, id, line = write_chat_line(item)](Peer& to) {
    const std::string who = userOf(to.id());
    std::lock_guard<std::mutex> hold(state->mu);
    // Membership is checked again when the step runs, so a player who has left by then does not
    // get the line.
    auto it = state->guilds.find(id);
    if (it != state->guilds.end() && memberOf(it->second, who)) to.send(op::ChatLine, line);
  });
}

// One frame of a logged-in or guest connection; false lets it fall through.
bool onGuildFrame(const std::shared_ptr<World>& state, const std::function<std::string(int)>& userOf,
                  const std::function<void(std::function<void(Peer&)>)>& post, Peer& p, const Frame& f) {
  if (f.opcode < op::GuildInfo || f.opcode > op::GuildChat) return false;
  const std::string user = userOf(p.id());
  if (user.empty()) return false;
  World& w = *state;
  // Held until this function returns, including the calls to post. The posted steps lock the same
  // mutex, so post must queue them and not run them inside the call.
  std::lock_guard<std::mutex> hold(w.mu);
  w.online.insert(user);
  if (f.opcode == op::GuildChat) {
    relayChat(w, p, f, user, post, userOf, state);
    return true;
  }
  std::set<std::string> touched;
  std::string okOp, okName, error;
  if (!guildFrame(w, p, f, user, touched, okOp, okName, error)) return false;
  if (okOp.empty()) return true;
  if (!error.empty()) {
    refuse(p, error.c_str());
    return true;
  }
  p.send(op::GuildOk, write_guild_ok(okOp, okName));
  if (okOp == "join" || okOp == "create" || okOp == "apply" || okOp == "cancel")
    p.send(op::GuildList, write_guild_list("", searchList(w, "").dump()));
  // Every member, applicant or expelled player concerned gets the new panel.
  post([state, userOf, touched](Peer& to) {
    // The panel is built when the step runs, so it shows the guild as it stands then, from that
    // player's own view.
    const std::string who = userOf(to.id());
    if (!touched.count(who)) return;
    std::lock_guard<std::mutex> hold(state->mu);
    to.send(op::GuildPanel, write_guild_panel(panelFor(*state, who).dump()));
  });
  return true;
}

}  // namespace demo_guilds_impl

// The hook set earlier sees a frame first and can consume it. The captured shared_ptr keeps the
// World alive as long as the new hook exists.
void addDemoGuilds(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                   std::function<void(std::function<void(Peer&)>)> post) {
  auto state = std::make_shared<demo_guilds_impl::World>();
  demo_guilds_impl::seedWorld(*state);
  auto next = opts.before;
  opts.before = [state, next, userOf, post](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    return demo_guilds_impl::onGuildFrame(state, userOf, post, p, f);
  };
}

}  // namespace ts
