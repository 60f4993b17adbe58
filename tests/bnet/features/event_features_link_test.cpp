// Quest, gift, note and mini-game traffic over the real lobby link: calls
// reach the server as their frames and come back as replies, pushes arrive
// as events.
#include <mutex>

#include "bnet/hex.h"
#include "frames/frames.h"
#include "net/bnet_fixture.h"

namespace {

class EventFeaturesLink : public zt::BNetTest {
 protected:
  // Answers the mini-game call with a prize and every other call with an
  // error, noting what the server read.
  void startAnswering() {
    ts::ProtocolOptions o;
    o.onRequest = [this](uint16_t opcode, uint32_t, std::string_view rest) -> ts::Reply {
      std::lock_guard<std::mutex> lock(mu);
      requests.push_back({opcode, hexOf(rest)});
      if (opcode == 0x0F01) return {true, "", R"({"ok":true,"prize":"bomb3"})"};
      return {false, "NO_GIFT", ""};
    };
    start(o);
    loggedIn();
  }
  std::vector<std::pair<uint16_t, std::string>> seenRequests() {
    std::lock_guard<std::mutex> lock(mu);
    return requests;
  }

  std::mutex mu;
  std::vector<std::pair<uint16_t, std::string>> requests;
};

TEST_F(EventFeaturesLink, CallsTravelAsTheirFrames) {
  startAnswering();
  auto prize = client->request("POST", "/api/gacha", {{"game", "lotto"}, {"idx", 2}});
  auto gifts = client->request("GET", "/api/gifts", nullptr);
  ASSERT_TRUE(done(prize) && done(gifts));
  EXPECT_EQ(prize->status, 200);
  EXPECT_EQ(prize->result, json({{"ok", true}, {"prize", "bomb3"}}));
  EXPECT_EQ(gifts->status, 400);
  EXPECT_EQ(gifts->result, json({{"ok", false}, {"error", "NO_GIFT"}}));
  using Seen = std::vector<std::pair<uint16_t, std::string>>;
  EXPECT_EQ(seenRequests(), (Seen{{0x0F01, "05 6C 6F 74 74 6F 04 6F 70 65 6E 02 00 00 00"}, {0x0C01, ""}}));
  // With a query string the gift list is no call of ours.
  auto unknown = client->request("GET", "/api/gifts?page=2", nullptr);
  EXPECT_TRUE(unknown->done);
  EXPECT_EQ(unknown->status, 501);
}

TEST_F(EventFeaturesLink, PushesArriveAsEvents) {
  startAnswering();
  proto->toLobby(0x0680, ts::write_quests_done({"Thắng 3 trận"}));
  proto->toLobby(0x0C02, ts::write_gift_notice(R"({"from":"An","item":"bomb3"})"));
  proto->toLobby(0x0C02, ts::write_gift_notice("[1]"));  // dropped; the link stays
  proto->toLobby(0x0D02, ts::write_note_new(4));
  proto->toLobby(0x0F02, ts::write_gacha_push(R"({"t":"gacha_spin","slot":5})"));
  ASSERT_TRUE(pump([&] { return !eventsOf("gacha_spin").empty(); }));
  EXPECT_EQ(eventsOf("quest_done"), std::vector<json>{json({{"t", "quest_done"}, {"names", {"Thắng 3 trận"}}})});
  EXPECT_EQ(eventsOf("gift_notice"), std::vector<json>{json({{"t", "gift_notice"}, {"from", "An"}, {"item", "bomb3"}})});
  EXPECT_EQ(eventsOf("note_new"), std::vector<json>{json({{"t", "note_new"}, {"n", 4}})});
  EXPECT_EQ(eventsOf("gacha_spin"), std::vector<json>{json({{"t", "gacha_spin"}, {"slot", 5}})});
}

}  // namespace
