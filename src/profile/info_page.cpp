// The profile tab's info page: the tab bar, the self-introduction page with
// the record box, the match record page, and the pages other screens draw.
#include "profile/info_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "community/community.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "net/net.h"
#include "json_num.h"
#include "records/records.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "shop/shop.h"
#include "text_limits.h"

namespace {

constexpr Color kInk{10, 45, 87, 255};
constexpr Color kPaleBlue{159, 196, 240, 255};
constexpr Color kHeadGold{255, 225, 138, 255};

// One decimal and a literal percent sign: 66.666 gives "66.7%".
std::string pct(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f%%", v);
  return buf;
}

// A value in a small cell: size 12 when it fits, else 11, vertically
// centred in a 21-px row.
void fittedValue(const std::string& v, int x, int rowTop, int fitW) {
  // The width is measured at size 12 and only then is the smaller size chosen. Size 11 also gives
  // up the 3-px indent and gets a wider limit, so a long value has more room before it is cut.
  const int size = gfx.textW(v, 12, true) < fitW ? 12 : 11;
  // The line height is taken as 1.33 times the size, rounded: 16 px for size 12 and 15 px for size
  // 11, which puts the text 2 or 3 px below rowTop.
  const int y = rowTop + (21 - static_cast<int>(std::floor(size * 1.33 + 0.5))) / 2;
  if (size == 12)
    gfx.text(v, x + 3, y, 12, kWhite, true, 0, fitW - 1, true);
  else
    gfx.text(v, x, y, 11, kWhite, true, 0, fitW + 4, true);
}

// Follows the same size rule as fittedValue with a fixed 72-px cell, but x is the middle of the
// cell, not its left edge.
void centredValue(const std::string& v, int x, int rowTop) {
  const int size = gfx.textW(v, 12, true) < 72 ? 12 : 11;
  const int y = rowTop + (21 - static_cast<int>(std::floor(size * 1.33 + 0.5))) / 2;
  gfx.text(v, x, y, size, kWhite, true, 1, 71, true);
}

void label(const std::string& t, int x, int y, int maxW = 78) { gfx.text(t, x, y, 11, kWhite, true, 1, maxW, true); }

void sectionBar(const std::string& title, int x, int y, int w, int titleY) {
  gfx.fill({x, y, w, 16}, {0, 89, 189, 255});
  gfx.text(title, x + 1, titleY, 13, {0, 69, 156, 255}, true, 0, w - 2, false);
}

// Reports the outcome only; bioEditor has already put the new text into PROF when it sent the
// request.
void bioSaved(const json& result) {
  if (prof::replyOk(result))
    showNotice("Đã lưu giới thiệu");
  else
    showNotice(errText(jsonnum::str(result, "error", "")));
}

// Works in two modes told apart by the focus. While bioField has it, the input box is drawn and
// nothing else; otherwise the stored text is drawn and a click on it starts the editing.
void bioEditor() {
  if (focusField == &bioField) {
    if (textInputBox(bioField, {522, 197, 213, 24}, "", true, kWhite, kInk)) {
      // Giving up the focus brings back the reading mode on the next frame. PROF takes the new
      // text at once, so that mode does not show the old one while the request is under way.
      setFocus(nullptr);
      apiRequest("POST", "/api/profile/bio", json{{"bio", bioField.text}}, bioSaved);
      if (PROF.is_object()) PROF["bio"] = bioField.text;
    }
    return;
  }
  const std::string bio = jsonnum::str(PROF, "bio", "");
  if (!bio.empty())
    drawWrappedText(bio, 528, 185, 203, 12, kInk, 16, 3);
  else
    gfx.text("Chưa có lời giới thiệu — bấm để viết.", 528, 187, 12, {120, 140, 170, 255}, false, 0, 203, false);
  const SDL_Rect area{520, 181, 217, 55};
  if (mouseIn(area)) gfx.rect(area, {255, 180, 40, 255});
  if (clickArea(area, true)) {
    // The field is filled before it gets the focus, so editing starts from the stored text and not
    // from what was typed last time.
    setFieldText(bioField, bio, {.bytes = textmax::kBioBytes});
    setFocus(&bioField);
  }
}

void visibilitySwitch() {
  const json& flag = jsonnum::at(PROF, "showBio");
  // Anything but a boolean, such as a missing flag, counts as shown; only an explicit false hides
  // the introduction.
  const bool shown = !flag.is_boolean() || flag.get<bool>();
  gfx.round({603, 245, 13, 13}, 2, {230, 244, 255, 255});
  if (shown) {
    const Color tick{20, 120, 220, 255};
    gfx.line(605, 251, 608, 255, tick);
    gfx.line(608, 255, 614, 247, tick);
    // The same two strokes again, one pixel to the right, to thicken the tick.
    gfx.line(606, 251, 609, 255, tick);
    gfx.line(609, 255, 615, 247, tick);
  }
  gfx.text("Hiển thị tự bạch", 621, 243, 11, kWhite, true, 0, 0, true);
  if (clickArea({601, 243, 120, 18}, false)) {
    uiSound(1);
    clickTaken = true;
    // flag refers into PROF, so this assignment may change what it reads. The request and the
    // notice below therefore use the copy in shown, which still holds the state before the click.
    if (PROF.is_object()) PROF["showBio"] = !shown;
    infoSave(json{{"showBio", !shown}}, shown ? "Đã ẩn tự bạch với người khác" : "Người khác sẽ thấy tự bạch");
  }
}

void arenaTooltip(const std::string& text) {
  if (!mouseIn({586, 450, 150, 40})) return;
  const int w = gfx.textW(text, 11, false) + 16;
  // Centred on the pointer but kept between 2 and 798. With w = 216 and the pointer at 730, the
  // centred left edge of 622 is pulled back to 582. The lower bound is applied last, so a text too
  // wide for the screen still shows its beginning.
  const int left = std::max(2, std::min(in.x - w / 2, 798 - w));
  const SDL_Rect box{left, in.y - 28, w, 20};
  gfx.round(box, 4, {255, 250, 225, 245});
  gfx.rect(box, {120, 90, 40, 255});
  gfx.text(text, left + w / 2, in.y - 25, 11, {40, 30, 10, 255}, false, 1, 0, true);
}

void ranks() {
  sectionBar("HẠNG BOSS", 433, 450, 80, 447);
  sectionBar("HẠNG Đ.TRƯỜNG", 586, 450, 112, 447);
  // Without a valid boss rank the cell shows the "STAGE" wins from "mstats" instead of the map
  // count.
  const BossRank boss = rankOf(jsonnum::at(PROF, "brank"));
  if (boss.grade >= 0) {
    label(boss.letter + " Hạng", 469, 470, 67);
    centredValue(fmtNum(boss.maps) + " map", 545, 467);
  } else {
    label("- Hạng", 469, 470, 67);
    centredValue(std::to_string(jsonnum::atI64(jsonnum::at(jsonnum::at(PROF, "mstats"), "STAGE"), "w", 0)) + " màn", 545, 467);
  }
  const BossRank arena = rankOf(jsonnum::at(PROF, "arank"));
  label(arena.grade >= 0 ? arena.letter + " Hạng" : "- Hạng", 622, 470, 67);
  const ArenaRecord rec = arenaRecord(jsonnum::at(PROF, "aib"));
  // Three sources in order: the win rate when the arena record has wins and losses, then a dash
  // when there is no rank either, else the rank's map count.
  std::string value = rec.has ? rec.rate : (arena.grade < 0 ? "—" : fmtNum(arena.maps) + " map");
  centredValue(value, 698, 467);
  arenaTooltip(arenaTip(rec));
}

void passwordButton() {
  if (!spriteButton("V/MyInfo/MP_BtChangePW", 481, 503)) return;
  // The click is used up here so that controls handled later in the frame do not react to it as
  // well.
  in.click = false;
  clickTaken = true;
  platform::openUrl(passwordPageUrl());
}

void bioPage() {
  gfx.drawPivot("V/MyInfo/MP_BackProfile", 0, 421, 126);
  gfx.text("Kết nối với [Máy chủ Việt Nam]", 443, 140, 12, kWhite, true, 0, 0, true);
  gfx.text(scene == Scene::Room ? "Đang ở phòng chờ" : "Đang ở sảnh", 443, 158, 11, {191, 230, 255, 255}, false, 0, 0,
           true);
  label("Giới thiệu", 476, 185, 0);
  gfx.fill({520, 240, 217, 23}, {5, 91, 181, 255});
  bioEditor();
  visibilitySwitch();
  // The record: results, win rate, the joining date and the matches played.
  gfx.drawPivot("V/MyInfo/MP_BackInfoRecord", 0, 421, 274);
  const Record r = recordOf(PROF);
  label("Kết quả", 475, 296);
  gfx.text(r.resultLine(), 528, 295, 12, kWhite, true, 0, 202, true);
  label("Tỷ lệ thắng", 475, 320);
  // winRate() returns 0 when nothing was played, so the dash is chosen here to tell an empty
  // record from one with matches but no wins.
  gfx.text(r.played != 0 ? pct(r.winRate()) : "—", 528, 319, 12, kWhite, true, 0, 202, true);
  label("Tham gia", 475, 344);
  gfx.text(joinDate(jsonnum::numI64(jsonnum::at(PROF, "createdAt"), 0)) + " · " + std::to_string(r.played) + " trận", 528,
           343, 12, kWhite, true, 0, 202, true);
  // The rank: level, grade, friends and titles.
  sectionBar("CẤP BẬC", 433, 363, 70, 362);
  label("Cấp", 475, 383);
  fittedValue(std::to_string(r.level), 525, 380, 58);
  label("Bậc", 630, 383, 68);
  fittedValue(levelGradeName(r.level), 675, 380, 53);
  label("Bạn bè", 475, 407);
  // The friends count comes from the separate user record, not from PROF; until that is an object
  // the cell shows an ellipsis.
  fittedValue(myInfo.user.is_object() ? std::to_string(jsonnum::atI64(myInfo.user, "friendsCount", 0)) : "…", 525, 404, 58);
  label("Danh hiệu", 630, 407);
  fittedValue(std::to_string(titleCount(jsonnum::at(PROF, "titles"))) + " cái", 675, 404, 53);
  label("Đang gắn", 475, 430);
  const std::string worn = jsonnum::str(PROF, "title", "");
  gfx.text(worn.empty() ? "Chưa gắn danh hiệu" : worn, 528, 430, 12, kWhite, true, 0, 202, true);
  ranks();
  passwordButton();
}

void matchPage() {
  gfx.imageAt("game/ui/MyInfo/MP_Back_Empty.png", 423, 126, 0, 0, 255);
  gfx.text("THÀNH TÍCH THI ĐẤU", 439, 138, 14, kHeadGold, true, 0, 0, true);
  gfx.round({433, 164, 303, 22}, 4, {0, 50, 130, 255});
  const std::pair<const char*, int> heads[] = {{"Chế độ", 439}, {"Thắng", 541}, {"Hoà", 591}, {"Thua", 635}, {"Tỷ lệ", 679}};
  for (const auto& [t, x] : heads) gfx.text(t, x, 167, 11, kPaleBlue, true, 0, 0, true);
  static const std::pair<const char*, const char*> kModes[4] = {
      {"FFA", "Tự do"}, {"TEAM", "Đấu đội"}, {"BOSS", "Tháp Boss"}, {"STAGE", "Vượt ải"}};
  const json& mstats = jsonnum::at(PROF, "mstats");
  int64_t tw = 0, td = 0, tl = 0;
  // Shared by the mode rows and the total row, so their columns stay aligned. The x positions
  // repeat those in heads and must change with them.
  auto row = [](int top, Color bar, const std::string& name, Color nameColour, int64_t w, int64_t d, int64_t l) {
    gfx.round({433, top, 303, 24}, 4, bar);
    const int y = top + 4;
    gfx.text(name, 439, y, 12, nameColour, true, 0, 0, true);
    gfx.text(std::to_string(w), 541, y, 12, {143, 240, 176, 255}, true, 0, 0, true);
    gfx.text(std::to_string(d), 591, y, 12, {234, 252, 255, 255}, false, 0, 0, true);
    gfx.text(std::to_string(l), 635, y, 12, {255, 138, 138, 255}, false, 0, 0, true);
    gfx.text(modeRate(w, d, l), 679, y, 12, kWhite, true, 0, 0, true);
  };
  for (int k = 0; k < 4; ++k) {
    const json& m = jsonnum::at(mstats, kModes[k].first);
    const int64_t w = jsonnum::atI64(m, "w", 0), d = jsonnum::atI64(m, "d", 0), l = jsonnum::atI64(m, "l", 0);
    // The totals saturate instead of overflowing, since the counts come from profile data.
    tw = jsonnum::addSat(tw, w), td = jsonnum::addSat(td, d), tl = jsonnum::addSat(tl, l);
    // The rows start at 190, 216, 242 and 268; the total at 294 carries on the same 26-px step, so
    // a fifth mode would need the total and the text below it moved down.
    row(190 + 26 * k, k % 2 == 0 ? Color{8, 62, 150, 255} : Color{0, 40, 110, 255}, kModes[k].second, kWhite, w, d, l);
  }
  row(294, {20, 90, 190, 255}, "Tổng", kHeadGold, tw, td, tl);
  gfx.text("(tính từ bản 2.0.2; luyện tập với máy không tính)", 439, 322, 10, kPaleBlue, false, 0, 0, true);
  gfx.text("XẾP HẠNG", 439, 348, 14, kHeadGold, true, 0, 0, true);
  gfx.text(myInfo.user.is_object() ? "Hạng " + std::to_string(jsonnum::atI64(myInfo.user, "rank", 0)) + " / " +
                                         std::to_string(jsonnum::atI64(myInfo.user, "players", 0)) + " người chơi"
                                   : "Đang tải…",
           439, 372, 13, kWhite, true, 0, 0, true);
  gfx.text("Xếp theo số trận thắng · thắng càng nhiều cấp càng cao.", 439, 394, 11, kPaleBlue, false, 0, 293, true);
  gfx.text("Huy hiệu cấp hiện tại:", 439, 420, 11, kWhite, true, 0, 0, true);
  // The level is taken through recordOf so that the badge uses the same wins + 1 fallback as the
  // level cell on the bio page.
  drawLevelIcon(recordOf(PROF).level, 583, 434);
}

}  // namespace

// The limits are tested from the highest down, and each belongs to its own grade: 50 is "Tinh anh"
// while 49 is still "Chiến binh".
std::string levelGradeName(int64_t level) {
  if (level >= 200) return "Huyền thoại";
  if (level >= 100) return "Cao thủ";
  if (level >= 50) return "Tinh anh";
  if (level >= 20) return "Chiến binh";
  if (level >= 5) return "Tập sự";
  return "Tân binh";
}

Record recordOf(const json& prof) {
  Record r;
  const json& stats = jsonnum::at(prof, "stats");
  r.wins = jsonnum::atI64(stats, "wins", 0);
  r.played = jsonnum::atI64(stats, "played", 0);
  // Needs r.wins to be read already, because the fallback is built from it.
  r.level = jsonnum::numI64(jsonnum::at(prof, "level"), jsonnum::addSat(r.wins, 1));
  const json& mstats = jsonnum::at(prof, "mstats");
  // Every mode present is counted, not just the four that matchPage lists, so the draws here can
  // exceed that page's total.
  if (mstats.is_object())
    for (const auto& [mode, m] : mstats.items()) r.draws = jsonnum::addSat(r.draws, jsonnum::atI64(m, "d", 0));
  // Losses are worked out, not read: 10 played with 2 draws and 5 wins leaves 3. Figures that
  // disagree, such as 3 played and 5 wins, would give a negative number and are held at 0.
  r.losses = std::max<int64_t>(0, jsonnum::subSat(jsonnum::subSat(r.played, r.draws), r.wins));
  return r;
}

std::string Record::resultLine() const {
  return "Thắng " + std::to_string(wins) + " · Hoà " + std::to_string(draws) + " · Thua " + std::to_string(losses);
}

// Wins become a double before the multiplication, so a huge count cannot overflow. 7 wins in 12
// matches give 58.33, which pct shows as "58.3%".
double Record::winRate() const { return played != 0 ? static_cast<double>(wins) * 100 / static_cast<double>(played) : 0; }

std::string joinDate(int64_t createdAt) {
  if (createdAt <= 0) return "—";
  const std::time_t t = static_cast<std::time_t>(createdAt);
  std::tm tm{};
  char buf[32];
  // localtime_r returns null for a time it cannot express, and strftime returns 0 when the text
  // does not fit; buf must not be read in either case.
  if (!localtime_r(&t, &tm) || std::strftime(buf, sizeof buf, "%d/%m/%Y", &tm) == 0) return "—";
  return buf;
}

int64_t titleCount(const json& titles) {
  if (titles.is_array() || titles.is_object()) return static_cast<int64_t>(titles.size());
  // A single value that is neither list nor object, such as one title sent as a string, counts as
  // one.
  return titles.is_null() ? 0 : 1;
}

BossRank rankOf(const json& rank) {
  static const char* const kLetters[6] = {"SS", "S", "A", "B", "C", "D"};
  BossRank out;
  const int64_t g = jsonnum::numI64(jsonnum::at(rank, "g"), -1);
  // Must come before the lookup in kLetters, which has only indexes 0 to 5. The untouched result
  // carries grade -1, which ranks() tests for.
  if (g < 0 || g > 5) return out;
  out.grade = static_cast<int>(g);
  out.letter = kLetters[g];
  const json& n = jsonnum::at(rank, "n");
  // "n" holds one count per grade, so grade 2 ("A") reads n[2]. A list too short for the grade, or
  // an entry that is no number, leaves maps at 0; the size test is needed because indexing a const
  // array past its end is undefined.
  if (n.is_array() && static_cast<size_t>(g) < n.size() && n[static_cast<size_t>(g)].is_number())
    out.maps = n[static_cast<size_t>(g)].get<double>();
  return out;
}

std::string fmtNum(double v) {
  // 12.0 gives "12" and 2.5 goes on to "%g". The limit of 1e15 keeps the cast within int64_t and
  // also turns away infinity, while NaN already fails the first comparison.
  if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

ArenaRecord arenaRecord(const json& aib) {
  ArenaRecord r;
  // Accepts integers only; a string, a fraction or a missing member becomes -1, which the code
  // below reads as absent.
  auto intOr = [&](const char* k) {
    const json& v = jsonnum::at(aib, k);
    return v.is_number_integer() ? jsonnum::numI64(v, -1) : int64_t{-1};
  };
  r.w = intOr("w"), r.l = intOr("l"), r.d = intOr("d");
  // Draws are optional: arenaTip leaves them out below 1, which covers the absent -1 too.
  r.has = r.w >= 0 && r.l >= 0;
  if (!r.has) return r;
  const json& p = jsonnum::at(aib, "pct");
  const double games = static_cast<double>(r.w) + static_cast<double>(r.l);
  // A numeric "pct" from the data takes precedence. Otherwise draws are left out of the division:
  // 6 wins, 4 losses and 2 draws give 60.0%, and no games at all give 0.0%.
  const double rate = p.is_number() ? p.get<double>() : (games == 0 ? 0 : static_cast<double>(r.w) * 100 / games);
  r.rate = pct(rate);
  return r;
}

std::string arenaTip(const ArenaRecord& r) {
  if (!r.has) return "Đấu trường: —";
  std::string t = "Đấu trường: Thắng " + std::to_string(r.w);
  if (r.d >= 1) t += " · Hòa " + std::to_string(r.d);
  return t + " · Thua " + std::to_string(r.l) + " · Tỉ lệ " + r.rate;
}

std::string modeRate(int64_t w, int64_t d, int64_t l) {
  // Unlike the arena rate, draws count here: 6 wins, 2 draws and 4 losses give 50.0%. Adding as
  // doubles keeps saturated totals from overflowing.
  const double n = static_cast<double>(w) + static_cast<double>(d) + static_cast<double>(l);
  return n == 0 ? "—" : pct(static_cast<double>(w) * 100 / n);
}

std::string passwordPageUrl() {
  const NetSettings& s = netSettings();
  std::string host = "https://" + s.webHost;
  // 443 is the default port of https, so it is left out of the address.
  if (s.webPort != 443) host += ":" + std::to_string(s.webPort);
  return host + "/doi-mat-khau";
}

void infoPagePass() {
  static const std::vector<std::pair<std::string, std::string>> kPages = {
      {"bio", "Tự bạch"}, {"couple", "Kết đôi"}, {"match", "Thi đấu"},
      {"title", "Danh hiệu"}, {"lad", "Siêu cấp"}, {"lsn", "Mùa SC"}};
  drawSubTabBar(kPages, myInfoPage);
  // "title" has no test of its own: the last branch draws the title page for it and for any id not
  // named above.
  if (myInfoPage == "bio")
    bioPage();
  else if (myInfoPage == "couple")
    drawCoupleTab(185, 16);
  else if (myInfoPage == "match")
    matchPage();
  else if (myInfoPage == "lad" || myInfoPage == "lsn")
    ladderMyInfo(myInfoPage);
  else
    drawTitlePage(421, 156);
  if (myInfoPage == "bio" || myInfoPage == "couple" || myInfoPage == "match") {
    skinAltOnce = true;
    if (textButton({659, 503, 88, 29}, "CỬA HÀNG", 3, 11, true, true)) {
      closePanel();
      openShop();
    }
  }
}
