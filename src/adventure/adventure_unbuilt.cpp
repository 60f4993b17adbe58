#include "adventure/adventure.h"
#include "net/net.h"

RqState rqState;  // TODO(unbuilt): the adventure data model
std::set<int32_t> rqBoxAsked;  // TODO(unbuilt): the reward-box screen's automatic pick
RqHero rqHero;    // TODO(unbuilt): the hero panel and pick dialog
RqView rqView;    // TODO(unbuilt): the equipment view of another player
BossMap bossMap;  // TODO(unbuilt): the boss and adventure map record
std::vector<ShotFx> shotFx;  // TODO(unbuilt): filled by the boss-map handler
std::set<int32_t> shotSeen;
S2Intro s2Intro;
uint32_t mazeStartAt = 0;

bool rqWindowsOpen() { return false; }                         // TODO(unbuilt)
// TODO(unbuilt): error texts, coins and the ok check of the reply handler.
void rqOp(const json& body, std::function<void(const json&)> cb) {
  if (rqState.busy) return;
  rqState.busy = true;
  apiRequest("POST", "/api/rpgeq", body, [cb = std::move(cb)](const json& reply) {
    rqState.busy = false;
    if (reply.is_object()) {
      if (reply.contains("rpg") && reply["rpg"].is_object()) rqState.rpg = reply["rpg"];
      if (reply.contains("cat") && reply["cat"].is_object()) rqState.cat = reply["cat"];
      if (reply.contains("rpgq") && reply["rpgq"].is_object()) rqHero.rpgq = reply["rpgq"];
    }
    if (cb) cb(reply);
  });
}
bool rpgPackCheck(bool) { return true; }  // TODO(unbuilt): the pack test and its notice
void rqChEnterReply(const json&) {}                            // TODO(unbuilt)
void onBossMap(const json&) {}  // TODO(unbuilt)
