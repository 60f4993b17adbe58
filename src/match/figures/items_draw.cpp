// Visibility rules, map items and reward items.
#include "match/figures/items_draw.h"

#include <algorithm>
#include <cmath>

#include "gfx/gfx.h"
#include "match/figures/anim.h"
#include "match/state/state.h"
#include "match/modes/modes.h"
#include "match/figures/room_figures.h"
#include "platform/platform.h"
#include "common/common.h"
#include "records/records.h"
#include "match/scene/scene.h"
#include "json_num.h"

// Turns item kinds into sheets and draws items on the map, from their first pop to their fade.
// drawMapItem reads the item's entry in objStates and works out blink, scale, flight offset and
// bob, then either draws the shadow or hands the result to drawMainItem, which chooses between
// loot, rewards and ordinary sheets. Rewards go on to drawEventRewardFx, which keeps burst times
// and looked-up motion rows between frames in the tables below. Times are tick differences, mostly
// cut into 30 ms steps.
std::map<int64_t, uint32_t> bombFirstSeen;
uint32_t lastBlastSound = 0;
// Per cell key, the tick the current burst began and the tick the cell was last drawn.
std::map<int, std::pair<uint32_t, uint32_t>> darkRewardCells;
// Motion rows of kinds 30-38, indexed by kind - 30 and filled on first draw.
std::vector<RewardRow> rewardRows;

namespace {




}  // namespace




// Gives frames 0 to 40, one per 30 ms, for 1,230 ms after the start in spinAt. The first call
// after that erases the entry, so this query also ends the jump; -1 means no jump.
int jumpFrameOf(const Pl& p) {
  auto it = spinAt.find(p.id);
  if (it == spinAt.end()) return -1;
  const uint32_t elapsed = nowTicks() - it->second;
  if (elapsed < 1230) return static_cast<int>(elapsed / 30);
  spinAt.erase(it);
  return -1;
}

// Kinds without an entry, such as 53 or 59, give an empty string, which drawMainItem takes as
// nothing to draw.
std::string itemSpriteOf(int kind) {
  static const std::map<int, std::string> sprites{
      {18, "V/Item/Tank"},          {19, "V/Item/Shark"},         {20, "V/Item/Larva"},
      {21, "V/Item/MoonWalk"},      {22, "V/Item/Mask"},          {23, "V/Item/Octopus0"},
      {24, "V/Item/Octopus1"},      {25, "V/Item/Skate"},         {26, "V/Item/Swimming"},
      {27, "V/Item/ItemWildGinseng"}, {28, "V/Item/Can"},         {40, "V/Item/Dart"},
      {41, "V/Item/Niddle"},        {42, "V/Item/Bond"},          {43, "V/Item/Scanner"},
      {44, "V/Item/Spring"},        {45, "V/Item/Shield"},        {46, "V/Item/Oxygen"},
      {47, "V/Item/Trap"},          {48, "V/Item/Banana00"},      {49, "V/Item/Drill"},
      {50, "V/Item/Pushpin"},       {51, "V/Item/RadioBomb"},     {52, "V/Item/HollowBomb"},
      {54, "V/Item/Sensor"},        {55, "V/Item/Banana00"},      {56, "V/Item/Banana00"},
      {57, "V/Item/Banana00"},      {58, "V/Item/LiquidMedicine"}, {60, "V/Item/Kart"},
      {61, "V/Item/ItemEnergy"},    {62, "V/Item/Nitro"},         {63, "V/Item/MonsterStop"},
      {64, "V/Item/Potion"},        {65, "V/Item/ItemRescueCoin"}, {66, "V/Item/GolemKey"},
      {72, "V/Item/MonS2Niddle"},   {73, "V/Ship/WaterTank01_Right"}, {74, "V/Ship/WaterTank02_Right"},
      {75, "V/Item/MonS2Spanner"},  {76, "V/Item/CloneBomber"},   {77, "V/Item/MonS2SkillNuclear"},
      {78, "V/Item/ItemSnow"},      {79, "V/Item/ItemBigSnowBall"}, {99, "V/Item/BonusMapKey"},
      {104, "V/Item/TreasuredChest00"}, {105, "V/Item/TreasuredChest01"}};
  auto it = sprites.find(kind);
  return it == sprites.end() ? "" : it->second;
}

namespace {

// Indexed by kind - 1, so the order is that of kinds 1-9.
const char* const kKindSheets1[9] = {"Item/ItemBomb", "Item/ItemFire",  "Item/ItemRoller",
                                      "Item/ItemMaxPower", "Item/ItemShoe", "Item/ItemPunch",
                                      "Item/ItemOwl", "Item/ItemTurtle", "Item/ItemAirship"};
// Indexed by kind - 10, for kinds 10-17.
const char* const kKindSheets2[8] = {"V/Item/Hollow", "V/Item/Skeleton0", "V/Item/Skeleton1", "V/Item/RedDevil",
                                      "V/Item/Turtle1", "V/Item/AirshipBroken", "V/Item/SuperMan", "V/Item/GreenDevil"};

// These ranges must match the sheets and motions in drawEventRewardFx: a kind added here alone
// would draw nothing.
bool isReward(int kind) { return (kind >= 30 && kind <= 38) || (kind >= 67 && kind <= 70) || (kind >= 90 && kind <= 98); }

// The blink factor of an item (255 unfaded).
int blinkFactor(const ObjState& s, uint32_t now) {
  if (s.state == 2) {
    // The signed difference keeps the comparison right when the tick counter wraps.
    if (static_cast<int32_t>(now - s.stateT2At) < 0) {
      const uint32_t e = now - s.stateT1At;
      // Toggles every 210 ms: at e = 240, (8 - 1) / 7 = 1 gives 127. The guard of 30 keeps the
      // unsigned e / 30 - 1 from going below zero.
      if (static_cast<int32_t>(e) >= 30) return ((e / 30 - 1) / 7) % 2 ? 127 : 255;
      return 255;
    }
    const uint32_t e = now - s.stateT2At;
    // The later phase toggles faster, every 90 ms, and drops to 76.
    return e >= 30 && ((e / 30 - 1) / 3) % 2 ? 76 : 255;
  }
  if (s.state == 1) {
    // In this state stateT1At is a deadline. The item dims to 170 from 5,009 ms before it and
    // flickers below 2,010 ms: 100 ms left gives tick 3, whose bit 2 is set, so 50. Past the
    // deadline it stays at 170.
    const int64_t left = static_cast<int64_t>(static_cast<int32_t>(s.stateT1At - now));
    if (left > 5009) return 255;
    if (left >= 2010) return 170;
    return (std::max<int64_t>(left / 30, 0) & 2) ? 50 : 170;
  }
  return 255;
}

// The sheet of an item kind, "" for none; plain: drawn unanimated.
std::string itemSheetOf(int kind, bool& plain) {
  // Map-specific sheets are tested first, because the general tables would otherwise claim the
  // same kinds. Those replacements leave plain false, so they animate even for kinds 1-3.
  plain = false;
  if (bossMap.active && bossMap.map.rfind("MonS2", 0) == 0) {
    if (kind == 1) return "V/Item/MonS2Bomb";
    if (kind == 2) return "V/Item/MonS2Fire";
    if (kind == 16) return "V/Item/MonS2SuperMan";
    if (kind == 41) return "V/Item/MonS2Niddle";
  }
  if (bossMap.active && bossMap.map.rfind("MonSnowBear", 0) == 0 && kind == 3) return "V/Item/FigureSkate";
  if (bossSnowf.active) {
    if (kind == 3) return "V/Item/FigureSkate";
    if (kind == 41) return "V/Item/NeedleFire";
    if (kind == 45) return "V/Item/ShieldFire";
  }
  if (kind >= 1 && kind <= 9) {
    plain = true;
    return kKindSheets1[kind - 1];
  }
  if (kind >= 10 && kind <= 17) return kKindSheets2[kind - 10];
  return itemSpriteOf(kind);
}

// An item without an object state keeps these defaults: full size, no pop-in, and a fixed bob of
// 3, since 99990 % 60 is 30.
struct ItemLook {
  int n = 99990;
  float scale = 1, offX = 0, offY = 0;
  bool flying = false;
};

void drawMainItem(const MapItem& it, const ItemLook& k, float fx, float fy, float u, float t, int bob) {
  const float c = static_cast<float>(it.col), r = static_cast<float>(it.row);
  // Adventure loot uses the shared collect art.
  if (it.kind >= 40000 && it.kind <= 65535) {
    if (int frames = gfx.frames("V/Item/RPGCollectItem"); frames > 0) {
      const int frame = k.n / 7 % frames;
      // In flight the scale stays below 1, so this branch, placed by t, carries the flight offset;
      // the pivot branch can leave offY out.
      if (k.scale < 1) gfx.drawSprite("V/Item/RPGCollectItem", frame, u + 20, t + 2, k.scale);
      else gfx.drawPivot("V/Item/RPGCollectItem", frame, u, fy + 40 * r + 39 + bob);
    } else if (std::string icon = equipIconPath(static_cast<uint32_t>(it.kind + 260000)); !icon.empty()) {
      gfx.drawSprite(icon, 0, u + 20, t + bob, k.scale, 34, 34);
    }
    return;
  }
  // Event rewards have their own effect.
  if (isReward(it.kind)) {
    // The reward effect takes no scale, so a reward flies and pops in at full size; offY is added
    // here for the flight.
    drawEventRewardFx(it.kind, u, fy + 40 * r + 40 + bob + k.offY);
    return;
  }
  // The item's sheet.
  bool plain = false;
  const std::string sheet = itemSheetOf(it.kind, plain);
  if (sheet.empty()) return;
  if (plain) {
    gfx.drawSprite(sheet, 0, u + 20, t + bob, k.scale / 1.05f);
    return;
  }
  const int frames = std::max(gfx.frames(sheet), 1);
  // Each frame lasts three ticks, 90 ms. With 4 frames, n = 16 gives 16 % 12 = 4, so frame 1.
  const int frame = (k.n % (3 * frames)) / 3;
  if (k.scale < 1) gfx.drawSprite(sheet, frame, u + 20, t + 2, k.scale);
  else gfx.drawPivot(sheet, frame, u, fy + 40 * r + 39 + bob, 255);
  (void)c;
  (void)fx;
}

}  // namespace

// Draws one layer per call: the shadow, or the item itself. fx and fy are the map's offset, with
// 40 pixels to a cell.
void drawMapItem(const MapItem& item, float fx, float fy, bool shadow) {
  const uint32_t now = nowTicks();
  const float c = static_cast<float>(item.col), r = static_cast<float>(item.row);
  auto st = objStates.find(objKey(item));
  ObjState* s = st == objStates.end() ? nullptr : &st->second;
  // The medicine's appear effect plays before the item itself.
  if (item.kind == 58 && s && now - s->appearAt < 1620) {
    if (!shadow)
      gfx.drawPivot("Item/LiquidMedicine_AppearEffect", static_cast<int>(std::min<uint32_t>((now - s->appearAt) / 30 / 3, 17)),
                    fx + 40 * c + 18, fy + 40 * r + 76, 255);
  } else if (item.kind == 58 && sightFog.active && fogDarkAt(5 * item.col + 2, 5 * item.row + 2)) {
    // Fog is tested at the middle of the cell, and not while the appear effect above is running.
    return;
  }
  // How the item looks now: blink, scale and offset.
  ItemLook k;
  int factor = 255;
  if (s) {
    factor = blinkFactor(*s, now);
    k.flying = s->flying;
    // Age in ticks less a start delay: 10 for a flying item, hw otherwise. While it is negative
    // nothing more is drawn.
    k.n = static_cast<int>((now - s->appearAt) / 30) - (s->flying ? 10 : s->hw);
    if (k.n < 0) return;
    // The pop sound plays once per object. The shadow call must not set the flag, or the sound
    // would be lost.
    if (!shadow && !s->popped) {
      s->popped = true;
      gfx.play(item.kind == 58 && bossZomb.active ? "Itm_CreateMedicine" : "Itm_ItemPop");
    }
    // Grows from 1/6 to 5/6 over five ticks, then stays at full size.
    if (k.n <= 4) k.scale = (k.n + 1) / 6.f;
    if (k.flying && k.n <= 14) {
      if (shadow) return;
      // v runs from 0 to 14/15 in flight. The source offset shrinks by (1 - v) squared, while the
      // arc term is 0 at both ends and -70 at v = 0.5, lifting the item 70 pixels midway.
      const float v = std::clamp((static_cast<float>((now - s->appearAt) / 30) - 10) / 15.f, 0.f, 1.f);
      const float w = (1 - v) * (1 - v);
      k.offX = (s->fromX - (40 * c + 20)) * w;
      k.offY = (s->fromY - (40 * r + 20)) * w + 280 * (v - 0.5f) * (v - 0.5f) - 70;
      k.scale = std::max(v, 0.05f);
    } else if (k.flying) {
      // Once landed, the count restarts at 0 for the bob and frames. Only the local copy of flying
      // changes, so this happens on each later draw, and the pop-in test above has already passed.
      k.n -= 15;
      k.flying = false;
    }
  }
  // Items that stand on the ground bob; coins and big rewards do not.
  const bool noBob = (item.kind >= 30 && item.kind <= 38) || (item.kind >= 94 && item.kind <= 98);
  int bob = 0;
  if (k.scale >= 1 && !k.flying && !noBob) {
    const int m = ((k.n % 60) + 60) % 60;
    // A 1.8 second cycle from -3 up to 3 and back: m = 12 gives -1, m = 30 gives 3, m = 59 gives
    // -2.
    bob = m < 30 ? m / 5 - 3 : 9 - m / 5;
  }
  // Where it stands, faded by its blink.
  const float u = fx + 40 * c + k.offX, t = fy + 40 * r + 36 + k.offY;
  const uint8_t savedAlpha = gfx.globalAlpha;
  // The fade multiplies the caller's alpha, so 128 with a factor of 170 becomes 85. Nothing may
  // return between here and the restore, or later drawing would stay faded.
  gfx.globalAlpha = static_cast<uint8_t>(savedAlpha * factor / 255);
  if (shadow) {
    // The shadow under it.
    const bool full = k.scale >= 1 && !k.flying;
    // No shadow shows during pop-in. Kinds 30-38 get a smaller one, 94-98 none, and the rest
    // switch to frame 8 while the bob is positive.
    if (full && item.kind >= 30 && item.kind <= 38) gfx.drawSprite("Shadow/Shadow", 7, u + 20, t, 0.85f, 0, 0, 128);
    else if (full && !(item.kind >= 94 && item.kind <= 98))
      gfx.drawSprite("Shadow/Shadow", bob > 0 ? 8 : 7, u + 20, t, 1 / 1.05f, 0, 0, 128);
  } else {
    drawMainItem(item, k, fx, fy, u, t, bob);
  }
  gfx.globalAlpha = savedAlpha;
}

void drawEventRewardFx(int kind, float x, float y) {
  const uint32_t now = nowTicks();
  // Each reward kind's sheet.
  static const std::map<int, const char*> sheets{
      {67, "V/Item/NpcRewardBox00"},  {68, "V/Item/NpcRewardBox01"},   {69, "V/Item/NpcRewardBox02"},
      {70, "V/Item/BonusMapSweetCandy"}, {90, "V/Item/BonusMapReward"}, {91, "V/Item/BonusMapReward2"},
      {92, "V/Item/BonusMapReward3"}, {93, "V/Item/BonusMapReward4"},  {94, "V/Item/BonusBigReward"},
      {95, "V/Item/BonusBigReward02"}, {96, "V/Item/DarkEventReward"}, {97, "V/Item/XKpointAni"},
      {98, "V/Item/XKpointPocket"}};
  if (auto it = sheets.find(kind); it != sheets.end()) {
    // Frames follow the global clock, so rewards of one kind animate in step.
    if (int n = gfx.frames(it->second); n >= 1) gfx.drawPivot(it->second, static_cast<int>(now / 100 % uint32_t(n)), x, y, 255);
    if (kind != 96) return;
    // The burst plays from the first frame the cell shows it, again after a gap.
    const int key = static_cast<int>(x) / 40 * 256 + static_cast<int>(y) / 40;
    auto& [first, last] = darkRewardCells[key];
    // A new entry starts as zeros, which marks a cell not yet shown. The gap must be measured
    // before last is overwritten.
    if (first == 0 || now - last > 2000) first = now;
    last = now;
    if (int n = gfx.frames("V/Item/DarkEventRewardEffect"); n >= 1) {
      const uint32_t f = (now - first) / 60;
      // After its last frame the burst stays off until the cell has gone undrawn for over two
      // seconds.
      if (f < uint32_t(n)) gfx.drawPivot("V/Item/DarkEventRewardEffect", static_cast<int>(f), x, y, 255);
    }
    return;
  }
  // Coin rewards play their motion rows.
  if (kind < 30 || kind > 38) return;
  static const char* const motions[9] = {"bronze",    "silver",       "gold",       "pocketbronze", "pocketsilver",
                                         "pocketgold", "expbronze",   "expsilver",  "expgold"};
  if (rewardRows.size() < 9) rewardRows.resize(9);
  RewardRow& row = rewardRows[static_cast<size_t>(kind - 30)];
  if (!row.lookedUp) {
    // Set before the lookup, so a failed one is not repeated each frame; the entry then stays null
    // and nothing is drawn.
    row.lookedUp = true;
    const json* e = monsterAnimResolve(kind <= 32 ? "Item/Lucci" : "Item/Bonus", motions[kind - 30], kind <= 32 ? "Down" : "");
    if (e && (*e)[1].is_string()) {
      row.entry = *e;
      row.sheet = "V/" + (*e)[1].get<std::string>();
    }
  }
  if (row.entry.is_null()) return;
  int frame = 0;
  const json& steps = row.entry[2];
  if (steps.is_array() && !steps.empty()) {
    auto weight = [](const json& s) {
      // A weight is at least 1, and 2 when missing, so the sum below cannot be zero when used as a
      // divisor.
      return s.is_array() && s.size() >= 2 && s[1].is_number() ? std::max<int64_t>(jsonnum::numI64(s[1], 0), 1) : 2;
    };
    int64_t sum = 0;
    for (const json& s : steps) sum += weight(s);
    // The cell shifts the phase so neighbours do not move together: x = 80, y = 40 adds 13 + 14 =
    // 27 ticks.
    const uint32_t raw = static_cast<uint32_t>(static_cast<int>(y / 40) * 13 + static_cast<int>(x / 40) * 7) + now / 30;
    int64_t phase = static_cast<int64_t>(raw % static_cast<uint64_t>(sum));
    for (const json& s : steps) {
      // Walks the steps until the phase fits: with weights 2 and 3, phase 3 leaves 1 after the
      // first step and picks the second.
      if (phase < weight(s)) {
        frame = s.is_array() && !s.empty() && s[0].is_number() ? jsonnum::numI(s[0], 0) : 0;
        break;
      }
      phase -= weight(s);
    }
  }
  gfx.drawPivot(row.sheet, frame, x, y, 255);
}
