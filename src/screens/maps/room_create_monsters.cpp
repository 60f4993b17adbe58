// The monster section of the inline create-room dialog: tower stages,
// bosses, the endless, horde, bonus and other stage lists. Every monster
// room is a "BOSS" room; the section creates one or re-stages the current one.
#include <algorithm>
#include <cstdlib>

#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/maps/room_create_inline.h"
#include "screens/maps/tower_chapters.h"
#include "net/net.h"
#include "screens/maps/room_map.h"
#include "common/common.h"
#include "ui/ui.h"
#include "screens/maps/maps.h"

int32_t monKind = 0, bossPick = 0, monStage = 0, monMapSel = 0;

namespace createdlg {

namespace {

enum Kind { kTower = 0, kBoss = 1, kEndless = 2, kHorde = 3, kBonus = 4, kOther = 5 };

const char* const kKindLabels[6] = {"VƯỢT ẢI", "BOSS", "VÔ TẬN", "BẦY QUÁI", "BONUS", "KHÁC"};
// With keys the bonus button squeezes the others; without it they widen.
const int kWidthsWithKeys[6] = {47, 40, 42, 50, 38, 38};
const int kWidthsNoKeys[6] = {55, 48, 50, 58, 0, 40};

struct Boss {
  const char* label;
  const char* vmap;  // null: one of the four-boss maps at random
};
const Boss kBosses[8] = {{"Mực Ống", "MonBig05"}, {"Rùa Biển", "MonBig06"},      {"Robot", "MonBig07"},
                         {"Nữ Chúa Tuyết", "MonBig08"}, {"Hải cẩu", "MonBig09"}, {"Thạch Nhân", "MonBig10"},
                         {"4 Boss", nullptr},        {"6 Boss", "MonBig11"}};

std::string bossVmap(int i) {
  const Boss& b = kBosses[std::clamp(i, 0, 7)];
  // Drawn anew on every request, so two rooms may meet different bosses.
  return b.vmap ? b.vmap : "MonBig0" + std::to_string(std::rand() % 4 + 1);
}

void kindRow() {
  const bool keys = hasBonusKeys();
  if (monKind == kBonus && !keys) monKind = kTower;
  const int* widths = keys ? kWidthsWithKeys : kWidthsNoKeys;
  int x = 320;
  for (int k = 0; k < 6; ++k) {
    if (k == kBonus && !keys) continue;
    if (choice({x, 216, widths[k], 28}, kKindLabels[k], 8, monKind == k)) {
      monKind = k;
      monMapSel = 0;
    }
    x += widths[k] + 1;
  }
}

std::string stageText(const TowerChapters& t) {
  const int c = t.chapterOf(monStage);
  if (c < 0) return "Màn " + std::to_string(monStage);
  const TowerChapter& ch = t.chapters[c];
  std::string text = "Màn " + std::to_string(c + 1) + "-" + std::to_string(monStage - ch.start + 1) + " · " + ch.name;
  if (ch.isBoss(monStage)) text += " · BOSS";
  return text;
}

void towerKind() {
  const TowerChapters t = TowerChapters::read();
  const int reach = std::max(std::min(std::max(t.total, 1), t.cleared + 1), 1);
  if (monStage < 1) monStage = reach;
  label("Màn", 222, 262);
  const int step = arrows(256, monStage >= 2, monStage < reach);
  monStage += step;
  // The box opens the tower's own stage dialog, which can also start a stage alone.
  if (valueBox(256, stageText(t), 12, kWhite, createKind == 0)) openTowerStages();
  note("Trong phòng: nút Chọn bản đồ để chọn từng map", 296, 11, kNote, false, 260);
}

void bossKind() {
  label("Boss", 222, 262);
  for (int i = 0; i < 8; ++i)
    if (choice({320 + 65 * (i % 4), 256 + 32 * (i / 4), 62, 28}, kBosses[i].label, 10, bossPick == i)) bossPick = i;
}

json kindList() {
  switch (monKind) {
    case kEndless: return vmapFamilyMaps("MonUnlimited");
    case kHorde: return vmapFamilyMaps("MonHorde");
    case kBonus: return vmapBonusMaps();
    default: return vmapSeason2Maps();
  }
}

// The chosen entry of the kind's list, or null while the list is empty.
json listKind() {
  const json list = kindList();
  const int n = static_cast<int>(list.size());
  monMapSel = n == 0 ? 0 : std::clamp(monMapSel, 0, n - 1);
  label("Màn", 222, 262);
  monMapSel += arrows(256, monMapSel >= 1, monMapSel + 1 < n);
  const json entry = n == 0 ? json() : list[monMapSel];
  valueBox(256, n == 0 ? "Đang tải…" : vmapTitle(jsonnum::str(entry, "map")), 12, kWhite, false);
  std::string text;
  Color ink = kNote;
  if (monKind == kOther) {
    text = n == 0 ? "Mùa 2 · Tập sự" : jsonnum::str(entry, "fname");
  } else if (monKind == kEndless) {
    text = "Hạ Boss trong 2 phút · quái ra liên tục · nhặt vàng";
  } else if (monKind == kHorde) {
    text = "Nhiều Boss cùng lúc · hạ hết trong 2 phút · nhặt vàng";
  } else {
    text = bonusKeyText() + " · còn " + std::to_string(jsonnum::atI64(towerInfo, "bonusLeft", 0)) + "/5 lượt thưởng";
    ink = kGold;
  }
  createdlg::note(text, 292, 11, ink, false, 260);
  return entry;
}

void confirm(const json& entry) {
  json m = stageRequest("Đánh quái của ");
  if (monKind == kTower) {
    m["stage"] = monStage;
  } else if (monKind == kBoss) {
    m["vmap"] = bossVmap(bossPick);
  } else {
    // A list still loading has nothing to send; the dialog stays open.
    const std::string vmap = jsonnum::str(entry, "map");
    if (vmap.empty()) return;
    m["vmap"] = vmap;
    if (monKind == kBonus) {
      if (bonusEnter(m, createKind == 1)) closeDialog();
      return;
    }
  }
  net.send(m);
  closeDialog();
}

}  // namespace

void monsterSection() {
  // Tower, boss or other monsters.
  if (monKind < kTower || monKind > kOther) monKind = kTower;
  kindRow();
  // The chosen kind's rows give the stage to send.
  json entry;
  if (monKind == kTower)
    towerKind();
  else if (monKind == kBoss)
    bossKind();
  else
    entry = listKind();
  if (modal != Dialog::RoomCreate) return;
  // Size and password, then OK or Cancel.
  capAndPassword();
  if (confirmCancel(true)) confirm(entry);
}

}  // namespace createdlg
