/*
 * Builds fixed game states behind a table of eight screens and draws single frames of them. A
 * caller runs benchScreenBasics once gfx has its renderer, looks a screen up by name, calls enter,
 * then frame as often as it likes, then leave. State passes through the game's globals: enter
 * fills them with made-up data and the scene functions called by frame draw from them. Time comes
 * from benchClock, which is set as the platform's test ticks and moves only in matchFrame.
 */
#include "support/screen_states.h"

#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "screens/entry/entry.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"
#include "support/match_world.h"

namespace {

// Milliseconds. Entering a screen does not rewind it, so a second visit to the match starts from
// the time the last one reached.
uint32_t benchClock = 100000;

void clearCanvas() {
  SDL_SetRenderDrawColor(gfx.renderer, 6, 15, 34, 255);
  SDL_RenderClear(gfx.renderer);
}

void updateEnter() {
  scene = Scene::Update;
  updaterReset();
  // The data updater's failure panel: drawn with no transfer running.
  updState = 3;
  updError = "Không tải được danh sách tệp: máy chủ không trả lời.";
}

void loginEnter() {
  scene = Scene::Login;
  loginUserField.text = "nguoichoi";
}

json benchChannel(const std::string& id, const std::string& tab, int count) {
  return {{"id", id}, {"tab", tab}, {"name", "Kênh " + id}, {"count", count}, {"cap", 100}, {"off", false}};
}

void channelEnter() {
  scene = Scene::Channel;
  channels = json::array();
  for (int i = 1; i <= 8; ++i) {
    // Appended, not "f" + std::to_string(i): GCC 12 at -O3 warns (-Wrestrict)
    // of an overlap inside the inlined concatenation that cannot happen.
    std::string id = "f";
    id += std::to_string(i);
    // Counts run from 12 to 96, so none of these channels reaches the cap of 100 set in
    // benchChannel.
    channels.push_back(benchChannel(id, "free", 12 * i));
  }
  channels.push_back(benchChannel("n1", "novice", 30));
  channelListAt = nowTicks();
}

json benchRoomRow(const std::string& code, const std::string& name, const std::string& mode, int count, int cap,
                  const std::string& map) {
  return json{{"code", code}, {"name", name}, {"mode", mode}, {"count", count}, {"cap", cap},
              {"locked", false}, {"state", "WAITING"}, {"map", map}, {"vmap", nullptr}, {"sfam", nullptr},
              {"ofam", ""}, {"omap", ""}, {"way", 1}, {"lad", 0}, {"svip", false}, {"mob", false},
              {"lmask", 0}};
}

// The test server's demo rooms, and 100 lines of chat.
void lobbyEnter() {
  scene = Scene::Lobby;
  channel = {{"id", "f1"}, {"tab", "free"}, {"name", "Kênh f1"}};
  chTab = "free";
  roomList = json::array({benchRoomRow("101", "Vào chơi vui vẻ nào!", "FFA", 1, 4, "village"),
                          benchRoomRow("102", "Phòng riêng của Minh", "TEAM", 2, 6, "desert"),
                          benchRoomRow("103", "Đánh trùm Robot", "BOSS", 3, 4, "village"),
                          benchRoomRow("104", "Hồi sinh liên tục", "SURV", 2, 2, "ice"),
                          benchRoomRow("105", "Nhím đại chiến", "HEDGE", 3, 8, "forest"),
                          benchRoomRow("S0777", "Đấu hạng đôi", "TEAM", 1, 4, "pirate"),
                          benchRoomRow("107", "Chỉ dành cho điện thoại", "FFA", 1, 4, "cookie")});
  // Rows are picked by position: index 1 is room 102 and index 2 is room 103. Reordering the list
  // above would move the lock and the running game to other rooms.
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
}

void lobbyLeave() {
  chatLobby.clear();
  roomList = json::array();
  channel = nullptr;
}

// The first id must agree with benchScreenBasics, which sets myPid to "me"; the host field names
// the same id. That player is also the only one not ready. kNames has one entry per player, so
// raising the loop bound needs more names.
void roomEnter() {
  scene = Scene::Room;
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
}

void matchEnter() {
  scene = Scene::Match;
  benchMatchWorld(benchClock);
}

// The clock moves before the scene draws, and lastStateAt gets the same value, so the last state
// is never older than the current frame however many frames run. The 16 ms step and the 0.016 s
// passed to sceneMatch describe the same interval and must change together.
void matchFrame() {
  benchClock += 16;
  platform::setTestTicks(benchClock);
  lastStateAt = benchClock;
  clearCanvas();
  sceneMatch(0.016f);
}

// Holds one page of ten items while total says 70. The character catalogue is filled with a single
// entry and marked as loaded by hand.
void shopEnter() {
  scene = Scene::Shop;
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
}

// Leaves scene as it was: the bag's frame calls its two passes directly rather than a scene
// function. The 60 items go round the five slots, 12 to each, with counts from 1 to 4.
void bagEnter() {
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
  // The list was filled by direct pushes, so the version is raised by hand once it is complete.
  ++myInfo.itemsVersion;
  in.x = 470;
  in.y = 400;
}

// The leave of login and match, whose globals stay as they are until something sets them again.
// The window benchmark calls leave without testing for null, so the column cannot be left empty.
void nothing() {}

}  // namespace

// The table is built on the first call and kept for the whole run, which is what lets benchScreen
// hand out pointers into it. The fields are plain function pointers, so the lambdas here must not
// capture anything.
const std::vector<BenchScreen>& benchScreens() {
  static const std::vector<BenchScreen> all = {
      {"update", updateEnter, [] { clearCanvas(); sceneUpdate(); }, [] { updaterReset(); }},
      {"login", loginEnter, [] { clearCanvas(); sceneLogin(); }, nothing},
      {"channel", channelEnter, [] { clearCanvas(); sceneChannel(); }, [] { channels = json::array(); }},
      {"lobby", lobbyEnter, [] { clearCanvas(); sceneLobby(); }, lobbyLeave},
      {"room", roomEnter, [] { clearCanvas(); sceneRoom(); }, [] { room = nullptr; }},
      {"match", matchEnter, matchFrame, nothing},
      {"shop", shopEnter, [] { clearCanvas(); sceneShop(); }, [] { SHOPS = ShopState(); }},
      {"bag", bagEnter, [] { clearCanvas(); bagPass(); bagActionBarPass(); },
       [] { myInfo = MyInfo(); PROF = nullptr; }},
  };
  return all;
}

// The match is exact, case included: "shop" is found, "Shop" gives null.
const BenchScreen* benchScreen(const std::string& name) {
  for (const BenchScreen& s : benchScreens())
    if (name == s.name) return &s;
  return nullptr;
}

// gfx must already hold its renderer, which is copied into the global one here. Call this before a
// screen's enter: shop and bag put the pointer at places of their own, which this would overwrite.
void benchScreenBasics(const std::string& dir) {
  ::renderer = gfx.renderer;
  sessionPath = dir + "/session.txt";
  platform::setTestTicks(benchClock);
  in = InputSnapshot();
  in.x = 400;
  in.y = 590;
  closeDialog();
  closePanel();
  overlayOpen = false;
  loggedIn = false;  // no profile requests
  myPid = "me";
  myName = "Tôi";
  myCid = "C00";
}
