// The description lines of an adventure item's tooltip and the small
// lookups of the adventure data the item cells need.
#include <cstdio>
#include <string>
#include <vector>

#include "json_num.h"
#include "common/common.h"
#include "ui/ui.h"
#include "records/records.h"

namespace {

// Builds the text lines of an adventure item's tooltip from two records: the item's catalogue
// definition and, for an owned piece, its detail object. rpgItemInfoText drives the work: it looks
// up the definition, then passes one lines vector to the helpers, which append to it in display
// order. An owned piece gets its grade and bonuses; otherwise the category decides the text. The
// stack count and the shortcut hint read the shared rqState.rpg, so they follow whatever hero
// state was stored there last.
const char* gradeLetter(const json& g0) {
  static const char* const kLetters[] = {"D", "C", "B", "A", "S"};
  if (!g0.is_number()) return "-";
  const double g = g0.get<double>();
  for (int i = 0; i < 5; ++i)
    if (g == 10 + i) return kLetters[i];
  return "-";
}

// A bonus line when the entry's value is a number above 0.
void bonusLine(std::vector<std::string>& lines, const json& entry, const char* key, const char* head,
               const char* tail) {
  const json& v = jsonnum::at(entry, key);
  if (v.is_number() && v.get<double>() > 0) lines.push_back(head + fmtDec2(v.get<double>()) + tail);
}

std::string fieldEffectLine(const json& def) {
  const std::string fx = jsonnum::str(def, "fx", "");
  // Read up front as text, with 0 for a missing number; only the hp and hp_pct lines use it.
  const std::string v = std::to_string(jsonnum::numI64(jsonnum::at(def, "v"), 0));
  if (fx == "needle") return "Kim: chọc vỡ bóng khi bị nhốt";
  if (fx == "revive") return "Xu hồi sinh: sống lại ngay khi gục";
  if (fx == "ginseng") return "Nhân sâm: bóng, nước, tốc độ tối đa";
  if (fx == "hp") return "Hồi +" + v + " máu";
  if (fx == "hp_pct") return "Hồi " + v + "% máu";
  if (fx == "angel") return "Thiên thần: cứu đồng đội đã gục";
  if (fx == "drill") return "Khoan vỡ khối phía trước";
  return "Vật phẩm sân";
}

// A category without a branch here adds nothing, so such an item shows just its name and perhaps
// its price.
void categoryLines(std::vector<std::string>& lines, const std::string& cat, const json& def) {
  if (cat == "field") {
    lines.push_back(fieldEffectLine(def));
    const json& lim = jsonnum::at(def, "lim");
    // A limit above 9998 gets no line: 3 prints "Tối đa 3 lần / trận", 9999 prints nothing.
    if (lim.is_number() && lim.get<double>() <= 9998)
      lines.push_back("Tối đa " + std::to_string(jsonnum::numI64(lim, 0)) + " lần / trận");
    lines.push_back(jsonnum::at(rqState.rpg, "sc").is_array() ? "Gắn vào ô tắt (1–8) để mang vào trận"
                                                          : "Đặt vào ô phím 6 / 7 / 8 để mang vào trận");
  } else if (cat == "mat") {
    const json& color = jsonnum::at(def, "color");
    const std::string kind = color.is_number() && color.get<double>() != 0 ? "Đặc biệt" : "Thường";
    const int64_t grade = jsonnum::numI64(jsonnum::at(def, "grade"), 0);
    // A missing grade also reads as 0 and lands here. Below, 1 and 2 have their own ranges and
    // every other value takes "+5~7".
    if (grade == 0)
      lines.emplace_back("Đá vỡ — ghép 5 viên thành 1 ngọc hạ cấp");
    else
      lines.push_back(std::string("Ngọc cường hoá ").append(kind).append(grade == 1 ? " (+1~2)" : grade == 2 ? " (+3~4)" : " (+5~7)"));
  } else if (cat == "retry") {
    lines.emplace_back("Tu sửa: đổ lại hạng lần cường hoá gần nhất");
  } else if (cat == "protect") {
    lines.emplace_back("Giữ cấp khi cường hoá +6 / +7 thất bại");
  } else if (cat == "skill") {
    lines.emplace_back("Phép thuật — nhận ở bảng nhiệm vụ Phiêu lưu");
  } else if (cat == "skillup") {
    lines.emplace_back("+1 cấp phép thuật này (cần đã nhận phép thuật)");
  }
}

}  // namespace

std::string fmtDec2(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  // Only a fraction loses its trailing zeros: 100 stays 100.
  if (s.find('.') == std::string::npos) return s;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // A whole number such as 3.00 has been cut to "3." by now and becomes "3", while 2.50 stopped at
  // "2.5". The loop halts at the point, so zeros before it survive.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string rqItemCat(int64_t sn) { return jsonnum::str(rqItemDef(sn), "cat", ""); }

int64_t rqItemCount(int64_t sn) {
  // The keys of this object are unsigned decimal text, so the signed number is converted first: -1
  // looks up "18446744073709551615", not "-1".
  const json& n = jsonnum::at(jsonnum::at(rqState.rpg, "it"), std::to_string(static_cast<uint64_t>(sn)).c_str());
  return jsonnum::numI64(n, 0);
}

std::vector<std::string> rpgItemInfoText(int64_t sn, const json& detail) {
  const json& def = rqItemDef(sn);
  const std::string cat = rqItemCat(sn);
  std::vector<std::string> lines;
  // A null detail means the caller has no owned piece to describe, which selects the category text
  // instead of the grade and bonuses.
  const bool owned = !detail.is_null();
  std::string name = rqItemName(sn);
  const json& lvl = jsonnum::at(detail, "lvl");
  // Level 0 or a missing level leaves the bare name; level 3 appends " +3".
  if (owned && lvl.is_number() && lvl.get<double>() >= 1) name += " +" + std::to_string(jsonnum::numI64(lvl, 0));
  lines.push_back(name);
  if (owned) {
    std::string grade = std::string("Hạng ") + gradeLetter(jsonnum::at(detail, "g0"));
    const json& lv = jsonnum::at(def, "lv");
    if (lv.is_number()) grade += " · cần anh hùng cấp " + std::to_string(jsonnum::numI64(lv, 0));
    lines.push_back(grade);
    bonusLine(lines, detail, "atk", "Công +", "%");
    bonusLine(lines, detail, "def", "Thủ +", "");
    bonusLine(lines, detail, "crit", "Chí mạng ", "%");
    bonusLine(lines, detail, "miss", "Né ", "%");
    const int64_t n = jsonnum::numI64(jsonnum::at(detail, "nN"), 0), s = jsonnum::numI64(jsonnum::at(detail, "nS"), 0);
    if (n + s != 0)
      lines.push_back("Cường hoá: Thường " + std::to_string(n) + " · Đặc biệt " + std::to_string(s));
  } else {
    categoryLines(lines, cat, def);
  }
  const json& gold = jsonnum::at(def, "gold");
  const json& sell = jsonnum::at(def, "sell");
  // The price needs a positive integer gold and a sell that is the boolean true; a sell of 1 does
  // not count.
  if (gold.is_number_integer() && jsonnum::numI64(gold, 0) > 0 && sell.is_boolean() && sell.get<bool>())
    lines.push_back("Giá " + fmtThousands(jsonnum::numI64(gold, 0)) + " vàng");
  return lines;
}
