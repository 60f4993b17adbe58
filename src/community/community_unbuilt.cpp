// Least bodies of the community until it is built.
#include "community/community.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"

void coupleInfo() {}  // TODO(unbuilt)
// TODO(unbuilt): the couple dialog draws nothing yet.
void openCoupleList(const std::vector<std::string>& lines) {
  couple.mode = 7;
  couple.lines = lines;
  modal = 43;
}
// TODO(unbuilt): the couple dialog draws nothing yet.
void openCoupleDlg(int mode, const std::string& name) {
  couple.mode = mode;
  couple.name = name;
  modal = 43;
}

// TODO(unbuilt): the load time and the claimable counts are not kept yet.
void questsLoad() {
  if (!loggedIn) return;
  apiRequest("GET", "/api/quests", nullptr, [](const json& r) {
    if (jsonAt(r, "ok") == true) quests.data = jsonAt(r, "quests");
  });
}
QuestsState quests;     // TODO(unbuilt): the quest panel stores its reply here
int32_t dailyClaimable = 0;
void drawCoupleTab(int, int) {}                   // TODO(unbuilt)
// TODO(unbuilt): the rewards are not announced nor the bag reloaded yet.
void claimQuests(const std::vector<std::string>& ids) {
  if (ids.empty()) return;
  const std::vector<std::string> rest(ids.begin() + 1, ids.end());
  apiRequest("POST", "/api/quests/claim", json{{"id", ids.front()}}, [rest](const json& r) {
    if (jsonAt(r, "ok") != true) {
      showNotice(errText(jsonStr(r, "error", "")));
      return;
    }
    if (r.is_object() && r.contains("quests")) quests.data = r["quests"];
    if (const json& t = jsonAt(r, "title"); t.is_string())
      showNotice("Nhận danh hiệu «" + t.get<std::string>() + "» — đổi ở Cá nhân");
    claimQuests(rest);
  });
}
