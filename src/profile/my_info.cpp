// The opener of the personal-info screen, shared by the lobby's player card,
// the global bar, the game menu, the shop and the player popups.
#include "net/net.h"
#include "input/input.h"
#include "profile/profile.h"
#include "common/common.h"
#include "records/records.h"

void openMyInfo(int tab) {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để có trang cá nhân.");
    return;
  }
  // Open the panel on the asked tab, from the first bag page and unfiltered.
  openPanel(Panel::MyInfo);
  myInfo.tab = tab;
  myInfo.bagPage = 0;
  myInfo.slotFilter.clear();
  myInfo.slotFilterKey.clear();
  // The items and the profile, fresh.
  myLoad();
  apiRequest("GET", "/api/profile", nullptr, {});
  // The bio field's limit; it is not focused on opening.
  bioField.maxLen = 80;
  if (focusField == &bioField) setFocus(nullptr);
  // A failed page leaves the user record as it was.
  apiRequest("GET", "/api/user?name=" + urlEscape(myName), nullptr, [](const json& reply) {
    const json& ok = jsonnum::at(reply, "ok");
    const json& user = jsonnum::at(reply, "user");
    if (ok.is_boolean() && ok.get<bool>() && user.is_object()) myInfo.user = jsonnum::heldCopy(user, kProfileMaxRows);
  });
}
