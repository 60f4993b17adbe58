// The info page's titles page: the owned titles and those missions could
// still give, a title's description, wearing or removing one, and a preview
// of the character as other players see it.
#include "profile/title_page.h"

#include <algorithm>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "shop/shop.h"

TitlePageState TT;
uint32_t titleQuestsAskedAt = 0;

namespace {

constexpr Color kTitleYellow{255, 252, 0, 255}, kTitleDarkBlue{2, 82, 164, 255}, kTitleBlack{0, 0, 0, 255};
constexpr Color kMissingInk{190, 205, 225, 255};
constexpr int kTitleRows = 6;
const char* const kNoMissionText = "Nhận từ Tháp Boss / Vượt ải / sự kiện";

// What one title column draws from.
struct TitleColumnCtx {
  int x, y;
  const MissionList* missions;
  Color yellow, darkBlue, white, black;
};

void drawTitleDetail(const TitleColumnCtx& c, const std::vector<std::string>& rows, int32_t& top, int column,
                     int scrollbarColumn, bool owned) {
  // Keep the top row within the list.
  const int n = static_cast<int>(rows.size());
  const int steps = std::max(n, kTitleRows) - kTitleRows;
  top = std::clamp(top, 0, steps);
  // The visible rows; a click selects a title.
  for (int i = 0; i < kTitleRows && top + i < n; ++i) {
    const std::string& title = rows[static_cast<size_t>(top + i)];
    const SDL_Rect r{c.x + column, c.y + 38 + 22 * i, 125, 22};
    const bool selected = title == TT.selected;
    if (selected)
      gfx.drawPivot("V/MyInfo/MP_BarMyTitleSee", 1, r.x, r.y);
    else if (mouseIn(r))
      gfx.drawPivot("V/MyInfo/MP_BarMyTitleSee", 3, r.x, r.y);
    gfx.drawPivot("V/MyInfo/MP_Back_MyTitleSee_Star", titleStarFrame(*c.missions, title), r.x + 4, r.y + 4);
    if (selected)
      drawOutlinedText(title, r.x + 23, r.y + 5, 11, true, 0, 98, c.yellow, c.darkBlue);
    else
      drawOutlinedText(title, r.x + 23, r.y + 5, 11, false, 0, 98, owned ? c.white : kMissingInk, c.black);
    if (in.click && mouseIn(r)) {
      uiSound(1);
      clickTaken = true;
      TT.selected = title;
    }
  }
  // The scrollbar.
  ScrollStyle style;
  style.thumbW = 5;
  style.thumbColour = {70, 160, 235, 255};
  const int sx = c.x + scrollbarColumn;
  int pos = top;
  drawScrollbar(column + 8, {sx, c.y + 39, 19, 18}, {sx, c.y + 152, 19, 18}, &pos, {sx, c.y + 57, 19, 95}, steps,
                kTitleRows, &style, true, false);
  top = std::clamp(pos, 0, steps);
}

// Puts on title t, or takes the worn one off when t is empty.
void titleChange(const std::string& t) {
  apiRequest("POST", "/api/title", json{{"title", t}}, [t](const json& r) {
    if (!prof::replyOk(r)) {
      showNotice(errText(jsonnum::str(r, "error", "")));
      return;
    }
    sendLook();
    showNotice(t.empty() ? std::string("Đã bỏ danh hiệu") : "Đã gắn danh hiệu «" + t + "»");
    apiRequest("GET", "/api/profile", nullptr, {});
  });
}

void descriptionLine(int x, int y, const MissionList& missions) {
  const std::string label = "Mô tả :";
  const int w = gfx.textW(label, 11, true);
  drawOutlinedText(label, x + 21, y + 186, 11, true, 0, 0, {0, 245, 255, 255}, {0, 59, 121, 255});
  if (TT.selected.empty()) return;
  std::string text = kNoMissionText;
  for (const json* m : missions)
    if (jsonnum::str(*m, "title", "") == TT.selected) text = jsonnum::str(*m, "name", "") + ": " + jsonnum::str(*m, "desc", "");
  drawOutlinedText(text, x + w + 27, y + 186, 11, true, 0, 165 - w, kTitleYellow, kTitleDarkBlue);
}

void displayStyleBox(int x, int y, const std::string& current, bool canSave) {
  const Color ring{0, 105, 189, 255}, ink{157, 239, 255, 255};
  drawOutlinedText("Kiểu hiển thị", x + 68, y + 252, 11, true, 0, 0, {33, 178, 255, 255}, {0, 50, 144, 255});
  gfx.drawPivot("V/Etc/BtCheckBox", current.empty() ? 0 : 3, x + 58, y + 269);
  drawOutlinedText("Danh hiệu", x + 84, y + 270, 11, false, 0, 58, ink, ring);
  gfx.drawPivot("V/Etc/BtCheckBox", jsonnum::str(PROF, "guild", "").empty() ? 4 : 3, x + 58, y + 287);
  drawOutlinedText("Tên bang", x + 84, y + 288, 11, false, 0, 58, ink, ring);
  if (!in.click || !mouseIn({x + 58, y + 269, 16, 16})) return;
  uiSound(1);
  clickTaken = true;
  if (!current.empty())
    titleChange("");
  else if (canSave)
    titleChange(TT.selected);
  else
    showNotice("Chọn 1 danh hiệu đã có rồi bấm Lưu lại.");
}

void titlePreview(int x, int y, const std::string& current) {
  const std::string title = TT.selected.empty() ? current : TT.selected;
  const DecoList deco = loggedIn ? parseDeco(PROF) : DecoList{};
  drawCharLayers(myCharId(), deco, x + 152, y + 262, 80, 76, "Blink", "", static_cast<float>(nowTicks()) / 1000.0f);
  if (!title.empty())
    drawOutlinedText("«" + title + "»", x + 192, y + 330, 11, true, 1, 150, {255, 216, 107, 255}, kTitleBlack);
  drawOutlinedText(myName, x + 192, y + 344, 11, true, 1, 150, kWhite, kTitleBlack);
}

}  // namespace

int titleStarFrame(const MissionList& missions, const std::string& title) {
  for (const json* m : missions) {
    if (jsonnum::str(*m, "title", "") != title) continue;
    const int32_t t = jsonnum::numI(jsonnum::at(*m, "tier"), 1);
    // Tiers past the star scale show the plain star, as titles no mission grants.
    return t >= 100 ? 6 : std::min(std::max(t, 1), 6) - 1;
  }
  return 6;
}

bool drawTitleButton(const std::string& sheet, int x, int y, bool selected, bool enabled) {
  return spriteButton(sheet, x, y, enabled, selected);
}

void drawTitleTabs(int& x, int& y) {
  for (int i = 0; i < 5; ++i) {
    const std::string sheet = "V/MyInfo/MP_BarMyTitle_Bt0" + std::to_string(i + 1);
    if (!drawTitleButton(sheet, x + 9 + 54 * i, y + 7, TT.tab == i, true)) continue;
    TT.tab = i;
    TT.ownedTop = TT.missingTop = TT.missionPage = 0;
  }
}

bool titleInTab(const std::set<std::string>& missionTitles, const std::string& title) {
  if (TT.tab == 0) return true;
  if (TT.tab == 1) return missionTitles.count(title) > 0;
  if (TT.tab == 2) return missionTitles.count(title) == 0;
  return false;
}

void drawTitlePage(int x, int y) {
  // The missions are asked for at most every five seconds until they arrive.
  const uint32_t now = nowTicks();
  if (!quests.data.is_object() && loggedIn && now - titleQuestsAskedAt > 5000) {
    titleQuestsAskedAt = now;
    questsLoad();
  }
  // The missions, the title worn and the titles owned.
  MissionList missions;
  if (const json& ach = jsonnum::at(quests.data, "ach"); ach.is_array())
    for (const json& m : ach) missions.push_back(&m);
  const std::string current = jsonnum::str(PROF, "title", "");
  const json& titles = jsonnum::at(PROF, "titles");
  std::set<std::string> missionTitles;
  for (const json* m : missions) missionTitles.insert(jsonnum::str(*m, "title", ""));
  // The mission view replaces the page.
  if (TT.missionView) {
    drawTitleMissions(x, y, missions, missionTitles);
    return;
  }
  // The page, its tabs and the button to the mission view.
  gfx.drawPivot("V/MyInfo/MP_Back_MyTitleSee", 0, x, y);
  drawTitleTabs(x, y);
  if (drawTitleButton("V/MyInfo/MP_MyTitle_See", x + 224, y - 27, false, true)) {
    TT.missionView = true;
    TT.missionPage = 0;
  }
  // The titles of the tab, owned in one column and still to earn in the other.
  std::vector<std::string> owned, missing;
  std::set<std::string> ownedSet;
  if (titles.is_array())
    for (const json& t : titles) {
      if (!t.is_string()) continue;
      ownedSet.insert(t.get<std::string>());
      if (titleInTab(missionTitles, t.get<std::string>())) owned.push_back(t.get<std::string>());
    }
  for (const json* m : missions) {
    const std::string t = jsonnum::str(*m, "title", "");
    if (!t.empty() && !ownedSet.count(t) && titleInTab(missionTitles, t)) missing.push_back(t);
  }
  const TitleColumnCtx ctx{x, y, &missions, kTitleYellow, kTitleDarkBlue, kWhite, kTitleBlack};
  drawTitleDetail(ctx, owned, TT.ownedTop, 11, 139, true);
  drawTitleDetail(ctx, missing, TT.missingTop, 171, 299, false);
  // The selected title's description; it can be worn when owned and not worn already.
  descriptionLine(x, y, missions);
  const bool canSave = ownedSet.count(TT.selected) > 0 && TT.selected != current;
  // Take the worn title off, or wear the selected one.
  if (drawTitleButton("V/MyInfo/MP_MyTitle_BtClear", x + 197, y + 181, false, !current.empty())) titleChange("");
  if (drawTitleButton("V/MyInfo/MP_MyTitle_BtSave", x + 245, y + 181, false, canSave)) titleChange(TT.selected);
  // How the title shows, the undo of the selection and the preview.
  displayStyleBox(x, y, current, canSave);
  if (drawTitleButton("V/MyInfo/MP_MyTitle_BtUndo", x + 47, y + 313, false, !TT.selected.empty())) TT.selected.clear();
  titlePreview(x, y, current);
}
