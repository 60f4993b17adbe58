// Timed sprite effects anchored on players, the counters shown over them,
// and the emote of an emote slot.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One timed effect drawn on a player.
struct FxEntry {
  std::string anchor;  // player id
  std::string sheet;
  uint32_t startAt = 0;
  int32_t frameTicks = 1;  // 30-ms steps per frame
};
extern std::vector<FxEntry> fxList;  // newest last
// One counter shown over a player for 900 ms.
struct ComboEntry {
  std::string pid;
  int32_t code = 0;
  uint32_t at = 0;
};
extern std::vector<ComboEntry> comboList;  // at most one entry per pid

// A one-shot animation anchored on a cell; the tile-effect drawing plays and retires it.
struct TileFx {
  int32_t col = 0, row = 0;
  std::string sheet;
  uint32_t start = 0;
};
extern std::vector<TileFx> tileFx;

// Adds an effect on a player when the sprite sheet exists.
void fxSpawn(const std::string& anchor, const std::string& sheet, int32_t frameTicks);
// Sets the counter shown over a player.
void comboSet(const std::string& pid, int32_t value);
// Sends the emote the player keeps in that slot (0-7), when there is one.
void emoteSlotSend(int32_t slot);
