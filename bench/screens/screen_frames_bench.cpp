// One frame of each screen a new player walks through, on the demo art,
// beside a bare replay of that frame's own SDL calls (recorded once: the
// same textures, in the same order, with no client code). Client and
// replay run alternately in the same loop on the same software canvas, so
// a loaded machine slows both alike.
// Counters, per frame: client_us and replay_us (CPU time of this thread),
// ratio (client / replay), calls (draw calls), blend_kpx (thousands of
// pixels drawn with blending) and tex_made (textures the client created).
// Run pinned to one core: taskset -c 7 bench/bench_screens
#include <benchmark/benchmark.h>
#include <time.h>

#include <functional>
#include <string>
#include <utility>

#include "dispatch/dispatch.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "screens/entry/entry.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "shell/input/input.h"
#include "shell/shell.h"
#include "shop/shop.h"
#include "support/demo_canvas.h"
#include "support/draw_replay.h"
#include "support/match_world.h"

namespace {

uint32_t benchClock = 100000;

int64_t threadNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct ScreenCanvas : DemoCanvas {
  explicit ScreenCanvas(const char* folder) : DemoCanvas(folder) {
    ::renderer = renderer;
    sessionPath = (dir / "session.txt").string();
    platform::setTestTicks(benchClock);
    in = InputSnapshot();
    in.x = 400;
    in.y = 590;
    modal = panel = 0;
    overlayOpen = false;
    loggedIn = false;  // no profile requests
    myPid = "me";
    myName = "Tôi";
    myCid = "C00";
  }
  ~ScreenCanvas() {
    drawrec::release();
    ::renderer = nullptr;
  }
};

// A frame as the frame loop starts it: the canvas cleared, then the scene.
void clearThen(const std::function<void()>& scene) {
  SDL_SetRenderDrawColor(renderer, 6, 15, 34, 255);
  SDL_RenderClear(renderer);
  scene();
  netSentLog.clear();  // the polls' requests, which no link takes away
}

void measure(benchmark::State& state, const std::function<void()>& scene) {
  const auto frame = [&scene] { clearThen(scene); };
  for (int i = 0; i < 30; ++i) frame();  // caches warm, first-frame work done
  drawrec::takeTexturesMade();
  drawrec::begin(renderer);
  frame();
  const drawrec::Frame rec = drawrec::end();
  int64_t clientNs = 0, replayNs = 0, n = 0;
  drawrec::takeTexturesMade();
  for (auto _ : state) {
    // Alternate which goes first, so neither always finds the caches warm.
    const bool clientFirst = n % 2 == 0;
    for (int k = 0; k < 2; ++k) {
      const int64_t t0 = threadNs();
      if ((k == 0) == clientFirst) {
        frame();
        clientNs += threadNs() - t0;
      } else {
        drawrec::replay(renderer, rec);
        replayNs += threadNs() - t0;
      }
    }
    ++n;
  }
  if (n == 0) return;
  state.counters["client_us"] = double(clientNs) / double(n) / 1000.0;
  state.counters["replay_us"] = double(replayNs) / double(n) / 1000.0;
  state.counters["ratio"] = replayNs > 0 ? double(clientNs) / double(replayNs) : 0.0;
  state.counters["calls"] = double(rec.drawCalls);
  state.counters["blend_kpx"] = double(rec.blendedPixels) / 1000.0;
  state.counters["tex_made"] = double(drawrec::takeTexturesMade()) / double(n);
}

void BM_UpdateScreen(benchmark::State& state) {
  ScreenCanvas canvas("zx_bench_screen_update");
  scene = 6;
  updaterReset();
  // The data updater's failure panel: drawn with no transfer running.
  updState = 3;
  updError = "Không tải được danh sách tệp: máy chủ không trả lời.";
  measure(state, [] { sceneUpdate(); });
  updaterReset();
}

void BM_LoginScreen(benchmark::State& state) {
  ScreenCanvas canvas("zx_bench_screen_login");
  scene = 0;
  loginUserField.text = "nguoichoi";
  measure(state, [] { sceneLogin(); });
}

json benchChannel(const std::string& id, const std::string& tab, int count) {
  return {{"id", id}, {"tab", tab}, {"name", "Kênh " + id}, {"count", count}, {"cap", 100}, {"off", false}};
}

void BM_ChannelScreen(benchmark::State& state) {
  ScreenCanvas canvas("zx_bench_screen_channel");
  scene = 1;
  channels = json::array();
  for (int i = 1; i <= 8; ++i) channels.push_back(benchChannel("f" + std::to_string(i), "free", 12 * i));
  channels.push_back(benchChannel("n1", "novice", 30));
  channelListAt = nowTicks();
  measure(state, [] { sceneChannel(); });
  channels = json::array();
}

json benchRoomRow(const std::string& code, const std::string& name, const std::string& mode, int count, int cap,
                  const std::string& map) {
  return json{{"code", code}, {"name", name}, {"mode", mode}, {"count", count}, {"cap", cap},
              {"locked", false}, {"state", "WAITING"}, {"map", map}, {"vmap", nullptr}, {"sfam", nullptr},
              {"ofam", ""}, {"omap", ""}, {"way", 1}, {"lad", 0}, {"svip", false}, {"mob", false},
              {"lmask", 0}};
}

void BM_LobbyScreen(benchmark::State& state) {
  ScreenCanvas canvas("zx_bench_screen_lobby");
  scene = 2;
  channel = {{"id", "f1"}, {"tab", "free"}, {"name", "Kênh f1"}};
  chTab = "free";
  roomList = json::array({benchRoomRow("101", "Vào chơi vui vẻ nào!", "FFA", 1, 4, "village"),
                          benchRoomRow("102", "Phòng riêng của Minh", "TEAM", 2, 6, "desert"),
                          benchRoomRow("103", "Đánh trùm Robot", "BOSS", 3, 4, "village"),
                          benchRoomRow("104", "Hồi sinh liên tục", "SURV", 2, 2, "ice"),
                          benchRoomRow("105", "Nhím đại chiến", "HEDGE", 3, 8, "forest"),
                          benchRoomRow("S0777", "Đấu hạng đôi", "TEAM", 1, 4, "pirate"),
                          benchRoomRow("107", "Chỉ dành cho điện thoại", "FFA", 1, 4, "cookie")});
  roomList[1]["locked"] = true;
  roomList[2]["state"] = "PLAYING";
  chatLobby.clear();
  for (int i = 0; i < 100; ++i) {
    ChatLine l;
    l.sender = i % 7 == 0 ? "" : "Người chơi " + std::to_string(i % 9);
    l.text = "Dòng trò chuyện số " + std::to_string(i) + ": ai vào phòng đánh trùm không?";
    l.system = i % 7 == 0;
    l.ticks = benchClock;
    chatLobby.push_back(l);
  }
  usersPollAt = nowTicks();
  measure(state, [] { sceneLobby(); });
  chatLobby.clear();
  roomList = json::array();
  channel = nullptr;
}

void BM_WaitingRoomScreen(benchmark::State& state) {
  ScreenCanvas canvas("zx_bench_screen_room");
  scene = 3;
  static const char* const kNames[] = {"Tôi", "Lan", "Minh", "Tú", "Hùng", "Mai", "Phong", "Thảo"};
  json players = json::array();
  for (int i = 0; i < 8; ++i)
    players.push_back({{"id", i == 0 ? "me" : "p" + std::to_string(i)},
                       {"name", kNames[i]},
                       {"level", 5 + 3 * i},
                       {"ready", i > 0},
                       {"team", i % 2},
                       {"cid", "C00"}});
  room = {{"t", "room_update"},
          {"room", {{"code", "105"}, {"name", "Nhím đại chiến"}, {"mode", "FFA"}, {"host", "me"}, {"cap", 8},
                    {"map", "forest"}}},
          {"players", players}};
  measure(state, [] { sceneRoom(); });
  room = nullptr;
}

void BM_MatchScreen(benchmark::State& state) {
  ScreenCanvas canvas("zx_bench_screen_match");
  scene = 4;
  benchMatchWorld(benchClock);
  measure(state, [] {
    benchClock += 16;
    platform::setTestTicks(benchClock);
    lastStateAt = benchClock;
    sceneMatch(0.016f);
  });
}

void BM_ShopScreen(benchmark::State& state) {
  ScreenCanvas canvas("zx_bench_screen_shop");
  scene = 5;
  charCatalogLoaded = true;
  charCatalog = {{"char:C06", "Mèo Lửa"}};
  SHOPS = ShopState();
  SHOPS.tab = SHOPS.cat = "deco";
  SHOPS.total = 70;
  for (int n = 0; n < 10; ++n)
    SHOPS.items.push_back({{"id", "deco:h" + std::to_string(n)},
                           {"deco", "h" + std::to_string(n % 14 + 1)},
                           {"type", "dhead"},
                           {"name", "Mũ số " + std::to_string(n)},
                           {"price", 1000 + 50 * n}});
  in.x = 100;
  in.y = 230;
  measure(state, [] { sceneShop(); });
  SHOPS = ShopState();
}

void BM_BagScreen(benchmark::State& state) {
  ScreenCanvas canvas("zx_bench_screen_bag");
  PROF = {{"itemslots", json::array({nullptr, nullptr})}, {"inventory", json::object()}};
  myInfo = MyInfo();
  myInfo.subTab = "char";
  myInfo.equipped = {{"character", "char:C00"}, {"dhead", "deco:h3"}};
  static const char* const kSlots[] = {"dhead", "dback", "ahat", "abody", "dblur"};
  for (int n = 0; n < 60; ++n)
    myInfo.items.push_back({{"id", "deco:h" + std::to_string(n)},
                            {"slot", kSlots[n % 5]},
                            {"name", "Món số " + std::to_string(n)},
                            {"count", 1 + n % 4},
                            {"desc", "Một món đồ trang trí để thử bảng mô tả."}});
  ++myInfo.itemsVersion;
  in.x = 470;
  in.y = 400;
  measure(state, [] {
    bagPass();
    bagActionBarPass();
  });
  myInfo = MyInfo();
  PROF = nullptr;
}

}  // namespace

BENCHMARK(BM_UpdateScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoginScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChannelScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LobbyScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaitingRoomScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShopScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BagScreen)->Unit(benchmark::kMicrosecond);
