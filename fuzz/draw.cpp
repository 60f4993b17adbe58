// Server events and replies applied to the whole client, then one whole
// frame drawn (the frame loop's pass: scene, panels, dialogs, overlays) on
// the software renderer of SDL's dummy video driver: the numbers a message
// brings are read while drawing too. The input:
// - byte 0: the scene (its number modulo the scene count);
// - byte 1: the dialog over it, from the dialogs that show server state;
// - byte 2: the full-screen panel (0 none, 1-5) and, in its high bits, the
//   mini-game of dialog 44 (plant tree, pet care, marble board);
// - then lines of JSON text: an event {"t": …} goes to the dispatcher as the
//   frame loop applies it (a member of the wrong type throws and is caught
//   there), a reply {"path": …, "reply": {…}} to the frame loop's reply step.
// The client starts once, logged in, with the demo packs and without any
// network (the lobby link points at a closed port); each input starts from
// the account's records emptied.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/app.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "common/common.h"

namespace {

// The dialogs that draw what a server message brought, and none.
constexpr Dialog kDialogs[] = {
    Dialog::None,
    Dialog::PlayerMenu,
    Dialog::RoomInfo,
    Dialog::SelectMap,
    Dialog::MatchResult,
    Dialog::TowerStages,
    Dialog::ChooseMap,
    Dialog::Whisper,
    Dialog::RoomInvite,
    Dialog::EggBasket,
    Dialog::CouponShop,
    Dialog::SendGift,
    Dialog::PresentReceived,
    Dialog::Mail,
    Dialog::BombList,
    Dialog::BearGame,
    Dialog::Lottery,
    Dialog::BigLuckBox,
    Dialog::EmotionSlot,
    Dialog::RenameCharacter,
    Dialog::Couple,
    Dialog::EventGame,
};

bool started = false;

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
  pendingCalls.push_back({job, nullptr, "", line.value("path", std::string())});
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
  scene = static_cast<Scene>(view[0] % kSceneCount);
  switchDialog(kDialogs[view[1] % std::size(kDialogs)]);
  const Panel p = static_cast<Panel>((view[2] & 7) % kPanelCount);
  if (p == Panel::None)
    closePanel();
  else
    openPanel(p);
  eventGame = 1 + (view[2] >> 3) % 3;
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
  framePass();
  return 0;
}
