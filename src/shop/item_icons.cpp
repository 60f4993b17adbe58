// An item's icon in any box: its sources tried in a fixed order, the first
// that draws wins, and a "?" when none does.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "gfx/gfx.h"
#include "net/net.h"
#include "records/records.h"
#include "ui/ui.h"
#include "shop/item_json.h"
#include "shop/shop.h"

namespace {

// The pack folder that holds the local copies of the publisher's item
// pictures; the client never downloads them.
constexpr const char* kItemImageFolder = "itemimg/";

// A plain file name: it cannot climb out of the folder or name another one.
bool plainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '.' || c == '_' || c == '-')) return false;
  return true;
}


// Frame 0 of the sheet fitted to the box, only when the sheet has a frame;
// faded like every sprite by the global alpha.
bool fitSprite(const std::string& sheet, SDL_Rect box) {
  if (sheet.empty()) return false;
  Sheet* s = gfx.sheet(sheet);
  if (!s || s->frames.empty()) return false;
  drawSpriteFit(sheet, box, gfx.globalAlpha);
  return true;
}

bool fitPicture(const std::string& path, SDL_Rect box) {
  if (path.empty()) return false;
  return drawTextureFit(gfx.image1x(path), box);
}

// The pet-skin card: its skin's sprite and a badge over the box's bottom.
void drawPetSkinCard(const json& item, SDL_Rect box) {
  fitSprite(itemHasStr(item, "vspr") ? itemStr(item, "vspr") : "Pet/Pet033_Blink", box);
  const int cx = box.x + box.w / 2, bottom = box.y + box.h;
  gfx.round({cx - 25, bottom - 13, 50, 12}, 4, {200, 120, 30, 235});
  gfx.text("NGOẠI HÌNH", cx, bottom - 12, 8, kWhite, true, 1, 48, true);
}

}  // namespace

std::string itemImageHost() { return "https://" + netSettings().webHost + "/"; }

std::string itemImageLocal(const std::string& img) {
  const std::string host = itemImageHost();
  if (img.compare(0, host.size(), host) != 0) return "";
  const std::string name = img.substr(img.rfind('/') + 1);
  return plainFileName(name) ? kItemImageFolder + name : "";
}

void drawItemIcon(const json& item, SDL_Rect box) {
  // An adventure item has only its own icon.
  if (item.is_object() && item.contains("rpgsn")) {
    fitSprite(itemStr(item, "icon"), box);
    return;
  }
  // A bomb card draws its own icon.
  if (drawBombCardIcon(item, box.x, box.y, box.w, box.h)) return;
  // So does a pet skin card.
  if (jsonnum::at(item, "prem") == "petskin") {
    drawPetSkinCard(item, box);
    return;
  }
  // An item with a sprite of its own.
  if (itemHasStr(item, "vspr") && (fitSprite("V/" + itemStr(item, "vspr"), box) || fitSprite(itemStr(item, "vspr"), box))) return;
  // A playable item shows its character.
  if (jsonnum::at(item, "playable") == true) {
    gfx.drawCharThumb(normCharId(jsonnum::str(item, "sprite", itemStr(item, "id"))), {}, box, 1.5f, false);
    return;
  }
  // A pet without a picture shows the pet.
  if (itemHasStr(item, "pet") && !itemHasStr(item, "img") && fitSprite("Pet/" + itemStr(item, "pet") + "_Blink", box)) return;
  const std::string local = itemImageLocal(itemStr(item, "img"));
  // The item's picture, except for a decoration.
  if (!itemHasStr(item, "deco") && fitPicture(local, box)) return;
  // An emote or a bomb by its sprite.
  if (itemHasStr(item, "emote") && fitSprite("Emotion/icon_" + itemStr(item, "emote"), box)) return;
  if (itemHasStr(item, "bomb") && fitSprite(itemStr(item, "bomb"), box)) return;
  // A decoration or an avatar part by its icon file.
  const std::string deco = itemStr(item, "deco");
  if (!deco.empty() && fitPicture("deco/icon/" + deco + ".png", box)) return;
  if (itemHasStr(item, "av") && fitPicture("avatar/icon_" + itemStr(item, "av") + ".png", box)) return;
  // A slot decoration by the icon of its slot.
  if (itemHasStr(item, "slotdeco")) {
    const std::string sd = itemStr(item, "slotdeco"), slot = itemStr(item, "slot");
    bool drawn = false;
    if (slot == "slvl") drawn = fitSprite("Level/LevelIcon" + (sd.size() > 3 ? sd.substr(sd.size() - 3) : sd), box);
    if (!drawn && (slot == "slad" || slot == "sname")) drawn = fitSprite(sd + "icon", box);
    if (drawn) return;
  }
  // A decoration's own picture, when it has no icon.
  if (fitPicture(local, box)) return;
  // Nothing to show.
  gfx.missed.note("icon", itemHasStr(item, "id") ? itemStr(item, "id") : itemStr(item, "name"));
  gfx.text("?", box.x + box.w / 2, box.y + box.h / 2 - 12, 22, {160, 190, 230, 255}, true, 1, 0, true);
}

bool drawTextureFit(SDL_Texture* tex, SDL_Rect box) {
  if (!tex) return false;
  int tw = 0, th = 0;
  gfx.logicalSize(tex, tw, th);
  if (tw <= 0 || th <= 0) return false;
  const float S = gfx.uiScale > 0 ? gfx.uiScale : 1.0f;
  float s = std::min(static_cast<float>(box.w) / tw, static_cast<float>(box.h) / th);
  // Near its own size a picture is drawn so that one texel covers whole
  // device pixels; smaller, it is shrunk smoothly.
  const bool shrunk = s < 0.9f;
  if (!shrunk) s = std::max(1.0f, std::floor(S + 0.25f)) / S;
  const float w = tw * s, h = th * s;
  auto snap = [S](float v) { return std::round(v * S) / S; };
  SDL_FRect dst{snap(box.x + (box.w - w) / 2), snap(box.y + (box.h - h) / 2), w, h};
  DrawLook look;
  if (shrunk) look.filter = DrawLook::Filter::Linear;
  gfx.copy(tex, nullptr, dst, gfx.globalAlpha, look);
  return true;
}
