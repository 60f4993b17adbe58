// Server events through the dispatcher, as the frame loop applies them
// (inside its guard: a member of the wrong type throws and is logged). The
// first byte picks where the events come from:
// - even: lines of JSON text, as the WebSocket link and the JSON push carry
//   them; the second byte picks the scene they arrive in;
// - odd: raw server frames ([u16 opcode][u16 length][payload] each,
//   little-endian) through the decoder, whose events then go to the
//   dispatcher, as the protocol client delivers them.
// Each input starts from a fresh session state.
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "bnet/codec/codec.h"
#include "bnet/codec/translators.h"
#include "bnet/dispatch/dispatch.h"
#include "bnet/features/features.h"
#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"

namespace {

void apply(const json& ev) {
  try {
    handle(ev);
  } catch (const std::exception&) {
  }
}

void resetSession(Scene inScene) {
  PROF = nullptr;
  profileSeen = false;
  channel = nullptr;
  chTab = "free";
  rpgChannel = false;
  channels = json::array();
  roomList = json::array();
  channelUsers = json::array();
  channelUserCount = 0;
  room = nullptr;
  pendingJoinCode.clear();
  practiceAfterJoin = false;
  chatLobby.clear();
  chatRoom.clear();
  blockedNames.clear();
  megaQueue.clear();
  loggedIn = true;
  myName = "An";
  myCid = "C01";
  myPid = "p1";
  scene = inScene;
  closeDialog();
  closePanel();
  pendingCalls.clear();
  netSentLog.clear();
  netRequestLog.clear();
  bnet::forget_friends();
}

void jsonLines(std::string_view in) {
  while (!in.empty()) {
    size_t end = in.find('\n');
    std::string_view line = in.substr(0, end);
    in.remove_prefix(end == std::string_view::npos ? in.size() : end + 1);
    json ev = json::parse(line, nullptr, false);
    if (!ev.is_discarded()) apply(ev);
  }
}

void rawFrames(std::string_view in) {
  bnet::MatchCache cache;
  while (in.size() >= 4) {
    uint16_t opcode = uint16_t(uint8_t(in[0]) | uint8_t(in[1]) << 8);
    size_t len = uint8_t(in[2]) | uint8_t(in[3]) << 8;
    in.remove_prefix(4);
    std::string_view payload = in.substr(0, len);
    in.remove_prefix(payload.size());
    std::vector<json> events;
    bnet::from_frame(opcode, payload, cache, events);
    for (const json& ev : events) apply(ev);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setTestTicks(100000);
  // Handlers that save a setting or forget the session write here.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zx_fuzz_handle_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  for (std::string* p : {&windowPath, &volumePath, &loaTranPath, &keymapPath, &padmapPath, &macroPath, &macCtrlPath,
                         &seasonFxPath, &sessionPath})
    *p = (dir / "settings.txt").string();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  resetSession(static_cast<Scene>(data[1] % kSceneCount));
  std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (data[0] % 2 == 0)
    jsonLines(rest);
  else
    rawFrames(rest);
  return 0;
}
