// The test server's channel service for the demo and the entry-screen
// tests: a small channel list with capacities over the five tabs, joins
// that count the players in, and the demo account's profile.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bnet/frames/frame_records.h"
#include "link/link.h"

namespace ts {

// The level of a demo account, as its profile gives it (1 for a guest).
uint16_t demoLevel(const std::string& user);
// The profile text of a demo account.
std::string demoProfile(const std::string& user);
// The channels a fresh demo server lists.
std::vector<bnet::ChannelRec> demoChannels();
// A frame hook (ProtocolOptions::before) that answers the channel list
// (0x0201) and channel joins (0x0203) from its own copy of `channels`.
std::function<bool(Peer&, const Frame&)> channelService(std::vector<bnet::ChannelRec> channels = demoChannels());

}  // namespace ts
