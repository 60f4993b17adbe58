// The adventure item catalogue: its rate-limited request and the lookups
// of an item's definition, name and icon, with built-in icons for the
// items the catalogue may not describe.
#include <cstdio>

#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"
#include "records/records.h"

bool rqCatInFlight = false;

namespace {

// Consumables 300000 ... 300009, in id order.
const char* const kConsumableIcons[10] = {
    "Item/NeedleRPG",
    "Item/ResurrectionItemRPG",
    "Item/ItemWildGinsengRPG",
    "Item/ItemStrengthPotionRPGType1Lv1",
    "Item/ItemStrengthPotionRPGType1Lv2",
    "Item/ItemStrengthPotionRPGType1Lv3",
    "Item/ItemStrengthPotionRPGType1Lv4",
    "Item/ItemStrengthPotionRPGType2Lv1",
    "Item/ItemRescueCoinRPG",
    "Item/DrillRPG",
};

// Skill books: the last digit of the id picks the skill.
const char* const kSkillIcons[10] = {
    "SkillDirBomb",   "SkillCrossBomb", "SkillNuclear",  "SkillFallingNuclear", "SkillChargeDash",
    "SkillBombMissile", "SkillDodge",   "SkillDefenseUp", "SkillPowerUp",       "SkillConfuse",
};

bool skillBook(int64_t id) {
  return (id >= 303000 && id <= 303009) || (id >= 303100 && id <= 303109) || (id >= 305000 && id <= 305009);
}

std::string numbered(const char* stem, int64_t n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "V/Item/%s_%02lld", stem, static_cast<long long>(n));
  return buf;
}

}  // namespace

void rqCatLoad() {
  if (!loggedIn) return;
  const uint32_t now = nowTicks();
  if (rqState.cat.is_object() && now - rqState.catAt < 600001u) return;
  // Without a catalogue every call asks again, but not while one request is
  // still on its way: screens call this every frame, and a server that never
  // sends a catalogue would otherwise get a request each frame.
  if (rqCatInFlight) return;
  rqState.catAt = now;
  // The catalogue must not wait behind another adventure request, nor be
  // dropped because one is under way.
  const bool busy = rqState.busy;
  rqState.busy = false;
  rqCatInFlight = true;
  rqOp({{"op", "cat"}}, [](const json&) { rqCatInFlight = false; });
  if (busy) rqState.busy = true;
}

const json& rqItemDef(int64_t id) {
  return jsonnum::at(jsonnum::at(rqState.cat, "items"), std::to_string(id).c_str());
}

std::string rqItemName(int64_t id) {
  const json& name = jsonnum::at(rqItemDef(id), "name");
  return name.is_string() ? name.get<std::string>() : std::string("#").append(std::to_string(id));
}

std::string rqItemIcon(int64_t id) {
  const json& icon = jsonnum::at(rqItemDef(id), "icon");
  if (icon.is_string()) return "V/" + icon.get<std::string>();
  if (id >= 300000 && id <= 300009) return std::string("V/") + kConsumableIcons[id - 300000];
  if (skillBook(id)) return std::string("V/Item/") + kSkillIcons[id % 10];
  return {};
}

std::string equipIconPath(int64_t id) {
  std::string icon = rqItemIcon(id);
  if (!icon.empty()) return icon;
  if (id >= 301000 && id <= 301005) return numbered("ItemHelmet", id - 300999);
  if (id >= 301012 && id <= 301017) return numbered("ItemArmor", id - 301011);
  if (id >= 301024 && id <= 301030) return numbered("ItemWeapon", id - 301023);
  if (id == 302003) return "V/Item/ItemPieceG_001";
  if (id == 302007) return "V/Item/ItemPieceY_001";
  return {};
}
