// Event mini-games and the picture game.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "json.h"

#include "net/net.h"
#include "events/event_json.h"  // tolerant reads of the event replies' members

struct Color;

// One difference overlay of a picture: image number and top-left corner in
// picture coordinates.
struct HcSpot {
  int32_t id = 0, x = 0, y = 0;
};
// A hit mark, drawn on both pictures.
struct HcMark {
  int32_t x = 0, y = 0;
  uint32_t at = 0;
};
// A floating effect: kind 0 success, 1 combo text, 2 perfect, 3 fail, 4 burst,
// 5 hurry-up; canvas position.
struct HcFx {
  int32_t kind = 0;
  float x = 0, y = 0;
  uint32_t at = 0;
  int32_t value = 0;
};

// The picture game's state: the session, the pack download and the running
// stage. Times are ticks.
struct HcgState {
  int32_t sub = 0;       // 0/2 selection, 1 pack download, 3 stage play
  json info;             // the last "hc" object of a reply
  bool busy = false;     // an info or start request is on its way
  uint32_t infoAt = 0;   // when an info reply last replaced `info`
  std::shared_ptr<HttpJob> manifestJob;
  std::shared_ptr<DlJob> dlJob;
  std::string packSha, packBase, packError;
  int64_t packSize = 0;
  int32_t dlRetries = 0;
  uint32_t dlRetryAt = 0;
  bool packLoaded = false;
  bool inStage = false;  // a stage is running
  uint32_t gid = 0;      // the server's game id of the running stage
  int32_t stage = 0, npic = 0, picIndex = 0, need = 0;
  std::string picName;
  std::vector<HcSpot> spots;
  std::set<int32_t> found;
  std::vector<HcMark> marks;
  int32_t hits = 0;
  uint32_t startAt = 0, endAt = 0;
  int32_t limit = 60000;
  bool failed = false, timeoutSent = false;
  int32_t gauge = 0, gaugeMax = 1;
  uint32_t gaugeAt = 0;
  int32_t ghints = 0, hints = 0;
  int32_t hurryMs = 10000;
  bool hurryShown = false;
  bool bombPending = false;
  uint32_t bombAt = 0;
  float bombPos[2] = {0, 0};
  uint32_t explodeAt = 0;
  float explodePos[2] = {0, 0};
  uint32_t stunUntil = 0, lastHintKey = 0;
  int32_t combo = 0;
  bool hintOn = false;
  int32_t hintX = 0, hintY = 0;
  uint32_t hintAt = 0;
  std::vector<HcFx> fx;
  uint32_t introAt = 0, picBannerAt = 0;
  int32_t picBannerIdx = 0;
  json nextPic;
  uint32_t picDoneUntil = 0;
  json clear;
  uint32_t clearAt = 0;
  float npcX = 0;
  uint32_t npcAt = 0, freezeAt = 0;
  float pointX = 0;
};
extern HcgState hcgState;
// The opening banner's drop sound has played; it plays once per banner.
extern bool hcgIntroSoundPlayed;

// One egg of the basket, or one bear of the bear board: -1 hidden,
// 0 appearing, 1 idle, 2 hovered, 3 breaking, 4 broken and waiting for its
// prize, 5 showing it, 6 vanishing (7 on the bear board: see the bear game).
struct EggSlot {
  int32_t state = -1;
  uint32_t startedAt = 0;  // start of the state's animation; in the future: not shown yet
  json got;                // the prize inside
  bool gotReady = false;   // `got` has arrived
};

// The egg basket and its coupon shop.
struct EggBasket {
  EggSlot eggs[5];
  int32_t baskets = 0, hammers = 0, coupons = 0;
  bool paid = false;     // the eggs on show are paid for
  bool loading = false;  // a basket request is in flight
  bool gold = false;     // a gold turn: free smashing
  bool event = false;    // the basket event: one hammer smashes twice
  std::string message;
  uint32_t messageAt = 0;
  uint32_t openedAt = 0;
  int32_t seenBaskets = -1;  // "item:eggbasket" in the inventory when the bar last counted
  json pending;              // a basket state applied once now >= pendingAt
  uint32_t pendingAt = 0;
  json cshop;                // the coupon shop's list and balance
  int32_t cshopPage = 0;
  json hlist = json::array();  // the hammer kinds held: "id", "n", "name"
  std::string hammerId;        // the selected kind; empty: none
  json defaultHammerIcon;      // the hammer box's item when no kind is selected
};
extern EggBasket eggBasket;
// The event last chosen in the global bar: 0 egg basket, 3 VaruZize.
extern int32_t eventTab;
// The coupon shop was opened by VaruZize (it returns there) rather than the basket.
extern bool couponFromBing;

// The bear key game's board and its game.
struct BearState {
  EggSlot slots[12];
  int32_t mode = 0, hits = 0, count = 6, gauge = 0, gmax = 500, pvLeft = 3;
  bool blood = false, bonus = false, previewArmed = false, startAsk = false, keepAsk = false;
  int32_t phase = 0;
  uint32_t phaseAt = 0;
  int32_t hitIdx = -1;
  bool hitReplied = false;
  uint32_t hitRepliedAt = 0;
  json hitReply, regenReply, keyItem;
  std::string message;
  uint32_t messageAt = 0;
  int32_t gadd = 0;
  uint32_t gaddAt = 0;
  int32_t gaugeAtGadd = 0;
};
extern BearState bearState;

// The VaruZize card lottery.
// The ticket kinds and the drawn and other cards a reply carries are held to
// this many entries on arrival: a player owns a few kinds and a draw shows
// five cards, however long the lists came.
constexpr size_t kBingRowsKept = 100;
struct BingState {
  int32_t order[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  int32_t laneState[5] = {1, 1, 1, 1, 1};  // 0 hovered, 1 resting, 2 turning
  uint32_t laneAt[5] = {};
  int32_t phase = 0;  // 0 idle, 1 turn sent, 2 reveal, 3 shutter
  uint32_t phaseAt = 0;
  int32_t drawN = 1, pick = -1;
  bool replied = false, fiveAsk = false, reshuffled = false;
  json got = json::array(), rest = json::array();
  json ticketItem;
  std::string message;
  uint32_t messageAt = 0, openedAt = 0;
  std::string selId;
  json list = json::array();
};
extern BingState bingState;

// Opens an event game's dialog (0 egg basket, otherwise VaruZize) and asks
// for its state.
void openEventGame(int index);
// Counts, flags and hammer kinds of a basket state.
void basketApplyState(const json& basket);
// The five eggs of a basket state.
void basketApplyEggs(const json& basket);
// The hlist entry of the selected hammer, or null.
const json* basketCurHammer();
// The replies of an egg's "break" (its index and the gold flag when it was
// sent) and of "new".
void basketBreakReply(int egg, bool goldAtSend, const json& reply);
void basketNewReply(const json& reply);
// POST "/api/gacha" for the bear game; cb gets the reply's "bear" or null.
void bearApi(const json& body, std::function<void(const json&)> cb);
// Lays the bear board out: twelve bears when bonus, else `count`.
void brSetBoard(bool bonus, int count, const json& list);
// Clears the bear board with its effect and sends `request` (not when null);
// the reply lands in `regenReply`.
void brRegen(const json& request);
// A click on bear i, under the key rules.
void brHit(int i);
// The replies of the bear requests (the "bear" object or null).
void bearHitReply(int idx, const json& bear);
void bearRegenReply(const json& bear);
void bearNormalModeReply(const json& bear);
void bearChallengeModeReply(const json& bear);
void bearLuckyOnReply(const json& bear);
void bearLuckyOffReply(const json& bear);
void bearStartReply(const json& bear);
void bearRefundReply(bool keep, const json& bear);
// Dialog::BearGame, the bear key game.
void bearDraw();
// The bear keys held ("item:bearkey" of the profile's inventory).
int64_t bearKeys();
// Text of the key counter: at most 999, at least two digits.
std::string bearKeyText(int64_t keys);
// A new order of the VaruZize cards.
void bingShuffle();
// Ticket item, selection and ticket kinds of a VaruZize state.
void bingApplyState(const json& s);
// Dialog::EggBasket, the egg basket.
void basketDraw();
// Opens the coupon shop (Dialog::CouponShop) and asks for its list; the dialog draws it.
void couponShopOpen();
void couponShopDraw();
// The coupon counter's sprites for a value, right to left from x 663:
// (frame, x), frame 10 being the thousands separator.
std::vector<std::pair<int, int>> couponCountLayout(int64_t value);

// True when the picture pack is loaded (loading it from disk when present).
bool hcPackEnsure();
// Starts the picture-pack download.
void hcPackFetch();
// Enters the picture game's theme selection.
void hcgEnter();

// The selection screen's view; scroll below 0 asks for the view to be placed
// anew. popup: 0 none, 1 start, 2 replay, 3 new start.
struct HcgSel {
  float scroll = -1;
  int32_t popup = 0;
  int32_t replayStage = 0;
  bool themeListOpen = false;
  int32_t themeListTop = 0;
  int32_t hoverStage = 0;  // the stage under the mouse this frame
};
extern HcgSel hcgSel;

// A reply's error code: its "error", else its "code".
std::string hcReplyCode(const json& r);
// The player's text of a picture-game error code.
std::string hcErrText(const std::string& code);
// Sends "info"; `done` (may be empty) runs once the reply was handled.
void hcgInfo(std::function<void()> done);
// Asks for a stage (0: the theme's next) unless a request is on its way.
void hcgStart(int32_t stage);
// Sends an in-stage request with the running game's id.
void hcgSend(const json& body);
// The handlers of the "info", "start", in-stage and "cont" replies.
void hcgInfoReply(const json& r, const std::function<void()>& done);
void hcgStartReply(const json& r);
void hcgSendReply(const json& r);
void hcgContReply(const json& r);
// Apply a "game" and a "pic" object to hcgState.
void hcgApplyState(const json& game);
void hcgLoadPic(const json& pic);
// The picture game's record kept from a reply's "hc": every list in it held
// to the themes the selection counts (it draws one of the first six).
json hcgHeldInfo(const json& hc);
// The differences of one picture a stage keeps from a reply: a picture has a
// handful, however many came.
constexpr size_t kHcSpotsKept = 100;
// Adds a floating effect now.
void hcgPushFx(int32_t kind, int32_t value, float x, float y);
// Back to the selection screen after a stage.
void hcgBackToSelection();
// The screens of Scene::Picture: the pack download, the selection (map and panel)
// and the running stage.
void hcgPackDraw();
void hcgSingleDraw();
void hcgPlayDraw(float dt);

// ---- the lobby's event mini-games (plant tree, pet care, marble board) ----

// The client record of one server-side mini-game.
struct MiniGameState {
  json state;                // the game's object of the last reply that carried one
  uint32_t updatedAt = 0;    // ticks when `state` was last replaced
  uint32_t loadTriedAt = 0;  // ticks when the last "open" load was sent
  bool busy = false;         // a request of this game is in flight
  bool loaded = false;       // a load reply has arrived at least once
  json rewards;              // the prize list of the last action that won prizes
  uint32_t rewardsAt = 0;    // ticks when `rewards` was set
};
extern MiniGameState plantGame;
extern MiniGameState careGame;

// The treasure-island marble board.
// The board's lists (22 cell names, three reward boxes, a landing's rewards)
// are held to this many entries on arrival, however long they came: the
// board never shows more.
constexpr size_t kMarbleRowsKept = 64;
struct MarbleState {
  json state;              // the board object of the last reply that carried one, its lists held
  bool busy = false;       // a board request is in flight
  bool loaded = false;     // a board reply has arrived at least once
  bool popped = false;     // the first object reply was looked at for opening the board
  int32_t phase = 0;       // 0 idle, 1 rolling, 2 die shown, 3 horse walking, 4 reward popup
  uint32_t phaseStart = 0; // ticks when the phase, or the walk's current step, began
  uint32_t idleSince = 0;  // ticks when the last reward popup was closed
  uint32_t loadedAt = 0;   // ticks when the last load was sent
  json roll;               // the "roll" of the last roll reply; null while waiting
  int32_t pos = 0;         // the horse's cell, 1-22; 0 or less: off the board
  int32_t face = 1;        // the die face shown
  int32_t steps = 0;       // cells walked in this move
  int32_t stepsTotal = 0;  // cells to walk in this move
  json gotList;            // the reward list the popup shows
  std::string msg;         // the popup's title
};
extern MarbleState marble;

// Which mini-game Dialog::EventGame shows: 1 plant tree, 2 pet care, 3 marble board.
extern int32_t eventGame;
// The pet-care dialog's page (2: the leave question).
extern int32_t carePhase;
// The leave question of the pet-care dialog was confirmed.
extern bool careExitOk;

// The display name of a prize ("kind", "name", "qty").
std::string rewardName(const json& prize);
// A prize's icon drawn into the rectangle (x, y, w, h).
void drawRewardIcon(const json& prize, int x, int y, int w, int h);
// A prize's quantity centred at (x, y); nothing for one or for amounts
// that live in the name.
void drawRewardQty(const json& prize, int x, int y, Color colour);

// ---- plant, pet care, VaruZize and the big luck box ----

// The big luck box dialog (Dialog::BigLuckBox).
struct BigBox {
  int32_t phase = 0;     // 0 idle, 1 breaking, 2 "use" in flight, 3 prize, 4 error, 5 box back
  uint32_t phaseAt = 0;
  json got;              // the prize of the last opening
  json boxItem;          // the box's shop item for the buy dialog
  bool replied = false;  // the "use" reply has arrived
  bool failed = false;   // that reply was an error
  std::string memo;      // shown instead of the prize line when not empty
  std::string errorText;
};
extern BigBox bigBox;

// One plant action ("plant" or "harvest") on tree idx; ignored while busy.
void ptAct(const std::string& op, int idx);
// The replies of a plant action and of a feed (the game object or null).
void ptActReply(const json& plant);
void crFeedReply(const json& care);
// Feeds the pet unless a request is in flight.
void crFeed();
// The seed question's answers.
void seedConfirm();
void seedCancel();
// Starts a VaruZize turn of n cards (1 or 5).
void bbDraw(int n);
void bbDrawReply(const json& reply);
// The box's "use" reply.
void boxUseReply(const json& reply);
// When set, bingShuffle draws from this seed instead of the clock.
extern uint32_t bingShuffleSeed;
extern bool bingShuffleSeeded;

// The frames of Dialog::EventGame (plant tree, pet care, marble board), Dialog::Lottery
// (VaruZize) and Dialog::BigLuckBox.
void plantDraw();
void careDraw();
void marbleDraw();
// Starts a roll of the marble board.
void mbRoll();
// The replies of a roll, a reward box and the no-popup setting.
void mbRollReply(const json& m);
void mbSlotReply(const json& m);
void mbNopopReply(const json& m);
// Draws value (0..99, two digits) with the board's digit sheet.
void mbDrawCount(int32_t value, int32_t xTens, int32_t xUnits, int32_t y);
// The ring cell's top-left (cell clamped to 0..22).
std::pair<int, int> mbCellPoint(int32_t cell);
// Where the horse stands this frame.
std::pair<int, int> mbHorsePoint(uint32_t now);
void bingDraw();
void boxDraw();
// The shop's buy dialog lies over the bear game, VaruZize or the big box;
// it is drawn after the game in a turn of its own.
bool eventBuyQuestionOpen();

// ---- the picture game's frame and the lucky card ---------------------------

// Scene::Picture: the picture-game frame and its pack download.
void pictureGameFrame(float dt);
// The lucky card dialog, while luckyCard.open is set.
void drawLuckyCard();
// The lucky card dialog is on screen this frame (open, and not waiting
// for the match result).
bool luckyCardShown();

// ---- the picture game's entry and the lucky card's opening ------------------

// Enters the spot-the-difference picture game (Scene::Picture), fetching its pack first.
void spotDiffPrepare();
void openLuckyCard(const json& ev);   // "lcard": opens the lucky-card dialog

// ---- mini-game requests and the pet-care skins ---------------------------------

// Where one care widget draws, in canvas pixels: its back, its receive
// button, the rice digits and the clock (minutes x and the clock's y, then
// the colon's x and the seconds' x).
struct CareWidgetPlaces {
  int backX, backY, buttonX, buttonY, riceX, riceY, minutesX, timeY, colonX, secondsX;
};

// The pet-care game's sprites, by role, for the dog or the cat, with the
// places of its widgets.
struct CareSkin {
  const char* lobbyBack;        // lobby widget back (frame 1 is the second animation frame)
  const char* lobbyButton;      // lobby receive button
  const char* roomBack;         // room widget back
  const char* roomButton;       // room receive button
  const char* hideButton;
  const char* showButton;
  const char* riceDigits;       // rice counter digits 0-9
  const char* timeDigits;       // time digits 0-9, frame 10 the colon
  const char* loginPopup;
  const char* exitBackLobby;    // leave question backs, buttons
  const char* exitBackServer;
  const char* exitOk;
  const char* exitCancel;
  const char* rewardBackLobby;  // reward popup backs, buttons
  const char* rewardBackRoom;
  const char* rewardUpperBack;
  const char* rewardReceive;
  const char* rewardClose;
  const char* coupon;
  CareWidgetPlaces lobby;       // the lobby widget
  CareWidgetPlaces room;        // the waiting-room widget
  int hideX, hideY, showX, showY;  // the waiting-room widget's hide and show buttons
  int popupX, popupY;           // the login popup
  bool animated;                // the lobby back alternates two frames
};
extern const CareSkin CARE_DOG, CARE_CAT;
extern bool carePopupShown;  // the care login popup has been started (once a run)
extern uint32_t carePopupAt;  // ticks the popup started, 0 = none

// Posts {"game": game, ...body} to the mini-game service; cb gets the
// reply's member named after the game, or null. Errors become a notice.
void mgApi(const std::string& game, json body, std::function<void(const json&)> cb);
// The text of a mini-game error code.
std::string mgErrText(const std::string& code);
// Loaders of each game's state (op "open").
void ptLoad();
void crLoad();
void mbLoad(bool popup);
// The plant button: opens the plant dialog and loads it.
void ptOpen();
// Refreshes the care state when its countdown has run out; every frame.
void crTick();
// The sprite set of the running care event (the cat's for "type" "cat").
const CareSkin& crSkin();

extern bool eventMenuOpen;     // the event menu above the event button is open
