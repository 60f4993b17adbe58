// What the player holds: the keyboard focus, with what follows it (the
// input method's composition, SDL text input, a dialog's "has taken the
// keyboard" mark), every edit box the program made, and the pointer's drag.
// Each changes here and nowhere else, so no caller can step around a rule.
#include <SDL2/SDL.h>

#include "input/input.h"
#include "common/common.h"

namespace {

TextField* focusNow = nullptr;
bool focusFrozen = false;
// Every live edit box, the one made last first.
TextField* liveFields = nullptr;

// The held press: its owner, how it ends, the layer its widget was drawn
// in when the press took it, whether that widget was drawn in this frame,
// and whether its release came.
struct HeldPress {
  const void* owner = nullptr;
  void (*end)() = nullptr;
  int32_t layer = -1;
  bool drawn = false;
  bool released = false;
};
HeldPress held;

}  // namespace

TextField* const& focusField = focusNow;

// ---- the edit boxes -----------------------------------------------------

TextField::TextField() { join(); }

// A copy is a box of its own: it joins the list, and what it copies is the
// other box's content, never its place on the list.
TextField::TextField(const TextField& o) : TextFieldContent(o) { join(); }

TextField& TextField::operator=(const TextField& o) {
  TextFieldContent::operator=(o);
  return *this;
}

TextField::~TextField() {
  if (prevField_)
    prevField_->nextField_ = nextField_;
  else
    liveFields = nextField_;
  if (nextField_) nextField_->prevField_ = prevField_;
  // A box that goes away cannot keep the keyboard.
  if (focusNow == this) focusNow = nullptr;
  if (lastFocus == this) lastFocus = nullptr;
  if (imeRectOwner == this) imeRectOwner = nullptr;
  // A box made later at the same address belongs to no layer until drawn.
  forgetFieldLayer(this);
}

void TextField::join() {
  nextField_ = liveFields;
  if (liveFields) liveFields->prevField_ = this;
  liveFields = this;
}

void forgetTypedText() {
  // The log-out takes the keyboard from whichever layer asks for it.
  const bool frozen = freezeFocus(false);
  setFocus(nullptr);
  freezeFocus(frozen);
  for (TextField* f = liveFields; f; f = f->nextField_) {
    if (f->keptAtLogOut) continue;
    f->text.clear();
    f->composed.clear();
    f->composedBase.clear();
  }
}

// ---- the focus ------------------------------------------------------------

void setFocus(TextField* f, Composing c) {
  if (focusFrozen) return;
  if (f == focusNow) {
    // A click into the box that has the keyboard starts text input again.
    if (f) SDL_StartTextInput();
    return;
  }
  if (c == Composing::Commit) commitPendingText(focusNow);
  // A composition belongs to the box it was typed into: whatever the commit
  // did not take is dropped, here and in the input method.
  dropComposition();
  keySinceText = false;
  // Stopped and started again, the input method begins afresh at the new box.
  if (SDL_IsTextInputActive()) SDL_StopTextInput();
  imeRectOwner = nullptr;
  focusNow = f;
  lastFocus = f;
  if (f) SDL_StartTextInput();
}

bool freezeFocus(bool frozen) {
  const bool was = focusFrozen;
  focusFrozen = frozen;
  return was;
}

bool FocusOnce::taken() const { return opening != 0 && opening == dialogOpening(); }

void takeFocusOnce(TextField& f, FocusOnce& once) {
  if (once.taken()) return;
  setFocus(&f);
  // A frozen focus did not move: the field asks again on its next turn.
  if (focusField == &f) once.opening = dialogOpening();
}

// ---- the drag -------------------------------------------------------------

void dragHold(const void* owner, void (*end)()) {
  // A press released in the same frame is over already.
  if (!in.leftHeld) return;
  // A new press over one the program never saw end: the old one is a cut.
  // One released this frame that the same widget takes again is the new
  // press's, and its end must not undo the new press.
  if (held.owner && held.owner != owner) dragCut();
  held = HeldPress{owner, end, inputLayerNow, true, false};
}

void dragDrawn(const void* owner) {
  // Another window's widget of the same kind, in another layer, is not the
  // one the press took.
  if (held.owner == owner && !held.released && held.layer == inputLayerNow) held.drawn = true;
}

const void* dragOwner() { return held.released ? nullptr : held.owner; }

void dragLetGo() {
  if (!held.released && held.owner) held.released = true;
}

void dragCut() {
  void (*end)() = held.end;
  held = HeldPress{};
  if (end) end();
}

void dragFrameEnd() {
  if (held.owner && (held.released || !held.drawn)) {
    dragCut();
    return;
  }
  held.drawn = false;
}

void dragForget() { held = HeldPress{}; }
