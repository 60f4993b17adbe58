// The pet column of the personal-info screen: the pet taken along with its
// love and actions, the skin slot, and a paged grid of the owned pets and
// pet items. Hovering a grid pet shows its abilities above the whole screen.
#include <algorithm>
#include <cstdlib>

#include "records/records.h"
#include "json_num.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"

int32_t petPage = 0;
json petTip;
SDL_Rect petTipRect{};

namespace {

constexpr Color kPetGolden{255, 225, 138, 255};
// Whatever the profile claims, the hearts stay on the stage.
constexpr int64_t kMaxHearts = 20;
constexpr const char* kStage = "V/MyInfo/MP_Stage_Pet";
// The tip's ability lines start 39 px below its top, which is never above
// y 2, one every 15 px: past this many the rest lie below the screen, and
// so does the box's lower edge.
constexpr size_t kTipLines = (600 - 2 - 39 - 1) / 15 + 1;

struct PetPanelCtx {
  int x = 0, y = 0;
  std::string hint;
  int hintW = 160;
};

bool petClickOn(const SDL_Rect& r) {
  if (!in.click || !mouseIn(r)) return false;
  uiSound(1);
  clickTaken = true;
  return true;
}

// The pet skin button in the stage's corner, when the server offers skins.
void skinSlot(PetPanelCtx& p, const json& pets, const std::string& equippedId) {
  if (!PROF.is_object() || !jsonnum::at(PROF, "pskinCfg").is_object()) return;
  const json& on = jsonnum::at(jsonnum::at(PROF, "pskinCfg"), "on");
  if (!on.is_boolean() || !on.get<bool>()) return;
  const SDL_Rect s{p.x + 16, p.y + 12, 53, 32};
  const bool over = mouseIn(s);
  {
    SavedRenderState saved(gfx.renderer);
    saved.replaceClip(s);
    gfx.drawPivot(kStage, 0, static_cast<float>(p.x - 90), static_cast<float>(p.y));
  }
  const std::string show = jsonnum::str(PROF, "pskinShow", "");
  const size_t at = show.find('@');
  const std::string id = show.substr(0, at);
  // A number too large for atoi's int is read as the highest level, not
  // left to overflow.
  const long lv = at == std::string::npos ? 0 : std::strtol(show.c_str() + at + 1, nullptr, 10);
  const int level = static_cast<int>(std::clamp<long>(lv, INT32_MIN, INT32_MAX));
  const std::string sheet = id.empty() ? std::string() : "Pet/" + petSheetOf(id, level) + "_Blink";
  if (!sheet.empty() && gfx.sheet(sheet)) {
    const int count = std::max(gfx.frames(sheet), 1);
    const int frame = over ? static_cast<int>(nowTicks() / 120 % static_cast<uint32_t>(count)) : 0;
    gfx.drawSprite(sheet, frame, static_cast<float>(p.x + 42), static_cast<float>(p.y + 43), 0.42f, 0, 0, 255);
  } else {
    const json* cur = prof::petFind(pets, equippedId);
    const std::string real = "Pet/" + (cur ? jsonnum::str(*cur, "pet", "") : std::string()) + "_Blink";
    if (cur && gfx.sheet(real))
      gfx.drawSprite(real, 0, static_cast<float>(p.x + 42), static_cast<float>(p.y + 43), 0.42f, 0, 0, 70);
    gfx.text("NGOẠI HÌNH", p.x + 42, p.y + 22, 8, over ? kWhite : Color{225, 245, 255, 170}, true, 1, 50, true);
  }
  if (over) {
    petLookTipRect = s;
    petLookTipAt = nowTicks();
  }
  if (petClickOn(s)) {
    petSkinOpen = true;
    petSkinIdx = -1;
  }
}

bool petTruthy(const json& v) { return v.is_boolean() && v.get<bool>(); }

// The upgrade button, with what an upgrade needs or why there is none.
void upgradeButton(PetPanelCtx& p, const json& cur, const std::string& id) {
  const char* sheet = "V/MyInfo/MP_Pet_Bt_Upgrade";
  Sheet* s = gfx.sheet(sheet);
  if (!s || s->frames.empty()) return;
  const bool canUp = petTruthy(jsonnum::at(cur, "canUp"));
  if (spriteButton(sheet, p.x + 108, p.y + 14, canUp)) petAsk = petUpgradeAsk(cur, id);
  const Frame& f = s->frames[0];
  if (!mouseIn({p.x + 108, p.y + 14, f.r - f.l, f.b - f.t})) return;
  const int32_t lv = jsonnum::numI(jsonnum::at(cur, "lv"), 0);
  if (canUp)
    p.hint = "Nâng cấp: cần Vé nâng cấp Pet lần " + std::to_string(static_cast<int64_t>(lv) + 1);
  else
    p.hint = lv >= 3 ? "Đã nâng cấp tối đa" : "Pet này không nâng cấp được";
}

// Feed or unseal on the left, unseal for good on the right; a pet opened for good needs neither.
void actionRow(PetPanelCtx& p, const json& cur, int64_t love, int64_t loveMax) {
  const std::string id = jsonnum::str(cur, "id", ""), name = jsonnum::str(cur, "name", "");
  if (jsonnum::numI64(jsonnum::at(cur, "inf"), 0) != 0) {
    drawWrappedText("Đã mở vô hạn! Không cần thức ăn", p.x + 24, p.y + 206, 124, 10, kPetGolden, 13, 2);
    return;
  }
  const SDL_Rect left{p.x + 19, p.y + 201, 68, 41}, right{p.x + 87, p.y + 201, 68, 41};
  if (love > 0) {
    if (spriteButton("V/MyInfo/MP_Pet_Feed_Short", left.x, left.y, love < loveMax)) petFeed(id, name);
    if (mouseIn(left))
      p.hint = love >= loveMax ? "Thân thiết đầy rồi" : "Cho ăn: dùng 1 Thức ăn Pet (mua ở Cửa hàng > Thú cưng)";
  } else {
    if (spriteButton("V/MyInfo/MP_Pet_Unseal", left.x, left.y)) petAsk = petUnsealAsk(id, name, false);
    if (mouseIn(left)) p.hint = "Mở phong ấn: dùng 1 Chìa khóa giải phong ấn";
  }
  if (spriteButton("V/MyInfo/MP_Pet_LimitlessUnseal", right.x, right.y)) petAsk = petUnsealAsk(id, name, true);
  if (mouseIn(right)) p.hint = "Mở vĩnh viễn: dùng 1 Chìa khóa mở phong ấn vô hạn";
}

// The pet taken along: its name, figure (dimmed and locked while sealed), hearts and buttons.
void petTaken(PetPanelCtx& p, const json& cur) {
  const std::string id = jsonnum::str(cur, "id", "");
  gfx.text(jsonnum::str(cur, "name", ""), p.x + 86, p.y + 54, 12, kWhite, true, 1, 132, true);
  const int64_t love = jsonnum::numI64(jsonnum::at(cur, "love"), 0);
  if (love <= 0) {
    if (gfx.sheet("V/MyInfo/MP_Pet_Lock"))
      gfx.drawPivot("V/MyInfo/MP_Pet_Lock", 0, static_cast<float>(p.x + 21), static_cast<float>(p.y + 79));
    gfx.globalAlpha = 190;
  }
  drawPetFigure(cur, static_cast<int>(nowTicks() / 120), static_cast<float>(p.x + 86), static_cast<float>(p.y + 114),
                1.0f);
  gfx.globalAlpha = 255;
  const int64_t loveMax = jsonnum::numI64(jsonnum::at(PROF, "petLoveMax"), 10);
  const int64_t hearts = std::min({love, loveMax, kMaxHearts});
  for (int64_t i = 0; i < hearts; ++i)
    gfx.drawPivot("V/MyInfo/MP_Pet_Heart", 0, static_cast<float>(p.x + 22 + 13 * i), static_cast<float>(p.y + 179));
  if (love > 0) upgradeButton(p, cur, id);
  actionRow(p, cur, love, loveMax);
}

// No pet taken along: say how to get one or take one.
void noPetTaken(const PetPanelCtx& p, size_t petCount) {
  gfx.text("Chưa dắt thú", p.x + 86, p.y + 54, 12, {190, 220, 255, 255}, true, 1, 132, true);
  gfx.text("?", p.x + 86, p.y + 92, 30, {120, 190, 240, 255}, true, 1, 0, true);
  drawWrappedText(petCount == 0 ? "Mua thú cưng ở Cửa hàng > Thú cưng." : "Bấm 1 thú bên dưới để dắt theo.", p.x + 22,
                  p.y + 203, 128, 10, kWhite, 13, 3);
}

void equipAction(const std::string& notice) {
  showNotice(notice);
  myLoad();
  apiRequest("GET", "/api/profile", nullptr, nullptr);
}

// A pet of the list: a click takes it along, or puts it away when it is the one taken.
void petCell(PetPanelCtx& p, const json& pet, const SDL_Rect& cell, const std::string& equippedId, const json*& hovered,
             SDL_Rect& hoveredCell) {
  const bool equipped = jsonnum::str(pet, "id", "") == equippedId;
  drawPetFigure(pet, 0, static_cast<float>(cell.x) + 32.5f, static_cast<float>(cell.y) + 27.5f, 23.0f / 30.0f);
  const bool over = mouseIn(cell);
  if (equipped)
    gfx.rect(cell, {255, 214, 107, 255});
  else if (over)
    gfx.rect(cell, {255, 255, 255, 200});
  if (!over) return;
  const std::string name = jsonnum::str(pet, "name", "");
  p.hint = name + (equipped ? " — bấm để cất" : " — bấm để dắt theo");
  p.hintW = 150;
  hovered = &pet;
  hoveredCell = cell;
  if (!petClickOn(cell)) return;
  if (equipped)
    doEquip("pet", nullptr, [] { equipAction("Đã cất thú cưng."); });
  else
    doEquip("pet", jsonnum::at(pet, "id"), [name] { equipAction("Đã dắt " + name); });
}

// A pet item of the list: a click uses it on the pet taken along.
void itemCell(PetPanelCtx& p, const json& item, const SDL_Rect& cell, const json& cur) {
  drawItemIcon(item, {cell.x + 10, cell.y + 6, 45, 41});
  const int64_t count = jsonnum::numI64(jsonnum::at(item, "count"), 1);
  if (count >= 2) gfx.text(std::string("x").append(std::to_string(count)), cell.x + 61, cell.y + 2, 10, kPetGolden, true, 2, 0, true);
  if (!mouseIn(cell)) return;
  gfx.rect(cell, {255, 255, 255, 200});
  const std::string name = jsonnum::str(item, "name", "");
  p.hint = cur.is_object() ? name + " — bấm để dùng cho " + jsonnum::str(cur, "name", "") : name + " — hãy dắt pet trước";
  p.hintW = 150;
  if (petClickOn(cell)) usePetItem(item);
}

// What the tip shows of a pet: its name, levels and seal, and only the
// ability lines that can reach the screen, each cut to what one line holds.
// A pet may list thousands of abilities; the tip is made anew every frame.
json tipOf(const json& pet) {
  json tip = json::object();
  for (const char* key : {"name", "lv", "lvMax", "love"}) {
    const json& v = jsonnum::at(pet, key);
    if (v.is_string())
      tip[key] = std::string(lineHead(v.get_ref<const std::string&>()));
    else if (v.is_primitive() && !v.is_null())
      tip[key] = v;
  }
  json lines = json::array();
  for (const json& a : jsonnum::at(pet, "abil")) {
    if (lines.size() >= kTipLines) break;
    if (a.is_string()) lines.push_back(std::string(lineHead(a.get_ref<const std::string&>())));
  }
  tip["abil"] = std::move(lines);
  return tip;
}

// The pets and then the pet items, four to a page; the hovered pet gets the tooltip.
void petGrid(PetPanelCtx& p, const std::vector<const json*>& pets, const json& cur, const std::string& equippedId) {
  std::vector<const json*> items;
  if (myInfo.items.is_array())
    for (const json& item : myInfo.items)
      if (isPetItem(item)) items.push_back(&item);
  const int64_t n = static_cast<int64_t>(pets.size() + items.size());
  const int64_t pages = (n + 3) / 4, lastPage = std::max<int64_t>(pages, 1) - 1;
  petPage = static_cast<int32_t>(std::clamp<int64_t>(petPage, 0, lastPage));
  static const int kCell[4][2] = {{18, 256}, {89, 256}, {18, 317}, {89, 317}};
  const json* hovered = nullptr;
  SDL_Rect hoveredCell{};
  for (int i = 0; i < 4; ++i) {
    const int64_t k = static_cast<int64_t>(petPage) * 4 + i;
    if (k >= n) break;
    const SDL_Rect cell{p.x + kCell[i][0], p.y + kCell[i][1], 65, 55};
    if (k < static_cast<int64_t>(pets.size()))
      petCell(p, *pets[static_cast<size_t>(k)], cell, equippedId, hovered, hoveredCell);
    else
      itemCell(p, *items[static_cast<size_t>(k) - pets.size()], cell, cur);
  }
  drawPager(0, p.x + 18, p.y + 375, petPage, static_cast<int>(std::min<int64_t>(std::max<int64_t>(pages, 2), INT32_MAX)),
            2, true);
  petPage = static_cast<int32_t>(std::clamp<int64_t>(petPage, 0, lastPage));
  if (hovered) {
    petTip = tipOf(*hovered);
    petTipRect = hoveredCell;
  }
}

}  // namespace

void petPanel(int x, int y, const json& pets, const std::string& equippedId) {
  PetPanelCtx p{x, y, {}, 160};
  // The stage.
  gfx.drawPivot(kStage, 0, static_cast<float>(x), static_cast<float>(y));
  skinSlot(p, pets, equippedId);
  // The pets owned and the one taken along.
  const std::vector<const json*> list = prof::petEntries(pets);
  const json none;
  const json* taken = prof::petFind(pets, equippedId);
  const json& cur = taken ? *taken : none;
  if (cur.is_object())
    petTaken(p, cur);
  else
    noPetTaken(p, list.size());
  petGrid(p, list, cur, equippedId);
  if (!p.hint.empty()) gfx.text(p.hint, x + 86, y + 400, 10, kPetGolden, true, 1, p.hintW, true);
}

void drawPetFigure(const json& pet, int frame, float px, float py, float scale) {
  // A pet upgraded to the top has its own sheet, where the art has one.
  const int32_t lv = jsonnum::numI(jsonnum::at(pet, "lv"), 0);
  const std::string sprite = jsonnum::str(pet, "pet", "");
  std::string sheetName = "Pet/" + sprite + "_Blink";
  if (lv > 2 && gfx.sheet("Pet/" + sprite + "_03_Blink")) sheetName = "Pet/" + sprite + "_03_Blink";
  // Placed by the frame's centre, so every frame stands on the same point.
  Sheet* s = gfx.sheet(sheetName);
  if (!s || s->frames.empty()) return;
  const int count = static_cast<int>(s->frames.size());
  const int f = ((frame % count) + count) % count;
  const Frame& fr = s->frames[static_cast<size_t>(f)];
  const float cx = fr.hasOb ? static_cast<float>(fr.ob[0] + fr.ob[2]) / 2.0f : static_cast<float>(fr.l + fr.r) / 2.0f;
  const float cy = fr.hasOb ? static_cast<float>(fr.ob[1] + fr.ob[3]) / 2.0f : static_cast<float>(fr.t + fr.b) / 2.0f;
  const float left = px - (cx - static_cast<float>(fr.l)) * scale, top = py - (cy - static_cast<float>(fr.t)) * scale;
  gfx.drawCell(sheetName, f, left, top, scale, 255);
  // The upgrade glow over an upgraded pet.
  if (lv < 1 || lv > 3) return;
  const std::string glow = "V/Pet/Pet_Upgrade0" + std::to_string(lv);
  if (!gfx.sheet(glow)) return;
  const uint32_t glowCount = static_cast<uint32_t>(std::max(gfx.frames(glow), 1));
  gfx.drawCell(glow, static_cast<int>(nowTicks() / 180 % glowCount), left, top, scale, 255);
}

void petTipDraw() {
  if (petTip.is_object()) {
    // The abilities, and whether the pet is sealed.
    std::vector<std::string_view> lines;
    for (const json& a : jsonnum::at(petTip, "abil")) {
      if (lines.size() >= kTipLines) break;
      if (a.is_string()) lines.push_back(lineHead(a.get_ref<const std::string&>()));
    }
    const bool sealed = jsonnum::numI64(jsonnum::at(petTip, "love"), 1) <= 0;
    // Beside the cell, kept on the screen.
    const int X = std::min(petTipRect.x + petTipRect.w, 602) + 6;
    const int Y = std::min(std::max(petTipRect.y, 2), 476);
    const int h = 44 + 15 * static_cast<int>(lines.size()) + (sealed ? 15 : 0);
    // The box.
    gfx.round({X, Y, 190, h}, 6, {8, 30, 70, 238});
    gfx.rect({X, Y, 190, h}, {120, 190, 255, 255});
    // The name and the upgrade level.
    gfx.text(jsonnum::str(petTip, "name", ""), X + 8, Y + 5, 12, kWhite, true, 0, 176, true);
    gfx.text("[Nâng cấp " + std::to_string(jsonnum::numI(jsonnum::at(petTip, "lv"), 0)) + "/" +
                 std::to_string(jsonnum::numI(jsonnum::at(petTip, "lvMax"), 3)) + "]",
             X + 8, Y + 22, 11, kPetGolden, true, 0, 0, true);
    // One line per ability, and how to unseal a sealed pet.
    int ly = Y + 39;
    for (std::string_view line : lines) {
      gfx.text(std::string(line), X + 8, ly, 11, {255, 140, 220, 255}, false, 0, 176, true);
      ly += 15;
    }
    if (sealed)
      gfx.text("Phong ấn: dùng Chìa khóa giải phong ấn", X + 8, ly, 11, {255, 230, 90, 255}, false, 0, 176, true);
  }
  // The tooltip is asked for anew every frame.
  petTip = nullptr;
}
