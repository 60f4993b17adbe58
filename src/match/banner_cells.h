// The drawing and sound routines of the match banners: one banner cell
// (scaled about its centre, with an additive glow), the word whose letters
// drop in, the end-of-match jingle and the frame of a timed player effect.
#pragma once
#include <cstdint>
#include <string>

struct FxEntry;

// The offset of every banner cell; the match frame centres it on the map.
extern float bannerOriginX, bannerOriginY;
void drawBannerCell(const std::string& sheet, int frame, uint8_t glow, float x, float y, float scale);
void drawDropInWord(const std::string& sheet, const int* xs, int n, int baseY, bool bounce);
// Plays `name` once per banner, `delay` 30-ms ticks after it began.
void playResultJingle(int delay, const std::string& name);
// The frame of a timed effect over a player, -1 when it is over.
int itemFxFrame(const FxEntry& e, uint32_t now);
