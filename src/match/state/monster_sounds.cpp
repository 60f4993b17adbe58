// The monster sound table and the helpers that classify a stage object and
// name or stop its looping sound.
#include "match/state/monster_sounds.h"

#include <SDL2/SDL_mixer.h>

#include "match/state/state.h"

#include "gfx/gfx.h"
#include "text_util.h"

// A slot holds only a channel number and a name, so erasing an entry leaves its sound playing;
// monLoopRelease has to run on the slot first.
std::map<int32_t, MonLoopSlot> monLoops;

namespace {

// clang-format off
const MonSoundSet kMonSounds[] = {
  /*1*/ {"Npc_Oct_MonsterMove", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Npc_Oct_MonsterHurrah", nullptr, nullptr, nullptr},
  /*2*/ {"Npc_Pen_MonsterMove", "Npc_Oct_MonsterAttack", nullptr, "Npc_Pen_MonsterCreateEgg", nullptr, nullptr, nullptr, "Npc_Pen_MonsterHurrah", nullptr, nullptr, nullptr},
  /*3*/ {"Npc_M_SealMove", nullptr, "Npc_M_SealBomb", nullptr, nullptr, nullptr, nullptr, "Npc_M_SealHurrah", nullptr, nullptr, nullptr},
  /*4*/ {"M_FRobotMove", "M_MRobotRay", nullptr, "M_MRobotRay", nullptr, nullptr, "M_FRobotMissile", "M_FRobotHurrah", nullptr, nullptr, nullptr},
  /*5*/ {"M_MRobotMove", "M_MRobotRay", nullptr, nullptr, nullptr, nullptr, nullptr, "M_MRobotHurrah", nullptr, nullptr, nullptr},
  /*6*/ {"M_T_bossMove", "M_T_bossRoll_Start", nullptr, nullptr, nullptr, nullptr, nullptr, "M_T_bossHurrah", nullptr, nullptr, nullptr},
  /*7*/ {"M_G_bossMove", "M_G_bossBeforeAttack", nullptr, "M_G_bossBeforeAttack", nullptr, nullptr, nullptr, "M_G_bossHurrah", nullptr, nullptr, nullptr},
  /*8*/ {"M_G_bossMove", "M_G_bossBeforeAttack", nullptr, "M_G_bossBeforeAttack", nullptr, nullptr, nullptr, "M_G2_bossHurrah", nullptr, nullptr, nullptr},
  /*9*/ {"M_SB_Move", "M_SB_Attack_SnowDrop", nullptr, "M_SB_Attack_SnowDrop", nullptr, nullptr, nullptr, "M_SB_Win", nullptr, nullptr, nullptr},
  /*10*/ {"MonSeason2_BossMove", "MonSeason2_BossBeforeAttack", nullptr, "MonSeason2_BossBeforeAttack", nullptr, nullptr, nullptr, "MonSeason2_BossHurrah", nullptr, "MonSeason2_BossShowing", "MonSeason2_BossHiding"},
  /*11*/ {"M2_Sand_SandKing_Move", "M2_Sand_SandKing_BeforeAttack", "M2_Sand_SandKing_Attack", "M2_Sand_SandKing_BeforeAttack", "M2_Sand_SandKing_Attack2", "M2_Sand_SandKing_BeforeAttack", "M2_Sand_SandKing_Attack2", "M2_Sand_SandKing_Hurrah", nullptr, "M2_Sand_SandKing_Appear", "M2_Sand_SandKing_Disappear"},
  /*12*/ {nullptr, "M_G_NpcBeforeRoll", nullptr, "M_G_NpcBeforeRoll", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
  /*13*/ {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Npc_PooPoo_Create", nullptr, nullptr},
  /*15*/ {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Npc_Zzolman_Hurrah", "Npc_Zzolman_Create", nullptr, nullptr},
  /*17*/ {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Npc_Pen_NpcEggIn", nullptr, nullptr},
  /*18*/ {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Npc_GoldWriggleAppear", nullptr, "Npc_WriggleKilled"},
};
// clang-format on

}  // namespace

// The index is the kind, while kMonSounds is packed without rows for 14 and 16. Up to kind 13 the
// row is kind - 1; after that the gaps shift it, so kind 15 takes row 13 and kind 18 row 15. A row
// inserted into kMonSounds moves every index after it here.
const MonSoundSet* const MON_SOUNDS[19] = {
    nullptr,        &kMonSounds[0],  &kMonSounds[1],  &kMonSounds[2],  &kMonSounds[3],  &kMonSounds[4],  &kMonSounds[5],
    &kMonSounds[6], &kMonSounds[7],  &kMonSounds[8],  &kMonSounds[9],  &kMonSounds[10], &kMonSounds[11], &kMonSounds[12],
    nullptr,        &kMonSounds[13], nullptr,         &kMonSounds[14], &kMonSounds[15]};

// The parts are searched for in this order and the first hit wins. "Mon_Kuo" does not occur in
// "Mon_RKuo" or "Mon_MKuo", so those rows cannot shadow one another.
const SmallMonSounds SMALLMON_SOUNDS[7] = {
    {"Mon_RKuo", "MonSeason2_RapidKuoGen", "MonSeason2_RapidKuoAttack"},
    {"Mon_MKuo", "MonSeason2_MableKuoGen", "MonSeason2_MableKuoAttack"},
    {"Mon_Kuo", "MonSeason2_KuoGen", "MonSeason2_KuoAttack"},
    {"Mon_Riguner", "MonSeason2_RigunerKuoGen", "MonSeason2_RigunerKuoAttack"},
    {"Mon_SFlower", "MonSeason2_SirenFlowerGen", "MonSeason2_SirenFlowerAttack"},
    {"Mon_Monkey", "M2_Sand_Monkey_Gen", "M2_Sand_Monkey_Attack"},
    {"Mon_Sancho", "M2_Sand_Sancho_Gen", "M2_Sand_Sancho_Attack"},
};

bool textContains(const std::string& text, const char* needle) {
  // A null needle counts as empty and matches every text, so a table row with a null part would
  // match any image.
  if (!needle || !*needle) return true;
  return text.find(needle) != std::string::npos;
}

// The tests run from top to bottom and the first match decides. Up to kind 9 the image counts only
// when the type is empty; from kind 10 on it mostly counts beside any type. The two output strings
// are written for kind 19 alone and otherwise keep what the caller put in them.
int monKindOf(const BossObj& obj, std::string* inSound, std::string* attackSound) {
  std::string img = obj.img;
  // The suffix is six characters long, and at least one must remain before it.
  // "Game/MonGolem_Angry" becomes "Game/MonGolem", which the whole-name comparisons below need to
  // find kind 8.
  if (img.size() >= 7 && txt::endsWith(img, "_Angry")) img.resize(img.size() - 6);
  const std::string& ty = obj.ty;
  const bool noType = ty.empty();
  // Kinds 1 and 2 share the type "bossmon1", so the image tells them apart: any image without
  // "BigMonster" gives 2.
  if (ty == "bossmon1" || (noType && (img == "Game/BigMonster" || img == "Game/PenguinMon")))
    return textContains(img, "BigMonster") ? 1 : 2;
  if (ty == "bossmon2" || (noType && (img == "Game/MonSeal" || img == "Game/Monseal"))) return 3;
  if (ty == "bossrobot" || (noType && textContains(img, "Game/MonRobot"))) return textContains(img, "MonRobotSmall") ? 5 : 4;
  if (ty == "bossturtle" || (noType && img == "Game/MonTurtle")) return 6;
  if (ty == "bossgolem2" || (noType && img == "Game/MonGolem")) return 8;
  if (ty == "bossgolem" || (noType && img == "Game/RPG_Golem")) return 7;
  if (ty == "snowbear" || (noType && img == "Game/MonSnowBear")) return 9;
  if (ty == "mon2ndfiremon" || textContains(img, "BossMon_Fire")) return 10;
  if (ty == "mon2ndsandking" || textContains(img, "BossMon_SandKing")) return 11;
  if (ty == "minigolem" || textContains(img, "MiniGolem")) return 12;
  if (ty == "largepoopoo" || img == "Game/LargePooPoo") return 13;
  if (ty == "pudadakmon" || textContains(img, "MonPudadak")) return 14;
  // Both parts are required of the image: "Game/Zzolman" alone has no "Mon" in it and does not
  // match.
  if (ty == "zzolman" || ty == "aizzolman" || (textContains(img, "Game/Zzolman") && textContains(img, "Mon"))) return 15;
  if (ty == "smallrobot" || textContains(img, "Game/SmallRobot") || (noType && img == "Game/MonSealSmall")) return 16;
  if (ty == "eggmon" || img == "Game/MonsterEgg") return 17;
  if (ty == "goldenbonusmon" || img == "Game/GoldWriggleMonBonus") return 18;
  // The type is not consulted here: an object that no test above claimed is judged by its image
  // alone.
  for (const SmallMonSounds& row : SMALLMON_SOUNDS)
    if (textContains(img, row.part)) {
      if (inSound) *inSound = row.in;
      if (attackSound) *attackSound = row.attack;
      return 19;
    }
  return 0;
}

std::string monMotionName(int kind, const std::string& motion) {
  if (motion == "walk" || motion == "grownwalk") {
    // Kind 19 lies past the end of the table, kinds 14 and 16 have null entries, and kind 12 has a
    // set without a move sound. Each must be caught before a std::string is built from the
    // pointer.
    if (kind < 1 || kind > 18 || !MON_SOUNDS[kind] || !MON_SOUNDS[kind]->move) return "";
    return MON_SOUNDS[kind]->move;
  }
  if (motion == "attack" || motion == "attack2") return kind == 6 ? "M_T_bossRoll" : kind == 12 ? "M_G_NpcRoll" : "";
  if (motion == "roll" || motion == "rollattack") return kind == 3 ? "Npc_M_SealRoll" : kind == 9 ? "M_SB_Move" : "";
  return "";
}

void monLoopRelease(MonLoopSlot& slot) {
  if (slot.channel >= 0 && !slot.name.empty()) {
    auto c = gfx.sfxCache.find("qel/sfx/" + slot.name + ".ogg");
    // The mixer can give a finished sound's channel to another one, so the channel must be playing
    // and its chunk must be this sound's; otherwise a stranger's sound would be cut off.
    if (c != gfx.sfxCache.end() && c->second && Mix_Playing(slot.channel) && Mix_GetChunk(slot.channel) == c->second)
      gfx.stopChannel(slot.channel);
  }
  // The slot is emptied even when nothing was stopped, which makes a second release do nothing.
  slot.channel = -1;
  slot.name.clear();
}
