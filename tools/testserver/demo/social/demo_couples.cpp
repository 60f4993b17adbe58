/*
 * Keeps the demo's couples: proposals with their letters, the accepted pair with its ring grade,
 * name and note, and the pushes that tell the other side. A couple frame goes from the hook to
 * apply, which changes the accounts under one lock and returns an error code or whom to notify;
 * the hook then replies and posts the push. The private steps propose, answer, coupleEdit and
 * dropProposal rely on apply holding that lock. It is not recursive, so the public methods that
 * take it must not call each other.
 */
#include "demo/social/demo_couples.h"

#include <algorithm>
#include <ctime>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "frames/frames.h"

namespace ts {

namespace {

constexpr int64_t kRingNameGrade = 15;
constexpr size_t kRingNameMax = 12, kNoteMax = 40, kIntroMax = 30, kLetterMax = 100;

int64_t coupleNow() { return static_cast<int64_t>(std::time(nullptr)); }

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so Vietnamese text is not
// charged per byte: "chữ" is 5 bytes but counts as 3.
size_t coupleTextLen(const std::string& s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

// Creates an empty account at first sight. Callers hold one reference while asking for another, so
// the container must keep references valid as it grows, as std::map does.
DemoCouples::Account& DemoCouples::account(const std::string& user) { return accounts[user]; }

// Removes a proposal from both ends: the target's list and letter, and the proposer's outgoing
// mark if it still points there.
void DemoCouples::dropProposal(const std::string& from, const std::string& to) {
  Account& target = account(to);
  target.incoming.erase(std::remove(target.incoming.begin(), target.incoming.end(), from), target.incoming.end());
  target.letters.erase(from);
  Account& proposer = account(from);
  // Must stay the last step: callers may pass the proposer's own `outgoing` as `to`, and clearing
  // it empties `to` as well.
  if (proposer.outgoing == to) proposer.outgoing.clear();
}

// Returns "" on success, else a code or a text to show. All checks come before the first change,
// so a refused proposal leaves an earlier one waiting.
std::string DemoCouples::propose(const std::string& user, const std::string& name, const std::string& msg,
                                 const std::function<bool(const std::string&)>& exists) {
  if (name.empty() || !exists || !exists(name)) return "USER_NOT_FOUND";
  if (name == user) return "Không thể cầu hôn chính mình.";
  Account& me = account(user);
  Account& other = account(name);
  if (!me.partner.empty() || !other.partner.empty()) return "ALREADY_COUPLE";
  if (me.ring < 1) return "NEED_RING";
  if (other.refuse) return "PROPOSE_REFUSED";
  if (coupleTextLen(msg) > kLetterMax) return "Thư tình tối đa 100 chữ.";
  // A new proposal replaces the one still waiting elsewhere.
  if (!me.outgoing.empty() && me.outgoing != name) dropProposal(user, me.outgoing);
  me.outgoing = name;
  // Proposing again to the same person keeps the one entry and its place, and only replaces the
  // letter.
  if (std::find(other.incoming.begin(), other.incoming.end(), user) == other.incoming.end())
    other.incoming.push_back(user);
  other.letters[user] = msg;
  return "";
}

// Only a proposal still in the user's incoming list can be answered, so one cancelled or replaced
// meanwhile is turned down.
std::string DemoCouples::answer(const std::string& user, const std::string& name, bool yes) {
  Account& me = account(user);
  if (std::find(me.incoming.begin(), me.incoming.end(), name) == me.incoming.end())
    return "Lời cầu hôn này không còn nữa.";
  if (!yes) {
    dropProposal(name, user);
    return "";
  }
  Account& other = account(name);
  if (!me.partner.empty() || !other.partner.empty()) return "ALREADY_COUPLE";
  // Everything either of them sent or received lapses with the couple.
  for (const std::string& who : {user, name}) {
    Account& a = account(who);
    // Loops over a copy, because dropProposal erases from a.incoming itself.
    for (const std::string& from : std::vector<std::string>(a.incoming)) dropProposal(from, who);
    if (!a.outgoing.empty()) dropProposal(who, a.outgoing);
  }
  // The better of the two rings sets the grade, at least 1 and at most 15: rings 0 and 3 give 3.
  const int64_t grade = std::clamp<int64_t>(std::max(me.ring, other.ring), 1, kRingNameGrade);
  const int64_t since = coupleNow();
  for (Account* a : {&me, &other}) {
    a->grade = grade;
    a->since = since;
    a->rname.clear();
    a->note.clear();
  }
  me.partner = name;
  other.partner = user;
  return "";
}

// Writes both accounts alike, so either partner sees the same. An op other than "ringname" and
// "note" ends the couple, so apply must let only "break" through besides them.
std::string DemoCouples::coupleEdit(const std::string& user, const std::string& op, const std::string& msg) {
  Account& me = account(user);
  if (me.partner.empty()) return "NOT_COUPLE";
  Account& other = account(me.partner);
  if (op == "ringname") {
    if (me.grade < kRingNameGrade) return "RING_NAME_GRADE";
    if (coupleTextLen(msg) > kRingNameMax) return "Tên nhẫn tối đa 12 chữ.";
    me.rname = other.rname = msg;
  } else if (op == "note") {
    if (coupleTextLen(msg) > kNoteMax) return "Lời nhắn đôi tối đa 40 chữ.";
    me.note = other.note = msg;
  } else {  // "break"
    other.partner.clear();
    me.partner.clear();
    for (Account* a : {&me, &other}) {
      a->since = 0;
      a->rname.clear();
      a->note.clear();
    }
  }
  return "";
}

// An empty `code` means success. `pushTo` and `pushKind` are set as if the step had worked and
// cleared at the end if it failed.
void DemoCouples::apply(const std::string& user, const std::string& op, const std::string& name,
                        const std::string& msg, const std::function<bool(const std::string&)>& exists,
                        std::string& code, std::string& pushTo, std::string& pushKind) {
  std::lock_guard<std::mutex> hold(mu);
  pushTo.clear();
  pushKind.clear();
  Account& me = account(user);
  // Copied before any change: a break empties the partner and a cancel the outgoing name, yet both
  // are still needed to address the push.
  const std::string partnerBefore = me.partner, outgoingBefore = me.outgoing;
  if (op == "info") {
    code.clear();
  } else if (op == "request") {
    code = propose(user, name, msg, exists);
    pushTo = name, pushKind = "cp_req";
  } else if (op == "accept" || op == "decline") {
    code = answer(user, name, op == "accept");
    pushTo = name, pushKind = op == "accept" ? "cp_ok" : "cp_no";
  } else if (op == "ringname" || op == "note" || op == "break") {
    code = coupleEdit(user, op, msg);
    pushTo = partnerBefore, pushKind = op == "break" ? "cp_break" : op == "note" ? "cp_note" : "cp_rname";
  } else if (op == "msg") {
    code = coupleTextLen(msg) > kIntroMax ? "Lời giới thiệu tối đa 30 chữ." : "";
    if (code.empty()) me.msg = msg;
  } else if (op == "cancel") {
    code = outgoingBefore.empty() ? "Bạn chưa gửi lời cầu hôn nào." : "";
    if (code.empty()) dropProposal(user, outgoingBefore);
    pushTo = outgoingBefore, pushKind = "cp_cancel";
  } else if (op == "refuse") {
    code = msg == "1" || msg == "0" ? "" : "Yêu cầu không hợp lệ.";
    if (code.empty()) me.refuse = msg == "1";
  } else {
    code = "Yêu cầu không hợp lệ.";
  }
  if (!code.empty()) pushTo.clear(), pushKind.clear();
}

void DemoCouples::finish(const std::string& user, json& profile) {
  std::lock_guard<std::mutex> hold(mu);
  const Account& a = account(user);
  json letterMap = json::object();
  for (const auto& [from, text] : a.letters) letterMap[from] = text;
  json rec = {{"partner", a.partner}, {"msg", a.msg},   {"ring", a.ring},       {"outgoing", a.outgoing},
              {"incoming", a.incoming}, {"refuse", a.refuse}, {"letters", letterMap}};
  // The couple's fields appear only while there is a partner; a break leaves the old grade in the
  // account, and this keeps it out of the profile.
  if (!a.partner.empty()) {
    rec["grade"] = a.grade;
    rec["since"] = a.since;
    rec["rname"] = a.rname;
    rec["note"] = a.note;
  }
  profile["couple"] = rec;
}

// What others may see: the introduction and the couple, without the ring held, proposals, letters
// or the refusal setting.
json DemoCouples::publicView(const std::string& user) {
  std::lock_guard<std::mutex> hold(mu);
  const Account& a = account(user);
  json view = {{"msg", a.msg}};
  if (a.partner.empty()) return view;
  view.update({{"partner", a.partner}, {"grade", a.grade}, {"since", a.since}, {"rname", a.rname}, {"note", a.note}});
  return view;
}

std::string DemoCouples::partnerOf(const std::string& user) {
  std::lock_guard<std::mutex> hold(mu);
  return account(user).partner;
}

// Clamps to 0-15, so 20 becomes 15 and -3 becomes 0. The grade of an existing couple does not
// change.
void DemoCouples::giveRing(const std::string& user, int64_t grade) {
  std::lock_guard<std::mutex> hold(mu);
  account(user).ring = std::clamp<int64_t>(grade, 0, kRingNameGrade);
}

void DemoCouples::setAnniversary(const std::string& user, json anniv) {
  std::lock_guard<std::mutex> hold(mu);
  account(user).anniv = std::move(anniv);
}

json DemoCouples::anniversaryOf(const std::string& user) {
  std::lock_guard<std::mutex> hold(mu);
  const Account& a = account(user);
  // Only a couple has days to celebrate. Every look on the day brings it, as
  // the client may be busy with another dialog at the first one.
  return a.partner.empty() ? json() : a.anniv;
}

// Sets both partners' dates, so that the two accounts keep agreeing.
void DemoCouples::setSince(const std::string& user, int64_t since) {
  std::lock_guard<std::mutex> hold(mu);
  Account& a = account(user);
  a.since = since;
  if (!a.partner.empty()) account(a.partner).since = since;
}

void addDemoCouples(ProtocolOptions& opts, std::shared_ptr<DemoCouples> couples,
                    std::function<std::string(int peer)> userOf, std::function<bool(const std::string&)> exists,
                    std::function<json(const std::string& user)> profileOf,
                    std::function<void(std::function<void(Peer&)>)> post) {
  // Has a lock of its own, apart from the couples' lock, and the hook never holds both at once.
  struct Links {
    std::mutex mu;
    std::map<int, std::string> peers;  // peer -> account on it
  };
  auto links = std::make_shared<Links>();
  // An account is online while at least one connection is recorded for it.
  auto online = [links](const std::string& user) {
    std::lock_guard<std::mutex> hold(links->mu);
    for (const auto& [peer, who] : links->peers)
      if (who == user) return true;
    return false;
  };
  auto next = opts.before;
  opts.before = [=](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    const std::string who = userOf(p.id());
    if (!who.empty()) {
      std::lock_guard<std::mutex> hold(links->mu);
      // Noted for any frame the earlier hook leaves over, not just couple frames, so a partner
      // counts as online without opening the couple dialog.
      links->peers[p.id()] = who;
    }
    if (f.opcode != op::Couple || who.empty()) return false;
    uint32_t id = 0;
    // The local `op` does not get in the way of op::RequestReply below, since a name before :: is
    // looked up only among namespaces, types and templates.
    std::string op, name, msg;
    bnet::Reader r = bnet::reader(f.payload);
    // An unreadable frame is passed on unanswered, with no account changed.
    if (!bnet::Fields(r).fixed(id).str(op, 16).str(name, 64).str(msg, 300).ok()) return false;
    std::string code, pushTo, pushKind;
    couples->apply(who, op, name, msg, exists, code, pushTo, pushKind);
    if (!code.empty()) {
      p.send(op::RequestReply, wire::reply(id, false, code, json{{"ok", false}, {"error", code}}.dump()));
      return true;
    }
    // Built after apply has returned and released its lock, so `profileOf` is free to call finish
    // and show the new state.
    json body = {{"ok", true}, {"profile", profileOf ? profileOf(who) : json::object()}};
    if (op == "info") {
      const std::string partner = couples->partnerOf(who);
      if (!partner.empty()) {
        const bool on = online(partner);
        body["cploc"] = {{"zedire", on}, {"status", on ? "Đang ở sảnh" : ""}, {"room", ""}, {"locked", false}};
      }
      if (json anniv = couples->anniversaryOf(who); anniv.is_object()) body["anniv"] = std::move(anniv);
    }
    p.send(op::RequestReply, wire::reply(id, true, "", body.dump()));
    if (!pushKind.empty() && !pushTo.empty() && post) {
      const std::string payload = write_friend_event({pushKind, who});
      // Reaches each connection logged in as the partner or proposer concerned, and none if that
      // account is away.
      post([userOf, pushTo, payload](Peer& q) {
        if (userOf(q.id()) == pushTo) q.send(op::FriendEvent, payload);
      });
    }
    return true;
  };
  auto nextClose = opts.onClose;
  // Forgets the connection, then runs the earlier close hook with the lock already released.
  opts.onClose = [links, nextClose](int peer) {
    {
      std::lock_guard<std::mutex> hold(links->mu);
      links->peers.erase(peer);
    }
    if (nextClose) nextClose(peer);
  };
}

}  // namespace ts
