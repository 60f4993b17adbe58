// The guild panel's tab bodies and the colours they share; (x, y) is the
// panel's top-left corner.
#pragma once
#include <cstdint>

#include "gfx/gfx.h"
#include "json.h"

inline constexpr Color kGuildBlue{159, 196, 240, 255};
inline constexpr Color kGuildGold{255, 225, 138, 255};
inline constexpr Color kGuildPale{234, 252, 255, 255};
inline constexpr Color kGuildInk{10, 45, 87, 255};
// The price of founding a guild, shown only: the server takes or refuses it.
inline constexpr int64_t kGuildFee = 5000;

// An emblem from the server with every part a whole number (0 for a
// missing or mistyped one); null when it is not an object.
json guildMarkOf(const json& mark);

void guildMembersTab(int x, int y);
void guildApplyTab(int x, int y);
void guildNoticeTab(int x, int y);
void guildManageTab(int x, int y);
