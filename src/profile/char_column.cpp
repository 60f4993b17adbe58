// The left part of the personal-info screen: the character on the stage,
// dressed in the item selected in the bag, and the chooser of the equipped
// character below it.
#include <algorithm>
#include <cmath>

#include "records/records.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"

bool chooserOpen = false;
int32_t chooserScroll = 0;

std::string lastPreviewEmote;

namespace {

constexpr const char* kPreviewKey = "__mypage";
constexpr SDL_Rect kChooserBox{203, 86, 204, 412};
constexpr int kScrollbarId = 1503;
constexpr int kVisibleRows = 5;


void dressIn(const json& item, StagePreview& p) {
  // A playable item is a character of its own.
  const json& playable = jsonnum::at(item, "playable");
  if (playable.is_boolean() && playable.get<bool>()) p.cid = normCharId(jsonnum::str(item, "sprite", jsonnum::str(item, "id", "")));
  // A part made for another base character shows on that character; one
  // of the current base keeps an advanced character as it is.
  const json& av = jsonnum::at(item, "av");
  if (av.is_string()) {
    const std::string owner = jsonnum::str(item, "char", p.cid);
    if (owner != avBaseCid(p.cid)) p.cid = owner;
  }
  // An avatar part goes on the figure in place of the one it replaces.
  p.deco = putAvPart(std::move(p.deco), p.cid, myCharId(), av.is_string() ? av.get<std::string>() : std::string());
  // A pet item shows its pet, in place of the one taken along.
  const json& pet = jsonnum::at(item, "pet");
  if (pet.is_string()) {
    std::erase_if(p.deco, [](const std::string& d) { return d.rfind("PET:", 0) == 0; });
    p.deco.push_back("PET:" + pet.get<std::string>());
  }
  // Plain decorations are exclusive per leading letter.
  const json& deco = jsonnum::at(item, "deco");
  if (deco.is_string() && !deco.get<std::string>().empty()) {
    const std::string d = deco.get<std::string>();
    std::erase_if(p.deco, [&](const std::string& e) {
      return e.find(':') == std::string::npos && !e.empty() && e[0] == d[0];
    });
    p.deco.push_back(d);
  }
  // A slot decoration shows in its slot.
  const json& slotDeco = jsonnum::at(item, "slotdeco");
  const json& slot = jsonnum::at(item, "slot");
  if (slotDeco.is_string() && slot.is_string()) p.slots[slot.get<std::string>()] = slotDeco;
}

void previewEmote() {
  const json& e = jsonnum::at(bagSelItem, "emote");
  const std::string emote = e.is_string() ? e.get<std::string>() : std::string();
  if (emote == lastPreviewEmote) return;
  lastPreviewEmote = emote;
  if (emote.empty())
    emoteShow.erase(kPreviewKey);
  else
    emoteShow[kPreviewKey] = EmoteShow{emote, nowTicks(), 0};
}

// The opener and the closer share a look: frame 3 hovered, 1 also held.
void drawArrowBar(const char* sheet, int y) {
  const SDL_Rect box{204, y, 202, 36};
  const int frame = mouseIn(box) ? (in.leftHeld ? 1 : 3) : 0;
  gfx.drawPivot(sheet, frame, 204, y);
}

void drawPortrait(const std::string& id, int frame, int sx, int sy, const SDL_Rect& box) {
  const std::string no = chooserPortraitNo(id);
  if (!no.empty() && gfx.frames("V/Etc/SelChara" + no) > 0) {
    gfx.drawPivot("V/Etc/SelChara" + no, frame, sx, sy);
    return;
  }
  gfx.drawPivot("V/Etc/SelCharaBlank", frame, sx, sy);
  SavedRenderState saved(::renderer);
  saved.replaceClip(box);
  for (const char* layer : {"Adjust", "Static"})
    gfx.drawSprite("Character/" + id + "-PortraitLayer" + layer, 0, box.x + 46, box.y + 65, 2);
}

void charSwitchDone(const std::string& cid) {
  showNotice("Đã đổi sang " + charNameOf(cid));
  myLoad();
  apiRequest("GET", "/api/profile", nullptr, {});
}

// One cell of the list; true when the mouse is over a cell with an entry.
bool chooserCell(int m, const std::vector<std::string>& list, std::string& hoverName) {
  const int col = m % 2, row = m / 2;
  const int sx = 208 + 97 * col, sy = 93 + 66 * row;
  const SDL_Rect box{211 + 97 * col, 95 + 66 * row, 92, 61};
  const size_t index = static_cast<size_t>(chooserScroll) * 2 + static_cast<size_t>(m);
  if (index >= list.size()) {
    gfx.round(box, 5, {12, 74, 165, 255});
    gfx.text("X", box.x + 46, box.y + 8, 40, {28, 96, 196, 255}, true, 1);
    return false;
  }
  const std::string id = list[index].size() > 5 ? list[index].substr(5) : std::string();
  const bool over = mouseIn(box);
  const bool current = id == myCharId();
  drawPortrait(id, current ? 3 : over ? 2 : 0, sx, sy, box);
  if (!over) return false;
  hoverName = charNameOf(id);
  if (in.click) {
    uiSound(1);
    clickTaken = true;
    if (loggedIn && !current) doEquip("character", list[index], [id] { charSwitchDone(id); });
  }
  return true;
}

}  // namespace

std::string chooserPortraitNo(const std::string& cid) {
  static const std::map<std::string, std::string> kOverride = {
      {"C02", "06"}, {"C03", "02"}, {"C05", "03"}, {"C06", "05"}};
  auto it = kOverride.find(cid.substr(0, 3));
  return it != kOverride.end() ? it->second : charPortraitNo(cid);
}

StagePreview stagePreview() {
  // The figure as worn.
  StagePreview p;
  p.cid = myCharId();
  if (loggedIn) p.deco = parseDeco(PROF);
  const json& slots = jsonnum::at(PROF, "slot");
  p.slots = slots.is_object() ? slots : json::object();
  // The item selected in the bag, tried on.
  if (bagSelItem.is_object()) dressIn(bagSelItem, p);
  // Its emote, if it is one.
  previewEmote();
  return p;
}

void chooserOpener() {
  // The opener bar.
  const SDL_Rect box{204, 87, 202, 36};
  drawArrowBar("V/MyInfo/MP_BtSelChaDown", 87);
  // A slow pulse draws the eye to the only way to change character here.
  const int a = static_cast<int>(std::sin(nowTicks() / 320.0) * 90) + 150;
  gfx.rect({203, 86, 204, 38}, {255, 220, 90, static_cast<uint8_t>(a)});
  gfx.rect({202, 85, 206, 40}, {255, 200, 60, static_cast<uint8_t>(a / 2)});
  // A click opens the chooser at its top.
  if (!in.click || !mouseIn(box)) return;
  uiSound(1);
  clickTaken = true;
  chooserOpen = true;
  in.click = false;
  chooserScroll = 0;
}

SDL_Rect charChooserRect() { return kChooserBox; }

void drawChooser() {
  // The box.
  gfx.round(kChooserBox, 6, {8, 74, 160, 255});
  gfx.round({205, 88, 200, 408}, 5, {16, 104, 205, 255});
  // The characters owned, two to a row.
  const std::vector<std::string> list = loggedIn ? sortedOwnedChars() : std::vector<std::string>{"char:" + myCharId()};
  const int n = static_cast<int>(list.size());
  const int rows = (n + 1) / 2;
  const int maxScroll = rows < kVisibleRows + 1 ? 0 : rows - kVisibleRows;
  // The wheel scrolls the rows.
  if (in.wheel != 0 && mouseIn(kChooserBox)) chooserScroll -= in.wheel;
  chooserScroll = std::clamp(chooserScroll, 0, maxScroll);
  // The ten cells; the one under the pointer gives its name.
  std::string hoverName;
  for (int m = 0; m < 10; ++m) chooserCell(m, list, hoverName);
  // A scrollbar when the list is longer than the cells.
  if (n >= 11) {
    gfx.round({402, 93, 4, 326}, 2, {8, 60, 140, 255});
    ScrollStyle style;
    style.thumbColour = {120, 180, 255, 255};
    int pos = chooserScroll;
    drawScrollbar(kScrollbarId, {0, 0, 0, 0}, {0, 0, 0, 0}, &pos, {399, 93, 10, 326}, maxScroll, kVisibleRows,
                  &style, true, false);
    chooserScroll = std::clamp(pos, 0, maxScroll);
  }
  // The name of the character under the pointer, or of the current one.
  gfx.round({212, 428, 186, 22}, 4, {10, 80, 190, 255});
  const std::string name = hoverName.empty() ? charNameOf(myCharId()) : hoverName;
  gfx.text(name, 305, 431, 12, {150, 210, 255, 255}, true, 1, 180);
  // The closing bar; a click on it or Esc closes the chooser.
  drawArrowBar("V/MyInfo/MP_BtSelChaUp", 457);
  const bool closeClick = in.click && mouseIn({204, 457, 202, 36});
  if (closeClick) {
    uiSound(1);
    clickTaken = true;
  }
  if (closeClick || in.escape) {
    chooserOpen = false;
    in.click = false;
    in.escape = false;
  }
}
