// The mouse as a player uses it, for the headless tests that run frames
// themselves: a click is the press on one frame and the release on the
// next, so a control that acts on the wrong one of the two is seen.
#pragma once
#include <functional>

namespace zt {

// One frame of the caller's: the modal layer, a scene, an overlay.
using RunFrame = std::function<void()>;

// A fresh frame's input (the per-frame flags cleared as the frame loop
// clears them, the held button kept) with the left button going down at
// (x, y), or coming up there; for fixtures whose tests run the frame.
void pressInput(int x, int y);
void releaseInput(int x, int y);

// The press at (x, y) on one frame, then the release there on the next.
void clickFrames(int x, int y, const RunFrame& frame);
// Only the press: the frame on which the left button goes down at (x, y);
// it stays held afterwards.
void pressFrame(int x, int y, const RunFrame& frame);
// Only the release: the frame on which the held left button comes up at
// (x, y).
void releaseFrame(int x, int y, const RunFrame& frame);

}  // namespace zt
