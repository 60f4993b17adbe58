// Match tests linked to a test server over real TLS on loopback.
#pragma once
#include <memory>

#include <functional>

#include "demo/rooms/rooms.h"
#include "link/link.h"
#include "match/match.h"
#include "match_support.h"
#include "support/server_link.h"

namespace zt {

// A bare test server that knows the account "an" (password "secret1").
class LinkedMatchTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    proto = std::make_unique<ts::Protocol>();
    proto->addAccount("an", "secret1");
    linkTo(*proto);
  }
  void TearDown() override {
    unlink();
    proto.reset();
    MatchTest::TearDown();
  }
  std::unique_ptr<ts::Protocol> proto;
};

// The test server with the demo rooms and their scripted match; the player
// "an" (level 3) starts in the lobby, no match id yet.
class DemoMatchLinkTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    ts::ProtocolOptions opts;
    match = ts::addDemoMatch(opts, [this] { return proto ? proto->port() : 0; });
    ts::addDemoRooms(
        opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [this](int peer) { return proto ? proto->idOf(peer) : std::string(); },
        [this](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); }, match);
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"an","level":3})");
    linkTo(*proto);
    myPid.clear();
    scene = Scene::Lobby;
  }
  void TearDown() override {
    unlink();
    if (proto) proto->stop();  // the hooks read `proto`
    proto.reset();
    match.reset();
    MatchTest::TearDown();
  }
  // Logs "an" in and says hello on the lobby link, until the server gives
  // the player its id.
  void logIn() {
    loggedIn = true;
    myName = "an";
    auto job = logInCall("an", "secret1");
    ASSERT_TRUE(job->done.load());
    ASSERT_EQ(job->status, 200) << job->result.dump();
    PROF = job->result["profile"];
    net.send({{"t", "hello"}, {"token", net.token}, {"name", myName}, {"cid", myCid}});
    ASSERT_TRUE(pumpUntil([] { return !myPid.empty(); }));
  }
  // A room of the player and a bot, created and started, until the match
  // scene runs.
  void startWithBot() {
    net.send({{"t", "room_create"}, {"name", "Phòng của An"}, {"mode", "FFA"}, {"cap", 4}});
    ASSERT_TRUE(pumpUntil([] { return scene == Scene::Room && room.is_object(); }));
    net.send({{"t", "room_add_bot"}});
    ASSERT_TRUE(pumpUntil([] { return room["players"].size() == 2; }));
    net.send({{"t", "room_start"}});
    ASSERT_TRUE(pumpUntil([] { return scene == Scene::Match; }));
  }
  // Frames of the match scene with the clock moving 20 ms a frame, the
  // server's events applied between them, until `pred` holds.
  bool play(const std::function<bool()>& pred) {
    return pumpUntil([&] {
      at(nowTicks() + 20);
      if (scene == Scene::Match) sceneMatch(0.02f);
      return pred();
    });
  }
  // The match frames the scripted match received with this opcode.
  std::vector<ts::MatchInput> inputsOf(uint16_t opcode) {
    std::vector<ts::MatchInput> out;
    for (const ts::MatchInput& m : match->inputs())
      if (m.opcode == opcode) out.push_back(m);
    return out;
  }
  std::unique_ptr<ts::Protocol> proto;
  std::shared_ptr<ts::DemoMatch> match;
};

}  // namespace zt
