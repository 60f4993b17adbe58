// The player slots of the normal room: which are open, who stands where,
// and the empty and closed slots with the host's controls on them.
#include "gfx/gfx.h"
#include "net/net.h"
#include "screens/room/room.h"
#include "records/records.h"
#include "screens/room/room_slots_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "match/match.h"

namespace {

const Color kSlotInk{43, 99, 184, 160};
const Color kPlusInk{43, 99, 184, 190};
const Color kHint{220, 240, 255, 255};
const Color kEmpty{234, 252, 255, 140};

void addBot() { net.send({{"t", "room_add_bot"}}); }

void closedSlot(const RoomFrame& f, int i, SDL_Point a, bool canToggle) {
  if (!f.art) {
    gfx.text("X", a.x + 44, a.y + 30, 26, kSlotInk, true, 1);
    return;
  }
  gfx.drawPivot("V/Prepare/PRE_Bt_Slot-Open", 0, a.x - 4, a.y - 4);
  const bool hover = slotHover(a.x - 4, a.y - 4, 94, 94);
  if (canToggle && hover) gfx.text("Mở ô", a.x + 44, a.y + 36, 13, kWhite, true, 1, 0, true);
  if (hover && in.click) {
    uiSound(1);
    clickTaken = true;
    // The server decides who may open a slot.
    sendRoomSlot(i);
  }
}

// The art's empty slot: the host closes it with a click and, where bots
// may join, adds one with a right click.
void emptySlotArt(const RoomFrame& f, int i, SDL_Point a, bool canToggle) {
  if (f.isAIB && i >= 4) {
    if (sceneButton("V/Prepare/PRE_Bt_Slot-AlBattle_Open", a.x - 4, a.y - 4, f.isHost) && f.isHost) addBot();
    return;
  }
  const bool addBots = !f.isAIB && f.isHost && !f.isBoss;
  if (sceneButton("V/Prepare/PRE_Bt_Slot-Close", a.x - 4, a.y - 4, f.isHost) && canToggle) sendRoomSlot(i);
  const bool hover = slotHover(a.x - 4, a.y - 4, 94, 94);
  if (addBots && hover && in.rightClick) {
    in.rightClick = false;
    addBot();
  }
  if (!hover || !(canToggle || addBots)) return;
  gfx.text(canToggle ? "Khoá ô" : "", a.x + 44, a.y + 36 - (addBots ? 8 : 0), 12, kWhite, true, 1, 0, true);
  if (addBots) gfx.text("Chuột phải: + Máy", a.x + 44, a.y + 46, 10, kHint, true, 1, 92, true);
}

void emptySlot(const RoomFrame& f, int i, SDL_Point a, bool canToggle) {
  if (f.art) {
    emptySlotArt(f, i, a, canToggle);
  } else if (!f.isHost || f.isBoss) {
    gfx.text("+", a.x + 44, a.y + 26, 26, kPlusInk, true, 1);
  } else if (textButton({a.x + 14, a.y + 30, 61, 28}, "+ Máy", 3, 11, true, false)) {
    addBot();
  }
  gfx.text("Trống", a.x + 44, slotLabelY(i, f.isBoss) + 1, 12, kEmpty, true, 1, 0, true);
}

}  // namespace

bool slotHover(int x, int y, int w, int h) {
  return !overlayOpen && mouseIn({x, y, w, h});
}

void drawRoomSlots(const RoomFrame& f) {
  // Closed places and which player stands in each slot.
  const int closed = closedSlotMask(playerInt(*f.roomRec, "closed", 0), f.cap);
  const std::vector<int> slotPlayer = assignSlots(*f.players, closed, f.isAIB);
  const bool ladder = playerInt(*f.roomRec, "lad", 0) != 0;
  std::vector<SlotLabel> labels;
  // The slots: a player, a closed place or an empty one; the host toggles the last two.
  const int count = f.isBoss ? 4 : 8;
  for (int i = 0; i < count; ++i) {
    if (i == 4) drawSlotLabels(labels);
    const bool canToggle = f.isHost && !ladder && (i < 4 || !(f.isAIB || f.isBoss));
    const SDL_Point a = slotAnchor(i, f.isBoss);
    const int who = slotPlayer[static_cast<size_t>(i)];
    if (who >= 0)
      drawPlayerSlot(f, (*f.players)[static_cast<size_t>(who)], i, labels);
    else if (closed & (1 << i))
      closedSlot(f, i, a, canToggle);
    else
      emptySlot(f, i, a, canToggle);
  }
  // The bottom row's names, after its slots, so that no figure covers them.
  drawSlotLabels(labels);
}
