// The client's records: what the server's events build and every feature
// reads (session, channel and room, chat lines, titles and grade names, map
// catalogues, owned items, the adventure's records), and the handlers of the
// events that only fill them.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "json.h"
#include "input/input.h"
#include "records/map_json.h"     // tolerant reads of the map catalogues: maps, themes, stages
#include "records/room_record.h"  // reads of the room picture the server sent last

// ---- session, channel and room state --------------------------------------

extern json PROF;            // the logged-in player's profile (object), null before a login
// The most entries a list of the kept profile holds (its titles, emotes,
// pets, slots, look, ranks): the screens that read the profile in every frame
// page through a few hundred at most, so a longer list is cut where the
// profile is stored, not copied and looked through whole frame after frame.
constexpr size_t kProfileMaxRows = 1000;
extern bool profileSeen;     // a "profile" push arrived; readers test and clear it
// Stores a profile the server sent as PROF, every list in it held to what a
// screen can show or page through (kProfileMaxRows entries).
void storeProfile(const json& profile);
extern double ping;          // smoothed lobby round trip in seconds (0.08 until measured)
extern bool pingValid;       // `ping` holds a measured value
extern json channel;         // {"id","tab","name"} of the joined channel, null when none
extern std::string chTab;    // the joined channel's tab key ("free" at first)
extern bool rpgChannel;      // the joined channel is the adventure channel
extern json channels;        // the channel list (array)
// The most channels kept from a "channel_list": a server runs a few dozen,
// and the channel screen pages through them eight at a time; a longer list
// would only be searched again in every frame.
constexpr size_t kChannelMaxRows = 400;
extern json roomList;        // the lobby's room list (array), held to kRoomListMaxRows
// The most rooms kept from a "room_list": room codes have three digits, so a
// channel never lists a thousand, and the lobby looks through the whole list
// for its page and for quick join in every frame.
constexpr size_t kRoomListMaxRows = 1000;
extern json channelUsers;    // the users of the channel (array), held to kChannelUsersMaxRows
// The most users kept from a "channel_users": a channel holds a few hundred
// players, and the lobby's column and the chat's name completion read them
// ten at a time or look through them all.
constexpr size_t kChannelUsersMaxRows = 1000;
extern int32_t channelUserCount;  // the server's count of the channel's users
extern json room;            // the last "room_update", its lists held to kRoomMaxRows; null outside a room
// The most entries a list of the kept room holds (its players, each one's
// decorations): a room seats eight and a player wears a few dozen items, and
// every frame of the waiting room looks through the players, so a longer
// list is cut where the room is stored, not searched again frame after frame.
constexpr size_t kRoomMaxRows = 120;
extern std::string pendingJoinCode;  // code of the room whose "room_join" was sent last
extern bool practiceAfterJoin;       // the next "room_joined" fills and starts a practice room
extern bool startAfterJoin;          // the next "room_joined" starts the room (a solo stage)
extern bool leaveToLobby;            // after the match the player goes to the lobby, not the room
// The room a password prompt joins and the prompt's password field; a
// refused password asks for that room's password again.
extern std::string joinCode;
extern TextField roomCodeField;



// ---- chat lines -----------------------------------------------------------

// One line of chat history.
struct ChatLine {
  std::string sender;  // may begin with a tag such as "[Hội] "; empty for system lines
  std::string text;
  bool system = false;  // never filtered by the block list
  bool mine = false;
  bool guest = false;
  uint32_t ticks = 0;  // when the line was stored
  bool whisper = false;
  bool guild = false;
  std::string pid;
};

// One waiting megaphone banner.
struct MegaLine {
  std::string sender;    // "from" as received
  std::string text;      // after megaText
  int32_t style = 0;
  uint32_t shownAt = 0;  // ticks of the first frame that drew it, 0 until then
};

// The lobby and channel chat.
extern std::vector<ChatLine> chatLobby;
// The waiting-room and match chat.
extern std::vector<ChatLine> chatRoom;
// Names the player blocked; exact, case-sensitive matches.
extern std::set<std::string> blockedNames;
// The block list has been asked for since the last login.
extern bool blockListAsked;
// The profile's block-and-report switch.
extern bool blockRepOn;
// Megaphone banners waiting to be shown, oldest first (at most 6 wait).
extern std::deque<MegaLine> megaQueue;

// The lobby and room lists show this many lines; older ones scroll away.
constexpr size_t kChatKeep = 80;
// Whether chatPush drops the line: a player's line whose sender is blocked.
bool chatBlocked(const ChatLine& line);
// Appends a line to a chat list: drops blocked senders, stamps the time and
// keeps the list at kChatKeep lines.
void chatPush(std::vector<ChatLine>& list, const ChatLine& line);
// Appends a copy: no block test, no time stamp, no bound.
void chatAppend(std::vector<ChatLine>& list, const ChatLine& line);
// Appends by moving the line's strings in (the source is left empty).
void chatAppendMove(std::vector<ChatLine>& list, ChatLine& line);
// Removes the oldest line; the rest keep their order.
void chatPopFront(std::vector<ChatLine>& list);
// Removes every line.
void chatClear(std::vector<ChatLine>& list);
// The name without one leading "[Hội] ", "[Riêng] " or "[Loa] " tag.
std::string stripChatTag(const std::string& name);
// A megaphone text as shown: server greetings become "Chúc mừng …".
std::string megaText(const std::string& sender, const std::string& text);
// Appends a banner to megaQueue, moving its strings in.
void megaQueuePush(MegaLine&& line);

// A system message: into the lobby or room chat, else the notice line.
void showSystemLine(const std::string& text);

// ---- channel titles, grade names and mode entries --------------------------

// The Vietnamese title of `chTab`.
std::string channelTabTitle();
// The label of a ranked grade: "N cấp", "Siêu cấp N" or "—".
std::string gradeName(unsigned grade);

// ---- emotion sheets and look decorations -----------------------------------

// A player's look beyond the character: avatar parts ("AV:"), the pet shown
// ("PET:"), the real pet behind a skin ("PETREAL:"), the motion trail
// ("BLUR:") and worn decorations, in the order of the player's "deco".
using DecoList = std::vector<std::string>;
// The most look entries read from a "deco" list: the binary link carries at
// most 24, and a figure wears one piece a part, so no real look is longer;
// a longer list would only stack layers drawn in every frame.
constexpr size_t kLookMaxEntries = 64;
// The look list of a player record; never throws. At most one shown pet
// remains when a pet skin was given.
DecoList parseDeco(const json& player);

// ---- room record, matchmaking, map catalogues and emotes --------------------

extern int32_t queueCount;  // players in the matchmaking queue
// A map change the player asked for in the room dialogs: when (0 = none),
// the "vmap" asked for, and the room's "vmap" and "code" at that moment.
extern uint32_t vmapAskAt;
extern std::string vmapAsked;
extern std::string vmapBefore;
extern std::string vmapAskRoom;
extern json mapsCat;                // "maps": the map catalogue (object)
extern json omapsCat;               // "omaps": the object-map families (array), lists held to kOmapsMaxRows
// The most entries a list of the object-map catalogue holds (its families,
// each family's maps, the mode map names): a server offers a few dozen, and
// the map screens look families up by id across the whole list in every
// frame, so a longer list is cut where the catalogue is stored.
constexpr size_t kOmapsMaxRows = 1000;
extern std::set<std::string> gtxMaps;   // maps of the hedgehog and captain modes
extern std::set<std::string> aibxMaps;  // maps of the AI-battle mode
// The emote a player shows: its code, when it started and its "st".
struct EmoteShow {
  std::string code;
  uint32_t start = 0;
  int32_t st = 0;
};
extern std::map<std::string, EmoteShow> emoteShow;  // player id -> emote shown
extern std::map<std::string, int> emoteSfx;         // player id -> mixer channel of its emote sound


// ---- map titles and villages -----------------------------------------------

// The tower catalogue (reply of GET "/api/tower"): "rpg" stages and "vmaps"
// stage families; null until it has arrived.
extern json towerInfo;
// The most entries a list of the kept tower catalogue holds: its stages,
// chapters and maps run to a few dozen, and the screens look through them
// in every frame; a longer list is cut where the catalogue is stored.
constexpr size_t kTowerMaxRows = 1000;
// The two requests for it that the map titles may make while the client runs.
extern bool towerAskedFirst, towerAskedSecond;
// The title shown for a map id; an id it does not know comes back unchanged.
// Asks for the tower catalogue (at most twice while the client runs).
std::string vmapTitle(const std::string& id);
// Tests: the catalogue may be asked for again.
void forgetTowerRequests();
// Asks for the tower catalogue now; an error answer leaves towerInfo as it was.
void requestTower();
// The map themes: key, floor, block, box, music, then the optional floor2,
// prop2, block2 and box2 sheets (null where a theme has none).
constexpr int kVillageCount = 35;
constexpr int VILLAGE_COLUMNS = 9;
extern const char* const VILLAGES[kVillageCount][VILLAGE_COLUMNS];
// The row of VILLAGES whose key equals `key` exactly; 0 ("village") when none.
int villageIndex(const std::string& key);

// ---- event handlers that handle() calls ------------------------------------

// "channel_list", "room_list", "channel_users": the lists the screens show.
void onChannelList(const json& ev);
void onRoomList(const json& ev);
void onChannelUsers(const json& ev);
// "chat_history": the channel's welcome line and recent lobby chat.
void onChatHistory(const json& ev);
// "chat" of the lobby or the room.
void onChat(const json& ev);

// Matchmaking, map catalogue and emote events:
void onQueueStatus(const json& ev);   // "queue_status": matchmaking queue size
void onQueueLeft(const json& ev);     // "queue_left": left the matchmaking queue
void onMatchFound(const json& ev);    // "match_found": matchmaking found a match
void onMaps(const json& ev);          // "maps": map catalogue
void onOmaps(const json& ev);         // "omaps": object-map catalogue

// ---- the adventure's records: its state, requests and item catalogue -------

// The adventure request layer's state.
struct RqState {
  bool busy = false;       // an adventure request is in flight; new ones are dropped
  uint32_t account = 0;    // counts the accounts gone: a request's reply belongs to the one that asked
  bool open = false;       // the adventure info panel is shown
  bool boxOpen = false;    // the stage's reward boxes are shown
  json boxMsg;             // the last "rpg_boxes" message; its "boxes" follow "rpg_box_open"
  uint32_t boxAt = 0;      // ticks when the boxes arrived
  uint32_t boxShownAt = 0; // ticks of the box screen's first frame, 0 until drawn
  int32_t boxMine = -1;    // the box the local player holds, -1 none
  bool boxAuto = false;    // the automatic pick is settled (done or not needed)
  json rpg;                // hero data ("hero", "hero_lv", "bag" …), replaced by every adventure reply
  json cat;                // the item catalogue, null until the first reply that carries one
  uint32_t catAt = 0;      // ticks the catalogue was last asked for or received
  std::string msg;         // the adventure message line: last error, or a screen's success text
  uint32_t msgAt = 0;      // ticks msg was written
  // The equipment screen (open while open).
  bool delOpen = false;         // the delete question is shown
  bool strengthenOpen = false;  // the strengthen dialog is shown
  int32_t tab = 0;              // 0 info, 1 decoration, 2 items, 3 skills
  int32_t bagPage = 0;
  uint64_t selUid = 0;          // unique id of the selected bag piece, 0 a stack or nothing
  int32_t selSn = 0;            // item number of the selected item, 0 none
  int32_t selSlot = -1;         // selected equipment slot, -1 none
  // The delete question.
  uint64_t delUid = 0;          // the piece to delete, 0 for a stack
  int32_t delSn = 0;            // its item number
  int32_t delCount = 0;         // how many: 1 for a piece, the chosen part of a stack
  uint32_t delAt = 0;           // ticks the question opened
  // The strengthen dialog.
  uint64_t upUid = 0;           // the piece chosen, 0 none
  int32_t upKind = 0;           // 0 ordinary, 1 special gems
  int32_t upLogic = 0;          // 0 strengthen, 1 repair
  bool upProtect = false;       // spend a blessing gem
  int32_t upPage = 0;           // page of the piece list
  json upRes;                   // the last result, null none
  uint32_t upResAt = 0;         // ticks the result arrived
};
extern RqState rqState;

// The hero panel and hero pick state.
struct RqHero {
  int32_t next = 0;         // what opens after a hero is picked (2: adventure channel entry)
  bool boardOpen = false;   // the quest board is shown
  bool introOn = false;     // the new-hero introduction runs
  bool pickOpen = false;    // the hero selection is shown
  json rpgq;                // quests, skills and heroes of the last reply that carried them
  int32_t boardSel = 0;     // quest selected on the board, 0 none
  int32_t boardScroll = 0;
  int32_t pickSel = 0;      // hero marked in the pick dialog: 0 hero 5, 1 hero 6
  bool pickStay = false;    // nothing opens after the pick (opened to switch heroes)
  int32_t introStep = 0;    // page of the introduction, 0-3
  uint32_t introAt = 0;     // ticks the introduction started
  std::string introBgm;     // the music to play again after the introduction
  int32_t selSkill = -1;    // selected skill of the skill tab, -1 none
  int32_t dragKind = -1;    // a drag toward a shortcut slot: -1 none, 0 skill, 1 item
  int32_t dragSn = 0;       // the dragged skill or item number
  int32_t dragSid = -1;     // the dragged skill's id, -1 for items
  bool skillListOpen = false;  // the all-skills dialog is shown
  int32_t skillListPage = 0;
};
extern RqHero rqHero;

// The most entries a list of the kept adventure records (rqState.rpg's bag,
// slots and shortcuts; rqHero.rpgq's heroes, quests and skills) holds: a bag
// has a few dozen slots and the quest board a few dozen quests, and the
// screens look through them in every frame; a longer list is cut where the
// reply is kept.
constexpr size_t kAdventureMaxRows = 1000;
// Sends one adventure request (POST "/api/rpgeq"); dropped while one is in flight.
void rqOp(const json& body, std::function<void(const json&)> cb);
// True when the adventure data pack is installed; otherwise a notice and !gate.
bool rpgPackCheck(bool gate);
// The text of an adventure error code.
std::string rpgErrText(const std::string& code);
// The reply to the hero query sent on entering the adventure channel.
void rqChEnterReply(const json& reply);

// ---- the new-item tag store, shared with the personal bag ------------------

// Seen counts per item tag, as the player last looked; "~rpg:" tags are the
// adventure bag's, every other tag the personal bag's.
extern std::map<std::string, int64_t> newTags;
// The adventure bag's current counts, rebuilt from every stored "rpg".
extern std::map<std::string, int64_t> newTagsNow;
extern std::string newTagsUser;  // the account whose tag file is loaded
extern bool newTagsOk;           // that file was read, or its first version written
extern int32_t newTagsGen;       // bumped at every load and save; badge caches recompute
// The tag file of newTagsUser beside "session.txt"; "" without a data folder.
std::string newTagsPath();
// Empties newTags and reads newTagsUser's file; false when it is missing or
// belongs to another name.
bool newTagsLoad();
// Writes newTags to newTagsUser's file.
void newTagsSave();

// ---- the adventure item catalogue --------------------------------------------

// Asks for the adventure item catalogue when logged in: every call until one
// has arrived, then at most once in ten minutes.
void rqCatLoad();
extern bool rqCatInFlight;  // a catalogue request is on its way
// An adventure item's catalogue entry, or the shared null.
const json& rqItemDef(int64_t id);
// The item's catalogue name, or "#" + its id.
std::string rqItemName(int64_t id);
// The icon sheet of an adventure item: the catalogue's, else a built-in one
// for consumables and skill books; "" when unknown.
std::string rqItemIcon(int64_t id);
// rqItemIcon, else the built-in icons of helmets, armour, weapons and the
// two gem pieces; "" when unknown.
std::string equipIconPath(int64_t id);

// ---- character ids --------------------------------------------------------

// A character id as stored: "C00" for "", the id after a "char:" prefix.
std::string normCharId(const std::string& id);

// ---- the owned items and the personal-info screen's record --------------

// The personal-info screen's state and the owned item list.
struct MyInfo {
  int32_t tab = 0;                       // 0 profile, 1 items, 2 guild
  std::string subTab = "deco";           // page of the items tab: "prem", "deco", "char", "emo", "slot"
  int32_t bagPage = 0;                   // bag page
  json items = json::array();            // owned items, from GET "/api/inventory"
  json equipped = json::object();        // equipped map; "character" is always "char:" + id
  json previewItem;                      // the hovered bag item of the "deco" page
  bool loading = false;                  // an inventory request is in flight
  json user;                             // the player's own public record, from GET "/api/user"
  std::string dragKey;                   // the quick-slot value being dragged
  int32_t dragFrom = -1;                 // its slot, -1 = from the bag
  bool dragArmed = false;                // a press may become a drag
  int32_t dragStart[2] = {0, 0};         // where the press began
  int32_t dropSlot = -1;                 // the slot under the drag, -1 = none
  std::string hoverKey;                  // quick-slot value of the bag entry under the pointer
  std::vector<std::string> slotFilter;   // the bag's slot filter
  std::string slotFilterKey;             // the filter's key
  int32_t itemsVersion = 0;              // bumped by every inventory reply
};
extern MyInfo myInfo;
// Owned count per item tag, rebuilt from myInfo.items.
extern std::map<std::string, int64_t> ownedCounts;
// The myInfo.itemsVersion ownedCounts was built for (-1 = never).
extern int32_t ownedCountsVersion;
// Ticks of the last inventory reply; item lifetimes count from it.
extern uint32_t invLoadedAt;
// Consumable id -> display name; null until the screen first opens.
extern json consNames;
// Asks for the inventory and the equipped items of the personal-info screen.
void myLoad();
// Applies an inventory reply (the whole result object).
void inventoryReply(const json& result);
// An item's tag: "cons:" + its consumable key, else its "id".
std::string itemTag(const json& item);
// Rebuilds ownedCounts from myInfo.items.
void ownedCountsBuild();
// Sends GET "/api/consumables" once per run, when consNames is still null.
void consumablesRequest();
// Keeps one shown pet in a look list: a pet skin replaces the pet and, when
// asked for, the real pet is kept as "PETREAL:".
void applyPetSkin(std::vector<std::string>& list);

// The terrains' display names, row for row with VILLAGES.
extern const char* const terrainNames[35];

// The profile's ladder record, or an empty object.
json myLadder();

// The tooltip lines of an adventure item; detail is its bag entry, or null
// for a catalogue item that is not owned.
std::vector<std::string> rpgItemInfoText(int64_t sn, const json& detail);
// How many of an adventure field item the hero holds.
int64_t rqItemCount(int64_t sn);
// The catalogue category of an item ("field", "mat" …), "" when unknown.
std::string rqItemCat(int64_t sn);
// "%.2f" without trailing zeros or a trailing point.
std::string fmtDec2(double v);

extern bool shopRpgMode;         // the shop offers the adventure items
extern bool rpgCatReady;         // the adventure catalogue answered since the last reload
extern uint32_t rpgCatAskedAt;   // ticks of the last adventure catalogue request

// ---- joining a room by its number ---------------------------------------------

// Joins the room whose number the player typed.
void chatGoRoom(const std::string& text);
// A typed room number as a room code ("12" -> "R012", "s5" -> "S05").
std::string normRoomCode(const std::string& text);

// True when no open channel of that tab is in the channel list.
bool channelTabOff(const char* tab);
