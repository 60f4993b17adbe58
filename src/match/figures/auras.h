// Effects drawn around a match character: the soft glow dot, the aura of a
// bomb skin, the after-images of a blur decoration, and the glide of a
// position onto the centre of its tile.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

struct Pl;
struct TrailPoint;
struct SDL_Texture;
struct SDL_Renderer;

// The glow dot's texture and the renderer it was made for, made on first use.
extern SDL_Texture* glowTex;
extern SDL_Renderer* glowRenderer;

// A soft light dot scaled into (x - rx, y - ry, 2rx, 2ry); colour is
// 0xRRGGBB; additive blends with "add", else "blend".
void drawGlow(uint32_t colour, bool additive, float x, float y, float rx, float ry, float alpha);
// The aura of the player's bomb skin around the anchor (the figure's
// bottom centre), behind or in front of the body, at strength k.
void drawAura(const Pl& p, bool behind, float x, float y, float k);
// The aura colour of a bomb skin (0xRRGGBB): its manifest "aura", else light blue.
uint32_t auraColourOf(const std::string& skin);
// The player's look holds "BLURPLUS".
bool hasBlurPlus(const Pl& p);
// "Left" 0, "Up" 1, "Right" 2, "Down" 3, else -1.
int facingIndex(const std::string& facing);
// The row of the "Blur/RainbowBlur" sheets of a character, -1 when none.
int blurCharIndex(const std::string& vcid);

// What the floor-effect drawing hands over for one player's trail.
struct TrailContext {
  const std::deque<TrailPoint>* trail = nullptr;
  float f = 0;                 // interpolation 0-1
  char kind = 0;               // blur kind letter
  bool rainbowSheet = false;   // "Blur/RainbowBlur" exists
  int charIndex = -1;          // blurCharIndex of the player
  int facing = 3;              // facingIndex of the player
  int teamColour = 0;          // one of the eight team colours, 0-7
  int offX = 0, offY = 0;      // map origin
  float foot = 20;
  float rideLift = 0;          // -25 while riding
  uint32_t now30 = 0;          // ticks / 30
  const Pl* player = nullptr;
  bool riding = false;
  std::string extraSheet;      // may be empty
  int extraDivider = 1;
};
// The after-image between trail points i - 1 and i.
void drawTrailPoint(const TrailContext& c, int i, uint8_t alpha, int e);
// The white silhouette of a sheet frame tinted to rgb (0xRRGGBB).
void drawTintedSilhouette(const TrailContext& c, const std::string& sheet, int frame, float x, float y, uint32_t rgb,
                          uint8_t alpha);

// A position gliding to the centre of tile (col, row); dir 0 or 2 moves
// along x, any other along y.
struct GlidePos {
  float x = 0, y = 0;
  int col = 0, row = 0;
  int dir = 0;
};
// The position after n glide steps; true when within 0.5 px of the target.
bool stepToTile(const GlidePos& g, int n, float& x, float& y);
// The walk frame of a player drawn with the still sheet `still` (five-frame
// sheets step 0 1 2 0 3 4; none while standing).
int walkFrameOf(const Pl& p, const std::string& still);
