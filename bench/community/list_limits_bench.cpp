// One frame of each screen that draws a list a server sends, with the list
// at the most its message can carry, beside the same frame with an
// ordinary list: the pet column with a pet of 20,000 abilities under the
// pointer, a stage of talking monsters, the friend window, the mail window,
// the rankings board, the guild's members, the shop's goods, the bag, the
// quest panel, the plaza's people and the bear board. A list of a reply
// fills what its message carries: an 8 MB frame for the web replies, the
// friend list's 1,048,000 bytes, the guild panel's 1,040,000, a plaza
// message of 4 MB. Arg 0 is the ordinary screen, arg 1 the full one (for
// the monsters, the number of them, each saying 1,024 bytes); the figure to
// watch is the time per frame, which must stay under 16 ms in a Release
// build.
// Run pinned to one core: taskset -c 7 bench/bench_community --benchmark_filter=ListAtLimit
#include <benchmark/benchmark.h>

#include <string>

#include "common/common.h"
#include "community/community.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "match/boss/boss_overlay_parts.h"
#include "match/match.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "profile/profile.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "shop/shop.h"
#include "shop/shop_scene.h"
#include "support/demo_canvas.h"
#include "support/screen_states.h"
#include "ui/ui.h"

namespace {

// The sanitized test build runs each benchmark once, only to see that it
// still runs; a tenth of each list does for that.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kListShare = 10;
#else
constexpr size_t kListShare = 1;
#endif
constexpr size_t kWebReply = (8u << 20) / kListShare;
constexpr size_t kFriendText = 1048000 / kListShare;
constexpr size_t kGuildText = 1040000 / kListShare;
constexpr size_t kPlazaMessage = (4u << 20) / kListShare;

// A name of `bytes` bytes, told apart by its number.
std::string nameOf(const std::string& head, size_t n, size_t bytes) {
  std::string s = head + std::to_string(n);
  while (s.size() < bytes) s += "x";
  return s.substr(0, bytes);
}

std::string textOf(size_t bytes, const std::string& words) {
  std::string s;
  while (s.size() + words.size() <= bytes) s += words;
  return s;
}

// Entries made by `make` until their text fills `bytes`.
template <typename Make>
json listFilling(size_t bytes, Make make) {
  json list = json::array();
  size_t used = 2;
  for (size_t n = 0; used < bytes; ++n) {
    json e = make(n);
    used += e.dump().size() + 1;
    list.push_back(std::move(e));
  }
  return list;
}

template <typename Frame>
void timeFrames(benchmark::State& state, Frame frame) {
  for (int i = 0; i < 5; ++i) frame();
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
}

void wipeCanvas() {
  SDL_SetRenderDrawColor(gfx.renderer, 6, 15, 34, 255);
  SDL_RenderClear(gfx.renderer);
}

struct Basics {
  explicit Basics(const char* folder) : canvas(folder) { benchScreenBasics(canvas.dir.string()); }
  ~Basics() {
    in = InputSnapshot();
    closePanel();
    closeDialog();
    loggedIn = false;
    ::renderer = nullptr;
  }
  DemoCanvas canvas;
};

void BM_ListAtLimitPetTip(benchmark::State& state) {
  Basics b("zx_bench_list_limits");
  const bool full = state.range(0) == 1;
  json pets = json::array();
  for (int i = 0; i < 3; ++i) {
    json abil = json::array({"Kinh nghiệm +5%", "Vàng +3%"});
    if (full && i == 0)
      for (int k = 0; k < 20000; ++k) abil.push_back("KN +" + std::to_string(k));
    pets.push_back({{"id", "pet:" + std::to_string(i)}, {"pet", "P01"}, {"name", "Mèo " + std::to_string(i)},
                    {"lv", 1}, {"love", 5}, {"abil", abil}});
  }
  PROF = {{"pets", pets}, {"equipped", {{"pet", "pet:0"}}}};
  in = InputSnapshot();
  in.x = 14 + 18 + 30, in.y = 87 + 256 + 20;
  timeFrames(state, [&] {
    wipeCanvas();
    petPanel(14, 87, PROF["pets"], "pet:0");
    petTipDraw();
  });
  PROF = nullptr;
}
BENCHMARK(BM_ListAtLimitPetTip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The monsters stand over the field; arg 0: three saying a line each.
void BM_ListAtLimitTalkingMonsters(benchmark::State& state) {
  Basics b("zx_bench_list_limits");
  const int count = static_cast<int>(state.range(0));
  bossMap.active = true;
  bossMap.objs.clear();
  for (int i = 0; i < std::max(count, 3); ++i) {
    BossObj m;
    m.id = i + 1;
    m.x = m.ox = 40.f * static_cast<float>(i % 15) + 20;
    m.y = m.oy = 40.f * static_cast<float>(i / 15 % 13) + 20;
    m.s = count == 0 ? "Ngươi không qua được đâu!" : textOf(1024, "Quái " + std::to_string(i) + " nói: một hai ba ");
    bossMap.objs.push_back(m);
  }
  const OverlayOrigin origin{20, 40, 20, 40, 0};
  timeFrames(state, [&] {
    wipeCanvas();
    drawMonsterPass(origin);
  });
  bossMap = BossMap();
}
BENCHMARK(BM_ListAtLimitTalkingMonsters)->Arg(0)->Arg(16)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

// The lobby with its friend tab, and the friend window over it.
void BM_ListAtLimitFriends(benchmark::State& state) {
  Basics b("zx_bench_list_limits");
  const BenchScreen* lobby = benchScreen("lobby");
  lobby->enter();
  loggedIn = true;
  sideTab = 1;
  friendPage = 0;
  const auto make = [](size_t n) {
    return json{{"name", nameOf("Bạn", n, 16)}, {"zedire", n % 3 == 0}, {"room", nullptr}};
  };
  friendsState.friendList = state.range(0) == 1 ? listFilling(kFriendText, make) : listFilling(1000, make);
  friendDlg.open = true;
  timeFrames(state, [&] {
    lobby->frame();
    drawFriendWindow();
  });
  state.counters["entries"] = static_cast<double>(friendsState.friendList.size());
  lobby->leave();
  friendsState = FriendsState();
  friendDlg = FriendDlg();
}
BENCHMARK(BM_ListAtLimitFriends)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListAtLimitMail(benchmark::State& state) {
  Basics b("zx_bench_list_limits");
  loggedIn = true;
  openDialog(Dialog::Mail);
  noteResetWindow();
  const auto make = [](size_t n) {
    return json{{"id", n + 1}, {"from", nameOf("Sóc", n, 16)}, {"ts", 1700000000 + n},
                {"text", textOf(400, "Chào bạn, vào chơi nhé! ")}, {"read", n % 2 == 0}};
  };
  notes = Notes();
  notes.list = state.range(0) == 1 ? listFilling(kWebReply, make) : listFilling(8000, make);
  notes.selected = 0;
  timeFrames(state, [&] {
    wipeCanvas();
    noteDraw();
  });
  state.counters["entries"] = static_cast<double>(notes.list.size());
  notes = Notes();
}
BENCHMARK(BM_ListAtLimitMail)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Both tables fill the reply, the board scrolled to the end of the shown one.
void BM_ListAtLimitRankings(benchmark::State& state) {
  Basics b("zx_bench_list_limits");
  loggedIn = true;
  myName = "Người 57";
  const size_t bytes = state.range(0) == 1 ? kWebReply / 2 : 20000;
  json sc = listFilling(bytes, [](size_t n) {
    return json{{"n", nameOf("Người", n, 16)}, {"c", "C00"}, {"r", n + 1}, {"g", 101}, {"wp", 9000}, {"w", 50},
                {"l", 20}};
  });
  json lv = listFilling(bytes, [](size_t n) {
    return json{{"n", nameOf("Người", n, 16)}, {"c", "C00"}, {"r", n + 1}, {"lv", 99}, {"exp", 987654321}};
  });
  rankBoard = RankBoard();
  rankSanitize({{"at", 1790000000000LL}, {"sc", {{"label", "3"}, {"rows", sc}}}, {"lv", {{"rows", lv}}}},
               rankBoard.data);
  rankBoard.scroll[0] = rankBoard.target[0] = 1e9f;
  openPanel(Panel::Rankings);
  in = InputSnapshot();
  in.x = 300, in.y = 250;
  timeFrames(state, [&] {
    wipeCanvas();
    rankDraw();
  });
  state.counters["entries"] = static_cast<double>(sc.size());
  rankBoard = RankBoard();
}
BENCHMARK(BM_ListAtLimitRankings)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListAtLimitGuildMembers(benchmark::State& state) {
  Basics b("zx_bench_list_limits");
  loggedIn = true;
  myName = "Tester";
  json list = listFilling(state.range(0) == 1 ? kGuildText : 2000, [](size_t n) {
    return json{{"name", nameOf("Hội viên", n, 16)}, {"role", n == 0 ? "master" : "member"}, {"level", 99},
                {"zedire", n % 2 == 0}};
  });
  list[0]["name"] = "Tester";
  guildState.myGuild = {{"id", "g1"}, {"name", "Sao Mai"}, {"master", "Tester"}, {"myRole", "master"},
                        {"members", list.size()}, {"cap", 50}, {"list", list}, {"apply", json::array()}};
  openPanel(Panel::Guild);
  in = InputSnapshot();
  in.x = 122 + 300, in.y = 73 + 200;
  timeFrames(state, [&] {
    wipeCanvas();
    drawGuildPanel();
  });
  state.counters["entries"] = static_cast<double>(list.size());
  guildState = GuildState();
}
BENCHMARK(BM_ListAtLimitGuildMembers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListAtLimitShopGoods(benchmark::State& state) {
  Basics b("zx_bench_list_limits");
  const BenchScreen* shop = benchScreen("shop");
  shop->enter();
  SHOPS.items = listFilling(state.range(0) == 1 ? kWebReply : 1500, [](size_t n) {
    return json{{"id", "deco:h" + std::to_string(n)}, {"deco", "h" + std::to_string(n % 14 + 1)}, {"type", "dhead"},
                {"name", nameOf("Mũ số ", n, 32)}, {"price", 1000 + n}};
  });
  SHOPS.total = static_cast<int32_t>(SHOPS.items.size());
  timeFrames(state, [&] { shop->frame(); });
  state.counters["entries"] = static_cast<double>(SHOPS.items.size());
  shop->leave();
}
BENCHMARK(BM_ListAtLimitShopGoods)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListAtLimitBag(benchmark::State& state) {
  Basics b("zx_bench_list_limits");
  const BenchScreen* bag = benchScreen("bag");
  bag->enter();
  static const char* const kSlots[] = {"dhead", "dback", "ahat", "abody", "dblur"};
  myInfo.items = listFilling(state.range(0) == 1 ? kWebReply : 8000, [](size_t n) {
    return json{{"id", "deco:h" + std::to_string(n)}, {"slot", kSlots[n % 5]}, {"name", nameOf("Món số ", n, 32)},
                {"count", 1 + n % 4}, {"desc", "Một món đồ trang trí để thử bảng mô tả."}};
  });
  ++myInfo.itemsVersion;
  myInfo.bagPage = 3;
  timeFrames(state, [&] { bag->frame(); });
  state.counters["entries"] = static_cast<double>(myInfo.items.size());
  bag->leave();
}
BENCHMARK(BM_ListAtLimitBag)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListAtLimitQuests(benchmark::State& state) {
  Basics b("zx_bench_list_limits");
  loggedIn = true;
  myName = "An";
  sessionPath = (b.canvas.dir / "session.txt").string();
  quests = QuestsState();
  json daily = listFilling(state.range(0) == 1 ? kWebReply : 600, [](size_t n) {
    return json{{"id", "q" + std::to_string(n)}, {"name", nameOf("Nhiệm vụ ", n, 48)}};
  });
  quests.data = {{"daily", daily}, {"day", "d1"}};
  quests.selected = 4;
  openPanel(Panel::Quests);
  timeFrames(state, [&] {
    wipeCanvas();
    questDraw();
  });
  state.counters["entries"] = static_cast<double>(daily.size());
  quests = QuestsState();
  sessionPath.clear();
}
BENCHMARK(BM_ListAtLimitQuests)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListAtLimitPlazaPeople(benchmark::State& state) {
  Basics b("zx_bench_list_limits");
  loggedIn = true;
  myName = "Cò Trắng";
  myPid = "p-me";
  scene = Scene::Plaza;
  platform::setTestTicks(100000);
  json grid = json::array();
  for (int r = 0; r < 13; ++r) grid.push_back(json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  json users = listFilling(state.range(0) == 1 ? kPlazaMessage : 1200, [](size_t n) {
    return json{{"id", "p-" + std::to_string(n)}, {"name", nameOf("Khách", n, 16)}, {"cid", "C00"},
                {"title", nameOf("Ngư Ông", n, 32)}, {"x", 60 + 7 * (n % 80)}, {"y", 100 + 5 * (n % 80)},
                {"f", "Down"}};
  });
  handleSquare({{"t", "sq_join"}, {"area", 4}, {"name", "Sân Đình"}, {"nusers", users.size()}, {"grid", grid},
                {"x", 300}, {"y", 300}, {"users", users}});
  in = InputSnapshot();
  in.x = 400, in.y = 300;
  timeFrames(state, [&] {
    platform::advanceTestTicks(16);
    wipeCanvas();
    scenePlaza(1.0f / 60);
  });
  state.counters["entries"] = static_cast<double>(users.size());
  SQS = SquareState();
  W = World{};
  scene = Scene::Login;
  platform::clearTestClock();
}
BENCHMARK(BM_ListAtLimitPlazaPeople)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListAtLimitBearBoard(benchmark::State& state) {
  Basics b("zx_bench_list_limits");
  loggedIn = true;
  bearState = BearState();
  json list = listFilling(state.range(0) == 1 ? kWebReply : 200, [](size_t n) {
    return json{{"k", n % 3}, {"hp", 3}, {"name", nameOf("Gấu", n, 32)}};
  });
  brSetBoard(false, static_cast<int>(list.size()), list);
  timeFrames(state, [&] {
    wipeCanvas();
    bearDraw();
  });
  state.counters["entries"] = static_cast<double>(list.size());
  bearState = BearState();
}
BENCHMARK(BM_ListAtLimitBearBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
