// The plaza's state: the server's plaza messages applied to SQS and to the
// match world, whose players, looks, titles and walls the plaza reuses.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "records/records.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/match.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "common/common.h"
#include "ui/ui.h"

SquareState SQS;

namespace {

constexpr float kSqTile = 40.0f;
// How many entries of `list` a join reads.
size_t sqRows(const json& list) { return std::min(list.size(), kSqJoinMaxRows); }
// A sign that would outlive this is the server's mistake; it keeps the
// 32-bit tick of its end from wrapping past now.
constexpr int64_t kSqSignMaxMs = 24LL * 3600 * 1000;

// Positions in pixels: a plaza area is a few thousand pixels wide, and a
// million keeps every sum and conversion made of them inside int.
float sqNum(const json& j, const char* key, float def) {
  return std::clamp(jsonnum::numF(jsonnum::at(j, key), def), -1e6f, 1e6f);
}

// "counts" as int32 values in order; whatever is not a number counts 0.
void sqReadCounts(const json& ev) {
  SQS.counts.clear();
  const json& c = jsonnum::at(ev, "counts");
  if (!c.is_array()) return;
  for (size_t i = 0; i < sqRows(c); ++i) SQS.counts.push_back(jsonnum::numI(c[i], 0));
}

// The walls of the area, one row an element.
void sqReadGrid(const json& ev) {
  const json& g = jsonnum::at(ev, "grid");
  if (!g.is_array()) return;
  for (size_t r = 0; r < sqRows(g); ++r) {
    const json& row = g[r];
    std::vector<int32_t> cells;
    // A row that is not an array has no cells: each of its cells is a wall.
    if (row.is_array())
      for (size_t i = 0; i < sqRows(row); ++i) cells.push_back(jsonnum::numI(row[i], 0));
    W.grid.push_back(std::move(cells));
  }
}

// The frame reads doors later, so only door objects are kept.
json sqDoors(const json& ev) {
  json out = json::array();
  const json& d = jsonnum::at(ev, "doors");
  if (d.is_array())
    for (size_t i = 0; i < sqRows(d); ++i)
      if (d[i].is_object()) out.push_back(jsonnum::heldCopy(d[i], kSqJoinMaxRows));
  return out;
}

// A cell [x, y] of two numbers.
bool sqCell(const json& e, int32_t& x, int32_t& y) {
  if (!e.is_array() || e.size() < 2 || !e[0].is_number() || !e[1].is_number()) return false;
  x = jsonnum::cell(e[0], 0);
  y = jsonnum::cell(e[1], 0);
  return true;
}

void sqLocalPlayer(const json& ev) {
  Pl me;
  me.id = myPid;
  me.name = myName;
  DecoList looks = loggedIn ? parseDeco(PROF) : DecoList{};
  me.cid = gfx.vcid(myCharId(), looks);
  W.looks[myPid] = std::move(looks);
  W.titles[myPid] = "";
  me.drawX = me.x = sqNum(ev, "x", 0);
  me.drawY = me.y = sqNum(ev, "y", 0);
  W.players.push_back(std::move(me));
}

PlazaPet sqPet(const json& e) {
  PlazaPet p;
  char name[32];
  std::snprintf(name, sizeof name, "Pet%03d", jsonnum::atI(e, "type", 1));
  p.sheet = name;
  const json& a = jsonnum::at(e, "area");
  if (a.is_array() && a.size() >= 4) {
    // An area is a few dozen tiles; one thousand keeps every pixel
    // position drawn from it well inside int.
    p.areaX = static_cast<int32_t>(jsonnum::numIn(a[0], 0, 0, 1000));
    p.areaY = static_cast<int32_t>(jsonnum::numIn(a[1], 0, 0, 1000));
    p.areaW = static_cast<int32_t>(jsonnum::numIn(a[2], 1, 1, 1000));
    p.areaH = static_cast<int32_t>(jsonnum::numIn(a[3], 1, 1, 1000));
  }
  p.tx = p.x = (static_cast<float>(p.areaX + std::rand() % p.areaW) + 0.5f) * kSqTile;
  p.ty = p.y = (static_cast<float>(p.areaY + std::rand() % p.areaH) + 0.5f) * kSqTile;
  p.nextAt = nowTicks() + static_cast<uint32_t>(std::rand() % 3000);
  return p;
}

void sqJoin(const json& ev) {
  squareReset();
  SQS.joined = true;
  SQS.joining = false;
  // The area, its name, doors and neighbours.
  SQS.area = jsonnum::atI(ev, "area", 0);
  SQS.areaName = jsonnum::str(ev, "name", "");
  SQS.doors = sqDoors(ev);
  const json& areas = jsonnum::at(ev, "areas");
  SQS.areas = areas.is_array() ? jsonnum::heldCopy(areas, kSqJoinMaxRows) : json::array();
  SQS.nusers = jsonnum::atI(ev, "nusers", 1);
  // Counts, map objects and the grid.
  sqReadCounts(ev);
  onObjectMap(ev);
  sqReadGrid(ev);
  sqLocalPlayer(ev);
  // The fish in the pond.
  fishReset();
  const json& fish = jsonnum::at(ev, "fish");
  if (fish.is_array())
    for (size_t i = 0; i < sqRows(fish); ++i)
      if (int32_t x, y; sqCell(fish[i], x, y)) fishing.fishCells.insert({x, y});
  const json& boards = jsonnum::at(ev, "boards");
  if (boards.is_array())
    for (size_t i = 0; i < sqRows(boards); ++i)
      if (int32_t x, y; sqCell(boards[i], x, y)) fishing.boards.push_back(json::array({x, y}));
  // Asked once while the client runs.
  if (!fishing.catalog.is_object()) {
    fishing.catalog = json::object();
    fishCatalog();
  }
  // The other users.
  const json& users = jsonnum::at(ev, "users");
  if (users.is_array())
    for (size_t i = 0; i < sqRows(users); ++i) sqUserUpsert(users[i]);
  // Their pets.
  const json& pets = jsonnum::at(ev, "pets");
  if (pets.is_array())
    for (size_t i = 0; i < sqRows(pets); ++i) {
      PlazaPet p = sqPet(pets[i]);
      if (gfx.sheet("Pet/" + p.sheet + "_Blink")) SQS.pets.push_back(std::move(p));
    }
  // The area's clock starts; positions are sent afresh.
  SQS.areaAt = nowTicks();
  SQS.posSentFacing.clear();
  // Say in chat where we are.
  std::string line = "Bạn đã vào " + SQS.areaName;
  const std::string chName = channel.is_object() ? jsonnum::str(channel, "name", "") : "";
  if (!chName.empty()) line += " (" + chName + ")";
  ChatLine sys;
  sys.text = line + ".";
  sys.system = true;
  chatPush(SQS.chat, sys);
  if (scene != Scene::Plaza) up.goScene(Scene::Plaza);
}

void sqMove(const json& ev) {
  const std::string id = jsonnum::str(ev, "id", "");
  if (id == myPid) return;
  auto it = std::find_if(W.players.begin(), W.players.end(), [&](const Pl& p) { return p.id == id; });
  if (it == W.players.end()) return;
  it->x = sqNum(ev, "x", it->x);
  it->y = sqNum(ev, "y", it->y);
  it->facing = jsonnum::str(ev, "f", it->facing);
  it->moving = jsonnum::atI(ev, "m", 0) != 0;
}

void sqGone(const json& ev) {
  const std::string id = jsonnum::str(ev, "id", "");
  std::erase_if(W.players, [&](const Pl& p) { return p.id == id; });
  W.looks.erase(id);
  petByPid.erase(id);
  SQS.bubbles.erase(id);
  if (SQS.selectedId == id) SQS.selectedId.clear();
}

std::string sqErrText(const std::string& code) {
  static const std::map<std::string, std::string> kTexts = {
      {"SQUARE_FULL", "Quá nhiều người ở khu vực này. Hãy di chuyển lại sau giây lát!"},
      {"SQUARE_NOT_FOUND", "Người này không ở quảng trường (cùng kênh)."},
      {"SQUARE_NOT_IN", "Vào quảng trường rồi mới mời được."},
      {"SQUARE_NO_USER", "Không thấy người này trong kênh."},
      {"SQUARE_BUSY", "Người này đang ở trong phòng / trận."},
      {"SQUARE_OFF", "Quảng trường đang đóng."},
  };
  auto it = kTexts.find(code);
  return it != kTexts.end() ? it->second : errText(code);
}

void sqErr(const json& ev) {
  SQS.joining = false;
  showNotice(sqErrText(jsonnum::str(ev, "code", "")));
  if (!SQS.joined && scene == Scene::Plaza) up.goScene(Scene::Lobby);
}

void sqChat(const json& ev) {
  const bool sys = jsonnum::flag(ev, "sys", false);
  const std::string pid = jsonnum::str(ev, "pid", "");
  ChatLine line;
  line.sender = jsonnum::str(ev, "from", "");
  line.text = jsonnum::str(ev, "text", "");
  line.system = sys;
  line.mine = !sys && pid == myPid;
  line.guest = jsonnum::flag(ev, "guest", false);
  line.pid = pid;
  chatPush(SQS.chat, line);
  // A balloon is only drawn over a player of this area; for anyone else it
  // would be kept for nothing.
  const bool here = std::any_of(W.players.begin(), W.players.end(), [&](const Pl& p) { return p.id == pid; });
  if (!sys && !pid.empty() && here) SQS.bubbles[pid] = {line.text, nowTicks()};
}

void sqFix(const json& ev) {
  Pl* me = findMyPl();
  if (!me) return;
  me->drawX = me->x = sqNum(ev, "x", me->drawX);
  me->drawY = me->y = sqNum(ev, "y", me->drawY);
}

}  // namespace

void handleSquare(const json& ev) {
  const std::string t = jsonnum::str(ev, "t", "");
  // Outside the plaza only what lets the player in counts: the join, an
  // invitation and the refusal of a follow. A late message of the area
  // just left would fill the world again after its reset.
  if (!SQS.joined && t != "sq_join" && t != "sq_invite" && t != "sq_err") return;
  if (t == "fish" || t.starts_with("fish_")) return onFishMessage(ev);
  if (t == "sq_join") return sqJoin(ev);
  if (t == "sq_user") return sqUserUpsert(jsonnum::at(ev, "u"));
  if (t == "sq_move") return sqMove(ev);
  if (t == "sq_gone") return sqGone(ev);
  if (t == "sq_counts") {
    sqReadCounts(ev);
    SQS.nusers = jsonnum::atI(ev, "nusers", SQS.nusers);
    return;
  }
  if (t == "sq_invite") {
    if (scene == Scene::Match) return;
    SQS.invite = ev;
    uiSound(1);
    return;
  }
  if (t == "sq_info") return showNotice(jsonnum::str(ev, "text", ""));
  if (t == "sq_items") {
    SQS.items = jsonnum::heldCopy(ev, kSqWornMax);
    SQS.itemsPage = 0;
    return;
  }
  if (t == "sq_fix") return sqFix(ev);
  if (t == "sq_err") return sqErr(ev);
  if (t == "chat") return sqChat(ev);
}

void squareReset() {
  SQS.joined = false;
  SQS.area = -1;
  SQS.selectedId.clear();
  SQS.bubbles.clear();
  SQS.pets.clear();
  SQS.signs.clear();
  W = World{};
  omapState = OmapState{};
  petByPid.clear();
  fishReset();
}

void sqUserUpsert(const json& u) {
  // A user without an id is ignored.
  const std::string id = jsonnum::str(u, "id", "");
  if (id.empty()) return;
  if (id != myPid) {
    size_t others = 0;
    bool known = false;
    for (const Pl& p : W.players) {
      known = known || p.id == id;
      others += p.id != myPid;
    }
    if (!known && others >= kSqPeopleMax) return;
  }
  // The end is worked out in 64 bits and held to a day from now.
  const json& elec = jsonnum::at(u, "elec");
  if (elec.is_object()) {
    const double left = (jsonnum::numD(jsonnum::at(elec, "until"), 0) - static_cast<double>(nowUnix())) * 1000.0;
    const int64_t ms = std::clamp<int64_t>(jsonnum::dblI64(left, 0), 0, kSqSignMaxMs);
    SQS.signs[id] = {jsonnum::str(elec, "k", ""), jsonnum::str(elec, "text", ""),
                     nowTicks() + static_cast<uint32_t>(ms)};
  } else {
    SQS.signs.erase(id);
  }
  // The rest is for other players only.
  if (id == myPid) return;
  // An angler's rod and state.
  const json& fish = jsonnum::at(u, "fish");
  if (fish.is_object()) {
    PlazaAngler a;
    a.rod = jsonnum::atI(fish, "rod", 1);
    const json& cell = jsonnum::at(fish, "cell");
    if (cell.is_array() && cell.size() >= 2) {
      a.x = jsonnum::cell(cell[0], 0);
      a.y = jsonnum::cell(cell[1], 0);
    }
    a.st = jsonnum::str(fish, "st", "");
    fishing.others[id] = a;
  } else {
    fishing.others.erase(id);
  }
  // The look and the title.
  DecoList looks = parseDeco(u);
  const json& title = jsonnum::at(u, "title");
  W.titles[id] = title.is_string() ? title.get<std::string>() : "";
  // Add the player, or update the one we have.
  auto it = std::find_if(W.players.begin(), W.players.end(), [&](const Pl& p) { return p.id == id; });
  if (it == W.players.end()) {
    Pl p;
    p.id = id;
    p.drawX = p.x = sqNum(u, "x", 0);
    p.drawY = p.y = sqNum(u, "y", 0);
    W.players.push_back(std::move(p));
    it = W.players.end() - 1;
  }
  // The drawn position glides towards the target in the scene.
  it->name = jsonnum::str(u, "name", "");
  it->cid = gfx.vcid(jsonnum::str(u, "cid", "C00"), looks);
  it->x = sqNum(u, "x", it->x);
  it->y = sqNum(u, "y", it->y);
  it->facing = jsonnum::str(u, "f", "Down");
  it->moving = jsonnum::atI(u, "m", 0) != 0;
  W.looks[id] = std::move(looks);
}

Pl* findMyPl() {
  for (Pl& p : W.players)
    if (p.id == myPid) return &p;
  return nullptr;
}

bool plazaFree(float x, float y) {
  // An area without walls is 15 x 13 free cells.
  const int32_t rows = W.grid.empty() ? 13 : static_cast<int32_t>(W.grid.size());
  const int32_t cols = W.grid.empty() || W.grid[0].empty() ? 15 : static_cast<int32_t>(W.grid[0].size());
  const int32_t c0 = static_cast<int32_t>(std::floor((x - 13) / kSqTile));
  const int32_t c1 = static_cast<int32_t>(std::floor((x + 13) / kSqTile));
  const int32_t r0 = static_cast<int32_t>(std::floor((y - 13) / kSqTile));
  const int32_t r1 = static_cast<int32_t>(std::floor((y + 13) / kSqTile));
  auto freeCell = [&](int32_t r, int32_t c) {
    if (r < 0 || c < 0 || r >= rows || c >= cols) return false;
    if (W.grid.empty()) return true;
    const std::vector<int32_t>& row = W.grid[static_cast<size_t>(r)];
    // A cell past the end of a shorter row is a wall.
    return static_cast<size_t>(c) < row.size() && row[static_cast<size_t>(c)] == 0;
  };
  return freeCell(r0, c0) && freeCell(r1, c0) && freeCell(r0, c1) && freeCell(r1, c1);
}

int32_t sqCountAt(size_t i) { return i < SQS.counts.size() ? SQS.counts[i] : 0; }
