// The one gate of every adventure request: one in flight at a time, the
// hero state, catalogue, gold and quests its replies carry stored before the
// screen's callback runs, the adventure bag's new-item marks kept current,
// and a failure told on the message and notice lines.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

RqState rqState;
RqHero rqHero;

bool shopRpgMode = false;

bool rpgCatReady = false;

uint32_t rpgCatAskedAt = 0;

namespace {

constexpr const char* kRpgTagPrefix = "~rpg:";
constexpr const char* kRpgTagMarker = "~rpg:#";

bool rpgTag(const std::string& key) { return key.compare(0, 5, kRpgTagPrefix) == 0; }

// A bag entry's unique id as the server's unsigned 64-bit number.
uint64_t uniqueIdOf(const json& u) { return jsonnum::idU64(u); }

// What the adventure bag holds now, by tag key.
std::map<std::string, int64_t> rpgBagCounts(const json& rpg) {
  std::map<std::string, int64_t> cur;
  const json& bag = jsonnum::at(rpg, "bag");
  if (bag.is_array())
    for (const json& e : bag) {
      const json& u = jsonnum::at(e, "u");
      if (e.is_object() && u.is_number()) cur[std::string(kRpgTagPrefix) + "u" + std::to_string(uniqueIdOf(u))] = 1;
    }
  const json& it = jsonnum::at(rpg, "it");
  if (it.is_object())
    for (const auto& [key, value] : it.items()) {
      if (!value.is_number()) continue;
      const int64_t n = jsonnum::numI64(value, 0);
      if (n > 0) cur[std::string(kRpgTagPrefix) + "s" + key] = n;
    }
  return cur;
}

// Keeps the adventure bag's "new" marks: the first reply of an account makes
// everything it owns seen; later ones forget what left the bag and lower
// the seen count of stacks that shrank, so that what comes back shows new.
void rpgTagRefresh() {
  const std::map<std::string, int64_t> cur = rpgBagCounts(rqState.rpg);
  if (!loggedIn || myName.empty()) return;
  if (newTagsUser == myName) {
    if (!newTagsOk) return;
  } else {
    newTagsUser = myName;
    newTagsOk = newTagsLoad();
    ++newTagsGen;
    if (!newTagsOk) return;
  }
  std::erase_if(newTagsNow, [](const auto& e) { return rpgTag(e.first); });
  for (const auto& [key, n] : cur) newTagsNow[key] = n;
  if (newTags.count(kRpgTagMarker)) {
    bool changed = false;
    for (auto e = newTags.begin(); e != newTags.end();) {
      if (!rpgTag(e->first) || e->first == kRpgTagMarker) {
        ++e;
        continue;
      }
      const auto now = cur.find(e->first);
      if (now != cur.end() && now->second > 0) {
        if (now->second < e->second) {
          e->second = now->second;
          changed = true;
        }
        ++e;
      } else {
        e = newTags.erase(e);
        changed = true;
      }
    }
    if (changed)
      newTagsSave();
    else
      ++newTagsGen;
    return;
  }
  for (const auto& [key, n] : cur) newTags[key] = n;
  newTags[kRpgTagMarker] = 1;
  newTagsSave();
}

void rpgReply(const std::string& op, const std::function<void(const json&)>& cb, const json& reply) {
  rqState.busy = false;
  // The catalogue's in-flight guard goes with every reply to it, or a failed
  // one would stop the catalogue from ever being asked for again.
  if (op == "cat" && jsonnum::at(reply, "ok") != true) rqCatInFlight = false;
  if (jsonnum::at(reply, "ok") == true) {
    const json& rpg = jsonnum::at(reply, "rpg");
    if (rpg.is_object()) {
      rqState.rpg = jsonnum::heldCopy(rpg, kAdventureMaxRows);
      rpgTagRefresh();
    }
    const json& cat = jsonnum::at(reply, "cat");
    if (cat.is_object()) {
      rqState.cat = cat;
      rqState.catAt = nowTicks();
    }
    if (reply.is_object() && reply.contains("coins") && PROF.is_object()) PROF["coins"] = reply["coins"];
    const json& rpgq = jsonnum::at(reply, "rpgq");
    if (rpgq.is_object()) rqHero.rpgq = jsonnum::heldCopy(rpgq, kAdventureMaxRows);
    if (cb) cb(reply);
    return;
  }
  const std::string code = jsonnum::str(reply, "error", "");
  std::string text = rpgErrText(code);
  if (op == "del") {
    if (code == "BAD_OP" || code == "UNKNOWN_OP" || code == "BAD_REQUEST" || code.empty())
      text = "Máy chủ chưa hỗ trợ xoá đồ Phiêu lưu.";
    else if (code == "NO_ITEM")
      text = "Không còn món này trong túi.";
    else if (code == "EQUIPPED")
      text = "Món đang mặc — tháo ra trước rồi mới xoá.";
  }
  if (code == "XU_OFF" || code == "NOT_ON_SALE" || code == "ITEM_UNKNOWN") {
    rpgCatReady = false;
    rpgCatAskedAt = 0;
    if (scene == Scene::Shop && shopRpgMode) text += " Danh sách Phiêu lưu đã tải lại.";
  }
  rqState.msg = text;
  rqState.msgAt = nowTicks();
  showNotice(text);
}

}  // namespace

void rqOp(const json& body, std::function<void(const json&)> cb) {
  if (rqState.busy) return;
  rqState.busy = true;
  const std::string op = jsonnum::str(body, "op", "");
  apiRequest("POST", "/api/rpgeq", body, [op, cb = std::move(cb), account = rqState.account](const json& reply) {
    // A reply to an account that has logged out since is not the next
    // account's: its hero, bag and coins would land on the wrong player, and
    // its callback would open screens (a new hero's introduction) over his.
    // Only the catalogue, which is everyone's, may be asked for again.
    if (account != rqState.account) {
      if (op == "cat") rqCatInFlight = false;
      return;
    }
    rpgReply(op, cb, reply);
  });
}

bool rpgPackCheck(bool gate) {
  if (gfx.sheet("V/RPGMyInfo/RPG_MP_Stage")) return true;
  showNotice("Thiếu gói dữ liệu Phiêu lưu (rpgeq.dat) — thoát game rồi mở lại để tải bản mới.");
  return !gate;
}

void rqChEnterReply(const json& reply) {
  if (!jsonnum::at(reply, "rpgq").is_object()) return;
  const json& hero = jsonnum::at(rqHero.rpgq, "hero");
  rqHero.pickSel = hero.is_number() && hero.get<double>() == 6 ? 1 : 0;
  rqHero.pickOpen = true;
  rqHero.pickStay = false;
  rqHero.next = 2;
  in.click = false;
}

