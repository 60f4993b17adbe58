// Using items: the use message with its vehicle, "gof" and revive rules,
// the item the use key takes now, the item panel's cells, the emotes the
// slots play, and the spectator's choice of whom to watch.
#include <SDL2/SDL.h>

#include "records/records.h"
#include "match/state/state.h"
#include "json.h"
#include "match/scene/match_camera.h"
#include "match/scene/match_scene.h"
#include "match/scene/scene_helpers.h"
#include "match/scene/use_items.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {


// Matching is by exact name; a kind missing here is still sent by sendUseItem but does not stamp
// shieldUseTicks.
bool isShield(const std::string& kind) {
  return kind == "shield" || kind == "shieldplus" || kind == "shield_e" || kind == "shield_l" || kind == "tshield";
}


// The item panel's axis cells; the others follow the quadrant rule.
int32_t axisSlot(int32_t x, int32_t y) {
  // The row index is the slot number: (0, -1) is slot 0 and (2, 0) is slot 7. Reordering the rows
  // would tie panel cells to other slotKeys entries.
  static const int32_t kAxis[8][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {0, -2}, {-2, 0}, {0, 2}, {2, 0}};
  for (int32_t s = 0; s < 8; ++s)
    if (kAxis[s][0] == x && kAxis[s][1] == y) return s;
  return -1;
}

}  // namespace

// Gives 1 to 8 for the top row or the keypad and 0 for any other key, so a caller must test for 0
// before using digit - 1 as an index.
int32_t keyDigit(int32_t keycode) {
  if (keycode >= '1' && keycode <= '8') return keycode - '0';
  if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_8) return keycode - SDLK_KP_1 + 1;
  return 0;
}

void sendUseItem(const std::string& kind) {
  bool rescueOnly = false;
  const Pl* first = nullptr;
  // With several entries under the own id, `first` keeps the earliest while rescueOnly ends up
  // describing the last.
  for (const Pl& p : W.players) {
    if (myPid.empty() || p.id != myPid) continue;
    if (!first) first = &p;
    rescueOnly = p.trapped && p.alive && !p.dead;
  }
  const uint32_t now = nowTicks();
  // A mountTicks of 0 means no grace period. Within the period, and later while `gof` is set, only
  // a trapped living player's use gets through.
  if (mountTicks != 0 && now - mountTicks < kMountGraceMs) {
    if (!rescueOnly) return;
  } else if (first && first->gof && !rescueOnly) {
    return;
  }
  json msg = {{"t", "use"}, {"cid", kind}};
  const char* revive = reviveKind == 2 ? "revive_aib" : "revive";
  for (const Pl& p : W.players) {
    if (myPid.empty() || p.id != myPid) continue;
    // A player who is down may send just the revive kind on offer: "revive_aib" when reviveKind is
    // 2, otherwise "revive".
    if (!p.alive || p.dead) {
      if (!reviveOffered || kind != revive) return;
    }
    msg["f"] = p.facing;
  }
  // The panel's pick lasts for one sent use; the early returns above leave it standing.
  usePanelPicked = false;
  // The use message carries a facing but no coordinates, so the predicted position goes out ahead
  // of it.
  if (pred.active) matchSendInput("pos");
  if (kind == "remote") remoteUseTicks = now;
  if (isShield(kind)) shieldUseTicks = now;
  net.send(msg);
}

// Tries pickUseItem, then itemPick2, itemPick3 and itemSel. It is not a pure query: picks that
// have run out are cleared or replaced on the way.
int32_t currentUseItem() {
  const int32_t k = pickUseItem();
  if (k >= 0) return k;
  if (itemPick2 >= 0) {
    if (itemCount(itemPick2) > 0) {
      if (!usePanelPicked) return itemPick2;
    } else {
      itemPick2 = -1;
    }
  }
  if (itemPick3 >= 0) {
    if (itemCount(itemPick3) > 0) return itemPick3;
    // Refills an exhausted itemPick3 from the queue. With kinds 5 (none left) and 7 (two left)
    // queued, 5 is dropped and 7 is picked, pushed back and returned. The push comes just before
    // the return, so the loop still shrinks the queue on each pass.
    while (!itemSlots.empty()) {
      const int32_t kind = itemSlots.front();
      itemSlots.erase(itemSlots.begin());
      if (kind < 0 || itemCount(kind) <= 0) continue;
      itemPick3 = itemSel = kind;
      itemPick = -1;
      itemSlotsPush(kind);
      return kind;
    }
    itemPick3 = itemSel = -1;
    return -1;
  }
  return itemSel;
}

int32_t itemPanelSlot(int32_t x, int32_t y) {
  if (x == 0 && y == 0) return -1;
  const int32_t axis = axisSlot(x, y);
  if (axis >= 0) return axis;
  const int32_t ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
  // Quadrants: 0 up-left, 1 up-right, 2 down-left, 3 down-right. Each has four slots after the
  // eight axis ones, so (-2, 1) has q = 2 and s = 1 and gives 8 + 8 + 1 = 17. Coordinates are
  // expected within -2 to 2; a larger one off the axes would fall into s = 3.
  const int32_t q = (x >= 0 ? 1 : 0) + (y >= 0 ? 2 : 0);
  const int32_t s = ax == 1 && ay == 1 ? 0 : ax == 2 && ay == 1 ? 1 : ax == 1 && ay == 2 ? 2 : 3;
  return 8 + 4 * q + s;
}

void commitItemPanel() {
  const auto [x, y] = itemPanelCell;
  itemPanelOpen = false;
  // Choosing the centre drops the itemPick3 choice and uses nothing.
  if (x == 0 && y == 0) {
    itemPick3 = -1;
    return;
  }
  const int32_t slot = itemPanelSlot(x, y);
  if (slot < 0 || static_cast<size_t>(slot) >= slotKeys.size()) return;
  const int32_t kind = itemKindOf(slotKeys[static_cast<size_t>(slot)].c_str());
  if (kind >= 0) {
    pinItem(kind);
    // Makes currentUseItem pass over a stocked itemPick2 until sendUseItem clears the flag.
    usePanelPicked = true;
    pickUseItem();
    return;
  }
  const std::string emote = emoteOfSlot(slot);
  if (!emote.empty()) sendEmote(emote);
}

std::vector<int32_t> itemSlotKinds() {
  // The result has eight entries however short slotKeys is; absent slots stay -1.
  std::vector<int32_t> kinds(8, -1);
  for (size_t i = 0; i < 8 && i < slotKeys.size(); ++i) kinds[i] = itemKindOf(slotKeys[i].c_str());
  return kinds;
}

std::string emoteKeyFromSlot(const std::string& slot) {
  // A bare "emo:" has size 4 and counts as no emote.
  if (slot.size() <= 4 || slot.compare(0, 4, "emo:") != 0) return "";
  return slot.substr(4);
}

std::string emoteOfSlot(int32_t slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= slotKeys.size() || !loggedIn) return "";
  const std::string& value = slotKeys[static_cast<size_t>(slot)];
  const std::string cid = ownCharId();
  const std::string e = emoteKeyFromSlot(value);
  if (!e.empty()) return hasEmotion(cid, e) ? e : "";
  if (!value.empty()) return "";
  // Empty slots are filled automatically only while no slot names an emote itself.
  for (const std::string& v : slotKeys)
    if (v.rfind("emo:", 0) == 0) return "";
  std::vector<std::string> playable;
  for (const std::string& code : myEmotes())
    if (hasEmotion(cid, code)) playable.push_back(code);
  size_t n = 0;
  // The nth empty slot plays the nth playable emote. If slots 0 and 2 are empty and slot 1 holds
  // an item, an empty slot 3 has n = 2 and gets the third one.
  for (int32_t i = 0; i < slot; ++i)
    if (slotKeys[static_cast<size_t>(i)].empty()) ++n;
  return n < playable.size() ? playable[n] : "";
}

void spectateKey(int32_t keycode) {
  if (matchCam.mode != 1 && matchCam.mode != 2) return;
  if (keycode == SDLK_RIGHT || keycode == SDLK_LEFT || keycode == SDLK_DOWN || keycode == SDLK_UP) {
    matchCam.mode = 2;
    return;
  }
  const int32_t digit = keyDigit(keycode);
  if (digit == 0 || static_cast<size_t>(digit - 1) >= W.players.size()) return;
  const Pl& p = W.players[static_cast<size_t>(digit - 1)];
  if (!p.alive || p.dead || p.id == myPid || p.tg) return;
  // Compared before followId and mode are overwritten; picking the player already followed starts
  // no new approach.
  if (p.id != matchCam.followId || matchCam.mode != 1) matchCam.catchUp = true;
  matchCam.followId = p.id;
  matchCam.mode = 1;
}

void sendEmote(const std::string& code) {
  if (code.empty()) return;
  if (scene == Scene::Match && !myPid.empty()) {
    if (const Pl* me = matchPlayer(myPid);
        me && (me->trapped || me->dead || !me->alive || me->ghost || !me->ride.empty())) {
      showNotice("Không diễn biểu cảm được lúc này.");
      return;
    }
  }
  if (!hasEmotion(ownCharId(), code)) {
    showNotice("Nhân vật đang dùng không diễn được biểu cảm này.");
    return;
  }
  // The stop is sent before the emote. Zeroing inDx and inDy also lets matchDirectionStep notice a
  // direction still held and send it again.
  if (scene == Scene::Match && (inDx != 0 || inDy != 0)) {
    inDx = inDy = 0;
    net.send({{"t", "input"}, {"dx", 0}, {"dy", 0}});
  }
  net.send({{"t", "emote"}, {"code", code}});
}
