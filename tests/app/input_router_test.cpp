// Who gets the input, through whole frame-loop passes of the real screens
// with the demo art: the press goes to the layer under the pointer and the
// release to the one that got the press, the keys and typed text to the top
// modal layer, held keys travel with the input, the match keeps the
// controls its overlays leave it, and the waiting room's windows keep the
// wheel and the clicks from the room under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "app/app.h"
#include "community/community.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "match/match.h"
#include "modals/modals.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "profile/profile.h"
#include "records/records.h"
#include "screens/entry/entry.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "shop/shop.h"
#include "shop/try_on_walk.h"
#include "common/common.h"
#include "support/calls.h"
#include "support/canvas.h"
#include "support/fixture.h"
#include "support/lobby_fixture.h"

namespace {

class InputRouter : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(100000);
    ASSERT_TRUE(zt::writeDemoPacks(dataDir()));
    zt::writeText(dataDir() / "BAN_THU.txt", "");
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    appUpdRequested = true;  // no update check goes out
    netSentLog.clear();
  }
  void TearDown() override {
    for (int sc = 0; sc < kScancodes; ++sc) hold(sc, false);
    setFocus(nullptr);
    for (auto& [key, f] : gfx.fontCache)
      if (f) TTF_CloseFont(f);
    gfx = Gfx();
    zt::endClientRun();
    DataDirTest::TearDown();
  }

  static void pass() {
    platform::advanceTestTicks(16);
    ASSERT_TRUE(framePass());
  }
  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  static void motion(int x, int y) {
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = x;
    m.motion.y = y;
    push(m);
  }
  static void button(Uint32 type, int x, int y) {
    motion(x, y);
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  // A click as a player makes it: the press in one pass, the release in the next.
  static void click(int x, int y) {
    button(SDL_MOUSEBUTTONDOWN, x, y);
    pass();
    button(SDL_MOUSEBUTTONUP, x, y);
    pass();
  }
  static void type(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
    push(e);
    pass();
  }
  // A press, with the modifier keys SDL reports on the event.
  static void keyDown(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
    e.key.keysym.mod = mod;
    e.key.state = SDL_PRESSED;
    push(e);
  }
  static void key(SDL_Keycode k) {
    keyDown(k);
    pass();
  }
  static void chord(SDL_Keycode k, Uint16 mod) {
    keyDown(k, mod);
    pass();
  }
  static void composing(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::snprintf(e.edit.text, sizeof e.edit.text, "%s", text);
    push(e);
    pass();
  }
  static std::vector<std::string> chatsSent() {
    std::vector<std::string> out;
    for (const json& m : zt::sentOfType("chat")) out.push_back(m.value("text", ""));
    return out;
  }
  static void wheel(int x, int y, int dy) {
    motion(x, y);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = dy;
    push(e);
    pass();
  }
  // Holds or lets go of a key as the keyboard does, in SDL's own state.
  static void hold(int sc, bool down) { zt::holdSdlKey(sc, down); }
  static size_t sent(const std::string& t) { return zt::sentOfType(t).size(); }

  // The lobby of a channel with six listed rooms and the chat focused.
  static void lobby() {
    scene = Scene::Lobby;
    loggedIn = true;
    myName = "Tôi";
    channel = {{"id", "f1"}, {"tab", "free"}, {"name", "Tự do 1"}};
    roomList = json::array();
    for (int i = 1; i <= 6; ++i) roomList.push_back(zt::roomRow(std::to_string(100 + i), "FFA"));
    chatField.text.clear();
    setFocus(&chatField);
    SDL_StartTextInput();
  }
  // A running match: the player alone on an open field.
  static void match() {
    scene = Scene::Match;
    myPid = "me";
    Pl me;
    me.id = "me";
    me.x = me.y = 60;
    W.players = {me};
    W.grid.assign(13, std::vector<int32_t>(15, 0));
    W.mode = "FFA";
    room = {{"room", {{"code", "R1"}, {"vmap", ""}}}};
  }
  // The plaza, joined, with the player standing in it.
  static void plaza() {
    scene = Scene::Plaza;
    myPid = "me";
    loggedIn = true;
    SQS.joined = true;
    Pl me;
    me.id = "me";
    me.x = me.y = me.drawX = me.drawY = 300;
    W.players = {me};
    W.grid.assign(13, std::vector<int32_t>(15, 0));
  }
  static const Pl& me() { return W.players.at(0); }
  // The hero screen's bag with sixteen stacks, on the item tab.
  static void heroBag() {
    rqState.open = true;
    rqState.tab = 2;
    json it = json::object();
    for (int i = 0; i < 16; ++i) it[std::to_string(300000 + i)] = 1;
    rqState.rpg = {{"hero_lv", 3}, {"eq", json::array({0, 0, 0})}, {"bag", json::array()}, {"it", it}};
  }
  // One Space press with the key held over the pass, then released.
  static void space() {
    hold(SDL_SCANCODE_SPACE, true);
    key(SDLK_SPACE);
    hold(SDL_SCANCODE_SPACE, false);
    pass();
  }
};

// ---- the press, the release and the windows ---------------------------------

TEST_F(InputRouter, AClickOnTheFriendWindowIsTheWindowsAndNotTheRoomUnderIt) {
  lobby();
  setFocus(nullptr);
  friendDlg.open = true;
  pass();
  click(740, 332);  // the mail button, over the sixth room of the list
  EXPECT_EQ(sent("room_join"), 0u) << "the room under the window took the press";
  EXPECT_EQ(modal, Dialog::Mail) << "the window's mail button opens the mailbox";
  EXPECT_EQ(scene, Scene::Lobby);

  // Left open under the hero screen, the window takes nothing from it.
  closeDialog();
  friendDlg.open = true;
  heroBag();
  pass();
  click(669, 333);  // bag cell 15, over the window
  EXPECT_EQ(rqState.selSn, 300015);
}

TEST_F(InputRouter, TypedTextStaysOutOfAFieldUnderADialog) {
  lobby();
  pass();
  type("abc");
  ASSERT_EQ(chatField.text, "abc") << "modal " << static_cast<int>(modal) << " panel " << static_cast<int>(panel)
                                   << " focus " << (focusField == &chatField);
  key(SDLK_F10);
  ASSERT_EQ(modal, Dialog::Options);
  type("xyz");
  key(SDLK_ESCAPE);
  EXPECT_EQ(chatField.text, "abc") << "the options dialog had the keys";
  EXPECT_EQ(focusField, &chatField) << "the field keeps its focus";

  // An invitation over the focused chat: its Enter, and the letters too.
  closeDialog();
  invite = {{"from", "Lan"}, {"code", "R7"}, {"rname", "Vui"}};
  openDialog(Dialog::RoomInvite);
  type("q");
  key(SDLK_RETURN);
  EXPECT_EQ(chatField.text, "abc");
  EXPECT_EQ(sent("room_join"), 1u);
  EXPECT_EQ(sent("chat"), 0u);

  // A key bound in the key settings does not type into the chat either.
  openDialog(Dialog::KeySettings);
  keyCaptureRow = 0;
  keyCaptureSlot = 0;
  keyDown(SDLK_k);
  type("k");
  EXPECT_EQ(keyMap[0][0], SDL_SCANCODE_K);
  EXPECT_EQ(chatField.text, "abc");
  keyCaptureRow = -1;
  loadKeyMap();
}

// ---- the match's live controls --------------------------------------------------

TEST_F(InputRouter, TheMatchKeepsItsControlsUnderTheOverlaysThatLeaveThemLive) {
  match();
  pass();
  matchExitAsk();  // the exit question
  ASSERT_EQ(modal, Dialog::Confirm);
  netSentLog.clear();
  space();
  EXPECT_EQ(sent("bomb"), 1u) << "under the exit question";
  // The held arrow walks there too.
  hold(SDL_SCANCODE_RIGHT, true);
  pass();
  EXPECT_EQ(inDx, 1);
  hold(SDL_SCANCODE_RIGHT, false);
  pass();

  openDialog(Dialog::CtrlNotice);  // the Control-key notice
  exitAskOpen = false;
  netSentLog.clear();
  space();
  EXPECT_EQ(sent("bomb"), 1u) << "under the Control-key notice";

  closeDialog();
  openPanel(Panel::Profile);  // another player's profile
  netSentLog.clear();
  space();
  EXPECT_EQ(sent("bomb"), 1u) << "under a player's profile";

  closePanel();
  openDialog(Dialog::Options);  // the options dialog takes them
  netSentLog.clear();
  space();
  EXPECT_EQ(sent("bomb"), 0u) << "under the options dialog";
  closeDialog();
}

TEST_F(InputRouter, TheExitButtonStaysUsableUnderTheResult) {
  match();
  pass();
  openDialog(Dialog::MatchResult);
  resultShowAt = nowTicks();
  const SDL_Rect exit = matchExitRect();
  ASSERT_GT(exit.w, 0) << "the demo art has the exit button";
  netSentLog.clear();
  click(exit.x + exit.w / 2, exit.y + exit.h / 2);
  // Over a finished match the way out asks nothing: the player leaves.
  EXPECT_EQ(sent("room_leave"), 1u) << "the exit button under the result is dead";
  // Elsewhere the press is the result dialog's, never the match's.
  match();
  openDialog(Dialog::MatchResult);
  netSentLog.clear();
  click(exit.x - 200, exit.y + exit.h / 2);
  EXPECT_EQ(sent("room_leave"), 0u);
  closeDialog();
}

// ---- Enter, held keys, and windows no layer knew ---------------------------------

TEST_F(InputRouter, OneEnterActsOnceInThePlazaWhenAnInvitationArrives) {
  plaza();
  setFocus(&plazaChatField);
  SDL_StartTextInput();
  pass();
  type("chào");
  SQS.invite = {{"from", "Lan"}, {"aname", "Bến cảng"}, {"fid", 4}};
  key(SDLK_RETURN);
  EXPECT_EQ(sent("sq_follow"), 1u);
  EXPECT_EQ(sent("chat"), 0u) << "the chat under the invitation keeps its line";
  EXPECT_EQ(plazaChatField.text, "chào");
}

TEST_F(InputRouter, TheHeroScreenUnderItsAllSkillsDialogTakesNothing) {
  lobby();
  setFocus(nullptr);
  heroBag();
  rqState.tab = 3;
  rqHero.rpgq = {{"hero", 5}, {"skills", json::array({{{"sid", 0}, {"sn", 1}, {"learned", true}, {"lv", 1}}})}};
  rqHero.skillListOpen = true;
  pass();
  click(333, 121);  // "ĐỔI ANH HÙNG" under the dialog's top
  EXPECT_FALSE(rqHero.pickOpen);
  key(SDLK_ESCAPE);
  EXPECT_FALSE(rqHero.skillListOpen) << "the dialog on top takes Escape";
  EXPECT_TRUE(rqState.open) << "and the screen under it does not";
}

TEST_F(InputRouter, HeldKeysWalkNobodyUnderTheUpdateOffer) {
  plaza();
  pass();
  appUpdState = 1;
  const float x0 = me().x;
  hold(SDL_SCANCODE_RIGHT, true);
  for (int i = 0; i < 4; ++i) pass();
  EXPECT_FLOAT_EQ(me().x, x0) << "the plaza walk under the offer";
  appUpdState = 0;
  for (int i = 0; i < 4; ++i) pass();
  EXPECT_GT(me().x, x0) << "and without it the player walks";
  hold(SDL_SCANCODE_RIGHT, false);

  // The shop's try-on stage.
  scene = Scene::Shop;
  pass();
  appUpdState = 1;
  const float sx = SW_.x;
  hold(SDL_SCANCODE_LEFT, true);
  for (int i = 0; i < 4; ++i) pass();
  EXPECT_FLOAT_EQ(SW_.x, sx) << "the try-on walk under the offer";
  appUpdState = 0;
  hold(SDL_SCANCODE_LEFT, false);
}

TEST_F(InputRouter, TheLuckyCardOverAPanelAndTheBonusOfferOverTheLobbyTakeTheKeys) {
  lobby();
  setFocus(nullptr);
  openPanel(Panel::Rankings);
  openLuckyCard({{"reward", {{"name", "Kem"}}}});
  pass();
  key(SDLK_ESCAPE);
  EXPECT_EQ(panel, Panel::Rankings) << "Escape is not the panel's under the card";
  EXPECT_TRUE(overlayOpen);
  luckyCard.open = false;
  closePanel();

  setFocus(&chatField);
  type("hey");
  bonusOffer = {{"keys", 2}, {"vmap", "B1"}};
  key(SDLK_RETURN);
  EXPECT_EQ(sent("chat"), 0u) << "Enter is the offer's";
  EXPECT_EQ(chatField.text, "hey");
  key(SDLK_ESCAPE);
  EXPECT_TRUE(bonusOffer.is_null()) << "and so is Escape";
}

TEST_F(InputRouter, F10OpensAndClosesTheOptionsOverTheLayerWithTheKeys) {
  struct Case {
    Scene scene;
    Dialog modalBefore, modalAfter;
  };
  const Case cases[] = {
      {Scene::Lobby, Dialog::None, Dialog::Options}, {Scene::Lobby, Dialog::GlobalMenu, Dialog::Options},
      {Scene::Lobby, Dialog::Options, Dialog::None}, {Scene::Lobby, Dialog::PracticeAsk, Dialog::PracticeAsk},
      {Scene::Match, Dialog::None, Dialog::Options}, {Scene::Login, Dialog::None, Dialog::None},
      {Scene::Update, Dialog::None, Dialog::None}};
  for (const Case& c : cases) {
    scene = c.scene;
    switchDialog(c.modalBefore);
    itemPanelOpen = true;
    key(SDLK_F10);
    EXPECT_EQ(modal, c.modalAfter) << static_cast<int>(c.scene) << "/" << static_cast<int>(c.modalBefore);
    bool used = c.scene != Scene::Login && c.scene != Scene::Update;
    EXPECT_EQ(itemPanelOpen, !used);
    closeDialog();
  }
  // Over a window above the dialogs the key is that window's.
  lobby();
  openLuckyCard({{"reward", {{"name", "Kem"}}}});
  key(SDLK_F10);
  EXPECT_EQ(modal, Dialog::None) << "the options came up under the lucky card";
  luckyCard = LuckyCard{};
}


// A controller that has been activated, for button events through SDL's
// queue; it is no device, so nothing of SDL's is asked about it.
class PadRouter : public InputRouter {
 protected:
  static constexpr int32_t kPad = 77;
  void SetUp() override {
    InputRouter::SetUp();
    pads[kPad] = nullptr;
    padActive.insert(kPad);
    padCentred[kPad] = 3;
  }
  void TearDown() override {
    pads.clear();
    padActive.clear();
    padCentred.clear();
    InputRouter::TearDown();
  }
  // A button goes down or up, for the next pass.
  static void padHold(int32_t b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = kPad;
    e.cbutton.button = static_cast<Uint8>(b);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    push(e);
  }
  // A press and its release in one pass.
  static void padPress(int32_t b) {
    padHold(b, true);
    padHold(b, false);
    pass();
  }
};

TEST_F(PadRouter, StartOpensTheOptionsOnlyOverAMatchNothingCovers) {
  match();
  pass();
  friendDlg.menuName = "Lan";
  padPress(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(modal, Dialog::None) << "the options came up under the friend menu";
  EXPECT_TRUE(friendDlg.menuName.empty()) << "Start is the menu's Escape";
  padPress(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(modal, Dialog::Options);
  closeDialog();
  rqState.boxOpen = true;  // the adventure's reward boxes over the match
  padPress(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(modal, Dialog::None) << "the options came up under the reward boxes";
  rqState.boxOpen = false;
}

// The held bomb button travels with the keys, as held keys do.
TEST_F(PadRouter, AHeldBombButtonLaysNothingUnderTheOptions) {
  match();
  pass();
  auto hold = [](bool down) { padHold(SDL_CONTROLLER_BUTTON_A, down); };
  for (bool covered : {true, false}) {
    if (covered) openDialog(Dialog::Options);
    netSentLog.clear();
    hold(true);
    for (int i = 0; i < 24; ++i) pass();  // well past the hold's first repeat
    hold(false);
    pass();
    if (covered) {
      EXPECT_EQ(sent("bomb"), 0u) << "the held button laid bombs under the options";
      closeDialog();
      pass();
    } else {
      EXPECT_GE(sent("bomb"), 2u) << "the press and the hold in the match nothing covers";
    }
  }
}

// The controller settings take a button only while they have the keys, as
// the key settings take a key.
TEST_F(PadRouter, TheCaptureIsTakenOnlyWhileTheControllerSettingsHaveTheKeys) {
  lobby();
  setFocus(nullptr);
  pass();
  openDialog(Dialog::PadSettings);
  padCaptureRow = 4;  // "Ô vật phẩm 3" waits for a button
  openLuckyCard({{"reward", {{"name", "Kem"}}}});
  padPress(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(padCaptureRow, 4) << "the settings took a press the lucky card covers";
  EXPECT_EQ(padButtons[4], -1);
  luckyCard = LuckyCard{};
  pass();
  padPress(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(padCaptureRow, -1);
  EXPECT_EQ(padButtons[4], SDL_CONTROLLER_BUTTON_B);
  closeDialog();
}

// A match that starts while a row of the controller settings waits for a
// button closes the settings, and the capture goes with them: the D-pad
// walks the figure again.
TEST_F(PadRouter, AMatchStartEndsTheCaptureAndTheDpadWalks) {
  lobby();
  setFocus(nullptr);
  pass();
  key(SDLK_F10);
  ASSERT_EQ(modal, Dialog::Options);
  click(420, 370);  // "Tay cầm"
  ASSERT_EQ(modal, Dialog::PadSettings);
  click(509, 110 + 26 * 4 + 11);  // "Ô vật phẩm 3"
  ASSERT_EQ(padCaptureRow, 4);
  myPid = "me";
  handle({{"t", "match_start"},
          {"mode", "FFA"},
          {"theme", "village"},
          {"grid", json(13, json(15, 0))},
          {"players", {{{"id", "me"}, {"name", "Tôi"}, {"team", 1}, {"x", 60}, {"y", 60}}}}});
  ASSERT_EQ(scene, Scene::Match);
  ASSERT_EQ(modal, Dialog::None);
  pass();
  auto dpad = [](bool down) {
    padHold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, down);
    pass();
  };
  dpad(true);
  EXPECT_EQ(padCaptureRow, -1);
  EXPECT_EQ(inDx, 1) << "the D-pad went to a capture whose dialog had closed";
  dpad(false);
  EXPECT_EQ(inDx, 0);
  EXPECT_EQ(padButtons[4], -1) << "a button was bound with the settings closed";
}

// The input method's composition is the keyboard's too: under a dialog that
// has the keys, the focused chat neither shows nor sends it.
TEST_F(InputRouter, ACompositionUnderADialogStaysOutOfTheChatUnderIt) {
  lobby();
  pass();
  type("abc");
  key(SDLK_F10);
  ASSERT_EQ(modal, Dialog::Options);
  composing("xin");
  EXPECT_TRUE(imeText.empty()) << "the chat under the dialog holds a composition";
  key(SDLK_ESCAPE);
  ASSERT_EQ(modal, Dialog::None);
  key(SDLK_RETURN);
  EXPECT_EQ(chatsSent(), std::vector<std::string>{"abc"});

  // With nothing over it the chat composes and Enter sends what is composed.
  netSentLog.clear();
  setFocus(&chatField);
  SDL_StartTextInput();
  pass();
  composing("chào");
  EXPECT_EQ(imeText, "chào");
  key(SDLK_RETURN);
  EXPECT_EQ(chatsSent(), std::vector<std::string>{"chào"});
}

// A course page over the lobby takes the pointer, the presses and the keys,
// and leaves what is typed and composed to the chat focused under it.
TEST_F(InputRouter, TextTypedUnderACoursePageStillReachesTheFocusedChat) {
  lobby();
  pass();
  PROF = {{"tut", 1}};
  TUT.state = 2;  // the lesson pages
  TUT.stateAt = nowTicks() - 1000;
  pass();
  ASSERT_TRUE(tutorialTakesInput());
  type("xin ");
  EXPECT_EQ(chatField.text, "xin ");
  composing("chào");
  EXPECT_EQ(imeText, "chào") << "the composition is the chat's";
  key(SDLK_RIGHT);
  EXPECT_EQ(TUT.page, 1) << "the keys are the page's";
  EXPECT_EQ(chatField.text, "xin ");
  key(SDLK_RETURN);
  EXPECT_TRUE(chatsSent().empty()) << "Enter is the page's";
  TUT = TutRecord();
}

// Alt+digit types its macro into the scene's chat line, so only while no
// window that takes the keys lies over the scene.
TEST_F(InputRouter, AChatMacroTypesOnlyIntoAChatNothingCovers) {
  macros[0] = "gg";
  const struct {
    const char* name;
    std::function<void()> open;
  } overs[] = {
      {"rankings", [] { openPanel(Panel::Rankings); }},
      {"hero screen", [] { heroBag(); }},
      {"lucky card", [] { openLuckyCard({{"reward", {{"name", "Kem"}}}}); }},
      {"bonus offer", [] { bonusOffer = {{"keys", 1}}; }},
      {"plaza invitation", [] { SQS.invite = {{"from", "Lan"}, {"aname", "A"}, {"fid", 1}}; }},
      {"friend menu",
       [] {
         friendDlg.menuName = "Lan";
         friendDlg.menuFriend = {{"name", "Lan"}, {"zedire", true}};
         friendDlg.menuX = friendDlg.menuY = 100;
       }},
  };
  for (const auto& o : overs) {
    SCOPED_TRACE(o.name);
    lobby();
    setFocus(nullptr);
    o.open();
    chord(SDLK_1, KMOD_LALT);
    EXPECT_EQ(chatField.text, "");
    EXPECT_NE(focusField, &chatField);
    closePanel();
    rqState.open = false;
    luckyCard = LuckyCard{};
    bonusOffer = nullptr;
    SQS.invite = nullptr;
    friendDlg = FriendDlg{};
    setFocus(nullptr);
  }
  lobby();
  setFocus(nullptr);
  chord(SDLK_1, KMOD_LALT);
  EXPECT_EQ(chatField.text, "gg") << "alone in the lobby the macro types";
  EXPECT_EQ(focusField, &chatField);
  macros[0].clear();
}

// The character chooser closes on Escape; the rest of the keys, and the
// text, stay the personal info screen's.
TEST_F(InputRouter, TheBioUnderTheCharacterChooserStillTakesTextAndEnter) {
  lobby();
  setFocus(nullptr);
  openPanel(Panel::MyInfo);
  myInfo.tab = 0;
  PROF = {{"bio", ""}};
  chooserOpen = true;
  bioField.text.clear();
  setFocus(&bioField);
  SDL_StartTextInput();
  pass();
  type("vui");
  EXPECT_EQ(bioField.text, "vui");
  key(SDLK_RETURN);
  EXPECT_EQ(zt::requestsTo("/api/profile/bio").size(), 1u) << "the Enter that saves the bio";
  key(SDLK_ESCAPE);
  EXPECT_FALSE(chooserOpen) << "Escape is the chooser's";
  EXPECT_EQ(panel, Panel::MyInfo) << "and closes only the chooser";
  key(SDLK_ESCAPE);
  EXPECT_EQ(panel, Panel::None);
}

// Under another player's profile the match keeps Enter for its open slot panel.
TEST_F(InputRouter, EnterFiresTheSlotPanelUnderAPlayersProfile) {
  match();
  pass();
  openPanel(Panel::Profile);
  itemPanelOpen = true;
  itemPanelCell = {0, 0};
  pass();
  key(SDLK_RETURN);
  EXPECT_FALSE(itemPanelOpen) << "the selected cell did not fire";
  EXPECT_EQ(panel, Panel::Profile);
  EXPECT_EQ(focusField, nullptr) << "and no chat opened";
}

// ---- the rules no other test holds ---------------------------------------------

// Under the exit question the match keeps its keys, but not Escape, "e" or
// Alt: those would work the match's own panels behind the question.
TEST_F(InputRouter, TheExitQuestionKeepsEscapeEAndAltFromTheMatch) {
  match();
  loggedIn = true;
  PROF = {{"emotes", json::array({"E1"})}};
  pass();
  emoteBar = true;
  emotePanelSeen = nowTicks();  // the bar closes by itself after a while without use
  matchExitAsk();
  ASSERT_EQ(modal, Dialog::Confirm);
  hold(SDL_SCANCODE_LALT, true);
  key(SDLK_LALT);
  hold(SDL_SCANCODE_LALT, false);
  pass();
  EXPECT_FALSE(itemPanelOpen) << "Alt opened the slot panel behind the question";
  key(SDLK_e);
  EXPECT_TRUE(emoteBar) << "\"e\" toggled the emote bar behind the question";
  key(SDLK_ESCAPE);
  EXPECT_EQ(modal, Dialog::None) << "Escape is the question's";
  EXPECT_TRUE(emoteBar) << "and not the match's too";
  emoteBar = false;
}

// The release goes to the layer that got the press, wherever the pointer
// went: a press on the lobby released on the friend window's mail button
// opens nothing.
TEST_F(InputRouter, TheReleaseIsTheLayersThatGotThePress) {
  lobby();
  setFocus(nullptr);
  friendDlg.open = true;
  pass();
  button(SDL_MOUSEBUTTONDOWN, 400, 8);
  pass();
  ASSERT_EQ(modal, Dialog::None);
  button(SDL_MOUSEBUTTONUP, 740, 332);  // the mail button
  pass();
  EXPECT_NE(modal, Dialog::Mail) << "the window took a release it never got the press of";
  EXPECT_EQ(sent("room_join"), 0u);
}

// The wheel turns what lies under the pointer: the friend window's list over
// the lobby, and only that.
TEST_F(InputRouter, TheWheelTurnsTheLayerUnderThePointer) {
  lobby();
  friendDlg.open = true;
  friendsState.friendList = json::array();
  for (int i = 0; i < 30; ++i) friendsState.friendList.push_back({{"name", "Bạn " + std::to_string(i)}});
  pass();
  const SDL_Rect w = friendWindowRect();
  wheel(w.x + w.w / 2, w.y + 120, -2);
  EXPECT_EQ(friendDlg.scroll, 2) << "the list under the pointer did not turn";
  wheel(100, 300, -2);
  EXPECT_EQ(friendDlg.scroll, 2) << "the list turned with the pointer off it";
  friendsState = FriendsState{};
}

// ---- the waiting room's windows -----------------------------------------------

// The waiting room, the player hosting it or not, with a person and a
// computer player, and fourteen characters owned: the grid scrolls.
void waitingRoom(const std::string& mode, bool host) {
  scene = Scene::Room;
  loggedIn = true;
  myPid = "me";
  myName = "Tôi";
  setFocus(nullptr);
  PROF = {{"inventory", json::object()}, {"equipped", {{"character", "C01"}}}};
  charCatalog = json::object();
  for (int i = 1; i <= 14; ++i) {
    const std::string key = "char:C" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    PROF["inventory"][key] = 1;
    charCatalog[key] = "Hình " + std::to_string(i);
  }
  const std::string hostId = host ? "me" : "p2";
  room = {{"room", {{"code", "R9"}, {"name", "Phòng vui"}, {"mode", mode}, {"cap", 8}, {"host", hostId}}},
          {"players", json::array({{{"id", "me"}, {"name", "Tôi"}, {"host", host}},
                                   {{"id", "p2"}, {"name", "Lan"}, {"host", !host}},
                                   {{"id", "b1"}, {"name", "MÁY 1"}, {"bot", true}, {"cid", "N01"}}})}};
  charGridScroll = 0;
  equipBusy = false;
}

// The wheel and a click over each window stay the window's: the character
// grid under it neither scrolls nor changes the character, and the window
// still answers as a player uses it. The host's information panel is the
// one window that lets a click outside it through to the room.
TEST_F(InputRouter, TheWaitingRoomsWindowsKeepTheWheelAndTheClickFromTheGridUnderThem) {
  // Without a window the grid under (690, 230) scrolls and takes the click.
  waitingRoom("FFA", true);
  pass();
  wheel(690, 230, -2);
  ASSERT_EQ(charGridScroll, 1) << "the grid does not scroll here: the case shows nothing";
  charGridScroll = 0;
  click(690, 230);
  ASSERT_TRUE(equipBusy) << "the grid cell took no click";

  struct Case {
    const char* name;
    std::function<void()> open;
    std::function<bool()> isOpen;
    SDL_Point over;  // a spot of the window over the grid
  };
  const Case cases[] = {
      {"guest's information panel",
       [] {
         waitingRoom("FFA", false);
         roomInfoShown = true;
       },
       [] { return roomInfoShown; }, {690, 230}},
      {"computer player's chooser",
       [] {
         waitingRoom("AIB", true);
         npcPickFor = "b1";
         npcPickX = 480;
         npcPickY = 100;
         npcPickAt = nowTicks();
       },
       [] { return !npcPickFor.empty(); }, {690, 230}},
      {"player menu",
       [] {
         waitingRoom("FFA", true);
         in.x = 560;
         in.y = 140;
         roomMenuOpen(room["players"][1], true);
       },
       [] { return !roomMenuFor.empty(); }, {690, 230}},
      {"player menu of the ladder room",
       [] {
         waitingRoom("FFA", true);
         room["room"]["lad"] = 1;
         in.x = 560;
         in.y = 140;
         roomMenuOpen(room["players"][1], true);
       },
       [] { return !roomMenuFor.empty(); }, {690, 230}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    pass();
    ASSERT_TRUE(c.isOpen());
    wheel(c.over.x, c.over.y, -2);
    EXPECT_EQ(charGridScroll, 0) << "the grid under the window scrolled";
    EXPECT_TRUE(c.isOpen());
    click(c.over.x, c.over.y);
    EXPECT_FALSE(equipBusy) << "the grid cell under the window took the click";
  }

  // Each still works as a player uses it. The guest's panel: a click
  // outside it closes it, Escape too.
  cases[0].open();
  pass();
  click(700, 580);
  EXPECT_FALSE(roomInfoShown);
  cases[0].open();
  pass();
  key(SDLK_ESCAPE);
  EXPECT_FALSE(roomInfoShown);
  // The chooser: a cell picks the character (the box covers the grid).
  cases[1].open();
  pass();
  netSentLog.clear();
  click(480 + 20 + 68 + 10, 100 + 55 + 56 + 10);
  ASSERT_EQ(sent("room_ainpc"), 1u);
  EXPECT_EQ(zt::sentOfType("room_ainpc")[0], (json{{"t", "room_ainpc"}, {"pid", "b1"}, {"npc", "N10"}}));
  EXPECT_TRUE(npcPickFor.empty());
  EXPECT_FALSE(equipBusy);
  // Elsewhere, once the guard is over, a click reaches the room and closes it.
  cases[1].open();
  npcPickX = 20;
  npcPickY = 330;
  pass();
  platform::advanceTestTicks(400);
  click(690, 230);
  EXPECT_TRUE(npcPickFor.empty());
  EXPECT_TRUE(equipBusy) << "the click outside the chooser did not reach the grid";
  // The menu: its kick row asks first; Escape closes it.
  cases[2].open();
  pass();
  click(roomMenuX + 60, roomMenuY + 12);
  EXPECT_TRUE(roomMenuFor.empty());
  EXPECT_EQ(modal, Dialog::Confirm);
  closeDialog();
  cases[2].open();
  pass();
  key(SDLK_ESCAPE);
  EXPECT_TRUE(roomMenuFor.empty());

  // The host's panel keeps the clicks in its box: a mode row changes the
  // room and closes it.
  waitingRoom("FFA", true);
  pass();
  // The demo art has the renewed settings, so the button would open those.
  roomInfoShown = true;
  pass();
  wheel(300, 120, -2);
  EXPECT_EQ(charGridScroll, 0);
  netSentLog.clear();
  click(256 + 37 * 2 + 10, 175);  // "3vs3"
  ASSERT_EQ(sent("room_mode"), 1u);
  EXPECT_EQ(zt::sentOfType("room_mode")[0], (json{{"t", "room_mode"}, {"mode", "TEAM"}, {"cap", 6}}));
  EXPECT_FALSE(roomInfoShown);
  // A click on the grid outside it reaches the grid and closes the panel.
  roomInfoShown = true;
  pass();
  click(690, 230);
  EXPECT_FALSE(roomInfoShown);
  EXPECT_TRUE(equipBusy);
  room = nullptr;
}

// The controller's D-pad and the touch stick travel with the keys: under a
// window that takes them the own figure does not walk.
TEST_F(InputRouter, TheDpadAndTheTouchStickWalkNobodyUnderTheOptions) {
  match();
  pass();
  openDialog(Dialog::Options);
  padDirHeld[1] = true;
  pass();
  EXPECT_EQ(inDx, 0) << "the D-pad walked under the options";
  padDirHeld[1] = false;
  touchDirX = 1;
  pass();
  EXPECT_EQ(inDx, 0) << "the touch stick walked under the options";
  closeDialog();
  pass();
  EXPECT_EQ(inDx, 1) << "the touch stick steers the match nothing covers";
  touchDirX = 0;
  padDirHeld[3] = true;
  pass();
  EXPECT_EQ(inDy, 1) << "the D-pad steers the match nothing covers";
  padDirHeld[3] = false;
  pass();
}

// SDL makes a mouse press and release from a finger, ahead of the finger's
// own events: on an on-screen button the finger acts through the button
// alone, beside the controls it is a click.
TEST_F(InputRouter, AFingerOnAnOnScreenButtonActsOnceAndClicksNothingUnderIt) {
  touchDeviceType = [](SDL_TouchID) { return SDL_TOUCH_DEVICE_DIRECT; };
  match();
  pass();
  int W = 0, H = 0;
  ASSERT_EQ(SDL_GetRendererOutputSize(renderer, &W, &H), 0);
  const TouchLayout L = touchLayout(W, H, canvasRect.w);
  auto tap = [&](SDL_FPoint p) {
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.which = SDL_TOUCH_MOUSEID;
    m.motion.x = static_cast<int>(p.x);
    m.motion.y = static_cast<int>(p.y);
    SDL_Event b{};
    b.button.which = SDL_TOUCH_MOUSEID;
    b.button.button = SDL_BUTTON_LEFT;
    b.button.clicks = 1;
    b.button.x = m.motion.x;
    b.button.y = m.motion.y;
    SDL_Event f{};
    f.tfinger.touchId = 1;
    f.tfinger.fingerId = 5;
    f.tfinger.x = p.x / static_cast<float>(W);
    f.tfinger.y = p.y / static_cast<float>(H);
    push(m);
    b.type = SDL_MOUSEBUTTONDOWN;
    push(b);
    f.type = SDL_FINGERDOWN;
    push(f);
    pass();
    b.type = SDL_MOUSEBUTTONUP;
    push(b);
    f.type = SDL_FINGERUP;
    push(f);
    pass();
  };
  pressX = pressY = -1;
  netSentLog.clear();
  tap(L.a);
  EXPECT_EQ(sent("bomb"), 1u) << "the bomb button";
  EXPECT_EQ(pressX, -1) << "the tap also pressed what lies under the button";
  tap({static_cast<float>(W) * 0.75f, static_cast<float>(H) * 0.2f});
  EXPECT_EQ(sent("bomb"), 1u);
  EXPECT_NE(pressX, -1) << "beside the controls the finger is a click";
}

// ---- the table: every window over every screen -------------------------------

struct Screen {
  const char* name;
  std::function<void()> open;
};
struct Over {
  const char* name;
  std::function<void()> open;
  std::function<bool()> isOpen;
  SDL_Point at{400, 300};  // a spot of the layer that closes nothing
  std::vector<std::string> on = {};  // the screens it lies over; none: the rules below
};

TEST_F(InputRouter, NothingUnderTheTopLayerSeesItsInputAndTheTopLayerActs) {
  const Screen screens[] = {
      {"lobby", [] { lobby(); }},
      {"room",
       [] {
         lobby();
         scene = Scene::Room;
         room = {{"room", {{"code", "R1"}, {"mode", "FFA"}}}, {"players", json::array()}};
       }},
      {"match", [] { match(); }},
      {"plaza",
       [] {
         plaza();
         setFocus(&plazaChatField);
       }},
      {"hero screen",
       [] {
         lobby();
         setFocus(nullptr);
         heroBag();
       }},
      {"shop",
       [] {
         lobby();
         scene = Scene::Shop;
       }},
  };
  const Over overs[] = {
      {"options dialog", [] { openDialog(Dialog::Options); }, [] { return modal == Dialog::Options; }},
      {"friend menu",
       [] {
         friendDlg.menuName = "Lan";
         friendDlg.menuFriend = {{"name", "Lan"}, {"zedire", true}};
         friendDlg.menuX = friendDlg.menuY = 100;
       },
       [] { return !friendDlg.menuName.empty(); },
       {102, 150}},
      {"invitation sent", [] { friendDlg.inviteSentTo = "Lan"; }, [] { return !friendDlg.inviteSentTo.empty(); }},
      {"plaza invitation", [] { SQS.invite = {{"from", "Lan"}, {"aname", "A"}, {"fid", 1}}; },
       [] { return SQS.invite.is_object(); }},
      {"bonus offer", [] { bonusOffer = {{"keys", 1}}; }, [] { return bonusOffer.is_object(); }},
      {"quest board", [] { rqHero.boardOpen = true; }, [] { return rqHero.boardOpen; }},
      {"hero selection", [] { rqHero.pickOpen = true; }, [] { return rqHero.pickOpen; }},
      {"character dialog", [] { csdOpen = true; }, [] { return csdOpen; }, {400, 300}, {"room", "shop"}},
      {"pet question",
       [] {
         openPanel(Panel::MyInfo);
         petAsk = {{"op", "key"}, {"id", "pet:a"}, {"q", "Mở phong ấn cho Mèo Mun?"}};
       },
       [] { return petAsk.is_object(); }, {400, 300}, {"lobby", "room", "plaza", "shop"}},
      {"buy dialog over the bear game",
       [] {
         openDialog(Dialog::BearGame);
         shopPending = {{"id", "item:bearkey"}, {"name", "Chìa gấu"}, {"price", 10}};
       },
       [] { return shopPending.is_object(); }, {400, 300}, {"lobby", "plaza", "shop"}},
      {"worn items", [] { SQS.items = {{"name", "Lan"}, {"items", json::array()}}; },
       [] { return SQS.items.is_object(); }, {400, 300}, {"plaza"}},
      {"fish basket", [] { fishing.box = {{"box", json::array()}}; }, [] { return fishing.box.is_object(); },
       {300, 200}, {"plaza"}},
  };
  for (const Screen& s : screens) {
    for (const Over& o : overs) {
      if (!o.on.empty()) {
        if (std::find(o.on.begin(), o.on.end(), s.name) == o.on.end()) continue;
      } else if (std::string(s.name) == "match" && std::string(o.name) != "options dialog" &&
                 std::string(o.name) != "friend menu" && std::string(o.name) != "invitation sent") {
        // The match hides the plaza invitation and the bonus offer, and
        // closes the adventure windows.
        continue;
      } else if (std::string(s.name) == "hero screen" && std::string(o.name) != "bonus offer" &&
                 std::string(o.name) != "quest board" && std::string(o.name) != "hero selection") {
        // The hero screen lies over the dialog and the windows drawn with it.
        continue;
      }
      SCOPED_TRACE(std::string(o.name) + " over the " + s.name);
      s.open();
      const std::string chat = focusField ? focusField->text : "";
      TextField* const field = focusField;
      const Scene sceneBefore = scene;
      pass();
      o.open();
      netSentLog.clear();
      // Everything a player can do: press and release in one place, wheel,
      // type, hold a key, Enter.
      click(o.at.x, o.at.y);
      wheel(o.at.x, o.at.y, -2);
      type("zz");
      hold(SDL_SCANCODE_RIGHT, true);
      pass();
      hold(SDL_SCANCODE_RIGHT, false);
      key(SDLK_TAB);
      EXPECT_EQ(scene, sceneBefore);
      if (field) {
        EXPECT_EQ(field->text, chat) << "a field under the top layer took text";
      }
      for (const char* t : {"chat", "room_join", "bomb", "input", "sq_area", "room_map", "room_ready"})
        EXPECT_EQ(sent(t), 0u) << t;
      if (s.name == std::string("plaza")) {
        EXPECT_FLOAT_EQ(me().x, 300.0f) << "the plaza walked";
      }
      // The top layer has them: Escape closes it.
      key(SDLK_ESCAPE);
      EXPECT_FALSE(o.isOpen()) << "the top layer did not get Escape";
      // Back to a clean start.
      closeDialog();
      closePanel();
      friendDlg = FriendDlg{};
      SQS.invite = nullptr;
      bonusOffer = nullptr;
      rqHero.boardOpen = rqHero.pickOpen = false;
      rqState.open = false;
      csdOpen = false;
      petAsk = nullptr;
      shopPending = nullptr;
      SQS.items = nullptr;
      fishing.box = nullptr;
      room = nullptr;
      setFocus(nullptr);
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
  }
}


// ---- the focus and what follows it ------------------------------------------

json matchStart() {
  return {{"t", "match_start"},
          {"mode", "FFA"},
          {"theme", "village"},
          {"grid", json(13, json(15, 0))},
          {"players", {{{"id", "me"}, {"name", "Tôi"}, {"team", 1}, {"x", 60}, {"y", 60}}}}};
}

// The next round's start takes the chat line's keyboard, and what the input
// method was composing in the line goes with it: the chat that Enter opens
// in the next round is empty, and the Enter after sends nothing.
TEST_F(InputRouter, ACompositionLeftWhenARoundStartsIsNotInTheNextRoundsChat) {
  lobby();
  setFocus(nullptr);
  myPid = "me";
  handle(matchStart());
  pass();
  key(SDLK_RETURN);
  ASSERT_EQ(focusField, &chatField);
  composing("chà");
  ASSERT_EQ(imeText, "chà");
  handle(matchStart());
  EXPECT_EQ(focusField, nullptr);
  EXPECT_FALSE(SDL_IsTextInputActive()) << "text input runs with no field to type into";
  pass();
  key(SDLK_RETURN);
  ASSERT_EQ(focusField, &chatField);
  EXPECT_EQ(pendingTextFor(chatField), "");
  key(SDLK_RETURN);
  EXPECT_TRUE(chatsSent().empty()) << chatsSent().front();
}

// A match start closes the giftcode and room-number prompts from outside;
// opened again, each takes the keyboard as it did the first time.
TEST_F(InputRouter, ThePromptsTakeTheKeyboardAgainAfterAMatchStartClosedThem) {
  const struct {
    Dialog prompt;
    TextField* field;
    const char* typed;
  } cases[] = {{Dialog::GiftCode, &giftcodeField, "MAQUA27"}, {Dialog::RoomNumber, &roomNoField, "R12"}};
  myPid = "me";
  for (const auto& c : cases) {
    lobby();
    setFocus(nullptr);
    c.field->text.clear();
    openDialog(c.prompt);
    pass();
    ASSERT_EQ(focusField, c.field);
    handle(matchStart());
    ASSERT_EQ(modal, Dialog::None);
    pass();
    lobby();
    setFocus(nullptr);
    openDialog(c.prompt);
    pass();
    EXPECT_EQ(focusField, c.field) << "the prompt opened without the keyboard";
    type(c.typed);
    EXPECT_EQ(c.field->text, c.typed);
    key(SDLK_ESCAPE);
    EXPECT_EQ(modal, Dialog::None);
  }
}

// An invitation the server opens over the focused chat takes the keyboard:
// the chat keeps its focus for later but shows no caret under the dialog,
// and shows it again once the player has closed the dialog.
TEST_F(InputRouter, AChatUnderAnInvitationDrawsNoCaret) {
  lobby();
  pass();
  ASSERT_EQ(focusField, &chatField);
  // A pass that lands in the caret's visible half second (an odd one).
  const auto caretPass = [] {
    platform::setTestTicks((nowTicks() / 1000 + 1) * 1000 + 500 - 16);
    gfx.textCache.clear();
    pass();
    return zt::textCached("|", 13, kWhite, false);
  };
  EXPECT_TRUE(caretPass());
  handle({{"t", "invite"}, {"from", "Lan"}, {"code", "R7"}, {"rname", "Vui"}});
  ASSERT_EQ(modal, Dialog::RoomInvite);
  EXPECT_FALSE(caretPass()) << "the chat under the invitation blinks as if it took the typing";
  EXPECT_EQ(focusField, &chatField);
  key(SDLK_ESCAPE);
  ASSERT_EQ(modal, Dialog::None);
  EXPECT_TRUE(caretPass());
}

// A log-out empties every box an account typed into: the chat line, which
// the next account would send under its own name with one Enter, and any
// other box, however new, with the login screen's account name kept.
TEST_F(InputRouter, ALogOutEmptiesTheChatDraftAndEveryOtherBox) {
  lobby();
  pass();
  type("pass la 1234");
  ASSERT_EQ(chatField.text, "pass la 1234");
  TextField draft;
  draft.text = "thư nháp";
  loginUserField.text = "ten_may";
  endSession();
  EXPECT_EQ(chatField.text, "");
  EXPECT_EQ(draft.text, "");
  EXPECT_EQ(focusField, nullptr);
  EXPECT_EQ(loginUserField.text, "ten_may");
}

}  // namespace
