/*
 * Answers quest lists, quest claims and title changes for the demo accounts. Missions come from a
 * fixed table, so their progress never moves; what changes is the set of claimed ids, kept per
 * account under a mutex in DemoTitles. addDemoTitles puts a handler in front of the link's
 * requests: it lets earlier handlers go first, reads the request id and text, and then calls
 * DemoTitles. Titles won and worn are written to the shared profile book, so later profile reads
 * are expected to show them.
 */
#include "demo/player/demo_titles.h"

#include <algorithm>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"

namespace ts {

namespace {

// `done` is stored on its own and isn't worked out from `prog` and `target`, so a row has to keep
// the three in agreement.
struct DemoMission {
  const char* id;
  const char* title;
  int tier, prog, target;
  bool done;
  const char* name;
  const char* desc;
};
// Every stage a mission row can show: nearly there, claimable, claimed,
// under way, barely begun, and a tier past the star scale.
constexpr DemoMission kMissions[] = {
    {"ach_win50", "Vua Diều Gió", 3, 41, 50, false, "Bách chiến", "Thắng 50 trận ở chế độ đội"},
    {"ach_fly", "Kẻ Săn Mây", 2, 20, 20, true, "Lướt gió", "Bay qua 20 bản đồ không rơi xuống nước"},
    {"ach_lamp", "Người Gác Hải Đăng", 1, 10, 10, true, "Đêm dài", "Chơi 10 trận sau nửa đêm"},
    {"ach_tower", "Bóng Ma Tháp Cổ", 1, 3, 10, false, "Leo tháp", "Vượt 10 tầng Tháp Boss"},
    {"ach_friend", "Bạn Của Muôn Nhà", 4, 1, 30, false, "Kết giao", "Kết bạn với 30 người chơi"},
    {"ach_salt", "Huyền Thoại Đảo Muối", 100, 0, 1, false, "Truyền thuyết", "Giữ hạng nhất mùa giải"},
};
// Put into each account's claimed set at the start. It must be the id of a finished mission, and
// its title is also in demoOwnedTitles, so the two lists agree.
constexpr const char* kFirstClaimed = "ach_lamp";

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown id.
const DemoMission* missionOf(const std::string& id) {
  for (const DemoMission& m : kMissions)
    if (id == m.id) return &m;
  return nullptr;
}

// An empty code means success, so the ok flag can't disagree with the code.
void titlesAnswer(Peer& p, uint32_t id, const std::string& code, const json& body) {
  p.send(op::RequestReply, wire::reply(id, code.empty(), code, body.dump()));
}

}  // namespace

json demoOwnedTitles() {
  return json::array({"Tân Binh Gan Dạ", "Người Gác Hải Đăng", "Tay Ném Cừ Khôi", "Mắt Đại Bàng", "Lữ Khách Phương Nam",
                      "Thợ Rèn Nhỏ", "Người Kể Chuyện"});
}

bool demoTitleWearable(const json& profile, const std::string& title) {
  // The empty title takes the worn one off, so it needs no ownership.
  if (title.empty()) return true;
  // value() throws on anything but an object, hence the test first.
  const json owned = profile.is_object() ? profile.value("titles", json::array()) : json::array();
  return owned.is_array() && std::find(owned.begin(), owned.end(), title) != owned.end();
}

// The caller must hold the mutex. The first call for an account creates its set with the starting
// claim in it.
std::set<std::string>& DemoTitles::claimedOf(const std::string& user) {
  auto it = claimed.find(user);
  if (it == claimed.end()) it = claimed.emplace(user, std::set<std::string>{kFirstClaimed}).first;
  return it->second;
}

bool DemoTitles::isMission(const std::string& id) { return missionOf(id) != nullptr; }

json DemoTitles::quests(const std::string& user) {
  // Fetched before the lock, so this mutex isn't held during the call. `this->` is needed because
  // the local variable has the member's name.
  json daily = this->daily.list(user);
  std::lock_guard<std::mutex> hold(mu);
  const std::set<std::string>& got = claimedOf(user);
  json ach = json::array();
  for (const DemoMission& m : kMissions)
    ach.push_back({{"id", m.id}, {"title", m.title}, {"tier", m.tier}, {"prog", m.prog}, {"target", m.target},
                   {"done", m.done}, {"claimed", got.count(m.id) > 0}, {"name", m.name}, {"desc", m.desc}});
  return {{"daily", daily}, {"ach", ach}, {"day", "demo"}, {"resetIn", 36000}};
}

// Of the demo rows, "ach_fly" can be claimed once, "ach_lamp" is claimed from the start and
// "ach_win50" isn't done. `title` is written on success alone.
std::string DemoTitles::claim(const std::string& user, const std::string& id, std::string& title) {
  const DemoMission* m = missionOf(id);
  if (!m) return "BAD_REQUEST";
  if (!m->done) return "QUEST_NOT_DONE";
  std::lock_guard<std::mutex> hold(mu);
  // insert() tests and records in one step under the lock, so of two claims at the same time just
  // one succeeds.
  if (!claimedOf(user).insert(id).second) return "QUEST_CLAIMED";
  title = m->title;
  return "";
}

void addDemoTitles(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                   std::function<json(const std::string& user)> profileOf, std::shared_ptr<DemoProfiles> book,
                   std::shared_ptr<DemoTitles> titles,
                   std::function<json(const std::string& user, int64_t gold)> credit) {
  // The earlier handler is copied before being replaced; the new one calls it first and does
  // nothing more when it has answered.
  auto next = opts.before;
  opts.before = [=](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    if (f.opcode != op::Quests && f.opcode != op::QuestClaim && f.opcode != op::Title) return false;
    const std::string who = userOf(p.id());
    uint32_t id = 0;
    bnet::Reader r = bnet::reader(f.payload);
    // An unknown account or a broken frame returns false without a reply, leaving the frame to
    // whatever comes next.
    if (who.empty() || !bnet::Fields(r).fixed(id).ok()) return false;
    if (f.opcode == op::Quests) {
      titlesAnswer(p, id, "", {{"ok", true}, {"quests", titles->quests(who)}});
      return true;
    }
    std::string arg;
    // Reads on from the same reader, after the request id. Mission ids are limited to 32, titles
    // to 128.
    if (!bnet::Fields(r).str(arg, f.opcode == op::QuestClaim ? 32 : 128).ok()) return false;
    if (f.opcode == op::QuestClaim && DemoDailyQuests::isDaily(arg)) {
      json body = {{"ok", true}};
      int64_t gold = 0;
      const std::string code = titles->daily.claim(who, arg, body, gold);
      // The gold goes to one balance, not both: through `credit` if given, else added to the
      // profile's "gold", where a value that isn't an integer counts as 0.
      if (code.empty() && gold > 0 && credit) {
        credit(who, gold);
      } else if (code.empty() && gold > 0) {
        const json had = profileOf(who).value("gold", json(0));
        book->setField(who, "gold", (had.is_number_integer() ? had.get<int64_t>() : 0) + gold);
      }
      // Read after the gold is paid, so the reply carries the new state.
      if (code.empty()) {
        body["quests"] = titles->quests(who);
        body["profile"] = profileOf(who);
      }
      titlesAnswer(p, id, code, code.empty() ? body : json::object());
      return true;
    }
    if (f.opcode == op::QuestClaim) {
      // Course quests and unknown ids are left to the other quest services.
      if (!DemoTitles::isMission(arg)) return false;
      std::string title;
      const std::string code = titles->claim(who, arg, title);
      if (code.empty()) {
        json owned = profileOf(who).value("titles", json::array());
        if (!owned.is_array()) owned = json::array();
        // The title is added just when it is missing, so the owned list gets no duplicates.
        if (std::find(owned.begin(), owned.end(), title) == owned.end()) owned.push_back(title);
        book->setField(who, "titles", owned);
      }
      const json body = code.empty() ? json{{"ok", true}, {"quests", titles->quests(who)}, {"title", title}}
                                     : json::object();
      titlesAnswer(p, id, code, body);
      return true;
    }
    const bool wearable = demoTitleWearable(profileOf(who), arg);
    // Also runs for the empty title, which overwrites the worn one.
    if (wearable) book->setField(who, "title", arg);
    titlesAnswer(p, id, wearable ? "" : "NOT_OWNED", wearable ? json{{"ok", true}} : json::object());
    return true;
  };
}

}  // namespace ts
