// The room's map: the catalogue request, thumbnails and the information box,
// the openers of the map dialogs, the rows of the select-map list with their
// unlock rules, the adventure and bonus stage offers, the favourite maps and
// the grade marks. sendOmaps, openSelMap and chooseMapOpen are declared in
// room.h beside the other pieces the scene calls.
#pragma once
#include <SDL2/SDL_rect.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "json.h"

// ---- theme banners and the adventure map progress -------------------------------

// The banner sprite of a room, from the room record's values.
std::string roomThemeBanner(const std::string& mode, const std::string& vmap, const std::string& sfam,
                            const std::string& ofam, const std::string& omap, const std::string& map);
// The banner of the first of `count` theme keys that maps to one.
std::string themeSprite(const std::string* keys, int count);
// The banner of an adventure stage.
std::string rpgThemeSprite(const std::string& stageId);
// One map's progress as the server reports it in towerInfo.
struct RpgMapProgress {
  struct Range {
    int32_t min = 0, max = 0;
  };
  bool locked = false;       // progress is known and no difficulty is open
  bool hasProgress = false;  // the server reported progress at all
  bool inOrder = true;       // chapters open in order
  std::vector<int32_t> openDiffs;
  std::vector<int32_t> diffs;
  std::string id;
  std::string prevName;  // name of the previous map
  int32_t needHeroLv = 0;
  int32_t heroLv = 0;
  int32_t done = -1;      // highest difficulty cleared; -1 never cleared
  int32_t prevDone = 0;   // the previous map's; -1 never cleared, 0 when there is none
  std::array<Range, 4> levelRange{};  // suitable hero levels per difficulty
};
// The progress of one adventure map record {"id", "diffs"}.
RpgMapProgress rpgProgressOf(const json& map);
// The current adventure hero's level, 0 when nothing is known.
int32_t rqCurHeroLv();

// Asks once per run for the object-map catalogue.
void sendOmaps();
// The select-map dialog (tower: the monster and adventure list) and the
// choose-map dialog.
void openSelMap(bool tower, const std::string& key);
void chooseMapOpen(bool forCreate, const std::string& family);

// The catalogue request went out in this run of the client.
extern bool omapsAsked;
// The family of omapsCat whose "id" is `id`, or nullptr.
const json* omapFamOf(const std::string& id);
// A map thumbnail fitted into `box`; an empty map shows the family's first
// map with a "?" badge, family "*" a large "?".
void drawOmapThumb(const std::string& family, const std::string& map, SDL_Rect box);
// What the information box says of a room's map.
struct RoomMapInfo {
  std::string players = "??";
  std::string key;          // the map id the tables are read with
  int level = 0;            // 0: "??"
  int stars = 0;
  bool levelTable = false;  // the level came from the boss level table
};
RoomMapInfo roomMapInfo(const json& roomRec, const std::string& family);
// The three lines "Người", "Cấp", "Sao" of the room's map; roomRec is the
// room record, family the room's object-map family.
void drawRoomMapInfo(const json& roomRec, const std::string& family);

// ---- select-map list -------------------------------------------------------------

// One row of the select-map list.
struct MapChoice {
  std::string label;
  std::string key;          // identity; the selection and the expanded set hold keys
  bool header = false;      // a group header, not a map
  bool expanded = false;    // header: its key is expanded
  bool locked = false;      // not open yet: greyed, not selectable
  bool favourable = false;  // may be bookmarked (object maps)
  json request;             // fields of the room message on confirmation; null for headers, "FAV"
                            // and single object maps (choiceRequest makes theirs)
  std::string family;
  std::string mapName;
  std::string title;
  std::string playersText;
  std::string description;
  std::string image;        // theme sprite; empty: derived from mapName and family
  int32_t stars = 0;
  int32_t maxPlayers = 0;
  int32_t level = 1;
  std::string difficultyName;
  int32_t recLevelLo = 0, recLevelHi = 0;
};

// Fills the empty `list` with the rows the select-map dialog shows this
// frame: the tower list (selMapMon), the "Tôi là Boss" list (mode "SEAL") or
// the object-map list.
void buildMapChoices(std::vector<MapChoice>& list);
// The fields of the room message that confirming `c` sends. A single object
// map's ("ofam", "omap") are made here rather than stored in each of the
// thousands of rows the list is rebuilt with every frame.
json choiceRequest(const MapChoice& c);
// Appends a header row and says whether its group is expanded.
bool addMapHeader(std::vector<MapChoice>& list, const std::string& key, const std::string& label,
                  const std::string& image);
// Unlock test of a tower group by the unlock data of towerInfo.
bool gateOpen(const std::string& name);
// The family chooser's pick: back to the room-create dialog, or "room_map".
void sendRoomMap(const std::string& ofam, const std::string& omap);

// ---- adventure and bonus stages ----------------------------------------------------

// "Thường", "Vừa", "Khó", "Anh hùng".
extern const char* const difficultyNames[4];
// The row of adventure map e (index a of towerInfo "rpg") at difficulty d.
MapChoice adventureStageChoice(const json& e, const RpgMapProgress& p, int a, int d);
// Why difficulty d of an adventure map is closed.
std::string chapterLockText(const RpgMapProgress& p, int d);
// The "maps" of the first "vmaps" family named `name`; [] when none.
json vmapFamilyMaps(const std::string& name);
// The maps of every "vmaps" family whose "fam" contains "Bonus", flat.
json vmapBonusMaps();
// The season-2 maps (and the novice ones in a novice channel), each with "fname".
json vmapSeason2Maps();
// The map offers difficulty n (a map without "diffs" offers all).
bool vmapHasDiff(const json& map, int n);
// An open adventure channel exists in the channel list.
bool rpgChannelOpen();
// The player holds at least one treasure key.
bool hasBonusKeys();
// "Mỗi lượt tốn 1 chìa · đang có N chìa".
std::string bonusKeyText();
// Enters a bonus stage when a key is held; false (nothing sent) otherwise.
bool bonusEnter(const json& m, bool asIs);

// ---- favourites and grades ------------------------------------------------------------

// The favourite map ids, in byte order; kept for the run.
extern std::set<std::string> mapFavorites;
// The favourites file has been read in this run.
extern bool favoritesLoaded;
// "map_favorites.txt" beside the session file.
std::string mapFavoritesPath();
// Reads the favourites file the first time it is called in a run.
void loadMapFavorites();
// Bookmarks or un-bookmarks a map and rewrites the file.
void toggleMapFavorite(const std::string& mapName);
// "SS" … "D" from towerInfo "mrank", "-" when none.
std::string mapRankMark(const std::string& mapName);
