// The fishing dialogs: the tool box where a rod and a bait are chosen, the
// catch notice, the monthly ranking board and the fish basket. Each is open
// while its field of `fishing` is set; a later one lies over an earlier one.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "events/events.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"

int32_t boxScroll = 0;

namespace {

constexpr Color kFishGold{255, 225, 138, 255};
constexpr Color kFishPale{190, 220, 255, 255};
constexpr int kBasketRows = 12;
void fishText(const std::string& t, int x, int y, int size, Color c, bool bold = false, int align = 0, int maxW = 0) {
  gfx.text(t, x, y, size, c, bold, align, maxW, true);
}

// The keys of `keys` the player holds at least one of.
std::vector<std::string> fishOwned(const std::vector<std::string>& keys) {
  std::vector<std::string> out;
  for (const std::string& k : keys)
    if (invCount(k) > 0) out.push_back(k);
  return out;
}

// The catalogue's entry of an item key, or an item of that key alone.
json fishGearItem(const std::string& key) {
  if (fishing.catalog.is_object()) {
    auto it = fishing.catalog.find(key);
    if (it != fishing.catalog.end()) return *it;
  }
  return json{{"id", key}};
}

void toolBoxRow(const std::vector<std::string>& keys, int32_t& sel, int32_t& page, int c, int d, bool counts,
                std::string& tip) {
  // Three tools a page; the page stays within the list.
  const int32_t count = static_cast<int32_t>(keys.size());
  const int32_t pages = (count + 2) / 3;
  const int32_t last = pages >= 2 ? pages - 1 : 0;
  page = std::clamp(page, 0, last);
  // The arrows turn the page.
  if (spriteButton("V/FishingObjects/FishingToolBoxBTN_ArrowLeft", 271, d + 100, page > 0)) {
    --page;
    gfx.play("FishingLeftRight");
  }
  if (spriteButton("V/FishingObjects/FishingToolBoxBTN_ArrowRight", 511, d + 100, page < last)) {
    ++page;
    gfx.play("FishingLeftRight");
  }
  // The page's tools; a click chooses one and its tip shows.
  for (int i = 0; i < 3; ++i) {
    const int32_t index = page * 3 + i;
    if (index >= count) break;
    const std::string& key = keys[static_cast<size_t>(index)];
    const json item = fishGearItem(key);
    drawItemIcon(item, {306 + 71 * i, c + 106, 48, 46});
    if (counts) fishText(std::string("x").append(std::to_string(invCount(key))), 355 + 71 * i, c + 157, 10, kFishGold, true, 2);
    if (index == sel) gfx.drawPivot("V/FishingObjects/FishingToolBox_SelectLine", 0, 297 + 71 * i, c + 96);
    if (!mouseIn({301 + 71 * i, c + 100, 58, 73})) continue;
    tip = jsonnum::str(item, "name", "");
    if (item.contains("desc")) tip += " — " + jsonnum::str(item, "desc", "");
    if (in.leftPressed) {
      uiSound(1);
      clickTaken = true;
      sel = index;
      gfx.play("FishingLeftRight");
    }
  }
}

void toolBox() {
  // Dim the plaza and draw the tool box.
  gfx.fill({0, 0, 800, 600}, Color{0, 8, 24, 110});
  gfx.drawPivot("V/FishingObjects/FishingToolBoxDlg", 0, 234, 99);
  // Nothing to cast with: the box closes by itself.
  const std::vector<std::string> rods = fishOwned(kFishRods), baits = fishOwned(kFishBaits);
  if (rods.empty() || baits.empty()) {
    fishing.boxOpen = false;
    return;
  }
  // Keep the choices within what the player owns.
  fishing.rodSel = std::clamp(fishing.rodSel, 0, static_cast<int32_t>(rods.size()) - 1);
  fishing.baitSel = std::clamp(fishing.baitSel, 0, static_cast<int32_t>(baits.size()) - 1);
  // Rods and baits, with the tip of the one under the pointer.
  std::string tip;
  toolBoxRow(rods, fishing.rodSel, fishing.rodPage, 102, 120, false, tip);
  toolBoxRow(baits, fishing.baitSel, fishing.baitPage, 220, 238, true, tip);
  if (!tip.empty()) drawWrappedText(tip, 245, 470, 310, 11, kFishGold, 14, 3);
  // Cast with the chosen rod and bait.
  if (spriteButton("V/FishingObjects/FishingToolBoxBtn_OK", 291, 421) || in.enter) {
    net.send({{"t", "fish_cast"},
              {"rod", rods[static_cast<size_t>(fishing.rodSel)]},
              {"bait", baits[static_cast<size_t>(fishing.baitSel)]}});
    fishing.boxOpen = false;
    in.click = in.leftPressed = in.enter = false;
  }
  // Cancel closes the box.
  if (spriteButton("V/FishingObjects/FishingToolBoxBtn_Cancel", 407, 421) || in.escape) {
    fishing.boxOpen = false;
    in.click = in.leftPressed = in.escape = false;
  }
}

void catchNotice() {
  const json& r = fishing.result;
  // Dim the plaza and draw the catch notice.
  gfx.fill({0, 0, 800, 600}, Color{0, 8, 24, 90});
  gfx.drawPivot("V/FishingObjects/FishingCatchNoticeDlg", 0, 239, 171);
  // The catch, or the gold pouch, and its line.
  std::string text;
  if (jsonnum::str(r, "k", "") == "gold") {
    gfx.drawSprite("V/Item/CoinPocketGold", 0, 310, 302, 1, 0, 0, 255);
    text = "Câu lên túi vàng: +" + fmtThousands(jsonnum::atI64(r, "n", 0)) + " vàng!";
  } else {
    const std::string sp = jsonnum::str(r, "sp", "");
    drawSpriteFit(fishIcon(sp), {280, 242, 60, 60}, 255);
    text = "Câu được " + fishName(sp) + " dài " + fishLenText(jsonnum::atI(r, "size", 0)) + "!";
    if (jsonnum::flag(r, "full", false)) text += " (Giỏ cá đầy — thả bớt cá ở bảng câu cá.)";
  }
  drawWrappedText(text, 352, 250, 190, 12, kWhite, 18, 4);
  // OK, Enter or Escape closes it.
  if (spriteButton("V/FishingObjects/FishingToolBoxBtn_OK", 349, 350) || in.enter || in.escape) {
    fishing.result = nullptr;
    in.click = in.leftPressed = in.enter = in.escape = false;
  }
}

// One ranking row: a name and a number. Rows of another shape are left out.
struct FishRankRow {
  std::string name;
  int64_t value = 0;
};

std::vector<FishRankRow> fishRankRows(const json& list) {
  std::vector<FishRankRow> rows;
  if (!list.is_array()) return rows;
  const size_t end = std::min(list.size(), kFishRankMax);
  for (size_t i = 0; i < end; ++i) {
    const json& e = list[i];
    if (!e.is_array() || e.size() < 2 || !e[0].is_string() || !e[1].is_number()) continue;
    rows.push_back({e[0].get<std::string>(), jsonnum::numI64(e[1], 0)});
    if (rows.size() == kBasketRows) break;
  }
  return rows;
}

std::string fishRankTitle(const json& month) {
  std::string m = month.is_string() ? month.get<std::string>()
                  : month.is_number() ? std::to_string(jsonnum::numI64(month, 0))
                                      : std::string();
  const std::string mm = m.size() > 4 ? m.substr(4) : std::string();
  return "BẢNG CÂU CÁ · THÁNG " + mm + "/" + m.substr(0, std::min<size_t>(4, m.size()));
}

void rankBoard() {
  const json& r = fishing.rank;
  // The board with this month's title.
  drawNoticeDialog({150, 70, 500, 420}, fishRankTitle(jsonnum::at(r, "month")));
  // The tabs: the king of anglers and each fish.
  static const char* const kTabs[5] = {"Vua câu cá", "Cá tuế", "Cá chép", "Lươn", "Cá mập"};
  static const char* const kKeys[5] = {"king", "tue", "chep", "luon", "map"};
  for (int i = 0; i < 5; ++i)
    if (textButton({166 + 94 * i, 114, 90, 24}, kTabs[i], i == fishing.rankTab ? 6 : 1, 11, true, true))
      fishing.rankTab = i;
  const int tab = std::clamp(fishing.rankTab, 0, 4);
  // How the tab is ranked.
  fishText(tab == 0 ? "Điểm: cá tuế 1 · chép 3 · lươn 6 · cá mập 15" : "Con to nhất trong tháng", 400, 144, 10,
           kFishPale, false, 1);
  const std::vector<FishRankRow> rows = fishRankRows(jsonnum::at(r, kKeys[tab]));
  for (size_t i = 0; i < rows.size(); ++i) {
    const int y = 164 + 22 * static_cast<int>(i);
    fishText(std::to_string(i + 1) + ".", 190, y, 12, i < 3 ? kFishGold : kWhite, true, 2);
    fishText(rows[i].name, 202, y, 12, rows[i].name == myName ? Color{255, 255, 0, 255} : kWhite, false, 0, 250);
    const std::string value = tab == 0 ? std::to_string(rows[i].value) + " điểm"
                                       : fishLenText(static_cast<int32_t>(std::clamp<int64_t>(
                                             rows[i].value, INT32_MIN, INT32_MAX)));
    fishText(value, 610, y, 12, kFishGold, false, 2);
  }
  // An empty month, and when the board starts over.
  if (rows.empty()) fishText("Tháng này chưa ai câu được.", 400, 220, 12, kWhite, false, 1);
  fishText("Xếp hạng làm lại đầu mỗi tháng, hiện tới hạng 100.", 400, 432, 10, kFishPale, false, 1);
  // The basket opens over the board when the server answers.
  if (textButton({270, 450, 120, 30}, "GIỎ CÁ", 0, 12, true, true)) net.send({{"t", "fish_box"}});
  if (textButton({410, 450, 120, 30}, "ĐÓNG", 3, 12, true, true) || in.escape) {
    fishing.rank = nullptr;
    in.click = in.leftPressed = in.escape = false;
  }
}

// One fish of the basket and its place in the server's list.
struct BasketFish {
  size_t index = 0;
  std::string sp;
  int32_t len = 0;
};

// `first` is where box[0] stands in the server's list; the basket was held
// to its newest kBasketMaxFish where it arrived.
std::vector<BasketFish> basketFish(const json& box, size_t first) {
  std::vector<BasketFish> out;
  if (!box.is_array()) return out;
  for (size_t i = 0; i < box.size(); ++i) {
    const json& e = box[i];
    if (!e.is_array() || e.size() < 2 || !e[0].is_string() || !e[1].is_number()) continue;
    out.push_back({first + i, e[0].get<std::string>(), jsonnum::numI(e[1], 0)});
  }
  return out;
}

// The base price is an int; with the length's share it is summed wide.
int64_t fishPrice(const json& gold, const BasketFish& f) {
  return int64_t{jsonnum::numI(jsonnum::at(gold, f.sp.c_str()), 0)} + f.len / 20;
}

void basket() {
  const json& b = fishing.box;
  const std::vector<BasketFish> fish = basketFish(jsonnum::at(b, "box"), fishing.boxFrom);
  const json& gold = jsonnum::at(b, "gold");
  const int n = static_cast<int>(fish.size());
  // The basket, its count and this month's points.
  drawNoticeDialog({200, 60, 400, 440}, "GIỎ CÁ");
  fishText(std::to_string(n) + "/" + std::to_string(jsonnum::atI(b, "max", 100)) +
               " con · điểm tháng này: " + std::to_string(jsonnum::atI(b, "pts", 0)),
           400, 104, 11, kWhite, false, 1);
  // The wheel scrolls the list.
  const int maxFirst = std::max(n, kBasketRows) - kBasketRows;
  if (mouseIn({200, 60, 400, 440})) boxScroll -= in.wheel;
  boxScroll = std::clamp(boxScroll, 0, maxFirst);
  // What the whole basket sells for.
  int64_t total = 0;
  for (const BasketFish& f : fish) total = jsonnum::addSat(total, fishPrice(gold, f));
  // Newest first.
  for (int i = 0; i < kBasketRows && boxScroll + i < n; ++i) {
    const BasketFish& f = fish[static_cast<size_t>(n - 1 - boxScroll - i)];
    drawSpriteFit(fishIcon(f.sp), {220, 124 + 26 * i, 26, 24}, 255);
    fishText(fishName(f.sp) + "  " + fishLenText(f.len), 254, 129 + 26 * i, 12, kWhite, false, 0, 200);
    if (textButton({490, 126 + 26 * i, 90, 22}, "Thả +" + std::to_string(fishPrice(gold, f)), 1, 10, true, true))
      net.send({{"t", "fish_release"}, {"i", f.index}});
  }
  // An empty basket says where to fish; release all sells every fish.
  if (n == 0) fishText("Giỏ trống. Ra ao bấm SPACE để câu nhé!", 400, 220, 12, kWhite, false, 1);
  if (textButton({240, 452, 170, 32}, "THẢ HẾT +" + fmtThousands(total) + " vàng", 0, 11, n > 0, true))
    net.send({{"t", "fish_release"}, {"i", nullptr}});
  if (textButton({430, 452, 130, 32}, "ĐÓNG", 3, 12, true, true) || in.escape) {
    fishing.box = nullptr;
    in.click = in.leftPressed = in.escape = false;
  }
}

}  // namespace

bool fishDialogOpen(int i) {
  switch (i) {
    case 0:
      return fishing.boxOpen;
    case 1:
      return fishing.result.is_object();
    case 2:
      return fishing.rank.is_object();
    default:
      return fishing.box.is_object();
  }
}

void fishDialogDraw(int i) {
  void (*const draw[4])() = {toolBox, catchNotice, rankBoard, basket};
  // Tested again: a dialog drawn earlier may have closed this one.
  if (i >= 0 && i < 4 && fishDialogOpen(i)) draw[i]();
}
