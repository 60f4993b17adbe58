// Least bodies of the community until it is built.
#include "community/community.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"

RankBoard rankBoard;  // TODO(unbuilt): the board's tables and pages

// TODO(unbuilt): the load time and the claimable counts are not kept yet.
void questsLoad() {
  if (!loggedIn) return;
  apiRequest("GET", "/api/quests", nullptr, [](const json& r) {
    if (jsonAt(r, "ok") == true) quests.data = jsonAt(r, "quests");
  });
}
QuestsState quests;     // TODO(unbuilt): the quest panel stores its reply here
int32_t dailyClaimable = 0;
void ladderMyInfo(const std::string&) {}          // TODO(unbuilt)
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
// TODO(unbuilt): the built-in nine-piece images; until then a flat golden
// box stands in, so that what is written on it stays readable.
void drawNineSlice(const char*, SDL_Rect r) { gfx.round(r, 4, {255, 204, 96, 255}); }
void drawShine(SDL_Rect, uint32_t, int, uint32_t) {}       // TODO(unbuilt)
SDL_Texture* embeddedTexture(const char*) { return nullptr; }  // TODO(unbuilt)
