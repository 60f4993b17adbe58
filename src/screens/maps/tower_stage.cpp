// Dialog::TowerStages, the monster tower. Chapters on the left, one chapter's stages on
// the right; a cleared stage or the next one starts alone or in a room.
#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/maps/tower_chapters.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"

int32_t towerStage = 0, towerPage = 0, towerLastChapter = -1, towerChapterTop = 0;

namespace towerdlg {

namespace {

constexpr int kPageCells = 27;
constexpr int kRowsShown = 8;  // chapter rows that fit in the dialog; more scroll with the wheel
constexpr Color kGold{255, 225, 138, 255};
constexpr Color kNote{159, 196, 240, 255};
constexpr Color kChosen{255, 214, 107, 255};
constexpr Color kChosenInk{60, 30, 0, 255};
constexpr Color kChosenNote{90, 50, 0, 255};
constexpr Color kReachable{30, 90, 180, 255};
constexpr Color kFar{40, 55, 85, 255};
constexpr Color kCleared{47, 160, 90, 255};
constexpr Color kNextBoss{170, 60, 60, 255};

std::string bossSprite(const TowerChapter& ch) { return "Boss/" + ch.bossKind + "_walk_Down"; }

void closeButton() {
  if (textButton({336, 452, 140, 36}, "ĐÓNG", 3, 14, true, true) || in.escape) {
    closeDialog();
    in.escape = false;
  }
}

void chapterList(const TowerChapters& t, int c) {
  const int n = static_cast<int>(t.chapters.size());
  // Chapters past the eighth are reached with the wheel over the list.
  if (in.wheel != 0 && mouseIn({116, 160, 200, 44 * kRowsShown})) towerChapterTop -= in.wheel;
  towerChapterTop = std::clamp(towerChapterTop, 0, std::max(0, n - kRowsShown));
  const int rows = std::min(n - towerChapterTop, kRowsShown);
  for (int row = 0; row < rows; ++row) {
    const int i = towerChapterTop + row;
    const TowerChapter& ch = t.chapters[i];
    const int y = 160 + 44 * row;
    const bool cur = i == c, reachable = ch.start <= t.cleared + 1;
    gfx.round({116, y, 200, 40}, 7, cur ? kChosen : reachable ? kReachable : kFar);
    gfx.drawSprite(bossSprite(ch), 0, 138, y + 38, 0.42f, 36, 36);
    gfx.text(std::to_string(i + 1) + ". " + ch.name, 160, y + 4, 12, cur ? kChosenInk : kWhite, true, 0, 150);
    const std::string progress =
        reachable ? std::to_string(std::clamp(t.cleared - ch.start + 1, 0, ch.count)) + "/" + std::to_string(ch.count) +
                        " màn"
                  : "Chưa mở";
    gfx.text(progress, 160, y + 22, 10, cur ? kChosenNote : kNote, false, 0, 150);
    if (reachable && clickArea({116, y, 200, 40}, true)) {
      // The chapter's first uncleared stage, or its last one when all are cleared.
      towerStage = ch.start + std::max(0, std::min(t.cleared - ch.start + 1, ch.count - 1));
      towerLastChapter = -1;  // the grid turns to the page of the stage just chosen
    }
  }
}

Color cellColour(int stage, bool boss, int cleared) {
  if (stage == towerStage) return kChosen;
  if (stage <= cleared) return kCleared;
  if (stage == cleared + 1) return boss ? kNextBoss : kReachable;
  return kFar;
}

void stageGrid(const TowerChapters& t, int c) {
  const TowerChapter& ch = t.chapters[c];
  const int pages = std::max(1, (ch.count + kPageCells - 1) / kPageCells);
  if (c != towerLastChapter) {
    towerLastChapter = c;
    towerPage = (towerStage - ch.start) / kPageCells;
  }
  towerPage = std::clamp(towerPage, 0, pages - 1);
  gfx.text("Chương " + std::to_string(c + 1) + ": " + ch.name, 336, 160, 14, kGold, true);
  for (int k = 0; k < kPageCells; ++k) {
    const int p = k + kPageCells * towerPage;
    if (p >= ch.count) break;
    const int col = k % 9, row = k / 9, stage = ch.start + p;
    const bool boss = ch.bossAt(p);
    gfx.round({336 + 38 * col, 186 + 38 * row, 34, 34}, 6, cellColour(stage, boss, t.cleared));
    if (boss) gfx.drawSprite(bossSprite(ch), 0, 353 + 38 * col, 219 + 38 * row, 0.28f, 32, 30);
    gfx.text(std::to_string(p + 1), 353 + 38 * col, 194 + 38 * row - (boss ? 7 : 0), boss ? 10 : 14,
             stage == towerStage ? kChosenInk : kWhite, true, 1);
    if (stage <= t.cleared + 1 && clickArea({336 + 38 * col, 186 + 38 * row, 34, 34}, true)) towerStage = stage;
  }
  if (ch.count >= kPageCells + 1) drawPager(0, 267, 304, towerPage, pages, 5, true);
}

void startButtons(const TowerChapters& t, int c) {
  const TowerChapter& ch = t.chapters[c];
  std::string line = "Đã chọn: màn " + std::to_string(c + 1) + "-" + std::to_string(towerStage - ch.start + 1) +
                     " (3 map)";
  if (ch.isBoss(towerStage)) line += " · BOSS";
  if (towerStage > t.cleared) line += " (lần đầu: thưởng x2)";
  gfx.text(line, 336, 338, 12, kWhite, true);
  if (textButton({336, 366, 170, 40}, "VÀO MÀN MỘT MÌNH", 5, 13, true, true)) {
    // The dispatcher starts the room as soon as it is joined.
    startAfterJoin = true;
    closeDialog();
    net.send({{"t", "room_create"}, {"name", "__stage"}, {"mode", "BOSS"}, {"cap", 1}, {"map", "village"},
              {"stage", towerStage}});
  } else if (textButton({514, 366, 170, 40}, "RỦ BẠN (tối đa 4)", 1, 12, true, true)) {
    closeDialog();
    net.send({{"t", "room_create"}, {"name", "Vượt ải của " + myName}, {"mode", "BOSS"}, {"cap", 4},
              {"map", "village"}, {"stage", towerStage}});
  }
  gfx.text("Tổng: đã qua " + std::to_string(t.cleared) + "/" + std::to_string(t.total) + " màn", 336, 420, 12,
           kNote);
}

}  // namespace

void drawTower() {
  // The frame, its title and what the mode is about.
  drawNoticeDialog({100, 90, 600, 420}, "VƯỢT ẢI");
  textButton({450, 100, 116, 26}, "VƯỢT ẢI", 6, 12, true, true);
  // A smaller size rather than a line cut short.
  const char* about = "Chế độ quái vật bản QEL · diệt quái / hạ Boss để qua màn · nhặt vàng · qua lần đầu thưởng x2.";
  gfx.text(about, 120, 134, 12, kWhite, false, 0, 560);
  // A catalogue without chapters has nothing to choose from yet.
  const TowerChapters t = TowerChapters::read();
  if (t.chapters.empty()) {
    gfx.text("Đang tải…", 400, 290, 14, kGold, true, 1);
    closeButton();
    return;
  }
  // The stage starts on the first not yet cleared.
  if (towerStage < 1) towerStage = std::max(std::min(t.total, t.cleared + 1), 1);
  // The list may change the stage; the grid shows the stage's chapter.
  chapterList(t, t.lastStartingBy(towerStage));
  const int c = t.lastStartingBy(towerStage);
  stageGrid(t, c);
  if (modal != Dialog::TowerStages) return;
  startButtons(t, c);
  if (modal == Dialog::TowerStages) closeButton();
}

}  // namespace towerdlg

void towerStageDraw() { towerdlg::drawTower(); }

void openTowerStages() {
  // The stage count cleared changes with every match played.
  requestTower();
  towerLastChapter = -1;
  openDialog(Dialog::TowerStages);
}
