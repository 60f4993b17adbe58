// What lies on the match map between the players: items popping up and
// blinking, reward items, water bombs (standing, sliding, thrown) and the
// fire of their blasts; and the two rules that hide a player from the
// local one.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "json.h"

struct Pl;
struct Bomb;
struct MapItem;

// The frame of the player's spin effect, -1 when none.
int jumpFrameOf(const Pl& p);

// One map item at field origin (fx, fy); shadow: the shadow pass.
void drawMapItem(const MapItem& item, float fx, float fy, bool shadow);
// The sheet of an item kind, "" when it has none.
std::string itemSpriteOf(int kind);

// A bomb's ground point in field pixels and its height above the ground.
struct BombPos {
  float x = 0, y = 0, lift = 0;
};
BombPos bombScreenPos(const Bomb& b);
std::string bombSpriteOf(const Bomb& b);
int bombFrameOf(const Bomb& b, const std::string& sheet);
void drawBombSprite(const std::string& sheet, int frame, bool thrown, uint8_t alpha, float x, float y);
// The fire of every blast in a grid row, with the skins' effects and sounds.
void drawBlastRow(float fx, float fy, int row);
// A reward item with its pivot at (x, y).
void drawEventRewardFx(int kind, float x, float y);

// When each bomb (by key) was first drawn; emptied whole above 400 keys.
extern std::map<int64_t, uint32_t> bombFirstSeen;
// When the last blast sound played.
extern uint32_t lastBlastSound;
// Reward cells of kind 96: first and last tick drawn.
extern std::map<int, std::pair<uint32_t, uint32_t>> darkRewardCells;
// The animation of reward kinds 30-38, resolved once per kind.
struct RewardRow {
  bool lookedUp = false;
  json entry;                 // null when none was found
  std::string sheet;          // "V/" + its sheet
};
extern std::vector<RewardRow> rewardRows;
