// One frame of the lobby with what a hostile server may send at the sizes
// its messages allow, beside the same frame with an ordinary list: the
// friend window and the lobby's friend tab over 200,000 friends, a friend
// name, a letter and a room title of 20,000 letters each, a loudspeaker
// line of 1 MB in the lobby's ticker and a channel name of 1 MB in the
// lobby's banner; the match with seven names and titles of 20,000 letters
// and a chat line of 1 MB; the plaza with seven such names and titles; the
// shop's hover card and the bag's item card of an item named and described
// at 1 MB, three adventure monsters each saying 1 MB (one of them a single
// word of 20,000 letters), and an edit box holding 1 MB.
// Arg 0 is the ordinary screen, arg 1
// the hostile one; the figure to watch is the time per frame, which must
// stay well under 16 ms in a Release build.
// Run pinned to one core: taskset -c 7 bench/bench_community --benchmark_filter=LongTexts
#include <benchmark/benchmark.h>

#include <string>

#include "community/community.h"
#include "match/boss/boss_overlay_parts.h"
#include "match/match.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "profile/profile.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/lobby/lobby.h"
#include "shop/shop.h"
#include "shop/shop_scene.h"
#include "support/demo_canvas.h"
#include "support/screen_states.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// The sanitized test build runs each benchmark once, only to see that it
// still runs; a tenth of the list does for that.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kHostileFriends = 20000;
#else
constexpr size_t kHostileFriends = 200000;
#endif

// A text of 20,000 letters, Vietnamese ones of two and three bytes among them.
std::string longText() {
  std::string s;
  for (int i = 0; i < 2000; ++i) s += "Người dàiữ";
  return s;
}

json friendsOf(size_t n, bool hostile) {
  json list = json::array();
  for (size_t i = 0; i < n; ++i)
    list.push_back({{"name", "Bạn " + std::to_string(i)}, {"zedire", i % 3 == 0}, {"room", nullptr}});
  if (hostile) list[0]["name"] = longText();
  return list;
}

// The lobby's own screen, with the room list's first title and the friend
// list as the case has them; the friend tab is shown.
struct LobbyWith {
  explicit LobbyWith(bool hostile) : canvas("zx_bench_long_texts") {
    benchScreenBasics(canvas.dir.string());
    lobby = benchScreen("lobby");
    lobby->enter();
    loggedIn = true;
    sideTab = 1;
    friendPage = 0;
    friendsState.friendList = friendsOf(hostile ? kHostileFriends : 20, hostile);
    if (hostile) roomList[0]["name"] = longText();
  }
  ~LobbyWith() {
    lobby->leave();
    friendsState = FriendsState();
    friendDlg = FriendDlg();
    notes = Notes();
    megaQueue.clear();
    closeDialog();
    loggedIn = false;
    ::renderer = nullptr;
  }
  // Frames until every cache holds what the screen shows.
  template <typename F>
  void warm(F frame) {
    for (int i = 0; i < 5; ++i) frame();
  }
  DemoCanvas canvas;
  const BenchScreen* lobby = nullptr;
};

void BM_LongTextsLobby(benchmark::State& state) {
  LobbyWith s(state.range(0) == 1);
  auto frame = [&] { s.lobby->frame(); };
  s.warm(frame);
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LongTextsLobby)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LongTextsFriendWindow(benchmark::State& state) {
  LobbyWith s(state.range(0) == 1);
  friendDlg.open = true;
  auto frame = [&] {
    s.lobby->frame();
    drawFriendWindow();
  };
  s.warm(frame);
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LongTextsFriendWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LongTextsMailWindow(benchmark::State& state) {
  const bool hostile = state.range(0) == 1;
  LobbyWith s(hostile);
  openDialog(Dialog::Mail);
  noteResetWindow();
  notes.list = json::array();
  for (int i = 0; i < 20; ++i)
    notes.list.push_back({{"id", i + 1}, {"from", "Sóc Nâu"}, {"ts", 1700000000}, {"text", "Chào bạn, vào chơi nhé!"},
                          {"read", true}});
  if (hostile) notes.list[0]["text"] = notes.list[0]["from"] = longText();
  notes.selected = 0;
  auto frame = [&] {
    s.lobby->frame();
    noteDraw();
  };
  s.warm(frame);
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LongTextsMailWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The line arrives as the dispatcher hands it on, then scrolls a while.
void BM_LongTextsTicker(benchmark::State& state) {
  const bool hostile = state.range(0) == 1;
  LobbyWith s(hostile);
  std::string text = "Ai vào phòng 105 đánh trùm không?";
  if (hostile) {
    text.clear();
    while (text.size() < 1000000) text += "Loa rất dài của người chơi ";
  }
  onMega({{"t", "mega"}, {"from", "Người chơi 3"}, {"text", text}, {"style", 1}});
  // The clock stands still, so the line stays in the strip.
  auto frame = [&] {
    s.lobby->frame();
    drawSpeakerLine();
  };
  s.warm(frame);
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
  state.counters["queued"] = static_cast<double>(megaQueue.size());
}
BENCHMARK(BM_LongTextsTicker)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The channel's name runs through the banner.
void BM_LongTextsLobbyBanner(benchmark::State& state) {
  const bool hostile = state.range(0) == 1;
  LobbyWith s(false);
  std::string name = "Kênh f1";
  if (hostile) {
    name.clear();
    while (name.size() < 1000000) name += "Kênh rất dài của máy chủ ";
  }
  channel["name"] = name;
  auto frame = [&] { s.lobby->frame(); };
  s.warm(frame);
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LongTextsLobbyBanner)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The match's eight players, seven of them named and titled at 20,000
// letters in the hostile case, and a chat line of 1 MB from one of them
// after five ordinary ones; the clock stands still, so the lines stay in
// the log.
struct MatchWith {
  explicit MatchWith(bool hostile) : canvas("zx_bench_long_texts") {
    benchScreenBasics(canvas.dir.string());
    match = benchScreen("match");
    match->enter();
    json players = json::array();
    for (size_t i = 1; i < W.players.size(); ++i) {
      Pl& p = W.players[i];
      if (hostile) p.name = longText();
      players.push_back({{"id", p.id}, {"slot", {{"rtl", hostile ? longText() : "Tân binh"}}}});
    }
    room = {{"players", players}};
    // A busy log fills its five rows in both cases; the hostile line, last,
    // fills them alone.
    platform::setTestTicks(kClock);
    for (int i = 0; i < 5; ++i) {
      ChatLine line;
      line.sender = "Người chơi " + std::to_string(i);
      line.text = "Ai vào phòng 105 đánh trùm không? Mình cần thêm hai người nữa nhé!";
      chatPush(chatRoom, line);
    }
    if (hostile) {
      ChatLine line;
      line.sender = W.players[1].name;
      while (line.text.size() < 1000000) line.text += "Trò chuyện rất dài trong trận ";
      chatPush(chatRoom, line);
    }
  }
  ~MatchWith() {
    match->leave();
    chatRoom.clear();
    room = json();
    W = World{};
    ::renderer = nullptr;
  }
  void frame() {
    platform::setTestTicks(kClock);
    lastStateAt = kClock;
    SDL_RenderClear(gfx.renderer);
    sceneMatch(0.016f);
  }
  static constexpr uint32_t kClock = 200000;
  DemoCanvas canvas;
  const BenchScreen* match = nullptr;
};

void BM_LongTextsMatch(benchmark::State& state) {
  MatchWith s(state.range(0) == 1);
  for (int i = 0; i < 5; ++i) s.frame();
  for (auto _ : state) {
    s.frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LongTextsMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A plaza area of eight players, seven of them named and titled at 20,000
// letters in the hostile case.
json plazaJoin(bool hostile) {
  json grid = json::array();
  for (int r = 0; r < 13; ++r) grid.push_back(json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  json users = json::array();
  for (int i = 0; i < 7; ++i)
    users.push_back({{"id", "p-" + std::to_string(i)},
                     {"name", hostile ? longText() : "Khách Dạo " + std::to_string(i)},
                     {"cid", "C00"},
                     {"title", hostile ? longText() : "Ngư Ông"},
                     {"x", 60 + 80 * i},
                     {"y", 100 + 40 * i},
                     {"f", "Down"}});
  return {{"t", "sq_join"}, {"area", 4}, {"name", "Sân Đình"}, {"nusers", 8}, {"grid", grid},
          {"x", 300}, {"y", 300}, {"users", users}};
}

void BM_LongTextsPlaza(benchmark::State& state) {
  DemoCanvas canvas("zx_bench_long_texts");
  benchScreenBasics(canvas.dir.string());
  loggedIn = true;
  myName = "Cò Trắng";
  myPid = "p-me";
  scene = Scene::Plaza;
  platform::setTestTicks(100000);
  handleSquare(plazaJoin(state.range(0) == 1));
  in = InputSnapshot();
  in.x = 400;
  in.y = 300;
  for (int i = 0; i < 5; ++i) scenePlaza(1.0f / 60);
  for (auto _ : state) {
    platform::advanceTestTicks(16);
    SDL_RenderClear(gfx.renderer);
    scenePlaza(1.0f / 60);
    benchmark::ClobberMemory();
  }
  SQS = SquareState();
  W = World{};
  loggedIn = false;
  scene = Scene::Login;
  platform::clearTestClock();
  ::renderer = nullptr;
}
BENCHMARK(BM_LongTextsPlaza)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A text of 1 MB in words.
std::string megabyteOf(const std::string& words) {
  std::string s;
  while (s.size() < 1000000) s += words;
  return s;
}

// An item of the shop and the bag, named and described as the case has it.
json itemWith(bool hostile) {
  return {{"id", "deco:h1"}, {"deco", "h1"}, {"type", "dhead"}, {"price", 1200},
          {"name", hostile ? megabyteOf("Mũ rơm đỏ ") : "Mũ rơm đỏ"},
          {"desc", hostile ? megabyteOf("Chiếc mũ rơm đỏ của Sóc Nâu ") : "Mũ - Chiếc mũ rơm đỏ của Sóc Nâu, đội vào là mát"}};
}

// The shop's hover card over the grid's first cell.
void BM_LongTextsShopCard(benchmark::State& state) {
  DemoCanvas canvas("zx_bench_long_texts");
  benchScreenBasics(canvas.dir.string());
  const json item = itemWith(state.range(0) == 1);
  auto frame = [&] {
    SDL_RenderClear(gfx.renderer);
    shopHover.item = item;
    shopHover.x = 33, shopHover.y = 128, shopHover.w = 214, shopHover.h = 80;
    shopHover.side = 'D';
    shopItemTooltip();
  };
  for (int i = 0; i < 5; ++i) frame();
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
  shopHover = ShopHover();
  ::renderer = nullptr;
}
BENCHMARK(BM_LongTextsShopCard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The bag's item card of a cell in the middle of the screen.
void BM_LongTextsBagCard(benchmark::State& state) {
  DemoCanvas canvas("zx_bench_long_texts");
  benchScreenBasics(canvas.dir.string());
  const json item = itemWith(state.range(0) == 1);
  auto frame = [&] {
    SDL_RenderClear(gfx.renderer);
    drawItemTooltip(item, 300, 300, 40, 40, 0);
  };
  for (int i = 0; i < 5; ++i) frame();
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
  ::renderer = nullptr;
}
BENCHMARK(BM_LongTextsBagCard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Three adventure monsters talking: ordinary lines, or 1 MB in words, a
// word of 20,000 letters and a greeting before such a word.
void BM_LongTextsMonsterBalloons(benchmark::State& state) {
  DemoCanvas canvas("zx_bench_long_texts");
  benchScreenBasics(canvas.dir.string());
  const bool hostile = state.range(0) == 1;
  std::string word;
  for (int i = 0; i < 4000; ++i) word += "Wêmaa";
  const std::string says[3] = {hostile ? megabyteOf("một hai ba bốn ") : "Ngươi không qua được đâu!",
                               hostile ? word : "Grừ grừ", hostile ? "Xin chào " + word : "Lại đây nào\nnhanh lên"};
  bossMap.active = true;
  bossMap.objs.clear();
  for (int i = 0; i < 3; ++i) {
    BossObj m;
    m.id = i + 1;
    m.x = m.ox = 100.f + 200 * i;
    m.y = m.oy = 300;
    m.s = says[i];
    bossMap.objs.push_back(m);
  }
  const OverlayOrigin origin{20, 40, 20, 40, 0};
  auto frame = [&] {
    SDL_RenderClear(gfx.renderer);
    drawMonsterPass(origin);
  };
  for (int i = 0; i < 5; ++i) frame();
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
  bossMap = BossMap();
  ::renderer = nullptr;
}
BENCHMARK(BM_LongTextsMonsterBalloons)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A box filled from a server's record, drawn as the bio box is: an ordinary
// introduction, or one of 1 MB put in as it came.
void BM_LongTextsEditBox(benchmark::State& state) {
  DemoCanvas canvas("zx_bench_long_texts");
  benchScreenBasics(canvas.dir.string());
  TextField box;
  box.maxLen = 80;
  box.text = state.range(0) == 1 ? megabyteOf("Lời giới thiệu của mình ") : "Lời giới thiệu của mình, chơi vui nhé";
  auto frame = [&] {
    SDL_RenderClear(gfx.renderer);
    textInputBox(box, {520, 181, 217, 22}, "Giới thiệu", true, {255, 255, 255, 255}, {10, 45, 87, 255});
  };
  for (int i = 0; i < 5; ++i) frame();
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
  ::renderer = nullptr;
}
BENCHMARK(BM_LongTextsEditBox)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
