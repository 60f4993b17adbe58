#include "support/clicks.h"

#include "platform/platform.h"
#include "input/input.h"

namespace zt {

namespace {

// What the frame loop clears before it pumps a frame's events; the held
// button stays as it was.
void freshFrameAt(int x, int y) {
  in.click = in.leftPressed = in.doubleClick = in.rightClick = false;
  in.enter = in.escape = false;
  in.wheel = 0;
  in.text.clear();
  in.keys.clear();
  in.x = x;
  in.y = y;
}

}  // namespace

void pressInput(int x, int y) {
  freshFrameAt(x, y);
  in.leftPressed = in.leftHeld = true;
  pressX = x;
  pressY = y;
  pressAt = nowTicks();
}

void releaseInput(int x, int y) {
  freshFrameAt(x, y);
  in.leftHeld = false;
  in.click = true;
}

void pressFrame(int x, int y, const RunFrame& frame) {
  pressInput(x, y);
  frame();
}

void releaseFrame(int x, int y, const RunFrame& frame) {
  releaseInput(x, y);
  frame();
}

void clickFrames(int x, int y, const RunFrame& frame) {
  pressFrame(x, y, frame);
  releaseFrame(x, y, frame);
}

}  // namespace zt
