// The titles page of the info page and its missions view: the state they
// share and the pieces both draw.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "json.h"

// What the titles page keeps between frames; it lives for the whole run.
struct TitlePageState {
  bool missionView = false;  // the missions view instead of the title lists
  int32_t tab = 0;           // 0 all, 1 mission titles, 2 other titles, 3-4 nothing
  int32_t ownedTop = 0;      // first visible row of the owned column
  int32_t missingTop = 0;    // first visible row of the missing column
  int32_t missionPage = 0;   // page of the missions view
  std::string selected;      // the title last clicked in either column
};
extern TitlePageState TT;

// The achievement missions as the page reads them this frame.
using MissionList = std::vector<const json*>;

// The five tab buttons shared by both views.
void drawTitleTabs(int& x, int& y);
// A sprite-sheet button of the page; true on the frame it is clicked.
bool drawTitleButton(const std::string& sheet, int x, int y, bool selected, bool enabled);
// The tab filter: whether a title is listed under the selected tab.
bool titleInTab(const std::set<std::string>& missionTitles, const std::string& title);
// The tier star of a title's row: its first mission's tier, frame 6 when no
// mission grants it.
int titleStarFrame(const MissionList& missions, const std::string& title);
// The missions view at the page corner (x, y).
void drawTitleMissions(int x, int y, const MissionList& missions, const std::set<std::string>& missionTitles);
// The mission's percentage toward its target, 0-100; 100 once done.
int32_t missionPercent(const json& mission);
// The stars a mission shows: the tiers finished.
int32_t missionStars(const json& mission);
// Ticks when the page last asked for the quests (0 = never); a page without
// quest data asks again once 5 s have passed.
extern uint32_t titleQuestsAskedAt;
