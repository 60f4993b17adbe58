// Lobby frames: errors, the keep-alive answer, channels and their users,
// chat lines and history, the megaphone and the profile push.
#include <cstdlib>

#include "bnet/frames/frames.h"
#include "bnet/codec/codec.h"
#include "bnet/frames/frame_records.h"

namespace bnet {

// ---- records --------------------------------------------------------------

bool read_error(ErrorRec& rec, Reader& r) { return Fields(r).str(rec.code, 64).str(rec.msg, 256).fixed(rec.extra).ok(); }

// The shorter error form ends after its text with no fixed field behind it, so it needs a reader
// of its own: read_error would go on to look for extra.
bool read_error_short(ErrorShortRec& e, Reader& r) { return Fields(r).str(e.code, 64).str(e.text, 256).ok(); }

// The chain follows the order of the fields in the payload, so moving one shifts the meaning of
// those behind it. The number beside a string is its maximum length, and ok() gives one verdict
// for the whole chain.
bool read_channel(ChannelRec& c, Reader& r) {
  return Fields(r).str(c.id, 16).str(c.tab, 16).str(c.name, 64).fixed(c.cap).fixed(c.count).flag(c.off).ok();
}

bool read_channels(std::vector<ChannelRec>& list, Reader& r) { return Fields(r).subs(list, 64, read_channel).ok(); }

bool read_channel_ok(ChannelOkRec& c, Reader& r) { return Fields(r).str(c.id, 16).str(c.tab, 16).str(c.name, 64).ok(); }

bool read_channel_user(ChannelUserRec& u, Reader& r) {
  return Fields(r)
      .str(u.name, 32)
      .fixed(u.level)
      .str(u.cid, 16)
      .flag(u.guest)
      .str(u.title, 64)
      .str(u.room, 8)
      .str(u.pid, 16)
      .str(u.sname, 48)
      .str(u.sbadge, 48)
      .str(u.guild, 32)
      .str(u.gmark, 256)
      .byte(u.lgrade)
      .str(u.slad, 64)
      .str(u.slvl, 32)
      .ok();
}

// count travels as a field of its own and is not compared with the number of users read, so the
// two may differ.
bool read_channel_users(ChannelUsersRec& c, Reader& r) {
  return Fields(r).str(c.channel, 16).fixed(c.count).subs(c.users, 200, read_channel_user).ok();
}

// Serves both the single chat line and each entry of a history, so a change here alters the layout
// of both frames.
bool read_chat_item(ChatItemRec& c, Reader& r) {
  return Fields(r)
      .str(c.scope, 8)
      .str(c.name, 32)
      .str(c.pid, 16)
      .flag(c.guest)
      .str(c.text, 400)
      .fixed(c.ts)
      .flag(c.system)
      .str(c.tag, 32)
      .ok();
}

bool read_chat_history(ChatHistoryRec& h, Reader& r) {
  return Fields(r).str(h.scope, 8).subs(h.items, 200, read_chat_item).ok();
}

bool read_mega(MegaRec& m, Reader& r) {
  return Fields(r).str(m.from, 32).str(m.text, 400).str(m.style, 32).str(m.itemId, 32).ok();
}

// Builds the event for a live line and for a replayed world line alike. An item with scope "world"
// and name "An" becomes scope "lobby" from "[Chung] An"; with scope "room" both values pass
// unchanged.
json chat_event(const ChatItemRec& item) {
  // The world channel reaches the lobby chat, its senders marked as such.
  bool world = item.scope == "world";
  json ev = {{"t", "chat"},
             {"scope", world ? "lobby" : item.scope},
             {"from", world ? "[Chung] " + item.name : item.name},
             {"pid", item.pid},
             {"guest", item.guest},
             {"text", item.text},
             {"ts", item.ts}};
  // Comes after the object is built so that it replaces the name together with any world prefix;
  // pid and guest keep the item's values.
  if (item.system) ev["from"] = "HỆ THỐNG";
  return ev;
}

// Outside the unnamed namespace because the result rows use it too. The verdict of parse_json is
// not looked at, so a bad mark does not cost the user or row that carries it.
json mark_json(const std::string& text) {
  json v;
  parse_json(text, v);
  return v;
}

namespace {

// ---- frames ---------------------------------------------------------------

void error(std::string_view payload, std::vector<json>& events) {
  ErrorRec e;
  // Returning before the first push_back keeps events as it was when the record fails; the other
  // handlers follow the same pattern.
  if (!read_payload(payload, e, read_error)) return;
  json ev = {{"t", "error"}, {"code", e.code}};
  // An empty message leaves the key out, so a receiver has to test for msg before reading it.
  if (!e.msg.empty()) ev["msg"] = e.msg;
  events.push_back(std::move(ev));
}

// The answer to a ping is its counter, raw: nothing, or 8 bytes or more of
// which the first 8 count (lengths between are no answer).
void pong(std::string_view payload, std::vector<json>& events) {
  uint64_t c = 0;
  if (!payload.empty()) {
    // Lengths 1 to 7 and 9 to 15 end here without an event; 8 and anything from 16 up go on, and
    // an empty payload skips the block and reports 0.
    if (payload.size() != 8 && payload.size() < 16) return;
    Reader r = reader(payload);
    read_fixed(r, c);
  }
  events.push_back({{"t", "pong"}, {"c", c}});
}

void error_short(std::string_view payload, std::vector<json>& events) {
  ErrorShortRec e;
  if (!read_payload(payload, e, read_error_short)) return;
  // Uses the same "error" type as the long form, without msg, so one receiver can handle both.
  events.push_back({{"t", "error"}, {"code", e.code}});
}

void channel_list(std::string_view payload, std::vector<json>& events) {
  std::vector<ChannelRec> list;
  if (!read_payload(payload, list, read_channels)) return;
  // Starts as an explicit array: a default json is null, and an empty channel list would then be
  // sent as null instead of [].
  json channels = json::array();
  for (const ChannelRec& c : list)
    channels.push_back({{"id", c.id},
                        {"tab", c.tab},
                        {"name", c.name},
                        {"cap", c.cap},
                        {"count", c.count},
                        {"off", c.off}});
  events.push_back({{"t", "channel_list"}, {"channels", std::move(channels)}});
}

void channel_ok(std::string_view payload, std::vector<json>& events) {
  ChannelOkRec c;
  if (!read_payload(payload, c, read_channel_ok)) return;
  events.push_back({{"t", "channel_ok"}, {"id", c.id}, {"tab", c.tab}, {"name", c.name}});
}

// Fields passed through text_or_null can be told apart as absent, while name, title, pid and guild
// stay strings even when empty. gmark holds JSON text and is sent as a parsed value.
json user_json(const ChannelUserRec& u) {
  return {{"name", u.name},
          {"level", u.level},
          {"cid", u.cid},
          {"guest", u.guest},
          {"title", u.title},
          {"room", text_or_null(u.room)},
          {"pid", u.pid},
          {"sname", text_or_null(u.sname)},
          {"sbadge", text_or_null(u.sbadge)},
          {"guild", u.guild},
          {"gmark", mark_json(u.gmark)},
          {"lgrade", u.lgrade},
          {"slad", text_or_null(u.slad)},
          {"slvl", text_or_null(u.slvl)}};
}

void channel_users(std::string_view payload, std::vector<json>& events) {
  ChannelUsersRec c;
  if (!read_payload(payload, c, read_channel_users)) return;
  json users = json::array();
  for (const ChannelUserRec& u : c.users) users.push_back(user_json(u));
  events.push_back({{"t", "channel_users"}, {"channel", c.channel}, {"count", c.count}, {"users", std::move(users)}});
}

// One chat line, wrapped in a nested record of its own.
void chat_line(std::string_view payload, std::vector<json>& events) {
  ChatItemRec item;
  // The item sits one level deeper than in the plain records, so the reader is opened by hand and
  // sub() unwraps it before read_chat_item sees the fields.
  Reader r = reader(payload);
  if (!Fields(r).sub(item, read_chat_item).ok()) return;
  events.push_back(chat_event(item));
}

void chat_history(std::string_view payload, std::vector<json>& events) {
  ChatHistoryRec h;
  if (!read_payload(payload, h, read_chat_history)) return;
  // The world channel's history reaches the lobby chat line by line.
  if (h.scope == "world") {
    // Each line becomes its own "chat" event in list order: three items give three events, and an
    // empty world history gives none.
    for (const ChatItemRec& item : h.items) events.push_back(chat_event(item));
    return;
  }
  // For the other scopes one event carries the whole list, even an empty one; the scope stands
  // once on the event and not on its items.
  json items = json::array();
  for (const ChatItemRec& i : h.items)
    items.push_back({{"from", i.name}, {"pid", i.pid}, {"guest", i.guest}, {"text", i.text}, {"ts", i.ts}});
  events.push_back({{"t", "chat_history"}, {"scope", h.scope}, {"items", std::move(items)}});
}

void mega(std::string_view payload, std::vector<json>& events) {
  MegaRec m;
  if (!read_payload(payload, m, read_mega)) return;
  // strtoll stops at the first non-digit and sticks at the ends of its range
  // instead of overflowing.
  int64_t style = std::strtoll(m.style.c_str(), nullptr, 10);
  // A style of "12" gives 12, "3x" gives 3, and an empty or non-numeric text gives 0, so a bad
  // style does not hold back the message.
  events.push_back({{"t", "mega"}, {"from", m.from}, {"text", m.text}, {"style", style}});
}

void profile(std::string_view payload, std::vector<json>& events) {
  std::string text;
  Reader r = reader(payload);
  if (!Fields(r).str(text, 60000).ok()) return;
  json value;
  // The profile is JSON inside a string, so it can fail twice: as a field and as JSON. Here the
  // parse verdict counts, since without a value there is nothing to report.
  if (!parse_json(text, value)) return;
  events.push_back({{"t", "profile"}, {"profile", std::move(value)}});
}

}  // namespace

// Passes each opcode to its handler; an opcode without a case falls out of the switch and appends
// nothing.
void lobby_frame(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  switch (opcode) {
    case op::Error: return error(payload, events);
    case op::Pong: return pong(payload, events);
    case op::ErrorShort: return error_short(payload, events);
    case op::ChannelList: return channel_list(payload, events);
    case op::ChannelOk: return channel_ok(payload, events);
    case op::ChannelUsers: return channel_users(payload, events);
    case op::ChatLine: return chat_line(payload, events);
    case op::ChatHistory: return chat_history(payload, events);
    case op::Mega: return mega(payload, events);
    case op::Profile: return profile(payload, events);
  }
}

}  // namespace bnet
