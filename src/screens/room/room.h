// Waiting room and map selection.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "json.h"
#include "ui/ui.h"
#include "screens/room/room_settings.h"  // what the room settings dialog edits

// The waiting room scene (Scene::Room).
void sceneRoom();

// What one frame of the normal room layout derives from the room record;
// computed anew each frame and handed to the pieces the scene draws.
struct RoomFrame {
  const json* roomRec = nullptr;  // the "room" member
  const json* players = nullptr;  // the player list in server order
  std::string mode;               // game mode code
  bool isHost = false;            // the local player hosts the room
  bool isBoss = false;            // monster room ("BOSS")
  bool isAIB = false;             // AI battle room (exactly "AIB")
  bool teamUi = false;            // team chips and buttons are shown
  int cap = 4;                    // capacity
  const json* me = nullptr;       // the local player's entry, or nullptr
  bool art = false;               // the waiting-room art is installed
};

// ---- scene state kept between frames ----------------------------------------
extern bool roomInfoShown;     // the room information panel is open
extern bool autoReady;         // the auto-ready box is ticked (the ladder room shares it)
extern uint32_t autoReadyAt;   // when the last automatic ready went out

// The AI battle room's chooser of a computer player's character: the bot it
// is open for (empty = closed), where it opened and when.
extern std::string npcPickFor;
extern int npcPickX, npcPickY;
extern uint32_t npcPickAt;

// The player popup: the id it is open for (empty = closed).
extern std::string roomMenuFor;


// The game's web address named in the invitation the room copies.
extern std::string inviteWebAddress;

// ---- pieces of the room the scene calls ---------------------------------------
// The eight player slots (four in a monster room).
void drawRoomSlots(const RoomFrame& f);
// The team selector, the mode controls and the map area.
void drawTeamModeMap(const RoomFrame& f);
// The character button under a computer player's slot (host, AI battle room).
void npcCharButton(const RoomFrame& f, const json& bot, int slotX, int slotY);
// The AI battle character chooser, drawn after the global bar.
void drawNpcChooser(const RoomFrame& f);
// The character chooser.
void charGrid();
// The read-only room information panel.
void drawRoomInfoPanel(const json& roomRec, bool teamUi, int cap);
// One frame of the player popup; clickPending: the scene held back this
// frame's left click because the popup was open.
void roomMenuDraw(bool clickPending, const json& players);
// The ladder room and the adventure room take over the whole frame.
void drawRoomLadder();
void drawRoomRpg();
bool rpgRoomArtReady();
// The adventure room's information panel: the guest's read-only one, or
// for the host only the closing on a click elsewhere.
void drawRpgRoomInfo();

// ---- the windows over the room -----------------------------------------------
// What the waiting room opens over itself, bottom to top; the application
// draws each in its own turn over the scene, so that only the window on top
// gets the input.
enum class RoomWindow { Info, BotChooser, Menu };
inline constexpr int kRoomWindowCount = 3;
struct RoomWindowShape {
  bool open = false;
  SDL_Rect rect{};          // where it takes the pointer
  bool seesOutside = false;  // a press outside goes first to the room under it, then to the window
  bool escape = false;       // Escape is the window's, the other keys stay the room's
};
RoomWindowShape roomWindowShape(RoomWindow w);
void roomWindowDraw(RoomWindow w);
// The chooser is drawn this frame: an AI battle room whose chosen computer
// player is still there.
bool npcChooserShown(const RoomFrame& f);
// The host's room settings dialog.
void roomSettingsOpen();

// ---- the frame of the normal layout --------------------------------------------
// The values of this frame derived from `room` (which must be an object).
RoomFrame roomFrameOf();
// The loudspeaker option under the chat, at height y.
void drawLoaToggle(int y);

// ---- slots ----------------------------------------------------------------------
// Slot i's anchor: x by column, y by row (monster rooms 18 px lower).
SDL_Point slotAnchor(int i, bool isBoss);
// The row's label line of slot i.
int slotLabelY(int i, bool isBoss);
// Bits of the closed slots: the room's mask while it agrees with cap,
// otherwise every slot from index cap on (a negative cap closes all).
int closedSlotMask(int64_t closed, int64_t cap);
// The index into players shown in each of the eight slots, or -1.
std::vector<int> assignSlots(const json& players, int closedMask, bool isAIB);



// ---- the stage-art preload and the room-watch banner -----------------------

// The waiting room's timed stage-art preload and room-watch banner.
void roomExtras();
// Ticks of the previous frame of the waiting room, of the start of the
// current uninterrupted stay there, and the cache's eviction count when the
// stage art was last queued (-1 = never).
extern uint32_t roomSeenAt, roomSince;
extern int32_t stageArtEv;

// ---- room arrivals ----------------------------------------------------------

// When each player (by name) was last seen arriving; the room scene starts
// the entry effect at that time.
extern std::map<std::string, uint32_t> roomArrivalAt;
// Names whose entry effect has finished; the room scene fills it.
extern std::set<std::string> roomArrivalShown;
// The ids of the previous update, so a player who appears is an arrival.
extern std::set<std::string> roomSeenIds;
// The room of the previous partner check and the ids already seen in it.
extern std::string partnerRoomCode;
extern std::set<std::string> partnerSeenIds;
// Server events of the room:
void onRoomJoined(const json& ev);    // "room_joined": the server put the player in a room
void onRoomUpdate(const json& ev);    // "room_update": the whole room record
// The room's players as a "room_update" brings them: the couple partner's
// arrival, and the arrivals of the room (newRoom: the player just came in).
void coupleArrivalCheck(const json& players);
void roomArrivals(const json& players, bool newRoom);

// ---- team, mode and map area -----------------------------------------------------------

// Number of teams the team selector offers.
int teamCountOf(const RoomFrame& f);
// The local player may switch teams now.
bool canChangeTeam(const RoomFrame& f);
// The label over the room's map picture.
std::string roomMapLabel(const RoomFrame& f);
// The preselection key the select-map dialog opens on.
std::string selMapKeyOf(const RoomFrame& f);

// Opens the waiting room's popup of a room player at the mouse; canKick:
// the local player may kick this one. A computer player that may not be
// kicked gets no popup.
void roomMenuOpen(const json& player, bool canKick);
// The popup offers the adventure gear view (an adventure room with its art).
bool canViewRpgGear();
