// The gift mailbox: the list request and the gift notice push.
#include <gtest/gtest.h>

#include "bnet/dispatch/dispatch.h"
#include "bnet/events.h"
#include "bnet/requests.h"
#include "frames/frames.h"

namespace {

TEST(GiftCalls, ExactPathAnyMethod) {
  const char* list = "07 00 00 00 01 0C 00 01 00 00 00";
  EXPECT_EQ(restHex("GET", "/api/gifts", nullptr), list);
  EXPECT_EQ(restHex("POST", "/api/gifts", {{"page", 2}}), list);
  EXPECT_EQ(restHex("DELETE", "/api/gifts", "x"), list);
  EXPECT_EQ(restHex("GET", "/api/gifts", nullptr, 0xA0B0C0D0), "07 00 00 00 01 0C 00 D0 C0 B0 A0");
  // A query string or any other spelling is a call nobody takes.
  for (const char* path : {"/api/gifts?page=2", "/api/gifts?", "/api/gifts/", "/api/gift"})
    EXPECT_EQ(restHex("GET", path, nullptr), "none") << path;
}

TEST(GiftNotice, TypeIsSetAndTheRestKept) {
  const json sent = {{"t", "gift"}, {"from", "Bảo"}, {"item", {{"id", "bomb3"}, {"days", 7}}}, {"n", nullptr}};
  json want = sent;
  want["t"] = "gift_notice";
  EXPECT_EQ(oneEvent(0x0C02, ts::write_gift_notice(sent.dump())), want);
  EXPECT_EQ(oneEvent(0x0C02, ts::write_gift_notice(R"({"from":"An"})")), json({{"t", "gift_notice"}, {"from", "An"}}));
  EXPECT_EQ(oneEvent(0x0C02, ts::write_gift_notice(R"({"t":7})")), json({{"t", "gift_notice"}}));
}

TEST(GiftNotice, NoEventForBadOrNonObjectNotices) {
  // An object of exactly 8000 bytes still counts; one byte more does not.
  std::string at8000 = R"({"p":")" + std::string(8000 - 8, 'x') + R"("})";
  ASSERT_EQ(at8000.size(), 8000u);
  EXPECT_EQ(eventsOf(0x0C02, ts::write_gift_notice(at8000)).size(), 1u);
  std::string over = R"({"p":")" + std::string(8001 - 8, 'x') + R"("})";
  std::string tooLong;
  bnet::put_str(tooLong, over, over.size());
  expectNoEvent(0x0C02, {tooLong, ts::write_gift_notice("[1,2]"), ts::write_gift_notice("\"text\""),
                         ts::write_gift_notice("{\"a\":"), ts::write_gift_notice(""), "",
                         unhex("05 7B 7D") /* length past the end */});
  // The request opcode is not a push.
  std::vector<json> events;
  EXPECT_FALSE(bnet::from_any(0x0C01, ts::write_gift_notice("{}"), events));
}

}  // namespace
