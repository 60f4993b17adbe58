// The treasure-island board inside Dialog::EventGame: dice rolled on the server, the
// horse walking the ring of 22 cells, the landing's reward popup, the three
// reward boxes and the setting that keeps the board from opening by itself.
#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <utility>

#include "events/event_json.h"
#include "events/event_ui.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

constexpr int kRing[23][2] = {{-100, -100}, {109, 129}, {189, 117}, {266, 124}, {351, 133}, {434, 116},
                              {522, 112},   {589, 125}, {670, 162}, {716, 238}, {714, 308}, {714, 381},
                              {655, 428},   {563, 439}, {472, 463}, {386, 468}, {291, 454}, {198, 456},
                              {111, 445},   {45, 402},  {25, 327},  {36, 253},  {43, 181}};
constexpr uint32_t kStepMs = 400;
const char* const kExitSheet = "V/Quest/Marble_Dlg_NM-ListBt_Exit";
const char* const kRollSheet = "V/Quest/Marble_main_Bt_1";
const char* const kAttractSheet = "V/Quest/Marble_main_Bt_1_1";
const char* const kCheckSheet = "V/Quest/Marble_BtCheckBox";

int32_t ringCell(int32_t cell) { return std::clamp(cell, 0, 22); }
int32_t nextCell(int32_t cell) { return ringCell(cell) >= 22 ? 1 : ringCell(cell) + 1; }

// The width and height of a sheet's frame 0; 0 x 0 when it is missing.
std::pair<int, int> frameZeroSize(const char* name) {
  Sheet* s = gfx.sheet(name);
  if (!s || s->frames.empty()) return {0, 0};
  return {s->frames[0].r - s->frames[0].l, s->frames[0].b - s->frames[0].t};
}

// Entry i of an array member, or null past its end.
const json& entryOf(const json& state, const char* key, size_t i) {
  static const json kNull;
  const json& list = jsonnum::at(state, key);
  return list.is_array() && i < list.size() ? list[i] : kNull;
}

void closeBoard() {
  in.escape = false;
  closeDialog();
  eventGame = 0;
}

void refuse(const char* code) { showNotice(mgErrText(code)); }

void land() {
  MarbleState& m = marble;
  const json& roll = m.roll;
  m.pos = ringCell(jsonnum::atI(roll, "to", m.pos));
  m.phase = 4;
  const json& list = jsonnum::at(roll, "gotList");
  m.gotList = list.is_array() ? list : json::array();
  m.msg = jsonnum::str(roll, "cell", "");
  const json& gain = jsonnum::at(roll, "gain");
  if (gain.is_object() && gain.contains("chest")) m.msg = "Hòm báu +" + std::to_string(jsonnum::atI64(gain, "chest", 1)) + "!";
  if (gain.is_object() && gain.contains("dice")) m.msg = "Xúc xắc +" + std::to_string(jsonnum::atI64(gain, "dice", 1)) + "!";
  gfx.play("Marble_RewardPopUp");
}

// The roll moves on by the clock: a second of rolling, its face, then the horse walks cell by cell.
void phaseClock(uint32_t now) {
  MarbleState& m = marble;
  if (m.phase == 1 && now - m.phaseStart >= 1000) {
    if (m.roll.is_object()) {
      m.phase = 2;
      m.phaseStart = now;
      m.face = std::clamp(jsonnum::atI(m.roll, "face", 1), 1, 6);
      gfx.play("Marble_DieResult");
    } else if (!m.busy) {
      m.phase = 0;
    }
  }
  if (m.phase == 2 && now - m.phaseStart >= 1500) {
    m.pos = ringCell(jsonnum::atI(m.roll, "from", m.pos));
    m.stepsTotal = m.face;
    m.steps = 0;
    m.phase = 3;
    m.phaseStart = now;
    gfx.play("Marble_MoveHorse");
  }
  if (m.phase == 3 && now - m.phaseStart >= kStepMs) {
    m.pos = nextCell(m.pos);
    ++m.steps;
    m.phaseStart = now;
    if (m.steps < m.stepsTotal)
      gfx.play("Marble_MoveHorse");
    else
      land();
  }
}

// The dice and chest counts; during a roll they already include its gain.
void counters() {
  const MarbleState& m = marble;
  // The counts are ints; the winnings are taken off wide.
  int64_t dice = jsonnum::atI(m.state, "dice", 0), chests = jsonnum::atI(m.state, "chests", 0);
  if (m.phase >= 1 && m.phase <= 3) {
    const json& gain = jsonnum::at(m.roll, "gain");
    if (!m.roll.is_object()) {
      dice -= 1;
    } else if (gain.is_object()) {
      dice -= jsonnum::atI(gain, "dice", 0);
      chests -= jsonnum::atI(gain, "chest", 0);
    }
  }
  mbDrawCount(static_cast<int32_t>(std::clamp<int64_t>(dice, 0, 99)), 635, 657, 290);
  mbDrawCount(static_cast<int32_t>(std::clamp<int64_t>(chests, 0, 99)), 269, 291, 301);
}

// The three reward boxes, each open to claim once enough chests are gathered.
void rewardBoxes() {
  MarbleState& m = marble;
  static const char* const kBoxSheets[3] = {"V/Quest/Marble_main_Bt_2", "V/Quest/Marble_main_Bt_3",
                                            "V/Quest/Marble_main_Bt_4"};
  for (int i = 0; i < 3; ++i) {
    const int x = 136 + 61 * i;
    const size_t k = static_cast<size_t>(i);
    const json& slot = entryOf(m.state, "slots", k);
    const json& canV = entryOf(m.state, "can", k);
    const bool claimed = slot.is_number() && slot.get<double>() != 0;
    const bool can = canV.is_boolean() && canV.get<bool>();
    const int64_t need = jsonnum::numI64(entryOf(m.state, "need", k), 0);
    const bool on = can && !m.busy && m.phase == 0;
    if (spriteButton(kBoxSheets[i], x, 341, on, can) && on) {
      m.busy = true;
      mgApi("marble", {{"op", "slot"}, {"idx", i}}, mbSlotReply);
    }
    if (claimed) gfx.drawPivot("V/Quest/Marble_main_Stamp", 0, static_cast<float>(x), 341);
    gfx.text("Cần " + std::to_string(need), x + 28, 407, 11, {255, 240, 150, 255}, true, 1, 0, true);
    if (mouseIn({x, 341, 57, 64})) {
      const std::string n = std::to_string(i + 1);
      eventMsg = claimed ? "Đã nhận hòm thưởng " + n
                         : "Hòm thưởng " + n + ": gom đủ " + std::to_string(need) + " hòm báu để mở";
    }
  }
}

// The names of the cells, only while nothing moves.
void cellNames() {
  const MarbleState& m = marble;
  const json& names = jsonnum::at(m.state, "names");
  if (!names.is_array() || m.phase != 0) return;
  const int n = static_cast<int>(std::min<size_t>(22, names.size()));
  for (int c = 1; c <= n; ++c) {
    const json& name = names[static_cast<size_t>(c - 1)];
    if (name.is_string() && mouseIn({kRing[c][0], kRing[c][1], 56, 60}))
      eventMsg = "Ô " + std::to_string(c) + ": " + name.get<std::string>();
  }
}

// The roll button, closed while a roll runs, without dice or after the last round.
void rollButton(uint32_t now) {
  MarbleState& m = marble;
  const auto [w, h] = frameZeroSize(kAttractSheet);
  const int64_t dice = jsonnum::atI64(m.state, "dice", 0);
  const int64_t rounds = jsonnum::atI64(m.state, "rounds", 0), rmax = jsonnum::atI64(m.state, "rmax", 10);
  const bool blocked = m.phase != 0 || dice <= 0 || m.busy || rounds >= rmax;
  const bool inside = mouseIn({580, 326, w, h});
  if (!blocked && now - m.idleSince >= 800 && !inside)
    gfx.drawPivot(kAttractSheet, static_cast<int>((now / 200) % 4), 580, 326);
  if (m.phase != 0 || m.busy) {
    gfx.drawPivot(kRollSheet, 2, 580, 326);
    return;
  }
  if (inside) {
    gfx.drawPivot(kRollSheet, in.leftHeld ? 1 : 3, 580, 326);
    hoverRect = {580, 326, w, h};
    eventMsg = "Lăn xúc xắc · hôm nay đã đi " + std::to_string(rounds) + "/" + std::to_string(rmax) +
               " vòng · trận hôm nay " + std::to_string(jsonnum::atI64(m.state, "played", 0)) + " (mỗi " +
               std::to_string(jsonnum::atI64(m.state, "perMatch", 3)) + " trận +1 xúc xắc)";
  }
  if (!in.click || !inside) return;
  in.click = false;
  uiSound(1);
  clickTaken = true;
  if (dice <= 0)
    refuse("MARBLE_NO_DICE");
  else if (rounds >= rmax)
    refuse("MARBLE_ROUND_MAX");
  else
    mbRoll();
}

// The die over a dimmed board while it rolls and settles.
void die(uint32_t now) {
  const MarbleState& m = marble;
  if (m.phase != 1 && m.phase != 2) return;
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 51});
  const uint32_t elapsed = now - m.phaseStart;
  if (m.phase == 1)
    gfx.drawPivot("V/Quest/Marble_dice", static_cast<int>(std::min<uint32_t>(15, elapsed * 15 / 1000)), 363, 50);
  else
    gfx.drawPivot("V/Quest/Marble_dice_" + std::to_string(m.face),
                  static_cast<int>(std::min<uint32_t>(8, elapsed * 9 / 1500)), 363, 50);
}

// The box that keeps the reward popup from opening after each roll.
void nopopBox() {
  MarbleState& m = marble;
  const bool nopop = jsonnum::flag(m.state, "nopop", false);
  const auto [w, h] = frameZeroSize(kCheckSheet);
  const bool over = mouseIn({721, 559, w, h});
  gfx.drawPivot(kCheckSheet, nopop ? 4 : over ? 3 : 0, 721, 559);
  if (m.phase != 0 || !over || !in.click) return;
  in.click = false;
  uiSound(1);
  clickTaken = true;
  if (m.busy) return;
  m.busy = true;
  mgApi("marble", {{"op", "nopop"}, {"idx", nopop ? 0 : 1}}, mbNopopReply);
}

// The reward of the roll, over a dimmed board.
void rewardPopup(uint32_t now) {
  MarbleState& m = marble;
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 85});
  gfx.drawPivot("V/Quest/Marble_Event_Back", 0, 227, 147);
  gfx.text(m.msg.empty() ? std::string("Phần thưởng") : m.msg, 440, 266, 12, {80, 42, 1, 255}, true, 1, 190);
  std::string body;
  if (m.gotList.is_array())
    for (const json& g : m.gotList) {
      const std::string name = rewardName(g);
      if (name.empty()) continue;
      body += (body.empty() ? "" : ", ") + name;
    }
  const bool diceText = m.msg.rfind("Xúc xắc", 0) == 0;
  if (body.empty()) body = std::string("Đã cộng vào ") + (diceText ? "số xúc xắc." : "số hòm báu.");
  gfx.text(body, 440, 289, 11, {170, 64, 0, 255}, true, 1, 190);
  if (m.gotList.is_array() && !m.gotList.empty()) {
    drawRewardIcon(m.gotList[0], 275, 288, 48, 48);
    drawRewardQty(m.gotList[0], 313, 322, kWhite);
  } else {
    gfx.drawPivot(diceText ? "V/Quest/Marble_item_Dice" : "V/Quest/Marble_Item", 0, 279, 266);
  }
  if (spriteButton("V/Quest/Marble_Event_Bt", 342, 385) || in.enter) {
    in.enter = false;
    m.phase = 0;
    m.idleSince = now;
    m.gotList = nullptr;
  }
  in.escape = false;
  in.click = false;
}

}  // namespace

std::pair<int, int> mbCellPoint(int32_t cell) {
  const int32_t c = ringCell(cell);
  return {kRing[c][0], kRing[c][1]};
}

std::pair<int, int> mbHorsePoint(uint32_t now) {
  const MarbleState& m = marble;
  if (m.phase != 3) return mbCellPoint(m.pos);
  const auto [x0, y0] = mbCellPoint(m.pos);
  const auto [x1, y1] = mbCellPoint(nextCell(m.pos));
  const double t = std::min(1.0, static_cast<double>(now - m.phaseStart) / kStepMs * 1.3);
  return {static_cast<int>(x0 + t * (x1 - x0)), static_cast<int>(y0 + t * (y1 - y0))};
}

void mbDrawCount(int32_t value, int32_t xTens, int32_t xUnits, int32_t y) {
  const int32_t v = std::clamp(value, 0, 99);
  gfx.drawPivot("V/Quest/Marble_Main_Count", v / 10, static_cast<float>(xTens), static_cast<float>(y));
  gfx.drawPivot("V/Quest/Marble_Main_Count", v % 10, static_cast<float>(xUnits), static_cast<float>(y));
}

void mbRoll() {
  MarbleState& m = marble;
  m.busy = true;
  m.phase = 1;
  m.phaseStart = nowTicks();
  m.roll = nullptr;
  gfx.play("Marble_Die");
  mgApi("marble", {{"op", "roll"}}, mbRollReply);
}

void mbRollReply(const json& reply) {
  MarbleState& m = marble;
  m.busy = false;
  if (!reply.is_object()) {
    m.phase = 0;
    return;
  }
  m.state = jsonnum::heldCopy(reply, kMarbleRowsKept);
  if (reply.contains("roll"))
    m.roll = m.state["roll"];
  else
    m.phase = 0;
}

void mbSlotReply(const json& reply) {
  MarbleState& m = marble;
  m.busy = false;
  if (!reply.is_object()) return;
  m.state = jsonnum::heldCopy(reply, kMarbleRowsKept);
  if (!reply.contains("gotList")) return;
  m.gotList = m.state["gotList"];
  m.msg = "Hòm thưởng!";
  m.phase = 4;
  gfx.play("Marble_RewardPopUp");
}

void mbNopopReply(const json& reply) {
  marble.busy = false;
  if (reply.is_object()) marble.state = jsonnum::heldCopy(reply, kMarbleRowsKept);
}

void marbleDraw() {
  MarbleState& m = marble;
  const uint32_t now = nowTicks();
  // Outside the lobby and the shop the board closes, unless a roll is running.
  if (m.phase == 0 && scene != Scene::Lobby && scene != Scene::Shop) {
    closeDialog();
    eventGame = 0;
    return;
  }
  // Dim what lies behind and draw the board.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 120});
  gfx.drawPivot("V/Quest/Marble_main_Back3", 0, 0, 0);
  // Until the state arrives only a loading line and the exit.
  if (!m.state.is_object()) {
    gfx.text("Đang tải...", 400, 280, 14, kWhite, true, 1, 0, true);
    if (spriteButton(kExitSheet, 752, 557) || in.escape) closeBoard();
    return;
  }
  // Move the roll on.
  phaseClock(now);
  // The counts and the reward boxes.
  counters();
  rewardBoxes();
  // The horse on its cell, with the arrow over it.
  if (m.pos > 0 || m.phase == 3) {
    const auto [hx, hy] = mbHorsePoint(now);
    gfx.drawPivot("V/Quest/Marble_main_Uni", static_cast<int>((now / 250) % 2), static_cast<float>(hx),
                  static_cast<float>(hy));
    gfx.drawPivot("V/Quest/Marble_main_arrow", static_cast<int>((now / 250) % 4), static_cast<float>(hx),
                  static_cast<float>(hy - 65));
  }
  // Cell names, roll button, die and the popup box.
  cellNames();
  rollButton(now);
  die(now);
  nopopBox();
  // The reward popup once the horse has arrived.
  if (m.phase == 4) rewardPopup(now);
  // The board closes only while nothing moves.
  if ((spriteButton(kExitSheet, 752, 557, m.phase == 0) && m.phase == 0) || (in.escape && m.phase == 0))
    closeBoard();
  // The tooltip last, over everything.
  ::drawTooltip();
}
