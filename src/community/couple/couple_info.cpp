// The couple information (the partner's whereabouts, anniversaries, the
// partner's record) and the openers of the couple dialog.
#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "community/couple/couple.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "text_limits.h"
#include "ui/ui.h"

TextField coupleNameField, coupleLetterField, ringNameField;

namespace {

const json& coupleRec() { return jsonnum::object(PROF, "couple"); }

std::string partnerName() { return jsonnum::str(coupleRec(), "partner", ""); }

void openCouple(int32_t mode, const std::string& name) {
  couple.mode = mode;
  couple.name = name;
  openDialog(Dialog::Couple);
  in.click = false;
}

void focusCoupleField(TextField& f) {
  setFocus(&f);
}

std::string giftText(const json& anniv) {
  std::string text;
  const json& gifts = jsonnum::at(anniv, "gift");
  if (!gifts.is_array()) return text;
  // The gifts are told on one line of the dialog: past a few dozen the rest
  // cannot show, and the text would cost the list's length to build and cut.
  constexpr size_t kGiftsTold = 40;
  for (size_t i = 0; i < std::min(gifts.size(), kGiftsTold); ++i) {
    const json& g = gifts[i];
    if (!text.empty()) text += ", ";
    text += jsonnum::str(g, "name", "") + " x" + std::to_string(jsonnum::atWholeI64(g, "n", 0));
  }
  return text;
}

// The server decides which days bring an anniversary; the client shows each
// one once, and only over an empty screen so that it never hides another
// dialog (a later reply brings it again).
bool showAnniversary(const json& anniv) {
  if (modal != Dialog::None) return false;
  const std::string partner = partnerName();
  const int64_t day = jsonnum::atWholeI64(anniv, "day", 0);
  if (!couple.annivShown.insert(partner + "|" + std::to_string(day)).second) return false;
  couple.lines = {"Chúc mừng " + myName + " và " + partner + " đã yêu nhau " + std::to_string(day) + " ngày!",
                  "Quà kỷ niệm: " + giftText(anniv) + " (đã vào túi đồ)."};
  gfx.play("Ntc_CoupleCongratulate");
  openCouple(5, "");
  return true;
}

void onCoupleInfo(const json& reply) {
  if (jsonnum::at(reply, "ok") != true) return;
  couple.loc = reply.contains("cploc") ? reply["cploc"] : json();
  const json& anniv = jsonnum::at(reply, "anniv");
  if (anniv.is_object() && showAnniversary(anniv)) return;
  coupleIncomingPrompt();
}

}  // namespace

void coupleInfo() {
  if (!loggedIn) return;
  couple.infoTick = nowTicks();
  const std::string partner = partnerName();
  if (partner.empty()) {
    couple.partnerUser = nullptr;
    couple.partnerUserName.clear();
  } else {
    apiRequest("GET", "/api/user?name=" + urlEscape(partner), nullptr, [partner](const json& reply) {
      if (jsonnum::at(reply, "ok") != true) return;
      couple.partnerUserName = partner;
      couple.partnerUser = jsonnum::heldCopy(jsonnum::at(reply, "user"), kProfileMaxRows);
    });
  }
  apiRequest("POST", "/api/couple", json{{"op", "info"}}, onCoupleInfo);
}

void coupleIncomingPrompt() {
  if (!loggedIn || modal != Dialog::None || scene == Scene::Match || !PROF.is_object() || !partnerName().empty())
    return;
  const json& incoming = jsonnum::at(coupleRec(), "incoming");
  if (!incoming.is_array()) return;
  for (const json& n : incoming) {
    if (!n.is_string()) continue;
    const std::string name = n.get<std::string>();
    if (!couple.prompted.insert(name).second) continue;
    openCouple(3, name);
    return;
  }
}

void openCoupleDlg(int mode, const std::string& name) {
  openCouple(mode, name);
  if (mode == 6) {
    ringNameField.maxLen = 12;
    setFieldText(ringNameField, jsonnum::str(coupleRec(), "rname", ""), {.bytes = textmax::kCoupleWordsBytes});
    focusCoupleField(ringNameField);
  } else if (mode == 1) {
    setFieldText(coupleNameField, name, {.chars = textmax::kNameChars, .bytes = textmax::kNameBytes});
    coupleNameField.maxLen = 16;
    coupleLetterField.text.clear();
    coupleLetterField.maxLen = 100;
    focusCoupleField(name.empty() ? coupleNameField : coupleLetterField);
  }
}

void openCoupleList(const std::vector<std::string>& lines) {
  couple.lines = lines;
  openCouple(7, "");
}
