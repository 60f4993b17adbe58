// Records of the lobby, room, match start, match state and match result
// frames that `from_frame` decodes itself, with their readers. Each reader
// fills a record whose fields start at their defaults and answers false when
// a field is cut short or breaks its limit (a record that ends early reads
// fine). The test server writes the same structures.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bnet/codec/codec.h"
#include "bnet/modes/mode_view_records.h"
#include "json.h"

namespace bnet {

// ---- lobby ----------------------------------------------------------------

// Payload of the error 0x0003.
struct ErrorRec {
  std::string code;
  std::string msg;
  int32_t extra = 0;  // not used by the client
};

// Error code only, 0x0006.
struct ErrorShortRec {
  std::string code, text;
};

// One channel of the channel list 0x0202.
struct ChannelRec {
  std::string id, tab, name;
  uint16_t cap = 0, count = 0;
  bool off = false;
};

// Channel joined, 0x0204.
struct ChannelOkRec {
  std::string id, tab, name;
};

// One user of a channel.
struct ChannelUserRec {
  std::string name;
  uint16_t level = 0;
  std::string cid;
  bool guest = false;
  std::string title, room, pid, sname, sbadge, guild;
  std::string gmark;  // JSON text
  uint8_t lgrade = 0;
  std::string slad, slvl;
};

// Users of a channel, 0x0208.
struct ChannelUsersRec {
  std::string channel;
  uint16_t count = 0;
  std::vector<ChannelUserRec> users;
};

// One chat line: 0x020A and each line of a chat history.
struct ChatItemRec {
  std::string scope, name, pid;
  bool guest = false;
  std::string text;
  uint64_t ts = 0;
  bool system = false;
  std::string tag;  // not used by any event
};

// Chat history, 0x020B.
struct ChatHistoryRec {
  std::string scope;
  std::vector<ChatItemRec> items;
};

// Megaphone message, 0x020C (the client's own loudspeaker sends it too).
struct MegaRec {
  std::string from, text;
  std::string style;  // a decimal number as text
  std::string itemId;
};

// The error with message 0x0003 is read by the protocol client's
// `read_error` (net/bnet_client_frames.h).
bool read_error_short(ErrorShortRec& rec, Reader& r);
bool read_channel(ChannelRec& rec, Reader& r);
// The payload of 0x0202 is the list itself.
bool read_channels(std::vector<ChannelRec>& rec, Reader& r);
bool read_channel_ok(ChannelOkRec& rec, Reader& r);
bool read_channel_user(ChannelUserRec& rec, Reader& r);
bool read_channel_users(ChannelUsersRec& rec, Reader& r);
bool read_chat_item(ChatItemRec& rec, Reader& r);
bool read_chat_history(ChatHistoryRec& rec, Reader& r);
bool read_mega(MegaRec& rec, Reader& r);

// The "chat" event of one chat line.
json chat_event(const ChatItemRec& item);
// A guild mark's JSON text as its value: null when the text is empty or does
// not parse (a mark that cannot be read is no mark, never a failed frame).
json mark_json(const std::string& text);

// ---- rooms ----------------------------------------------------------------

// One room of the room list.
struct RoomRowRec {
  std::string code, name, mode;
  uint8_t cap = 0, count = 0;
  std::string map;
  bool locked = false;
  std::string state;
  int64_t floor = 0, stage = 0, layout = 0;
  std::string vmap, vlabel, vrand, ofam, omap, olabel, sfam;
  uint8_t way = 0, lad = 0;
  bool svip = false, mob = false;
  uint8_t lmask = 0;
};

// Room list, 0x0206.
struct RoomListRec {
  std::string channel;
  std::vector<RoomRowRec> rooms;
};

// The room of a room update.
struct RoomInfoRec {
  std::string code, name, mode;
  uint8_t cap = 0;
  std::string map;
  bool locked = false;
  std::string host, state;
  int64_t layout = 0;
  std::string ofam, omap, olabel;
  uint8_t unused = 0;  // read and not carried by the event
  std::string vmap;
  int64_t stage = 0;
  std::string stageLabel, sfam;
  int64_t floor = 0;
  std::string boss, vlabel, vrand;
  uint8_t lad = 0, lstate = 0, closed = 0;
  bool mob = false;
  uint8_t lmask = 0;
};

// One player of a room update.
struct RoomPlayerRec {
  std::string id, name, cid;
  std::vector<std::string> deco;
  uint8_t team = 0;
  std::string slot;  // JSON text of the slot decorations
  uint16_t level = 0;
  bool ready = false, host = false, bot = false;
  std::string title;
  std::optional<uint8_t> ailv;
  uint8_t lgrade = 0;
  bool shop = false;
  int64_t ccol = 0;
  uint8_t cgr = 0;
};

// Room update, 0x0306.
struct RoomUpdateRec {
  uint32_t rev = 0;
  RoomInfoRec room;
  std::vector<RoomPlayerRec> players;
  std::vector<std::string> caps;
};

bool read_room_row(RoomRowRec& rec, Reader& r);
bool read_room_list(RoomListRec& rec, Reader& r);
bool read_room_info(RoomInfoRec& rec, Reader& r);
bool read_room_player(RoomPlayerRec& rec, Reader& r);
bool read_room_update(RoomUpdateRec& rec, Reader& r);

// ---- match start frames ---------------------------------------------------

// One player of the match start.
struct StartPlayerRec {
  std::string id, name, cid;
  std::vector<std::string> deco;
  uint8_t team = 0;
  bool bot = false;
  std::string bomb, title;
  int64_t ccol = 0, cgr = 0;
  uint8_t lgrade = 0;
  std::string slad, slvl;
};

// Payload of the match start 0x2001.
struct MatchStartRec {
  std::string theme;
  uint8_t w = 0, h = 0;
  std::string grid;  // one byte a cell, row by row
  std::string omap;  // JSON text of the object map
  int32_t cd = 0;    // milliseconds (unsigned on the wire's meaning)
  std::string mode;
  uint8_t chain = 0;
  std::vector<StartPlayerRec> players;
  uint16_t modeId = 0;
  std::string modeData;
};

// Payload of the adventure map 0x2005.
struct RpgMapRec {
  uint8_t w = 0, h = 0;
  std::string grid, omap;
  uint8_t part = 0, parts = 0;
  int32_t cd = 0;
};

// Payload of the loadout 0x2002.
struct LoadoutRec {
  std::vector<std::string> keys;
  std::vector<uint16_t> counts;
  std::string you;
  std::vector<std::string> slots;
  bool hasSlots = false;
  std::string field;
  int32_t fseq = 0;
};

// Record readers: true when read (a record that ends early included), false
// when a field is cut short or breaks its limit.
bool read_match_start(MatchStartRec& rec, Reader& r);
bool read_start_player(StartPlayerRec& rec, Reader& r);
bool read_rpg_map(RpgMapRec& rec, Reader& r);
bool read_loadout(LoadoutRec& rec, Reader& r);

// Grid cells (one byte each, row by row) as rows of integers; cells past the
// end of the text are 1.
json grid_json(const std::string& cells, int w, int h);
// Item keys with their counts, matched by position, as one object.
json counts_json(const std::vector<std::string>& keys, const std::vector<uint16_t>& counts);

// ---- match state ----------------------------------------------------------

// One player of a state frame; positions in tenths of a pixel.
struct StatePlayer {
  std::string id;
  int64_t x = 0, y = 0;
  uint8_t facing = 0;  // 0 left, 1 up, 2 right, 3 down
  uint64_t flags = 0;
  uint8_t maxBombs = 0, power = 0, speed = 0;
  uint64_t mpx = 0;  // hundredths
  std::string ride;
  uint64_t shT = 0;
  uint64_t jump = 0;  // hundredths
  std::optional<int64_t> aq;
  std::string cur;
  std::optional<int16_t> slip;  // direction code 0 to 8
  uint64_t rad = 0;
  uint8_t se = 0;
  std::string extra;  // the game mode's bytes for this player
  uint64_t jt = 0;    // hundredths
};

struct StateTrap {
  uint8_t c = 0, r = 0;
  std::string text1, text2, text3;
};

struct StateBomb {
  uint64_t id = 0;
  uint8_t c = 0, r = 0, pw = 0;
  uint64_t flags = 0;
  std::vector<std::string> st;
  std::string sk, hb;
  int64_t x = 0, y = 0;     // tenths of a pixel
  uint8_t tc = 0, tr = 0;   // flight or kick target
  uint16_t ft = 0;          // milliseconds
  int64_t spx = 0, spy = 0;
  uint64_t spt = 0;         // milliseconds
  uint64_t bst = 0;
};

struct StateBlast {
  uint8_t c = 0, r = 0;
  uint16_t t = 0;  // hundredths
  uint8_t k = 0, d = 0, flags = 0;
  std::string sk;
};

// The flight of an item: position in tenths and a count.
struct StateItemFx {
  int64_t x = 0, y = 0;
  uint64_t n = 0;
};

struct StateItemEx {
  uint8_t a = 0;
  int64_t b = 0, c = 0;
};

struct StateItem {
  uint8_t c = 0, r = 0;
  uint16_t kind = 0;
  std::optional<StateItemFx> fx;
  std::optional<StateItemEx> ex;
};

// A text for the map object at a cell.
struct StateLabel {
  uint8_t c = 0, r = 0;
  std::string text;
};

// Match state, 0x2003.
struct StateFrame {
  uint64_t ts = 0;  // milliseconds
  int64_t tl = 0;   // whole seconds left
  std::vector<StatePlayer> players;
  std::vector<StateTrap> traps;
  std::vector<StateBomb> bombs;
  std::vector<StateBlast> blasts;
  std::vector<StateItem> items;
  std::string moves;  // four bytes a moved object: old cell, new cell
  std::string pops;   // two bytes a removed object
  std::vector<StateLabel> labels;
  std::optional<std::string> grid;
  uint16_t mode = 0;
  std::string modeData;
};

bool read_state_player(StatePlayer& rec, Reader& r);
bool read_state_trap(StateTrap& rec, Reader& r);
bool read_state_bomb(StateBomb& rec, Reader& r);
bool read_state_blast(StateBlast& rec, Reader& r);
bool read_state_item(StateItem& rec, Reader& r);
bool read_state_label(StateLabel& rec, Reader& r);
bool read_state(StateFrame& rec, Reader& r);

// ---- match results and other match frames ---------------------------------

// One player's row of the match result.
struct ResultRowRec {
  std::string pid, name;
  uint8_t team = 0;
  std::string res;
  uint16_t kills = 0, saves = 0, lv = 0;
  bool lvUp = false;
  int64_t gold = 0;
  uint16_t gpts = 0;
  bool bot = false;
  std::string cid;
  std::optional<int64_t> petGold, petExp;
  std::string grade;
  std::string gmark;  // JSON text
  std::string sbadge;
  uint8_t rank = 0;
  int64_t lwp = 0, ldelta = 0;
  uint8_t lgrade = 0;
  int64_t lgud = 0;
  uint16_t combo = 0;
  std::optional<int64_t> cplExp, cplGold;
  std::string slad;
  std::optional<int64_t> dexp, bexp, pexp;
};

// Match result, 0x2019.
struct ResultRec {
  std::optional<std::string> winner;
  std::optional<uint8_t> winnerTeam;
  std::string mode;
  std::vector<ResultRowRec> rows;
  bool practice = false;
  std::string norew;
};

// Item-use result, 0x2015.
struct UseResRec {
  bool ok = false;
  std::string cid;
  std::vector<std::string> keys;
  std::vector<uint16_t> counts;
};

// Scan, 0x2018: cells as triples of values, and a time in seconds.
struct ScanRec {
  std::vector<uint16_t> values;
  uint8_t secs = 0;
};

// Emote, 0x2020.
struct EmoteRec {
  std::string pid, name, code;
  uint8_t st = 0;
  std::string words;
};

bool read_result_row(ResultRowRec& rec, Reader& r);
bool read_result(ResultRec& rec, Reader& r);
bool read_event_names(std::vector<std::string>& names, Reader& r);
bool read_useres(UseResRec& rec, Reader& r);
// Shared with the game-mode translators.
// The error 0x0003, of the lobby and the login link alike.
bool read_error(ErrorRec& rec, Reader& r);
bool read_scan(ScanRec& rec, Reader& r);
bool read_emote(EmoteRec& rec, Reader& r);

}  // namespace bnet
