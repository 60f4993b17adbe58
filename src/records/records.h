// Server message dispatch: applies server events to the client's state, and
// the chat lines, titles and grade names the screens share with it.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "json.h"

// ---- the dispatcher -------------------------------------------------------

// Applies one server event {"t": …} to the client's state. Called by the
// frame loop only, inside its "handle" guard: a member of the wrong type
// throws, and what was applied before the throw stays applied.
void handle(const json& event);

// ---- session, channel and room state --------------------------------------

extern json PROF;            // the logged-in player's profile (object), null before a login
extern bool profileSeen;     // a "profile" push arrived; readers test and clear it
extern double ping;          // smoothed lobby round trip in seconds (0.08 until measured)
extern bool pingValid;       // `ping` holds a measured value
extern json channel;         // {"id","tab","name"} of the joined channel, null when none
extern std::string chTab;    // the joined channel's tab key ("free" at first)
extern bool rpgChannel;      // the joined channel is the adventure channel
extern json channels;        // the channel list (array)
extern json roomList;        // the lobby's room list (array)
extern json channelUsers;    // the users of the channel (array)
extern int32_t channelUserCount;  // the server's count of the channel's users
extern json room;            // the last "room_update" kept whole, null outside a room
extern std::string pendingJoinCode;  // code of the room whose "room_join" was sent last
extern bool practiceAfterJoin;       // the next "room_joined" fills and starts a practice room
extern bool startAfterJoin;          // the next "room_joined" starts the room (a solo stage)

// Forgets the session (the saved token emptied, the link closed, the
// account's records emptied) and goes back to the login screen; of the
// scenes' leave actions only what the server is owed runs, before the link
// closes.
void endSession();
// Empties what belongs to the logged-in account: profile, quests, guild,
// couple, mail, whispers, invitation, presents, friends and blocks.
void forgetAccountRecords();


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

// Appends a line to a chat list: drops blocked senders, stamps the time and
// keeps the list at 80 lines.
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

// ---- social state: whispers, invitations, presents -------------------------

// Whisper conversations by partner name, oldest first (at most 60 lines each).
extern std::map<std::string, std::vector<ChatLine>> pmLog;
// Unread whispers by partner name.
extern std::map<std::string, int32_t> pmUnread;
// The sender of the last received whisper.
extern std::string pmFrom;
// The pending room invitation {"from", "code"} that the invitation question reads.
extern json invite;
// Received presents waiting for the present popup, oldest first.
extern std::deque<json> pendingGifts;
// The lucky-card dialog, drawn while `open` is set.
struct LuckyCard {
  bool open = false;
  json reward;            // the event's "reward", null when absent
  uint32_t openedAt = 0;  // ticks of the first frame the dialog was drawn, 0 = not yet
  uint32_t pickedAt = 0;  // ticks when a card was flipped
  int32_t picked = -1;    // the card flipped (0-2), -1 none yet
};
extern LuckyCard luckyCard;

// ---- mail and the block list -------------------------------------------------

// Sends a notes operation (POST "/api/notes"); the reply goes through
// onNotes, then to `done` when one is given.
void noteReq(const json& body, std::function<void(const json&)> done);
// Applies a notes reply (list, unread count, price, capacity).
void onNotes(const json& reply);
// Asks for the block list; the reply rebuilds blockedNames.
void brLoad();
// Applies a reply carrying "blocks".
void onBlockList(const json& reply);

// ---- guild, couple and friend follow-ups -------------------------------------

// Opens the guild tab of the personal-info panel (logged in only).
void guildOpen();
// Asks for the player's guild; stamps guildInfoAt in every case.
void guildInfoRequest();
// Reloads a viewed profile and the friend list after a social change.
void socialRefresh();
// A couple event ("cp_…" kind of "friend_event") from `name`.
void onCoupleEvent(const std::string& kind, const std::string& name);

// ---- channel titles, grade names and mode entries --------------------------

// The Vietnamese title of `chTab`.
std::string channelTabTitle();
// The label of a ranked grade: "N cấp", "Siêu cấp N" or "—".
std::string gradeName(unsigned grade);
// The character whose layer art `cid` shares; other ids unchanged.
std::string avBaseCid(const std::string& cid);
// Enters the spot-the-difference picture game (scene 8), fetching its pack first.
void spotDiffPrepare();
// Prepares the adventure channel and asks for the player's heroes.
void rpgChEnter();

// ---- emotion sheets and look decorations -----------------------------------

// A player's look beyond the character: avatar parts ("AV:"), the pet shown
// ("PET:"), the real pet behind a skin ("PETREAL:"), the motion trail
// ("BLUR:") and worn decorations, in the order of the player's "deco".
using DecoList = std::vector<std::string>;
// The look list of a player record; never throws. At most one shown pet
// remains when a pet skin was given.
DecoList parseDeco(const json& player);
// The emotion sheet to play for a character and an emotion code, or "" when
// no character has art for it.
std::string emotionSheet(const std::string& cid, const std::string& code);
// How long one play of an emotion sheet lasts (2200 for "").
uint32_t emotionDurationMs(const std::string& sheet);
// The non-empty "seq" of a sheet's layer entry in the sprite manifest, or null.
const json* layerSeqOf(const std::string& sheet);
// The frame mask of an emotion drawn with another character's art, or null.
const char* emoteFrameMask(const std::string& code);
// The character shown for a player of the match or the room ("C00" when unknown).
std::string playerCid(const std::string& pid);

// ---- room record, matchmaking, map catalogues and emotes --------------------

extern int32_t queueCount;  // players in the matchmaking queue
// A map change the player asked for in the room dialogs: when (0 = none),
// the "vmap" asked for, and the room's "vmap" and "code" at that moment.
extern uint32_t vmapAskAt;
extern std::string vmapAsked;
extern std::string vmapBefore;
extern std::string vmapAskRoom;
extern json mapsCat;                // "maps": the map catalogue (object)
extern json omapsCat;               // "omaps": the object-map families (array)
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
// Stops the time-bomb caution sound and empties the time-bomb record.
void resetBossTb();

// ---- map titles and villages -----------------------------------------------

// The tower catalogue (reply of GET "/api/tower"): "rpg" stages and "vmaps"
// stage families; null until it has arrived.
extern json towerInfo;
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

// "channel_ok": the joined channel; moves the channel screen on to the lobby.
void onChannelOk(const json& ev);
// "channel_list", "room_list", "channel_users": the lists the screens show.
void onChannelList(const json& ev);
void onRoomList(const json& ev);
void onChannelUsers(const json& ev);
// "chat_history": the channel's welcome line and recent lobby chat.
void onChatHistory(const json& ev);
// "chat" with scope "guild": the guild log and a tagged copy for the chat shown.
void onGuildChat(const json& ev);
// "chat" of the lobby or the room.
void onChat(const json& ev);

// Handlers of events whose rules are built later (bodies are placeholders):
void onGuild(const json& ev);         // "guild": the player's guild record and chat history
void onGuildList(const json& ev);     // "guild_list": guild search results
void onGuildOk(const json& ev);       // "guild_ok": an own guild operation succeeded
void onFriends(const json& ev);       // "friends": the friend lists
void onFriendEvent(const json& ev);   // "friend_event": a friend request or answer from another player
void onFriendOk(const json& ev);      // "friend_ok": an own friend operation succeeded
void onPm(const json& ev);            // "pm": a whisper
void onMega(const json& ev);          // "mega": a megaphone message
void onInvite(const json& ev);        // "invite": an invitation into a room
void onNoteNew(int n);                // "note_new": n new mail notes
void onProfileBlockrep(const json& profile);  // the profile's block-and-report switch
void openLuckyCard(const json& ev);   // "lcard": opens the lucky-card dialog
void onGiftNotice(const json& ev);    // "gift_notice": queues a received present
void onLoadout(const json& ev);       // "loadout": the player's items for this match
void onDart(const json& ev);          // "dart": a dart in flight
void onScan(const json& ev);          // "scan": cells revealed by a scanner
void onUseres(const json& ev);        // "useres": answer to an item use
void onMatchEvent(const json& ev);    // "event": a match event code
void onMatchOver(const json& ev);     // "match_over": the match ended or was lost
void onMatchLink(const json& ev);     // "match_link": the match link went down or came back
void onMatchResult(const json& ev);   // "match_result": the match's result
void onQuestDone(const json& ev);     // "quest_done": quests completed
void onStageResult(const json& ev);   // "stage_result": a monster stage part ended
void onRpgMap(const json& ev);        // "rpg_map": the next part of a multi-part stage
void onRpgResult(const json& ev);     // "rpg_result": an adventure stage ended
void onBonusResult(const json& ev);   // "bonus_result": a bonus stage ended
void onTowerResult(const json& ev);   // "tower_result": a tower floor was cleared

// Room, matchmaking, ranked search, map catalogue and emote events:
void onRoomJoined(const json& ev);    // "room_joined": the server put the player in a room
void onRoomUpdate(const json& ev);    // "room_update": the whole room record
void onQueueStatus(const json& ev);   // "queue_status": matchmaking queue size
void onQueueLeft(const json& ev);     // "queue_left": left the matchmaking queue
void onMatchFound(const json& ev);    // "match_found": matchmaking found a match
void onLadderWait(const json& ev);    // "ladder_wait": ranked team search state
void onLadderStat(const json& ev);    // "ladder_stat": ranked grade after a match
void onMaps(const json& ev);          // "maps": map catalogue
void onOmaps(const json& ev);         // "omaps": object-map catalogue
void onEmote(const json& ev);         // "emote": a player shows an emote
// Step of "room_update": the answer to a map change the player asked for.
void vmapAskCheck(const json& roomInfo);
// The room's players as a "room_update" brings them: the couple partner's
// arrival, and the arrivals of the room (newRoom: the player just came in).
void coupleArrivalCheck(const json& players);
void roomArrivals(const json& players, bool newRoom);
