// Gifts: an item bought with Xu for another player with a short message,
// through the item popup's chain of dialogs (buy question, send form,
// confirmation), and the dialog that shows a received present.
#include <SDL2/SDL.h>

#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/item_json.h"
#include "shop/shop.h"
#include "text_util.h"
#include "json_num.h"

ItemPopup itemPopup;

namespace {

const Color kLabel{207, 228, 255, 255};

void dim() { gfx.fill({0, 0, 800, 600}, {0, 0, 0, 90}); }

// The shop's dialogs close themselves in the waiting room and in a match.
bool closedByScene() {
  if (scene != Scene::Room && scene != Scene::Match) return false;
  closeDialog();
  setFocus(nullptr);
  return true;
}

void focusOn(TextField& f) {
  setFocus(&f);
}

void label(const std::string& text, int x, int y, bool centred) {
  gfx.text(text, x, y, 11, kLabel, true, centred ? 1 : 0, 0, false);
}

}  // namespace

std::string giftBlockReason() {
  // A guest cannot give.
  if (!loggedIn || !PROF.is_object()) return "Hãy đăng nhập để tặng quà.";
  // The server's requirements, the player's level and the account's age in days.
  const json& req = jsonnum::at(PROF, "giftReq");
  const int64_t minLevel = mread::numI64(jsonnum::at(req, "level"), 16);
  const int64_t minDays = mread::numI64(jsonnum::at(req, "days"), 20);
  const int64_t level = mread::numI64(jsonnum::at(PROF, "level"), 1);
  const int64_t createdAt = mread::numI64(jsonnum::at(PROF, "createdAt"), 0);
  const int64_t days = createdAt > 0 ? jsonnum::subSat(nowUnix(), createdAt) / 86400 : 0;
  // Too low a level, or too young an account, is told with what is missing.
  if (level < minLevel)
    return "Cần cấp " + std::to_string(minLevel) + " trở lên mới tặng quà được (bạn đang cấp " +
           std::to_string(level) + ").";
  if (createdAt > 0 && days >= minDays) return "";
  return "Tài khoản cần tạo đủ " + std::to_string(minDays) + " ngày mới tặng quà được (còn " +
         std::to_string(std::max<int64_t>(1, jsonnum::subSat(minDays, days))) + " ngày nữa).";
}

void openItemPopup(const json& item, const std::string& label, int64_t price, int64_t balance, Dialog backModal,
                   std::function<void()> onBuy, std::function<void(const std::string&, const std::string&)> onGift) {
  itemPopup.item = item;
  itemPopup.label = label;
  itemPopup.price = price;
  itemPopup.balance = balance;
  itemPopup.backModal = backModal;
  itemPopup.onBuy = std::move(onBuy);
  itemPopup.onGift = std::move(onGift);
  itemPopup.toField.text.clear();
  itemPopup.msgField.text.clear();
  itemPopup.toField.maxLen = 12;
  itemPopup.msgField.maxLen = 75;
  openDialog(Dialog::GiftBuyAsk);
  in.click = false;
}

void shopGiftOpen(const json& item, int qty, long long total) {
  // The item as sent, with its quantity, and the coins there are to pay with.
  json copy = item;
  if (qty > 1) copy["_qty"] = qty;
  const std::string id = itemStr(copy, "id"), name = itemStr(copy, "name");
  const int64_t balance = PROF.is_object() ? mread::numI64(jsonnum::at(PROF, "cash"), 0) : 0;
  // The form's send buys the item for the receiver, with the words.
  openItemPopup(
      copy, "Xu", total, balance, Dialog::None, {}, [id, name, qty](const std::string& to, const std::string& msg) {
        apiRequest("POST", "/api/shop/buy", {{"itemId", id}, {"qty", qty}, {"cur", 1}, {"to", to}, {"msg", msg}},
                   [name, to](const json& reply) {
                     if (jsonnum::at(reply, "ok") != true) {
                       showNotice(errText(jsonnum::str(reply, "error", "")));
                       return;
                     }
                     showNotice("Đã tặng \"" + name + "\" cho " + to + "!");
                     apiRequest("GET", "/api/profile", nullptr, {});
                   });
      });
  // The form opens directly.
  openDialog(Dialog::SendGift);
  focusOn(itemPopup.toField);
}

void giftBuyAsk() {
  if (closedByScene()) return;
  dim();
  gfx.drawPivot("V/Shop/S_DlgBuy", 0, 202, 124);
  drawShopItemLine(124, true);
  drawShopPriceSummary(315);
  gfx.text("Mua \"" + itemStr(itemPopup.item, "name") + "\"?", 239, 371, 11, kWhite, true, 0, 330, false);
  const bool shortOfMoney = itemPopup.balance < itemPopup.price;
  if (spriteButton("V/Shop/S_BtPBuy", 217, 423, !shortOfMoney)) {
    switchDialog(itemPopup.backModal);
    if (itemPopup.onBuy) itemPopup.onBuy();
    return;
  }
  if (spriteButton("V/Shop/S_BtPSendGift", 329, 423, static_cast<bool>(itemPopup.onGift) && !shortOfMoney)) {
    openDialog(Dialog::SendGift);
    focusOn(itemPopup.toField);
    return;
  }
  if (spriteButton("V/Etc/BtCancel", 473, 428) || in.escape) {
    in.escape = false;
    switchDialog(itemPopup.backModal);
  }
}

void sendGiftDraw() {
  if (closedByScene()) return;
  dim();
  gfx.drawPivot("V/Shop/S_DlgSendGift", 0, 202, 96);
  drawShopItemLine(96, false);
  label("Người nhận", 239, 264, false);
  textInputBox(itemPopup.toField, {320, 265, 150, 20}, "ID người nhận", true, kWhite, {10, 45, 87, 255});
  label("Lời nhắn", 239, 291, false);
  textInputBox(itemPopup.msgField, {320, 292, 238, 22}, "Lời nhắn (tối đa 75 chữ)", true, kWhite, {10, 45, 87, 255});
  // Tab moves between the two fields.
  if (std::find(in.keys.begin(), in.keys.end(), SDLK_TAB) != in.keys.end())
    focusOn(focusField == &itemPopup.toField ? itemPopup.msgField : itemPopup.toField);
  // The price and the question.
  drawShopPriceSummary(366);
  gfx.text("Tặng món này cho bạn bè?", 239, 418, 11, kWhite, false, 0, 330, false);
  // OK or Enter sends, once there is a receiver who is not the player.
  if (spriteButton("V/Etc/BtOk", 290, 456) || in.enter) {
    in.enter = false;
    const std::string& to = itemPopup.toField.text;
    if (to.empty()) {
      showNotice("Nhập ID người nhận.");
    } else if (txt::lowerAscii(to) == txt::lowerAscii(myName)) {
      showNotice("Không thể tự tặng quà cho mình.");
    } else {
      setFocus(nullptr);
      openDialog(Dialog::GiftConfirm);
    }
    return;
  }
  // Cancel or Esc goes back to the dialog it came from.
  if (spriteButton("V/Etc/BtCancel", 406, 456) || in.escape) {
    in.escape = false;
    setFocus(nullptr);
    switchDialog(itemPopup.backModal);
  }
}

void giftConfirmDraw() {
  if (closedByScene()) return;
  dim();
  gfx.drawPivot("V/Shop/S_DlgConfirmItems", 0, 202, 138);
  drawShopItemLine(138, false);
  drawShopPriceSummary(302);
  gfx.text("Quà đã tặng sẽ không hoàn lại được.", 239, 354, 11, {255, 236, 160, 255}, false, 0, 330, false);
  gfx.text("Tặng món này cho \"" + itemPopup.toField.text + "\" nhé?", 239, 372, 11, kWhite, true, 0, 330, false);
  if (spriteButton("V/Etc/BtOk", 290, 415) || in.enter) {
    in.enter = false;
    switchDialog(itemPopup.backModal);
    if (itemPopup.onGift) itemPopup.onGift(itemPopup.toField.text, itemPopup.msgField.text);
    return;
  }
  if (spriteButton("V/Etc/BtCancel", 406, 415) || in.escape) {
    in.escape = false;
    openDialog(Dialog::SendGift);
  }
}

void presentRecvDraw() {
  // Nothing left to show.
  if (pendingGifts.empty()) {
    closeDialog();
    return;
  }
  // The first gift waiting.
  const json p = pendingGifts.front();
  dim();
  gfx.drawPivot("V/Dialog/DlgPresentReceive", 0, 192, 96);
  gfx.text("Quà tặng gửi tới " + myName + "!", 232, 143, 12, {20, 20, 20, 255}, true, 0, 240, false);
  // What it is.
  const json& it0 = jsonnum::at(p, "item");
  const json it = it0.is_object() ? it0 : json::object();
  drawItemIcon(it, {236, 230, 92, 84});
  label("Quà tặng", 379, 231, true);
  gfx.text(jsonnum::str(it, "name", "?"), 429, 231, 11, kWhite, true, 0, 140, false);
  drawWrappedText(jsonnum::str(it, "desc", "Đã cho vào túi đồ của bạn."), 355, 262, 205, 10, kLabel, 13, 4);
  // Who sent it, with their words.
  label("Người gửi", 269, 339, true);
  gfx.text(jsonnum::str(p, "from", ""), 319, 339, 11, kWhite, true, 0, 240, false);
  const std::string msg = jsonnum::str(p, "msg", "");
  drawWrappedText(msg.empty() ? "Quà tặng — mở túi đồ để xem nhé!" : msg, 244, 370, 320, 11, kWhite, 15, 3);
  // The button, Enter or Esc puts it away; the next one shows next frame.
  if (spriteButton("V/Lobby/Dlg_LB-PresentReceive_BtDown01", 348, 457) || in.enter || in.escape) {
    in.enter = in.escape = false;
    pendingGifts.pop_front();
    closeDialog();
  }
}

void drawShopItemLine(int y, bool showLevel) {
  const json& item = itemPopup.item;
  drawItemIcon(item, {230, y + 74, 70, 70});
  int row = y + 76;
  auto line = [&](const std::string& name, const std::string& value, bool bold, Color c, int cut) {
    label(name, 347, row, true);
    gfx.text(value, 399, row, 11, c, bold, 0, cut, false);
    row += 27;
  };
  line("Tên", itemStr(item, "name"), true, kWhite, 170);
  if (showLevel) line("Cấp", "-", false, kWhite, 0);
  const int64_t days = mread::numI64(jsonnum::at(item, "days"), 0);
  const int64_t qty = mread::numI64(jsonnum::at(item, "_qty"), 1);
  std::string term = days > 0 ? std::to_string(days) + " ngày" : "Vĩnh viễn";
  if (qty >= 2) term += " · x" + std::to_string(qty);
  line("Thời hạn", term, false, kWhite, 0);
  line("Giá", itemPopup.label + " " + fmtThousands(itemPopup.price), true, {255, 236, 160, 255}, 0);
}

void drawShopPriceSummary(int y) {
  gfx.text("Tổng: " + itemPopup.label + " " + fmtThousands(itemPopup.price), 239, y, 11, kWhite, false, 0, 0, false);
  gfx.text("Còn lại: " + itemPopup.label + " " + fmtThousands(std::max<int64_t>(0, jsonnum::subSat(itemPopup.balance, itemPopup.price))),
           239, y + 18, 11, kWhite, false, 0, 0, false);
}
