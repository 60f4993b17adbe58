// The overlays' view of the frame, from the camera's rounded corner.
#include "match/overlay_view.h"

#include "match/match_camera.h"
#include "match/match_flow.h"

OverlayView overlayView() {
  OverlayView v;
  v.hx = monS2Stage ? 1 : rpgStage ? 0 : 20;
  v.hy = monS2Stage || rpgStage ? 30 : 41;
  v.ox = v.hx - static_cast<int>(matchCam.roundX);
  v.oy = v.hy - static_cast<int>(matchCam.roundY);
  v.field = {v.hx, v.hy, 40 * gridW, 40 * gridH};
  v.charClip = v.field;
  // The clip grows upward only: y goes from 41 to 25 and the height gains 16, so the bottom edge
  // stays. Special stages and a camera scrolled down keep the plain field.
  if (!monS2Stage && !rpgStage && matchCam.roundY <= 0) {
    v.charClip.y -= 16;
    v.charClip.h += 16;
    v.charClipRaised = true;
  }
  return v;
}
