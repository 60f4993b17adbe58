// Two players on the loopback test server: a letter and a whisper reach
// the other account, and a block stops the blocked player's whispers.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/common.h"
#include "community/community.h"
#include "demo/social/social.h"
#include "input/input.h"
#include "link/link.h"
#include "modals/modals.h"
#include "net/net.h"
#include "records/records.h"
#include "support/modals_fixture.h"
#include "support/server_link.h"

namespace {

// The next event of type t the other client receives; null after 30 s.
json nextEventOf(Net& other, const std::string& t) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    json ev;
    while (other.poll(ev))
      if (ev.value("t", std::string()) == t) return ev;
    if (std::chrono::steady_clock::now() >= end) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Events and finished calls applied as the frame loop does, until pred.
bool serveUntil(const std::function<bool()>& pred) {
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

json otherCall(ts::Protocol& proto, Net& other, const json& body) {
  auto job = other.request("POST", "/api/notes", body);
  if (!proto.waitFor([&] { return job->done.load(); }, 30000)) return nullptr;
  return job->result;
}

class MailLink : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/NM/Dlg_NM-MsgBt_Send", 100, 28, {{40, 160, 60, 255}, {}, {}, {}}}});
    ts::ProtocolOptions opts;
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    ts::addDemoMail(
        opts, userOf, [this](const std::string& u) { return proto && proto->hasAccount(u); },
        [this](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); });
    ts::addDemoSocial(opts, userOf, false);
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("demo", "demo1234", R"({"username":"demo","level":7})");
    proto->addAccount("demo2", "demo1234", R"({"username":"demo2","level":5})");
    zt::linkTo(*proto);
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    pendingCalls.clear();
    ModalTest::TearDown();
  }
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(MailLink, ALetterAndAWhisperArriveUntilTheSenderIsBlocked) {
  loggedIn = true;
  myName = "demo";
  auto job = zt::logInCall("demo", "demo1234");
  ASSERT_TRUE(job->done.load());
  ASSERT_EQ(job->status, 200) << job->result.dump();
  std::unique_ptr<Net> other = zt::otherClient(*proto, "demo2", "demo1234");
  ASSERT_TRUE(other);

  // A letter written in the mail window.
  openDialog(Dialog::Mail);
  noteResetWindow();
  notes.tab = 1;
  notes.toField.text = "demo2";
  notes.textField.text = "Tối nay chơi nhé!";
  clickAt(310, 480);
  ASSERT_TRUE(serveUntil([] { return toastText == "Đã gửi thư cho demo2 (tem 10 vàng)."; })) << toastText;
  const json pushed = nextEventOf(*other, "note_new");
  EXPECT_EQ(pushed["n"], 1);
  const json box = otherCall(*proto, *other, {{"op", "list"}});
  ASSERT_EQ(box["notes"].size(), 1u) << box.dump();
  EXPECT_EQ(box["unread"], 1);
  EXPECT_EQ(box["notes"][0]["from"], "demo");
  EXPECT_FALSE(box["notes"][0]["read"].get<bool>());

  // A whisper from the dialog reaches demo2, and its answer reaches demo.
  openWhisper("demo2");
  pmField.text = "Có đó không?";
  keys(true, false);
  EXPECT_EQ(nextEventOf(*other, "pm")["text"], "Có đó không?");
  other->send({{"t", "pm"}, {"to", "demo"}, {"text", "Có!"}});
  ASSERT_TRUE(serveUntil([] { return pmLog["demo2"].size() == 2; }));

  // demo blocks demo2: demo2's next whisper never arrives. demo's own
  // later whisper is the mark that the server has passed it by.
  brSet("demo2", "", true);
  ASSERT_TRUE(serveUntil([] { return blockedNames.count("demo2") > 0; }));
  EXPECT_FALSE(pmLog.count("demo2"));
  const size_t whispersBefore = proto->framesOf(0x0410).size();
  other->send({{"t", "pm"}, {"to", "demo"}, {"text", "Sao chặn mình?"}});
  ASSERT_TRUE(proto->waitFor([&] { return proto->framesOf(0x0410).size() > whispersBefore; }, 30000));
  net.send({{"t", "pm"}, {"to", "Sóc Nâu"}, {"text", "mốc"}});
  ASSERT_TRUE(serveUntil([] { return pmLog.count("Sóc Nâu") > 0; }));
  EXPECT_FALSE(pmLog.count("demo2"));
}

}  // namespace
