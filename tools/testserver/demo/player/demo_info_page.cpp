/*
 * Handles bio edits and the ladder's reveal request in one frame hook and stores both in the
 * account's profile fields. The two requests start with the same id, which is read first; the rest
 * is read from the same reader according to the opcode.
 */
#include "demo/player/demo_info_page.h"

#include <optional>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"

namespace ts {

namespace {

}  // namespace

// Members other than "hide" are kept, and a missing or malformed record starts empty. Any `arg`
// but 0 shows the grade.
json demoLadAfterReveal(const json& profile, int64_t arg) {
  json lad = profile.is_object() && profile.contains("lad") && profile["lad"].is_object() ? profile["lad"]
                                                                                           : json::object();
  lad["hide"] = arg == 0;
  return lad;
}

void addDemoInfoPage(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                     std::function<json(const std::string& user)> profileOf, std::shared_ptr<DemoProfiles> book) {
  auto next = opts.before;
  opts.before = [=](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    // Both opcodes pass here, and a frame that fails to decode further down is left to later
    // handling by returning false.
    if (f.opcode != op::ProfileBio && f.opcode != op::Ladder) return false;
    const std::string who = userOf(p.id());
    uint32_t id = 0;
    bnet::Reader r = bnet::reader(f.payload);
    if (who.empty() || !bnet::Fields(r).fixed(id).ok()) return false;
    if (f.opcode == op::ProfileBio) {
      std::optional<std::string> bio;
      if (!bnet::Fields(r).opt_str(bio, 800).ok()) return false;
      // A bio left out of the request is stored as an empty one.
      book->setField(who, "bio", bio.value_or(""));
      p.send(op::RequestReply, wire::reply(id, true, "", json{{"ok", true}}.dump()));
      return true;
    }
    std::string op;
    int64_t arg = 0;
    // Other ladder requests belong to the room and lobby services.
    if (!bnet::Fields(r).str(op, 8).zigzag(arg).ok() || op != "reveal") return false;
    const json lad = demoLadAfterReveal(profileOf(who), arg);
    book->setField(who, "lad", lad);
    p.send(op::RequestReply, wire::reply(id, true, "", json{{"ok", true}, {"lad", lad}}.dump()));
    return true;
  };
}

}  // namespace ts
