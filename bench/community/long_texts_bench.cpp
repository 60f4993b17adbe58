// One frame of the lobby with what a hostile server may send at the sizes
// its messages allow, beside the same frame with an ordinary list: the
// friend window and the lobby's friend tab over 200,000 friends, a friend
// name, a letter and a room title of 20,000 letters each, and a loudspeaker
// line of 1 MB in the lobby's ticker. Arg 0 is the ordinary screen, arg 1
// the hostile one; the figure to watch is the time per frame, which must
// stay well under 16 ms in a Release build.
// Run pinned to one core: taskset -c 7 bench/bench_community --benchmark_filter=LongTexts
#include <benchmark/benchmark.h>

#include <string>

#include "community/community.h"
#include "gfx/gfx.h"
#include "screens/lobby/lobby.h"
#include "support/demo_canvas.h"
#include "support/screen_states.h"
#include "input/input.h"
#include "common/common.h"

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

}  // namespace
