/*
 * Serves made-up ladder data that stays the same for an account because it is computed from a hash
 * of the user name. The frame hook picks the reply by op; a reveal first stores the visibility in
 * the profile book and then answers like "info" from a freshly read profile. Apart from that
 * visibility nothing is stored.
 */
#include "demo/player/demo_ladder.h"

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "demo/player/demo_info_page.h"

namespace ts {

namespace {

constexpr int64_t kSeason = 202611;

// FNV-1a over the name's bytes; the unsigned multiplication wraps at 32 bits on purpose. The same
// name gives the same record after a restart.
uint32_t nameHash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (const unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

json endedSeasons(uint32_t h) {
  json hist = json::array();
  const int64_t codes[] = {202608, 202605, 202602, 202511, 202508};
  for (int i = 0; i < 5; ++i) {
    // Each season reads the hash three bits further on, so grades vary between 1 and 10. The third
    // season gets rank 0 and reward 0.
    const int g = 1 + static_cast<int>((h >> (3 * i)) % 10);
    hist.push_back({{"s", codes[i]}, {"g", g}, {"sk", ""}, {"rk", i == 2 ? 0 : 5 + 11 * i}, {"wp", 900 + 130 * g},
                    {"w", 20 + i}, {"l", 11 + 2 * i}, {"rw", i == 2 ? 0 : 1000 * (g + 3)}});
  }
  return hist;
}

}  // namespace

json demoLadderRecord(const std::string& user, const json& profile) {
  // A hash of 1003 gives 1003 % 8 = 3, so grade 5, prev 2000 and next 2250, with 2000 + 1003 % 240
  // = 2043 points. The remainder is at most 239, which keeps the points below `next`.
  const uint32_t h = nameHash(user);
  const int g = 2 + static_cast<int>(h % 8);
  const int64_t prev = 1000 + 250 * (g - 1);
  // Only "hide" is taken from the stored record; the other members are computed anew. The
  // reference keeps the conditional's temporary alive until the function returns.
  const json& old = profile.is_object() && profile.contains("lad") && profile["lad"].is_object() ? profile["lad"]
                                                                                                   : json::object();
  return {{"g", g},
          {"wp", prev + static_cast<int64_t>(h % 240)},
          {"s", kSeason},
          {"prev", prev},
          {"next", prev + 250},
          {"w", 18 + static_cast<int>(h % 20)},
          {"l", 9 + static_cast<int>((h >> 5) % 15)},
          {"d", static_cast<int>((h >> 9) % 3)},
          {"hide", old.value("hide", false)},
          {"st", static_cast<int>((h >> 11) % 5)},
          {"mx", 6 + static_cast<int>((h >> 13) % 6)},
          {"rank", user == "demo" ? 12 : user == "demo2" ? 57 : 0}};
}

json demoLadderInfo(const std::string& user, const json& profile) {
  return {{"ok", true},
          {"lad", demoLadderRecord(user, profile)},
          {"win", 20},
          {"lose", 15},
          {"rewards", {20000, 200000, 150000, 120000, 90000, 70000, 50000, 40000, 30000, 25000, 300000}},
          {"minGames", 5},
          {"hist", endedSeasons(nameHash(user))}};
}

json demoLadderTop(const std::string& user) {
  static const char* const kNames[] = {"Hoạ Mi",   "Sơn Ca",  "Bạch Tuyết", "Phi Vân", "Gió Lộng", "Trúc Xanh",
                                       "Mây Hồng", "Lam Giang", "Thảo Nguyên", "Ngân Hà", "Sao Băng"};
  json top = json::array();
  // Rows 0 to 10 use the eleven names and row 11 is "demo", so a longer list needs more names.
  // That twelfth place has to agree with the rank 12 in demoLadderRecord and with "me" below.
  for (int i = 0; i < 12; ++i) {
    const std::string name = i == 11 ? "demo" : kNames[i];
    top.push_back({{"rk", i + 1}, {"name", name}, {"g", i < 10 ? 10 - i : 101}, {"wp", 4200 - 260 * i},
                   {"w", 60 - 3 * i}, {"l", 10 + i}});
  }
  return {{"ok", true}, {"season", kSeason}, {"me", user == "demo" ? 12 : 0}, {"top", top}};
}

void addDemoLadder(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                   std::function<json(const std::string& user)> profileOf, std::shared_ptr<DemoProfiles> book) {
  auto next = opts.before;
  opts.before = [=](Peer& p, const Frame& f) {
    // The info page's hook accepts "reveal" as well, so if it was added earlier it answers that op
    // and this one does not see it.
    if (next && next(p, f)) return true;
    if (f.opcode != op::Ladder) return false;
    const std::string who = userOf(p.id());
    uint32_t id = 0;
    std::string op;
    int64_t arg = 0;
    bnet::Reader r = bnet::reader(f.payload);
    // The ranked room's "cancel" belongs to the room service.
    if (who.empty() || !bnet::Fields(r).fixed(id).str(op, 8).ok()) return false;
    if (op != "info" && op != "top" && op != "reveal") return false;
    json reply;
    if (op == "top") {
      reply = demoLadderTop(who);
    } else {
      if (op == "reveal") {
        // The argument is read for "reveal" only, so "info" and "top" are accepted without one.
        if (!bnet::Fields(r).zigzag(arg).ok()) return false;
        book->setField(who, "lad", demoLadAfterReveal(profileOf(who), arg));
      }
      reply = demoLadderInfo(who, profileOf(who));
    }
    p.send(op::RequestReply, wire::reply(id, true, "", reply.dump()));
    return true;
  };
}

}  // namespace ts
