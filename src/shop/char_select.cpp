// The character select dialog over the waiting room and the shop: a preview
// of the chosen character with its price and abilities, a 6 x 5 grid of the
// catalogue, five filter tabs, and buy / confirm / cancel.
#include "platform/platform.h"

#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/item_json.h"
#include "shop/shop.h"

bool csdOpen = false;
bool csdAsked = false;
json csdList = json::array();
std::string csdSel;
int csdFilter = 0;
int csdScroll = 0;

namespace {

const char* const kCsdTabs[4] = {"Tất cả", "Thường", "Cao cấp", "Siêu"};
const char* const kCsdAbility[3] = {"Bóng", "Tia nước", "Tốc độ"};
const char* const kCsdMine = "V/CharacterSelectAll/CharSetUpDlg_BT05";
const int kCsdTabX[5] = {206, 292, 378, 464, 550};
bool passesTab(int64_t price, bool owned) {
  switch (csdFilter) {
    case 1: return price < 801;
    case 2: return price >= 801 && price <= 2000;
    case 3: return price >= 2001;
    case 4: return owned;
    default: return true;
  }
}

void onCharList(const json& reply) {
  const json& items = jsonnum::at(reply, "items");
  // The list is looked through in every frame the dialog is open: it holds
  // no more than the request asked for.
  csdList = jsonnum::firstRows(items, kCharCatalogMaxRows);
  charCatalogReply(reply);
}

void equipNotice(const std::string& key, const std::string& text) {
  doEquip("character", key, [text] { showNotice(text); });
}

void onCharBought(const std::string& key, const std::string& name, const json& reply) {
  if (jsonnum::at(reply, "ok") == true) {
    apiRequest("GET", "/api/profile", nullptr, nullptr);
    equipNotice(key, "Đã mua và đổi sang " + name);
  } else {
    showNotice(errText(mread::s(reply, "error", "")));
  }
}

void closeCsd() {
  csdOpen = false;
  csdSel.clear();
  in.click = in.enter = in.escape = false;
}

void drawPreview(const std::string& cid) {
  const std::string img = charInfoImage(cid);
  const std::string name = charNameOf(cid);
  if (!img.empty() && gfx.sheet(img)) {
    gfx.drawPivot(img, 0, 155, 107);
    drawCharInfoExtra(img, name, 155, 107);
    return;
  }
  if (charPreviewBox(cid, name, 155, 107)) return;
  const DecoList look = loggedIn && PROF.is_object() ? parseDeco(PROF) : DecoList{};
  drawCharLayers(cid, look, 175, 104, 89, 89, "Blink", "", static_cast<float>(nowTicks()) / 1000.f);
  drawCharName(name, 155, 107, 130);
}

void drawPriceBadge(bool owned, int64_t price) {
  std::string text;
  if (owned)
    text = "Đã có";
  else if (price == 0)
    text = "Miễn phí";
  else if (price > 0)
    text = fmtThousands(price) + " vàng";
  if (text.empty()) return;
  const int w = gfx.textW(text, 11, true);
  gfx.round({417 - w, 170, w + 12, 17}, 6, {0, 30, 80, 200});
  const Color colour = owned || price == 0 ? Color{143, 255, 143, 255} : Color{255, 225, 138, 255};
  gfx.text(text, 417 - w + (w + 12) / 2, 172, 11, colour, true, 1, w + 12, true);
}

void drawAbilities(const std::string& cid, const std::string& key) {
  gfx.text(charNameOf(cid), 545, 110, 12, kWhite, true, 1, 200, true);
  const json& ab = jsonnum::at(charAbility, key.c_str());
  const bool full = ab.is_array() && ab.size() >= 6;
  for (int i = 0; i < 3; ++i) {
    const int y = 132 + 19 * i;
    const int64_t value = full ? mread::numI64(ab[2 * i], 0) : 1;
    const int64_t max = full ? mread::numI64(ab[2 * i + 1], 0) : 6;
    gfx.round({448, y, 64, 16}, 4, {40, 120, 220, 255});
    gfx.text(kCsdAbility[i], 480, y, 11, kWhite, true, 1, 62, true);
    gfx.round({516, y, 126, 16}, 3, {8, 40, 100, 255});
    for (int k = 1; k <= 10; ++k) {
      const Color c = k <= value ? Color{120, 230, 60, 255} : k <= max ? Color{40, 110, 60, 255} : Color{20, 60, 120, 255};
      gfx.fill({519 + 12 * (k - 1), y + 3, 10, 10}, c);
    }
  }
}

void drawTabs() {
  for (int t = 0; t < 5; ++t) {
    const int x = kCsdTabX[t];
    const int w = t < 4 ? 83 : 44;
    const bool chosen = csdFilter == t, hovered = mouseIn({x, 483, w, 31});
    if (t < 4) {
      const Color box = chosen ? Color{150, 230, 255, 255} : hovered ? Color{60, 170, 255, 255} : Color{20, 130, 240, 255};
      gfx.round({x, 483, 83, 31}, 5, box);
      gfx.text(kCsdTabs[t], x + 41, 490, 12, chosen ? Color{10, 60, 140, 255} : kWhite, true, 1, 79, true);
    } else {
      gfx.drawPivot(kCsdMine, chosen ? 3 : hovered ? 4 : 0, 550, 483);
      if (hovered) gfx.text("Nhân vật của tôi", 572, 467, 10, kWhite, true, 1, 0, true);
    }
    if (hovered && in.click) {
      uiSound(1);
      clickTaken = true;
      in.click = false;
      csdFilter = t;
      csdScroll = 0;
    }
  }
}

}  // namespace

// The rows the grid lists under today's tab, in catalogue order.
json csdRows() {
  const std::vector<std::string> owned = sortedOwnedChars();
  const json& up = PROF.is_object() ? jsonnum::at(PROF, "char_up") : PROF;
  json rows = json::array();
  for (const json& e : csdList) {
    if (!e.is_object()) continue;
    const std::string id = itemStr(e, "id");
    if (id.size() < 5) continue;  // no character id behind the prefix
    if (up.is_object() && up.contains(id)) continue;
    const bool isOwned = std::find(owned.begin(), owned.end(), id) != owned.end();
    if (!passesTab(itemNum(e, "price"), isOwned)) continue;
    if (scene != Scene::Shop && csdFilter != 0 && !isOwned) continue;
    rows.push_back(e);
  }
  return rows;
}

void csdDraw() {
  // The characters are asked for once per run, at the first opening; the
  // names the dialog shows come with this reply, so the catalogue is not
  // asked for again.
  if (!csdAsked) {
    csdAsked = true;
    charCatalogLoaded = true;
    apiRequest("GET", kCharCatalogPath, nullptr, onCharList);
  }
  // The character shown: the one chosen here, or the one tried on or played; owned or priced.
  if (csdSel.empty()) csdSel = scene == Scene::Shop ? tryOnChar() : myCharId();
  const std::string cid = csdSel.size() > 5 && csdSel.rfind("char:", 0) == 0 ? csdSel.substr(5) : csdSel;
  const std::string key = "char:" + cid;
  const std::vector<std::string> owned = sortedOwnedChars();
  const bool isOwned = std::find(owned.begin(), owned.end(), key) != owned.end();
  int64_t price = -1;
  for (const json& e : csdList)
    if (e.is_object() && itemStr(e, "id") == key) {
      price = itemNum(e, "price");
      break;
    }
  const json rows = csdRows();
  // Dim the screen, then the dialog and its title.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 130});
  gfx.drawPivot("V/CharacterSelectAll/CharSetUpDlg_img_Bg", 0, 110, 22);
  gfx.fill({130, 36, 200, 40}, {12, 223, 255, 255});
  gfx.text("CHỌN NHÂN VẬT", 138, 42, 20, kWhite, true, 0, 0, true);
  // The figure, its price or owned badge, and its abilities.
  drawPreview(cid);
  drawPriceBadge(isOwned, price);
  drawAbilities(cid, key);
  // The portraits, six to a row, scrolled by the wheel; a click chooses one.
  const int rowsCount = (static_cast<int>(rows.size()) + 5) / 6;
  const int maxScroll = std::max(0, rowsCount - 5);
  csdScroll = std::clamp(csdScroll, 0, maxScroll);
  csdScroll = std::clamp(csdScroll - in.wheel, 0, maxScroll);
  gfx.fill({158, 208, 474, 263}, {4, 62, 147, 255});
  for (int c = 0; c < 30; ++c) {
    const size_t index = static_cast<size_t>(csdScroll) * 6 + c;
    if (index >= rows.size()) break;
    const json& e = rows[index];
    const int x = 164 + 77 * (c % 6), y = 212 + 51 * (c / 6);
    const std::string id = itemStr(e, "id");
    const bool hovered = mouseIn({x, y, 69, 47});
    drawCharPortraitCell(id.substr(5), x, y, id == key, hovered);
    if (!hovered) continue;
    gfx.text(itemStr(e, "name"), x + 34, y - 1, 10, kWhite, true, 1, 69, true);
    if (in.click) {
      uiSound(1);
      clickTaken = true;
      in.click = false;
      csdSel = id;
    }
  }
  ScrollStyle skin;
  skin.upSheet = "V/CharacterSelectAll/CharSetUpDlg_ScrollUp";
  skin.downSheet = "V/CharacterSelectAll/CharSetUpDlg_ScrollDown";
  skin.thumbSheet = "V/CharacterSelectAll/CharSetUpDlg_ScrollBall";
  skin.disabledFrame = 3;
  skin.thumbColour = {90, 170, 240, 255};
  drawScrollbar(6, {633, 210, 11, 13}, {633, 454, 11, 13}, &csdScroll, {633, 223, 11, 231}, maxScroll, 5, &skin,
                true, false);
  drawTabs();
  // Buy when it is for sale and not owned, otherwise confirm; and cancel.
  const bool buyMode = loggedIn && !isOwned && price > 0;
  const bool enabled = scene == Scene::Shop || isOwned || buyMode;
  const bool mainClick = textButton({290, 530, 105, 33}, buyMode ? "MUA " + fmtThousands(price) : "XÁC NHẬN", 0,
                                    buyMode ? 11 : 13, enabled, true);
  const bool cancelClick = textButton({405, 530, 105, 33}, "HUỶ", 0, 13, true, true);
  // Buy, or play the chosen character; the shop also shows it on its own figure.
  if (mainClick || (enabled && in.enter)) {
    if (buyMode) {
      const std::string name = charNameOf(cid);
      apiRequest("POST", "/api/shop/buy", {{"itemId", key}},
                 [key, name](const json& reply) { onCharBought(key, name, reply); });
      in.click = in.enter = false;
      return;
    }
    const std::string name = charNameOf(cid);
    if (scene == Scene::Shop) {
      SHOPS.pickChar = cid;
      SHOPS.avChar = cid;
      dropTriedOfOtherChars(cid);
      if (SHOPS.cat.rfind("av:", 0) == 0 && SHOPS.search.empty()) {
        SHOPS.page = 0;
        SHOPS.preview = nullptr;
        shopLoad();
      }
      if (cid != myCharId() && isOwned) equipNotice(key, "Đã đổi sang " + name);
    } else if (cid != myCharId()) {
      equipNotice(key, "Đã đổi sang " + name);
    }
    closeCsd();
    return;
  }
  // Cancel or Esc.
  if (cancelClick || in.escape) closeCsd();
}
