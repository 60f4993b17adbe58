// A player's card: the room-slot look, the name plate, grade or guild
// emblem, level and the table below it. The own card edits name, birthday
// and gender from here.
#include <algorithm>
#include <cstdio>

#include "records/records.h"
#include "platform/platform.h"
#include "community/cards/cards.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"
#include "json_num.h"
#include "text_num.h"

namespace {

constexpr int kMaxShownLevel = 585;
constexpr Color kOwnValue{10, 45, 87, 255}, kOtherValue{198, 247, 255, 255};
constexpr Color kEmptyBirthday{130, 150, 180, 255};
bool validGrade(const json& g) {
  if (!g.is_number()) return false;
  const double v = g.get<double>();
  return (v >= 1 && v <= 10) || (v >= 101 && v <= 105);
}

// "%d/%d" as the C library reads it: blanks and a sign before each number;
// digits past the int range stick at its ends.
bool parseDayMonth(const std::string& text, int& day, int& month) { return textnum::pairI(text, '/', day, month); }

std::string shownBirthday(const std::string& stored) {
  int d = 0, m = 0;
  if (!parseDayMonth(stored, d, m) || m < 1 || m > 12 || d < 1 || d > 31) return stored;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d", d, m);
  return buf;
}

// The ladder grade the own card shows: hidden counts as none.
int ownLadderGrade() {
  const json& lad = jsonnum::at(PROF, "lad");
  const json& hide = jsonnum::at(lad, "hide");
  if (hide.is_boolean() && hide.get<bool>()) return 0;
  const json& g = jsonnum::at(lad, "g");
  return g.is_number_integer() ? jsonnum::numI(g, 101) : 101;
}

// A pet without affection stays home unless a pet skin is shown.
void dropUnlovedPet(std::vector<std::string>& layers) {
  const json& equipped = jsonnum::at(PROF, "equipped");
  if (!equipped.is_object() || !jsonnum::str(PROF, "pskinShow", "").empty()) return;
  const std::string petId = jsonnum::str(equipped, "pet", "");
  const json& pets = jsonnum::at(PROF, "pets");
  if (!pets.is_array()) return;
  for (const json& p : pets) {
    if (jsonnum::str(p, "id", "") != petId) continue;
    const json& love = jsonnum::at(p, "love");
    if ((love.is_number() ? love.get<double>() : 1.0) < 1)
      std::erase_if(layers, [](const std::string& k) { return k.rfind("PET:", 0) == 0; });
    return;
  }
}

void drawNamePlate(const std::string& sname) {
  const int n = sname.empty() ? 0 : gfx.frames(sname);
  if (n > 0) gfx.drawPivot(sname, static_cast<int>((nowTicks() / 150) % static_cast<uint32_t>(n)), 246, 138);
}

void drawGradeOrEmblem(const json& copy, const json& guildMark) {
  const json& lg = jsonnum::at(copy, "lg");
  if (validGrade(lg)) {
    drawGradeBadge(jsonnum::numI(lg, 0), jsonnum::str(copy, "slad", ""), false, 250, 141);
    return;
  }
  if (!showDeco) return;
  gfx.round({249, 140, 18, 18}, 3, {28, 72, 150, 255});
  gfx.round({250, 141, 16, 16}, 2, {58, 118, 208, 255});
  if (guildMark.is_object()) drawGuildSymbol(guildMark, 258, 149, 1);
}

void genderButton(const OwnCardActions& own, int k, const char* label, const char* value, Color chip,
                  const std::string& gender) {
  const bool current = gender == value;
  if (current) gfx.round({k + 2, 409, 9, 9}, 2, {255, 214, 60, 255});
  gfx.round({k + 16, 406, 24, 15}, 3, chip);
  gfx.text(label, k + 28, 407, 10, kWhite, true, 1);
  if (!in.click || !mouseIn({k - 2, 404, 45, 20})) return;
  uiSound(1);
  clickTaken = true;
  const std::string next = current ? std::string() : std::string(value);
  if (PROF.is_object()) PROF["gender"] = next;
  own.saveInfo({{"gender", next}}, next.empty() ? "Đã bỏ giới tính" : "Đã lưu giới tính");
}

void drawOwnRows(const OwnCardActions& own, const std::string& gender, int level, double winRate,
                 const json& guildMark, const std::string& guildName) {
  // Gender: a click on the chosen one clears it.
  genderButton(own, 298, "Nam", "m", {40, 130, 240, 255}, gender);
  genderButton(own, 343, "Nữ", "f", {255, 150, 40, 255}, gender);
  // Level.
  gfx.text(std::to_string(level), 305, 431, 11, kWhite, true, 1, 26, true);
  // Win rate as a bar and a percentage.
  gfx.round({324, 431, 64, 15}, 3, {20, 40, 70, 255});
  const int w = winRate > 0 ? static_cast<int>(62 * std::min(winRate, 100.0) / 100) : 0;
  if (w > 0) gfx.round({325, 432, w, 13}, 3, {255, 196, 60, 255});
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.1f%%", winRate);
  gfx.text(rate, 356, 432, 10, kWhite, true, 1, 0, true);
  // The guild and its emblem, or a line saying there is none.
  if (!guildName.empty()) {
    drawGuildSymbol(guildMark, 304, 464, 1);
    gfx.text(guildName, 315, 457, 11, kWhite, true, 0, 74, true);
  } else {
    gfx.text("Chưa gia nhập", 297, 457, 11, kWhite, true, 0, 90, true);
  }
}

}  // namespace

void myInfoDetail(const std::string& name, const std::string& cid, std::vector<std::string> layers,
                  const json& profile, const json& guildMark, int level, double winRate, const std::string& birthday,
                  const std::string& gender, const std::string& guildName, const OwnCardActions* own,
                  const std::string& previewKey) {
  const bool ownCard = own != nullptr;
  // The plate is drawn apart from the slot preview.
  json copy = profile.is_object() ? profile : json::object();
  const std::string sname = jsonnum::str(copy, "sname", "");
  copy.erase("sname");
  // The player's own card shows his ladder grade.
  if (ownCard) copy["lg"] = ownLadderGrade();
  // A pet without affection stays home on the own card.
  if (ownCard) dropUnlovedPet(layers);
  // The level the preview's icon uses.
  copy["lv"] = level;

  // The slot preview, then the name plate over it.
  drawSlotPreview(copy, cid, layers, 260, 173, 92, false, previewKey);
  drawNamePlate(sname);
  // The ladder badge, else the guild emblem.
  drawGradeOrEmblem(copy, guildMark);
  // The level icon, moved by a fake-level decoration.
  int shownLevel = level;
  if (const int fake = fakeLevelOf(copy); fake != 0) shownLevel = static_cast<int>(std::clamp<int64_t>(int64_t{level} + fake, 1, kMaxShownLevel));
  drawLevelIconFor(shownLevel, ownCard ? 279 : 282, ownCard ? 156 : 157, jsonnum::str(copy, "slvl", ""));
  // The name over the preview.
  gfx.text(name, ownCard ? 290 : 292, 143, 9, kWhite, true, 0, 77, true);
  // The row labels; only the own card lists the guild.
  if (ownCard) {
    const char* labels[5] = {"Tên", "Sinh nhật", "Giới tính", "Cấp", "Bang hội"};
    for (int i = 0; i < 5; ++i) gfx.text(labels[i], 253, 353 + 26 * i, 11, kWhite, true, 1, 64, true);
  } else {
    const char* labels[4] = {"Tên", "Sinh nhật", "Giới tính", "Cấp"};
    for (int i = 0; i < 4; ++i) gfx.text(labels[i], 253, 363 + 27 * i, 11, kWhite, true, 1, 64, true);
  }
  // The name; another player's card reads in shadowed ink.
  const Color value = ownCard ? kOwnValue : kOtherValue;
  const bool shadow = !ownCard;
  gfx.text(name, 297, ownCard ? 354 : 364, 9, value, true, 0, ownCard ? 74 : 92, shadow);
  // On the own card "đổi" renames the character.
  if (ownCard && loggedIn) {
    const bool over = mouseIn({291, 350, 102, 22});
    gfx.text("đổi", 388, 354, 9, over ? Color{40, 120, 230, 255} : Color{120, 150, 190, 255}, true, 2);
    if (over && in.click) {
      uiSound(1);
      clickTaken = true;
      own->editName();
    }
  }
  // The birthday, or an invitation to set it.
  const int b = ownCard ? 376 : 387;
  if (!birthday.empty())
    gfx.text(shownBirthday(birthday), 297, b + 3, 11, value, true, 0, 90, shadow);
  else if (ownCard)
    gfx.text("bấm để chọn", 297, b + 3, 11, kEmptyBirthday, false, 0, 90, shadow);
  else
    gfx.text("—", 297, b + 3, 11, value, false, 0, 90, shadow);
  // A click on the birthday row edits it.
  if (ownCard && loggedIn && in.click && mouseIn({291, b, 102, 22})) {
    uiSound(1);
    clickTaken = true;
    own->editBirthday(birthday);
  }
  if (!ownCard) {
    // Another player's card only shows gender and level.
    const char* shownGender = gender == "m" ? "Nam" : gender == "f" ? "Nữ" : "—";
    gfx.text(shownGender, 297, 417, 11, value, true, 0, 90, true);
    gfx.text(std::to_string(level), 297, 444, 11, value, true, 0, 90, true);
    return;
  }
  drawOwnRows(*own, gender, level, winRate, guildMark, guildName);
}
