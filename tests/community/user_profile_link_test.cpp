// Two players on one loopback test server: demo opens demo2's profile from
// the player menu of a chat name and asks for friendship; demo2 sees the
// request in demo's record and accepts; both records then say "friend", and
// demo's open profile, reloaded by the pushed event, offers the removal.
#include <gtest/gtest.h>

#include "common/common.h"
#include "community/community.h"
#include "demo/social/social.h"
#include "gfx/gfx.h"
#include "guild_fixture.h"
#include "input/input.h"
#include "link/link.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "support/server_link.h"

namespace {

// Finished calls applied as the frame loop does, with the events, until pred.
bool profileServedUntil(const std::function<bool()>& pred) {
  return zt::pumpUntil([&] {
    for (size_t i = 0; i < pendingCalls.size();) {
      if (!pendingCalls[i].job->done.load()) {
        ++i;
        continue;
      }
      PendingCall call = std::move(pendingCalls[i]);
      pendingCalls.erase(pendingCalls.begin() + static_cast<std::ptrdiff_t>(i));
      if (call.callback) call.callback(call.job->result);
    }
    return pred();
  });
}

// The record of `name` as the other client's server call returns it.
json recordSeenBy(ts::Protocol& proto, Net& other, const std::string& name) {
  auto job = other.request("GET", "/api/user?name=" + name, nullptr);
  if (!proto.waitFor([&] { return job->done.load(); }, 30000)) return nullptr;
  return job->result;
}

std::string relOfShown() { return jsonnum::str(userView.user, "rel", ""); }

class ProfileLink : public zt::GuildTest {
 protected:
  void SetUp() override {
    zt::DataDirTest::SetUp();
    ASSERT_TRUE(canvas.open()) << SDL_GetError();
    const SDL_Color green{40, 150, 70, 255};
    ASSERT_TRUE(zt::openPack(dataDir(), canvas.renderer,
                             zt::colourSheetEntries({{"V/MyInfo/UP_BtAddFriends", 60, 24, {green, green, green, green}}})));
    platform::setTestTicks(100000);
    canvasRect = SDL_Rect{0, 0, 800, 600};
    scene = Scene::Lobby;
    userView = UserView{};
    idle();
    ts::ProtocolOptions opts;
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    auto exists = [this](const std::string& u) { return proto && proto->hasAccount(u); };
    auto relationOf = ts::addDemoSocial(opts, userOf, false, exists, [this](std::function<void(ts::Peer&)> step) {
      if (proto) proto->server().post(std::move(step));
    });
    ts::addDemoPlayers(opts, {userOf, exists, [](const std::string& u) { return json{{"username", u}, {"level", 6}}; },
                              relationOf, nullptr});
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("demo", "demo1234", R"({"username":"demo","level":7})");
    proto->addAccount("demo2", "demo1234", R"({"username":"demo2","level":5})");
    zt::linkTo(*proto);
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    pendingCalls.clear();
    GuildTest::TearDown();
  }
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(ProfileLink, RequestAcceptedFromTheProfile) {
  loggedIn = true;
  myName = "demo";
  blockRepOn = true;
  auto job = zt::logInCall("demo", "demo1234");
  ASSERT_TRUE(job->done.load());
  ASSERT_EQ(job->status, 200) << job->result.dump();
  std::unique_ptr<Net> other = zt::otherClient(*proto, "demo2", "demo1234");
  ASSERT_TRUE(other);
  // As every client does once logged in; the server counts demo2 online from it.
  other->send({{"t", "friends"}});
  ASSERT_TRUE(zt::otherSaw(*other, "friends"));

  // The player menu of demo2's chat name: its "Xem thông tin" opens the profile.
  brState = BrState{};
  brState.playerMenuName = "demo2";
  brState.playerMenuX = 300;
  brState.playerMenuY = 200;
  openDialog(Dialog::PlayerMenu);
  frame();
  ASSERT_TRUE(drawn("Xem thông tin", 12, kWhite, true));
  clickAt(362, 200 + 4 + 21 * 2 + 10);
  ASSERT_EQ(panel, Panel::Profile);
  ASSERT_EQ(userView.name, "demo2");
  ASSERT_TRUE(profileServedUntil([] { return userView.user.is_object(); }));
  EXPECT_EQ(relOfShown(), "none");
  EXPECT_EQ(userView.user["zedire"], true);

  // The add-friend button sends the request; demo2's view of demo now offers to accept.
  frame();
  clickAt(597 + 10, 504 + 10);
  ASSERT_TRUE(proto->waitFor([&] { return recordSeenBy(*proto, *other, "demo")["user"]["rel"] == "in"; }, 30000));
  const json demoAsSeen = recordSeenBy(*proto, *other, "demo");
  ASSERT_TRUE(zt::otherSaw(*other, "friend_event"));
  // Drawn as demo2's client would draw it.
  const json shown = userView.user;
  userView.user = demoAsSeen["user"];
  frame();
  EXPECT_TRUE(drawn("ĐỒNG Ý", 10, kWhite, true));
  userView.user = shown;

  // demo2 accepts: demo's open profile reloads on the pushed event.
  other->send({{"t", "friend"}, {"op", "accept"}, {"name", "demo"}});
  ASSERT_TRUE(profileServedUntil([] { return relOfShown() == "friend"; })) << userView.user.dump();
  frame();
  EXPECT_TRUE(drawn("XOÁ BẠN", 11, kWhite, true));
  EXPECT_EQ(recordSeenBy(*proto, *other, "demo")["user"]["rel"], "friend");
  // The own record carries the gold; an unknown name is not found.
  EXPECT_TRUE(recordSeenBy(*proto, *other, "demo2")["user"].contains("coins"));
  EXPECT_EQ(recordSeenBy(*proto, *other, "Nobody")["error"], "USER_NOT_FOUND");
}

}  // namespace
