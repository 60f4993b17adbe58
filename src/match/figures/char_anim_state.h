// The drawing state of one figure call, shared by the character steps and
// the vehicle steps.
#pragma once
#include <cstdint>
#include <string>

#include "match/state/state.h"

struct FigureDraw {
  float X = 0, Y = 0;       // anchor: bottom centre of the figure on the canvas
  float px = 0, py = 0;     // pivot of the layers drawn by pivot
  uint8_t alpha = 255;
  float auraK = 1;
  bool noDeco = false;
  bool purple = false;      // the purple status flash is on
  std::string tag;          // team colour tag, may be empty
  int teamIdx = 0;
  int walkFrame = 0;
  DecoList decoList;
  double decoTime = 0;
  float headDy = 0;
  float rise = 0;           // dismount lift (negative is up)
  std::string dismountSheet;
  uint8_t dismountAlpha = 0;
};

// "Left" 0, "Up" 1, "Right" 2, anything else 3.
int directionIndex(const std::string& facing);
// The pivot of a layer whose walk frame 0 stands on the anchor.
void figurePivot(const std::string& walkAdjust, float X, float Y, float& px, float& py);
// Dismount step: may clear lostRide, lifts the anchor, picks the wreck sheet.
void dismountStep(Pl& p, FigureDraw& d);
// Draws the wreck chosen by the dismount step.
void drawDismount(const FigureDraw& d);
// Draws a riding player (vehicle, rider, decorations, aura, leader flag).
void rideStep(Pl& p, FigureDraw& d);
