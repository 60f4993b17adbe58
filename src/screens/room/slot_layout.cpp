// Where the slots lie, which of them are closed and who stands in which.
#include "screens/room/room.h"
#include "records/records.h"

namespace {

constexpr int kSlotX[4] = {31, 137, 243, 349};

}  // namespace

SDL_Point slotAnchor(int i, bool isBoss) {
  return {kSlotX[i % 4], (i / 4 == 0 ? 98 : 243) + (isBoss ? 18 : 0)};
}

int slotLabelY(int i, bool isBoss) { return (i / 4 == 0 ? 197 : 342) + (isBoss ? 18 : 0); }

int closedSlotMask(int64_t closed, int64_t cap) {
  const int mask = static_cast<int>(static_cast<uint64_t>(closed) & 0xFF);
  if (8 - __builtin_popcount(static_cast<unsigned>(mask)) == cap) return mask;
  if (cap > 7) return 0;
  // A negative size from the server closes everything, like 0.
  if (cap <= 0) return 0xFF;
  return (0xFF << cap) & 0xFF;
}

std::vector<int> assignSlots(const json& players, int closedMask, bool isAIB) {
  std::vector<int> slot(8, -1);
  const int count = static_cast<int>(players.size());
  if (isAIB) {
    // Bots stand in the lower row, people in the open places of the upper.
    std::vector<int> human;
    for (int i = 0; i < 4; ++i)
      if (!(closedMask & (1 << i))) human.push_back(i);
    size_t nextHuman = 0;
    int bots = 0;
    for (int k = 0; k < count; ++k) {
      if (playerBool(players[static_cast<size_t>(k)], "bot", false)) {
        if (bots < 4) slot[static_cast<size_t>(4 + bots++)] = k;
      } else if (nextHuman < human.size()) {
        slot[static_cast<size_t>(human[nextHuman++])] = k;
      }
    }
    return slot;
  }
  int next = 0;
  for (int i = 0; i < 8 && next < count; ++i)
    if (!(closedMask & (1 << i))) slot[static_cast<size_t>(i)] = next++;
  return slot;
}
