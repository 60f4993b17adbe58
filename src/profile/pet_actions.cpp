// The paid pet actions: feeding, unsealing (plain and limitless) and
// upgrading, started from the pet column's buttons or by using a pet item,
// and the yes/no question that upgrading and unsealing ask first.
#include <algorithm>
#include <array>

#include "records/records.h"
#include "json_num.h"
#include "net/net.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

json petAsk;

namespace {

constexpr Color kQuestionTail{255, 230, 120, 255};
constexpr const char* kUnsealKey = "item:6459";
constexpr const char* kLimitlessKey = "item:6460";
constexpr const char* kFood = "item:6464";

// Every pet action ends the same way: the profile shows the new love,
// level or seal once the server sends it back.
void profileReload() { apiRequest("GET", "/api/profile", nullptr, nullptr); }

void askReply(const json& result, const std::string& op, const std::string& name, int32_t lv) {
  if (!prof::replyOk(result)) {
    showNotice(errText(jsonnum::str(result, "error", "")));
    return;
  }
  if (op == "up")
    showNotice(name + " đã nâng cấp " + std::to_string(lv) + "/3!");
  else if (op == "inf")
    showNotice(name + " đã mở phong ấn vô hạn!");
  else
    showNotice(name + " đã được mở phong ấn!");
  gfx.play("Pet_Appear");
  myLoad();
  profileReload();
}

// Yes: the request goes out at once and the question closes without
// waiting for the reply.
void askYes() {
  const json q = petAsk;
  const std::string op = jsonnum::str(q, "op", "");
  json body = {{"itemId", jsonnum::at(q, "id")}};
  if (op == "inf") body["forever"] = true;
  const std::string name = jsonnum::str(q, "name", "");
  const int32_t lv = jsonnum::numI(jsonnum::at(q, "lv"), 0);
  apiRequest("POST", op == "up" ? "/api/pet/upgrade" : "/api/pet/unseal", body,
             [op, name, lv](const json& r) { askReply(r, op, name, lv); });
  petAsk = nullptr;
  in.click = in.enter = false;
}

std::vector<NoticeLine> questionLines(const std::string& q) {
  // One line a paragraph; the notice area shows seven lines, so no more
  // paragraphs than that are looked at.
  WrapRule rule;
  rule.maxLines = 7;
  rule.newlines = rule.keepSpaces = rule.emptyLast = true;
  std::vector<NoticeLine> lines;
  for (std::string& l : wrapLines(q, rule)) lines.push_back({std::move(l), lines.empty() ? kWhite : kQuestionTail});
  return lines;
}

}  // namespace

bool isPetItem(const json& item) {
  static const std::array<const char*, 6> kIds = {"item:6459", "item:6460", "item:6461",
                                                  "item:6462", "item:6463", "item:6464"};
  const std::string id = jsonnum::str(item, "id", "");
  return std::any_of(kIds.begin(), kIds.end(), [&](const char* k) { return id == k; });
}

json petUpgradeAsk(const json& pet, const std::string& id) {
  // The pet's level and what the next level gives.
  const int32_t lv = jsonnum::numI(jsonnum::at(pet, "lv"), 0);
  const json& next = jsonnum::at(pet, "next");
  const std::string name = jsonnum::str(pet, "name", "");
  // Three is the highest level whatever the record says.
  const std::string up = std::to_string(static_cast<int64_t>(lv) + 1);
  std::string q = name + " — nâng cấp lên " + up + "/3 bằng Vé nâng cấp Pet lần " + up + "?";
  // The bonuses of the next level, those it has.
  const int32_t exp = jsonnum::numI(jsonnum::at(next, "exp"), 0), lucci = jsonnum::numI(jsonnum::at(next, "lucci"), 0),
                col = jsonnum::numI(jsonnum::at(next, "col"), 0);
  if (exp != 0) q += "\nThưởng EXP tối đa lên tới " + std::to_string(exp) + "%.";
  if (lucci != 0) q += "\nThưởng vàng tối đa lên tới " + std::to_string(lucci) + "%.";
  if (col != 0) q += "\nHút vàng " + std::to_string(col) + " ô quanh chủ.";
  // The question, with what the answer sends.
  return {{"op", "up"}, {"id", id}, {"name", name}, {"lv", static_cast<int64_t>(lv) + 1}, {"q", q}};
}

json petUnsealAsk(const std::string& id, const std::string& name, bool limitless) {
  if (limitless)
    return {{"op", "inf"},
            {"id", id},
            {"name", name},
            {"q", "Dùng 1 Chìa khóa mở phong ấn vô hạn cho " + name +
                      "?\nTừ nay không bao giờ giảm thân thiết, không cần thức ăn."}};
  return {{"op", "key"},
          {"id", id},
          {"name", name},
          {"q", name + " đang bị phong ấn.\nDùng 1 Chìa khóa giải phong ấn để mở? (thân thiết đầy lại)"}};
}

std::vector<const json*> prof::petEntries(const json& pets) {
  std::vector<const json*> list;
  if (pets.is_array() || pets.is_object())
    for (const json& p : pets) list.push_back(&p);
  else if (!pets.is_null())
    list.push_back(&pets);
  return list;
}

const json* prof::petFind(const json& pets, const std::string& id) {
  const json* found = nullptr;
  for (const json* p : petEntries(pets))
    if (p->is_object() && jsonnum::str(*p, "id", "") == id) found = p;
  return found;
}

json petById(const json& pets, const std::string& id) {
  const json* found = prof::petFind(pets, id);
  return found ? *found : json();
}

void petFeed(const std::string& petId, const std::string& name) {
  apiRequest("POST", "/api/pet/feed", {{"itemId", petId}}, [name](const json& r) {
    if (!prof::replyOk(r)) {
      showNotice(errText(jsonnum::str(r, "error", "")));
      return;
    }
    showNotice(name + " vui lắm! Thân thiết +1");
    profileReload();
  });
}

void usePetItem(const json& item) {
  // The pet taken along; an item needs one.
  std::string petId;
  const json& profEquipped = jsonnum::at(PROF, "equipped");
  if (PROF.is_object() && jsonnum::at(profEquipped, "pet").is_string())
    petId = jsonnum::str(profEquipped, "pet", "");
  else
    petId = jsonnum::str(myInfo.equipped, "pet", "");
  if (petId.empty()) {
    showNotice("Hãy dắt theo 1 thú cưng trước (khung Thú cưng bên trái).");
    return;
  }
  // The item and the pet's name for the question.
  const std::string key = jsonnum::str(item, "id", "");
  const json& pets = jsonnum::at(PROF, "pets");
  const json cur = petById(pets.is_null() ? json::array() : pets, petId);
  const std::string name = cur.is_object() ? jsonnum::str(cur, "name", "") : "Thú cưng";
  // Keys unseal, food feeds, a ticket upgrades a pet at the level it is for.
  if (key == kUnsealKey || key == kLimitlessKey) {
    petAsk = petUnsealAsk(petId, name, key == kLimitlessKey);
    return;
  }
  if (key == kFood) {
    apiRequest("POST", "/api/pet/feed", {{"itemId", petId}}, [](const json& r) {
      if (!prof::replyOk(r)) {
        showNotice(errText(jsonnum::str(r, "error", "")));
        return;
      }
      showNotice("Thú cưng vui lắm! Thân thiết +1");
      myLoad();
      profileReload();
    });
    return;
  }
  const int32_t t = key == "item:6461" ? 0 : key == "item:6462" ? 1 : 2;
  const int32_t lv = cur.is_object() ? jsonnum::numI(jsonnum::at(cur, "lv"), 0) : 0;
  if (cur.is_object() && jsonnum::numI(jsonnum::at(cur, "love"), 1) <= 0) {
    showNotice(errText("PET_SEALED"));
  } else if (lv != t) {
    showNotice("Vé này nâng pet từ cấp " + std::to_string(t) + " lên " + std::to_string(t + 1) +
               " — pet đang ở cấp " + std::to_string(lv) + ".");
  } else if (cur.is_object() && jsonnum::at(cur, "canUp").is_boolean() && cur["canUp"].get<bool>()) {
    petAsk = petUpgradeAsk(cur, petId);
  } else {
    showNotice(errText("PET_CANT_UPGRADE"));
  }
}

bool petDialogOpen() { return petAsk.is_object() || petSkinOpen; }

void petAskDraw() {
  // Without a question the skin dialog has the turn; it may open a question itself.
  if (!petAsk.is_object()) {
    drawPetSkinDialog();
    if (!petAsk.is_object()) return;
  }
  // Dim the screen behind the dialog.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice_Ret", 0, 239, 173);
  // The question's lines.
  const std::vector<NoticeLine> lines = questionLines(jsonnum::str(petAsk, "q", ""));
  buildNoticeLines(lines.data(), lines.data() + lines.size());
  // Yes or Enter sends what the question asked.
  if (spriteButton("V/Etc/BtYes", 290, 380) || in.enter) askYes();
  // No or Esc drops the question.
  if (spriteButton("V/Etc/BtNo", 406, 380) || in.escape) {
    petAsk = nullptr;
    in.click = in.escape = false;
  }
}
