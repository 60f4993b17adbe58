// Server message dispatch: applies server events to the client's state, and
// the chat lines, titles and grade names the screens share with it.
#pragma once
#include <cstdint>
#include <deque>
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

// The sender of the last whisper received; empty before any.
extern std::string pmFrom;
// Applies a mail-list reply to the mail state.
void onNotes(const json& reply);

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

// ---- map titles and villages -----------------------------------------------

// The tower catalogue (reply of GET "/api/tower"): "rpg" stages and "vmaps"
// stage families; null until it has arrived.
extern json towerInfo;
// The title shown for a map id; an id it does not know comes back unchanged.
// Asks for the tower catalogue (at most twice while the client runs).
std::string vmapTitle(const std::string& id);
// Tests: the catalogue may be asked for again.
void forgetTowerRequests();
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
void onLadderWait(const json& ev);    // "ladder_wait": ranked team search state
void onLadderStat(const json& ev);    // "ladder_stat": ranked grade after a match
void onOmaps(const json& ev);         // "omaps": object-map catalogue
void onMaps(const json& ev);          // "maps": map catalogue
void onEmote(const json& ev);         // "emote": a player shows an emote
void onRoomJoined(const json& ev);    // "room_joined": the server put the player in a room
void onQueueStatus(const json& ev);   // "queue_status": matchmaking queue size
void onQueueLeft(const json& ev);     // "queue_left": left the matchmaking queue
void onMatchFound(const json& ev);    // "match_found": matchmaking found a match
void onRoomUpdate(const json& ev);    // "room_update": the whole room record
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
// The room's players as a "room_update" brings them: the couple partner's
// arrival, and the arrivals of the room (newRoom: the player just came in).
void coupleArrivalCheck(const json& players);
void roomArrivals(const json& players, bool newRoom);
