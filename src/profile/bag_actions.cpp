// What the bag's buttons, double clicks and drags do to an item.
#include <SDL2/SDL.h>

#include "records/records.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "json_num.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "common/common.h"
#include "shop/shop.h"
#include "json_num.h"

// Routes an action on an item to the right request, dialog or notice: bagEquip sorts items by
// their JSON fields, hands usable ones to useBagItem and sends wearable ones through doEquip.
// Requests finish in callbacks, when the item reference may be gone, so names and ids are copied
// into the lambdas. Successful changes end in a reload of the bag or the profile; the deletions
// also ask first and drop the selection afterwards.
bool bagMultiSelect = false;
// bagBulk empties the marks only once the server has accepted, so a refused deletion can be tried
// again with the same marks.
std::set<std::string> bagMarks;

using prof::isStr;

namespace {

int64_t intOr(const json& item, const char* key, int64_t def) {
  const json& v = jsonnum::at(item, key);
  return jsonnum::numI64(v, def);
}

// The "got" strings joined with ", "; anything else in the list is skipped,
// so an odd element cannot undo a use the server already made.
std::string gotText(const json& reply) {
  std::string out;
  const json& got = jsonnum::at(reply, "got");
  if (!got.is_array()) return out;
  for (const json& g : got) {
    if (!g.is_string()) continue;
    if (!out.empty()) out += ", ";
    out += g.get<std::string>();
  }
  return out;
}

// Falls back to C00 when no worn character is recorded, so bagEquip still has an id to compare
// with an item's char.
std::string equippedCid() { return normCharId(jsonnum::str(myInfo.equipped, "character", "C00")); }

// Posts the item's id and runs onOk on an accepted reply only; a refusal goes to showReplyError,
// so callers handle success alone.
void postUse(const json& item, std::function<void(const json&)> onOk) {
  apiRequest("POST", "/api/item/use", {{"itemId", jsonnum::at(item, "id")}}, [onOk](const json& r) {
    if (prof::replyOk(r))
      onOk(r);
    else
      prof::showReplyError(r);
  });
}

void useSign(const json& item) {
  if (scene == Scene::Plaza && SQS.joined) {
    // The panel closes so the plaza's sign dialog shows.
    closePanel();
    openSignDialog(item);
    return;
  }
  showNotice("Biển điện tử dùng ở Quảng trường (nút Q.TRƯỜNG ở sảnh).");
}

// Sends no request itself: it puts the start of the command into the chat field, and the player
// adds the text and presses Enter.
void useMegaphone() {
  closePanel();
  setFocus(&chatField);
  chatField.text = "/loa ";
  showNotice("Gõ nội dung loa rồi Enter — cả máy chủ sẽ thấy!");
}

void useGoldCap(const json& item) {
  postUse(item, [](const json& r) {
    const json& cap = jsonnum::at(r, "gcap");
    const json& n = jsonnum::at(r, "gcap_n");
    const json& max = jsonnum::at(r, "gcap_max");
    // A figure that the reply leaves out or sends as something other than a number keeps its old
    // value.
    if (cap.is_number()) goldCap = jsonnum::numI64(cap, goldCap);
    if (n.is_number()) goldCapN = jsonnum::numI(n, goldCapN);
    if (max.is_number()) goldCapMax = jsonnum::numI(max, goldCapMax);
    const json& got = jsonnum::at(r, "got");
    const bool first = got.is_array() && !got.empty() && got[0].is_string();
    showNotice(first ? got[0].get<std::string>() : goldCapText());
    toastUntil = nowTicks() + 5000;  // the cap figures take longer to read
    bagReload();
  });
}

// A part of another character: put that character on first, then the part.
void equipOtherChar(const json& item, const std::string& ch) {
  const std::string name = jsonnum::str(item, "name", "");
  const std::string key = "char:" + ch;
  bool owned = false;
  for (const std::string& c : sortedOwnedChars())
    if (c == key) owned = true;
  if (!owned) {
    showNotice(name + " là đồ riêng của " + charNameOf(ch) + " — bạn chưa có nhân vật này (Cửa hàng > Nhân vật).");
    return;
  }
  const std::string slot = itemSlotOf(item);
  const json id = jsonnum::at(item, "id");
  // The part is sent from the callback of the character change, not beside it, so the two requests
  // cannot arrive in the wrong order.
  doEquip("character", key, [slot, id, name, ch]() {
    doEquip(slot, id, [name, ch]() {
      showNotice("Đã đổi sang " + charNameOf(ch) + " và mặc " + name);
      bagReload();
    });
  });
}

}  // namespace

void usePremCard(const json& item) {
  const std::string name = jsonnum::str(item, "name", "");
  postUse(item, [name](const json& r) {
    const std::string got = gotText(r);
    showNotice(got.empty() ? "Đã kích hoạt " + name : got);
    bagReload();
  });
}

// Tries premCardUsable first, then bombslot, then the uses with a screen or flow of their own;
// other items are simply posted and reload through myLoad.
void useBagItem(const json& item) {
  const std::string use = jsonnum::str(item, "use", "");
  if (premCardUsable(item)) {
    usePremCard(item);
  } else if (jsonnum::str(item, "prem", "") == "bombslot") {
    blLoadInv(-1);
  } else if (use == "nick") {
    openNickDialog();
  } else if (use == "elec") {
    useSign(item);
  } else if (use == "mega") {
    useMegaphone();
  } else if (use == "goldcap") {
    useGoldCap(item);
  } else {
    const std::string name = jsonnum::str(item, "name", "");
    postUse(item, [name](const json& r) {
      showNotice("Mở " + name + ": " + gotText(r));
      myLoad();
    });
  }
}

bool itemWearable(const json& item) {
  for (const char* k : {"av", "slotdeco", "pet", "blur", "bomb", "deco"})
    if (isStr(item, k)) return true;
  return false;
}

// The first matching test wins, so the order matters: an emote is only explained even if it also
// carries av, and a prem card reaches its notice only after premCardUsable has turned it down.
void bagEquip(const json& item) {
  const std::string name = jsonnum::str(item, "name", "");
  // petuse counts when it is true or a non-zero number; false, 0 or a missing field lets the item
  // go on to the later tests.
  const json& pet = jsonnum::at(item, "petuse");
  if (isStr(item, "emote")) {
    showNotice(name +
               " — đăng ký vào ô tình huống ở Cá nhân > Biểu cảm để tự diễn; bấm tay: phím E / bảng Alt / nút Biểu "
               "cảm ở phòng chờ.");
  } else if (jsonnum::at(item, "bag").is_number()) {
    showNotice("Thẻ Slot mở rộng đã tự mở khối ô vật phẩm ở trang Trang bị.");
  } else if (isStr(item, "cons")) {
    showNotice("Kéo vật phẩm này thả vào 1 ô ở trang Trang bị để mang vào trận.");
  } else if ((pet.is_boolean() && pet.get<bool>()) || jsonnum::numI64(pet, 0) != 0) {
    usePetItem(item);
  } else if (isStr(item, "use") || jsonnum::str(item, "prem", "") == "bombslot" || premCardUsable(item)) {
    useBagItem(item);
  } else if (isStr(item, "prem")) {
    showNotice(premUseOn() ? "Thẻ đang chạy — trong túi hết thẻ loại này để DÙNG thêm." : "Thẻ này đã cộng thời hạn rồi.");
  } else if (isStr(item, "av") && !jsonnum::str(item, "char", "").empty() &&
             jsonnum::str(item, "char", "") != avBaseCid(equippedCid())) {
    // With base character C00 worn, a part whose char is C02 comes here; one without a char, or
    // with char C00, goes straight to doEquip.
    equipOtherChar(item, jsonnum::str(item, "char", ""));
  } else {
    doEquip(itemSlotOf(item), jsonnum::at(item, "id"), [name]() {
      showNotice("Đã dùng " + name);
      bagReload();
    });
  }
}

// Taking off is doEquip on the item's slot with a null id.
void bagUnequip(const json& item) {
  const std::string name = jsonnum::str(item, "name", "");
  doEquip(itemSlotOf(item), nullptr, [name]() {
    showNotice("Đã cởi " + name);
    bagReload();
  });
}

void bagDiscard(const json& item) {
  const std::string name = jsonnum::str(item, "name", "");
  const json id = jsonnum::at(item, "id");
  askConfirm("XÓA ĐỒ", "Xóa hẳn " + name + " khỏi túi? Không hoàn lại vàng. Bạn có chắc không?", "XÓA",
             [name, id]() {
               apiRequest("POST", "/api/item/discard", {{"itemId", id}}, [name](const json& r) {
                 if (!prof::replyOk(r)) return prof::showReplyError(r);
                 showNotice("Đã xóa " + name);
                 // The selection may be the entry just deleted, so it is dropped before the
                 // reload.
                 bagSelKey.clear();
                 bagSelItem = nullptr;
                 bagReload();
               });
             },
             nullptr);
}

void bagBulk(const std::string& act, const std::vector<json>& items) {
  if (items.empty()) {
    showNotice("Chưa đánh dấu món nào — bấm vào các ô trong túi để chọn.");
    return;
  }
  // The locked and unlocked entries of one stack share their id: the server
  // gets the id once, and the stack is listed once with both counts added.
  std::vector<std::string> order;
  // The map sorts by id, so order is kept beside it to list the stacks as they came in.
  std::map<std::string, std::pair<std::string, int64_t>> byId;  // id -> name, pieces
  json ids = json::array();
  int64_t pieces = 0;
  // Entries X with 3, X with 2 and Y with 1 give two ids and 6 pieces, and the question names "X
  // x5, Y".
  for (const json& it : items) {
    const std::string id = jsonnum::str(it, "id", "");
    // A missing, zero or negative count is taken as one piece.
    const int64_t n = std::max<int64_t>(intOr(it, "count", 1), 1);
    pieces += n;
    auto found = byId.find(id);
    if (found != byId.end()) {
      found->second.second += n;
      continue;
    }
    order.push_back(id);
    byId[id] = {jsonnum::str(it, "name", ""), n};
    ids.push_back(jsonnum::at(it, "id"));
  }
  std::string names;
  for (size_t i = 0; i < order.size() && i < 4; ++i) {
    const auto& [name, count] = byId[order[i]];
    if (i > 0) names += ", ";
    names += name;
    if (count >= 2) names += " x" + std::to_string(count);
  }
  // Four names at most are spelled out: seven stacks end in "… (+3 món)".
  if (order.size() >= 5) names += "… (+" + std::to_string(order.size() - 4) + " món)";
  const std::string summary = std::to_string(order.size()) + " món (" + std::to_string(pieces) + " cái)";
  std::map<std::string, std::string> nameOf;
  for (const auto& [id, v] : byId) nameOf[id] = v.first;
  askConfirm("XÓA NHIỀU MÓN", "Xóa hẳn " + summary + ": " + names + "? Không hoàn lại vàng. Bạn có chắc không?", "XÓA",
             [act, ids, nameOf]() {
               apiRequest("POST", "/api/item/bulk", {{"act", act}, {"ids", ids}}, [nameOf](const json& r) {
                 if (!prof::replyOk(r)) {
                   std::string text = errText(jsonnum::str(r, "error", "NET_ERROR"));
                   // The reply can name the id it refused; nameOf turns that into the name shown,
                   // and an unknown id leaves the plain error text.
                   const auto bad = nameOf.find(jsonnum::str(r, "bad", ""));
                   if (bad != nameOf.end()) text += " (" + bad->second + ")";
                   showNotice(text + " — chưa đổi gì.");
                   return;
                 }
                 showNotice("Đã xóa " + std::to_string(intOr(r, "n", 0)) + " cái");
                 bagMarks.clear();
                 bagMultiSelect = false;
                 bagSelKey.clear();
                 bagSelItem = nullptr;
                 bagReload();
               });
             },
             nullptr);
}

// Changes the local slots at once, before the server answers, and then sends the same change. An
// empty value becomes null both locally and in the request. An idx outside the local list skips
// the local change, but the request still goes out.
void itemSlotSet(int32_t idx, const std::string& value) {
  json* slots = PROF.is_object() && PROF.contains("itemslots") ? &PROF["itemslots"] : nullptr;
  if (slots && slots->is_array() && idx >= 0 && static_cast<size_t>(idx) < slots->size()) {
    // Placing a value that sits in another slot swaps the two slots.
    if (!value.empty()) {
      // Slots A, B, null with A placed on index 1 become B, A, null, so a value already in the
      // list is moved and not doubled.
      const json here = (*slots)[idx];
      for (json& s : *slots)
        if (s.is_string() && s.get_ref<const std::string&>() == value) s = here;
    }
    (*slots)[idx] = value.empty() ? json(nullptr) : json(value);
  }
  const json body = {{"idx", idx}, {"cid", value.empty() ? json(nullptr) : json(value)}};
  apiRequest("POST", "/api/itemslot", body, [](const json& r) {
    if (!prof::replyOk(r)) prof::showReplyError(r);
    // Also runs after a refusal, to fetch the server's profile when the local change was not
    // accepted.
    apiRequest("GET", "/api/profile", nullptr, nullptr);
  });
}

// Gives ten entries whatever the profile holds, each at its own position; one that is missing or
// not a string stays "", and those past the tenth are dropped.
std::vector<std::string> bombListIds() {
  std::vector<std::string> out(10);
  const json& list = jsonnum::at(PROF, "bomblist");
  if (!list.is_array()) return out;
  for (size_t i = 0; i < 10 && i < list.size(); ++i)
    if (list[i].is_string()) out[i] = list[i].get<std::string>();
  return out;
}

// Returns a copy of the item, or null when byId has no entry for what the slot holds.
json equippedItem(const std::map<std::string, const json*>& byId, const std::string& slot) {
  const auto found = byId.find(jsonnum::str(myInfo.equipped, slot, ""));
  return found != byId.end() && found->second ? *found->second : json(nullptr);
}

// A cons item is judged by the item slots alone; an emote not found there still goes on to the
// comparison with the worn ids.
bool itemInUse(const json& item) {
  if (isStr(item, "cons")) return inItemSlots(jsonnum::at(item, "cons").get<std::string>());
  if (isStr(item, "emote") && inItemSlots("emo:" + jsonnum::at(item, "emote").get<std::string>())) return true;
  const json& id = jsonnum::at(item, "id");
  if (!id.is_string() || !myInfo.equipped.is_object()) return false;
  for (const auto& [slot, v] : myInfo.equipped.items())
    if (v.is_string() && v == id) return true;
  return false;
}

// Returns true for the click it takes and clears it, so a button drawn later cannot act on it as
// well. A disabled button leaves the click alone.
bool bagActionButton(int x, int y, int w, int h, const std::string& label, bool enabled, Color colour) {
  const SDL_Rect box{x, y, w, 15};
  const bool hover = mouseIn(box);
  gfx.round({x, y, w, h}, 5, enabled ? colour : Color{60, 90, 130, 255});
  const Color edge = enabled && hover ? Color{255, 255, 255, 230} : Color{170, 210, 255, 160};
  gfx.rect({x, y, w, h}, edge);
  // A wider font gets a smaller size rather than a cut label.
  gfx.text(label, x + w / 2, y, 9, enabled ? kWhite : Color{150, 170, 200, 255}, true,
           1, w - 4, true);
  if (!enabled || !hover || !in.click) return false;
  in.click = false;
  uiSound(1);
  clickTaken = true;
  return true;
}
