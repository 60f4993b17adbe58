/*
 * Answers the event mini-game requests from per-account state kept in memory. A frame is decoded
 * by the hook set in addDemoEvents, handed to answer, which takes the lock and picks the game's
 * operation, and the resulting JSON goes back as the reply. The games of an account draw from one
 * prize rotation, so a draw in one shifts what the next gives. Nothing runs on a timer: fruit and
 * rice are worked out from elapsed time when asked for. The private helpers rely on the caller
 * holding the mutex, which is not recursive, so profiles are fetched only after answer has
 * released it.
 */
#include "demo/games/demo_events.h"

#include <algorithm>
#include <climits>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "demo/player/player.h"

namespace ts {

namespace {

constexpr int64_t kRiceEverySec = 600;
constexpr int64_t kRiceMax = 11;
constexpr int64_t kFeedsPerDay = 11;
constexpr int64_t kFruitEverySec = 20;
constexpr int kTreeMax[2] = {6, 12};

const char* const kFruitNames[2] = {"Quả táo đỏ", "Quả sao băng"};

// The lottery's and the box's prizes, in turn.
const json kPrizes = json::parse(R"([
  {"kind": "item", "id": "item:jellycandy", "name": "Kẹo dẻo", "qty": 2, "vspr": "Item/PrizeCandy", "grade": 0},
  {"kind": "item", "id": "item:stripehat", "name": "Mũ len sọc", "qty": 1, "vspr": "Item/PrizeHat", "grade": 2},
  {"kind": "exp", "name": "EXP", "qty": 150, "grade": 1},
  {"kind": "item", "id": "item:cp_wing", "name": "Cánh bướm giấy", "qty": 1, "vspr": "Item/CouponWing", "grade": 3},
  {"kind": "item", "id": "item:cp_scarf", "name": "Khăn quàng gió", "qty": 1, "vspr": "Item/CouponScarf", "grade": 0}
])");

// The ticket kinds as the shop sells them, so that the dialog's MUA hands
// the buy dialog a priced item.
const json& tickets() {
  // Built on the first call, so demoShopItem does not run during static initialisation.
  static const json list = json::array({demoShopItem("item:bbticket"), demoShopItem("item:bbticket_gold")});
  return list;
}

json err(const std::string& code) { return {{"ok", false}, {"error", code}}; }

// Uses the steady clock, so setting the system time neither ripens fruit nor takes rice away.
// Parts of a second are dropped.
int64_t secondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

DemoEvents::DemoEvents() : since(std::chrono::steady_clock::now()) {}

void DemoEvents::failNext(const std::string& code) {
  std::lock_guard<std::mutex> g(mu);
  failCode = code;
}

// Takes precedence over failNext: with both armed, the first request gets silence and the second
// the error.
void DemoEvents::holdNext() {
  std::lock_guard<std::mutex> g(mu);
  hold = true;
}

void DemoEvents::useCat(bool on) {
  std::lock_guard<std::mutex> g(mu);
  cat = on;
}

// The first mention of a user creates the account with its starting goods. The reference stays
// valid when other accounts are added, since map nodes do not move.
DemoEvents::Account& DemoEvents::account(const std::string& user) { return accounts[user]; }

// The one place that ties item ids to counters. Null means the item is not an event good, which
// receive reports as false.
int* DemoEvents::countOf(Account& a, const std::string& itemId) {
  if (itemId == "item:bbticket") return &a.tickets;
  if (itemId == "item:bbticket_gold") return &a.goldTickets;
  if (itemId == "item:bearkey") return &a.bearKeys;
  if (itemId == "item:bigbox") return &a.boxes;
  return nullptr;
}

// A negative qty counts as zero, so this path cannot lower a count.
bool DemoEvents::receive(const std::string& user, const std::string& itemId, int64_t qty) {
  std::lock_guard<std::mutex> g(mu);
  int* count = countOf(account(user), itemId);
  if (!count) return false;
  // Held below the counter's top, however often an account buys.
  *count = static_cast<int>(std::clamp<int64_t>(int64_t{*count} + std::max<int64_t>(qty, 0), 0, INT_MAX));
  return true;
}

// Overwrites these entries instead of adding to them, so the counts here are the ones that hold,
// and laying them over twice does no harm.
void DemoEvents::overlay(const std::string& user, json& profile) {
  std::lock_guard<std::mutex> g(mu);
  const Account& a = account(user);
  json& inv = profile["inventory"];
  if (!inv.is_object()) inv = json::object();
  inv["item:bbticket"] = a.tickets;
  inv["item:bbticket_gold"] = a.goldTickets;
  inv["item:bigbox"] = a.boxes;
  inv["item:bearkey"] = a.bearKeys;
  profile["gcoupon"] = a.coupons;
}

// The round number picks the prize modulo the five entries: round 7 gives index 2, the EXP prize.
json DemoEvents::prize(Account& a) { return kPrizes[static_cast<size_t>(a.round++) % kPrizes.size()]; }

// Fruits ripen one every 20 s after planting, up to the tree's maximum.
json DemoEvents::plant(Account& a) {
  // Besides reporting, this brings each growing tree's ripe count up to date, so code that reads
  // ripe must call it first.
  json st = json::array(), max = json::array(), ripe = json::array(), got = json::array(), left = json::array(),
       names = json::array();
  for (int w = 0; w < 2; ++w) {
    Tree& t = a.trees[w];
    // Stays -1 when no further fruit is due, because the tree is not growing or is full.
    int64_t l = -1;
    if (t.st == 2) {
      const int64_t sec = secondsSince(t.plantedAt);
      // After 50 s two fruits are ripe and the next is due in 10 s. The first tree is full after
      // 120 s, the second after 240 s.
      t.ripe = static_cast<int>(std::min<int64_t>(kTreeMax[w], sec / kFruitEverySec));
      if (t.ripe < kTreeMax[w]) l = kFruitEverySec - sec % kFruitEverySec;
    }
    st.push_back(t.st);
    max.push_back(kTreeMax[w]);
    ripe.push_back(t.ripe);
    got.push_back(t.got);
    left.push_back(l);
    json n = json::array();
    for (int k = 0; k < kTreeMax[w]; ++k) n.push_back(std::string(kFruitNames[w]) + " " + std::to_string(k + 1));
    names.push_back(n);
  }
  return {{"st", st}, {"max", max}, {"ripe", ripe}, {"got", got}, {"left", left}, {"names", names}, {"seeds", a.seeds}};
}

json DemoEvents::plantOp(Account& a, const std::string& op, int idx) {
  if (op == "open") return {{"ok", true}, {"plant", plant(a)}};
  if ((op != "plant" && op != "harvest") || idx < 0 || idx > 1) return err("BAD_OP");
  Tree& t = a.trees[idx];
  plant(a);  // brings the fruits up to date
  if (op == "plant") {
    if (t.st == 2) return err("PLANT_DONE");
    // Only the second tree costs a seed, and it is taken after the refusals have been passed.
    if (idx == 1 && a.seeds < 1) return err("PLANT_NO_SEED");
    if (idx == 1) --a.seeds;
    t = Tree{2, 0, 0, std::chrono::steady_clock::now()};
    return {{"ok", true}, {"plant", plant(a)}};
  }
  if (t.st != 2) return err("PLANT_NONE");
  if (t.ripe <= t.got) return err("PLANT_NOT_RIPE");
  json list = json::array();
  // One prize for each fruit ripened since the last harvest: with 5 ripe and 2 already picked,
  // three are drawn.
  for (int k = t.got; k < t.ripe; ++k) list.push_back(prize(a));
  t.got = t.ripe;
  // A bare tree may be planted again.
  if (t.got >= kTreeMax[idx]) t = Tree{idx == 0 ? 1 : 0, 0, 0, {}};
  json p = plant(a);
  p["gotList"] = list;
  return {{"ok", true}, {"plant", p}};
}

// Rice is counted from the server's start, the same for all accounts: 3 at once and one more every
// 600 s, up to 11, less what was fed. After 1500 s with 3 fed, 5 - 3 = 2 remain and the next comes
// in 300 s.
json DemoEvents::care(Account& a) {
  const int64_t sec = secondsSince(since);
  const int64_t earned = std::min(kRiceMax, 3 + sec / kRiceEverySec);
  const int64_t rice = std::max<int64_t>(0, earned - a.riceFed);
  const int64_t left = earned >= kRiceMax ? -1 : kRiceEverySec - sec % kRiceEverySec;
  return {{"on", true}, {"type", cat ? "cat" : "dog"}, {"rice", rice}, {"left", left},
          {"used", a.used}, {"max", kFeedsPerDay}, {"cards", a.cards}};
}

json DemoEvents::careOp(Account& a, const std::string& op) {
  if (op == "open") return {{"ok", true}, {"care", care(a)}};
  if (op != "feed") return err("BAD_OP");
  // Taken from the same calculation that the client is shown, so one feed uses up exactly the rice
  // on display.
  const int64_t rice = care(a)["rice"].get<int64_t>();
  if (rice <= 0) return err("CARE_NO_RICE");
  json list = json::array();
  for (int64_t i = 0; i < rice; ++i) list.push_back(prize(a));
  const bool before = a.used >= kFeedsPerDay;
  a.riceFed += static_cast<int>(rice);
  a.used += static_cast<int>(rice);
  // Compares before and after, so the card comes only with the feed that reaches the limit, even
  // when that feed jumps past several counts.
  const bool card = !before && a.used >= kFeedsPerDay;
  if (card) ++a.cards;
  json c = care(a);
  c["gotList"] = list;
  c["card"] = card;
  c["permNow"] = card && a.cards == 8;
  return {{"ok", true}, {"care", c}};
}

json DemoEvents::bing(Account& a) {
  // The first ticket kind stands in when the selection matches none in the list.
  json item = tickets()[0];
  for (const json& t : tickets())
    if (t["id"] == a.sel) item = t;
  return {{"ticketItem", item}, {"list", tickets()}, {"sel", a.sel}};
}

json DemoEvents::bingOp(Account& a, const std::string& op, int n, const std::string& itemId) {
  if (op == "open" || op == "close") return {{"ok", true}, {"bing", bing(a)}};
  if (op != "draw" || (n != 1 && n != 5)) return err("BAD_OP");
  // The choice is stored before the ticket check, so it is remembered even if the draw is refused.
  if (!itemId.empty()) a.sel = itemId;
  // Within this branch countOf cannot return null, which the dereference depends on.
  if (a.sel == "item:bbticket" || a.sel == "item:bbticket_gold") {
    int& count = *countOf(a, a.sel);
    if (count < n) return err("NO_TICKET");
    count -= n;
  }
  json got = json::array(), rest = json::array();
  for (int i = 0; i < n; ++i) got.push_back(prize(a));
  // A single draw also takes four more prizes for the rest list, so either size moves the rotation
  // on by five.
  if (n == 1)
    for (int i = 0; i < 4; ++i) rest.push_back(prize(a));
  a.coupons += n;
  json b = bing(a);
  b["got"] = got;
  b["rest"] = rest;
  b["cadd"] = n;
  return {{"ok", true}, {"bing", b}};
}

json DemoEvents::boxOp(Account& a, const std::string& op) {
  if (op == "open" || op == "close") return {{"ok", true}};
  if (op != "use") return err("BAD_OP");
  if (a.boxes < 1) return err("NO_ITEM");
  --a.boxes;
  // Read before prize advances the round, so the memo test sees the number that chose this prize.
  const int round = a.round;
  json box = {{"got", prize(a)}};
  // Every third box carries a greeting instead of the prize line.
  if (round % 3 == 2) box["memo"] = "Chúc bạn một ngày thật vui!";
  return {{"ok", true}, {"box", box}};
}

void DemoEvents::setProfileOf(std::function<json(const std::string& user)> f) {
  std::lock_guard<std::mutex> g(mu);
  profileOf = std::move(f);
}

// Copies the function under the lock but calls it after release: a profile maker that runs overlay
// locks the same mutex and would otherwise deadlock.
json DemoEvents::profileFor(const std::string& user) {
  std::function<json(const std::string&)> f;
  {
    std::lock_guard<std::mutex> g(mu);
    f = profileOf;
  }
  return f ? f(user) : json();
}

// One lock covers the whole request, so operations never interleave. An armed hold or failure is
// used up before the account is touched.
json DemoEvents::answer(const std::string& user, const std::string& game, const std::string& op, int idx, int n,
                        const std::string& itemId, int flag) {
  std::lock_guard<std::mutex> g(mu);
  if (hold) {
    hold = false;
    return nullptr;
  }
  if (!failCode.empty()) {
    const std::string code = failCode;
    failCode.clear();
    return err(code);
  }
  Account& a = account(user);
  if (game == "plant") return plantOp(a, op, idx);
  if (game == "care") return careOp(a, op);
  if (game == "bing") return bingOp(a, op, n, itemId);
  if (game == "box") return boxOp(a, op);
  if (game == "bear") return bearOp(a, op, idx, flag);
  if (game == "marble") return marbleOp(a, op, idx);
  return err("BAD_GAME");
}

WardrobeHooks withDemoEvents(WardrobeHooks hooks, std::weak_ptr<DemoEvents> events) {
  hooks.finish = [finish = std::move(hooks.finish), events](const std::string& user, json& profile) {
    // The earlier hook runs first, so the event counts are laid over whatever it writes.
    if (finish) finish(user, profile);
    if (auto ev = events.lock()) ev->overlay(user, profile);
  };
  hooks.kept = [events](const std::string& user, const std::string& itemId, int64_t qty) {
    auto ev = events.lock();
    // Once the games are gone this returns false, the same answer as for an item they do not keep.
    return ev && ev->receive(user, itemId, qty);
  };
  return hooks;
}

void addDemoEvents(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                   std::shared_ptr<DemoEvents> events) {
  auto next = opts.before;
  opts.before = [=](Peer& p, const Frame& f) {
    // A hook set earlier sees the frame first and can claim it.
    if (next && next(p, f)) return true;
    if (f.opcode != op::Gacha) return false;
    const std::string who = userOf(p.id());
    uint32_t id = 0;
    uint8_t idx = 0, n = 0, flag = 0;
    std::string game, op, itemId;
    bnet::Reader r = bnet::reader(f.payload);
    // The request id, game and operation are required; without them or a known user the frame is
    // left unclaimed.
    if (who.empty() || !bnet::Fields(r).fixed(id).str(game, 8).str(op, 12).ok()) return false;
    // Older frames end after the operation.
    bnet::Fields(r).byte(idx).byte(n).byte(flag).str(itemId, 32);
    json body = events->answer(who, game, op, idx, n, itemId, flag);
    // Null comes from holdNext: the frame counts as handled, yet no reply is sent.
    if (body.is_null()) return true;
    if (game == "bear" || game == "bing" || game == "box") {
      // Fetched after the operation, so the counts in it already reflect what was just spent.
      const json profile = events->profileFor(who);
      if (profile.is_object()) body["profile"] = profile;
    }
    // Errors travel in the body, as the service sends them.
    p.send(op::RequestReply, wire::reply(id, true, "", body.dump()));
    return true;
  };
}

}  // namespace ts
