// Room frames: the room list, joining, updates, leaving and kicks, and the
// matchmaking queue.
#include "bnet/frames/frames.h"
#include "bnet/codec/codec.h"
#include "bnet/frames/frame_records.h"

namespace bnet {

// ---- records --------------------------------------------------------------

bool read_room_row(RoomRowRec& x, Reader& r) {
  // Resembles read_room_info but is not interchangeable with it: the order differs, and so do some
  // limits, such as vmap with 32 here and 64 there.
  return Fields(r)
      .str(x.code, 8)
      .str(x.name, 64)
      .str(x.mode, 12)
      .byte(x.cap)
      .byte(x.count)
      .str(x.map, 24)
      .flag(x.locked)
      .str(x.state, 12)
      .zigzag(x.floor)
      .zigzag(x.stage)
      .zigzag(x.layout)
      .str(x.vmap, 32)
      .str(x.vlabel, 64)
      .str(x.vrand, 32)
      .str(x.ofam, 32)
      .str(x.omap, 32)
      .str(x.olabel, 64)
      .str(x.sfam, 32)
      .byte(x.way)
      .byte(x.lad)
      .flag(x.svip)
      .flag(x.mob)
      .byte(x.lmask)
      .ok();
}

bool read_room_list(RoomListRec& x, Reader& r) {
  return Fields(r).str(x.channel, 16).subs(x.rooms, 512, read_room_row).ok();
}

// The byte read into unused feeds no event, yet it has to be consumed, or vmap and all the fields
// behind it would be read from the wrong place.
bool read_room_info(RoomInfoRec& x, Reader& r) {
  return Fields(r)
      .str(x.code, 8)
      .str(x.name, 64)
      .str(x.mode, 12)
      .byte(x.cap)
      .str(x.map, 24)
      .flag(x.locked)
      .str(x.host, 16)
      .str(x.state, 12)
      .zigzag(x.layout)
      .str(x.ofam, 32)
      .str(x.omap, 32)
      .str(x.olabel, 64)
      .byte(x.unused)
      .str(x.vmap, 64)
      .zigzag(x.stage)
      .str(x.stageLabel, 128)
      .str(x.sfam, 32)
      .zigzag(x.floor)
      .str(x.boss, 64)
      .str(x.vlabel, 96)
      .str(x.vrand, 32)
      .byte(x.lad)
      .byte(x.lstate)
      .byte(x.closed)
      .flag(x.mob)
      .byte(x.lmask)
      .ok();
}

bool read_room_player(RoomPlayerRec& x, Reader& r) {
  // slot is JSON text that slot_json parses later, and ailv is optional, so that a player without
  // one differs from a player with 0.
  return Fields(r)
      .str(x.id, 16)
      .str(x.name, 32)
      .str(x.cid, 16)
      .strs(x.deco, 24, 64)
      .byte(x.team)
      .str(x.slot, 2048)
      .fixed(x.level)
      .flag(x.ready)
      .flag(x.host)
      .flag(x.bot)
      .str(x.title, 64)
      .opt_byte(x.ailv)
      .byte(x.lgrade)
      .flag(x.shop)
      .zigzag(x.ccol)
      .byte(x.cgr)
      .ok();
}

// The room is a single nested record, while the players are a list of them, up to 8; caps holds
// plain strings of the same maximum length as a player id.
bool read_room_update(RoomUpdateRec& x, Reader& r) {
  return Fields(r)
      .fixed(x.rev)
      .sub(x.room, read_room_info)
      .subs(x.players, 8, read_room_player)
      .strs(x.caps, 8, 16)
      .ok();
}

namespace {

// A signed number that means "none" when it is 0.
json zero_or_null(int64_t v) { return v == 0 ? json(nullptr) : json(v); }

// ---- events ---------------------------------------------------------------

json row_json(const RoomRowRec& x) {
  // Empty texts become null where text_or_null is used, while ofam, omap and olabel stay empty
  // strings, so a receiver has to expect both forms of a missing text.
  return {{"code", x.code},
          {"name", x.name},
          {"mode", x.mode},
          {"cap", x.cap},
          {"count", x.count},
          {"map", x.map},
          {"locked", x.locked},
          {"state", x.state},
          // Only boss rooms have floors; a 0 there is the ground floor.
          {"floor", x.mode == "BOSS" ? json(x.floor) : json(nullptr)},
          {"stage", zero_or_null(x.stage)},
          {"layout", x.layout},
          {"vmap", text_or_null(x.vmap)},
          {"vlabel", text_or_null(x.vlabel)},
          {"vrand", text_or_null(x.vrand)},
          {"ofam", x.ofam},
          {"omap", x.omap},
          {"olabel", x.olabel},
          {"sfam", text_or_null(x.sfam)},
          {"way", x.way},
          {"lad", x.lad},
          {"svip", x.svip},
          {"mob", x.mob},
          {"lmask", x.lmask}};
}

// Describes the one room of an update, with its host and boss, where a list row carries the player
// count instead. A stage of 0 is sent as null in both.
json info_json(const RoomInfoRec& x) {
  return {{"code", x.code},
          {"name", x.name},
          {"mode", x.mode},
          {"cap", x.cap},
          {"map", x.map},
          {"locked", x.locked},
          {"host", x.host},
          {"state", x.state},
          {"layout", x.layout},
          {"ofam", x.ofam},
          {"omap", x.omap},
          {"olabel", x.olabel},
          {"vmap", text_or_null(x.vmap)},
          {"stage", zero_or_null(x.stage)},
          {"stageLabel", text_or_null(x.stageLabel)},
          {"sfam", text_or_null(x.sfam)},
          {"floor", zero_or_null(x.floor)},
          {"boss", text_or_null(x.boss)},
          {"vlabel", text_or_null(x.vlabel)},
          {"vrand", text_or_null(x.vrand)},
          {"lad", x.lad},
          {"lstate", x.lstate},
          {"closed", x.closed},
          {"mob", x.mob},
          {"lmask", x.lmask}};
}

// The slot decorations; a place without any (or with text that does not
// parse) is an empty set, which the waiting room can read like any other.
json slot_json(const std::string& text) {
  json v;
  // The text need not be an object: whatever parses is passed on as it is, so "[]" gives an array.
  if (!parse_json(text, v)) return json::object();
  return v;
}

// A missing ailv is sent as an explicit null and not left out, so each player of the event has the
// same keys. The unnamed namespace keeps this apart from the function of the same name used for
// the match start.
json player_json(const RoomPlayerRec& x) {
  return {{"id", x.id},
          {"name", x.name},
          {"cid", x.cid},
          {"deco", x.deco},
          {"team", x.team},
          {"slot", slot_json(x.slot)},
          {"level", x.level},
          {"ready", x.ready},
          {"host", x.host},
          {"bot", x.bot},
          {"title", x.title},
          {"ailv", x.ailv ? json(*x.ailv) : json(nullptr)},
          {"lgrade", x.lgrade},
          {"shop", x.shop},
          {"ccol", x.ccol},
          {"cgr", x.cgr}};
}

// ---- frames ---------------------------------------------------------------

void room_list(std::string_view payload, std::vector<json>& events) {
  RoomListRec x;
  if (!read_payload(payload, x, read_room_list)) return;
  // Set up as an array so that a channel without rooms reports [] and a receiver can clear its
  // list.
  json rooms = json::array();
  for (const RoomRowRec& row : x.rooms) rooms.push_back(row_json(row));
  events.push_back({{"t", "room_list"}, {"channel", x.channel}, {"rooms", std::move(rooms)}});
}

void room_update(std::string_view payload, std::vector<json>& events) {
  // rev is handed on without being compared with an earlier one, and this handler keeps no state
  // between calls, so judging the order of updates is left to the receiver.
  RoomUpdateRec x;
  if (!read_payload(payload, x, read_room_update)) return;
  // Captains are chosen only in captain rooms; other rooms send stale lists.
  json caps = x.room.mode == "CAPT" ? json(x.caps) : json(nullptr);
  // The players keep the order of the payload, and each one is a complete record rather than a
  // change to an earlier one.
  json players = json::array();
  for (const RoomPlayerRec& p : x.players) players.push_back(player_json(p));
  events.push_back({{"t", "room_update"},
                    {"rev", x.rev},
                    {"room", info_json(x.room)},
                    {"caps", std::move(caps)},
                    {"players", std::move(players)}});
}

// The one-string records of 0x0303, 0x030D and 0x0313.
void one_string(std::string_view payload, size_t max, const char* type, const char* key,
                std::vector<json>& events) {
  // The caller supplies the event type and the key under which the string is stored, so a kick
  // with the text "x" becomes type "kicked" with why "x". An empty string still makes an event.
  std::string s;
  Reader r = reader(payload);
  if (!Fields(r).str(s, max).ok()) return;
  events.push_back({{"t", type}, {key, std::move(s)}});
}

// The queue is read raw: a u16 count, then a byte that says the player left.
void queue_status(std::string_view payload, std::vector<json>& events) {
  // A single byte would cut the u16 in half, so it gives no event. An empty payload goes on and
  // reports a count of 0.
  if (payload.size() == 1) return;
  uint16_t count = 0;
  if (!payload.empty()) {
    Reader r = reader(payload);
    read_fixed(r, count);
  }
  // The size is tested first because payload[2] exists only from three bytes on. A non-zero third
  // byte wins over the count, which is then not reported; a two-byte payload, or a third byte of
  // 0, gives the plain status.
  if (payload.size() >= 3 && payload[2] != 0)
    events.push_back({{"t", "queue_left"}});
  else
    events.push_back({{"t", "queue_status"}, {"count", count}});
}

}  // namespace

// Most opcodes have a handler of their own, while three share one_string and differ in limit, type
// and key. An opcode without a case appends nothing.
void room_frame(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  switch (opcode) {
    case op::RoomList: return room_list(payload, events);
    // The limit of 8 matches the room code in the list rows and in the room record, so a code that
    // fits there fits here too.
    case op::RoomJoined: return one_string(payload, 8, "room_joined", "code", events);
    // The payload is not looked at, so this event is sent whatever it holds. push_back returns
    // void, which lets it stand in a return like the handlers.
    case op::RoomLeft: return events.push_back({{"t", "left"}});
    case op::RoomUpdate: return room_update(payload, events);
    case op::Kicked: return one_string(payload, 32, "kicked", "why", events);
    case op::QueueStatus: return queue_status(payload, events);
    case op::MatchFound: return one_string(payload, 8, "match_found", "code", events);
  }
}

}  // namespace bnet
