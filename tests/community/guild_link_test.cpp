// Two players on one loopback test server: demo founds a guild that
// approves its members, demo2 finds it and applies, demo accepts from the
// panel, demo2's chat line reaches demo, and demo promotes, then expels
// demo2, each step decided by the server and pushed back.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/common.h"
#include "community/community.h"
#include "demo/social/social.h"
#include "guild_fixture.h"
#include "input/input.h"
#include "link/link.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "support/server_link.h"

namespace {

constexpr int kGx = 122, kGy = 73;

// The next event of type t the other client receives; null after 30 s.
json guildEventOf(Net& other, const std::string& t) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    json ev;
    while (other.poll(ev))
      if (ev.value("t", std::string()) == t) return ev;
    if (std::chrono::steady_clock::now() >= end) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

const json* listedMember(const std::string& name) {
  const json& list = jsonnum::at(guildState.myGuild, "list");
  if (!list.is_array()) return nullptr;
  for (const json& m : list)
    if (jsonnum::str(m, "name", "") == name) return &m;
  return nullptr;
}

class GuildLink : public zt::GuildTest {
 protected:
  void SetUp() override {
    GuildTest::SetUp();
    ts::ProtocolOptions opts;
    ts::addDemoGuilds(
        opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [this](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); });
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
  // On the panel's tab `tab`, types `text` into `field` and presses Enter;
  // the field is emptied as the line goes out.
  void enterOnTab(int32_t tab, TextField& field, const std::string& text) {
    guildState.guildTab = tab;
    frame();
    field.text = text;
    setFocus(&field);
    keys(true, false);
    EXPECT_TRUE(field.text.empty());
  }
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(GuildLink, FoundApplyAcceptChatPromoteKick) {
  loggedIn = true;
  myName = "demo";
  auto job = zt::logInCall("demo", "demo1234");
  ASSERT_TRUE(job->done.load());
  ASSERT_EQ(job->status, 200) << job->result.dump();
  std::unique_ptr<Net> other = zt::otherClient(*proto, "demo2", "demo1234");
  ASSERT_TRUE(other);

  // demo founds a guild whose members are approved.
  guildMakeOpen();
  guildNameField.text = "Mây Trắng";
  clickAt(440, 255);
  setFocus(&guildNameField);
  keys(true, false);
  ASSERT_TRUE(zt::pumpUntil([] { return jsonnum::str(guildState.myGuild, "myRole", "") == "master"; }));
  EXPECT_EQ(modal, Dialog::None);
  const std::string gid = jsonnum::str(guildState.myGuild, "id", "");

  // demo2 finds it and applies.
  ASSERT_TRUE(other->send({{"t", "guild"}, {"op", "search"}, {"q", "Mây"}}));
  const json found = guildEventOf(*other, "guild_list");
  ASSERT_EQ(found["list"].size(), 1u) << found.dump();
  EXPECT_EQ(found["list"][0]["open"], false);
  ASSERT_TRUE(other->send({{"t", "guild"}, {"op", "apply"}, {"gid", gid}}));
  ASSERT_TRUE(zt::pumpUntil([] { return jsonnum::at(guildState.myGuild, "apply").size() == 1; }));

  // demo accepts on the applications tab.
  openPanel(Panel::Guild);
  guildState.guildTab = 3;
  frame();
  clickAt(kGx + 454 + 5, kGy + 106 + 6);
  ASSERT_TRUE(zt::pumpUntil([] { return listedMember("demo2") != nullptr; }));

  // demo2's chat line reaches demo.
  ASSERT_TRUE(other->send({{"t", "gchat"}, {"text", "Chào cả hội!"}}));
  ASSERT_TRUE(zt::pumpUntil([] {
    return !guildState.chat.empty() && guildState.chat.back().sender == "demo2" &&
           guildState.chat.back().text == "Chào cả hội!";
  }));

  // demo answers from the chat tab: the line reaches demo2 as a guild chat
  // line from demo, the server sends it back to demo, and the field is
  // emptied.
  enterOnTab(2, guildChatField, "Chào bạn mới!");
  ASSERT_TRUE(zt::pumpUntil([] {
    return !guildState.chat.empty() && guildState.chat.back().sender == "demo" &&
           guildState.chat.back().text == "Chào bạn mới!";
  }));
  json heard = guildEventOf(*other, "chat");
  while (heard.is_object() && heard.value("text", "") != "Chào bạn mới!") heard = guildEventOf(*other, "chat");
  ASSERT_TRUE(heard.is_object()) << "demo2 never heard demo's line";
  EXPECT_EQ(heard.value("scope", ""), "guild");
  EXPECT_EQ(heard.value("from", ""), "demo");

  // The master posts a notice from the notice tab; the server keeps it.
  enterOnTab(1, guildNoticeField, "Tối nay họp hội lúc 8 giờ.");
  ASSERT_TRUE(zt::pumpUntil([] { return jsonnum::str(guildState.myGuild, "notice", "") == "Tối nay họp hội lúc 8 giờ."; }));
  ASSERT_TRUE(zt::pumpUntil([] { return toastText == "Đã đăng thông báo."; }));

  // demo promotes demo2, then expels them.
  guildState.guildTab = 0;
  frame();
  clickAt(kGx + 250, kGy + 100 + 24 + 8);
  ASSERT_EQ(guildState.selected, "demo2");
  clickAt(kGx + 380, kGy + 355);  // "Phong phó"
  ASSERT_TRUE(zt::pumpUntil([] {
    const json* m = listedMember("demo2");
    return m && jsonnum::str(*m, "role", "") == "officer";
  }));
  frame();
  clickAt(kGx + 330, kGy + 355);  // "Đuổi" beside "Bãi phó"
  ASSERT_EQ(modal, Dialog::Confirm);
  confirmYes();
  ASSERT_TRUE(zt::pumpUntil([] { return listedMember("demo2") == nullptr; }));
  // demo2's last panel shows no guild.
  json push = guildEventOf(*other, "guild");
  while (push.is_object() && jsonnum::at(push, "g").is_object()) push = guildEventOf(*other, "guild");
  ASSERT_TRUE(push.is_object());
  EXPECT_TRUE(push["g"].is_null());
}

}  // namespace
