// Map titles shown in rooms, matches and pickers, and the village table
// that gives each map theme its tiles and music.
#include <cstdlib>
#include <cstring>

#include "records/records.h"
#include "net/net.h"
#include "ui/ui.h"
#include "text_num.h"

// Turns map ids into the titles players see, and map theme keys into rows of tile and music names.
// vmapTitle tries its sources in a fixed order: the built-in boss names, the catalogue held in
// towerInfo, patterns in the id itself, and finally the bare id. The catalogue arrives
// asynchronously through requestTower, which title lookups trigger themselves, so a title asked
// for early can be plainer than the same title later. Two flags limit those automatic requests
// until forgetTowerRequests clears them.
json towerInfo;

// Column 0 is the key villageIndex compares with, so it must be set in every row. The last four
// columns may be null, and not always together: "snowtown" leaves column 5 null but fills 6 to 8,
// so a reader has to test each one by itself. Row 0 doubles as the fallback for unknown keys, and
// inserting or moving rows changes the index villageIndex returns for the themes after them.
const char* const VILLAGES[kVillageCount][VILLAGE_COLUMNS] = {
    {"village", "Tile00/Road00", "Tile01/Rock00", "Tile00/BoxRed", "Village", nullptr, nullptr, nullptr, nullptr},
    {"desert", "Tile01/Sand00", "Tile01/Structure01", "Tile01/Brick00", "Desert", nullptr, nullptr, nullptr, nullptr},
    {"ice", "Tile02/Ice00", "Tile02/IceBlock01", "Tile02/IceBlock00", "Ice", nullptr, nullptr, nullptr, nullptr},
    {"forest", "Tile05/TileA00", "Tile05/Tree00", "Tile05/Block03", "Village", nullptr, nullptr, nullptr, nullptr},
    {"factory", "Tile03/Tile00", "Tile03/Block00", "Tile00/BoxGray", "Desert", nullptr, nullptr, nullptr, nullptr},
    {"cookie", "Tile19/CookieTile01", "Tile19/Block00", "Tile00/BoxOrange", "Village", nullptr, nullptr, nullptr,
     nullptr},
    {"pirate", "Tile07/TileA00", "Tile07/Island00", "Tile07/WoodBox00", "Desert", nullptr, nullptr, nullptr, nullptr},
    {"mine", "Tile08/Tile00", "Tile08/Rock00", "Tile08/HardBox00", "Desert", nullptr, nullptr, nullptr, nullptr},
    {"cemetery", "Tile09/Stone00", "Tile09/GraveStone00", "Tile00/BoxGray", "Ice", nullptr, nullptr, nullptr,
     nullptr},
    {"tomb", "Tile10/TileA00", "Tile10/Altar00", "Tile10/BasicBlockHard00", "Desert", nullptr, nullptr, nullptr,
     nullptr},
    {"didovazo", "Tile06/Wood00", "Tile06/Block00", "Tile00/BoxRed", "Village", nullptr, nullptr, nullptr, nullptr},
    {"ocean", "Tile30/oceanTile00", "Tile30/Coral01", "Tile02/IceBlock00", "Ice", nullptr, nullptr, nullptr,
     nullptr},
    {"vav", "Xkfg/K01_212279f4f9b5be13", "Xkfg/K01_93ac066e46d3c459", "Tile00/BoxRed", "Village", nullptr, nullptr,
     nullptr, nullptr},
    {"clover", "Xclover/Tile01", "Xclover/Block00", "Tile00/BoxRed", "Village", nullptr, nullptr, nullptr, nullptr},
    {"xmas", "Xxmas/F01_375f9450903b0e8d", "Xxmas/F01_5085069f4588d863", "Tile00/BoxRed", "Ice", nullptr, nullptr,
     nullptr, nullptr},
    {"zombie", "Xzombie/ZM1_0624f283cbb2a703", "Xzombie/ZM1_76cbae507de95d8d", "Tile00/BoxGray", "Desert", nullptr,
     nullptr, nullptr, nullptr},
    {"golem", "Xgolem/GM1_1bbd4814747c185e", "Xgolem/GM1_18d0ed7091ef5ba9", "Tile00/BoxOrange", "Desert", nullptr,
     nullptr, nullptr, nullptr},
    {"seal", "Xseal/S01_4fe642fe6b6a2002", "Xseal/S01_695791e77309163f", "Xseal/S01_b245bba0310ff282", "Ice",
     nullptr, nullptr, nullptr, nullptr},
    {"turtle", "Xturtle/T01_b78e258e47f4045e", "Xturtle/T01_bd2a1f3710b8630b", "Xturtle/T01_ea68b2e61c8cdc94",
     "Village", nullptr, nullptr, nullptr, nullptr},
    {"robot", "Xrobot/R01_898c3b0d44580fd7", "Xrobot/R01_be9e05e434c2ccd0", "Xrobot/R01_2a891f879579e29e",
     "Desert", nullptr, nullptr, nullptr, nullptr},
    {"kart", "Xkart/K01_1427c8684b6b99cb", "Xkart/K01_96cec07ed5b718c3", "Xkart/K01_22cb1523cbef5952", "Village",
     nullptr, nullptr, nullptr, nullptr},
    {"minex", "Xminex/F01_2a8ad6ebb8b51455", "Xminex/F01_1e2286de3ecd8839", "Xminex/F01_69d44b3b68ec53c3",
     "Desert", nullptr, nullptr, nullptr, nullptr},
    {"tombx", "Xtombx/F01_632886bab4d8f86d", "Xtombx/F01_5cfc3685da8eef70", "Xtombx/F01_a49ae0ff4fa05aee",
     "Desert", nullptr, nullptr, nullptr, nullptr},
    {"dodozuz", "Xpopcade/Tile01", "Xpopcade/object01", "Xpopcade/Tile03", "Village", nullptr, nullptr, nullptr,
     nullptr},
    {"army", "Tile16/ArmyTile03", "Tile16/ArmyRock01", "Tile16/ArmyBlock01", "Camp", "Tile16/ArmyTile04",
     "Tile16/ArmyTent01", "Tile16/ArmyRock02", "Tile16/ArmyBlock02"},
    {"warship", "Tile04/TileA00", "Tile04/MetalBox00", "Tile04/Box00", "Patrit", "Tile04/TileA01",
     "Tile04/Structure04", "Tile04/MetalBox01", "Tile04/Box01"},
    {"bula", "Tile15/remain_green01", "Tile15/remain_rock01", "Tile15/remain_greenbox01", "Bula",
     "Tile15/remain_green02", "Tile15/remain_bf01", "Tile15/remain_rock03", "Tile15/remain_woodbox01"},
    {"rabbit", "Tile18/farm00", "Tile18/Rock00", "Tile18/woodbox00", "Rabbit", "Tile18/field00",
     "Tile18/rabbit_stone", "Tile18/Rock02", "Tile18/mudbox00"},
    {"snowtown", "Tile26/S_Tile00", "Tile26/S_Stone00", "Tile26/S_IceBlock00", "WinterMainTheme", nullptr,
     "Tile26/S_Tree03", "Tile26/S_Wood00", "Tile26/S_GreenBox00"},
    {"antarctic", "Tile29/Ice00", "Tile29/R2_Rock01", "Tile29/IceBlock00", "SnowBallFight", nullptr,
     "Tile29/Tree00", "Tile29/Snowman00", "Tile29/Wood00"},
    {"dojo", "Tile23/Tile06", "Tile23/superBlockHard01", "Tile23/SUPERBlock04", "SuperFighter", "Tile23/Tile07",
     "Tile23/SF_Bamboo", "Tile23/superBlockHard05", "Tile23/SUPERBlock01"},
    {"circus", "Tile27/Tile06", "Tile27/super2BlockHard01", "Tile27/SUPER2Block01", "SuperFighter2", nullptr,
     "Tile27/SF2_drum01", "Tile27/super2BlockHard05", "Tile27/SUPER2Block14"},
    {"pharaoh", "Tile31/Tile_Day_Base01", "Tile31/RockBox01", "Tile31/Box01", "M2_Sand_Normal",
     "Tile31/Tile_Day_Base02", "Tile31/Statue01", "Tile31/Pillar01", "Tile31/WoodBox01"},
    {"jungle", "Tile28/Tile21", "Tile28/M2_BasicBlock01", "Tile28/M2_Block14", "Aqua", "Tile28/Tile31",
     "Tile28/Bigrock08", "Tile28/M2_Rock00", "Tile28/M2_BasicBlock05"},
    {"swamp", "Tile21/Mud00", "Tile21/Static00", "Tile21/Box00", "Wriggle", "Tile21/Mud05", "Tile21/Static05",
     "Tile21/Z_Rock00", "Tile21/MoveBox00"},
};

// The catalogue is asked for at most twice while the client runs: a failed
// answer is not worth a request on every title drawn.
bool towerAskedFirst = false;
bool towerAskedSecond = false;

namespace {

// Matched against the whole id before anything else, so these titles need no catalogue and cause
// no request.
const std::pair<const char*, const char*> kBigBossNames[] = {
    {"MonBig05", "Mực Ống"}, {"MonBig06", "Rùa Biển"},      {"MonBig07", "Robot"},
    {"MonBig08", "Nữ Chúa Tuyết"}, {"MonBig09", "Hải Cẩu"}, {"MonBig10", "Thạch Nhân"},
};

// Indexed by the number after '@' in an RPG id; rpgTitle clamps that number to 0..3, so its bounds
// must change together with this list.
const char* const kRpgDifficultyLabels[] = {"Thường", "Vừa", "Khó", "Anh hùng"};


// The flag is set before the request goes out, so titles drawn while the answer is pending do not
// send more. If the catalogue is already held, the flag stays unused.
void askTowerOnce(bool& asked) {
  if (towerInfo.is_object() || asked) return;
  asked = true;
  requestTower();
}

}  // namespace

// Has no guard of its own: each call sends a request, and callers that run on every draw must go
// through askTowerOnce.
void requestTower() {
  apiRequest("GET", "/api/tower", nullptr, [](const json& reply) {
    // An error answer is an object too; kept, it would pass for the
    // catalogue and stop every "ask while not an object" from asking again.
    if (!reply.is_object() || jsonnum::at(reply, "ok") == false || reply.contains("error")) return;
    // Replaces the whole catalogue at once. Titles already returned are separate strings, so they
    // change only when they are asked for again.
    towerInfo = jsonnum::heldCopy(reply, kTowerMaxRows);
  });
}

namespace {

// Splits an id such as "RPG03@2" into the stage "RPG03" and difficulty 2, giving "Phiêu lưu · name
// · Khó". Without an '@' the whole id is the stage and the difficulty is 0. A stage the catalogue
// does not list, or a catalogue not yet loaded, keeps the plain "Phiêu lưu" in front of the
// difficulty.
std::string rpgTitle(const std::string& id) {
  size_t at = id.find('@');
  std::string stage = id.substr(0, at);
  int difficulty = at == std::string::npos ? 0 : textnum::atoI(std::string_view(id).substr(at + 1));
  std::string name = "Phiêu lưu";
  const json& rpg = jsonnum::at(towerInfo, "rpg");
  if (rpg.is_array())
    for (const json& entry : rpg)
      if (jsonnum::at(entry, "id") == stage) name = "Phiêu lưu · " + jsonnum::str(entry, "name", "");
  // The number comes from the id text and may be anything; 7 becomes 3 and -1 becomes 0, which
  // keeps the label lookup inside its array.
  difficulty = difficulty < 0 ? 0 : difficulty > 3 ? 3 : difficulty;
  return name + " · " + kRpgDifficultyLabels[difficulty];
}

// A family stage's title: the family, its place in the family and its own name.
bool familyTitle(const std::string& id, std::string& title) {
  // Without a loaded catalogue this is no array, and the caller goes on to the id patterns with
  // title untouched.
  const json& families = jsonnum::at(towerInfo, "vmaps");
  if (!families.is_array()) return false;
  for (const json& family : families) {
    const json& maps = jsonnum::at(family, "maps");
    if (!maps.is_array()) continue;
    for (size_t i = 0; i < maps.size(); ++i)
      if (jsonnum::at(maps[i], "map") == id) {
        // The number is the stage's position in its family's list counted from one, so the entry
        // at index 2 is shown as 3. The first family holding the id wins.
        title = jsonnum::str(family, "name", "") + " " + std::to_string(i + 1) + " · " + jsonnum::str(maps[i], "name", "");
        return true;
      }
  }
  return false;
}

// Derives a title from the id alone, so it works with no catalogue. The offsets 12, 8 and 9 are
// the lengths of the prefixes tested, and must follow any change to them. A "MonS2Sand" id without
// "Boss" matches no branch and returns false.
bool patternTitle(const std::string& id, std::string& title) {
  if (id.starts_with("MonUnlimited")) {
    title = "Vô tận " + id.substr(12);
  } else if (id.starts_with("MonHorde")) {
    title = "Bầy quái " + id.substr(8);
  } else if (id.starts_with("MonS2Sand") && id.find("Boss") != std::string::npos) {
    title = "Mùa 2 · Vua cát " + std::to_string(textnum::atoI(std::string_view(id).substr(9)));
  } else if (id.starts_with("MonS2Fire")) {
    const int v = textnum::atoI(std::string_view(id).substr(9));
    // Odd numbers from 3 up are numbered as their own series: 3 gives "Hỏa thần 1" and 7 gives (7
    // - 1) / 2 = 3. Even numbers and 1 keep their number, so 4 gives "Hang lửa 4".
    title = v % 2 != 0 && v >= 3 ? "Mùa 2 · Hỏa thần " + std::to_string((v - 1) / 2)
                                 : "Mùa 2 · Hang lửa " + std::to_string(v);
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string vmapTitle(const std::string& id) {
  for (const auto& [map, boss] : kBigBossNames)
    if (id == map) return std::string("Boss lớn · ") + boss;
  askTowerOnce(towerAskedFirst);
  if (id.starts_with("RPG")) return rpgTitle(id);
  // RPG ids have returned by now, so only other ids can use up the second request.
  askTowerOnce(towerAskedSecond);
  std::string title;
  // The catalogue goes first, so a listed map gets its family title even when its id also fits a
  // pattern.
  if (familyTitle(id, title) || patternTitle(id, title)) return title;
  return id;
}

// Allows title lookups to ask again, up to twice, but only while towerInfo is not an object; a
// catalogue already held stays in place.
void forgetTowerRequests() { towerAskedFirst = towerAskedSecond = false; }

// An unknown or empty key yields 0, the "village" row, so the result can always index VILLAGES but
// does not tell whether the key was found.
int villageIndex(const std::string& key) {
  for (int i = 0; i < kVillageCount; ++i)
    if (key == VILLAGES[i][0]) return i;
  return 0;
}
