// The star rating of every map: a fixed table of 880 names, filled before
// main and only read afterwards. Names compare byte for byte, so the few
// spellings that differ only in case are distinct maps.
#include <cstdio>

#include "common/common.h"

namespace {

// One name, or with digits > 0 every name stem + first ... last written
// with that many digits (zero-padded).
struct MapNames {
  // An entry that gives only a stem keeps digits at 0 and is a whole name as it stands: {"Bula04"}
  // is one map, while {"Bula", 0, 2, 2} stands for Bula00, Bula01 and Bula02.
  const char* stem;
  // Both ends of the range count. The range form is chosen by digits alone, so a range written
  // without it would be entered as the bare stem, with first and last ignored.
  int first = 0, last = 0, digits = 0;
};

// XKhero takes two ranges because 20 to 99 are not rated: the first gives XKhero01 to XKhero19,
// the second XKhero100 to XKhero133. Case has to stay as written, since Vav02 to Vav04 and vav07
// are separate keys that no step here folds together.
const MapNames kOneStar[] = {
    {"Aqua", 1, 9, 2}, {"Bula", 0, 2, 2}, {"Bula04"}, {"Bula05"}, {"Bula15"}, {"Bula", 20, 23, 2}, {"Camp01"},
    {"Camp", 3, 6, 2}, {"Camp", 9, 12, 2}, {"Camp14"}, {"Camp15"}, {"Cemetery01"}, {"Cemetery02"},
    {"Cemetery04"}, {"Cemetery", 19, 21, 2}, {"Clover", 1, 6, 2}, {"Coloring", 1, 5, 2}, {"Cookie", 1, 5, 2},
    {"DarkKnight01"}, {"DarkVampire", 1, 8, 2}, {"Desert00"}, {"Desert03"}, {"Desert06"}, {"Desert11"},
    {"Desert14"}, {"Desert15"}, {"ExBula01"}, {"ExCamp01"}, {"ExCamp02"}, {"ExFactory01"}, {"ExFactory02"},
    {"ExForest01"}, {"ExTomb01"}, {"ExTomb02"}, {"Factory00"}, {"Factory02"}, {"Factory10"}, {"Factory11"},
    {"Factory21"}, {"Fm_AIBtlTomb22"}, {"Fm_Space01"}, {"Fm_Space02"}, {"Fm_Tomb22"}, {"Forest02"},
    {"Forest12"}, {"Forest14"}, {"Forest18"}, {"Forest20"}, {"Forest22"}, {"Forest23"}, {"IamWriggle01"},
    {"IamWriggle02"}, {"Ice00"}, {"Ice06"}, {"Ice07"}, {"Ice09"}, {"Ice", 12, 14, 2}, {"Kart01"}, {"Kart02"},
    {"Kart05"}, {"Kart07"}, {"Kart09"}, {"Kart14"}, {"Kart15"}, {"Kart17"}, {"Vav", 2, 4, 2}, {"vav07"},
    {"Mine00"}, {"Mine01"}, {"Mine06"}, {"Mine22"}, {"MonGolem01"}, {"MonGolem", 16, 18, 2},
    {"MonPen", 1, 6, 2}, {"MonPenRandom"}, {"MonRobot", 1, 6, 2}, {"MonRobotRandom"}, {"MonSeal", 1, 3, 2},
    {"MonSeal", 16, 18, 2}, {"MonSealRandom"}, {"MonSnowBear", 1, 6, 2}, {"MonSnowBearRandom"},
    {"Monster", 1, 9, 2}, {"Monster", 40, 42, 2}, {"MonsterRandom"}, {"MonTurtle", 1, 9, 2},
    {"MonTurtleRandom"}, {"NoviceFactory07"}, {"NoviceForest07"}, {"NoviceMine21"}, {"NovicePatrit14"},
    {"NoviceVillage10"}, {"Ocean00"}, {"Ocean01"}, {"Ocean04"}, {"Ocean08"}, {"Ocean", 24, 26, 2},
    {"OkongOfLegend", 1, 3, 2}, {"DidoVazo", 0, 2, 2}, {"DidoVazo04"}, {"DidoVazo05"}, {"DidoVazo07"},
    {"DidoVazo08"}, {"DidoVazo10"}, {"DidoVazo11"}, {"DidoVazo16"}, {"Didovazo14"}, {"Patrit01"}, {"Patrit05"},
    {"Patrit07"}, {"Patrit16"}, {"Patrit17"}, {"Patrit20"}, {"patrit19"}, {"Pharaoh01"}, {"Rabbit", 1, 11, 2},
    {"SnowBallFight", 1, 7, 2}, {"SnowyFields", 1, 18, 2}, {"Space", 1, 5, 2}, {"Super2Fighter", 1, 15, 2},
    {"SuperFighter", 1, 16, 2}, {"SuperFighter19"}, {"Tomb03"}, {"Tomb07"}, {"Tomb", 20, 22, 2},
    {"Tournament", 1, 4, 2}, {"Village00"}, {"Village06"}, {"Village09"}, {"Village17"}, {"WhiteAngel01"},
    {"WhiteAngel02"}, {"Wriggle", 1, 7, 2}, {"WS_Camp08"}, {"WS_Colosseum01"}, {"WS_vav11"}, {"WS_Mine21"},
    {"WS_Patrit14"}, {"WS_Village10"}, {"XKhero", 1, 19, 2}, {"XKhero", 100, 133, 3}, {"XkJJ_Ocean24"},
    {"XkJJ_Space02"}, {"Xmas02"}, {"Xmas04"}, {"Xmas05"}, {"Xmas07"}, {"Xmas08"}, {"Zombie", 1, 6, 2},
    {"Zzolman", 1, 5, 2},
};
// A numbered family can be split over several tables, and its ranges must not overlap. MonPen 1 to
// 6 has one star, 7 to 12, 16 to 18 and 22 to 24 have two, and 13 to 15, 19 to 21 and 25 to 30
// have three. Moving a map to another rating means taking it out of its old range as well.
const MapNames kTwoStars[] = {
    {"Cemetery03"}, {"Cemetery05"}, {"Cemetery18"}, {"Desert04"}, {"Desert07"}, {"ExBula02"}, {"Factory19"},
    {"Factory20"}, {"Forest03"}, {"Forest19"}, {"Ice01"}, {"Kart16"}, {"Mine02"}, {"Mine05"}, {"MonGolem04"},
    {"MonGolem07"}, {"MonGolem10"}, {"MonGolem", 19, 21, 2}, {"MonHorde", 1, 9, 2}, {"MonPen", 7, 12, 2},
    {"MonPen", 16, 18, 2}, {"MonPen", 22, 24, 2}, {"MonRobot", 7, 18, 2}, {"MonSeal", 4, 15, 2},
    {"MonSeal", 19, 24, 2}, {"MonSeal", 28, 30, 2}, {"MonSnowBear", 7, 12, 2}, {"MonSnowBear", 19, 21, 2},
    {"Monster", 10, 12, 2}, {"Monster", 19, 24, 2}, {"Monster", 31, 33, 2}, {"MonTurtle", 10, 27, 2},
    {"DidoVazo03"}, {"DidoVazo06"}, {"Patrit04"}, {"Patrit18"}, {"Tomb01"}, {"Tomb02"}, {"Village05"},
    {"Village16"},
};
// A lone number between two ranges of another rating gets its own entry, as MonGolem02 and
// MonGolem03 do here, because MonGolem04 sits in the two-star table.
const MapNames kThreeStars[] = {
    {"Antarctic01"}, {"Bula03"}, {"Bula16"}, {"Camp07"}, {"Camp13"}, {"Camp16"}, {"Camp17"},
    {"ConfusedFight01"}, {"ConfusedFight02"}, {"ExPatrit01"}, {"ExPatrit02"}, {"ExVillage01"}, {"ExVillage02"},
    {"Factory22"}, {"Fm_AIBtlForest24"}, {"Forest24"}, {"Forest25"}, {"GolemRun01"}, {"Hidden", 13, 15, 2},
    {"Hidden", 19, 21, 2}, {"Ice16"}, {"Ice17"}, {"vav01"}, {"MonGolem02"}, {"MonGolem03"}, {"MonGolem05"},
    {"MonGolem06"}, {"MonGolem08"}, {"MonGolem09"}, {"MonGolem", 11, 15, 2}, {"MonGolem", 22, 27, 2},
    {"MonGolemRandom"}, {"MonPen", 13, 15, 2}, {"MonPen", 19, 21, 2}, {"MonPen", 25, 30, 2},
    {"MonSeal", 25, 27, 2}, {"MonSnowBear", 13, 18, 2}, {"MonSnowBear", 22, 24, 2}, {"Monster", 13, 18, 2},
    {"Monster", 25, 30, 2}, {"Monster", 34, 39, 2}, {"MonUnlimited", 1, 10, 2}, {"DidoVazo09"},
    {"Patrit", 21, 23, 2}, {"Smash", 1, 4, 2}, {"UserContest", 9, 22, 2},
};
// These are all single names. The tables hold forest21 but no Forest21, so a lookup with the
// capital letter finds nothing.
const MapNames kFourStars[] = {
    {"Camp02"}, {"Factory23"}, {"forest21"}, {"Ice15"}, {"Kart06"}, {"vav11"}, {"Mine21"}, {"Ocean02"},
    {"DidoVazo12"}, {"Didovazo13"},
};
// A prefixed name is a key of its own and takes nothing from the name it contains: Hdn_Ocean25 has
// five stars here while Ocean25 has one, and Hdn_Ice15 has five while Ice15 has four.
const MapNames kFiveStars[] = {
    {"Balansa", 1, 5, 2}, {"Baram", 1, 4, 2}, {"Baseball", 1, 10, 2}, {"BlackLucy", 1, 9, 2}, {"BSBigCamp08"},
    {"BSBigPatrit14"}, {"BSBigVillage10"}, {"BSSmallCamp08"}, {"BSSmallPatrit14"}, {"BSSmallVillage10"},
    {"Camp08"}, {"DarkCastle", 1, 9, 2}, {"Factory07"}, {"Fm_AIBtlPatrit14"}, {"Fm_BigBattle", 1, 4, 2},
    {"Fm_Camp08"}, {"Fm_Patrit14"}, {"Fm_XKPong", 1, 3, 2}, {"Forest07"}, {"FortuneStar", 1, 6, 2},
    {"GoldButterfly", 1, 3, 2}, {"Gumiho", 1, 11, 2}, {"Hamster", 1, 8, 2}, {"Hdn_Alche_Cam"},
    {"Hdn_Alche_Ceme"}, {"Hdn_Alche_Fac"}, {"Hdn_Alche_Kart"}, {"Hdn_Alice01"}, {"Hdn_BlackLucy07"},
    {"Hdn_Caffe01"}, {"Hdn_Camp17"}, {"Hdn_Clover04"}, {"Hdn_DarkCastle01"}, {"Hdn_Factory22"}, {"Hdn_Ice15"},
    {"Hdn_Mine01"}, {"Hdn_Mine02"}, {"Hdn_Ocean25"}, {"Hdn_Patrit20"}, {"Hdn_Patrit23"}, {"Hdn_R_Camp08"},
    {"Hdn_R_Factory07"}, {"Hdn_R_Forest07"}, {"Hdn_R_Patrit14"}, {"Hdn_R_Village10"}, {"Hdn_Smash01"},
    {"Hdn_Square01"}, {"Hdn_SuperFight"}, {"Hdn_Tomb02"}, {"Hdn_Village09"}, {"HolloweenFactory"},
    {"HolloweenForest"}, {"HolloweenPatrit"}, {"HolloweenVillage"}, {"Island", 1, 15, 2},
    {"LovelyRoom", 1, 10, 2}, {"mine23"}, {"NewXmas", 1, 6, 2}, {"DidoVazo15"}, {"Patrit14"},
    {"DodozuzA", 1, 5, 2}, {"DodozuzB", 1, 5, 2}, {"DodozuzC", 1, 5, 2}, {"RescueET", 1, 3, 2},
    {"RetroCampN", 1, 6, 2}, {"RetroFactoryN", 1, 6, 2}, {"RetroForestN", 1, 6, 2}, {"RetroPatritN", 1, 6, 2},
    {"RetroVillageN", 1, 6, 2}, {"RetroWriggleN", 1, 5, 2}, {"SavetheEarth", 1, 3, 2}, {"Space", 6, 8, 2},
    {"Space_TW09"}, {"Space_TW10"}, {"Tomb12"}, {"Village10"}, {"XkJJ_Camp08"}, {"XkJJ_Clover", 1, 5, 2},
    {"XkJJ_Factory07"}, {"XkJJ_Forest07"}, {"XkJJ_Patrit14"}, {"XkJJ_RetroCamp08"}, {"XkJJ_RetroFactory07"},
    {"XkJJ_RetroForest07"}, {"XkJJ_RetroPatrit14"}, {"XkJJ_RetroVillage10"}, {"XkJJ_Space08"}, {"XkJJ_Tomb12"},
    {"XkJJ_Village10"}, {"XkJJ_XKPong", 1, 5, 2}, {"XKPong", 1, 5, 2}, {"Xmas01"}, {"Xmas03"}, {"Xmas06"},
    {"Xmas", 9, 19, 2},
};

// Taking the array by reference lets N be deduced from the table, so entries can be added or
// removed without keeping a count anywhere.
template <size_t N>
void insertRated(std::unordered_map<std::string, int32_t>& m, const MapNames (&names)[N], int32_t stars) {
  for (const MapNames& n : names) {
    if (n.digits == 0) {
      // emplace leaves a key that is already there untouched, so for a name listed twice the
      // rating entered first stays.
      m.emplace(n.stem, stars);
      continue;
    }
    // For {"Rabbit", 1, 11, 2} this runs eleven times and enters Rabbit01 to Rabbit11. A range
    // whose first is above its last enters nothing.
    for (int i = n.first; i <= n.last; ++i) {
      char digits[16];
      // The * takes the width from n.digits, and it is a minimum: with 2, 9 becomes "09" and 10
      // stays "10". The buffer holds 15 characters and the terminator, enough for any int at the
      // widths of 2 and 3 used in the tables.
      std::snprintf(digits, sizeof digits, "%0*d", n.digits, i);
      m.emplace(std::string(n.stem) + digits, stars);
    }
  }
}

}  // namespace

// Only adds to the map and never clears it, so a second call finds every key present and changes
// nothing. The map must already be constructed when this runs.
void initMapStars() {
  mapStars.max_load_factor(1.0f);
  // The tables go in from one star to five, so a name present in two of them would keep the lower
  // rating.
  insertRated(mapStars, kOneStar, 1);
  insertRated(mapStars, kTwoStars, 2);
  insertRated(mapStars, kThreeStars, 3);
  insertRated(mapStars, kFourStars, 4);
  insertRated(mapStars, kFiveStars, 5);
}

// This has to stay above mapStarsFilled, whose initialiser does the filling. That order holds only
// within one source file: a global initialised in another one must not read the map, which may not
// be constructed yet. Names outside the tables have no entry, so readers should use find, as
// operator[] would insert the name with 0 stars.
std::unordered_map<std::string, int32_t> mapStars;

namespace {
// Filled right after the map is constructed (same file, in order).
[[maybe_unused]] const bool mapStarsFilled = (initMapStars(), true);
}  // namespace
