// Item keys and kinds: which wear slot an item takes when tried on, which
// equipment slot it fills, which character it belongs to, whether the
// player owns it and how it is described. An item's kind is the first of
// its keys each rule tests, in that rule's order.
#include "records/records.h"
#include "common/common.h"
#include "shop/item_json.h"
#include "shop/shop.h"

namespace {

// Sorts items into slots, owners and descriptions purely from the keys in their JSON; nothing here
// keeps state or changes an item. Because one item may carry several of the tested keys, the order
// of the tests decides the answer, and moving a test changes the kind of such items. Two helpers
// feed the rest: avLayerOf groups avatar parts for tryOnSlotKey, and spriteOf names the character
// for itemCharOf. The player's profile matters just to ownership and to the wording for premium
// cards.
bool playable(const json& item) { return jsonnum::at(item, "playable") == true; }

// The character id a character item draws: its "sprite", else its "id".
std::string spriteOf(const json& item) { return jsonnum::str(item, "sprite", jsonnum::str(item, "id", "")); }

}  // namespace

std::string tryOnSlotKey(const json& item) {
  if (!item.is_object()) return "";
  if (playable(item)) return "char";
  if (itemHasStr(item, "av")) {
    // The string test above must come first: indexing a const json with a missing key is
    // undefined.
    const std::string av = item["av"].get<std::string>();
    const std::string layer = avLayerOf(av);
    // Parts of one layer share a key, so "abcd20" and "abcd21" both give "av:abody". A part with
    // an unknown code uses its whole name and so gets a key of its own.
    return "av:" + (layer.empty() ? av : layer);
  }
  if (itemHasStr(item, "slotdeco")) return "slot:" + jsonnum::str(item, "slot", "");
  if (itemHasStr(item, "pet")) return "pet";
  if (itemHasStr(item, "blur")) return "blur";
  if (jsonnum::at(item, "prem") == "blurplus") return "blurplus";
  if (itemHasStr(item, "emote")) return "emote";
  if (itemHasStr(item, "bomb")) return "bomb";
  const std::string deco = jsonnum::str(item, "deco", "");
  // The first character alone picks the slot: "b12" and "b7" both give "deco:b".
  if (!deco.empty()) return "deco:" + deco.substr(0, 1);
  return "";
}

std::string avLayerOf(const std::string& part) {
  // Shorter names could not supply both code characters, and substr throws when its start lies
  // past the end.
  if (part.size() < 6) return "";
  const std::string code = part.substr(4, 2);
  if (code == "10") return "aface";
  if (code == "20" || code == "21") return "abody";
  if (code == "22") return "aset";
  if (code == "30") return "abag";
  if (code == "40" || code == "41") return "ahair";
  if (code == "50") return "aglass";
  if (code == "60") return "ahat";
  return "";
}

std::string itemSlotOf(const json& item) {
  // An explicit slot wins even over a playable item.
  if (itemHasStr(item, "slot")) return item["slot"].get<std::string>();
  if (playable(item)) return "character";
  if (itemHasStr(item, "bomb")) return "dbomb";
  return jsonnum::str(item, "type", "");
}

std::string itemCharOf(const json& item) {
  if (!item.is_object()) return "";
  if (playable(item)) return avBaseCid(normCharId(spriteOf(item)));
  // An avatar part without a "char" string falls through to the empty result.
  if (itemHasStr(item, "av") && itemHasStr(item, "char")) return avBaseCid(item["char"].get<std::string>());
  return "";
}

bool ownsItem(const json& item) {
  const json& inv = jsonnum::at(PROF, "inventory");
  if (!inv.is_object()) return false;
  const json& n = jsonnum::at(inv, jsonnum::str(item, "id", "").c_str());
  // An entry whose count has dropped to 0 is not owned.
  return n.is_number() && n.get<double>() > 0;
}

std::string itemDescOf(const json& item) {
  const std::string d = jsonnum::str(item, "desc", "");
  auto orDefault = [&d](const char* def) { return d.empty() ? std::string(def) : d; };
  static const std::string kTryOnHint = "Bấm để mặc thử (thử được nhiều món cùng lúc, bấm lại để cởi).";
  // Tests for the key with any type of value, unlike the string tests below.
  if (item.is_object() && item.contains("rpgsn")) return "Vật phẩm Phiêu lưu - " + orDefault("Dùng trong trận Phiêu lưu.");
  if (playable(item)) return "Nhân vật - " + kTryOnHint;
  if (itemHasStr(item, "pet")) return "Thú cưng - " + orDefault("Đi theo nhân vật trong trận.") + " " + kTryOnHint;
  if (itemHasStr(item, "emote"))
    return "Biểu cảm - Đăng ký ở Cá nhân > Biểu cảm để tự diễn theo tình huống (thắng, bị nhốt, bắt được đối "
           "thủ...); bấm tay: phím E / bảng Alt. " +
           kTryOnHint;
  if (itemHasStr(item, "deco") || itemHasStr(item, "av") || itemHasStr(item, "slotdeco") || itemHasStr(item, "bomb") ||
      itemHasStr(item, "blur")) {
    // The blast sentence depends on "bfx" alone, and the item's own "desc" is not used in this
    // branch.
    const bool ownBlast = mread::numI64(jsonnum::at(item, "bfx"), 0) != 0;
    return std::string("Vật phẩm trang trí - ") + (ownBlast ? "Bóng có hiệu ứng nổ riêng. " : "") + kTryOnHint;
  }
  if (itemHasStr(item, "prem")) {
    const bool useLater = mread::numI64(jsonnum::at(PROF, "premUse"), 0) == 1;
    return "Thẻ cao cấp - " + orDefault("Tác dụng trong thời hạn thẻ.") +
           (useLater ? " Mua xong thẻ vào Túi đồ (Cá nhân > Vật phẩm > Thẻ), bấm DÙNG để kích hoạt." : "");
  }
  if (mread::numI64(jsonnum::at(item, "bag"), 0) != 0) return "Túi đồ - " + orDefault("Thêm ô chứa vật phẩm.");
  if (itemHasStr(item, "cons") || itemHasStr(item, "use"))
    return "Vật phẩm dùng được - " + orDefault("Mang vào trận, bấm Ctrl / phím số để dùng.");
  return "Vật phẩm - " + orDefault("Dùng ở Thông tin > Vật phẩm.");
}
