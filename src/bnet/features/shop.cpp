// Shop translator: the shop, bag, equipment and profile-edit calls as frames
// of the 0x05xx range, and the loudspeaker message. The server's answers come
// back as generic replies, so no push of this range is read here.
#include <cmath>

#include "bnet/codec/codec.h"
#include "bnet/features/features.h"
#include "text_limits.h"

namespace bnet {

namespace {

constexpr size_t kMaxBulkIds = 120;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A member that is present with a value other than null.
bool given(const json& body, std::string_view key) { return !jsonnum::at(body, key).is_null(); }

void put_id(std::string& b, const json& body, size_t cap) { put_str(b, id_text(jsonnum::at(body, "itemId")), cap); }

// An optional field: its presence byte, then the value's bytes.
void put_opt_str(std::string& b, bool present, std::string_view text, size_t cap) {
  put_byte(b, present ? 1 : 0);
  if (present) put_str(b, text, cap);
}

// ---- one writer per call: the payload after the request id ----------------

void shop_list(std::string& b, const std::string& path) {
  auto query = query_of(path);
  auto text = [&](const char* key) {
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
  };
  bool badNumber = false;
  auto number = [&](const char* key, int64_t def) {
    auto it = query.find(key);
    if (it == query.end()) return def;
    int64_t v = 0;
    if (parse_int(it->second, v)) return v;
    badNumber = true;
    return def;
  };
  int64_t limit = number("limit", 60);
  int64_t offset = number("offset", 0);
  put_str(b, text("type"), 48);
  put_str(b, text("q"), 128);
  put_zigzag(b, limit);
  put_zigzag(b, offset);
  put_str(b, text("char"), 16);
  put_byte(b, badNumber ? 1 : 0);
}

void buy(std::string& b, const json& body) {
  const json& qtyValue = jsonnum::at(body, "qty");
  int64_t qty = 1;
  if (truthy(qtyValue) && !to_int(qtyValue, qty)) qty = -1;
  // Xu only when "cur" is a number whose 32-bit value is 1; text, bools and
  // every other value pay in gold.
  const json& cur = jsonnum::at(body, "cur");
  int64_t curValue = cur.is_number_float()      ? trunc_i64(cur.get<double>())
                     : cur.is_number_unsigned() ? static_cast<int64_t>(cur.get<uint64_t>())
                     : cur.is_number_integer()  ? cur.get<int64_t>()
                                                : 0;
  put_id(b, body, 64);
  put_zigzag(b, qty);
  put_byte(b, static_cast<int32_t>(static_cast<uint32_t>(curValue)) == 1 ? 1 : 0);
  put_str(b, string_field(body, "to"), 64);
  put_str(b, string_field(body, "msg"), 320);
}

void equip(std::string& b, const json& body) {
  put_str(b, string_field(body, "slot"), 32);
  put_opt_str(b, given(body, "itemId"), id_text(jsonnum::at(body, "itemId")), 64);
}

void item_slot(std::string& b, const json& body) {
  int64_t idx = 0;
  bool hasIdx = to_int(jsonnum::at(body, "idx"), idx);
  put_byte(b, hasIdx ? 1 : 0);
  if (hasIdx) put_zigzag(b, idx);
  const json& cid = jsonnum::at(body, "cid");
  put_str(b, truthy(cid) ? id_text(cid) : std::string(), 32);
}

void bomb_list(std::string& b, const json& body) {
  int64_t a = -1, c = -1;
  if (!to_int(jsonnum::at(body, "a"), a)) a = -1;
  if (!to_int(jsonnum::at(body, "b"), c)) c = -1;
  put_str(b, string_field(body, "act"), 8);
  put_zigzag(b, a);
  put_zigzag(b, c);
  put_opt_str(b, given(body, "itemId"), id_text(jsonnum::at(body, "itemId")), 64);
}

void emote_slot(std::string& b, const json& body) {
  int64_t st = 0;
  // 255 is "no slot": anything that is not a slot number below it says so.
  bool ok = to_int(jsonnum::at(body, "st"), st) && static_cast<uint64_t>(st) < 255;
  put_byte(b, ok ? static_cast<uint8_t>(st) : 255);
  put_str(b, string_field(body, "code"), 8);
  put_str(b, string_field(body, "words"), textmax::kEmoteWordsBytes);
}

void profile_bio(std::string& b, const json& body) {
  put_opt_str(b, jsonnum::at(body, "bio").is_string(), string_field(body, "bio"), textmax::kBioBytes);
}

void profile_info(std::string& b, const json& body) {
  const json& birthday = jsonnum::at(body, "birthday");
  put_opt_str(b, !birthday.is_null(), info_text(birthday), 64);
  const json& gender = jsonnum::at(body, "gender");
  put_opt_str(b, !gender.is_null(), gender.is_string() ? gender.get<std::string>() : "?", 16);
  const json& showBio = jsonnum::at(body, "showBio");
  put_byte(b, showBio.is_null() ? 0 : 1);
  if (!showBio.is_null()) put_byte(b, truthy(showBio) ? 1 : 0);
}

void bulk(std::string& b, const json& body) {
  std::vector<const std::string*> ids;
  const json& list = jsonnum::at(body, "ids");
  if (list.is_array())
    for (const json& v : list)
      if (v.is_string() && ids.size() < kMaxBulkIds) ids.push_back(&v.get_ref<const std::string&>());
  put_str(b, string_field(body, "act"), 8);
  put_varint(b, ids.size());
  for (const std::string* id : ids) put_str(b, *id, 64);
}

struct Call {
  const char* method;
  const char* path;
  uint16_t opcode;
  void (*write)(std::string& b, const json& body);
};

const Call kCalls[] = {
    {"GET", "/api/inventory", op::Inventory, nullptr},
    {"GET", "/api/consumables", op::Consumables, nullptr},
    {"POST", "/api/shop/buy", op::Buy, buy},
    {"POST", "/api/shop/sell", op::Sell, [](std::string& b, const json& body) { put_id(b, body, 64); }},
    {"POST", "/api/item/use", op::ItemUse, [](std::string& b, const json& body) { put_id(b, body, 64); }},
    {"POST", "/api/equip", op::Equip, equip},
    {"POST", "/api/itemslot", op::ItemSlot, item_slot},
    {"POST", "/api/daily/claim", op::DailyClaim, [](std::string& b, const json& body) { put_id(b, body, 32); }},
    {"POST", "/api/profile/bio", op::ProfileBio, profile_bio},
    {"POST", "/api/profile/info", op::ProfileInfo, profile_info},
    {"POST", "/api/password", op::Password,
     [](std::string& b, const json& body) {
       put_str(b, string_field(body, "old"), 128);
       put_str(b, string_field(body, "new"), 128);
     }},
    {"POST", "/api/bomblist", op::BombList, bomb_list},
    {"POST", "/api/item/discard", op::ItemDiscard, [](std::string& b, const json& body) { put_id(b, body, 64); }},
    {"POST", "/api/emoslot", op::EmoteSlot, emote_slot},
    {"POST", "/api/profile/nick", op::Nickname, [](std::string& b, const json& body) { put_str(b, string_field(body, "nick"), 64); }},
    {"POST", "/api/item/bulk", op::ItemBulk, bulk},
};

}  // namespace

// ---- value rules ------------------------------------------------------------

bool parse_int(std::string_view text, int64_t& out) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  if (text.empty()) return false;
  bool negative = text.front() == '-';
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  // Unsigned arithmetic: a text past the 64-bit range wraps instead of
  // overflowing.
  uint64_t value = 0;
  bool lastDigit = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + static_cast<uint64_t>(c - '0');
      lastDigit = true;
    } else if (c == '_' && lastDigit) {
      lastDigit = false;  // the next character must be a digit again
    } else {
      return false;
    }
  }
  if (!lastDigit) return false;  // empty after the sign, or a trailing '_'
  out = static_cast<int64_t>(negative ? 0 - value : value);
  return true;
}

bool to_int(const json& value, int64_t& out) {
  switch (value.type()) {
    case json::value_t::boolean:
      out = value.get<bool>() ? 1 : 0;
      return true;
    case json::value_t::number_integer:
      out = value.get<int64_t>();
      return true;
    case json::value_t::number_unsigned:
      out = static_cast<int64_t>(value.get<uint64_t>());
      return true;
    case json::value_t::number_float: {
      double d = value.get<double>();
      if (!std::isfinite(d)) return false;
      out = trunc_i64(d);
      return true;
    }
    case json::value_t::string:
      return parse_int(value.get_ref<const std::string&>(), out);
    default:
      return false;
  }
}

std::string info_text(const json& value) {
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_string()) return value.get<std::string>();
  return compact_text(value);
}

// ---- translators ------------------------------------------------------------

bool rest_shop(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out) {
  if (method != "GET" && method != "POST") return false;
  const std::string bare = path_only(path);
  std::string b;
  put_fixed(b, id);
  if (method == "GET" && bare == "/api/shop") {
    shop_list(b, path);
    out = make_frame(op::ShopList, b);
    return true;
  }
  for (const Call& call : kCalls) {
    if (method != call.method || bare != call.path) continue;
    if (call.write) call.write(b, body);
    out = make_frame(call.opcode, b);
    return true;
  }
  return false;
}

bool ws_shop(const std::string& type, const json& message, std::string& out) {
  if (type != "mega") return false;
  // The sender and the style are the server's to fill in.
  std::string b;
  put_str(b, "", 32);
  put_str(b, string_field(message, "text"), 400);
  put_str(b, "", 32);
  put_str(b, string_field(message, "itemId"), 32);
  out = make_frame(op::Mega, b);
  return true;
}

bool from_shop(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet
