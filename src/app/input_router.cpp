// Who gets the input. Each frame the open layers are listed in the order
// they are drawn; the real mouse, keys and text go to one of them and every
// other layer is drawn with the neutral snapshot. Only this file decides.
#include <algorithm>
#include <vector>

#include "app/app.h"
#include "adventure/adventure.h"
#include "community/community.h"
#include "events/events.h"
#include "input/input.h"
#include "match/match.h"
#include "plaza/plaza.h"
#include "profile/profile.h"
#include "records/records.h"
#include "screens/entry/entry.h"
#include "screens/room/room.h"
#include "shop/shop.h"
#include "common/common.h"
#include "ui/ui.h"

LayerId pressOwner = LayerId::Scene;
bool pressOwned = false;

namespace {

// ---- what a layer under another still gets --------------------------------

bool resultLeavesTheWayOut() {
  return scene == Scene::Match && modal == Dialog::MatchResult && panel == Panel::None &&
         (!luckyCard.open || luckyCard.picked < 0);
}

struct LiveUnder {
  LayerId under;
  bool (*when)();
  bool keys;               // the match's keys and held keys, not Enter, Escape or text
  SDL_Rect (*pointer)();   // the pointer, pressed or not, while it lies here
  bool enter = false;      // Enter too: what the match uses of it is gone for the layer over it
};

// The pairs where controls of a layer stay live under a layer over it.
const LiveUnder kLiveUnder[] = {
    // The Control-key notice only explains a key: the match goes on under it.
    {LayerId::Scene, [] { return scene == Scene::Match && modal == Dialog::CtrlNotice; }, true, nullptr},
    // Asking whether to leave must not freeze the player in a running match.
    {LayerId::Scene, [] { return scene == Scene::Match && modal == Dialog::Confirm && exitAskOpen; }, true, nullptr},
    // Another player's profile is looked at while playing.
    // Its Enter still fires the open slot panel's cell.
    {LayerId::Scene, [] { return scene == Scene::Match && modal == Dialog::None && panel == Panel::Profile; }, true,
     nullptr, true},
    // While the result shows, the exit and back buttons are the way to the
    // lobby before the result closes by itself.
    {LayerId::Scene, resultLeavesTheWayOut, false, matchExitRect},
};

// Keys a live match under an overlay leaves to the overlay: Escape closes
// it, and "e" and Alt would open the match's own panels behind it.
bool keptFromLiveMatch(int32_t k) { return k == SDLK_ESCAPE || k == 'e' || k == SDLK_LALT || k == SDLK_RALT; }

// ---- the layer list ----------------------------------------------------------

int indexOf(const std::vector<Layer>& v, LayerId id) {
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].id == id) return static_cast<int>(i);
  return -1;
}

int topModal(const std::vector<Layer>& v) {
  for (int i = static_cast<int>(v.size()) - 1; i >= 0; --i)
    if (v[static_cast<size_t>(i)].modal) return i;
  return 0;
}

// The layer under the pointer: the topmost modal one or the topmost window
// holding it, unless a live pair gives this spot to the layer beneath.
LayerId pointerLayer(const std::vector<Layer>& v, int x, int y) {
  for (const LiveUnder& l : kLiveUnder)
    if (l.pointer && l.when() && pointIn(l.pointer(), x, y)) return l.under;
  for (int i = static_cast<int>(v.size()) - 1; i >= 0; --i) {
    const Layer& L = v[static_cast<size_t>(i)];
    if (L.modal || pointIn(L.rect, x, y)) return L.id;
  }
  return LayerId::Scene;
}

// The topmost layer that takes the keys: a modal one or a window holding
// them. For the typed text, a layer that leaves the text does not count.
int topKeys(const std::vector<Layer>& v, bool text = false) {
  for (int i = static_cast<int>(v.size()) - 1; i >= 0; --i) {
    const Layer& L = v[static_cast<size_t>(i)];
    if ((L.modal || L.holdsKeys) && !(text && L.leavesText)) return i;
  }
  return 0;
}

// The layer the keys (or the typed text) go to: the one whose field has
// the focus when nothing that takes them lies over it, else the topmost one
// that takes them.
int keyIndex(const std::vector<Layer>& v, bool text = false) {
  const int top = topKeys(v, text);
  const int field = focusField ? fieldLayer(focusField) : -1;
  if (field >= 0) {
    const int at = indexOf(v, static_cast<LayerId>(field));
    if (at >= top) return at;
  }
  return top;
}

LayerId keyLayer(const std::vector<Layer>& v) { return v[static_cast<size_t>(keyIndex(v))].id; }

// The typed text, the composition and the held keys: with the keys, except
// under a layer that leaves them to what lies beneath.
LayerId textLayer(const std::vector<Layer>& v) { return v[static_cast<size_t>(keyIndex(v, true))].id; }

// Escape goes to a window over the keys' layer that holds it alone, else
// with the other keys.
LayerId escapeLayer(const std::vector<Layer>& v) {
  const int keys = keyIndex(v);
  for (int i = static_cast<int>(v.size()) - 1; i > keys; --i)
    if (v[static_cast<size_t>(i)].holdsEscape) return v[static_cast<size_t>(i)].id;
  return v[static_cast<size_t>(keys)].id;
}

bool isEscapeKey(int32_t k) { return k == SDLK_ESCAPE || k == SDLK_AC_BACK; }

// The press owner keeps the button while it is still open and nothing
// modal has opened over it since, or a live pair still gives it this spot.
LayerId buttonLayer(const std::vector<Layer>& v) {
  if (pressOwned) {
    const int at = indexOf(v, pressOwner);
    if (at >= 0 && (at >= topModal(v) || pointerLayer(v, in.x, in.y) == pressOwner)) return pressOwner;
    return LayerId::Notices;  // nobody: the layer that got the press is gone or covered (never listed)
  }
  return pointerLayer(v, in.x, in.y);
}

struct Grant {
  bool pointer = false;  // position, hover
  bool buttons = false;  // press, double click, held button, release
  bool wheel = false;    // wheel and right click
  bool keys = false;     // keys, Enter
  bool text = false;     // typed text, held keys
  bool escape = false;   // Escape
  bool liveKeys = false; // the keys of a live pair
  bool liveEnter = false;
};

Grant grantFor(const std::vector<Layer>& v, LayerId id) {
  Grant g;
  if (indexOf(v, id) < 0) return g;  // a closed layer is drawn without input
  const LayerId hover = pointerLayer(v, in.x, in.y);
  const LayerId button = buttonLayer(v);
  const bool dragging = pressOwned && in.leftHeld;
  g.pointer = dragging ? id == button : id == hover;
  g.buttons = id == button;
  // A window that sees what is left of a press outside it, once the layers
  // under it have had it.
  const int at = indexOf(v, id), under = indexOf(v, button);
  if (v[static_cast<size_t>(at)].seesOutside && under >= 0 && under < at) g.pointer = g.buttons = true;
  g.wheel = id == hover;
  g.keys = id == keyLayer(v);
  g.text = id == textLayer(v);
  g.escape = id == escapeLayer(v);
  if (!g.keys)
    for (const LiveUnder& l : kLiveUnder)
      if (l.under == id && l.keys && l.when()) {
        g.liveKeys = true;
        g.liveEnter = g.liveEnter || l.enter;
      }
  return g;
}

// The three parts of the input a layer may get, copied between the real
// snapshot and the layer's view.
void copyButtons(InputSnapshot& to, const InputSnapshot& from) {
  to.click = from.click;
  to.leftPressed = from.leftPressed;
  to.doubleClick = from.doubleClick;
  to.leftHeld = from.leftHeld;
}

void copyWheel(InputSnapshot& to, const InputSnapshot& from) {
  to.wheel = from.wheel;
  to.rightClick = from.rightClick;
}

// The keys, Escape among them or not: Escape may be another layer's. What
// is not copied stays as it was, in its place.
void copyKeys(InputSnapshot& to, const InputSnapshot& from, bool keys, bool escape) {
  if (!keys && !escape) return;
  if (keys) to.enter = from.enter;
  if (escape) to.escape = from.escape;
  if (keys && escape) {
    to.keys = from.keys;
    return;
  }
  // The part kept from `to` goes first: a layer with only one part never
  // sees the other, so their order against each other is nobody's.
  std::erase_if(to.keys, [keys](int32_t k) { return isEscapeKey(k) != keys; });
  for (int32_t k : from.keys)
    if (isEscapeKey(k) != keys) to.keys.push_back(k);
}

// The press settles who gets it by the layers of this moment: a macro or
// the options key changes them for the presses after it. The keyboard's
// presses go first, then the controller's.
void routeKeyPresses() {
  size_t textShift = 0;
  for (const KeyPress& k : keyPresses) {
    const std::vector<Layer> v = openLayers();
    const LayerId keys = keyLayer(v);
    // The binding the key settings wait for, while they have the keyboard.
    if (keys == LayerId::Dialog && keyCaptureTakes(k)) continue;
    // A chat macro types into the chat line of the scene, so only while
    // nothing that takes the keys lies over the scene.
    if (!k.repeat && topKeys(v) == 0 && runMacroKey(k.code, k.mod)) {
      itemPanelOpen = false;
      continue;
    }
    // The options dialog comes up over the layer that has the keys, or
    // closes when it is that layer; over any window above the dialogs the
    // key is that window's.
    if (k.code == SDLK_F10 && !k.repeat && scene != Scene::Login && scene != Scene::Update &&
        static_cast<int32_t>(keys) <= static_cast<int32_t>(LayerId::Dialog)) {
      if (modal == Dialog::None || modal == Dialog::GlobalMenu)
        openDialog(Dialog::Options);
      else if (modal == Dialog::Options)
        closeDialog();
      itemPanelOpen = false;
      continue;
    }
    queueKeyPress(k, textShift);
  }
  // The controller's buttons under the same rules: the capture while the
  // controller settings have the keys, and the options only over a match
  // whose keys nothing takes.
  for (const int32_t b : padPresses) {
    const std::vector<Layer> v = openLayers();
    const LayerId keys = keyLayer(v);
    if (keys == LayerId::Dialog && padCaptureTakes(b)) continue;
    const bool options = keys == LayerId::Scene && padOpensOptions(b);
    if (options) openDialog(Dialog::Options);
    padPressAct(b, options);
  }
}

}  // namespace

std::vector<Layer> openLayers() {
  std::vector<Layer> v;
  auto add = [&v](LayerId id, bool open, bool modal, SDL_Rect r = SDL_Rect{}, bool keys = false,
                  bool escape = false, bool outside = false) {
    if (open) v.push_back(Layer{id, modal, r, keys, escape, outside});
  };
  add(LayerId::Scene, true, true);
  for (int i = 0; i < kPlazaDialogCount; ++i)
    add(plazaLayer(i), plazaDialogOpen(static_cast<PlazaDialog>(i)), true);
  for (int i = 0; i < kRoomWindowCount; ++i) {
    const RoomWindowShape w = roomWindowShape(static_cast<RoomWindow>(i));
    add(roomLayer(i), w.open, false, w.rect, false, w.escape, w.seesOutside);
  }
  // A pending purchase or gift holds whatever scene it was left over; the
  // shop draws it.
  add(LayerId::ShopDialog, shopPending.is_object() || giftPending.is_object(), true);
  add(LayerId::Panel, panel != Panel::None, true);
  // The chooser lies over the screen's middle; Escape closes it first, and
  // the rest of the keys stay the screen's.
  add(LayerId::CharChooser, charChooserShown(), false, charChooserRect(), false, true);
  add(LayerId::PetDialog, panel == Panel::MyInfo && petDialogOpen(), true);
  add(LayerId::Dialog, modal != Dialog::None, true);
  // The mail's delete-all question takes everything; the bomb list's help
  // box only the pointer, the keys stay the list's.
  add(LayerId::DialogQuestion, modal == Dialog::Mail && notes.confirmDelAll, true);
  add(LayerId::DialogQuestion, modal == Dialog::BombList && blHelpOpen, false, SDL_Rect{0, 0, 800, 600});
  add(LayerId::BuyQuestion, eventBuyQuestionOpen(), true);
  // A course page takes the pointer, the presses and the keys, and leaves
  // the typed text to the field under it.
  add(LayerId::Tutorial, tutorialOpen(), tutorialTakesInput(), tutorialSkipRect());
  if (!v.empty() && v.back().id == LayerId::Tutorial) v.back().leavesText = tutorialTakesInput();
  add(LayerId::LuckyCard, luckyCardShown(), true);
  add(LayerId::FriendWindow, friendDlg.open && (scene == Scene::Lobby || scene == Scene::Room), false,
      friendWindowRect());
  add(LayerId::FriendMenu, !friendDlg.menuName.empty(), true);
  add(LayerId::InviteSent, !friendDlg.inviteSentTo.empty(), true);
  add(LayerId::PlazaInvite, SQS.invite.is_object() && scene != Scene::Match, true);
  add(LayerId::CharDialog, csdOpen && (scene == Scene::Room || scene == Scene::Shop), true);
  const bool hero = rqState.open && scene != Scene::Match;
  add(LayerId::HeroScreen, hero, true);
  add(LayerId::HeroStrengthen, hero && rqState.strengthenOpen, true);
  add(LayerId::HeroSkillList, hero && rqHero.skillListOpen, true);
  add(LayerId::DeleteQuestion, hero && rqState.delOpen && !rqHero.pickOpen && !rqHero.introOn, true);
  // Over the match result the boxes wait: the result owns the screen.
  add(LayerId::RewardBoxes, rqState.boxOpen, !(scene == Scene::Match && modal == Dialog::MatchResult));
  add(LayerId::QuestBoard, rqHero.boardOpen, true);
  add(LayerId::HeroIntro, rqHero.introOn, true);
  add(LayerId::HeroPick, rqHero.pickOpen, true);
  add(LayerId::GearViewer, rqView.open, true);
  add(LayerId::UpdatePanel, appUpdPanelShown(), true);
  add(LayerId::BonusOffer, bonusOffer.is_object() && scene != Scene::Match, true);
  // The notices take nothing: they are never in the list, so their turn is
  // drawn without input, and a press whose layer is gone goes nowhere.
  return v;
}

LayerId inputOwner(InputAspect a) {
  const std::vector<Layer> v = openLayers();
  switch (a) {
    case InputAspect::Pointer: return pointerLayer(v, in.x, in.y);
    case InputAspect::Buttons: return buttonLayer(v);
    case InputAspect::Keys: return keyLayer(v);
  }
  return LayerId::Scene;
}

bool sceneCovered() { return topModal(openLayers()) != 0; }

void endClosedCaptures() {
  if (modal != Dialog::PadSettings) padCaptureRow = -1;
}

void routeInput() {
  routeKeyPresses();
  const std::vector<Layer> v = openLayers();
  // The press picks the layer that keeps the button until its release.
  if (in.leftPressed || in.doubleClick) {
    pressOwner = pointerLayer(v, in.x, in.y);
    pressOwned = true;
  } else if (!in.leftHeld && !in.click) {
    pressOwned = false;
  }
  // Typed text reaches the focused field only when its layer has the
  // text; a field under a modal layer keeps what it had.
  const int field = focusField ? fieldLayer(focusField) : -1;
  const bool fieldTyped = focusField && (field < 0 || static_cast<LayerId>(field) == textLayer(v));
  if (!fieldTyped) {
    if (focusField) {
      in.text.clear();
      dropComposition();
    }
    return;
  }
  textPump();
  // Typing never triggers shortcuts; a layer over the field that leaves
  // it the text keeps its own keys.
  if (field < 0 || static_cast<LayerId>(field) == keyLayer(v))
    std::erase_if(in.keys, [](int32_t k) { return k != SDLK_ESCAPE && k != SDLK_TAB; });
}

LayerTurn::LayerTurn(LayerId id)
    : saved_(in), overlay_(overlayOpen), layer_(inputLayerNow) {
  const std::vector<Layer> open = openLayers();
  const Grant g = grantFor(open, id);
  // A layer without the keyboard can neither take the focus nor drop it.
  focusFrozen_ = freezeFocus(true);
  if (!focusFrozen_ && g.keys) freezeFocus(false);
  buttons_ = g.buttons;
  wheel_ = g.wheel;
  keys_ = g.keys;
  text_ = g.text;
  escape_ = g.escape;
  liveEnter_ = g.liveEnter;
  InputSnapshot view;
  view.x = view.y = kParkedPointer;
  view.keysLive = false;
  view.textLive = g.text;
  if (g.pointer) {
    view.x = saved_.x;
    view.y = saved_.y;
  }
  if (g.buttons) copyButtons(view, saved_);
  if (g.wheel) copyWheel(view, saved_);
  copyKeys(view, saved_, g.keys, g.escape);
  if (g.text) view.text = saved_.text;
  if (!g.keys && g.liveKeys) {
    for (int32_t k : saved_.keys)
      if (!keptFromLiveMatch(k)) view.keys.push_back(k);
    if (g.liveEnter) view.enter = saved_.enter;
  }
  if (g.text || g.liveKeys) {
    view.held = saved_.held;
    view.mod = saved_.mod;
  }
  if (g.keys || g.liveKeys) {
    view.padDir = saved_.padDir;
    view.padHeld = saved_.padHeld;
    view.touchX = saved_.touchX;
    view.touchY = saved_.touchY;
    view.keysLive = true;
  }
  in = std::move(view);
  inputLayerNow = static_cast<int32_t>(id);
  // Over the scene a layer's own controls answer while it holds the pointer;
  // the scene keeps the frame's flag, except on the spot a live pair hands it.
  if (id != LayerId::Scene)
    overlayOpen = !g.pointer;
  else if (g.pointer && topModal(open) != 0)
    overlayOpen = false;
}

LayerTurn::~LayerTurn() {
  // What the layer used of its own input is gone for the layers after it.
  if (buttons_) copyButtons(saved_, in);
  if (wheel_) copyWheel(saved_, in);
  copyKeys(saved_, in, keys_, escape_);
  if (text_) saved_.text = in.text;
  if (liveEnter_ && !in.enter) saved_.enter = false;
  in = std::move(saved_);
  overlayOpen = overlay_;
  inputLayerNow = layer_;
  freezeFocus(focusFrozen_);
}
