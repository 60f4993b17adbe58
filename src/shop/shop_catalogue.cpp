// What the shop shows: the paged catalogue of a category, the featured
// lists, the adventure "use" list and sale items, and the character names.
// One list request is in flight at a time; a newer one asked for meanwhile
// throws the older answer away.
#include <algorithm>
#include <charconv>

#include "records/records.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "shop/shop.h"

ShopState SHOPS;
bool shopBusy = false;
bool shopAgain = false;
uint32_t shopRetryAt = 0;
bool rpgUseDone = false;
json rpgUseList = json::array();

json charCatalog = json::object();
json charAbility = json::object();
bool charCatalogLoaded = false;

namespace {

// How long a failed list request waits before it is asked again.
constexpr uint32_t kShopRetryMs = 1200;
// The adventure "use" list comes in pages of this size, up to this offset.
constexpr int64_t kRpgUsePage = 200;
constexpr int64_t kRpgUseLastOffset = 2000;

bool isError(const json& reply) { return reply.is_object() && reply.contains("error"); }

// The common head of every list answer: a newer request asked for while
// this one was out wins, and an error leaves the lists for a retry. True
// when the answer is to be used.
bool listAnswerUsable(const json& reply) {
  if (shopAgain) {
    shopBusy = shopAgain = false;
    shopLoad();
    return false;
  }
  if (isError(reply)) {
    shopRetryAt = nowTicks() + kShopRetryMs;
    shopBusy = false;
    return false;
  }
  return true;
}

// The first `keep` entries of a featured list that the shop shows, read
// where they stand; an empty list for anything but a list.
json featuredShown(const json& list, size_t keep) {
  return list.is_array() ? dropConsItems(list, keep) : json::array();
}

void featuredReply(const json& reply) {
  if (!listAnswerUsable(reply)) return;
  SHOPS.loading = false;
  SHOPS.hot = featuredShown(jsonnum::at(reply, "hot"), kShopHotShown);
  SHOPS.newItems = featuredShown(jsonnum::at(reply, "new"), kShopNewShown);
  shopBusy = false;
}

// Adventure sale items whose name holds the search text come first, and the
// server's entries fill the page up to ten; the adventure matches are never cut.
json withRpgMatches(const json& serverItems) {
  json out = json::array();
  for (uint32_t id : rpgSaleIds()) {
    json item = rpgShopItem(id);
    if (item["name"].get<std::string>().find(SHOPS.search) != std::string::npos) out.push_back(std::move(item));
  }
  for (const json& e : serverItems) {
    if (out.size() > 9) break;
    out.push_back(e);
  }
  return out;
}

void pagedReply(const json& reply) {
  if (!listAnswerUsable(reply)) return;
  SHOPS.loading = false;
  const json& items = jsonnum::at(reply, "items");
  SHOPS.items = items.is_array() ? dropConsItems(items, kShopPageShown) : json::array();
  SHOPS.total = mread::i(reply, "total", 0);
  if (shopRpgMode && SHOPS.page == 0 && !SHOPS.search.empty() && rpgCatReady)
    SHOPS.items = withRpgMatches(SHOPS.items);
  shopBusy = false;
  if (shopAgain) {
    shopAgain = false;
    shopLoad();
  }
}

// The end of the "use" chain: whatever was fetched stays.
void rpgUseFinished() {
  rpgUseDone = true;
  shopBusy = false;
  if (shopAgain) {
    shopAgain = false;
    shopLoad();
  }
}

void rpgUseReply(int64_t offset, const json& reply) {
  if (shopAgain) {
    shopBusy = shopAgain = false;
    shopLoad();
    return;
  }
  if (isError(reply)) {
    shopRetryAt = nowTicks() + kShopRetryMs;
    shopBusy = false;
    if (shopAgain) {
      shopAgain = false;
      shopLoad();
    }
    return;
  }
  const json& items = jsonnum::at(reply, "items");
  int64_t n = 0;
  if (items.is_array()) {
    // A page holds what was asked for; entries past it are not read.
    n = std::min(static_cast<int64_t>(items.size()), kRpgUsePage);
    for (int64_t i = 0; i < n; ++i) {
      const json& e = items[static_cast<size_t>(i)];
      if (!(e.is_object() && jsonnum::at(e, "cons").is_string())) rpgUseList.push_back(e);
    }
  }
  const int64_t total = mread::numI64(jsonnum::at(reply, "total"), 0);
  if (n > 0 && offset + n < total && offset < kRpgUseLastOffset) {
    shopRpgFetch(offset + n);
    return;
  }
  rpgUseFinished();
}

bool isRpgUseTab() { return shopRpgMode && SHOPS.cat == "use" && SHOPS.search.empty(); }

}  // namespace

void shopLoad() {
  // The adventure "use" tab is put together here from its whole list.
  if (isRpgUseTab()) {
    if (rpgUseDone) return;
    SHOPS.loading = true;
    if (shopBusy) {
      shopAgain = true;
      return;
    }
    shopBusy = true;
    rpgUseList = json::array();
    shopRpgFetch(0);
    return;
  }
  // Anything else is one request at a time; one asked for meanwhile follows it.
  SHOPS.loading = true;
  if (shopBusy) {
    shopAgain = true;
    return;
  }
  shopBusy = true;
  if (SHOPS.cat == "special" && SHOPS.search.empty()) {
    apiRequest("GET", "/api/shop?type=featured", nullptr, featuredReply);
    return;
  }
  const std::string type = SHOPS.cat == "special" ? "" : SHOPS.cat;
  std::string path = "/api/shop?type=" + type + "&offset=" + std::to_string(int64_t{SHOPS.page} * 10) +
                     "&limit=10";
  if (!SHOPS.search.empty()) path += "&q=" + urlEscape(SHOPS.search);
  if (SHOPS.cat.rfind("av:", 0) == 0) {
    if (SHOPS.avChar.empty()) SHOPS.avChar = SHOPS.pickChar.empty() ? myCharId() : SHOPS.pickChar;
    path += "&char=" + urlEscape(avBaseCid(SHOPS.avChar));
  }
  apiRequest("GET", path, nullptr, pagedReply);
}

void shopRpgFetch(int64_t offset) {
  apiRequest("GET", "/api/shop?type=use&offset=" + std::to_string(offset) + "&limit=" + std::to_string(kRpgUsePage),
             nullptr, [offset](const json& reply) { rpgUseReply(offset, reply); });
}

void rqShopCatReload() {
  if (!loggedIn) return;
  rpgCatReady = false;
  rpgCatAskedAt = rqState.catAt = nowTicks();
  // The catalogue must never be dropped as a duplicate of a request under way.
  const bool busy = rqState.busy;
  rqState.busy = false;
  rqOp({{"op", "cat"}}, [](const json&) { rpgCatReady = true; });
  if (busy) rqState.busy = true;
}

json dropConsItems(const json& list, size_t keep) {
  if (!list.is_array()) return list;
  json out = json::array();
  for (const json& e : list) {
    if (out.size() >= keep) break;
    if (!shopRpgMode || !(e.is_object() && jsonnum::at(e, "cons").is_string())) out.push_back(e);
  }
  return out;
}

std::vector<uint32_t> rpgSaleIds() {
  std::vector<uint32_t> ids;
  const json& items = jsonnum::at(rqState.cat, "items");
  if (!items.is_object()) return ids;
  const bool xuOn = jsonnum::at(rqState.cat, "xu_on") == true;
  for (auto it = items.begin(); it != items.end(); ++it) {
    const json& e = it.value();
    if (jsonnum::at(e, "sell") != true) continue;
    const json& gold = jsonnum::at(e, "gold");
    const json& xu = jsonnum::at(e, "xu");
    const bool priced = (gold.is_number() && gold.get<double>() > 0) || (xuOn && xu.is_number() && xu.get<double>() > 0);
    if (!priced) continue;
    // A key that is not a plain decimal number names no item.
    const std::string& key = it.key();
    uint32_t id = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (key.empty() || ec != std::errc() || end != key.data() + key.size()) continue;
    ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

json rpgShopItem(uint32_t id) {
  const json& e = jsonnum::at(jsonnum::at(rqState.cat, "items"), std::to_string(id).c_str());
  json item = json::object();
  item["id"] = "rpg:" + std::to_string(id);
  item["rpgsn"] = id;
  item["name"] = rqItemName(id);
  item["icon"] = rqItemIcon(id);
  item["use"] = "rpg";
  const json& gold = jsonnum::at(e, "gold");
  item["price"] = gold.is_number() ? gold : json(0);
  const json& xu = jsonnum::at(e, "xu");
  const bool hasXprice = jsonnum::at(rqState.cat, "xu_on") == true && xu.is_number() && xu.get<double>() > 0;
  if (hasXprice) item["xprice"] = xu;
  const std::vector<std::string> lines = rpgItemInfoText(id, nullptr);
  item["sub"] = lines.size() >= 2 ? lines[1] : "Vật phẩm Phiêu lưu";
  std::string desc;
  for (size_t i = 1; i < lines.size(); ++i) desc += (i > 1 ? " · " : "") + lines[i];
  if (const int64_t held = rqItemCount(id); held != 0)
    desc += (desc.empty() ? "" : " · ") + std::string("Đang có ") + std::to_string(held);
  item["desc"] = desc;
  if (!(mread::numD(item["price"], 0) > 0) && hasXprice) item["xuonly"] = 1;
  return item;
}

void shopRpgLocalPage() {
  if (!rpgCatReady || !rpgUseDone) {
    SHOPS.loading = true;
    return;
  }
  // The list is the sale items followed by the "use" list; this runs every
  // frame, so only the entries of the page shown are built or copied.
  const std::vector<uint32_t> sale = rpgSaleIds();
  const size_t useCount = rpgUseList.is_array() ? rpgUseList.size() : 0;
  const size_t all = sale.size() + useCount;
  const int32_t total = static_cast<int32_t>(std::min<size_t>(all, INT32_MAX));
  SHOPS.total = total;
  const int32_t pages = std::max(1, static_cast<int32_t>((int64_t{total} + 9) / 10));
  SHOPS.page = std::clamp(SHOPS.page, 0, pages - 1);
  json page = json::array();
  for (size_t i = static_cast<size_t>(SHOPS.page) * 10; i < all && page.size() < 10; ++i)
    page.push_back(i < sale.size() ? rpgShopItem(sale[i]) : rpgUseList[i - sale.size()]);
  SHOPS.items = std::move(page);
  SHOPS.loading = false;
}

void shopRetryTick() {
  if (shopRetryAt == 0 || shopBusy) return;
  if (static_cast<int32_t>(nowTicks() - shopRetryAt) < 0) return;
  shopRetryAt = 0;
  shopLoad();
}

void charCatalogReply(const json& reply) {
  const json& items = jsonnum::at(reply, "items");
  if (!items.is_array()) return;
  if (!charCatalog.is_object()) charCatalog = json::object();
  if (!charAbility.is_object()) charAbility = json::object();
  const size_t n = std::min(items.size(), kCharCatalogMaxRows);
  for (size_t i = 0; i < n; ++i) {
    const json& item = items[i];
    if (!item.is_object()) continue;
    const std::string id = jsonnum::str(item, "id", "");
    charCatalog[id] = jsonnum::str(item, "name", "");
    const json& ab = jsonnum::at(item, "ab");
    if (ab.is_array()) charAbility[id] = ab;
  }
}

std::string charNameOf(const std::string& id) {
  if (!charCatalogLoaded) {
    charCatalogLoaded = true;
    apiRequest("GET", kCharCatalogPath, nullptr, charCatalogReply);
  }
  const std::string base = id.substr(0, id.find('~'));
  const json& name = jsonnum::at(charCatalog, ("char:" + base).c_str());
  return name.is_string() ? name.get<std::string>() : base;
}
