// What the player reads about a bag item without opening it: the description
// box, the time mark of a cell and the short time left.
#include <SDL2/SDL.h>

#include <algorithm>
#include <unordered_map>

#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "shop/shop.h"
#include "json_num.h"

using prof::isStr;

namespace {

using Lines = std::vector<std::pair<std::string, Color>>;
constexpr Color kTipBlue{138, 215, 255, 255};
constexpr Color kTipGreen{143, 255, 143, 255};
constexpr Color kTipOrange{255, 190, 90, 255};
constexpr int64_t kDay = 86400;
// From this length on, times are no longer given exactly, and the clock mark is left off the cell.
constexpr int64_t kYear = 365 * kDay;
// The most lines a description box shows: 13 px each, with its 14-px frame,
// from its highest top (2) to the bottom of the screen.
constexpr size_t kTipMost = (600 - 2 - 14) / 13;

// Returns a reference, so the empty result for an unknown slot has to be a static string as well.
// itemTipLines takes an empty label to mean there is no slot to name.
const std::string& slotLabel(const std::string& slot) {
  static const std::unordered_map<std::string, std::string> names = {
      {"aface", "Biểu hiện"}, {"ahair", "Tóc giả"},   {"dhead", "Tóc giả"},      {"ahat", "Mũ"},
      {"dtop", "Mũ"},         {"aglass", "Mặt nạ"},   {"abody", "Y phục"},       {"aset", "Y phục"},
      {"dbody", "Y phục"},    {"abag", "Túi xách"},   {"dback", "Đôi cánh"},     {"dfx", "Đặc biệt"},
      {"dbomb", "Bom nước"},  {"dblur", "Bóng mờ"},   {"sbg", "Hình nền"},       {"sflag", "Cờ"},
      {"sprop", "Trang trí"}, {"sname", "Viền"},      {"sfan", "Kèn hiệu"},      {"slad", "Viền đẳng"},
      {"sfx", "Hiệu ứng"},    {"sbadge", "Nền cấp"},  {"slvl", "Hiệu ứng cấp"}, {"sfake", "Cấp giả"},
      {"pet", "Thú cưng"},    {"character", "Nhân vật"}};
  static const std::string none;
  const auto found = names.find(slot);
  return found == names.end() ? none : found->second;
}


// Appends the text wrapped, in no more lines than `room`, or than the box
// has left when room is not given.
void wrap(Lines& lines, const std::string& text, Color c, size_t room = kTipMost) {
  // The box holds 584 / 13 = 44 lines. With 42 already there and a room of 5, only 2 are added.
  // The inner min keeps the unsigned subtraction from wrapping round if the list is already longer
  // than the box.
  room = std::min(room, kTipMost - std::min(lines.size(), kTipMost));
  if (room == 0) return;
  for (std::string& l : splitLines(text, 150, 11, false, room)) lines.push_back({std::move(l), c});
}

// "Kỳ hạn: D ngày H giờ" below a year, minutes below an hour.
std::string termText(int64_t r, bool withPrefix) {
  // Whole minutes, rounded down but at least 1, so the last 30 seconds read as one minute and not
  // as zero.
  if (r < 3600) return (withPrefix ? "Kỳ hạn: " : "") + std::to_string(std::max<int64_t>(r / 60, 1)) + " phút";
  // Both parts are rounded down: 90000 seconds give 1 day and, from the remaining 3600, 1 hour.
  if (r < kYear)
    return "Kỳ hạn: " + std::to_string(r / kDay) + " ngày " + std::to_string(r % kDay / 3600) + " giờ";
  return "Trên 365 ngày";
}

std::string titleOf(const std::string& name) { return cutText(name, 11, true, 150, "..."); }

// Adds at most two lines. A premium card does not use its own expiry: the end time is looked up in
// the profile under the card's "prem" name, and a missing one counts as 0 and so as expired. For
// other items a negative expiry means no limit to show, 0 means expired, and a positive value is
// the seconds left.
void timeLines(Lines& lines, const json& item) {
  if (isStr(item, "prem")) {
    const json& premium = jsonnum::at(PROF, "premium");
    const json& endV = jsonnum::at(premium, jsonnum::at(item, "prem").get_ref<const std::string&>().c_str());
    const int64_t end = jsonnum::numI64(endV, 0);
    const int64_t now = nowUnix();
    lines.push_back({now < end ? termText(end - now, false) : "Hết hạn", kWhite});
    if (premUseOn() && premCardUsable(item)) {
      const json& days = jsonnum::at(item, "days");
      lines.push_back({"Bấm đúp / nút DÙNG: kích hoạt +" +
                           std::to_string(jsonnum::numI64(days, 0)) + " ngày",
                       kTipGreen});
    }
    return;
  }
  const int64_t e = itemExpiry(item);
  if (e < 0) return;
  if (e == 0) return lines.push_back({"Hết hạn", {255, 138, 138, 255}});
  // Red in the last day.
  const Color c = e < kDay ? Color{255, 120, 120, 255} : kWhite;
  lines.push_back({termText(e, true), c});
}

// Gives at most one hint, from the first case that fits. Being in use is tested before belonging
// to another character, so an equipped item gets the hint for taking it off.
void useHint(Lines& lines, const json& item) {
  const bool cons = isStr(item, "cons");
  if (cons && inItemSlots(jsonnum::at(item, "cons").get<std::string>()))
    return lines.push_back({"Đã đặt lên ô vật phẩm", kTipGreen});
  const json& id = jsonnum::at(item, "id");
  if (!cons && id.is_string() && myInfo.equipped.is_object())
    for (const auto& [slot, v] : myInfo.equipped.items())
      if (v == id) return wrap(lines, "Đang dùng — chuột phải để cởi", kTipGreen);
  const std::string cid = normCharId(jsonnum::str(myInfo.equipped, "character", "C00"));
  if (isStr(item, "av") && jsonnum::str(item, "char", "") != avBaseCid(cid))
    return wrap(lines, "Bấm đúp: đổi sang nhân vật đó rồi mặc", kTipOrange);
  // These kinds are not worn by a double click, so they get no hint here; a usable premium card
  // can get its own line from timeLines.
  if (cons || isStr(item, "emote") || jsonnum::at(item, "bag").is_number() || isStr(item, "prem")) return;
  wrap(lines, "Bấm đúp / nút TRANG BỊ: mặc, dùng", kTipBlue);
}

// The lines run in the order name, abilities, note, upgrade level, bonuses. Bonuses are set aside
// while the abilities are read, because they go below the upgrade line and take only the room that
// is left.
void petTooltip(const json& item, const json& pet, int x, int y, int w, int column) {
  Lines lines{{jsonnum::str(item, "name", ""), kWhite}};
  // The abilities leave room for the note and the upgrade line after them;
  // the box shows no more lines than the screen holds.
  constexpr size_t kAfter = 4;
  std::vector<std::string> bonus;
  const json& abil = jsonnum::at(pet, "abil");
  if (abil.is_array())
    for (const json& a : abil) {
      // Stops reading only when neither kind of line can be taken any more; a full ability part
      // alone must not hide later bonuses.
      if (lines.size() + kAfter >= kTipMost && bonus.size() >= kTipMost) break;
      if (!a.is_string()) continue;
      const std::string& t = a.get_ref<const std::string&>();
      if (t == "Không bonus") continue;
      if (t.rfind("Bonus", 0) == 0) {
        if (bonus.size() < kTipMost) bonus.emplace_back(lineHead(t));  // drawn cut to its line
      } else if (lines.size() + kAfter < kTipMost) {
        // The test above guarantees at least one free line, so this subtraction cannot go below
        // zero.
        wrap(lines, t, kTipBlue, kTipMost - kAfter - lines.size());
      }
    }
  wrap(lines, "* Không có độ thân thiết thì thú cưng bị phong ấn", {255, 230, 90, 255}, kAfter - 1);
  const json& lv = jsonnum::at(pet, "lv");
  const json& lvMax = jsonnum::at(pet, "lvMax");
  lines.push_back({"[Nâng cấp " + std::to_string(jsonnum::numI64(lv, 0)) + "/" +
                       std::to_string(jsonnum::numI64(lvMax, 3)) + "]",
                   kWhite});
  for (const std::string& b : bonus)
    if (lines.size() < kTipMost) lines.push_back({b, kTipBlue});
  const int n = static_cast<int>(lines.size());
  // In the two right-hand columns the box goes to the left of the cell, so that it does not run
  // off the screen; otherwise it goes to the right.
  const int bx = column >= 2 ? x - 181 : x + w + 24;
  // The first bound keeps the bottom edge, by + 13n + 14, at 596 or less. A box too tall for its
  // place is moved to the top: 44 lines start at 4 and end at 590.
  int by = std::min(582 - n * 13, y - n * 13 + 16);
  if (by < 5) by = 4;
  drawShopTooltip({bx, by, 168, n * 13 + 14}, column >= 2 ? 'R' : 'L', y + 20);
  for (int i = 0; i < n; ++i) {
    const bool bold = i == 0 || lines[i].first.rfind("[Nâng", 0) == 0;
    gfx.text(lines[i].first, bx + 8, by + 6 + i * 13, 11, lines[i].second, bold, 0, 152);
  }
}

}  // namespace

// Gives the largest whole unit alone, rounded down: 90000 seconds read as 1 day, 5400 as 1 hour,
// and less than a minute as 1 minute.
std::string remainText(int64_t seconds) {
  if (seconds >= kDay) return std::to_string(seconds / kDay) + " ngày";
  if (seconds < 3600) return std::to_string(std::max<int64_t>(seconds / 60, 1)) + " phút";
  return std::to_string(seconds / 3600) + " giờ";
}

// Lines come out as title, kind, time, description, then price and use hint. The description is
// the part that gives way when the box is short of room.
Lines itemTipLines(const json& item) {
  Lines lines{{titleOf(jsonnum::str(item, "name", "")), {255, 255, 0, 255}}};
  std::string slot = isStr(item, "cons") ? "cons" : itemSlotOf(item);
  // Removes the character suffix, which the label table does not contain.
  slot = slot.substr(0, slot.find('@'));
  const std::string& slotName = slotLabel(slot);
  std::string kind;
  // The first matching field names the kind, so the order counts; the plain slot label is used
  // only when no special field is present.
  if (isStr(item, "av")) {
    kind = "Đồ riêng của " + charNameOf(jsonnum::str(item, "char", "")) + " · ô " + slotName;
  } else if (isStr(item, "slotdeco")) {
    kind = "Trang trí ô: " + slotName;
  } else if (isStr(item, "emote")) {
    kind = "Biểu cảm (đăng ký ở Cá nhân > Biểu cảm · phím E / bảng Alt)";
  } else if (isStr(item, "cons")) {
    const json& c = jsonnum::at(item, "count");
    kind = "Vật phẩm dùng trong trận · có " + std::to_string(jsonnum::numI64(c, 1));
  } else if (isStr(item, "prem")) {
    kind = "Thẻ Premium";
  } else if (jsonnum::at(item, "bag").is_number()) {
    kind = "Thẻ Slot mở rộng (đã mở khối ô)";
  } else if (isStr(item, "use")) {
    kind = "Đồ dùng (bấm đúp để dùng)";
  } else if (!slotName.empty()) {
    kind = "Ô " + slotName;
  }
  // What follows the description is known first, so the description takes
  // only the room the box has left.
  Lines tail;
  const json& price = jsonnum::at(item, "price");
  if (price.is_number() && price.get<double>() > 0)
    tail.push_back({"Giá " + std::to_string(jsonnum::numI64(price, 0)) + " vàng", kTipOrange});
  useHint(tail, item);
  // Keeps 3 lines back besides the tail: up to two from timeLines and one for the description.
  if (!kind.empty()) wrap(lines, kind, kTipBlue, kTipMost - 3 - tail.size() - lines.size());
  timeLines(lines, item);
  const std::string desc = jsonnum::str(item, "desc", "");
  // The test also protects the unsigned subtraction in the call from wrapping round.
  if (!desc.empty() && lines.size() + tail.size() < kTipMost)
    wrap(lines, desc, kWhite, kTipMost - tail.size() - lines.size());
  lines.insert(lines.end(), tail.begin(), tail.end());
  return lines;
}

// A pet with a record in the profile gets the box beside its cell. A pet without one falls through
// to the general box, drawn above the cell.
void drawItemTooltip(const json& item, int x, int y, int w, int h, int column) {
  if (!item.is_object()) return;
  if (isStr(item, "pet")) {
    const json pet = petById(jsonnum::at(PROF, "pets"), jsonnum::str(item, "id", ""));
    if (pet.is_object()) return petTooltip(item, pet, x, y, w, column);
  }
  (void)h;
  const Lines lines = itemTipLines(item);
  const int n = static_cast<int>(lines.size());
  const int boxH = n * 13 + 14;
  const int cx = x + w / 2;
  // Half the box is 84 px, so these bounds keep it between x 2 and 798. The unclamped cx is still
  // passed on, so for a cell at the edge it can differ from the middle of the box.
  const int centre = std::clamp(cx, 86, 714);
  // The box itself starts 14 px higher than top. For a cell at y 384 and 5 lines, boxH is 79 and
  // top 305, so the box spans 291 to 370. If there is no room above, top becomes 16 and the box
  // starts at 2.
  const int top = y - boxH >= 17 ? y - boxH : 16;
  drawShopTooltip({centre - 84, top - 14, 168, boxH}, 'D', cx);
  for (int i = 0; i < n; ++i)
    gfx.text(lines[i].first, centre - 76, top - 8 + i * 13, 11, lines[i].second, i == 0, 0, 152);
}

void drawItemTimeBadge(const json& item, int x, int y, int w, int h) {
  if (!item.is_object() || isStr(item, "prem")) return;
  const int64_t e = itemExpiry(item);
  if (e < 0) return;
  // In the last day, and once expired, the clock mark blinks, changing every 400 ticks. The text
  // stays visible throughout.
  const bool hidden = e < kDay && (nowTicks() / 400) % 2 == 0;
  if (e == 0) gfx.fill({x + 1, y + 1, w - 2, h - 2}, {0, 0, 0, 120});
  if (e < kYear && !hidden) {
    const int mid = y + (h - 18) / 2;
    // Without frames for the sprite, a small clock is built from a round face and two bars for
    // hands.
    if (gfx.frames("V/Shop/S_IconTime") > 0) {
      gfx.drawCell("V/Shop/S_IconTime", 0, static_cast<float>(x + w - 50), static_cast<float>(mid - 29));
    } else {
      gfx.round({x + w - 17, mid + 3, 12, 12}, 6, {255, 255, 255, 220});
      gfx.fill({x + w - 12, mid + 5, 2, 5}, {40, 40, 40, 255});
      gfx.fill({x + w - 12, mid + 9, 4, 2}, {40, 40, 40, 255});
    }
  }
  std::string text;
  // Tested from the special values downwards: 0 must come before the minute case, which would show
  // it as 1 minute left.
  if (e == 0)
    text = "Hết hạn";
  else if (e >= kYear)
    text = "Trên 1 năm";
  else if (e >= kDay)
    text = "Còn " + std::to_string(e / kDay) + " ngày";
  else if (e >= 3600)
    text = "Còn " + std::to_string(e / 3600) + " giờ";
  else
    text = "Còn " + std::to_string(std::max<int64_t>(e / 60, 1)) + " phút";
  gfx.text(text, x + 3, y + 1, 9, e < kDay ? Color{255, 110, 110, 255} : Color{140, 220, 255, 255}, true, 0, w - 4,
           true);
}
