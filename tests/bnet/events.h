// Decoding one server frame in a test: its events, or the one event it must
// give.
#pragma once
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "bnet/codec/codec.h"
#include "bnet/dispatch/dispatch.h"

// Every event of one frame, decoded with `cache` (a fresh one by default).
inline std::vector<json> eventsOf(uint16_t opcode, std::string_view payload, bnet::MatchCache cache = {}) {
  std::vector<json> events;
  bnet::from_frame(opcode, payload, cache, events);
  return events;
}

// The single event of one frame; null (and a test failure) when the frame
// gave none or more than one.
inline json oneEvent(uint16_t opcode, std::string_view payload, bnet::MatchCache cache = {}) {
  std::vector<json> events = eventsOf(opcode, payload, std::move(cache));
  EXPECT_EQ(events.size(), 1u) << "opcode " << opcode;
  return events.size() == 1 ? events[0] : json();
}
