// The select-map list: which list a room gets, the "Tôi là Boss" list and the
// object-map list of ordinary rooms. The tower list is in map_choices_tower.cpp.
#include <cstdio>

#include "records/records.h"
#include "screens/maps/map_dialogs.h"
#include "net/net.h"
#include "screens/maps/map_choices_internal.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"
#include "screens/maps/maps.h"

namespace {

MapChoice randomishRow(const std::string& key, const std::string& label, const std::string& family,
                       const std::string& image, const std::string& title, const std::string& description) {
  MapChoice c;
  c.key = key;
  c.label = label;
  c.family = family;
  c.image = image;
  c.title = title;
  c.playersText = "2 - 8 người";
  c.stars = 1;
  c.maxPlayers = 8;
  c.description = description;
  return c;
}

void sealList(std::vector<MapChoice>& list) {
  // The random pick over every boss seal comes first.
  MapChoice all;
  all.key = "SEAL:*";
  all.label = "Ngẫu nhiên toàn bộ";
  all.request = {{"vmap", ""}};
  all.image = "V/Theme/IamBoss";
  all.title = "Tôi là Boss";
  all.playersText = "2 - 8 người";
  all.maxPlayers = 8;
  all.description = "Mỗi trận ngẫu nhiên một bản đồ Tôi là Boss.";
  list.push_back(std::move(all));
  // Then the eight seals one by one.
  for (int i = 1; i <= 8; ++i) {
    char m[16];
    std::snprintf(m, sizeof m, "IamBoss%02d", i);
    MapChoice c;
    c.key = std::string("SEAL:") + m;
    c.label = "Tôi là Boss " + std::to_string(i);
    c.mapName = m;
    c.request = {{"vmap", m}};
    c.title = "Tôi là Boss";
    c.playersText = "8 người";
    c.stars = 3;
    c.maxPlayers = 8;
    c.description = "Biến thành Hải Cẩu và dùng kỹ năng của Boss! Bắt được Hải Cẩu thì được biến thành Hải Cẩu!";
    list.push_back(std::move(c));
  }
}

bool familyHidden(const std::string& mode, const std::string& id) {
  if (mode == "SURV" || mode == "TBOMB" || mode == "HEDGE" || mode == "CAPT") return gtxMaps.count(id) != 0;
  return mode == "AIB" && aibxMaps.count(id) != 0;
}

void familyRows(std::vector<MapChoice>& list, const json& f, const std::string& mode) {
  const std::string id = jsonnum::str(f, "id");
  const std::string name = jsonnum::str(f, "name", id);
  if (familyHidden(mode, id)) return;
  const json& maps = jsonnum::array(f, "maps");
  const size_t n = maps.size();
  const std::string keys[2] = {id, n > 0 && maps[0].is_string() ? maps[0].get<std::string>() : std::string()};
  const std::string image = themeSprite(keys, 2);
  if (!addMapHeader(list, "F:" + id, name + " (" + std::to_string(n) + ")", image)) return;
  MapChoice any = randomishRow("F:" + id + ":*", name + " - chọn ngẫu nhiên", id, image, name,
                               "Ngẫu nhiên một bản đồ " + name + ".");
  any.request = {{"ofam", id}, {"omap", ""}};
  list.push_back(std::move(any));
  const json& np = jsonnum::at(f, "np");
  for (size_t i = 0; i < n; ++i) {
    if (!maps[i].is_string()) continue;
    const std::string m = maps[i].get<std::string>();
    MapChoice c;
    c.key = "M:" + m;
    c.label = name + " " + std::to_string(i + 1);
    c.family = id;
    c.mapName = m;
    c.title = name;
    c.favourable = true;
    c.maxPlayers = np.is_array() && np.size() > i ? jsonnum::numI(np[i], 0) : 8;
    c.playersText = std::to_string(c.maxPlayers) + " người";
    c.stars = mapStarOf(m);
    list.push_back(std::move(c));
  }
}

void objectMapList(std::vector<MapChoice>& list, const std::string& mode) {
  // A random map from the whole catalogue.
  MapChoice all = randomishRow("*", "Ngẫu nhiên toàn bộ", "*", "V/Theme/Random", "Bản đồ gốc",
                               "Mỗi trận ngẫu nhiên một bản đồ trong toàn bộ bản đồ.");
  all.request = {{"ofam", "*"}, {"omap", ""}};
  list.push_back(std::move(all));
  // A random one among the favourites.
  list.push_back(randomishRow(
      "FAV", "Yêu thích ngẫu nhiên", "*", "V/Theme/BookMarkRandom", "Yêu thích",
      "Chọn ngẫu nhiên một bản đồ trong các bản đồ đã đánh dấu yêu thích (bấm nốt nhạc ở cột Yêu thích)."));
  // Then the catalogue's families, each with its maps.
  if (!omapsCat.is_array()) return;
  // Room for every row at once: with every group open the list runs to
  // thousands of rows, each moved again at every growth of the vector.
  size_t rows = list.size();
  for (const json& f : omapsCat)
    if (f.is_object()) rows += 2 + jsonnum::array(f, "maps").size();
  list.reserve(rows);
  for (const json& f : omapsCat)
    if (f.is_object()) familyRows(list, f, mode);
}

}  // namespace

int32_t mapStarOf(const std::string& map) {
  auto it = mapStars.find(map);
  return it == mapStars.end() ? 0 : it->second;
}

json choiceRequest(const MapChoice& c) {
  if (c.request.is_object()) return c.request;
  json msg = json::object();
  if (c.favourable && !c.header && !c.family.empty() && !c.mapName.empty()) {
    msg["ofam"] = c.family;
    msg["omap"] = c.mapName;
  }
  return msg;
}

bool addMapHeader(std::vector<MapChoice>& list, const std::string& key, const std::string& label,
                  const std::string& image) {
  MapChoice h;
  h.key = key;
  h.label = label;
  h.image = image;
  h.header = true;
  h.expanded = selMapOpen.count(key) != 0;
  list.push_back(std::move(h));
  return list.back().expanded;
}

bool gateOpen(const std::string& name) {
  const json& u = jsonnum::at(towerInfo, "ul");
  if (jsonnum::atI64(u, "v", 0) != 1) return true;
  if (!jsonnum::flag(u, "gate", false)) return false;
  return mapjson::holdsString(jsonnum::at(u, "open"), name);
}

void buildMapChoices(std::vector<MapChoice>& list) {
  const std::string mode = jsonnum::str(jsonnum::at(room, "room"), "mode");
  // The monster chooser lists the tower's maps, once they have come.
  if (selMapMon) {
    if (towerInfo.is_object()) towerList(list);
    return;
  }
  // Seal rooms choose among the seals.
  if (mode == "SEAL") return sealList(list);
  // Every other mode chooses an object map; the catalogue and favourites load on first use.
  sendOmaps();
  loadMapFavorites();
  objectMapList(list, mode);
}

void sendRoomMap(const std::string& ofam, const std::string& omap) {
  if (pickForCreate) {
    createOfam = ofam;
    createOmap = omap;
    openDialog(Dialog::RoomCreate);
  } else {
    net.send({{"t", "room_map"}, {"ofam", ofam}, {"omap", omap}});
    closeDialog();
  }
  omapFamSel = -1;
  in.click = false;
}
