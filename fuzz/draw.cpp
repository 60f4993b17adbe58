// Server events and replies applied to the whole client, then one whole
// frame drawn (the frame loop's pass: scene, panels, dialogs, overlays) on
// the software renderer of SDL's dummy video driver: the numbers a message
// brings are read while drawing too. The input:
// - byte 0: the scene (its number modulo the scene count);
// - byte 1: the dialog over it (its number modulo the dialog count; 0 none);
// - byte 2: the full-screen panel (0 none, 1-5) and, in its high bits, the
//   mini-game of the event game dialog (plant tree, pet care, marble board)
//   and the sub-pages of the panels and dialogs (kSubPages);
// - then lines of JSON text: an event {"t": …} goes to the dispatcher as the
//   frame loop applies it (a member of the wrong type throws and is caught
//   there), a reply {"path": …, "reply": {…}} through the frame loop's reply
//   step to the callback of the screen that asked for that path on entering
//   (to the shared step alone when no screen asked).
// The client starts once, logged in, with the demo packs and without any
// network (the lobby link points at a closed port); each input starts from
// the account's records emptied. After the lines the clock runs on: frames a
// few hundred ms apart with the arrows and Space held, and one five seconds
// on. A frame slower than kFrameLimitMs of processor time, or longer than
// kFrameWallLimitMs by the wall clock, stops the run as a crash does.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/app.h"
#include "community/community.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "profile/profile.h"
#include "records/records.h"
#include "common/common.h"

namespace {

// The sub-pages a panel or dialog shows, one of which is set for each input:
// the personal info screen's tabs and the pages of its profile and bag tabs,
// the guild panel's tabs, the mail window's pages, the other player's
// profile and the rankings board's tabs.
struct SubPage {
  int32_t infoTab;       // the personal info screen: 0 profile, 1 items, 2 guild
  const char* infoPage;  // its profile tab's page
  const char* bagPage;   // its items tab's page
  int32_t guildTab;      // the guild panel's page
  int32_t mailTab;       // the mail window: 0 received, 1 write
  int32_t profileTab;    // another player's profile: 0 info, 1 couple
  int32_t rankTab;       // the rankings board: 0 season points, 1 levels
};
constexpr SubPage kSubPages[] = {
    {0, "bio", "deco", 0, 0, 0, 0},   {0, "couple", "prem", 1, 1, 1, 1}, {0, "match", "char", 2, 0, 0, 0},
    {0, "title", "emo", 3, 1, 1, 1},  {0, "lad", "slot", 0, 0, 0, 0},    {0, "lsn", "deco", 1, 1, 1, 1},
    {1, "bio", "deco", 2, 0, 0, 0},   {1, "bio", "prem", 3, 1, 1, 1},    {1, "bio", "char", 0, 0, 0, 0},
    {1, "bio", "emo", 1, 1, 1, 1},    {1, "bio", "slot", 2, 0, 0, 0},    {2, "bio", "deco", 0, 1, 1, 1},
    {2, "bio", "deco", 1, 0, 0, 0},   {2, "bio", "deco", 2, 1, 1, 1},    {2, "bio", "deco", 3, 0, 0, 0},
};

void showSubPage(const SubPage& p) {
  myInfo.tab = p.infoTab;
  myInfoPage = p.infoPage;
  myInfo.subTab = p.bagPage;
  guildState.guildTab = p.guildTab;
  notes.tab = p.mailTab;
  userView.tab = p.profileTab;
  rankBoard.tab = p.rankTab;
}

bool started = false;

// The longest a frame may take; a slower one is a finding (a loop over a
// count from outside, a shape as large as the number it was given).
constexpr int64_t kFrameLimitMs = 250;
// The longest a frame may last by the wall clock: a frame that waits (a
// sleep or a blocking call over a number from outside) costs the drawing
// thread no processor time. Loose enough for a loaded machine.
constexpr int64_t kFrameWallLimitMs = 2000;

// The processor time of this thread, in ms: what a frame costs, whatever
// else the machine runs meanwhile.
int64_t threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

// The monotonic wall clock, in ms.
int64_t wallMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

void timedFrame() {
  const int64_t from = threadMs(), wallFrom = wallMs();
  framePass();
  const int64_t ms = threadMs() - from, wall = wallMs() - wallFrom;
  if (ms > kFrameLimitMs) {
    std::fprintf(stderr, "a frame took %lld ms\n", static_cast<long long>(ms));
    std::abort();
  }
  if (wall > kFrameWallLimitMs) {
    std::fprintf(stderr, "a frame lasted %lld ms by the wall clock\n", static_cast<long long>(wall));
    std::abort();
  }
}

// SDL's keyboard as the input step reads it: these keys down or up.
void holdKeys(std::initializer_list<SDL_Scancode> keys, bool down) {
  Uint8* state = const_cast<Uint8*>(SDL_GetKeyboardState(nullptr));
  for (SDL_Scancode sc : keys) state[sc] = down;
}

void pressSpace() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  e.key.keysym.scancode = SDL_SCANCODE_SPACE;
  e.key.state = SDL_PRESSED;
  SDL_PushEvent(&e);
}

void apply(const json& ev) {
  try {
    handle(ev);
  } catch (const std::exception&) {
  }
}

void reply(const json& line) {
  auto job = std::make_shared<HttpJob>();
  job->status = 200;
  job->result = line.contains("reply") ? line["reply"] : json();
  job->done = true;
  const json& p = line["path"];
  const std::string path = p.is_string() ? p.get<std::string>() : std::string();
  // The screen's own request for the path takes the reply, as its real one
  // would; without one, the shared step alone reads it.
  for (PendingCall& c : pendingCalls)
    if (c.path == path && c.callback) {
      c.job = job;
      return;
    }
  pendingCalls.push_back({job, nullptr, "", path});
}

void freshSession(const uint8_t* view) {
  forgetAccountRecords();
  pendingCalls.clear();
  netSentLog.clear();
  netRequestLog.clear();
  channel = json{{"id", "f1"}, {"name", "Tự do 1"}};
  room = nullptr;
  roomList = json::array();
  channelUsers = json::array();
  loggedIn = true;
  myName = "An";
  myCid = "C00";
  myPid = "p1";
  PROF = json{{"username", "An"}, {"level", 7}, {"gold", 1200}};
  goScene(static_cast<Scene>(view[0] % kSceneCount));
  switchDialog(static_cast<Dialog>(view[1] % kDialogCount));
  const Panel p = static_cast<Panel>((view[2] & 7) % kPanelCount);
  if (p == Panel::None)
    closePanel();
  else
    openPanel(p);
  eventGame = 1 + (view[2] >> 3) % 3;
  showSubPage(kSubPages[(view[2] >> 3) % std::size(kSubPages)]);
  fishing.boxOpen = false;
  // The screens ask for what they show on entering.
  timedFrame();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // A home of its own: the data folder with the demo packs, and the marker
  // that sends start-up to the login screen instead of the updater.
  const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                          : std::filesystem::temp_directory_path();
  const std::filesystem::path home = base / ("zx_fuzz_draw_" + std::to_string(getpid()));
  const std::filesystem::path data = home / "Korvane" / "data";
  std::filesystem::create_directories(data);
  // The home goes with the process (a finding's abort keeps it to look at).
  static const std::filesystem::path made = home;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(made, ec);
  });
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  for (const auto& [file, entries] : mkpack::demoPacks()) mkpack::writePack((data / file).string(), entries);
  mkpack::writeFile((data / "BAN_THU.txt").string(), "");
  platform::setTestTicks(100000);
  platform::setTestUnix(kServerOpensAt + 3600);
  started = startUp() == -1;
  BNetEndpoint nowhere;
  nowhere.lobbyHost = "127.0.0.1";
  nowhere.lobbyPort = 1;
  net.bnet = std::make_unique<BNet>(net, nowhere);
  startFrameLoop();
  // Each scene drawn once before the first input: what its first frame
  // loads is not charged to a frame of an input.
  for (int32_t sc = 0; started && sc < kSceneCount; ++sc) {
    scene = static_cast<Scene>(sc);
    framePass();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!started || size < 3) return 0;
  freshSession(data);
  std::string_view in(reinterpret_cast<const char*>(data) + 3, size - 3);
  while (!in.empty()) {
    const size_t end = in.find('\n');
    const std::string_view line = in.substr(0, end);
    in.remove_prefix(end == std::string_view::npos ? in.size() : end + 1);
    const json j = json::parse(line, nullptr, false);
    if (!j.is_object()) continue;
    if (j.contains("path"))
      reply(j);
    else
      apply(j);
  }
  timedFrame();
  // The clock runs on, the player moving and pressing Space, then the views
  // that wait (the result dialog, every "time since") are drawn past their wait.
  pressSpace();
  holdKeys({SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN, SDL_SCANCODE_SPACE}, true);
  platform::advanceTestTicks(300);
  timedFrame();
  holdKeys({SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN}, false);
  holdKeys({SDL_SCANCODE_LEFT, SDL_SCANCODE_UP}, true);
  platform::advanceTestTicks(400);
  timedFrame();
  holdKeys({SDL_SCANCODE_LEFT, SDL_SCANCODE_UP, SDL_SCANCODE_SPACE}, false);
  platform::advanceTestTicks(5000);
  timedFrame();
  return 0;
}
