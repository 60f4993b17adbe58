/*
 * Lets tests drive the modal dialogs without a window loop or a server. SetUp opens a canvas, a
 * pack of flat-coloured buttons and a fixed tick clock. The input helpers then write to the global
 * input state, run modals() and reset the input, so each action lasts only for its own frames.
 * What the dialogs did is read back from the text cache and the log of sent messages.
 */
#include "guild_fixture.h"

#include "app/app.h"
#include "community/community.h"
#include "records/records.h"
#include "modals/modals.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/clicks.h"

namespace zt {

namespace {

ColourSheet guildButton(const char* name) {
  const SDL_Color grey{90, 90, 90, 255};
  return {name, 60, 24, {grey, grey, grey, grey}};
}

}  // namespace

// The pack is opened after the canvas because it needs the canvas's renderer. A fixture with other
// art, such as the couple one, has to replace this whole step.
void GuildTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open()) << SDL_GetError();
  const std::vector<ColourSheet> sheets = {
      guildButton("V/Etc/BtYes"),         guildButton("V/Etc/BtNo"),
      guildButton("V/Etc/BtOk"),          guildButton("V/Etc/BtCancel"),
      guildButton("V/MyInfo/MP_BtExit"),  guildButton("V/MyInfo/MP_BtGuildMake"),
      guildButton("V/MyInfo/MP_BtGuildEXIT"), guildButton("V/MyInfo/MP_BtMembersecede"),
      guildButton("V/MyInfo/MP_Btwaitcancel"), guildButton("V/MyInfo/MP_BtGuildentry"),
      {"V/MyInfo/MP_BtGuildControl-approval", 40, 20, {{40, 160, 60, 255}}},
      {"V/Etc/Dlg_Notice_Ret", 296, 250, {{20, 40, 90, 255}}},
  };
  ASSERT_TRUE(openPack(dataDir(), canvas.renderer, colourSheetEntries(sheets)));
  platform::setTestTicks(100000);
  canvasRect = SDL_Rect{0, 0, 800, 600};
  scene = Scene::Lobby;
  guildChatField = guildMemberSearchField = guildNoticeField = TextField{};
  guildNameField = guildIntroField = guildSearchField = guildRenameField = TextField{};
  myName = "Tester";
  idle();
}

void GuildTest::TearDown() {
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

// Also clears the sound and click latches and parks the pointer in the top left corner, so that no
// dialog in the middle is hovered.
void GuildTest::idle() {
  in.click = in.leftPressed = in.leftHeld = in.doubleClick = in.rightClick = in.enter = in.escape = false;
  in.wheel = 0;
  in.text.clear();
  in.keys.clear();
  in.x = in.y = 1;
  uiSoundLatch = 0;
  clickTaken = false;
}

void GuildTest::frame() { modals(); }

void GuildTest::clickAt(int x, int y) {
  idle();
  // The latches are cleared for every frame of the click, since one left set would carry over into
  // the next frame.
  clickFrames(x, y, [] {
    uiSoundLatch = 0;
    clickTaken = false;
    modals();
  });
  idle();
}

void GuildTest::keys(bool enter, bool escape) {
  idle();
  in.enter = enter;
  in.escape = escape;
  modals();
  idle();
}

// The test clock stands still unless moved. It jumps 5000 ticks before Enter, so the question has
// been open for a while when it is answered.
void GuildTest::confirmYes() {
  platform::setTestTicks(nowTicks() + 5000);
  keys(true, false);
}

// An empty op matches every guild message; otherwise the op must be equal.
std::vector<json> GuildTest::sentGuild(const std::string& op) const {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == "guild" && (op.empty() || m.value("op", std::string()) == op)) out.push_back(m);
  return out;
}

bool GuildTest::drawn(const std::string& text, int size, Color c, bool bold) { return textCached(text, size, c, bold); }

// Tester always comes first and counts as a member: guildOf("master", 3) lists Tester, m1 and m2.
// For any other role the master is "Khoa", who is not in the list.
json GuildTest::guildOf(const std::string& role, int members) {
  json list = json::array({{{"name", "Tester"}, {"role", role}, {"level", 9}, {"zedire", true}}});
  for (int i = 1; i < members; ++i)
    list.push_back({{"name", "m" + std::to_string(i)}, {"role", "member"}, {"level", 3}, {"zedire", i % 2 == 0}});
  return {{"id", "g1"}, {"name", "Sao Mai"}, {"master", role == "master" ? "Tester" : "Khoa"}, {"myRole", role},
          {"members", members}, {"cap", 50}, {"list", list}, {"apply", json::array()}};
}

}  // namespace zt
