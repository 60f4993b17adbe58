// The match keys beyond movement and the bomb: the item panel, cycling the
// item, and every key pressed this frame in a fixed order (the hidden
// spectator's leave, the panel's own keys, emotes, spectating, adventure
// skills, item slots, revive, mode skills, the use key, the panel key and
// struggling out of a bubble).
#include <SDL2/SDL.h>

#include <algorithm>

#include "records/records.h"
#include "match/state/state.h"
#include "gfx/gfx.h"
#include "json.h"
#include "match/scene/scene.h"
#include "match/modes/modes.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/hud/hud.h"

namespace {

constexpr int kPanelAction = 14;
constexpr uint32_t kPanelTapMs = 780;
constexpr uint32_t kEmoteNoticeMs = 2500;
constexpr int32_t kEscape = SDLK_ESCAPE;

enum class Step { next, on };

bool isCtrl(int32_t k) { return k == SDLK_LCTRL || k == SDLK_RCTRL; }
bool isAlt(int32_t k) { return k == SDLK_LALT || k == SDLK_RALT; }
bool isArrow(int32_t k) { return k == SDLK_LEFT || k == SDLK_RIGHT || k == SDLK_UP || k == SDLK_DOWN; }

void sendSkill(int n) { net.send({{"t", "skill"}, {"n", n}}); }

// Uses a kind when some of it remains.
void useIfOwned(int32_t kind) {
  if (kind >= 0 && itemCount(kind) >= 1) sendUseItem(ITEM_KEYS[kind]);
}

bool nonEmpty(const json& v) {
  return (v.is_array() || v.is_object() || v.is_string()) ? !v.empty() : !v.is_null();
}

// ---- item cycling ------------------------------------------------------------

void cycleItem(int32_t step) {
  std::vector<int32_t> list;
  for (const std::string& key : slotKeys) {
    const int32_t k = itemKindOf(key.c_str());
    if (k >= 0 && itemCount(k) >= 1 && std::find(list.begin(), list.end(), k) == list.end()) list.push_back(k);
  }
  const size_t h = list.size();
  for (int32_t k = 0; k < kItemKinds; ++k)
    if (itemCount(k) >= 1 && std::find(list.begin(), list.end(), k) == list.end()) list.push_back(k);
  if (list.empty()) return;
  const int32_t cur = currentUseItem();
  auto at = std::find(list.begin(), list.end(), cur);
  const int32_t n = static_cast<int32_t>(list.size());
  int32_t pos = 0;
  if (at == list.end())
    pos = step < 0 ? n - 1 : 0;
  else
    pos = ((static_cast<int32_t>(at - list.begin()) + step) % n + n) % n;
  const int32_t v = list[static_cast<size_t>(pos)];
  itemPanelOpen = false;
  pinItem(v);
  if (static_cast<size_t>(pos) >= h) {
    itemPick2 = v;
    usePanelPicked = false;
  } else {
    usePanelPicked = true;
  }
  pickUseItem();
  gfx.play("Click");
}

// ---- the keys, in order --------------------------------------------------------

// A hidden game master leaves with Escape; true drops the frame's keys.
bool hiddenSpectatorLeaves(int32_t key) {
  if (key != kEscape || !hiddenGameMaster() || modal != Dialog::None || itemPanelOpen) return false;
  showNotice("GM: đã thôi xem trận.");
  sendMatchLeave();
  return true;
}

void openItemPanel() {
  itemPanelOpen = true;
  itemPanelCell = {0, 0};
  itemPanelMoved = false;
  itemPanelHeld = true;
  itemPanelOpenedAt = nowTicks();
}

// The panel's own keys while it is open.
Step panelKey(int32_t key) {
  auto move = [](int32_t dc, int32_t dr) {
    itemPanelCell.first = std::clamp(itemPanelCell.first + dc, -2, 2);
    itemPanelCell.second = std::clamp(itemPanelCell.second + dr, -2, 2);
    itemPanelMoved = true;
    return Step::next;
  };
  if (key == 'a' || key == SDLK_LEFT) return move(-1, 0);
  if (key == 'd' || key == SDLK_RIGHT) return move(1, 0);
  if (key == 'w' || key == SDLK_UP) return move(0, -1);
  if (key == 's' || key == SDLK_DOWN) return move(0, 1);
  if (key == ' ' || isCtrl(key)) {
    commitItemPanel();
    useIfOwned(currentUseItem());
    return Step::next;
  }
  if (keyDigit(key) && itemPanelHeld) return Step::next;
  if (key == kEscape) {
    itemPanelOpen = false;
    return Step::next;
  }
  if (isAlt(key)) {
    commitItemPanel();
    return Step::next;
  }
  return Step::on;
}

// The emote key opens the room-style emote panel, or says why not.
void emoteKey() {
  const json& emotes = jsonnum::at(PROF, "emotes");
  if (loggedIn && emotes.is_array() && !emotes.empty()) {
    emoteBar = !emoteBar;
    if (emoteBar) emotePanelSeen = nowTicks();
    return;
  }
  emoteBar = false;
  useNotice = loggedIn ? "Chưa có biểu cảm — mua ở Cửa hàng › NHÂN VẬT › Biểu cảm." : "Đăng nhập để dùng biểu cảm.";
  useNoticeUntil = nowTicks() + kEmoteNoticeMs;
}

// Adventure stages: digits and Ctrl are skills.
Step adventureKey(int32_t key) {
  const int32_t d = keyDigit(key);
  if (d >= 1 && d <= 5) {
    sendSkill(d);
    return Step::next;
  }
  const json* fi = myBossFi();
  const bool items = fi && fi->is_object() && fi->contains("it") && nonEmpty((*fi)["it"]);
  if (items) {
    if (d >= 6) {
      sendSkill(d);
      return Step::next;
    }
    if (isCtrl(key)) {
      sendSkill(9);
      return Step::next;
    }
  }
  return d || isCtrl(key) || isAlt(key) ? Step::next : Step::on;
}

// Item slots: an item is pinned and used when some remains; an emote plays.
void slotKey(int32_t digit) {
  const size_t j = static_cast<size_t>(digit - 1);
  const std::vector<int32_t> kinds = itemSlotKinds();
  if (kinds[j] >= 0) {
    pinItem(kinds[j]);
    pickUseItem();
    useIfOwned(itemSel);
  } else if (j < slotKeys.size() && !emoteKeyFromSlot(slotKeys[j]).empty()) {
    sendEmote(emoteOfSlot(static_cast<int32_t>(j)));
  }
}

// Ctrl while the revive prompt is up uses the revive it offers.
bool reviveKey() {
  if (!reviveOffered || W.over) return false;
  const int32_t k = itemKindOf(reviveKind == 2 ? "revive_aib" : "revive");
  if (itemCount(k) <= 0) return false;
  itemSel = k;
  sendUseItem(ITEM_KEYS[k]);
  return true;
}

// The use key.
void useKey() {
  if (const Pl* s2 = mySeason2Player()) {
    const int32_t spanner = itemKindOf("spanner");
    if (s2->s2tk == 1 && itemCount(spanner) > 0) {
      itemSel = spanner;
      sendUseItem("spanner");
    } else if (s2->s2nk >= 0) {
      sendSkill(1);
    }
    return;
  }
  if (bossSnowf.active && snowfStat(myPid, 3, 0) >= 1) {
    sendSkill(1);
    return;
  }
  const int32_t k = currentUseItem();
  if (k < 0 || itemCount(k) < 1) return;
  itemSel = k;
  sendUseItem(ITEM_KEYS[k]);
}

void oneKey(int32_t key) {
  // Under an overlay that leaves the match its keys, the router keeps
  // Escape, "e" and Alt for the overlay.
  if (emoteBar && !itemPanelOpen && key == kEscape) {
    emoteBar = false;
    return;
  }
  if (itemPanelOpen && panelKey(key) == Step::next) return;
  if (key == 'e') {
    emoteKey();
    return;
  }
  // Space is the bomb key's, which ran before.
  spectateKey(key);
  const int32_t digit = keyDigit(key);
  if (bossMap.active && bossMap.rpg) {
    if (adventureKey(key) == Step::next) return;
  } else if (digit) {
    slotKey(digit);
  }
  if (isCtrl(key) && reviveKey()) return;
  if (bossSeal.active && !myPid.empty() && myPid == bossSeal.sid && (isCtrl(key) || isAlt(key))) {
    sendSkill(isCtrl(key) ? 1 : 2);
    return;
  }
  if (isCtrl(key)) {
    useKey();
    return;
  }
  if (isAlt(key)) {
    openItemPanel();
    return;
  }
  const Pl* me = ownMatchPlayer();
  if (me && me->trapped && (key == 'a' || key == 'd' || key == 's' || key == 'w' || isArrow(key)))
    net.send({{"t", "mash"}});
}

}  // namespace

void matchSlotPanelKey() {
  if (!itemPanelOpen) return;
  const bool held = actionKeyHeld(kPanelAction);
  if (itemPanelHeld && !held) {
    if (itemPanelMoved)
      commitItemPanel();
    else if (nowTicks() - itemPanelOpenedAt >= kPanelTapMs)
      itemPanelOpen = false;
  }
  itemPanelHeld = held;
  if (itemPanelEnter && itemPanelOpen) commitItemPanel();
}

void matchKeyActions() {
  if (padItemStep != 0) cycleItem(padItemStep);
  padItemStep = 0;
  const std::vector<int32_t> keys = in.keys;
  for (int32_t key : keys) {
    if (hiddenSpectatorLeaves(key)) return;
    oneKey(key);
  }
}
