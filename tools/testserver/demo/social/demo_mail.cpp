/*
 * Keeps letters, block lists and reports for the demo accounts and filters whispers and
 * invitations by those block lists. addDemoMail puts one hook behind the one already set; it names
 * the account, takes the state's lock and hands the frame to one handler. Well-formed notes, block
 * and report requests end here with a reply under the request's id, while a whisper goes on to
 * later handling. News for another account leaves through toAccount, which posts a step to the
 * connections.
 */
#include "demo/social/demo_mail.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "frames/frames.h"
#include "json.h"

namespace ts {

namespace {

constexpr size_t kBoxMax = 20, kBlockMax = 200, kNoteLetters = 100, kReportsPerDay = 10;
constexpr int64_t kStamp = 10, kReportAgainAfter = 3600;

struct MailState {
  std::mutex mu;
  std::map<std::string, std::vector<json>> boxes;   // account -> letters, newest first
  std::map<std::string, std::vector<json>> blocks;  // account -> {"name", "pid"}
  std::map<std::string, std::vector<std::pair<std::string, int64_t>>> reports;  // account -> (target, when)
  int64_t nextId = 1;
  std::function<std::string(int)> userOf;
  std::function<bool(const std::string&)> exists;
  std::function<void(std::function<void(Peer&)>)> post;
};

// An empty code marks the request as successful. Refused letters and reports use that form too,
// with "ok" false in the body, while refused blocks put their reason in the code.
void mailReply(Peer& p, uint32_t id, const std::string& code, const json& body) {
  p.send(op::RequestReply, wire::reply(id, code.empty(), code, body.dump()));
}

// Asks whether `who` has blocked `other`. The order of the two matters, as a block works one way.
bool blocks(MailState& s, const std::string& who, const std::string& other) {
  const auto& list = s.blocks[who];
  return std::any_of(list.begin(), list.end(), [&](const json& e) { return e.value("name", "") == other; });
}

// Counts UTF-8 characters by skipping continuation bytes, so "đ" is 2 bytes and 1 letter.
int64_t letters(const std::string& text) {
  return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

uint16_t unreadOf(const std::vector<json>& box) {
  return static_cast<uint16_t>(std::count_if(box.begin(), box.end(), [](const json& n) { return !n.value("read", false); }));
}

json mailbox(const std::vector<json>& box) {
  return {{"ok", true}, {"notes", box}, {"unread", unreadOf(box)}, {"cost", kStamp}, {"max", kBoxMax}};
}

// Every connection of the account hears of it, on the server thread.
void toAccount(MailState& s, const std::string& user, uint16_t opcode, const std::string& payload) {
  if (!s.post) return;
  // The step may run later, so it holds copies and needs neither the state nor its lock.
  auto userOf = s.userOf;
  s.post([userOf, user, opcode, payload](Peer& q) {
    if (userOf(q.id()) == user) q.send(opcode, payload);
  });
}

// Returns the refusal code, or "" when the letter is accepted. The first check that fails gives
// the answer, so a missing addressee is reported before a bad text.
std::string sendNote(MailState& s, const std::string& who, const std::string& to, const std::string& text) {
  if (to.empty() || !s.exists(to)) return "NOTE_NO_USER";
  if (to == who) return "NOTE_SELF";
  if (text.empty()) return "NOTE_EMPTY";
  if (letters(text) > static_cast<int64_t>(kNoteLetters)) return "NOTE_TOO_LONG";
  std::vector<json>& box = s.boxes[to];
  if (box.size() >= kBoxMax) return "NOTE_BOX_FULL";
  // A blocked sender is answered as usual; the letter is never kept.
  if (blocks(s, to, who)) return {};
  box.insert(box.begin(), json{{"id", s.nextId++}, {"from", who}, {"ts", static_cast<int64_t>(std::time(nullptr))},
                           {"text", text}, {"read", false}});
  std::string b;
  // The push carries only the addressee's unread count; the letters themselves come with the reply
  // to a Notes request.
  bnet::put_fixed(b, unreadOf(box));
  toAccount(s, to, op::NoteNew, b);
  return {};
}

void onNotes(MailState& s, Peer& p, const Frame& f, const std::string& who) {
  uint32_t id = 0;
  int64_t noteId = 0;
  std::string op, to, text;
  bnet::Reader r = bnet::reader(f.payload);
  if (!bnet::Fields(r).fixed(id).str(op, 8).fixed(noteId).str(to, 64).str(text, 400).ok()) return;
  // This is the asker's own box. sendNote may add another account to the map meanwhile, which
  // leaves references to std::map elements valid.
  std::vector<json>& box = s.boxes[who];
  auto same = [noteId](const json& n) { return n.value("id", int64_t{0}) == noteId; };
  std::string code;
  // An unknown id changes nothing and still gets the mailbox back, as with "del".
  if (op == "read") {
    for (json& n : box)
      if (same(n)) n["read"] = true;
  } else if (op == "del") {
    box.erase(std::remove_if(box.begin(), box.end(), same), box.end());
  } else if (op == "delall") {
    box.clear();
  } else if (op == "send") {
    code = sendNote(s, who, to, text);
  } else if (op != "list") {
    code = "BAD_REQUEST";
  }
  if (code.empty())
    mailReply(p, id, "", mailbox(box));
  else
    mailReply(p, id, "", {{"ok", false}, {"error", code}});
}

void onBlock(MailState& s, Peer& p, const Frame& f, const std::string& who) {
  uint32_t id = 0;
  std::string op, name, pid;
  bnet::Reader r = bnet::reader(f.payload);
  if (!bnet::Fields(r).fixed(id).str(op, 8).str(name, 64).str(pid, 16).ok()) return;
  std::vector<json>& list = s.blocks[who];
  auto same = [&name](const json& e) { return e.value("name", "") == name; };
  if (op == "add") {
    if (name == who) return mailReply(p, id, "BLOCK_SELF", json::object());
    if (!s.exists(name)) return mailReply(p, id, "NO_USER", json::object());
    // Blocking a name twice is answered as success and keeps one entry, even when the list is
    // full.
    if (std::none_of(list.begin(), list.end(), same)) {
      if (list.size() >= kBlockMax) return mailReply(p, id, "BLOCK_FULL", json::object());
      list.push_back({{"name", name}, {"pid", pid}});
    }
  } else if (op == "del") {
    list.erase(std::remove_if(list.begin(), list.end(), same), list.end());
  }
  mailReply(p, id, "", {{"ok", true}, {"blocks", list}});
}

void onReport(MailState& s, Peer& p, const Frame& f, const std::string& who) {
  uint32_t id = 0;
  std::string name, pid, reason, scope, note;
  bnet::Reader r = bnet::reader(f.payload);
  if (!bnet::Fields(r).fixed(id).str(name, 64).str(pid, 16).str(reason, 12).str(scope, 8).str(note, 800).ok()) return;
  static const std::vector<std::string> kReasons = {"abuse", "scam", "fakeadmin", "hack", "nsfw", "other"};
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  auto& mine = s.reports[who];
  // Dropping entries of 86400 seconds or more first makes the list's size the count for the last
  // 24 hours.
  mine.erase(std::remove_if(mine.begin(), mine.end(), [now](const auto& e) { return now - e.second >= 86400; }),
             mine.end());
  std::string code;
  // The first matching refusal wins. A second report on the same name is refused after 3599
  // seconds and allowed at 3600, if the day's ten are not used up.
  if (name == who) code = "REPORT_SELF";
  else if (std::find(kReasons.begin(), kReasons.end(), reason) == kReasons.end()) code = "REPORT_BAD";
  else if (mine.size() >= kReportsPerDay) code = "REPORT_LIMIT_DAY";
  else if (std::any_of(mine.begin(), mine.end(),
                       [&](const auto& e) { return e.first == name && now - e.second < kReportAgainAfter; }))
    code = "REPORT_LIMIT_TARGET";
  if (!code.empty()) return mailReply(p, id, "", {{"ok", false}, {"error", code}});
  // Only accepted reports are recorded, so refused ones do not count towards the limits.
  mine.emplace_back(name, now);
  mailReply(p, id, "", {{"ok", true}});
}

// The addressee gets the whisper unless it blocked the sender; the frame
// falls through for the sender's echo.
void deliverWhisper(MailState& s, const Frame& f, const std::string& who) {
  std::string to, text;
  bnet::Reader r = bnet::reader(f.payload);
  if (!bnet::Fields(r).str(to, 64).str(text, 400).ok() || to == who || !s.exists(to)) return;
  // The sender is told nothing here, and the echo follows whether or not the whisper was
  // delivered.
  if (blocks(s, to, who)) return;
  toAccount(s, to, op::Pm, write_whisper({who, to, text, static_cast<int64_t>(std::time(nullptr))}));
}

// An invitation to a player who blocked the sender goes no further; the
// sender hears it went out, as with a letter. Any other falls through to
// the rooms, which carry it.
bool swallowBlockedInvite(MailState& s, Peer& p, const Frame& f, const std::string& who) {
  std::string to;
  bnet::Reader r = bnet::reader(f.payload);
  if (!bnet::Fields(r).str(to, 64).ok() || !blocks(s, to, who)) return false;
  p.send(op::InviteOk, write_invite_ok(to));
  return true;
}

}  // namespace

void addDemoMail(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                 std::function<bool(const std::string&)> exists,
                 std::function<void(std::function<void(Peer&)>)> post) {
  auto state = std::make_shared<MailState>();
  state->userOf = std::move(userOf);
  state->exists = std::move(exists);
  state->post = std::move(post);
  auto next = opts.before;
  opts.before = [state, next](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    if (f.opcode != op::Notes && f.opcode != op::Block && f.opcode != op::Report && f.opcode != op::PmSend &&
        f.opcode != op::InviteSend)
      return false;
    const std::string who = state->userOf(p.id());
    if (who.empty()) return false;
    MailState& s = *state;
    std::lock_guard<std::mutex> hold(s.mu);
    switch (f.opcode) {
      case op::Notes: onNotes(s, p, f, who); return true;
      case op::Block: onBlock(s, p, f, who); return true;
      case op::Report: onReport(s, p, f, who); return true;
      case op::InviteSend: return swallowBlockedInvite(s, p, f, who);
      // Only PmSend reaches the default: the filter above lets five opcodes through and the other
      // four have their own case.
      default: deliverWhisper(s, f, who); return false;
    }
  };
}

}  // namespace ts
