// The seasonal decoration feed: "event.json" on the update host says which
// decoration to show, on which days and screens. It is fetched on the first
// frame and again every 30 minutes (5 after a failure); every frame then
// decides whether and how densely the decoration shows.
#include <cstdio>
#include <ctime>

#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"

SeasonDoc seasonDoc;
std::shared_ptr<HttpJob> seasonFeedJob;
uint32_t seasonNextFetch = 0;
bool seasonActive = false;
std::string seasonToday;
uint32_t seasonTodayAt = 0;
int32_t seasonMode = 0;

namespace {

// A fetch never waits longer than this; it would otherwise hold back every
// later fetch for the rest of the run.
constexpr uint32_t kFetchGiveUpMs = 60000;
constexpr uint32_t kAfterAnswerMs = 1800000;  // 200 or 404: the host answered
constexpr uint32_t kAfterFailureMs = 300000;
constexpr uint32_t kDateRefreshMs = 60001;

bool reached(uint32_t now, uint32_t at) { return static_cast<int32_t>(now - at) >= 0; }

void readScenes(const json& doc) {
  seasonDoc.inRoom = seasonDoc.inLobby = seasonDoc.inLogin = false;
  auto it = doc.find("scenes");
  if (it == doc.end() || !it->is_array()) {
    seasonDoc.inRoom = true;
    return;
  }
  for (const json& entry : *it) {
    if (!entry.is_string()) continue;
    const std::string& name = entry.get_ref<const std::string&>();
    if (name == "login") seasonDoc.inLogin = true;
    if (name == "lobby") seasonDoc.inLobby = true;
    if (name == "room") seasonDoc.inRoom = true;
  }
}

// A usable document replaces the stored fields only when "fx" is a string.
void takeDocument(const json& doc) {
  seasonActive = false;
  seasonSprite.clear();
  seasonVariants = 0;
  const json& fx = doc.at("fx");
  if (!fx.is_string()) return;
  seasonDoc.fx = fx.get<std::string>();
  seasonDoc.from = jsonnum::str(doc, "from");
  seasonDoc.to = jsonnum::str(doc, "to");
  seasonDoc.msg = jsonnum::str(doc, "msg");
  auto tip = doc.find("tooltip");
  seasonDoc.tooltip = tip != doc.end() && tip->is_boolean() && tip->get<bool>();
  readScenes(doc);
  seasonActive = seasonDoc.fx == "snow" || seasonDoc.fx == "sakura";
}

void finishFetch(uint32_t now) {
  const int status = seasonFeedJob->status;
  const json result = seasonFeedJob->result;
  seasonFeedJob.reset();
  if (status == 200 && result.is_object() && result.contains("fx"))  // a document with effects is taken
    takeDocument(result);
  else  // anything else switches them off
    seasonActive = false;
  // An answer is trusted for long, a failure retried sooner.
  seasonNextFetch = now + (status == 200 || status == 404 ? kAfterAnswerMs : kAfterFailureMs);
}

void fetchStep(uint32_t now) {
  if (!seasonFeedJob) {  // none running: start one when it is due
    if (seasonNextFetch != 0 && !reached(now, seasonNextFetch)) return;
    seasonFeedJob = net.request("GET", updateHostUrl("/dl/event.json"), json());
    seasonNextFetch = now + kFetchGiveUpMs;
    return;
  }
  if (!seasonFeedJob->done) {  // still waiting for its answer
    // Still hanging when its give-up time comes: let the worker finish on
    // its own handle and count the fetch as failed.
    if (reached(now, seasonNextFetch)) {
      seasonFeedJob.reset();
      seasonActive = false;
      seasonNextFetch = now + kAfterFailureMs;
    }
    return;
  }
  finishFetch(now);
}

void refreshToday(uint32_t now) {
  if (!seasonToday.empty() && now - seasonTodayAt < kDateRefreshMs) return;
  time_t t = static_cast<time_t>(nowUnix());
  struct tm local {};
  localtime_r(&t, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  seasonToday = text;
  seasonTodayAt = now;
}

int32_t decideMode(uint32_t now) {
  if (seasonFxOff || !seasonActive) return 0;
  refreshToday(now);  // the date is read again when the day may have changed
  // The dates are zero-padded, so byte order is date order.
  if (!seasonDoc.from.empty() && seasonToday < seasonDoc.from) return 0;
  if (!seasonDoc.to.empty() && seasonDoc.to < seasonToday) return 0;
  switch (scene) {  // each scene has its own switch
    case Scene::Login:
    case Scene::Channel:
      return seasonDoc.inLogin ? 2 : 0;
    case Scene::Lobby:
      return seasonDoc.inLobby ? 2 : 0;
    case Scene::Room:
      return seasonDoc.inRoom ? 1 : 0;
    default:
      return 0;
  }
}

}  // namespace

void seasonFeed() {
  const uint32_t now = nowTicks();
  fetchStep(now);
  seasonMode = decideMode(now);
}
