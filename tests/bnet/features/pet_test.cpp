// Pets and couples: the four POST calls and how their body fields travel.
#include <gtest/gtest.h>

#include "bnet/requests.h"
#include "bnet/dispatch/dispatch.h"
#include "bnet/features/features.h"

namespace {

// The bytes after the header and the request id.
std::string fieldsHex(const char* path, const json& body) {
  std::string frame = restFrame("POST", path, body);
  return frame.size() < 11 ? "none" : hexOf(frame.substr(11));
}

TEST(PetCalls, PostOnlyPathUpToQuery) {
  struct Case {
    const char* method;
    const char* path;
    const char* want;
  } cases[] = {
      {"POST", "/api/pet/feed", "0B 00 00 00 01 07 00 01 00 00 00 03 69 74 39"},
      {"POST", "/api/pet/feed?from=bag", "0B 00 00 00 01 07 00 01 00 00 00 03 69 74 39"},
      {"POST", "/api/pet/upgrade", "0B 00 00 00 02 07 00 01 00 00 00 03 69 74 39"},
      {"POST", "/api/pet/unseal", "0C 00 00 00 03 07 00 01 00 00 00 03 69 74 39 00"},
      {"POST", "/api/couple", "0A 00 00 00 04 07 00 01 00 00 00 00 00 00"},
      {"GET", "/api/pet/feed", "none"},
      {"GET", "/api/couple", "none"},
      {"post", "/api/pet/feed", "none"},
      {"POST", "/api/pet", "none"},
      {"POST", "/api/pet/feed/", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(restHex(c.method, c.path, {{"itemId", "it9"}}), c.want) << c.method << " " << c.path;
}

TEST(PetCalls, ItemIdAndForever) {
  struct Case {
    json body;
    const char* want;
  } cases[] = {
      {{{"itemId", 1203}}, "05 3F 31 32 30 33 00"},  // a number travels as "?1203"
      {json::object(), "00 00"},
      {{{"itemId", nullptr}, {"forever", true}}, "00 01"},
      {{{"itemId", "p"}, {"forever", "yes"}}, "01 70 01"},
      {{{"forever", "0"}}, "00 01"},  // any non-empty string
      {{{"forever", 0}}, "00 00"},
      {{{"forever", json::array()}}, "00 00"},
      {{{"forever", 0.5}}, "00 01"},
      {{{"forever", json::array({0})}}, "00 01"},
      {json::array({1}), "00 00"},  // a body that is not an object has no fields
  };
  for (const Case& c : cases) EXPECT_EQ(fieldsHex("/api/pet/unseal", c.body), c.want) << c.body.dump();
  // Item ids are cut at 64 bytes.
  EXPECT_EQ(restFrame("POST", "/api/pet/feed", {{"itemId", std::string(70, 'i')}}).size(), 7u + 4 + 1 + 64);
}

TEST(PetCalls, CoupleFields) {
  struct Case {
    json body;
    const char* want;  // op, name, msg
  } cases[] = {
      {{{"op", "propose"}, {"name", "Lan"}, {"msg", "Hi"}}, "07 70 72 6F 70 6F 73 65 03 4C 61 6E 02 48 69"},
      {{{"name", true}}, "00 04 54 72 75 65 00"},  // a bare true is spelled "True"
      {{{"name", 0}}, "00 00 00"},
      {{{"name", false}}, "00 00 00"},
      {{{"name", ""}}, "00 00 00"},
      {{{"name", json::object()}}, "00 00 00"},
      {{{"name", 15}}, "00 02 31 35 00"},
      {{{"name", 1.5}}, "00 03 31 2E 35 00"},
      {{{"name", json::array({1})}}, "00 03 5B 31 5D 00"},
      {{{"op", 3}, {"msg", 4}}, "00 00 00"},  // op and msg only as strings
  };
  for (const Case& c : cases) EXPECT_EQ(fieldsHex("/api/couple", c.body), c.want) << c.body.dump();

  // A message over 300 bytes keeps its first 300 behind the length AC 02;
  // op and name are cut at 16 and 64.
  std::string frame = restFrame("POST", "/api/couple",
                                {{"op", std::string(20, 'o')}, {"name", std::string(70, 'n')}, {"msg", std::string(301, 'm')}});
  std::string want = "\x10" + std::string(16, 'o') + "\x40" + std::string(64, 'n') + "\xAC\x02" + std::string(300, 'm');
  EXPECT_EQ(frame.substr(11), want);
}

TEST(PetCalls, NoMessagesOrPushes) {
  std::string out = "untouched";
  std::vector<json> events;
  EXPECT_FALSE(bnet::ws_pet("pet_feed", {{"t", "pet_feed"}}, out));
  EXPECT_FALSE(bnet::from_pet(0x0701, unhex("00"), events));
  EXPECT_FALSE(bnet::from_any(0x0780, unhex("00"), events));
  EXPECT_EQ(out, "untouched");
  EXPECT_TRUE(events.empty());
}

}  // namespace
