// Couples in the whole client, headless, against the loopback test server,
// with a second player's client beside it: the dialog's modes, a proposal
// prompted and accepted, both couple pages, the anniversary and the
// break-up, drawn with the demo art.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "common/common.h"
#include "community/community.h"
#include "demo/social/social.h"
#include "link/link.h"
#include "net/net.h"
#include "profile/profile.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

// A couple call of the other player's client, waited for.
json coupleCall(ts::Protocol& proto, Net& other, const json& body) {
  auto job = other.request("POST", "/api/couple", body);
  if (!proto.waitFor([&] { return job->done.load(); }, 30000)) return nullptr;
  return job->result;
}

// The client under test plays bo, while an acts through a second connection. `couples` is the
// server's record of pairs, rings and anniversaries; the tests change it directly to bring about
// what no call of theirs does.
class CoupleFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    couples = std::make_shared<ts::DemoCouples>();
    // These hooks are built before serve(), so each checks `proto` before using it. `couples` is
    // captured by copy and so stays alive as long as the hooks that use it.
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    auto exists = [this](const std::string& u) { return proto && proto->hasAccount(u); };
    auto profileOf = [c = couples](const std::string& u) {
      json profile = {{"username", u}, {"level", 11}};
      c->finish(u, profile);
      return profile;
    };
    ts::addDemoPlayers(opts, {userOf, exists, profileOf, nullptr,
                              [c = couples](const std::string& u) { return c->publicView(u); }});
    // Steps the couple code wants done are posted to the server instead of being run on the spot.
    ts::addDemoCouples(opts, couples, userOf, exists, profileOf, [this](std::function<void(ts::Peer&)> step) {
      if (proto) proto->server().post(std::move(step));
    });
    // The options have to be complete before the server starts, and the accounts need the `proto`
    // that is there afterwards.
    serve();
    proto->addAccount("an", "secret1", R"({"username":"an","level":9})");
    proto->addAccount("bo", "secret2", R"({"username":"bo","level":6})");
    // an alone gets a ring, so an can propose and bo cannot. Its 15 comes back later as the
    // couple's grade.
    couples->giveRing("an", 15);
    saveSession("bo");
  }
  // Dialog and panel are globals that outlive the test object, so they are closed before the base
  // takes the rest down.
  void TearDown() override {
    closeDialog();
    closePanel();
    ClientFrameTest::TearDown();
  }
  // Draws a frame, checks that the couple dialog is still up, takes the picture and closes it with
  // Escape. A failed ASSERT leaves this helper alone, so the calling test goes on.
  void shotAndClose(const char* name) {
    ASSERT_TRUE(framePass());
    EXPECT_EQ(modal, Dialog::Couple) << name;
    shot(name);
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(modal, Dialog::None) << name;
  }
  // A missing couple or partner reads as empty text, so empty means single.
  static std::string partnerInProfile() { return jsonnum::str(jsonnum::at(PROF, "couple"), "partner", ""); }
  std::shared_ptr<ts::DemoCouples> couples;
};

TEST_F(CoupleFrame, ProposalAcceptedPagesAnniversaryAndBreakUp) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  // No name or password is typed: the session saved in SetUp signs bo in. The click that follows
  // needs the channels to be there.
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
  clickSlow(510, 300);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));

  // The modes a player opens by hand.
  openCoupleDlg(1, "an");
  shotAndClose("couple_mode1_proposal");
  openCoupleDlg(2, "an");
  shotAndClose("couple_mode2_ring");
  openCoupleDlg(6, "");
  shotAndClose("couple_mode6_ringname");
  openCoupleList({"Theo yêu cầu của an,", "bạn và an đã chia tay."});
  shotAndClose("couple_mode7_list");

  // an proposes from the other client; bo is asked and says yes.
  std::unique_ptr<Net> other = zt::otherClient(*proto, "an", "secret1");
  ASSERT_TRUE(other);
  const json sent = coupleCall(*proto, *other, {{"op", "request"}, {"name", "bo"}, {"msg", "Làm người yêu mình nhé?"}});
  ASSERT_EQ(sent.value("ok", false), true) << sent.dump();
  // bo does nothing here; the proposal arriving from the server has to open the dialog in mode 3
  // with the sender's name.
  ASSERT_TRUE(zt::framesUntil([] { return modal == Dialog::Couple && couple.mode == 3 && couple.name == "an"; }, 8000));
  ASSERT_TRUE(framePass());
  shot("couple_mode3_incoming");
  // The dialog is 393 by 305 and centred in 800 by 600, so its corner is at 203, 147 and the click
  // lands at 298, 412, on the button that accepts.
  clickSlow((800 - 393) / 2 + 95, (600 - 305) / 2 + 265);
  ASSERT_TRUE(zt::framesUntil([] { return modal == Dialog::Couple && couple.mode == 4; }, 8000));
  // The proposer's client must hear of the answer too, without asking.
  EXPECT_TRUE(zt::otherSaw(*other, "friend_event"));
  shotAndClose("couple_mode4_congrats");
  EXPECT_EQ(partnerInProfile(), "an");

  // an writes the note; bo's page shows the partner, the days and the note.
  const json noted = coupleCall(*proto, *other, {{"op", "note"}, {"name", ""}, {"msg", "Mãi bên nhau nhé"}});
  ASSERT_EQ(noted.value("ok", false), true) << noted.dump();
  openMyInfo(0);
  myInfoPage = "couple";
  // Partner, place and note are waited for together, so the picture is not taken with the page
  // half filled.
  ASSERT_TRUE(zt::framesUntil(
      [] {
        return couple.partnerUserName == "an" && couple.loc.is_object() &&
               jsonnum::str(jsonnum::at(PROF, "couple"), "note", "") == "Mãi bên nhau nhé";
      },
      8000));
  EXPECT_EQ(couple.loc["zedire"], true);
  ASSERT_TRUE(framePass());
  shot("couple_page_pair");
  // The same couple seen from an's side: the partner is bo, and the grade is that of the ring
  // given in SetUp.
  const json anView = coupleCall(*proto, *other, {{"op", "info"}, {"name", ""}, {"msg", ""}});
  const json& anCouple = anView["profile"]["couple"];
  EXPECT_EQ(anCouple["partner"], "bo");
  EXPECT_EQ(anCouple["note"], "Mãi bên nhau nhé");
  EXPECT_GT(anCouple["since"].get<int64_t>(), 0);
  EXPECT_EQ(anCouple["grade"], 15);

  // The next look brings the 100th day.
  couples->setAnniversary("bo", {{"day", 100}, {"gift", {{{"name", "Hoa hồng xanh"}, {"n", 1}}}}});
  // Zeroing the tick makes the next look due at once. The anniversary has to be set before that,
  // or the look would find nothing.
  couple.infoTick = 0;
  ASSERT_TRUE(zt::framesUntil([] { return modal == Dialog::Couple && couple.mode == 5; }, 8000));
  EXPECT_EQ(couple.lines.back(), "Quà kỷ niệm: Hoa hồng xanh x1 (đã vào túi đồ).");
  shotAndClose("couple_mode5_day");

  // an breaks up: both are single again.
  const json broken = coupleCall(*proto, *other, {{"op", "break"}, {"name", ""}, {"msg", ""}});
  ASSERT_EQ(broken.value("ok", false), true) << broken.dump();
  EXPECT_EQ(broken["profile"]["couple"]["partner"], "");
  // The news of the break-up must do both things at bo's end: empty the partner in the profile and
  // open the list dialog.
  ASSERT_TRUE(
      zt::framesUntil([] { return partnerInProfile().empty() && modal == Dialog::Couple && couple.mode == 7; }, 8000));
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(framePass());
  shot("couple_page_single");
  // Escape closed the dialog but not the page below it, which now shows bo as single.
  EXPECT_EQ(panel, Panel::MyInfo);
}

}  // namespace

namespace {

// The calls form one story, and each answer depends on the state left by those before it, so their
// order matters. Both players act through plain connections; the client's own screens are not
// started.
TEST_F(CoupleFrame, ServerRefusesWhatItsRulesForbid) {
  std::unique_ptr<Net> an = zt::otherClient(*proto, "an", "secret1");
  std::unique_ptr<Net> bo = zt::otherClient(*proto, "bo", "secret2");
  ASSERT_TRUE(an && bo);
  // Shortens a reply to one word or sentence: "ok", the server's error, or "?" when it failed
  // without giving one.
  auto call = [this](Net& who, const char* op, const char* name, const char* msg) {
    const json r = coupleCall(*proto, who, {{"op", op}, {"name", name}, {"msg", msg}});
    return r.value("ok", false) ? std::string("ok") : r.value("error", std::string("?"));
  };
  EXPECT_EQ(call(*an, "request", "nobody", ""), "USER_NOT_FOUND");
  EXPECT_EQ(call(*bo, "request", "an", ""), "NEED_RING");
  EXPECT_EQ(call(*an, "note", "", "x"), "NOT_COUPLE");
  EXPECT_EQ(call(*an, "cancel", "", ""), "Bạn chưa gửi lời cầu hôn nào.");
  EXPECT_EQ(call(*bo, "accept", "an", ""), "Lời cầu hôn này không còn nữa.");
  // With no name, refuse works as a switch: "1" turns proposals to bo off, so the next request
  // fails, and "0" lets them in again.
  EXPECT_EQ(call(*bo, "refuse", "", "1"), "ok");
  EXPECT_EQ(call(*an, "request", "bo", "Nhé?"), "PROPOSE_REFUSED");
  EXPECT_EQ(call(*bo, "refuse", "", "0"), "ok");
  EXPECT_EQ(call(*an, "request", "bo", "Nhé?"), "ok");
  EXPECT_EQ(call(*an, "request", "bo", "Nhé nhé?"), "ok") << "a second click sends again";
  EXPECT_EQ(call(*bo, "accept", "an", ""), "ok");
  EXPECT_EQ(call(*an, "request", "bo", ""), "ALREADY_COUPLE");
  // The ten words are 40 characters with their blanks; written twice with a blank between they
  // make 81, well over the limit.
  EXPECT_EQ(call(*bo, "note", "", "Một hai ba bốn năm sáu bảy tám chín mười một hai ba bốn năm sáu bảy tám chín mười"),
            "Lời nhắn đôi tối đa 40 chữ.");
  // an's ring is now a 3, but the pair keeps the grade 15 of the wedding, so naming the ring still
  // works.
  couples->giveRing("an", 3);
  EXPECT_EQ(call(*an, "ringname", "", "Sao"), "ok") << "the grade was fixed when they married";
  EXPECT_EQ(call(*bo, "break", "", ""), "ok");
  // bo's break ended it for both, so an has no couple left to leave.
  EXPECT_EQ(call(*an, "break", "", ""), "NOT_COUPLE");
}

}  // namespace
