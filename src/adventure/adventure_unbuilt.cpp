#include "adventure/adventure.h"
#include "dispatch/dispatch.h"
#include "net/net.h"
#include "shell/shell.h"
#include "shop/shop.h"

RqState rqState;  // TODO(unbuilt): the adventure data model
RqHero rqHero;    // TODO(unbuilt): the hero panel and pick dialog

bool rqWindowsOpen() { return false; }                         // TODO(unbuilt)
// TODO(unbuilt): the new-item tags and the stored adventure error text.
void rqOp(const json& body, std::function<void(const json&)> cb) {
  if (rqState.busy) return;
  rqState.busy = true;
  const bool catalogue = jsonStr(body, "op", "") == "cat";
  apiRequest("POST", "/api/rpgeq", body, [cb = std::move(cb), catalogue](const json& reply) {
    rqState.busy = false;
    if (jsonAt(reply, "ok") != true) {
      // The catalogue's in-flight guard goes with every reply, or a failed
      // one would stop the catalogue from ever being asked for again.
      if (catalogue) rqCatInFlight = false;
      // Only a successful reply reaches the caller; a failure is told here.
      const std::string code = jsonStr(reply, "error", "NET_ERROR");
      std::string text = rpgErrText(code);
      if (code == "XU_OFF" || code == "NOT_ON_SALE" || code == "ITEM_UNKNOWN") {
        rpgCatReady = false;
        rpgCatAskedAt = 0;
        if (scene == 5 && shopRpgMode) text += " Danh sách Phiêu lưu đã tải lại.";
      }
      showNotice(text);
      return;
    }
    if (reply.contains("rpg") && reply["rpg"].is_object()) rqState.rpg = reply["rpg"];
    if (reply.contains("cat") && reply["cat"].is_object()) rqState.cat = reply["cat"];
    if (reply.contains("rpgq") && reply["rpgq"].is_object()) rqHero.rpgq = reply["rpgq"];
    if (reply.contains("coins") && PROF.is_object()) PROF["coins"] = reply["coins"];
    if (cb) cb(reply);
  });
}
bool rpgPackCheck(bool) { return true; }  // TODO(unbuilt): the pack test and its notice
void rqChEnterReply(const json&) {}                            // TODO(unbuilt)
