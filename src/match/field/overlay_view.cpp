// The overlays' view of the frame: the camera step's origin and rectangles.
#include "match/field/overlay_view.h"

#include "match/field/world_pass.h"

OverlayView overlayView() {
  OverlayView v;
  v.ox = worldOrigin.x;
  v.oy = worldOrigin.y;
  v.hx = worldView.field.x;
  v.hy = worldView.field.y;
  v.field = worldView.field;
  v.charClip = worldView.charClip;
  v.charClipRaised = worldView.charClip.y < worldView.field.y;
  return v;
}
