// Tile effects, the item-effect frame rule and the zombie stage's fog of
// war.
#pragma once
#include <cstdint>
#include <string>

#include "match/state/state.h"
#include "match/figures/figures.h"

// Draws the one-shot cell effects at the field origin, retiring the done.
void drawTileEffects(int fieldX, int fieldY);
bool tileFxDone(uint32_t now, const TileFx& e);
// The frame of a timed effect over a player, -1 when it is over.
int itemFxFrame(const FxEntry& e, uint32_t now);
// Clears the fog around a player (its light by its zombie level).
void revealFog(const Pl& p);
// The zombie stage's fog, drawn over the field at (ox, oy) when it applies.
void drawZombieFog(int ox, int oy, uint32_t now);

// Mode overlay rules: the seal skill bar's fill (0-1, full without a
// cooldown length); the time-bomb holder's mark (1 indicator, 2 steady
// roulette, 3 blinking roulette shown, 0 blinking roulette hidden); the
// boss-tower hp fill ratio, clamped to 0-1.
float sealSkillRatio(float cd, float cdm);
int timeBombHeldMark(int64_t heldMs, uint32_t now);
float towerHpRatio(int hp, int mx);
