// The pet skin dialog: the player browses his pets and shows the look of one
// of them in place of the pet he takes along, while the skin card lasts.
#include <algorithm>

#include "records/records.h"
#include "json_num.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"

bool petSkinOpen = false;
int32_t petSkinIdx = 0;

namespace {

constexpr Color kSkinGolden{255, 225, 138, 255}, kSkinGreen{150, 255, 170, 255}, kSkinOrange{255, 200, 110, 255};

void skinApplied(const std::string& text) {
  showNotice(text);
  gfx.play("Pet_Appear");
  sendLook();
  myLoad();
  apiRequest("GET", "/api/profile", nullptr, nullptr);
}

struct SkinData {
  const json* pets = nullptr;
  std::vector<const json*> list;
  std::string equippedId, pskin;
  bool cardActive = false;
  int64_t remaining = 0;
  int32_t n = 0;
};

// The pets, the skin card and the skin worn.
// Points into PROF, which no reply replaces while a frame draws.
SkinData skinData() {
  static const json kNoPets = json::array();
  SkinData d;
  const json& pets = jsonnum::at(PROF, "pets");
  d.pets = PROF.is_object() && !pets.is_null() ? &pets : &kNoPets;
  d.equippedId = jsonnum::str(jsonnum::at(PROF, "equipped"), "pet", "");
  d.pskin = jsonnum::str(PROF, "pskin", "");
  const json& expiry = jsonnum::at(jsonnum::at(PROF, "premium"), "petskin");
  if (expiry.is_number()) {
    const int64_t at = jsonnum::numI64(expiry, 0), now = nowUnix();
    d.cardActive = at != 0 && at > now;
    d.remaining = jsonnum::subSat(at, now);
  }
  d.list = prof::petEntries(*d.pets);
  // A pet list too long to browse is cut rather than overflowing the index.
  d.n = static_cast<int32_t>(std::min<size_t>(d.list.size(), 100000));
  return d;
}

// The browsed position starts at the skin worn, or at the pet taken along.
void choosePosition(const SkinData& d) {
  if (petSkinIdx >= 0 && petSkinIdx <= d.n) return;
  petSkinIdx = 0;
  const std::string& want = d.pskin.empty() ? d.equippedId : d.pskin;
  for (int32_t i = 0; i < d.n; ++i)
    if (jsonnum::str(*d.list[static_cast<size_t>(i)], "id", "") == want) petSkinIdx = i + 1;
}

// The frame, its title, the card's time left, the pet whose abilities count and the browsed option.
void frameAndTexts(const SkinData& d, const std::string& selId) {
  gfx.drawPivot("V/Dialog/Dlg_Petcarrier", 0, 234, 150);
  {
    SavedRenderState saved(gfx.renderer);
    saved.replaceClip({246, 160, 112, 50});
    gfx.drawPivot("V/Dialog/Dlg_Petcarrier", 0, 94, 150);
  }
  gfx.text("NGOẠI HÌNH PET", 254, 172, 20, kWhite, true, 0, 0, true);
  if (d.cardActive)
    gfx.text("Thẻ Ngoại hình Pet: " + petSkinTimeLeft(d.remaining), 399, 227, 12, kSkinGreen, true, 1, 276, true);
  else
    gfx.text(d.pskin.empty() ? "Chưa có Thẻ Ngoại hình Pet" : "Thẻ Ngoại hình Pet đã hết hạn — đang hiện pet thật", 399,
             227, 12, kSkinOrange, true, 1, 276, true);
  gfx.text("Năng lực: " + (d.equippedId.empty() ? std::string("(chưa dắt pet)") : petNameOf(*d.pets, d.equippedId)),
           399, 246, 11, kWhite, false, 1, 276, true);
  const std::string name =
      petSkinIdx != 0 ? petNameOf(*d.pets, selId) : std::string("Không dùng ngoại hình (hiện pet thật)");
  gfx.text(name + "  (" + std::to_string(petSkinIdx + 1) + "/" + std::to_string(d.n + 1) + ")", 399, 264, 11,
           kSkinGolden, true, 1, 276, true);
}

// The browsed pet's figure, marked when it is the skin worn or the pet taken along.
void figureAndBadges(const SkinData& d, const std::string& selId) {
  if (petSkinIdx != 0)
    drawPetFigure(*d.list[static_cast<size_t>(petSkinIdx) - 1], static_cast<int>(nowTicks() / 120), 400, 337, 0.95f);
  else
    gfx.text("?", 400, 317, 30, {200, 210, 225, 255}, true, 1, 0, true);
  if (selId.empty()) return;
  if (selId == d.pskin) gfx.text("ĐANG DÙNG", 367, 304, 9, kSkinGolden, true, 0, 0, true);
  if (selId == d.equippedId) gfx.text("ĐANG DẮT", 433, 304, 8, kSkinGreen, true, 2, 0, true);
}

bool keyPressedNow(int32_t key) { return std::find(in.keys.begin(), in.keys.end(), key) != in.keys.end(); }

// The arrows, or the arrow keys, browse round the pets and "no skin".
void skinArrows(int32_t n) {
  const bool any = n > 0;
  if (spriteButton("V/Dialog/BtPetcarrierLeft", 340, 320, any) || (any && keyPressedNow(SDLK_LEFT)))
    petSkinIdx = (petSkinIdx + n) % (n + 1);
  if (spriteButton("V/Dialog/BtPetcarrierRight", 440, 320, any) || (any && keyPressedNow(SDLK_RIGHT)))
    petSkinIdx = (petSkinIdx + 1) % (n + 1);
}

}  // namespace

std::string petSkinTimeLeft(int64_t r) {
  if (r >= 86400) return "còn " + std::to_string(r / 86400) + " ngày " + std::to_string(r % 86400 / 3600) + " giờ";
  if (r >= 3600) return "còn " + std::to_string(r / 3600) + " giờ " + std::to_string(r % 3600 / 60) + " phút";
  if (r >= 1) return "còn " + std::to_string(std::max<int64_t>(r / 60, 1)) + " phút";
  return "";
}

std::string petNameOf(const json& pets, const std::string& id) {
  for (const json* p : prof::petEntries(pets))
    if (p->is_object() && jsonnum::str(*p, "id", "") == id) return jsonnum::str(*p, "name", "");
  return "";
}

void spClear() {
  apiRequest("POST", "/api/equip", {{"slot", "pskin"}, {"itemId", nullptr}}, [](const json& r) {
    if (prof::replyOk(r))
      skinApplied("Đã bỏ ngoại hình — hiện lại thú cưng thật.");
    else
      showNotice(errText(jsonnum::str(r, "error", "")));
  });
}

void spChoose(const std::string& id, const std::string& name) {
  apiRequest("POST", "/api/equip", {{"slot", "pskin"}, {"itemId", id}}, [name](const json& r) {
    if (prof::replyOk(r))
      skinApplied("Đã chọn ngoại hình " + name + " — người khác sẽ thấy hình này.");
    else
      showNotice(errText(jsonnum::str(r, "error", "")));
  });
}

void drawPetSkinDialog() {
  if (!petSkinOpen) return;
  // The pets and the browsed position.
  const SkinData d = skinData();
  choosePosition(d);
  // Dim the screen behind the dialog.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 110});
  // The browsed option may change below; what is drawn is this frame's.
  const std::string selId = petSkinIdx > 0 ? jsonnum::str(*d.list[static_cast<size_t>(petSkinIdx) - 1], "id", "") : "";
  frameAndTexts(d, selId);
  figureAndBadges(d, selId);
  skinArrows(d.n);
  const std::string chosen = petSkinIdx > 0 ? jsonnum::str(*d.list[static_cast<size_t>(petSkinIdx) - 1], "id", "") : "";
  // Why the choice cannot be made, or what confirming does.
  if (petSkinIdx != 0 && !d.cardActive)
    gfx.text("cần Thẻ Ngoại hình Pet còn hạn", 399, 382, 9, kSkinOrange, false, 1, 0, true);
  else if (petSkinIdx == 0 && !d.pskin.empty())
    gfx.text("bấm XÁC NHẬN để bỏ ngoại hình", 399, 382, 9, {190, 225, 255, 255}, false, 1, 0, true);
  // Confirm puts the browsed skin on, or takes the skin off.
  const bool okOn = petSkinIdx != 0 ? d.cardActive && chosen != d.pskin : !d.pskin.empty();
  if (spriteButton("V/Etc/BtOk", 290, 402, okOn)) {
    if (petSkinIdx != 0)
      spChoose(chosen, petNameOf(*d.pets, chosen));
    else
      spClear();
  }
  // Close or Esc.
  if (spriteButton("V/Etc/BtClose", 406, 402) || in.escape) {
    petSkinOpen = false;
    in.escape = false;
  }
  // The dialog is modal: a click outside it must not reach the screen.
  in.click = false;
}
