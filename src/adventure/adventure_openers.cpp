// The global bar's quest and item buttons in the adventure context: the
// quest board with its most pressing quest selected, the hero pick when no
// hero has been chosen, and the equipment screen.
#include "adventure/adventure.h"
#include "json_num.h"
#include "platform/platform.h"
#include "ui/ui.h"
#include "input/input.h"
#include "common/common.h"
#include "records/records.h"

namespace {

void openerNotice(const std::string& text) {
  toastText = text;
  toastUntil = nowTicks() + 3200;
}

// The reply to the quest request of rqqEnter (the reply's "rpgq" is stored
// already).
void enterReply(const json& reply, int32_t tab) {
  const json& q = jsonnum::at(reply, "rpgq");
  if (!q.is_object()) return rqqOpenTab(tab);
  const json& heroSet = jsonnum::at(rqHero.rpgq, "hero_set");
  if (heroSet.is_boolean() && heroSet.get<bool>()) return rqqOpenTab(tab);
  // No hero yet: the pick comes first, then the pending tab.
  const json& hero = jsonnum::at(rqHero.rpgq, "hero");
  rqHero.pickSel = hero.is_number() && hero.get<double>() == 6 ? 1 : 0;
  rqHero.pickOpen = true;
  rqHero.pickStay = false;
  in.click = false;
}

}  // namespace

int questUrgency(const json& st) {
  if (!st.is_number()) return 9;
  const double v = st.get<double>();
  return v == 3 ? 0 : v == 1 ? 1 : v == 2 ? 2 : 9;
}

void rqqEnter(int32_t tab) {
  // A guest cannot play; the pack must be there.
  if (!loggedIn) return openerNotice("Hãy đăng nhập để chơi Phiêu lưu.");
  if (!rpgPackCheck(true)) return;
  // The tab to open once the quests have come.
  rqHero.next = tab;
  // The quest request goes out even while another adventure request is
  // in flight.
  const bool wasBusy = rqState.busy;
  rqState.busy = false;
  rqOp({{"op", "q"}}, [tab](const json& reply) { enterReply(reply, tab); });
  if (wasBusy) rqState.busy = true;
}

void rqqOpenTab(int32_t tab) {
  // Tab 1 is the hero screen.
  if (tab == 1) return rqOpen();
  // The quest board from its top.
  rqHero.boardOpen = true;
  rqHero.boardScroll = 0;
  in.click = false;
  // Ties keep the earlier quest.
  int best = 9;
  int32_t candidate = 0;
  const json& list = jsonnum::at(rqHero.rpgq, "list");
  if (list.is_array()) {
    for (const json& quest : list) {
      const int rank = questUrgency(jsonnum::at(quest, "st"));
      if (rank >= best) continue;
      best = rank;
      const json& id = jsonnum::at(quest, "id");
      candidate = jsonnum::numI(id, 0);
    }
  }
  // Without an urgent quest the player's earlier choice stays.
  if (best < 9 || rqHero.boardSel == 0) rqHero.boardSel = candidate;
}

void rqOpen() {
  // A guest cannot play; the pack must be there.
  if (!loggedIn) return openerNotice("Hãy đăng nhập để dùng trang bị Phiêu lưu.");
  if (!rpgPackCheck(true)) return;
  // Open on the bag tab, with nothing dragged, selected or asked.
  rqState.open = true;
  rqHero.dragKind = -1;  // a drag never outlives the screen it began on
  rqState.delOpen = false;
  rqState.strengthenOpen = false;
  rqState.tab = 2;
  rqState.bagPage = 0;
  rqState.selUid = 0;
  rqState.selSn = 0;
  rqState.selSlot = -1;
  in.click = false;
  // The catalogue is asked for until it has arrived once.
  const json body = rqState.cat.is_object() ? json{{"op", "get"}} : json{{"op", "cat"}};
  rqOp(body, [](const json&) {
    if (!rqState.rpg.is_object()) rqOp({{"op", "get"}}, nullptr);
  });
}

