// The fixture of the titles page's tests: the page drawn alone at the info
// page's corner over a canvas of small colour sheets, from a logged-in
// player with no titles, no quests and the page's state reset.
#pragma once
#include <vector>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "match/figure_fixture.h"
#include "net/net.h"
#include "profile/profile.h"
#include "profile/title_page.h"
#include "input/input.h"
#include "common/common.h"

namespace zt {

// Where the info page puts the titles page.
inline constexpr int kTitlePageX = 421, kTitlePageY = 156;

class TitleViewTest : public FigureTest {
 protected:

  void start(const std::vector<FigSheet>& sheets) {
    loadSheets(sheets);
    netRequestLog.clear();
    netSentLog.clear();
    pendingCalls.clear();
    loggedIn = true;
    PROF = json::object();
    quests = QuestsState();
    TT = TitlePageState();
    toastText.clear();
    gfx.textCache.clear();
  }
  void TearDown() override {
    pendingCalls.clear();
    quests = QuestsState();
    TT = TitlePageState();
    FigureTest::TearDown();
  }
  // One frame on a black canvas with the mouse at (x, y), clicked or not.
  void frame(int x = 0, int y = 0, bool click = false) {
    clear();
    in = InputSnapshot();
    in.x = x, in.y = y, in.click = click;
    clickTaken = false;
    drawTitlePage(kTitlePageX, kTitlePageY);
  }
};

}  // namespace zt
