// The sections of the boss stage overlay and the small rules they are made
// of, for the overlay's own files and their tests.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/gfx.h"

struct BossObj;

// The frame's origins and clock.
struct OverlayOrigin {
  float mapX = 0, mapY = 0;   // the field's top-left as drawn
  float baseX = 0, baseY = 0; // its fixed top-left
  uint32_t now = 0;
};

// ---- monsters ----------------------------------------------------------------
// Gauges and speech balloons of the stage's monsters; answers the monster
// that carries the big boss gauge, or null.
const BossObj* drawMonsterPass(const OverlayOrigin& o);
// Fill of a gauge L px long.
int gaugeFillLength(int length, int32_t hp, int32_t mx);
// The lines of a speech balloon (at most 120 px each, long words cut with "-").
std::vector<std::string> balloonLines(const std::string& text);
// One piece of a nine-slice box, stretched to (x, y, w, h) at alpha 127.
void drawSlicePiece(const std::string& sheet, int frame, float x, float y, float w, float h);
// The top-left srcW x srcH pixels of a frame (the whole width or height when
// 0 or less) copied into dst, at that alpha and look.
void copyFramePart(Sheet* sh, int frame, int srcW, int srcH, SDL_FRect dst, uint8_t alpha,
                   const DrawLook& look = {});

// ---- hazards -------------------------------------------------------------------
void drawStageHazards(const OverlayOrigin& o);
// The frame of the seal bomb's motion `elapsed` ms in; -1 past its end
// (without loop) or when the animation is missing.
int sealBombFrame(const std::string& motion, int elapsed, bool loop);
// Alpha of the avalanche T ms in; -1 when nothing shows.
int avalancheAlpha(int t);
// Sheet of a monster missile of that kind and angle.
std::string monMissileSheet(int kind, int angle);

// ---- season two ------------------------------------------------------------------
void drawSeason2Pieces(const OverlayOrigin& o);
void drawMoveRightArrow(const OverlayOrigin& o);
void drawBigBossGauge(const OverlayOrigin& o, const BossObj& boss);
void drawBossIntro(const OverlayOrigin& o);
void drawStageMessage(const OverlayOrigin& o);
// "Green", "Yellow", "Orange" or "Red" for the big gauge.
std::string bossGaugeColour(int32_t hp, int32_t mx, int32_t an);
// The stage message's lines (at most 280 px unless one word is wider).
std::vector<std::string> stageMessageLines(const std::string& text);

// ---- fight marks -----------------------------------------------------------------
void drawReviveMarker(const OverlayOrigin& o);
void drawDamageNumbers(const OverlayOrigin& o);
void drawRpgMissiles(const OverlayOrigin& o);
void drawBuffIcons(const OverlayOrigin& o);
// The screen's darkening a ms into the revive countdown.
int reviveDimAlpha(int64_t a);
std::string rpgMissileSheet(int kind, int dx, int dy);

// ---- hero panel ------------------------------------------------------------------
// True when it drew (the skill table holds the local player).
bool drawHeroPanel(const OverlayOrigin& o);

// ---- exits -----------------------------------------------------------------------
void drawStageExits(const OverlayOrigin& o);
void drawMonsterArrows(const OverlayOrigin& o);
void drawStageNumber(const OverlayOrigin& o);
void drawMazeBanner(const OverlayOrigin& o);
// The digit frame of the exit countdown.
int passDigitFrame(float pass);
// Alpha of the pulsing arrows.
uint8_t arrowPulseAlpha(uint32_t now);
