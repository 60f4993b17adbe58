// Social translator: friends, whispers, invitations, the appearance refresh,
// other players' profiles, blocking and reports (range 0x04xx). It keeps the
// last friend list so that one friend's presence can be merged into it and
// the whole list handed to the screens again in display order.
#include <algorithm>
#include <mutex>

#include "bnet/codec/codec.h"
#include "bnet/features/lobby_feature_records.h"
#include "bnet/features/features.h"
#include "text_util.h"

namespace bnet {

json friend_cache;

namespace {

// The account the kept list belongs to; empty before the first login.
std::string friend_owner;

// The list is kept once for the process, and every client decodes on its own
// I/O thread: two clients in one process (a test's second player) would
// otherwise replace the list under each other's walk.
std::mutex friend_mutex;

// A body text cut to `cap` bytes without splitting a character; the frame
// writer's cap then cuts nothing further.
void put_text(std::string& b, const json& body, std::string_view key, size_t cap) {
  put_str(b, utf8_cut(string_field(body, key), cap), cap);
}

bool online_of(const json& f) {
  const json& v = jsonnum::at(f, "zedire");
  return v.is_boolean() && v.get<bool>();
}

// Folds ASCII capitals only; other bytes compare as they are.
unsigned char fold(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

json name_or_null(const std::string& text) { return text.empty() ? json(nullptr) : json(text); }

void friend_list(std::string_view payload, std::vector<json>& events) {
  std::string text;
  if (!payload.empty()) {
    Reader r = reader(payload);
    if (!read_str(r, text, kFriendListMax)) return;
  }
  json list = parse_or_null(text);
  if (!list.is_object()) return;
  std::lock_guard<std::mutex> hold(friend_mutex);
  friend_cache = list;
  list["t"] = "friends";
  events.push_back(std::move(list));
}

void presence(std::string_view payload, std::vector<json>& events) {
  PresenceRec rec;
  if (!read_payload(payload, rec, read_presence)) return;
  std::lock_guard<std::mutex> hold(friend_mutex);
  if (!friend_cache.is_object()) return;
  auto it = friend_cache.find("friends");
  if (it == friend_cache.end() || !it->is_array()) return;
  json* list = &*it;
  bool matched = false;
  for (json& f : *list) {
    if (!f.is_object()) continue;
    const json& name = jsonnum::at(f, "name");
    if ((name.is_string() ? name.get_ref<const std::string&>() : std::string()) != rec.name) continue;
    f["zedire"] = rec.online;
    f["status"] = rec.status;
    f["room"] = name_or_null(rec.room);
    f["locked"] = rec.locked;
    f["channel"] = name_or_null(rec.channel);
    f["lastSeen"] = rec.lastSeen;
    matched = true;
  }
  if (!matched) return;
  sort_friends(*list);
  json ev = friend_cache;
  ev["t"] = "friends";
  events.push_back(std::move(ev));
}

}  // namespace

// ---- records --------------------------------------------------------------

bool read_friend_ok(FriendOkRec& rec, Reader& r) { return Fields(r).str(rec.op, 16).str(rec.name, 64).ok(); }

bool read_friend_event(FriendEventRec& rec, Reader& r) { return Fields(r).str(rec.kind, 16).str(rec.name, 32).ok(); }

bool read_presence(PresenceRec& rec, Reader& r) {
  return Fields(r)
      .str(rec.name, 32)
      .flag(rec.online)
      .str(rec.status, 160)
      .str(rec.room, 8)
      .flag(rec.locked)
      .str(rec.channel, 16)
      .fixed(rec.lastSeen)
      .ok();
}

bool read_whisper(WhisperRec& rec, Reader& r) {
  return Fields(r).str(rec.from, 32).str(rec.to, 32).str(rec.text, 400).fixed(rec.ts).ok();
}

bool read_invite(InviteRec& rec, Reader& r) {
  return Fields(r)
      .str(rec.from, 32)
      .str(rec.code, 8)
      .str(rec.rname, 64)
      .str(rec.mode, 12)
      .byte(rec.cap)
      .byte(rec.count)
      .str(rec.map, 24)
      .ok();
}

// ---- helpers ----------------------------------------------------------------

std::string utf8_cut(std::string_view text, size_t n) {
  if (text.size() <= n) return std::string(text);
  return std::string(txt::firstChars(text, std::string_view::npos, n));
}

void forget_friends() {
  std::lock_guard<std::mutex> hold(friend_mutex);
  friend_cache = nullptr;
  friend_owner.clear();
}

void friends_for(const std::string& account) {
  std::lock_guard<std::mutex> hold(friend_mutex);
  if (account == friend_owner && !account.empty()) return;
  friend_cache = nullptr;
  friend_owner = account;
}

bool friend_less(const json& a, const json& b) {
  bool oa = online_of(a), ob = online_of(b);
  if (oa != ob) return oa;
  if (!oa) {
    int64_t la = any_number(a, "lastSeen", 0), lb = any_number(b, "lastSeen", 0);
    if (la != lb) return la > lb;
  }
  std::string na = string_field(a, "name"), nb = string_field(b, "name");
  size_t common = std::min(na.size(), nb.size());
  for (size_t i = 0; i < common; ++i) {
    unsigned char ca = fold(na[i]), cb = fold(nb[i]);
    if (ca != cb) return ca < cb;
  }
  return na.size() < nb.size();
}

void sort_friends(json& list) {
  if (!list.is_array()) return;
  std::stable_sort(list.begin(), list.end(), friend_less);
}

// ---- translators ------------------------------------------------------------

bool rest_social(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out) {
  const std::string bare = path_only(path);
  std::string b;
  put_fixed(b, id);
  uint16_t opcode = 0;
  if (method == "GET" && bare == "/api/user") {
    auto query = query_of(path);
    auto it = query.find("name");
    put_str(b, utf8_cut(it == query.end() ? std::string() : it->second, 64), 64);
    opcode = op::UserAsk;
  } else if (method == "POST" && bare == "/api/block") {
    put_text(b, body, "op", 8);
    put_text(b, body, "name", 64);
    put_text(b, body, "pid", 16);
    opcode = op::Block;
  } else if (method == "POST" && bare == "/api/report") {
    put_text(b, body, "name", 64);
    put_text(b, body, "pid", 16);
    put_text(b, body, "reason", 12);
    put_text(b, body, "scope", 8);
    put_text(b, body, "note", 800);
    opcode = op::Report;
  } else {
    return false;
  }
  out = make_frame(opcode, b);
  return true;
}

bool ws_social(const std::string& type, const json& message, std::string& out) {
  std::string b;
  uint16_t opcode = 0;
  if (type == "friends") {
    opcode = op::FriendsAsk;
  } else if (type == "friend") {
    put_text(b, message, "op", 16);
    put_text(b, message, "name", 64);
    opcode = op::FriendOp;
  } else if (type == "pm") {
    put_text(b, message, "to", 64);
    put_text(b, message, "text", 400);
    opcode = op::PmSend;
  } else if (type == "invite") {
    put_text(b, message, "to", 64);
    opcode = op::InviteSend;
  } else if (type == "look") {
    opcode = op::Look;
  } else {
    return false;
  }
  out = make_frame(opcode, b);
  return true;
}

bool from_social(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  switch (opcode) {
    case op::FriendList:
      friend_list(payload, events);
      return true;
    case op::FriendOk: {
      FriendOkRec rec;
      if (read_payload(payload, rec, read_friend_ok))
        events.push_back({{"t", "friend_ok"}, {"op", rec.op}, {"name", rec.name}});
      return true;
    }
    case op::FriendEvent: {
      FriendEventRec rec;
      if (read_payload(payload, rec, read_friend_event))
        events.push_back({{"t", "friend_event"}, {"kind", rec.kind}, {"name", rec.name}});
      return true;
    }
    case op::Presence:
      presence(payload, events);
      return true;
    case op::Pm: {
      WhisperRec rec;
      if (read_payload(payload, rec, read_whisper))
        events.push_back({{"t", "pm"}, {"from", rec.from}, {"to", rec.to}, {"text", rec.text}, {"ts", rec.ts}});
      return true;
    }
    case op::Invite: {
      InviteRec rec;
      if (read_payload(payload, rec, read_invite))
        events.push_back({{"t", "invite"},
                          {"from", rec.from},
                          {"code", rec.code},
                          {"rname", rec.rname},
                          {"mode", rec.mode},
                          {"cap", static_cast<uint64_t>(rec.cap)},
                          {"count", static_cast<uint64_t>(rec.count)},
                          {"map", rec.map}});
      return true;
    }
    case op::InviteOk: {
      std::string name;
      Reader r = reader(payload);
      if (Fields(r).str(name, 32).ok()) events.push_back({{"t", "invite_ok"}, {"name", name}});
      return true;
    }
    default:
      return false;
  }
}

}  // namespace bnet
