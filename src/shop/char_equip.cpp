// The characters the player owns, their names from the shop's catalogue,
// and the requests that change the equipped one.
#include <algorithm>

#include "records/records.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "text_util.h"

uint32_t charCatalogTry = 0;
int32_t charGridScroll = 0;
bool equipBusy = false;
std::string hoverCharKey, hoverCharName;

namespace {

bool catalogueHas(const std::string& key) { return charCatalog.is_object() && charCatalog.contains(key); }

bool catalogueEmpty() { return !charCatalog.is_object() || charCatalog.empty(); }

// An inventory member counts when it names a character held at least once
// that the catalogue (once loaded) still sells.
void addOwned(std::vector<std::string>& list, const std::string& key, const json& count) {
  // The count is tested as a double, so fractions and large numbers are accepted, while zero,
  // negative and non-numeric counts are skipped.
  if (!txt::startsWith(key, "char:") || !count.is_number() || count.get<double>() <= 0) return;
  // Until the catalogue has entries, this filter is off, so owned characters are listed before it
  // loads.
  if (!catalogueEmpty() && !catalogueHas(key)) return;
  // The default character may already be in the list, so a repeated key is dropped here.
  if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
}

}  // namespace

// The default character C00 is listed even with no inventory entry, unless the profile's char_up
// holds it. A missing profile or inventory therefore still gives a usable list.
std::vector<std::string> sortedOwnedChars() {
  std::vector<std::string> list;
  const json& up = jsonnum::at(PROF, "char_up");
  if (!(up.is_object() && up.contains("char:C00"))) list.push_back("char:C00");
  const json& inv = jsonnum::at(PROF, "inventory");
  if (inv.is_object())
    for (auto it = inv.begin(); it != inv.end(); ++it) addOwned(list, it.key(), it.value());
  else if (inv.is_array())
    for (size_t i = 0; i < inv.size(); ++i) addOwned(list, std::to_string(i), inv[i]);
  std::sort(list.begin(), list.end());
  return list;
}

std::string charKeyName(const std::string& key) {
  // The membership test comes first because indexing a JSON object with an absent key could insert
  // it.
  if (catalogueHas(key) && charCatalog[key].is_string()) return charCatalog[key].get<std::string>();
  size_t colon = key.find(':');
  // Without a catalogue name, "char:C05" gives "C05"; a key with no colon is returned whole.
  return colon == std::string::npos ? key : key.substr(colon + 1);
}

void sendLook() { net.send({{"t", "look"}}); }

// A null itemId takes off what the slot holds. Neither callback runs for a guest, since no request
// is sent.
void doEquip(const std::string& slot, const json& itemId, std::function<void()> onOk,
             std::function<void()> onReply) {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để trang bị.");
    return;
  }
  apiRequest("POST", "/api/equip", {{"slot", slot}, {"itemId", itemId}},
             [onOk = std::move(onOk), onReply = std::move(onReply)](const json& reply) {
               // Runs before the result is examined, so it fires on success and failure alike,
               // whereas onOk needs ok to be true.
               if (onReply) onReply();
               if (reply.is_object() && reply.contains("ok") && reply["ok"] == true) {
                 sendLook();
                 if (onOk) onOk();
                 return;
               }
               std::string code = reply.is_object() && reply.contains("error") && reply["error"].is_string()
                                      ? reply["error"].get<std::string>()
                                      : "";
               showNotice(errText(code));
             });
}

void rqHeroOpen() {
  const json& rpgq = rqHero.rpgq;
  // Read from the state already held, before the request below is sent: hero 6 preselects 1,
  // anything else 0.
  bool sixth = rpgq.is_object() && rpgq.contains("hero") && rpgq["hero"] == 6;
  rqHero.pickSel = sixth ? 1 : 0;
  rqHero.pickOpen = true;
  rqHero.pickStay = true;
  rqHero.next = 1;
  // Uses up the opening click so that controls handled later do not also react to it.
  in.click = false;
  rqOp({{"op", "q"}}, {});
}
