// The waiting room's character chooser: the grid of owned characters with
// its random cell, the information panel above it, and the clicks that
// equip another character or, in the adventure, open the hero pick.
#include <algorithm>
#include <random>

#include "adventure/adventure.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"

namespace {

constexpr SDL_Rect kInfoPanel{490, 22, 279, 84};
constexpr int kCatalogueRetryMs = 6000;
// The catalogue, asked for once and again every 6 s while it stays empty.
void requestCatalogue() {
  bool empty = !charCatalog.is_object() || charCatalog.empty();
  uint32_t now = nowTicks();
  if (charCatalogLoaded && (!empty || now - charCatalogTry <= kCatalogueRetryMs)) return;
  charCatalogTry = now;
  charCatalogLoaded = true;
  apiRequest("GET", kCharCatalogPath, nullptr, charCatalogReply);
}

// What this frame's grid shows.
struct GridList {
  std::vector<std::string> keys;
  std::string current;  // the current character id
  bool hero = false;    // the adventure hero stands in for the characters
};

// The current character and the list of cells.
GridList buildList() {
  GridList g;
  g.current = myCharId();
  if (loggedIn && (rpgChannel || isRpgRoom())) {
    const json& fromState = jsonnum::at(rqState.rpg, "hero");
    const json& fromPick = jsonnum::at(rqHero.rpgq, "hero");
    double hero = fromPick.is_number() ? fromPick.get<double>() : fromState.is_number() ? fromState.get<double>() : 5;
    if (hero > 0) {
      g.hero = true;
      g.current = hero == 6 ? "C02" : "C06";
      g.keys = {"char:" + g.current};
      return g;
    }
  }
  g.keys = {"?"};
  if (loggedIn) {
    for (const std::string& k : sortedOwnedChars()) g.keys.push_back(k);
  } else {
    g.keys.push_back("char:" + g.current);
  }
  return g;
}

// The largest scroll row for n entries in rows of four, three rows shown.
int maxScrollRow(int n) { return n > 12 ? (n + 3) / 4 - 3 : 0; }

void scrollByWheel(int maxRow) {
  charGridScroll = std::clamp(charGridScroll, 0, maxRow);
  if (in.wheel != 0 && in.x >= 487 && in.x <= 774 && in.y >= 113 && in.y <= 253 && !overlayOpen)
    charGridScroll = std::clamp(charGridScroll - in.wheel, 0, maxRow);
}

std::mt19937& rng() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}

// The random cell's choice: any owned character but the current one; empty
// (with a notice) when the player owns only one.
std::string randomChoice(const std::string& current) {
  std::vector<std::string> owned = sortedOwnedChars();
  if (owned.size() < 2) {
    showNotice("Bạn mới có 1 nhân vật — mua thêm ở Cửa hàng nhé.");
    return "";
  }
  std::uniform_int_distribution<size_t> pick(0, owned.size() - 1);
  for (;;) {
    const std::string& key = owned[pick(rng())];
    if (key.substr(5) != current) return key;
  }
}

// The change itself. The guard lifts with the equip reply, whatever it
// says, so the profile reload that races it cannot open the grid to a
// second change while the first is still open on the server.
void changeTo(const std::string& key) {
  equipBusy = true;
  doEquip(
      "character", json(key), [key] { showNotice("Đã đổi sang " + charKeyName(key)); },
      [] { equipBusy = false; });
  apiRequest("GET", "/api/profile", nullptr, {});
}

void cellClicked(const GridList& g, const std::string& key, bool current) {
  uiSound(1);
  clickTaken = true;
  if (g.hero) {
    rqHeroOpen();
    return;
  }
  if (current || equipBusy) return;
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để đổi nhân vật.");
    return;
  }
  std::string choice = key == "?" ? randomChoice(g.current) : key;
  if (!choice.empty()) changeTo(choice);
}

// The scroll bar of a list longer than three rows.
void drawGridScrollbar(int maxRow) {
  ScrollStyle style;
  style.upSheet = "V/CharacterSelectAll/CharSetUpDlg_ScrollUp";
  style.downSheet = "V/CharacterSelectAll/CharSetUpDlg_ScrollDown";
  style.thumbSheet = "V/CharacterSelectAll/CharSetUpDlg_ScrollBall";
  style.thumbColour = {255, 214, 107, 255};
  int pos = charGridScroll;
  drawScrollbar(914, {773, 115, 11, 13}, {773, 238, 11, 13}, &pos, {773, 128, 11, 110}, maxRow, 3, &style, false,
                false);
  charGridScroll = std::clamp(pos, 0, maxRow);
}

// The hovered or current character above the grid.
void drawInfoPanel(const std::string& subject, const std::string& name) {
  std::string image = charInfoImage(subject);
  if (!image.empty() && gfx.frames(image) > 0) {
    gfx.drawPivot(image, 0, kInfoPanel.x, kInfoPanel.y);
    drawCharInfoExtra(image, name, kInfoPanel.x, kInfoPanel.y);
    return;
  }
  if (charPreviewBox(subject, name, kInfoPanel.x, kInfoPanel.y)) return;
  SavedRenderState clip(gfx.renderer);
  clip.replaceClip(kInfoPanel);
  std::string no = charPortraitNo(subject);
  if (hasLargePortrait(no)) {
    gfx.imageAt("game/ui/Shop/S_Chara" + no + ".png", 490 + 279 - 220, 22 - 40, 0, 0, 255);
  } else {
    gfx.drawSprite("Character/" + subject + "-PortraitLayerAdjust", 0, 629.5f, 104.f, 1);
    gfx.drawSprite("Character/" + subject + "-PortraitLayerStatic", 0, 629.5f, 104.f, 1);
  }
}

// The panel opens the character dialog (or the hero pick).
void infoPanelClick(bool hero) {
  if (!loggedIn || overlayOpen || !mouseIn(kInfoPanel)) return;
  gfx.rect(kInfoPanel, {255, 214, 107, 255});
  if (!in.click) return;
  uiSound(1);
  clickTaken = true;
  if (hero)
    rqHeroOpen();
  else
    csdOpen = true;
  in.click = false;
}

}  // namespace

void charGrid() {
  requestCatalogue();
  GridList g = buildList();
  const int n = static_cast<int>(g.keys.size());
  const int maxRow = maxScrollRow(n);
  scrollByWheel(maxRow);
  // The cells.
  bool hovered = false;
  std::string hoverId, hoverKey, hoverName, subjectName;
  for (int i = 0; i < 12; ++i) {
    int index = charGridScroll * 4 + i;
    if (index >= n) break;
    const std::string& key = g.keys[static_cast<size_t>(index)];
    int c = i % 4, r = i / 4;
    int x = 487 + 72 * c, y = 113 + 47 * r;
    std::string id = key == "?" ? "" : key.substr(5);
    bool current = !id.empty() && id == g.current;
    bool over = !overlayOpen && mouseIn({x, y, 69, 47});
    drawCharPortraitCell(id, x, y, current, over);
    if (over) {
      hovered = true;
      hoverId = id;
      subjectName = key == "?" ? "Ngẫu nhiên" : charKeyName(key);
      if (key != "?") {
        hoverKey = key;
        hoverName = charKeyName(key);
      }
    }
    if (current) gfx.drawPivot("V/Prepare/PRE_Img", 4, 530 + 72 * c, 109 + 47 * r);
    if (over && in.click) cellClicked(g, key, current);
  }
  if (n > 12) drawGridScrollbar(maxRow);
  // What the modal layer reads of the hovered character.
  if (!hoverKey.empty()) {
    hoverCharKey = hoverKey;
    hoverCharName = hoverName;
  }
  if (hovered)
    drawInfoPanel(hoverId, subjectName);
  else
    drawInfoPanel(g.current, charKeyName("char:" + g.current));
  infoPanelClick(g.hero);
}
