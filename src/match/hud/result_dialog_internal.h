// Pieces the two layouts of the result dialog share.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/gfx.h"
#include "json.h"

inline constexpr Color kLevelUpColour{255, 230, 90, 255};
inline constexpr Color kGainColour{143, 240, 176, 255};
inline constexpr Color kNeutralColour{159, 196, 240, 255};
inline constexpr Color kLossColour{255, 140, 140, 255};

// Column places of the standard table.
struct ResultLayout {
  bool showGrades = false, hasLadder = false;
  int killsX = 288, savesX = 349, nameW = 95;
};

// The name of a row with the bot suffix.
std::string resultRowName(const json& row);
// The own gauge f30 thirtieths of a second into the dialog: from bexp up to
// pexp, wrapping at a full level when the level was crossed.
int64_t resultGaugeValue(int64_t bexp, int64_t pexp, int f30);
// A copy of the first row of the local player; false when none.
bool resultOwnRow(json& own);
// "win", "draw" or "lose" (anything else) of the own row, or of the match.
std::string resultOwnOutcome(const json& own, bool hasOwn);
// The own character, cheering after a win, in the box (x, y, w, h).
void drawResultCharacter(bool win, uint32_t t, float x, float y, float w, float h);
// "Tự về … sau N giây", t ms into the dialog.
std::string resultCountdownText(uint32_t t);
// The season-2 layout, t ms into the dialog.
void drawMatchResultSeason2(uint32_t t);
