// What the frame loop draws over the scenes, and the scene-8 frame.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "json.h"

// The json of the last bonus-stage offer (null when none).
extern json bonusOffer;
// The text of the last bonus-key notice and when it arrived (0 = none).
extern std::string bonusKeyMsg;
extern uint32_t bonusKeyMsgAt;
// The pet panel's appearance control while hovered, and the ticks of the
// panel's last hover report (0 = never).
extern SDL_Rect petLookTipRect;
extern uint32_t petLookTipAt;

// The friend window's click capture before the scene.
void friendWindowCapture();
// The novice course's step of the frame: the automatic start, the launch of
// the training ground (one step a frame) and the input kept from the scene
// while a course page shows.
void tutorialAutoStart();
// Starts novice course n (0 the automatic start, 1 from the help dialog).
void tutStart(uint8_t n);
// Joins the first open channel of tab "free", else "novice", that has room;
// sends nothing when there is none.
void channelList();
// Volume keys, macro editor key and the display toggles.
void functionKeys();
// The volumes before F7 and F8 muted them.
extern int32_t lastSfxVol, lastMusicVol;
// The waiting room's timed stage-art preload and room-watch banner.
void roomExtras();
// Ticks of the previous frame of the waiting room, of the start of the
// current uninterrupted stay there, and the cache's eviction count when the
// stage art was last queued (-1 = never).
extern uint32_t roomSeenAt, roomSince;
extern int32_t stageArtEv;
// Scene 8: the picture-game frame and its pack download.
void pictureGameFrame(float dt);
// The first overlay group: modals and the dialogs over every scene.
void drawFirstOverlays();
// The lucky card dialog, while luckyCard.open is set.
void drawLuckyCard();
// The friend window of the lobby and the waiting room, then its popup menu.
void drawFriendWindow();
void drawFriendMenu();
// The invitation-sent notice, then the plaza invitation question.
void drawInviteSent();
void drawPlazaInvite();
// The adventure my-info dialog kept blind under the dialogs covering it,
// the item delete question, the hero introduction and the hero selection.
void drawRqMyInfo();
void rqDelDraw();
void rqIntroDraw();
void rqqPickDraw();
// ---- seasonal decoration ---------------------------------------------------

struct HttpJob;
// The last "event.json" that named a decoration.
struct SeasonDoc {
  std::string fx;        // "snow" or "sakura" (anything else shows nothing)
  std::string from, to;  // first and last day "YYYY-MM-DD"; empty = open
  std::string msg;       // greeting; empty = the built-in one
  bool tooltip = false;  // greet on entering the waiting room
  bool inRoom = false, inLobby = false, inLogin = false;
};
extern SeasonDoc seasonDoc;
// The feed fetch in flight (empty when none), and no new fetch before
// seasonNextFetch (ticks; 0 = at once).
extern std::shared_ptr<HttpJob> seasonFeedJob;
extern uint32_t seasonNextFetch;
// The last document asked for a known decoration.
extern bool seasonActive;
// Today's local date "YYYY-MM-DD" and when it was worked out.
extern std::string seasonToday;
extern uint32_t seasonTodayAt;
// This frame's decoration: 0 none, 1 waiting room (dense), 2 login,
// channel select and lobby (light).
extern int32_t seasonMode;
// Fetches and re-fetches "event.json" and decides seasonMode.
void seasonFeed();

// One falling flake or petal.
struct SeasonFlake {
  int32_t x, y;      // the sprite's pivot, canvas pixels
  int32_t speed;     // pixels per step, 2-4
  int32_t floor;     // where it lands
  int32_t life;      // steps it lingers once landed; gone below 0
  int32_t variant;   // its sheet, 0-based
  float phase;       // sway angle, radians
  float spin;        // sway change per step, degrees
};
// Live particles in spawn order, their target count (0 while off) and the
// spawn area (800 x 600).
extern std::vector<SeasonFlake> seasonFlakes;
extern int32_t seasonTarget;
extern int32_t seasonArea[2];
// Milliseconds not yet turned into 30 ms steps, the last frame's time
// (0 = start afresh) and the steps taken.
extern int32_t seasonStepAcc;
extern uint32_t seasonLastTick;
extern int32_t seasonStepCount;
// The decoration's sheet prefix and how many numbered sheets it has (0 =
// not counted yet).
extern std::string seasonSprite;
extern int32_t seasonVariants;
// When the waiting-room greeting began (0 = none), and whether the last
// frame was in the waiting room.
extern uint32_t seasonTipAt;
extern bool seasonWasInRoom;
// Moves, spawns and draws the particles for seasonMode, and the greeting.
void seasonParticles();
// The loudspeaker line: the front of megaQueue over every scene.
void drawSpeakerLine();
struct MegaLine;
// The width of one loudspeaker line at a font size: icon (or tag) and text.
int speakerLineWidth(const MegaLine& line, int size);
// Draws one loudspeaker line at x with its text top at y; the icon is
// centred in rect's height.
void drawSpeakerLine(const MegaLine& line, int x, SDL_Rect rect, int y, int size);
// The pet appearance tooltip, while the pet panel reports the hover.
void drawPetLookTip();
// The notice line (toastText until toastUntil), one or two lines.
void drawNoticeLine();
// The reconnect banner's text at `now`; empty when no banner is shown.
std::string reconnectBannerText(uint32_t now);
void drawReconnectBanner();
// The bonus-key notice and, outside matches, the bonus-stage offer.
void drawBonusKey();
// Closing fade while quitting, otherwise the mouse pointer.
void drawFadeOrPointer();
// Copies the canvas into the window's letterbox rectangle.
void presentCanvas();
// When quitting began (SDL ticks, 0 = not quitting) and whether the long
// fade applies; set by the event pump.
extern uint32_t quitAt;
extern bool quitSlowFade;
// The pointer art: -1 not looked up, 0 none, 1 drawn (system pointer hidden).
extern int32_t cursorState;
// The canvas mouse position at the last movement and the time of it.
extern SDL_Point cursorLastPos;
extern uint32_t mouseStillSince;
void drawTouchControls();
