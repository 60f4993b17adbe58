// The demo account's characters: the shop's character catalogue, the
// characters the account owns and wears, equipping another one (the
// profile then reports it), and the adventure gear of a room player.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "demo/player/demo_shop.h"
#include "json.h"
#include "link/link.h"

namespace ts {

class DemoAdventure;

// Hooks the character catalogue (shop list 0x0501 of type "character"; the
// "use" list carries the fishing gear first),
// equipping a character (0x0507), the profile ask (0x020D) of an account and
// the adventure "view" request (0x0A02) into a responder's options, in front
// of any `before` hook already set. `userOf` names the account logged in on a
// connection ("" for a guest, whose asks fall through).
// Purchases (0x0504), gifts (0x0C01, pushed as 0x0C02 with the receiver's next
// frame), every equip slot and the adventure "cat" and "buy" requests are
// kept per account; `accountExists` says who may receive a gift (any name
// when not given). `overlay` lays an account's own profile edits over every
// profile the wardrobe sends. Gives the account's profile as it stands.
// `hooks` lets a service that owns slots or profile fields of its own (the
// pets) answer its equip slots and write its fields over every profile sent.
using ProfileOverlay = std::function<void(const std::string& user, json& profile)>;
struct WardrobeHooks {
  // True when the slot is the hook's; "" in `code` on success.
  std::function<bool(const std::string& user, const std::string& slot, const std::optional<std::string>& item,
                     std::string& code)>
      equip;
  ProfileOverlay finish;
  // The adventure heroes behind the adventure requests; the wardrobe makes
  // its own when none is given.
  std::shared_ptr<DemoAdventure> adventure;
  // The goods the shop sells whose count another service keeps.
  KeptGoods kept;
};
std::function<json(const std::string& user)> addDemoWardrobe(ProtocolOptions& opts,
                                                             std::function<std::string(int peer)> userOf,
                                                             std::function<bool(const std::string&)> accountExists = {},
                                                             ProfileOverlay overlay = {}, WardrobeHooks hooks = {});

// The profile the demo sends an account wearing character `cid`.
std::string wardrobeProfile(const std::string& user, const std::string& cid);

}  // namespace ts
