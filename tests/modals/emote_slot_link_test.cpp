// The emote slot dialog against the loopback test server: a saved slot
// comes back in the profile, an emote the account does not own is refused.
#include <gtest/gtest.h>

#include "common/common.h"
#include "demo/player/player.h"
#include "link/link.h"
#include "modals/modals.h"
#include "net/net.h"
#include "profile/account_dialogs.h"
#include "records/records.h"
#include "support/modals_fixture.h"
#include "support/server_link.h"

namespace {

// Saves an emote slot through the dialog and reads it back from the server, then checks the slot
// rules by calling ts::demoEmoSlotsAfter directly. The slot service and the wardrobe service share
// one DemoProfiles book: what is saved to the book is laid over the next profile that is built.
// The call made by the dialog waits in the global pendingCalls, where the test picks up its reply.
class EmoteSlotLink : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/MyInfo/MP_DigEmotion", 396, 476, {{20, 40, 90, 255}}}});
    ts::ProtocolOptions opts;
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    // Held by shared_ptr because the overlay lambda keeps using it after SetUp returns.
    auto book = std::make_shared<ts::DemoProfiles>();
    profileOf = ts::addDemoWardrobe(
        opts, userOf, [this](const std::string& u) { return proto && proto->hasAccount(u); },
        [book](const std::string& user, json& profile) { book->overlay(user, profile); });
    // Takes profileOf, so the wardrobe service has to be added first.
    ts::addDemoEmoSlots(opts, userOf, profileOf, book);
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("demo", "demo1234");
    zt::linkTo(*proto);
  }
  void TearDown() override {
    // The client lets go of the link before the server behind it is destroyed.
    zt::unlink();
    proto.reset();
    pendingCalls.clear();
    emoWords = EmoWords{};
    emoWordsField = TextField{};
    ModalTest::TearDown();
  }
  // The reply of the one emote-slot call sent.
  json slotReply() {
    // Null if the dialog sent no call or more than one, or if the reply takes over 30 seconds. The
    // call's callback is not run here.
    if (pendingCalls.size() != 1) return nullptr;
    auto job = pendingCalls[0].job;
    if (!proto->waitFor([&] { return job->done.load(); }, 30000)) return nullptr;
    return job->result;
  }
  std::unique_ptr<ts::Protocol> proto;
  std::function<json(const std::string&)> profileOf;
};

TEST_F(EmoteSlotLink, ASavedSlotComesBackInTheProfile) {
  auto login = zt::logInCall("demo", "demo1234");
  ASSERT_TRUE(login->done.load());
  PROF = profileOf("demo");
  emoSlotOpen(2);
  // Cells are 64 pixels apart, so x 373 is the cell with index 2. It holds emotes[1], so the owned
  // emotes start at index 1.
  clickAt(240 + 64 * 2 + 5, 330);  // the second owned emote
  ASSERT_EQ(emoWords.code, PROF["emotes"][1]);
  emoWordsField.text = "Cứu với!";
  clickAt(300, 500);
  const json reply = slotReply();
  ASSERT_EQ(reply.value("ok", false), true) << reply.dump();
  const json want = {{"code", PROF["emotes"][1]}, {"words", "Cứu với!"}};
  EXPECT_EQ(reply["profile"]["emoSlots"][2], want);
  EXPECT_EQ(profileOf("demo")["emoSlots"][2], want) << "the next profile ask";
  // Eight slots, 0 to 7, which makes slot 8 below the first number out of range.
  EXPECT_EQ(profileOf("demo")["emoSlots"].size(), 8u);
}

TEST_F(EmoteSlotLink, AnEmoteTheAccountDoesNotOwnIsRefused) {
  std::string code;
  const json profile = {{"emotes", {"Q01"}}, {"emoSlots", {"Q01"}}};
  json slots = ts::demoEmoSlotsAfter(profile, 1, "Q99", "x", code);
  EXPECT_EQ(code, "NOT_OWNED");
  EXPECT_EQ(slots[0], (json{{"code", "Q01"}, {"words", ""}})) << "a bare code reads as a slot without words";
  ts::demoEmoSlotsAfter(profile, 8, "", "", code);
  EXPECT_EQ(code, "BAD_SLOT");
  // An empty code clears the slot, and the words given with it are dropped.
  slots = ts::demoEmoSlotsAfter(profile, 0, "", "bỏ", code);
  EXPECT_EQ(code, "");
  EXPECT_EQ(slots[0], (json{{"code", ""}, {"words", ""}}));
}

}  // namespace
