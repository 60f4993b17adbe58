/*
 * Answers emote-slot requests by rebuilding the account's whole slot list and storing it back. The
 * frame hook takes the current profile, a pure function validates the change and returns eight
 * uniform records, and only an accepted list reaches the profile book. The profile is then read
 * again for the reply.
 */
#include "demo/player/demo_emoslot.h"

#include <algorithm>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"

namespace ts {

namespace {

constexpr size_t kSlots = 8;

}  // namespace

json demoEmoSlotsAfter(const json& profile, uint8_t st, const std::string& emote, const std::string& words,
                       std::string& code) {
  code.clear();
  json slots = json::array();
  const json old = profile.value("emoSlots", json::array());
  for (size_t i = 0; i < kSlots; ++i) {
    // Entries missing from a short or absent list become null and so turn into empty slots.
    const json v = old.is_array() && i < old.size() ? old[i] : json();
    if (v.is_object())
      slots.push_back({{"code", v.value("code", "")}, {"words", v.value("words", "")}});
    else
      slots.push_back({{"code", v.is_string() ? v.get<std::string>() : ""}, {"words", ""}});
  }
  const json owned = profile.value("emotes", json::array());
  // An empty emote clears the slot and needs no ownership. The range check must pass before
  // slots[st] is written below; a refusal returns the normalised list without the change.
  if (st >= kSlots)
    code = "BAD_SLOT";
  else if (!emote.empty() && (!owned.is_array() || std::find(owned.begin(), owned.end(), emote) == owned.end()))
    code = "NOT_OWNED";
  if (!code.empty()) return slots;
  // A cleared slot keeps no words.
  slots[st] = {{"code", emote}, {"words", emote.empty() ? "" : words}};
  return slots;
}

void addDemoEmoSlots(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                     std::function<json(const std::string& user)> profileOf, std::shared_ptr<DemoProfiles> book) {
  auto next = opts.before;
  opts.before = [=](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    if (f.opcode != op::EmoteSlot) return false;
    const std::string who = userOf(p.id());
    uint32_t id = 0;
    uint8_t st = 0;
    std::string emote, words;
    bnet::Reader r = bnet::reader(f.payload);
    if (who.empty() || !bnet::Fields(r).fixed(id).byte(st).str(emote, 8).str(words, 96).ok()) return false;
    std::string code;
    json slots = demoEmoSlotsAfter(profileOf(who), st, emote, words, code);
    // The full list is stored, so old bare-string entries are converted with the first accepted
    // change.
    if (code.empty()) book->setField(who, "emoSlots", std::move(slots));
    const json body = code.empty() ? json{{"ok", true}, {"profile", profileOf(who)}} : json::object();
    p.send(op::RequestReply, wire::reply(id, code.empty(), code, body.dump()));
    return true;
  };
}

}  // namespace ts
