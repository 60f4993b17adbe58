// The player's favourite maps ("map_favorites.txt") and the grade marks of
// the monster maps.
#include <algorithm>

#include "records/records.h"
#include "screens/maps/room_map.h"
#include "common/common.h"
#include "json_num.h"

std::set<std::string> mapFavorites;
bool favoritesLoaded = false;

namespace {

// Ids come from the server's catalogue: one with a line break or another
// control character would split or corrupt the one-id-a-line file.
bool storableId(const std::string& id) {
  return !id.empty() && std::none_of(id.begin(), id.end(), [](char c) {
           return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
         });
}

void saveMapFavorites() {
  std::string text;
  for (const std::string& id : mapFavorites)
    if (storableId(id)) text += id + "\r\n";
  writeFile(mapFavoritesPath(), text);
}

}  // namespace

std::string mapFavoritesPath() {
  size_t slash = sessionPath.find_last_of("/\\");
  std::string dir = slash == std::string::npos ? std::string() : sessionPath.substr(0, slash + 1);
  return dir + "map_favorites.txt";
}

void loadMapFavorites() {
  if (favoritesLoaded) return;
  favoritesLoaded = true;
  std::string text;
  if (!readWholeFile(mapFavoritesPath(), text)) return;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) mapFavorites.insert(line);
    start = end + 1;
  }
}

void toggleMapFavorite(const std::string& mapName) {
  if (mapFavorites.erase(mapName) == 0) {
    if (!storableId(mapName)) return;
    mapFavorites.insert(mapName);
  }
  saveMapFavorites();
}

std::string mapRankMark(const std::string& mapName) {
  static const char* const kGrades[6] = {"SS", "S", "A", "B", "C", "D"};
  // Nothing known about the map reads as a dash.
  if (mapName.empty() || !towerInfo.is_object() || !towerInfo.contains("mrank")) return "-";
  // Only a whole number counts as a grade.
  const json& v = jsonnum::at(jsonnum::at(towerInfo, "mrank"), mapName.c_str());
  if (v.is_number_integer()) {
    int64_t g = jsonnum::numI64(v, -1);
    if (g >= 0 && g <= 5) return kGrades[g];
  }
  // Any other value is no grade.
  return "-";
}
