// Mail notes: the one mailbox call and the unread-count push.
#include <gtest/gtest.h>

#include "bnet/dispatch/dispatch.h"
#include "bnet/events.h"
#include "bnet/requests.h"
#include "frames/frames.h"

namespace {

// op, id, to and text after the header and the request id.
std::string noteFields(const json& body) {
  std::string frame = restFrame("POST", "/api/notes", body);
  return frame.size() < 11 ? "none" : hexOf(frame.substr(11));
}

TEST(NoteCalls, Frames) {
  EXPECT_EQ(restHex("POST", "/api/notes", {{"op", "del"}, {"id", 77}}),
            "15 00 00 00 01 0D 00 01 00 00 00 03 64 65 6C 4D 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(restHex("GET", "/api/notes", nullptr),
            "16 00 00 00 01 0D 00 01 00 00 00 04 6C 69 73 74 00 00 00 00 00 00 00 00 00 00");
  for (const char* path : {"/api/notes?unread=1", "/api/notes/", "/api/note"})
    EXPECT_EQ(restHex("GET", path, nullptr), "none") << path;
}

TEST(NoteCalls, Fields) {
  const std::string zeroId = "00 00 00 00 00 00 00 00";
  struct Case {
    json body;
    std::string want;
  } cases[] = {
      // No usable op lists the mailbox.
      {json::object(), "04 6C 69 73 74 " + zeroId + " 00 00"},
      {{{"op", 5}}, "04 6C 69 73 74 " + zeroId + " 00 00"},
      {{{"op", ""}}, "04 6C 69 73 74 " + zeroId + " 00 00"},
      {{{"op", "sendnotes!"}}, "08 73 65 6E 64 6E 6F 74 65 " + zeroId + " 00 00"},
      // Ids are integers only.
      {{{"op", "del"}, {"id", 77.0}}, "03 64 65 6C " + zeroId + " 00 00"},
      {{{"op", "del"}, {"id", "77"}}, "03 64 65 6C " + zeroId + " 00 00"},
      {{{"op", "del"}, {"id", -2}}, "03 64 65 6C FE FF FF FF FF FF FF FF 00 00"},
      {{{"op", "del"}, {"id", json(uint64_t(1) << 40)}}, "03 64 65 6C 00 00 00 00 00 01 00 00 00 00"},
      {{{"op", "send"}, {"to", "Mai"}, {"text", "chào"}},
       "04 73 65 6E 64 " + zeroId + " 03 4D 61 69 05 63 68 C3 A0 6F"},
      {{{"to", 9}, {"text", true}}, "04 6C 69 73 74 " + zeroId + " 00 00"},
  };
  for (const Case& c : cases) EXPECT_EQ(noteFields(c.body), c.want) << c.body.dump();
}

TEST(NoteCalls, TextLengths) {
  // 120 bytes keep a one-byte length; 401 are cut to 400 behind 90 03.
  std::string frame = restFrame("POST", "/api/notes", {{"text", std::string(120, 't')}});
  EXPECT_EQ(frame.substr(frame.size() - 121), "\x78" + std::string(120, 't'));
  frame = restFrame("POST", "/api/notes", {{"text", std::string(401, 't')}, {"to", std::string(65, 'n')}});
  EXPECT_EQ(frame.substr(frame.size() - 402), "\x90\x03" + std::string(400, 't'));
  EXPECT_EQ(frame.size(), 7u + 4 + 5 + 8 + 65 + 402);  // "to" cut at 64
}

TEST(NoteNew, UnreadCount) {
  struct Case {
    std::string payload;
    json want;  // null: no event
  } cases[] = {
      {"", 0},
      {ts::write_note_new(3), 3},
      {ts::write_note_new(65535), 65535},
      {unhex("05 01 FF"), 261},  // the rest is ignored
      {unhex("05"), nullptr},    // a count cut short
  };
  for (const Case& c : cases) {
    std::vector<json> events;
    EXPECT_TRUE(bnet::from_any(0x0D02, c.payload, events));
    if (c.want.is_null()) {
      EXPECT_TRUE(events.empty()) << hexOf(c.payload);
    } else {
      ASSERT_EQ(events.size(), 1u) << hexOf(c.payload);
      EXPECT_EQ(events[0], json({{"t", "note_new"}, {"n", c.want}}));
      EXPECT_TRUE(events[0]["n"].is_number_unsigned());
    }
  }
  std::vector<json> events;
  EXPECT_FALSE(bnet::from_any(0x0D01, unhex("01 00"), events));
}

}  // namespace
