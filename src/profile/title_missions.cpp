// The titles page's missions view: the achievement missions that grant
// titles, four to a page, with their tier stars, progress and stamps, and
// the claim of a finished one.
#include <algorithm>

#include "community/community.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "profile/profile_internal.h"
#include "profile/title_page.h"

namespace {

constexpr Color kMissionYellow{255, 252, 0, 255}, kMissionDarkBlue{2, 82, 164, 255}, kMissionBlack{0, 0, 0, 255};
constexpr int kMissionsPerPage = 4;

void missionStarsAt(int x, int r, int32_t s) {
  if (s > 5) {
    gfx.drawPivot("V/MyInfo/MP_MyTitle_Star", 1, x + 11, r + 41);
    return;
  }
  for (int k = 0; k < s; ++k) gfx.drawPivot("V/MyInfo/MP_MyTitle_Star", 0, x + 11 + 16 * k, r + 41);
}

// The gauge is one picture cut to the share done, inside whatever clip the
// caller already set.
void missionGauge(int x, int r, int32_t p) {
  if (p <= 3) return;
  SavedRenderState saved(gfx.renderer);
  const SDL_Rect clip{x + 219, r + 41, p * 64 / 100 - 1, 15};
  SDL_Rect both = clip;
  if (saved.clipped() && !SDL_IntersectRect(&clip, &saved.clip(), &both)) return;
  saved.clipTo(clip);
  gfx.drawPivot("V/MyInfo/MP_MyTitle_gauge", 0, x + 219, r + 41);
}

void missionPercentText(int x, int r, int32_t p) {
  const std::string digits = std::to_string(p);
  const int L = static_cast<int>(digits.size());
  for (int k = 0; k < L; ++k) gfx.drawPivot("V/Etc/ExpImg", digits[static_cast<size_t>(k)] - '0', x + 254 - 9 * L + 9 * k, r + 42);
  gfx.drawPivot("V/Etc/ExpImg", 10, x + 254, r + 42);
}

void missionRow(int x, int r, const json& m) {
  // The stars, the title it gives, its name and its description.
  missionStarsAt(x, r, missionStars(m));
  drawOutlinedText(jsonnum::str(m, "title", ""), x + 156, r + 41, 11, false, 1, 120, kMissionYellow, kMissionDarkBlue);
  drawOutlinedText(jsonnum::str(m, "name", ""), x + 19, r + 65, 11, false, 0, 290, kWhite, kMissionBlack);
  drawOutlinedText(jsonnum::str(m, "desc", ""), x + 19, r + 88, 11, false, 0, 290, kWhite, kMissionBlack);
  // The progress gauge and its percent.
  const int32_t p = missionPercent(m);
  missionGauge(x, r, p);
  missionPercentText(x, r, p);
  // The stamp: claimed, done, or nearly there.
  const bool done = jsonnum::flag(m, "done", false), claimed = jsonnum::flag(m, "claimed", false);
  if (claimed)
    gfx.drawPivot("V/MyInfo/MP_MyTitle_Stamp", 2, x + 286, r + 39);
  else if (done)
    gfx.drawPivot("V/MyInfo/MP_MyTitle_Stamp", 1, x + 286, r + 39);
  else if (p >= 75)
    gfx.drawPivot("V/MyInfo/MP_MyTitle_Stamp", 0, x + 286, r + 39);
  // A click on a done mission claims it.
  if (done && !claimed && in.click && mouseIn({x + 6, r + 36, 316, 74})) {
    uiSound(1);
    clickTaken = true;
    claimQuests({jsonnum::str(m, "id", "")});
  }
}

void pagingRow(int x, int y, int32_t pages) {
  const int32_t page = TT.missionPage;
  if (drawTitleButton("V/MyInfo/MP_BtScrLeft", x + 53, y + 350, false, TT.missionPage > 0)) --TT.missionPage;
  for (int j = 0; j < 3; ++j) {
    const int32_t q = 3 * (page / 3) + j;
    if (q >= pages) break;
    const SDL_Rect slot{x + 96 + 46 * j, y + 352, 44, 18};
    const bool current = q == TT.missionPage, over = mouseIn(slot);
    if (current || over) gfx.drawPivot("V/MyInfo/MP_BtTitleScrNumBack", 3, slot.x, slot.y);
    const int shown = q + 1, lift = current ? 11 : 0;
    gfx.drawPivot("V/Etc/PageNum", shown / 10 % 10 + lift, slot.x + 10, y + 355);
    gfx.drawPivot("V/Etc/PageNum", shown % 10 + lift, slot.x + 22, y + 355);
    if (!current && over && in.click) {
      uiSound(1);
      clickTaken = true;
      TT.missionPage = q;
    }
  }
  if (drawTitleButton("V/MyInfo/MP_BtScrRight", x + 246, y + 350, false, TT.missionPage + 1 < pages))
    ++TT.missionPage;
}

}  // namespace

int32_t missionPercent(const json& m) {
  if (jsonnum::flag(m, "done", false)) return 100;
  const int64_t target = std::max<int64_t>(jsonnum::numI64(jsonnum::at(m, "target"), 1), 1);
  const int64_t p = static_cast<int64_t>(static_cast<__int128>(jsonnum::numI64(jsonnum::at(m, "prog"), 0)) * 100 / target);
  return p < 1 ? 0 : p > 99 ? 100 : static_cast<int32_t>(p);
}

int32_t missionStars(const json& m) {
  const int32_t tier = jsonnum::numI(jsonnum::at(m, "tier"), 1);
  return jsonnum::flag(m, "done", false) || tier == INT32_MIN ? tier : tier - 1;
}

void drawTitleMissions(int x, int y, const MissionList& missions, const std::set<std::string>& missionTitles) {
  // The page, the tabs and the way back to the titles.
  gfx.drawPivot("V/MyInfo/MP_Back_MyTitleMission", 0, x, y);
  drawTitleTabs(x, y);
  if (drawTitleButton("V/MyInfo/MP_MyTitle_Admin", x + 224, y - 27, false, true)) {
    TT.missionView = false;
    return;
  }
  // Until the missions arrive.
  if (!quests.data.is_object()) {
    drawOutlinedText("Đang tải…", x + 164, y + 160, 11, true, 1, 0, kWhite, kMissionBlack);
    return;
  }
  // The missions of this tab, and the page kept within them.
  MissionList shown;
  for (const json* m : missions)
    if (titleInTab(missionTitles, jsonnum::str(*m, "title", ""))) shown.push_back(m);
  const int32_t n = static_cast<int32_t>(shown.size());
  const int32_t pages = std::max(1, (n + kMissionsPerPage - 1) / kMissionsPerPage);
  TT.missionPage = std::clamp(TT.missionPage, 0, pages - 1);
  // The rows of the page.
  for (int i = 0; i < kMissionsPerPage; ++i) {
    const int32_t k = kMissionsPerPage * TT.missionPage + i;
    if (k >= n) break;
    missionRow(x, y + 79 * i, *shown[static_cast<size_t>(k)]);
  }
  pagingRow(x, y, pages);
}
