// The guild-create and guild-rename dialogs and the emblem editor they
// share with the guild panel's management tab.
#include "community/guild/guild.h"
#include "community/guild/guild_panel_parts.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "input/input.h"
#include "common/common.h"
#include "text_util.h"
#include "ui/ui.h"

namespace {

constexpr int kColours = 18;
constexpr Color kNoteInk{110, 130, 160, 255};

// The emblem row being drawn: the emblem edited in place and the row's left x.
struct MarkRow {
  json& mark;
  int x;
  bool force;
};

int wrapIndex(int64_t i, int count) { return static_cast<int>(((i % count) + count) % count); }

void drawGuildMark(MarkRow& row, int y, const char* indexKey, const char* colourKey, int count) {
  const int x = row.x;
  // Both values are read once, so a click shows from the next frame on.
  const int64_t i = jsonnum::atI64(row.mark, indexKey, 0), c = jsonnum::atI64(row.mark, colourKey, 0);
  // The shape: back, number of all, forward.
  if (textButton({x, y, 22, 22}, "<", 3, 12, true, row.force)) row.mark[indexKey] = wrapIndex(wrapIndex(i, count) - 1, count);
  gfx.text(std::to_string(wrapIndex(i, count) + 1) + "/" + std::to_string(count), x + 50, y + 3, 11, kWhite, true, 1,
           0, true);
  if (textButton({x + 78, y, 22, 22}, ">", 3, 12, true, row.force)) row.mark[indexKey] = wrapIndex(wrapIndex(i, count) + 1, count);
  // The colour: back, a sample, forward.
  if (textButton({x + 112, y, 22, 22}, "<", 3, 12, true, row.force))
    row.mark[colourKey] = wrapIndex(wrapIndex(c, kColours) - 1, kColours);
  gfx.round({x + 138, y + 1, 36, 20}, 4, kWhite);
  gfx.round({x + 140, y + 3, 32, 16}, 3, guildMarkLook({{"fc", wrapIndex(c, kColours)}}).frameColour);
  if (textButton({x + 178, y, 22, 22}, ">", 3, 12, true, row.force))
    row.mark[colourKey] = wrapIndex(wrapIndex(c, kColours) + 1, kColours);
}

void guildMakeLabel(int y, const std::string& text) { gfx.text(text, 236, y + 63, 11, kWhite, true, 1, 74, true); }

void closeGuildDialog() {
  closeDialog();
  setFocus(nullptr);
}

void reopenRename() {
  openDialog(Dialog::GuildRename);
  setFocus(&guildRenameField);
}

std::string trimSpaces(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void askRename(const std::string& current, const std::string& name) {
  setFocus(nullptr);
  askConfirm(
      "ĐỔI TÊN HỘI", "Đổi tên hội \"" + current + "\" thành \"" + name + "\"? (tốn 1 Thẻ đổi tên Hội)", "ĐỔI",
      [name] {
        askConfirm(
            "XÁC NHẬN LẦN 2", "Chắc chắn đổi tên hội thành \"" + name + "\"? 30 ngày sau mới đổi lại được.", "ĐỔI",
            [name] {
              json msg = {{"name", name}};
              guildSend("rename", msg);
            },
            reopenRename);
      },
      reopenRename);
}

void submitRename(const std::string& current, int64_t cards) {
  const std::string name = trimSpaces(guildRenameField.text);
  if (name.empty()) return showNotice("Hãy nhập tên hội mới.");
  const size_t n = txt::charCount(name);
  if (n < 2 || n > 12) return showNotice(errText("BAD_GUILD_NAME"));
  if (name == current) return showNotice(errText("GUILD_NAME_SAME"));
  if (cards <= 0) return showNotice(errText("GUILD_RENAME_NO_CARD"));
  askRename(current, name);
}

}  // namespace

json guildMarkOf(const json& mark) {
  if (!mark.is_object()) return nullptr;
  json out = json::object();
  for (const char* key : {"f", "fc", "s", "sc"}) out[key] = jsonnum::atI64(mark, key, 0);
  return out;
}

void guildMarkEditor(json& mark, int x, int frameY, int symbolY) {
  MarkRow row{mark, x, true};
  drawGuildMark(row, frameY, "f", "fc", 12);
  drawGuildMark(row, symbolY, "s", "sc", 36);
}

int64_t hasGuildNameCard() {
  return jsonnum::numI64(jsonnum::at(jsonnum::at(PROF, "inventory"), "item:guildname"), 0);
}

bool isGuildStaff() {
  const std::string role = jsonnum::str(guildState.myGuild, "myRole", "");
  return role == "master" || role == "officer";
}

bool isGuildMaster() { return jsonnum::str(guildState.myGuild, "myRole", "") == "master"; }

void guildRenameOpen() {
  if (!isGuildMaster()) return showNotice(errText("GUILD_RENAME_MASTER"));
  guildRenameField.text.clear();
  guildRenameField.maxLen = 12;
  setFocus(&guildRenameField);
  openDialog(Dialog::GuildRename);
  in.leftPressed = false;
  in.click = false;
}

void guildMakeDraw() {
  json& mark = guildState.guildNewMark;
  // Dim the screen; the frame and the row labels.
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 120});
  gfx.drawPivot("V/MyInfo/MP_DlgGuildMake", 0, 163, 59);
  guildMakeLabel(79, "Tên hội");
  guildMakeLabel(118, "Khung");
  guildMakeLabel(150, "Hình");
  guildMakeLabel(220, "Phí tạo");
  guildMakeLabel(258, "Giới thiệu");
  // The name and the characters it may hold.
  const bool submit = textInputBox(guildNameField, {281, 137, 227, 26}, "2-12 ký tự", true, kWhite, kGuildInk);
  gfx.text("Chữ, số, dấu cách", 559, 143, 10, kGuildInk, false, 1, 86,
           true);
  // The emblem's frame and symbol, with a preview; a new guild starts from a default.
  if (!mark.is_object()) mark = {{"f", 0}, {"fc", 11}, {"s", 0}, {"sc", 3}};
  MarkRow row{mark, 285, true};
  drawGuildMark(row, 178, "f", "fc", 12);
  drawGuildMark(row, 209, "s", "sc", 36);
  gfx.round({533, 175, 60, 60}, 6, {0, 30, 80, 255});
  drawGuildSymbol(mark, 563, 205, 3);
  // Open or by application: a press on either label chooses.
  bool& open = guildState.guildNewOpen;
  const Color chosen{255, 214, 107, 255}, other{70, 140, 220, 255};
  gfx.round({295, 245, 12, 12}, 2, open ? chosen : other);
  gfx.round({426, 245, 12, 12}, 2, open ? other : chosen);
  gfx.text("Tự do vào", 313, 243, 11, kWhite, true, 0, 0, true);
  gfx.text("Phải duyệt đơn", 444, 243, 11, kWhite, true, 0, 0, true);
  if (in.leftPressed && in.y >= 243 && in.y < 259 && ((in.x >= 293 && in.x < 413) || (in.x >= 424 && in.x < 564))) {
    open = in.x < 413;
    uiSound(1);
    clickTaken = true;
  }
  // Shown only: the server takes the fee or refuses.
  const int64_t coins = jsonnum::numI64(jsonnum::at(PROF, "coins"), 0);
  const bool enough = coins >= kGuildFee;
  gfx.text(fmtThousands(kGuildFee) + " vàng", 289, 283, 12, enough ? kGuildInk : Color{220, 40, 40, 255}, true, 0, 0, true);
  gfx.text("Bạn có " + fmtThousands(coins) + " vàng", 453, 283, 11,
           enough ? Color{143, 240, 176, 255} : Color{255, 138, 138, 255}, false, 0, 150, true);
  // The introduction, and how the guild earns points.
  gfx.round({281, 317, 321, 94}, 2, kWhite);
  textInputBox(guildIntroField, {283, 319, 317, 28}, "Lời giới thiệu (tuỳ chọn)", true, kWhite, kGuildInk);
  gfx.text("Hiện ở danh sách Tìm hội để người khác biết hội bạn.", 289, 355, 10, kNoteInk, false, 0, 300, true);
  gfx.text("Mỗi trận thành viên chơi: +1 điểm hội, thắng +3.", 289, 371, 10, kNoteInk, false, 0, 300, true);
  // The dialog stays open: the server's answer closes it.
  if (spriteButton("V/MyInfo/MP_BtGuildMake", 314, 447) || submit) {
    if (txt::charCount(guildNameField.text) < 2) {
      showNotice("Tên hội cần ít nhất 2 ký tự.");
    } else {
      json msg = {{"name", guildNameField.text}, {"mark", mark}, {"open", open}, {"intro", guildIntroField.text}};
      guildSend("create", msg);
    }
  }
  // Exit or Escape closes it.
  if (spriteButton("V/MyInfo/MP_BtGuildEXIT", 203, 500) || in.escape) {
    in.escape = false;
    closeGuildDialog();
  }
}

void drawGuildRename() {
  // Dim the screen; the frame, and the name cards the player holds.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice_Ret", 0, 239, 173);
  const int64_t cards = hasGuildNameCard();
  const std::string current = jsonnum::str(guildState.myGuild, "name", "");
  // The title and the present name.
  gfx.text("ĐỔI TÊN HỘI", 387, 245, 12, {255, 225, 138, 255}, true, 1, 236, true);
  gfx.text("Tên hiện tại: " + current, 387, 267, 11, kWhite, false, 1, 236, true);
  // The new name, and the card it costs.
  const bool submit =
      textInputBox(guildRenameField, {279, 287, 216, 22}, "Tên hội mới (2–12 ký tự)", true, kWhite, kGuildInk);
  const std::string cardLine = "Cần 1 Thẻ đổi tên Hội (đang có " + std::to_string(cards) + " thẻ).";
  gfx.text(cardLine, 387, 317, 11,
           cards > 0 ? Color{255, 230, 120, 255} : Color{255, 150, 120, 255}, true, 1, 236, true);
  gfx.text("Chữ, số, dấu cách · không trùng hội khác", 387, 335, 10, {200, 230, 255, 255}, false, 1, 236, true);
  // OK or Enter asks for the rename.
  if (spriteButton("V/Etc/BtOk", 290, 380) || submit) submitRename(current, cards);
  // Cancel or Escape closes it, unless the rename already did.
  if (modal == Dialog::GuildRename && (spriteButton("V/Etc/BtCancel", 406, 380) || in.escape)) {
    in.escape = false;
    closeGuildDialog();
  }
}
