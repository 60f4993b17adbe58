/*
 * Supplies fixed map and tower catalogues and hooks them into a responder's options. A catalogue
 * frame is answered with a JSON push, and a tower request gets the fixed tower data with the
 * current key count written over it. The key count and the pending failures come from the counters
 * kept with room creation, so a spent bonus key shows in the next tower reply. What the hooks do
 * not handle goes on to those set before, or gets a plain success reply when there is no earlier
 * request hook.
 */
#include "demo/rooms/demo_room_map.h"

#include "bnet/codec/bnet.h"
#include "demo/rooms/demo_room_create.h"

namespace ts {

namespace {

}  // namespace

json demoOmaps() {
  // The "np" and "mt" lists run parallel to "maps", one number per map, so a map added to a family
  // needs an entry in each list the family has. Families may leave a list out, as "Reef" does with
  // both.
  return json::parse(R"({"t":"omaps","fams":[
    {"id":"Camp","name":"Doanh trại","maps":["Camp01","Camp02","Camp03","Camp04"],"np":[4,6,8,8],"mt":[2,2,4,8]},
    {"id":"Forest","name":"Rừng xanh","maps":["Forest02","Forest03","Forest12"],"np":[8,8,6],"mt":[8,4,2]},
    {"id":"Fm_Forest","name":"Rừng nhím","maps":["Fm_Forest01","Fm_Forest02"],"np":[8,8]},
    {"id":"Clover","name":"Cỏ May Mắn","maps":["Clover01","Clover02","Clover03"],"np":[8,8,8],"mt":[2,2,2]},
    {"id":"Ladder","name":"Đấu hạng","maps":["Ladder01","Ladder02"],"np":[4,4],"mt":[2,2]},
    {"id":"Reef","name":"Rạn san hô","maps":["Reef01","Reef02","Reef03","Reef04","Reef05","Reef06","Reef07",
      "Reef08","Reef09","Reef10","Reef11","Reef12","Reef13","Reef14","Reef15","Reef16"]}],
    "gtx":["Clover"],"aibx":["Clover","Ladder"]})");
}

json demoMaps() {
  // Twenty layouts of the first terrain: a frame of blocks and a growing row of pillars.
  json layouts = json::array();
  for (int n = 0; n < 20; ++n) {
    // Each layout is one string of 13 rows of 15 cells, row after row, so the cell at row r and
    // column c is at r * 15 + c.
    std::string cells(15 * 13, '0');
    // Fills the top row and row 12, the last one; the side columns stay '0'.
    for (int c = 0; c < 15; ++c) cells[c] = cells[12 * 15 + c] = '1';
    // Rows 2, 4, 6, 8 and 10 each get n % 6 pillars at even columns: none for n = 0, column 2 for
    // n = 1, columns 2 to 10 for n = 5. The pattern starts again at n = 6.
    for (int r = 2; r <= 10; r += 2)
      for (int c = 2; c < 2 + (n % 6) * 2 && c < 14; c += 2) cells[r * 15 + c] = '1';
    layouts.push_back(cells);
  }
  return {{"t", "maps"}, {"maps", {{"village", layouts}}}};
}

json demoTower() {
  return json::parse(R"({"ok":true,"stage":12,"mbest":5,"bonusKeys":1,
    "mmaps":[
      {"fam":"MonPen","part":0,"stage":1,"map":"MonPen01","label":"Chim cánh cụt 1"},
      {"fam":"MonPen","part":1,"stage":1,"map":"MonPen02"},
      {"fam":"MonPen","part":0,"stage":2,"map":"MonPen07","label":"Chim cánh cụt 2","boss":true},
      {"fam":"MonSeal","part":0,"stage":1,"map":"MonSeal01","label":"Hải Cẩu 1"},
      {"fam":"MonSeal","part":0,"stage":2,"map":"MonSeal04","label":"Hải Cẩu 2"},
      {"fam":"MonGolem","part":0,"stage":1,"map":"MonGolem01","label":"Golem 1"}],
    "chapters":[
      {"fam":"MonPen","name":"Chim cánh cụt","start":1,"count":10,"bosses":[10],"bossKind":"TowerPen"},
      {"fam":"MonSeal","name":"Hải Cẩu","start":11,"count":10,"bosses":[5,10],"bossKind":"TowerSeal"},
      {"fam":"MonGolem","name":"Golem","start":21,"count":10,"bossKind":"TowerGolem"}],
    "rmaps":[{"map":"GolemRun01","fam":"GolemRun","label":"Golem truy đuổi"}],
    "vmaps":[
      {"fam":"MonBig","name":"Boss lớn","maps":[{"map":"MonBig05","chain":6}]},
      {"fam":"MonUnlimited","name":"Vô tận","maps":[{"map":"MonUnlimited01"},{"map":"MonUnlimited02"}]},
      {"fam":"MonHorde","name":"Bầy quái","maps":[{"map":"MonHorde01"}]},
      {"fam":"MonBonus","name":"Bonus","maps":[{"map":"MonBonus01"},{"map":"MonBonus02","chain":2}]},
      {"fam":"MonS2Fire","name":"Hang lửa","maps":[{"map":"MonS2Fire01"},{"map":"MonS2Fire02"}]}],
    "rpg":[
      {"id":"RPG01","name":"Rừng Mực","level":3,"maps":3,"diffs":[0,1,2,3]},
      {"id":"RPG02","name":"Sa mạc Bạch Tuộc","level":8,"maps":4,"diffs":[0,1,2]}],
    "rpgDone":{"RPG01":1},
    "ul":{"rpg":true,"rpgl":true,"rpgo":{"RPG01":[0,1,2,3],"RPG02":[0]}},
    "mrank":{"MonPen01":0,"MonPen07":2,"MonSeal01":4}})");
}

void addDemoRoomMap(ProtocolOptions& opts) {
  // The earlier hook is copied out before the member is replaced, so the new one can still call
  // it.
  auto before = opts.before;
  opts.before = [before](Peer& p, const Frame& f) {
    if (before && before(p, f)) return true;
    if (f.opcode != op::MapsAsk) return false;
    bnet::Reader rd = bnet::reader(f.payload);
    std::string what;
    // An unknown catalogue name is not an error here; the frame counts as unhandled.
    if (!bnet::read_str(rd, what, 8) || (what != "omaps" && what != "maps")) return false;
    std::string push;
    bnet::put_str(push, what, 8);
    bnet::put_str(push, (what == "maps" ? demoMaps() : demoOmaps()).dump(), 4194000);
    p.send(op::JsonPush, push);
    return true;
  };
  auto next = opts.onRequest;
  opts.onRequest = [next](uint16_t opcode, uint32_t id, std::string_view rest) {
    if (opcode == op::Tower) {
      Reply r;
      // Each tower request takes at most one pending failure, so after failNextTowerRequests(2)
      // the third request succeeds.
      if (takeTowerFailure()) {
        r.ok = false;
        r.code = "TOWER_BUSY";
        return r;
      }
      json tower = demoTower();
      // Replaces the fixed 1 in the data above, which would otherwise hide a spent key.
      tower["bonusKeys"] = bonusKeysLeft();
      r.body = tower.dump();
      return r;
    }
    // Tower requests were answered above and never reach the earlier hook.
    if (next) return next(opcode, id, rest);
    Reply r;
    r.body = "{\"ok\":true,\"op\":" + std::to_string(opcode) + "}";
    return r;
  };
}

}  // namespace ts
