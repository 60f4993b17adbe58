// The event dialogs' hit test: the mouse in [x0, x1) x [y0, y1).
#pragma once
#include "input/input.h"

namespace evui {

inline bool over(int x0, int y0, int x1, int y1) { return in.x >= x0 && in.x < x1 && in.y >= y0 && in.y < y1; }

// While the shop's buy dialog lies over an event dialog, the event dialog
// takes none of the frame's clicks and keys; they are put back when this
// goes, for the layers drawn after it.
class InputHold {
 public:
  explicit InputHold(bool hold) : hold_(hold) {
    if (!hold_) return;
    saved_[0] = in.click, saved_[1] = in.doubleClick, saved_[2] = in.rightClick, saved_[3] = in.enter,
    saved_[4] = in.escape;
    in.click = in.doubleClick = in.rightClick = in.enter = in.escape = false;
  }
  ~InputHold() {
    if (!hold_) return;
    in.click = saved_[0], in.doubleClick = saved_[1], in.rightClick = saved_[2], in.enter = saved_[3],
    in.escape = saved_[4];
  }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;
  bool held() const { return hold_; }

 private:
  bool hold_;
  bool saved_[5] = {};
};

}  // namespace evui
