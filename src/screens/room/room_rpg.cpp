// The adventure room: four hero slots with their equipment, the chosen
// stage with its level range and difficulty, start and ready.
#include <algorithm>
#include <cstdio>

#include "adventure/adventure.h"
#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "text_num.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "screens/room/room_layout_pieces.h"
#include "screens/room/room_layouts.h"
#include "screens/maps/room_map.h"
#include "screens/room/room_panels.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "events/events.h"
#include "screens/maps/maps.h"
#include "json_num.h"

using namespace roomlayout;

uint32_t rpgAutoReadyAt = 0;

// Trusts "closed" only when its number of open slots equals the cap clamped to 1-4: cap 2 with
// closed 12 (binary 1100) leaves two slots open and returns 12.
int rpgClosedSlots(int64_t rawCap, int64_t closed) {
  const int cap = static_cast<int>(std::clamp<int64_t>(rawCap, 1, 4));
  int clear = 0;
  for (int k = 0; k < 4; ++k)
    if (!((closed >> k) & 1)) ++clear;
  if (clear == cap) return static_cast<int>(closed & 15);
  // The server's "closed" does not match its cap: derive the set from the
  // cap. A negative cap would be an undefined shift; it counts as 0.
  if (rawCap >= 4) return 0;
  // Closes the highest slots above the cap: 3 gives 1 << 3 = 8, 2 gives 3 << 2 = 12 and 1 gives 7
  // << 1 = 14.
  const int base = rawCap == 3 ? 1 : rawCap == 2 ? 3 : 7;
  return (base << std::max<int64_t>(rawCap, 0)) & 15;
}

RpgStageKey rpgStageKey(const std::string& vmap) {
  RpgStageKey key;
  const size_t at = vmap.find('@');
  if (at == std::string::npos) {
    key.stage = vmap;
    return key;
  }
  key.stage = vmap.substr(0, at);
  // "RPG03@9" gives difficulty 3 by the clamp; "RPG03@x" keeps 0, as does a value without '@'. The
  // clamp matters beyond display, because drawStageBox uses diff as an array index.
  const textnum::Lead n = textnum::leadI64(std::string_view(vmap).substr(at + 1));
  if (n.digits) key.diff = static_cast<int>(std::clamp<int64_t>(n.value, 0, 3));
  return key;
}

const char* rpgDiffName(int diff) {
  static const char* const kNames[4] = {"Thường", "Vừa", "Khó", "Anh hùng"};
  return kNames[std::clamp(diff, 0, 3)];
}

// Also gates the gear row of the player popup through canViewRpgGear, so a change here affects
// more than the room's drawing.
bool rpgRoomArtReady() {
  return isRpgRoom() && gfx.findPack("sprites/V/RPG/XKStagePrepare.jpg") &&
         gfx.frames("V/RPG/RPG_PRE_Bt_Slot-Close") > 0 && gfx.frames("V/RPG/RPG_PRE_Bt_Slot-Open") > 0 &&
         gfx.frames("V/RPG/RPG_PRE_Img") > 0;
}

namespace {


// Gathered once at the start of drawRoomRpg so that the parts of one frame agree on who is host
// and ready. It is not meant to outlive the frame, since me is a borrowed pointer; when me is
// null, myReady is false.
struct RpgFrame {
  bool amHost = false;
  const json* me = nullptr;
  bool myReady = false;
  int cap = 4;
};

// One equipped item: id, strengthen level and the detail for its tooltip.
struct RpgItem {
  int64_t sn = 0;
  int64_t lvl = 0;
  json detail;
};

// A string that holds digits is not parsed; it gives def like any other value that is not a
// number.
int64_t numberOr(const json& v, int64_t def) {
  if (v.is_number_integer()) return jsonnum::numI64(v, 0);
  if (v.is_number_float()) return jsonnum::numI64(v, def);
  return def;
}

// The three items: the local player's from the adventure state, the
// others' as the room lists them.
std::vector<RpgItem> itemsOf(const json& p, bool mine) {
  // Fixed at three entries so that each item keeps its position; a skipped one stays at sn 0,
  // which drawItems leaves blank instead of moving the next item up.
  std::vector<RpgItem> out(3);
  if (mine) {
    const json& eq = jsonnum::at(rqState.rpg, "eq");
    for (size_t j = 0; j < 3 && eq.is_array() && j < eq.size(); ++j) {
      if (!eq[j].is_number()) continue;
      // The "eq" numbers are not item ids but keys for the bag lookup; sn and lvl come from the
      // bag entry found.
      const json* bag = bagEntryOf(numberOr(eq[j], 0));
      if (!bag || !bag->is_object()) continue;
      out[j] = {numberOr(jsonnum::at(*bag, "sn"), 0), numberOr(jsonnum::at(*bag, "lvl"), 0), *bag};
    }
    return out;
  }
  const json& req = jsonnum::at(p, "req");
  for (size_t j = 0; j < 3 && req.is_array() && j < req.size(); ++j) {
    const json& e = req[j];
    if (!e.is_array() || e.empty()) continue;
    // An entry reads as [sn, lvl, g0]: [1203, 5, x] gives sn 1203, level 5 and a detail of {"lvl":
    // 5, "g0": x}. With fewer than three elements the detail stays null.
    RpgItem it{numberOr(e[0], 0), e.size() > 1 ? numberOr(e[1], 0) : 0, nullptr};
    if (e.size() > 2) it.detail = {{"lvl", it.lvl}, {"g0", e[2]}};
    out[j] = it;
  }
  return out;
}

void drawItems(const json& p, bool mine, int X) {
  const std::vector<RpgItem> items = itemsOf(p, mine);
  for (int j = 0; j < 3; ++j) {
    const RpgItem& it = items[j];
    if (it.sn == 0) continue;
    const int x = X + 41 + 37 * j;
    drawSpriteFit(rqItemIcon(it.sn), {x, 239, 35, 28}, 255);
    if (it.lvl > 0) {
      const std::string text = std::string("+").append(std::to_string(it.lvl));
      // A one-digit level such as "+5" has two characters and moves 8 pixels right; "+12" starts
      // at the unshifted position.
      gfx.text(text, X + 55 + 37 * j + (text.size() == 2 ? 8 : 0), 259, 10, kWhite, true, 0, 0, true);
    }
    if (!overlayOpen && mouseIn({x, 239, 35, 28})) drawTextListBox(rpgItemInfoText(it.sn, it.detail));
  }
}

// Level and name over the slot.
void drawSlotName(const json& p, bool mine, int X) {
  int64_t level = 0;
  if (mine) {
    level = rqCurHeroLv();
  } else {
    const json& rlv = jsonnum::at(p, "rlv");
    // The player's own "rlv" comes first, then the one among the slot decorations. If neither is a
    // number the level is 0 and no "Lv." text is drawn.
    level = rlv.is_number() ? numberOr(rlv, 0) : numberOr(jsonnum::at(slotOf(p), "rlv"), 0);
  }
  int nameX = X + 62;
  if (level >= 1) {
    gfx.text("Lv." + std::to_string(level), X + 62, 95, 11, Color{144, 255, 0, 255}, true, 0, 40, true);
    nameX = X + 102;
  }
  std::string name = playerStr(p, "name", "");
  if (playerBool(p, "bot", false)) name = "[Máy] " + name;
  // The width shrinks as the name moves right, so its limit stays at X + 177: 75 pixels after a
  // level, 115 without one.
  gfx.text(name, nameX, 95, 11, mine ? Color{255, 214, 107, 255} : kWhite, true, 0, X + 177 - nameX, true);
}

// The hero: its emote, or its idle animation with its pet.
void drawSlotFigure(const json& p, int X) {
  const std::string pid = playerStr(p, "id", "");
  const std::string cid = playerStr(p, "cid", "C00");
  const DecoList deco = parseDeco(p);
  SDL_Rect box = charLabelRect(cid, deco, X + 85, X + 89, 130, 89, 89);
  std::string base, code;
  int frame = 0;
  // An emote with an empty base falls through to the idle figure, so the slot is not left without
  // a hero.
  if (emotionOf(pid, cid, base, frame, code) && !base.empty()) {
    // The idle cycle starts over once the emote is done.
    idleAnimDrop(pid);
    drawEmoteFigure(base, frame, X + 97.0f, X + 133.5f, 217);
  } else {
    auto [anim, t] = idleAnimOf(pid, "Character/" + gfx.vcid(cid, deco) + "-BlinkLayerAdjust");
    drawCharLayers(cid, deco, box.x, box.y, box.w, box.h, anim, "", t);
    drawPetSprite(deco, X + 85, 126);
  }
  // Looked up separately from the figure, so the icon can appear over the emote frame or over the
  // idle hero. 44.5 is half of the 89-pixel box.
  auto it = emoteShow.find(pid);
  if (it != emoteShow.end()) drawEmoteIcon(it->second.code, it->second.start, box.x + 44.5f, 152);
}

// Profile on a left click, the player popup on a right click.
void slotClicks(const RpgFrame& f, const json& p, bool mine, int X) {
  if (overlayOpen) return;
  const bool bot = playerBool(p, "bot", false);
  if (in.click && !mine && !bot && mouseIn({X + 39, 116, 155, 158})) {
    uiSound(1);
    clickTaken = true;
    // The click is taken even while the emote bar is open; only the profile is held back.
    if (!emoteBar) showPlayer(playerStr(p, "name", ""));
  }
  // Guests get no popup for a bot, because roomMenuOpen offers no information row for bots and the
  // kick row only to the host. The area is smaller than the one for the left click.
  if (in.rightClick && !mine && (f.amHost || !bot) && !emoteBar && mouseIn({X + 39, 116, 131, 110})) {
    in.rightClick = false;
    roomMenuOpen(p, f.amHost);
  }
}

void drawPlayerSlot(const RpgFrame& f, const json& p, int X) {
  const bool mine = playerStr(p, "id", "") == myPid;
  if (!playerBool(p, "host", false)) {
    int frame = 2;
    // For the host, another player's slot shows the button states: 0 at rest, 3 under the mouse, 1
    // while the button is held. Everyone else sees frame 2, and the room host's own slot has no
    // such frame.
    if (f.amHost && !mine) {
      const bool hover = !overlayOpen && mouseIn({X + 39, 116, 155, 158});
      frame = hover ? (in.leftHeld ? 1 : 3) : 0;
    }
    gfx.drawPivot("V/RPG/RPG_PRE_Bt_Slot-Close", frame, X + 39, 116);
  }
  gfx.drawPivot("V/RPG/RPG_PRE_Img", statusFrame(p), X + 39, 277);
  drawItems(p, mine, X);
  // The plate goes before the name, which would otherwise be covered by it.
  drawNamePlate(slotOf(p), X + 56, 90);
  drawSlotName(p, mine, X);
  drawSlotFigure(p, X);
  slotClicks(f, p, mine, X);
}

// The four slots: closed ones open on the host's click, empty ones close.
void drawSlots(const RpgFrame& f) {
  const int closed = rpgClosedSlots(roomInt("cap", 4), roomInt("closed", 0));
  const std::vector<const json*> list = players();
  // Players fill the open slots in list order, whatever slot they might name themselves. With cap
  // 3, closed 2 and two players, the first stands in slot 0, slot 1 is closed, the second stands
  // in slot 2 and slot 3 is empty. Entries beyond the open slots are not drawn.
  size_t next = 0;
  for (int k = 0; k < 4; ++k) {
    const int X = 189 * k;
    const bool hover = !overlayOpen && mouseIn({X + 39, 116, 155, 158});
    if ((closed >> k) & 1) {
      gfx.drawPivot("V/RPG/RPG_PRE_Bt_Slot-Open", 0, X + 39, 116);
      if (f.amHost && hover) {
        gfx.text("Mở ô", X + 116, 182, 13, kWhite, true, 1, 0, true);
        if (in.click) {
          uiSound(1);
          clickTaken = true;
          // Opening and closing send the same message with the slot number. Nothing local changes
          // here; the slot looks different only once the room data does.
          net.send({{"t", "room_slot"}, {"slot", k}});
        }
      }
    } else if (next >= list.size()) {
      if (sceneButton("V/RPG/RPG_PRE_Bt_Slot-Close", X + 39, 116, f.amHost, false) && f.amHost)
        net.send({{"t", "room_slot"}, {"slot", k}});
      if (f.amHost && hover) gfx.text("Khoá ô", X + 116, 182, 12, kWhite, true, 1, 0, true);
    } else {
      drawPlayerSlot(f, *list[next++], X);
    }
  }
}

// The chosen stage: banner, title, difficulty and level range.
void drawStageBox() {
  const RpgStageKey key = rpgStageKey(roomStr("vmap", ""));
  std::string title = "Phiêu lưu";
  int64_t minLevel = 1;
  // Zero means no known range: an unlisted stage then keeps the default title and colour, and the
  // range text falls back to minLevel.
  int lo = 0, hi = 0;
  Color colour{255, 207, 30, 255};
  const json& stages = jsonnum::at(towerInfo, "rpg");
  if (stages.is_array()) {
    for (const json& s : stages) {
      if (!s.is_object() || jsonnum::str(s, "id", "") != key.stage) continue;
      title = jsonnum::str(s, "name", title);
      minLevel = numberOr(jsonnum::at(s, "level"), 1);
      RpgMapProgress prog = rpgProgressOf(s);
      // key.diff is already clamped to 0-3 by rpgStageKey.
      lo = prog.levelRange[key.diff].min;
      hi = prog.levelRange[key.diff].max;
      break;
    }
  }
  const int hero = rqCurHeroLv();
  // For a range of 10 to 20, a hero of level 25 turns the title grey, one of level 8 turns it red,
  // and one inside the range keeps it gold. An unknown hero level also keeps gold.
  if (lo > 0 && hero > 0) {
    if (hero > hi)
      colour = {196, 196, 196, 255};
    else if (hero < lo)
      colour = {255, 60, 80, 255};
  }
  const std::string diffName = rpgDiffName(key.diff);
  gfx.drawPivot(rpgThemeSprite(key.stage), 0, 509, 374);
  gfx.text(title, 553, 424, 11, colour, true, 1, 140, true);
  gfx.text("(" + diffName + ")", 553, 438, 11, colour, true, 1, 140, true);
  gfx.text(title, 697, 341, 12, kWhite, true, 1, 126, true);

  // Levels get at least two digits, as in "05 ~ 12". An upper bound below the lower one is raised
  // to it, so 10 and 0 print "10 ~ 10". Two full-length ints still fit in the 32 bytes.
  char range[32];
  if (lo >= 1)
    std::snprintf(range, sizeof range, "%02d ~ %02d", lo, std::max(hi, lo));
  else
    std::snprintf(range, sizeof range, "%02d", static_cast<int>(std::max<int64_t>(minLevel, 1)));
  const std::pair<const char*, std::string> lines[3] = {{"Người", "4"}, {"Cấp", range}, {"Khó", diffName}};
  for (int i = 0; i < 3; ++i) {
    const int y = 360 + 19 * i;
    const Color label{37, 195, 255, 255};
    gfx.text(lines[i].first, 637, y, 11, label, true, 0, 36, true);
    gfx.text(":", 674, y, 11, label, true, 0, 0, true);
    gfx.text(lines[i].second, 683, y, 11, Color{15, 255, 245, 255}, true, 0, 92, true);
  }
}

bool hasKey(int32_t code) { return std::find(in.keys.begin(), in.keys.end(), code) != in.keys.end(); }

// Start or ready (also F5), the auto-ready option and the ready count.
void drawStartArea(const RpgFrame& f) {
  // F5 is ignored while a text field has the focus or an overlay is open, so it cannot start the
  // game from behind a dialog.
  const bool f5 = !overlayOpen && focusField == nullptr && hasKey(SDLK_F5);
  // Must be set before the button is drawn and cleared after it, or later buttons would inherit
  // the sound. The F5 path plays it by hand, and only when the button was not pressed in the same
  // frame, so that it is not played twice.
  clickSoundOverride = f.amHost ? "Bt_c_GameStart" : f.myReady ? "Bt_c_GameReadyOff" : "Bt_c_GameReadyOn";
  if (f.amHost) {
    const bool pressed = sceneButton("V/Prepare/PRE_Bt_Start", 500, 485, true, false);
    if (pressed || f5) {
      if (f5 && !pressed) gfx.play(clickSoundOverride);
      net.send({{"t", "room_start"}});
    }
  } else {
    const bool pressed = sceneButton("V/Prepare/PRE_Bt_Ready", 500, 485, true, f.myReady);
    if (pressed || f5) {
      if (f5 && !pressed) gfx.play(clickSoundOverride);
      net.send({{"t", "room_ready"}, {"ready", !f.myReady}});
    }
  }
  clickSoundOverride = nullptr;
  autoReadyBox(708, 516);
  // Runs every frame and relies on autoReadyTick to do nothing for the host, for a ready player
  // and between two sends.
  autoReadyTick(false, &rpgAutoReadyAt);
  gfx.text(std::to_string(readyCount()) + "/" + std::to_string(playerCount()), 720, 536, 10,
           Color{143, 240, 176, 255}, true, 1, 0, true);
}

// The emote button and the panel it opens.
void drawEmoteButton() {
  const SDL_Rect r{648, 50, 22, 22};
  const bool hover = !overlayOpen && mouseIn(r);
  gfx.round(r, 11, emoteBar ? Color{255, 200, 40, 255} : hover ? Color{110, 190, 255, 255} : Color{20, 90, 170, 255});
  const json& owned = jsonnum::at(PROF, "emotes");
  std::string code = "H065";
  // The button shows the first emote the player owns, or the default code when the list is
  // missing, empty or does not start with a string.
  if (owned.is_array() && !owned.empty() && owned[0].is_string()) code = owned[0].get<std::string>();
  const std::string icon = "Emotion/icon_" + code;
  float cx = 659, cy = 61;
  if (Sheet* s = gfx.sheet(icon); s && !s->frames.empty() && s->frames[0].hasOb) {
    // Centre the body box, not the frame, on the button.
    const Frame& f = s->frames[0];
    // The offset is scaled by 0.42 because the icon is drawn at that size. A body centre of 30 in
    // a frame centred on 40 moves cx by 4.2, from 659 to 663.2.
    cx -= ((f.ob[0] + f.ob[2]) / 2.0f - (f.l + f.r) / 2.0f) * 0.42f;
    cy -= ((f.ob[1] + f.ob[3]) / 2.0f - (f.t + f.b) / 2.0f) * 0.42f;
  }
  gfx.drawCentered(icon, 0, cx, cy, 0.42f);
  // The toggle and the outside-click test must stay exclusive: the click that opens the bar can
  // lie outside the panel and would close it again at once.
  if (hover && in.click) {
    uiSound(1);
    clickTaken = true;
    emoteBar = !emoteBar;
  } else if (emoteBar && !overlayOpen) {
    const SDL_Rect& p = emotePanelRect;
    const bool outside = !(mouseIn(p));
    if (in.escape || (in.click && outside)) emoteBar = false;
  }
  if (emoteBar) drawEmotePanel(80, 86);
}

}  // namespace

void drawRoomRpg() {
  RpgFrame f;
  f.amHost = iAmHost();
  f.me = roomMe();
  f.myReady = f.me && playerBool(*f.me, "ready", false);
  f.cap = static_cast<int>(std::clamp<int64_t>(roomInt("cap", 4), 1, 4));

  // The stage art and the header; the info button opens the settings or the panel.
  gfx.imageAt("sprites/V/RPG/XKStagePrepare.jpg", 0, 0, 800, 600, 255);
  rqCatLoad();
  drawHeader(400);
  if (sceneButton("V/Prepare/PRE_Bt_Roominfo", 674, 49, true, false)) {
    if (f.amHost && sheetHasFrames("V/Prepare/Dlg_PRE-RoominfoRenew"))
      roomSettingsOpen();
    else
      roomInfoShown = !roomInfoShown;
  }
  // Slots come before the emote button on purpose: slotClicks must still see emoteBar as it was
  // when the click came, so a click on a slot that closes the bar does not open a profile as well.
  drawSlots(f);
  drawStageBox();
  // The host chooses the stage.
  if (sceneButton("V/Prepare/PRE_Bt_Selectmap", 636, 421, f.amHost, false) && f.amHost &&
      sheetHasFrames("V/Prepare/Dlg_PRE-SelMap_Renew"))
    openSelMap(true, "R:" + roomStr("vmap", ""));
  drawStartArea(f);
  // The room chat, the loudspeaker option and the emotes.
  drawChatPanel(chatRoom, {24, 326, 396, 189}, {28, 521, 105, 25}, {139, 521, 255, 25}, {398, 520, 48, 27},
                "Cả phòng", false);
  drawLoaToggle(310);
  drawEmoteButton();
  // The bar; the information panel and the player popup lie over the
  // room in turns of their own.
  crTick();
  drawGlobalBar();
}

// Guests get the panel drawn from the current room on each call. For the host nothing is drawn
// here; the flag is only cleared by a click elsewhere.
void drawRpgRoomInfo() {
  if (!roomInfoShown) return;
  if (!iAmHost()) {
    drawRoomInfoPanel(roomInfo(), false, static_cast<int>(std::clamp<int64_t>(roomInt("cap", 4), 1, 4)));
    return;
  }
  if (!in.click) return;
  SDL_Rect b = sheetFrameBox("V/Prepare/PRE_Bt_Roominfo", 674, 49);
  // A click on the button itself is left to drawRoomRpg, which handles it; clearing the flag here
  // too would cancel the toggle made there.
  if (!mouseIn(b)) roomInfoShown = false;
}
