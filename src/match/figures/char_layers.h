// Layered figures outside the match walk: the pieces of 13's figure
// services that the match drawing adds to those of figures.h.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "match/figures/layered_figures.h"
#include "match/figures/room_figures.h"

struct Pl;

// The flag a match player carries, tinted with the team's colour.
void drawFlagLayer(const Pl& p, int alpha, float x, float y, float lift);
// The flag colour of a team (team & 7).
SDL_Color flagTeamColor(int team);

// Where and how the emote icon stands `elapsed` ms after its start: the
// rectangle (empty when nothing is drawn) and its alpha.
struct EmoteIconPose {
  SDL_Rect box{0, 0, 0, 0};
  int alpha = 255;
};
EmoteIconPose emoteIconPose(uint32_t elapsed, float cx, float baseY);
// The scale drawCharLayers fits the reference body box (bw x bh) into a
// w x h box with.
float charFitScale(float w, float h, int bw, int bh);
