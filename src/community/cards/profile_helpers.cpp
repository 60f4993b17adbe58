// Small pieces the profile view of another player and its couple page use
// while they draw: a player's room-slot preview, joining the room a player
// is in, the record line and the profile's action button.
#include <SDL2/SDL.h>

#include <algorithm>

#include "community/cards/cards.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "json_num.h"

std::vector<std::string> userLook(const json& user) {
  std::vector<std::string> look;
  const json& deco = jsonnum::at(user, "deco");
  // Read only as far as a look can go (see parseDeco).
  if (deco.is_array())
    for (size_t i = 0; i < std::min(deco.size(), kLookMaxEntries); ++i)
      if (deco[i].is_string()) look.push_back(deco[i].get<std::string>());
  applyPetSkin(look);
  return look;
}

void drawUserSlotPreview(const json& user, int x, int y) {
  if (!user.is_object()) return;
  const std::vector<std::string> look = userLook(user);
  const json& given = jsonnum::at(user, "slot");
  json slot = given.is_object() ? given : json::object();
  slot.erase("sname");
  int64_t level = 1;
  jsonnum::wholeAt(user, "level", level);
  slot["lv"] = level;
  drawSlotPreview(slot, jsonnum::str(user, "cid", "C00"), look, x + 4, y + 4, 92, false, "");
}

void joinPlayerRoom(const std::string& code, bool needsPassword) {
  if (code.empty()) return;
  if (scene == Scene::Room && jsonnum::str(jsonnum::at(room, "room"), "code", "") == code) {
    showNotice("Bạn đang ở phòng này rồi.");
    return;
  }
  closePanel();
  if (needsPassword) {
    joinCode = code;
    openDialog(Dialog::RoomPassword);
    roomCodeField.text.clear();
    return;
  }
  net.send({{"t", "room_join"}, {"code", code}});
}

std::string winDrawLossText(int64_t wins, int64_t draws, int64_t losses, bool withDraws) {
  std::string s = "Thắng " + std::to_string(wins);
  if (withDraws) s += " Hòa " + std::to_string(draws);
  return s + " Thua " + std::to_string(losses);
}


bool profileButton(int x, int y, const std::string& label, Color fill, Color hoverFill) {
  const SDL_Rect box{x, y, 70, 22};
  const bool hover = mouseIn({x, y, 70, 22});
  const bool pressed = hover && in.leftHeld;
  if (!drawButtonSkin(box, pressed ? 1 : hover ? 3 : 0, 4)) gfx.round(box, 4, hover ? hoverFill : fill);
  gfx.text(label, x + 35, y + 3 + (pressed ? 1 : 0), 11, pressed ? Color{255, 234, 0, 255} : kWhite, true, 1, 0,
           true);
  if (hover) hoverRect = box;
  if (!hover || !in.leftPressed) return false;  // acts on the press
  uiSound(1);
  clickTaken = true;
  return true;
}

PartnerView partnerView;

void onPartnerReply(const std::string& name, const json& reply) {
  // A late answer for a partner viewed before must not replace the current one.
  if (name != partnerView.name) return;
  partnerView.loading = false;
  const json& ok = jsonnum::at(reply, "ok");
  if (ok.is_boolean() && ok.get<bool>()) partnerView.user = jsonnum::heldCopy(jsonnum::at(reply, "user"), kProfileMaxRows);
}
