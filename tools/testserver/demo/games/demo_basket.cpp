/*
 * Runs an egg-smashing game with a coupon shop, keeping its accounts in memory. A basket frame is
 * decoded by the hook at the end, passed to op with the player's name, and answered with either a
 * fresh picture of the basket or shop or an error code. Breaking eggs spends baskets and hammers
 * and earns the coupons that the shop takes. Errors travel through the code argument, and an empty
 * code means success.
 */
#include "demo/games/demo_basket.h"

#include <algorithm>
#include <utility>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"

namespace ts {

namespace {

// Normal breaks between two gold turns, and the eggs of a gold turn.
constexpr int64_t kBreaksToGold = 6, kGoldEggs = 5;

// The round of prizes the eggs hold, one after another.
json prizeAt(int64_t n, bool gold) {
  static const json kPrizes = json::parse(R"([
    {"kind": "gold", "name": "500 vàng", "qty": 500, "vspr": "Item/PrizeGold", "coupons": 1},
    {"name": "Kẹo dẻo", "id": "item:jellycandy", "qty": 2, "vspr": "Item/PrizeCandy", "coupons": 2},
    {"kind": "exp", "name": "Kinh nghiệm", "qty": 5, "vspr": "Item/PrizeExp", "coupons": 1},
    {"name": "Mũ len sọc", "id": "item:stripehat", "vspr": "Item/PrizeHat", "coupons": 3},
    {"name": "Búa gỗ", "id": "item:woodhammer", "qty": 1, "vspr": "Item/HammerWood"}
  ])");
  static const json kGold = json::parse(R"([
    {"kind": "jackpot", "name": "Hũ vàng 2.000", "qty": 2000, "vspr": "Item/PrizeJar", "coupons": 5},
    {"name": "Kẹo dẻo", "id": "item:jellycandy", "qty": 5, "vspr": "Item/PrizeCandy", "coupons": 4}
  ])");
  const json& list = gold ? kGold : kPrizes;
  // The running count picks the prize, so the order is fixed: normal break 7 takes entry 7 % 5 =
  // 2, the experience prize.
  return list[static_cast<size_t>(n) % list.size()];
}

// The coupon shop's shelf.
const json& shelf() {
  static const json kShelf = json::parse(R"([
    {"id": "item:cp_cap", "name": "Mũ lưỡi trai sao", "cprice": 8, "vspr": "Item/CouponCap"},
    {"id": "item:cp_scarf", "name": "Khăn quàng gió", "cprice": 10, "vspr": "Item/CouponScarf"},
    {"id": "item:cp_wing", "name": "Cánh bướm giấy", "cprice": 25, "vspr": "Item/CouponWing"},
    {"id": "item:cp_glass", "name": "Kính râm tròn", "cprice": 12, "vspr": "Item/CouponGlass"},
    {"id": "item:cp_bag", "name": "Ba lô mèo", "cprice": 15, "vspr": "Item/CouponBag"},
    {"id": "item:cp_boot", "name": "Ủng mưa vàng", "cprice": 9, "vspr": "Item/CouponBoot"},
    {"id": "item:cp_flag", "name": "Cờ đuôi nheo", "cprice": 6, "vspr": "Item/CouponFlag"},
    {"id": "item:cp_star", "name": "Sao lấp lánh", "cprice": 30, "vspr": "Item/CouponStar"},
    {"id": "item:cp_balloon", "name": "Bóng bay đỏ", "cprice": 5, "vspr": "Item/CouponBalloon"}
  ])");
  return kShelf;
}

// The pointer leads into the static shelf and so stays valid; an unknown id gives nullptr.
const json* shelfItem(const std::string& id) {
  for (const json& item : shelf())
    if (item.value("id", "") == id) return &item;
  return nullptr;
}

}  // namespace

DemoBasket::Account& DemoBasket::acct(const std::string& user) {
  // An account comes into being the first time its name is used, and only then gets the starting
  // hammers, so later calls don't refill them.
  auto [it, fresh] = accounts_.try_emplace(user);
  if (fresh)
    it->second.hlist = json::parse(R"([
      {"id": "item:woodhammer", "name": "Búa gỗ", "n": 5, "vspr": "Item/HammerWood"},
      {"id": "item:ironhammer", "name": "Búa sắt", "n": 2, "vspr": "Item/HammerIron"}
    ])");
  return it->second;
}

void DemoBasket::newEggs(Account& a) {
  for (Egg& e : a.eggs) e = Egg{};
  // With paid cleared, the next normal break takes a new basket.
  a.paid = false;
}

json DemoBasket::basketOf(const Account& a) const {
  int64_t hammers = 0;
  for (const json& h : a.hlist) hammers += h.value("n", 0);
  // The default kind is the first one the player still has.
  std::string hdef = a.hlist.empty() ? std::string() : a.hlist[0].value("id", "");
  // If no kind has any left, hdef stays at the first of the list. With 0 wood and 2 iron hammers
  // it is the iron one.
  for (const json& h : a.hlist)
    if (h.value("n", 0) > 0) {
      hdef = h.value("id", "");
      break;
    }
  json eggs = json::array();
  // An unbroken egg is sent without any prize.
  for (const Egg& e : a.eggs) eggs.push_back(e.broken ? json{{"broken", true}, {"got", e.got}} : json{{"broken", false}});
  return {{"baskets", a.baskets}, {"hammers", hammers}, {"coupons", a.coupons}, {"paid", a.paid},
          {"gold", a.gold},       {"event", event_},     {"hlist", a.hlist},     {"hdef", hdef},
          {"eggs", eggs}};
}

json DemoBasket::shopOf(const Account& a) const {
  json items = json::array();
  // Takes each item by value, since the owned mark differs per account and the shelf is shared.
  for (json item : shelf()) {
    auto it = a.owned.find(item.value("id", ""));
    // An entry alone doesn't mean ownership: the check in op reads owned[itemId], which adds a
    // false entry for an item not yet bought.
    item["owned"] = it != a.owned.end() && it->second;
    items.push_back(std::move(item));
  }
  return {{"items", items}, {"coupons", a.coupons}};
}

// Breaks one egg and returns the new basket. All refusals set code and return before anything is
// changed, so a failed break costs nothing.
json DemoBasket::breakEgg(Account& a, int idx, const std::string& itemId, std::string& code) {
  if (idx < 0 || idx >= 5) {
    code = "BAD_EGG";
    return {};
  }
  Egg& egg = a.eggs[idx];
  if (egg.broken) {
    code = "EGG_BROKEN";
    return {};
  }
  // Only the first break of a normal set needs a basket in stock; after that paid covers the rest.
  if (!a.gold && !a.paid && a.baskets <= 0) {
    code = "NO_BASKET";
    return {};
  }
  // Which hammer pays: the one asked for, else the default kind.
  json* hammer = nullptr;
  const std::string want = itemId.empty() ? "item:woodhammer" : itemId;
  for (json& h : a.hlist)
    if (h.value("id", "") == want) hammer = &h;
  bool free = a.gold;
  // A gold turn needs no hammer at all. The pointer may then be null, and it is used only inside
  // this branch.
  if (!a.gold) {
    if (!hammer) {
      code = "BAD_HAMMER";
      return {};
    }
    // During the event every second smash is on the house.
    free = event_ && a.eventHits % 2 == 1;
    // A free smash still has to name a kind from the player's list, but that kind may be used up.
    if (!free && hammer->value("n", 0) <= 0) {
      code = "NO_HAMMER";
      return {};
    }
    // Counts paid and free smashes alike, which makes them alternate: hit 0 is paid, hit 1 free,
    // hit 2 paid.
    if (event_) ++a.eventHits;
    if (!free) (*hammer)["n"] = hammer->value("n", 0) - 1;
    if (!a.paid) {
      --a.baskets;
      a.paid = true;
    }
  }
  // Must come before breaks is raised and before gold can change below, as both decide the prize.
  const json got = prizeAt(a.breaks, a.gold);
  egg.broken = true;
  egg.got = got;
  a.coupons += got.value("coupons", 0);
  ++a.breaks;
  // A gold turn comes after so many breaks, and ends with its last egg.
  if (a.gold) {
    // An egg breaks only once, so five counted breaks mean that all five are gone.
    if (--a.goldLeft <= 0) {
      a.gold = false;
      newEggs(a);
    }
  } else if (a.breaks % kBreaksToGold == 0) {
    a.gold = true;
    a.goldLeft = kGoldEggs;
    // The gold turn replaces the whole set, including eggs that were still unbroken.
    newEggs(a);
  }
  json basket = basketOf(a);
  // The prize is added separately because newEggs may just have cleared the egg that held it.
  basket["got"] = got;
  basket["free"] = free && !a.gold;
  return basket;
}

json DemoBasket::op(const std::string& user, const std::string& op, int idx, const std::string& itemId,
                    const std::string& to, std::string& code) {
  code.clear();
  if (!failNext_.empty()) {
    // A planted failure is used up by the one request it refuses, before the account is looked up.
    code = std::exchange(failNext_, std::string());
    return {};
  }
  Account& a = acct(user);
  if (op == "open" || op == "close") return {{"ok", true}, {"basket", basketOf(a)}};
  if (op == "break") {
    json basket = breakEgg(a, idx, itemId, code);
    return code.empty() ? json{{"ok", true}, {"basket", basket}} : json{};
  }
  if (op == "new") {
    if (a.gold) {
      code = "GOLD_TURN";
      return {};
    }
    // Drops the current set whether or not its eggs are broken. During a gold turn this is refused
    // above.
    newEggs(a);
    return {{"ok", true}, {"basket", basketOf(a)}};
  }
  if (op == "cshop") return {{"ok", true}, {"cshop", shopOf(a)}};
  if (op == "cbuy" || op == "cgift") {
    const json* item = shelfItem(itemId);
    const bool gift = op == "cgift";
    // The order of the tests matters: the price is read only once the item is known to exist.
    // Without a hasAccount function every gift to another player ends in USER_NOT_FOUND.
    if (!item)
      code = "ITEM_UNAVAILABLE";
    else if (gift && to == user)
      code = "GIFT_SELF";
    else if (gift && (!hasAccount || !hasAccount(to)))
      code = "USER_NOT_FOUND";
    else if (!gift && a.owned[itemId])
      code = "ALREADY_OWNED";
    else if (a.coupons < item->value("cprice", 0))
      code = "LOW_GCOUPON";
    if (!code.empty()) return {};
    // The giver pays for a gift too: 12 coupons less a scarf at 10 leave 2. The item goes to the
    // receiver, while the reply shows the giver's shop.
    a.coupons -= item->value("cprice", 0);
    if (gift)
      acct(to).owned[itemId] = true;
    else
      a.owned[itemId] = true;
    return {{"ok", true}, {"cshop", shopOf(a)}};
  }
  code = "BAD_OP";
  return {};
}

void addDemoBasket(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                   std::shared_ptr<DemoBasket> basket) {
  // The earlier hook is copied before the option is overwritten, so hooks form a chain in which
  // the older one gets each frame first.
  auto next = opts.before;
  opts.before = [=](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    if (f.opcode != op::Basket) return false;
    const std::string who = userOf(p.id());
    uint32_t id = 0;
    uint8_t idx = 0;
    std::string op, itemId, to, msg;
    bnet::Reader r = bnet::reader(f.payload);
    // The fields must be read in the order they have in the frame. A player without a name or a
    // frame that doesn't parse is passed on unanswered.
    if (who.empty() ||
        !bnet::Fields(r).fixed(id).str(op, 8).byte(idx).str(itemId, 64).str(to, 64).str(msg, 400).ok())
      return false;
    std::string code;
    const json body = basket->op(who, op, idx, itemId, to, code);
    // The request's id is sent back with the result, and a refusal carries an empty object as its
    // body. The local string op doesn't get in the way here, since a name before :: is looked up
    // among namespaces and types only.
    p.send(op::RequestReply, wire::reply(id, code.empty(), code, code.empty() ? body.dump() : "{}"));
    return true;
  };
}

}  // namespace ts
