// Lobby.
#pragma once
#include "shell/ui/ui.h"

// ---- level icons, grade badges, guild emblems, user rows --------------------

// The three frames of a level icon (drawn a, b, c) on a sheet of that many frames.
struct LevelLayers {
  int a, b, c;
};
LevelLayers levelLayers(int level, int sheetFrames);
// The frame groups of the twinkle and rotate effect sheets for a level.
struct LevelEffectFrames {
  int twinkleBase = 0, twinkleCount = 0, rotateBase = 0, rotateCount = 0;
};
LevelEffectFrames levelEffectFrames(int level, int twinkleFrames, int rotateFrames);
// The frame offset of a level effect of `count` frames at `ticks`: a pause
// on the first frame whose length follows the seed, then three runs.
int levelEffectOffset(int count, uint32_t seed, uint32_t ticks);
// The frame of a decorated grade badge (decoration number 1-6) at `ticks`.
int gradeBadgeFrame(int deco, int grade, bool big, int frames, uint32_t ticks);
// The emblem's frame and symbol numbers and their tints.
struct GuildMarkLook {
  int frame = 0, symbol = 0;
  Color frameColour, symbolColour;
};
GuildMarkLook guildMarkLook(const json& mark);

// The plain icon, each layer standing on (x, y).
void drawLevelIcon(int level, int x, int y);
// The icon with every layer's pivot at (x, y), then its effect layers.
void drawLevelIconAnimated(int level, const std::string& effects, int seed, float x, float y);
// A player's icon with the effects of its "slvl" list, placed like drawLevelIcon.
void drawLevelIconFor(int level, int x, int y, const std::string& effects);
// The twinkle and rotate layers alone, at a pivot position.
void drawLevelEffect(const std::string& effects, int level, int seed, float x, float y);
// The entry of a "|"-separated effect list naming a sheet that starts with prefix.
std::string levelEffectName(const std::string& effects, const std::string& prefix);
// The list names a rotate sheet that exists and has frames.
bool levelEffectHasRotate(const std::string& effects);
// The ladder grade badge with its decoration, animated.
void drawGradeBadge(int grade, const std::string& decoPrefix, bool big, float x, float y);
// The plain ladder grade badge.
void drawLadderBadge(int grade, bool big, float x, float y);
// The guild emblem {"f","fc","s","sc"} centred at (x, y).
void drawGuildSymbol(const json& mark, float x, float y, float scale);
// One row of a user list inside r: name plate, guest mark or guild box,
// level icon, grade badge and name.
void drawUserRow(const json& user, SDL_Rect r, Color nameColour, int nameMaxW, uint8_t plateAlpha, int markX,
                 int fontSize);

extern TextField chatField;
extern int32_t roomModeFilter;  // row of the game-type filter, 0 = every room
extern int32_t roomListPage;    // the room list's page, from 0

// Opens the personal-info screen on a tab (0 = first).
void openMyInfo(int tab);
// Scene 2: the lobby.
void sceneLobby();
