// The match events outside the state frames: the next part of a stage, the
// item bar's loadout and answers, darts and scans, and the end of a match
// or the loss and return of its link.
#include <algorithm>
#include <cmath>

#include "records/records.h"
#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/scene/scene.h"
#include "platform/platform.h"
#include "common/common.h"
#include "match/events/events.h"

namespace {

using namespace mread;

// Seconds to milliseconds, kept within what a tick difference can hold.
uint32_t msOf(double seconds) {
  double ms = std::floor(seconds * 1000.0);
  if (!(ms > 0)) return 0;
  return static_cast<uint32_t>(std::min(ms, 2147483647.0));
}

uint32_t nonZero(uint32_t ticks) { return std::max<uint32_t>(ticks, 1); }

// The item panel is a 5 x 5 grid around its centre: 24 slots, the first
// eight of them also the hotkey row's. No slot past those can be drawn,
// picked or cycled to, and the hud walks the slot keys every frame.
constexpr size_t kLoadoutSlotsMax = 24;

// A stage's next part: its number, and the banner or countdown shown before it.
void stagePartBanner(int32_t part, double cd, uint32_t now) {
  if (part > 1 && cd > 0) {
    stagePart = part - 1;
    startFx = -1;
    countdownEnd = now + msOf(cd);
    countdownShown = 0;
    countdownOn = false;
    countdownNext = true;
    countdownPart = isRpgRoom() ? 0 : stagePart + 1;
  } else if (isRpgRoom()) {
    stagePart = std::max(part - 1, stagePart + 1);
  } else if (part > 1) {
    stagePart = part - 1;
    startFx = 6;
    startFxT = now;
    startFxN = std::max(part - 1, 1);
    stageClearBanner = false;
    partBanner = true;
    partBannerNo = stagePart + 1;
  } else if (!SFG.on) {
    startFx = 6;
    startFxT = now;
    startFxN = stagePart < 1 ? 1 : stagePart + 1;
    ++stagePart;
    partBanner = false;
    stageClearBanner = false;
  }
}

// A stage part's map in place of the last part's.
void stageMap(const json& ev, uint32_t now) {
  stateGrid(at(ev, "grid"));
  objStates.clear();
  vanishList.clear();
  brokenAnims.clear();
  onObjectMap(ev);
  W.bombs.clear();
  W.blasts.clear();
  W.items.clear();
  // Nothing of the old part's map (monsters, exits, missiles, bursts, marks)
  // belongs on the new one; the stage's next state brings its own.
  BossMap& b = bossMap;
  b.objs.clear();
  b.exits.clear();
  b.dmg.clear();
  b.ms.clear();
  b.zn.clear();
  b.mx.clear();
  b.bk.clear();
  b.kf.clear();
  b.rk.clear();
  b.rw.clear();
  b.rms.clear();
  b.sh.clear();
  b.sx.clear();
  b.sw.clear();
  b.ea.clear();
  b.dmgSeen.clear();
  emoteShow.clear();
  // The stage caption shows from now on (0 would mean none).
  b.stageAt = nonZero(now);
}

}  // namespace

void onRpgMap(const json& ev) {
  uint32_t now = nowTicks();
  // A stage has at most 100 parts.
  int32_t part = std::clamp(i(ev, "part", 0), 0, 100);
  double cd = seconds(at(ev, "cd"), 0);
  stagePartBanner(part, cd, now);
  stageMap(ev, now);
  if (part > 1 && cd > 0) {
    monStageChange();
    if (!omapState.bgm.empty() && scene == Scene::Match && !W.over) gfx.bgm(omapState.bgm);
  }
  resetMatchForMap(omapState.name.starts_with("MonS2") ? 800 : 600);
  if (cd > 0 && part <= 1) {
    countdownEnd = now + msOf(cd);
    countdownShown = 0;
    countdownOn = false;
    countdownNext = true;
    countdownPart = 0;
  }
}

void onLoadout(const json& ev) {
  // The items left to us, and whether this round is ours.
  const json& remaining = at(ev, "remaining");
  loadout = remaining.is_object() ? remaining : json::object();
  bool you = has(ev, "you");
  if (you) myPid = s(ev, "you", "");
  int64_t fseq = numI64(at(ev, "fseq"), -1);
  // The field of the new round; our own round also resets what the item panel picked.
  const json& field = at(ev, "field");
  if (you) {
    lastFseq = fseq;
    usePanelPicked = false;
    itemPick2 = -1;
  } else if (has(ev, "field") && !field.is_string()) {
    itemPick2 = -1;
  } else if (fseq >= 0 && fseq != lastFseq) {
    lastFseq = fseq;
    if (field.is_string()) {
      int32_t kind = itemKindOf(field.get_ref<const std::string&>().c_str());
      if (kind >= 0) selectItemSlot(kind);
    }
  }
  // The slot keys, in the order the hud shows them.
  const json& slots = at(ev, "slots");
  if (slots.is_array()) {
    slotKeys.clear();
    for (const json& k : slots) {
      if (slotKeys.size() >= kLoadoutSlotsMax) break;
      slotKeys.push_back(k.is_string() ? k.get<std::string>() : std::string());
    }
  }
  // A new round for us starts with no item chosen and empty item slots.
  if (you) {
    itemSel = itemPick = itemPick3 = -1;
    itemSlots.clear();
  }
}

void onUseres(const json& ev) {
  const json& remaining = at(ev, "remaining");
  if (remaining.is_object()) loadout = remaining;
  if (flag(ev, "ok", false)) return;
  useNotice = s(ev, "cid", "") == "EMPTY" ? "Hết vật phẩm!" : "Chưa dùng được lúc này.";
  useNoticeUntil = nowTicks() + 2000;
}

void onDart(const json& ev) {
  dartAdd(cell(at(ev, "c0"), 0), cell(at(ev, "r0"), 0), cell(at(ev, "c1"), 0), cell(at(ev, "r1"), 0),
          static_cast<float>(ms(at(ev, "ms"), 0)));
}

void onScan(const json& ev) {
  scanCells.clear();
  const json& cells = at(ev, "cells");
  if (cells.is_array())
    for (const json& c : cells)
      if (c.is_array() && c.size() >= 3) scanCells.push_back({cell(c[0], 0), cell(c[1], 0), numI(c[2], 0)});
  scanUntil = nowTicks() + msOf(seconds(at(ev, "secs"), 10));
}

void onMatchOver(const json& ev) {
  std::string reason = s(ev, "reason", "");
  if (scene != Scene::Match) return;
  uint32_t now = nowTicks();
  if ((reason == "lost" || reason == "gone") && !matchHasResult() && modal != Dialog::MatchResult) {
    matchLostAt = nonZero(now);
    leaveDelayMs = 1500;
    matchLostMsg = "Mất kết nối máy trận — trận đã dừng, bạn đã về phòng.";
    showNotice("Mất kết nối máy trận — đang về phòng…");
    return;
  }
  if (matchLostAt == 0) matchLostAt = nonZero(now);
}

void onMatchLink(const json& ev) {
  if (flag(ev, "up", true)) {
    if (relinkAt == 0) return;
    relinkAt = 0;
    showNotice("Đã vào lại trận.");
    return;
  }
  if (scene != Scene::Match || matchHasResult()) return;
  relinkAt = nonZero(nowTicks());
  showNotice("Mất kết nối máy trận — đang vào lại…");
}
