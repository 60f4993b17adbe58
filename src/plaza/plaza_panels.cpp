// Over the plaza map: the left panel with the players of the area, the
// minimap of the twenty areas, the chat with its commands, the menu of a
// selected player and the global bar. While a plaza or fishing dialog is open
// they leave the click and Escape to it.
#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

// Draws the plaza's controls and reads the mouse and keys in the same pass, so a panel acts on a
// click in the frame that draws it. What must last between frames lives in SQS, such as which
// panels are open, the list's scroll and the selected player. A click on a list row stores that
// player's id and raises sqSelectGen, and the player menu, which runs later in the same frame,
// picks the selection up from there. Requests leave through net.send without waiting; handleSquare
// later applies the answers to SQS and W.
TextField plazaChatField;
uint32_t sqSelectGen = 0;

// The selection the player menu last drew; a newer one opened this frame.
uint32_t sqMenuGen = 0;

namespace {

const Color kSqPanelGold{255, 225, 138, 255};
const Color kSqPanelWhite{255, 255, 255, 255};


// Areas 9 to 19: offsets from the minimap's corner and sprite family.
struct SqSmallCell {
  int dx, dy;
  const char* family;
};
constexpr SqSmallCell kSqSmallCells[11] = {
    {21, 93, "Cafe"},     {128, 86, "Cafe"},    {20, 54, "Cafe"},  {20, 8, "Cafe"},
    {136, 60, "Cafe"},    {99, 41, "Jewelry"},  {145, 99, "Jewelry"}, {136, 10, "Pet"},
    {78, 93, "Pet"},      {67, 9, "Clothing"},  {58, 41, "Clothing"}};

// Gives the screen rectangle of area i, which must lie in 0 to 19 because neither table lookup is
// checked. The first nine areas fill a grid row by row: i = 5 takes column 2 and row 1, which
// gives {736, 66, 61, 44}. Neighbouring cells overlap by two or three pixels, so a point can lie
// in more than one.
SDL_Rect sqAreaCell(int i) {
  if (i < 9) {
    static constexpr int kX[3] = {0, 59, 117}, kY[3] = {0, 42, 83};
    return {619 + kX[i % 3], 24 + kY[i / 3], 61, 44};
  }
  const SqSmallCell& c = kSqSmallCells[i - 9];
  return {619 + c.dx, 24 + c.dy, 20, 17};
}
void sqLeftPanel() {
  if (!SQS.leftPanelOpen) {
    if (sceneButton("V/LobbySquare/LeftSideUI_Bt_Show", 0, 11, true, false)) SQS.leftPanelOpen = true;
    return;
  }
  gfx.drawPivot("V/LobbySquare/LeftSideUI_Img_BG", 0, -1, -1);
  const std::string ch = channel.is_object() ? jsonnum::str(channel, "name", "") : "";
  gfx.text(ch + (ch.empty() ? "" : " - ") + SQS.areaName, 86, 12, 11, kSqPanelWhite, true, 1, 150, true);
  if (sceneButton("V/LobbySquare/LeftSideUI_Bt_Hide", 173, 11, true, false)) SQS.leftPanelOpen = false;
  gfx.drawPivot("V/LobbySquare/UserList_Img_BG", 0, 5, 187);
  gfx.text(SQS.areaName, 87, 214, 11, {255, 230, 120, 255}, true, 1, 118, true);
  // The server's figure and the local list can differ for a while; the larger one keeps the
  // heading from showing fewer people than the rows below it.
  const int32_t shown = std::max<int32_t>(SQS.nusers, static_cast<int32_t>(W.players.size()));
  gfx.text(std::to_string(shown) + " người trong khu", 87, 238, 10, kSqPanelWhite, false, 1, 118, true);
  // These pointers hold only while W.players stays unchanged, so the list is built anew for each
  // frame. Two passes put the local player on top and leave the others in their stored order.
  std::vector<const Pl*> list;
  for (const Pl& p : W.players)
    if (p.id == myPid) list.push_back(&p);
  for (const Pl& p : W.players)
    if (p.id != myPid) list.push_back(&p);
  const int32_t n = static_cast<int32_t>(list.size());
  if (in.x >= 27 && in.x < 147 && in.y >= 302 && in.y < 532 && in.wheel != 0) SQS.listScroll -= in.wheel;
  // Clamped even without a wheel turn, because players who leave can shorten the list under the
  // current scroll. With n = 13 the last offset is 3; with ten or fewer it is 0.
  SQS.listScroll = std::max(std::min(SQS.listScroll, std::max(n, 10) - 10), 0);
  for (int32_t k = 0; k < 10 && SQS.listScroll + k < n; ++k) {
    const Pl& p = *list[static_cast<size_t>(SQS.listScroll + k)];
    const int y = 302 + 23 * k;
    // Rows are 23 pixels apart but react on 20, so the gap between two names selects nobody.
    const bool over = in.x >= 27 && in.x < 147 && in.y >= y && in.y < y + 20;
    if (over) gfx.fill({27, y, 120, 20}, {255, 255, 255, 40});
    const bool mine = p.id == myPid;
    gfx.text(p.name, 33, y + 3, 11, mine ? Color{255, 255, 0, 255} : kSqPanelWhite, mine, 0, 112, true);
    if (over && !mine && in.click) {
      uiSound(1);
      // in.click stays set, so the player menu still sees this click later in the frame. Raising
      // sqSelectGen below keeps the menu from taking it for a click outside itself.
      clickTaken = true;
      SQS.selectedId = p.id;
      SQS.popupX = 147;
      SQS.popupY = y;
      ++sqSelectGen;
    }
  }
  if (n > 10)
    gfx.text(std::to_string(SQS.listScroll + 1) + "-" + std::to_string(std::min(SQS.listScroll + 10, n)) + "/" +
                 std::to_string(n),
             87, 536, 9, {190, 220, 255, 255}, false, 1, 0, true);
}

void sqMiniMap(uint32_t now) {
  if (!SQS.miniMapOpen) {
    if (textButton({711, 24, 85, 18}, "BẢN ĐỒ", 1, 10, true, false)) SQS.miniMapOpen = true;
    return;
  }
  gfx.drawPivot("V/LobbySquare/MiniMap_Img_SquareBG", 0, 618, 23);
  // The large areas are part of the background picture, so just the states 1 (almost full) and 2
  // (full) need a sprite on top.
  for (int i = 0; i < 9 && static_cast<size_t>(i) < SQS.counts.size(); ++i) {
    const SDL_Rect c = sqAreaCell(i);
    const int32_t f = SQS.counts[static_cast<size_t>(i)];
    if (f == 1 || f == 2)
      gfx.drawPivot(f == 1 ? "V/LobbySquare/MiniMap_Img_SquareAlmostFull" : "V/LobbySquare/MiniMap_Img_SquareFull", 0,
                    static_cast<float>(c.x - 1), static_cast<float>(c.y - 1));
  }
  for (int i = 9; i < 20; ++i) {
    const SDL_Rect c = sqAreaCell(i);
    const int32_t f = sqCountAt(static_cast<size_t>(i));
    // The state picks the sprite by its suffix: area 14 has the family "Jewelry", so state 2 gives
    // "MiniMap_Img_JewelryFull" and state 0 the bare name.
    const std::string name = std::string("V/LobbySquare/MiniMap_Img_") + kSqSmallCells[i - 9].family +
                             (f == 1 ? "AlmostFull" : f == 2 ? "Full" : "");
    // The current or hovered area uses frame 1 if the sprite has one. A single frame gives 0, and
    // a count of 0 gives -1, which the max below lifts back to 0.
    const int frame = i == SQS.area || mouseIn(c) ? std::min(gfx.frames(name), 2) - 1 : 0;
    gfx.drawPivot(name, std::max(frame, 0), static_cast<float>(c.x - 1), static_cast<float>(c.y - 1));
  }
  // SQS.area is -1 after squareReset and otherwise comes from the server, so it is checked before
  // sqAreaCell indexes with it.
  if (SQS.area >= 0 && SQS.area < 20) {
    const SDL_Rect c = sqAreaCell(SQS.area);
    if (SQS.area < 9)
      gfx.drawPivot("V/LobbySquare/MiniMap_Img_AreaSelect", 0, static_cast<float>(c.x - 1), static_cast<float>(c.y - 1));
    const size_t rows = W.grid.size();
    // A missing grid counts as 15 x 13 tiles, or 600 x 520 pixels, the same size plazaFree
    // assumes. The dots would drift from the real positions if the two differed.
    const size_t cols = rows == 0 ? 15 : W.grid[0].empty() ? 15 : W.grid[0].size();
    const float mapW = std::max(static_cast<float>(cols * 40), 1.0f);
    const float mapH = std::max(rows == 0 ? 520.0f : static_cast<float>(rows * 40), 1.0f);
    for (const Pl& p : W.players)
      gfx.drawPivot("V/LobbySquare/MiniMap_Img_Etc", p.id == myPid ? 0 : 2,
                    static_cast<float>(c.x) + p.drawX * static_cast<float>(c.w) / mapW - 3,
                    static_cast<float>(c.y) + p.drawY * static_cast<float>(c.h) / mapH - 3);
  }
  std::string label;
  for (int i = 0; i < 20; ++i) {
    if (!mouseIn(sqAreaCell(i))) continue;
    bool covered = false;
    // The small cells lie on top of the large ones, so a large area gives way when the mouse is
    // also in a small one. Area 9's cell, for instance, lies inside area 6's; the loop skips 6 and
    // goes on to 9.
    for (int j = 9; i < 9 && j < 20; ++j) covered = covered || mouseIn(sqAreaCell(j));
    if (covered) continue;
    const json& areas = SQS.areas;
    const size_t size = areas.is_array() || areas.is_object() ? areas.size() : areas.is_null() ? 0 : 1;
    const json& given = static_cast<size_t>(i) < size && areas.is_array() ? areas[static_cast<size_t>(i)] : json();
    label = given.is_string() ? given.get<std::string>() : "Khu " + std::to_string(i + 1);
    const int32_t f = sqCountAt(static_cast<size_t>(i));
    if (f == 2) label += " (đầy)";
    else if (f == 1) label += " (gần đầy)";
    label += i == SQS.area ? " · bạn đang ở đây" : " · bấm để tới";
    // One request at a time: joining blocks further clicks until the join, an error or the timeout
    // in scenePlaza clears it. The click is used up here, so the player menu does not close on it.
    if (in.click && i != SQS.area && !SQS.joining) {
      net.send({{"t", "sq_area"}, {"area", i}});
      SQS.joining = true;
      SQS.joinSentAt = now;
      in.click = false;
    }
    break;
  }
  if (!label.empty()) gfx.text(label, 707, 154, 10, kSqPanelGold, true, 1, 200, true);
  if (textButton({739, label.empty() ? 152 : 166, 57, 16}, "THU", 3, 9, true, false)) SQS.miniMapOpen = false;
}

// The prefixes include their space and substr cuts exactly that length, so "/theo abc" sends the
// name "abc". A bare "/moi" matches no command and goes out as ordinary chat, while empty text
// sends nothing.
void sqChatCommand(const std::string& text) {
  if (text.starts_with("/loa ")) net.send({{"t", "mega"}, {"text", text.substr(5)}});
  else if (text == "/go") chatGoRoom("");
  else if (text.starts_with("/go ")) chatGoRoom(text.substr(4));
  else if (text.starts_with("/moi ")) net.send({{"t", "sq_invite"}, {"name", text.substr(5)}});
  else if (text.starts_with("/theo ")) net.send({{"t", "sq_follow"}, {"name", text.substr(6)}});
  else if (!text.empty()) net.send({{"t", "chat"}, {"text", text}});
}

void sqChat() {
  gfx.drawPivot("V/LobbySquare/ChatUI_Img_SmallBG", 0, 217, 511);
  const size_t n = SQS.chat.size();
  // Starts at the second last line, so five lines show indices 3 and 4 at y 516 and 531. The test
  // on n keeps the unsigned subtraction from wrapping with fewer than two lines.
  for (size_t k = n >= 2 ? n - 2 : 0, row = 0; k < n; ++k, ++row) {
    const ChatLine& l = SQS.chat[k];
    const int y = 516 + 15 * static_cast<int>(row);
    if (l.system) gfx.text(l.text, 228, y, 11, {159, 227, 255, 255}, false, 0, 560, true);
    else gfx.text(l.sender + ": " + l.text, 228, y, 11, l.mine ? Color{255, 255, 0, 255} : kSqPanelWhite, false, 0, 560, true);
  }
  // The button's click takes the keyboard from the field; a send with it gives it back.
  const bool hadKeyboard = focusField == &plazaChatField;
  const bool entered = textInputBox(plazaChatField, {226, 546, 500, 16},
                                    "Chat · /moi <tên>: mời tới đây · /theo <tên>: đi theo · /loa <tin>", false,
                                    {8, 40, 96, 255}, kSqPanelWhite);
  const bool button = textButton({732, 545, 60, 18}, "GỬI", 1, 10, true, false);
  if (!entered && !button) return;
  const std::string text = plazaChatField.text;
  plazaChatField.text.clear();
  sqChatCommand(text);
  // Sending with the keyboard gives up the focus, since sqMovementLocked holds the player still
  // while a field has it.
  if (entered) setFocus(nullptr);
  else if (hadKeyboard) setFocus(&plazaChatField);
}

void sqPlayerMenu() {
  if (SQS.selectedId.empty()) return;
  // Looked up by id in each frame, because the player may have left the area since the click; the
  // menu then closes.
  auto it = std::find_if(W.players.begin(), W.players.end(), [](const Pl& p) { return p.id == SQS.selectedId; });
  if (it == W.players.end()) {
    SQS.selectedId.clear();
    return;
  }
  // True in the first frame after a new selection. The opening click lies outside the menu's box
  // and would otherwise close it at once.
  const bool fresh = sqMenuGen != sqSelectGen;
  sqMenuGen = sqSelectGen;
  const std::string name = it->name;
  // Keeps the 128 x 138 box on the screen: 668 + 128 = 796 and 420 + 138 = 558, within the 800 x
  // 566 scene.
  const int x = std::min(SQS.popupX, 668), y = std::min(SQS.popupY, 420);
  gfx.round({x, y, 128, 138}, 6, {8, 30, 70, 240});
  gfx.rect({x, y, 128, 138}, {120, 190, 255, 255});
  gfx.text(name, x + 64, y + 5, 11, kSqPanelGold, true, 1, 120, true);
  static const char* const kLabels[5] = {"Trang cá nhân", "Thì thầm", "Kết bạn", "Xem đồ", "Đóng"};
  static constexpr int kStyles[5] = {1, 1, 1, 0, 3};
  int chosen = -1;
  for (int k = 0; k < 5; ++k)
    if (textButton({x + 6, y + 24 + 22 * k, 116, 20}, kLabels[k], kStyles[k], 10, true, false)) chosen = k;
  if (chosen == 0) showPlayer(name);
  else if (chosen == 1) openWhisper(name);
  else if (chosen == 2) friendSend("request", name);
  else if (chosen == 3) net.send({{"t", "sq_items"}, {"id", SQS.selectedId}});
  // Any of the five buttons closes the menu; the last one has no other effect.
  bool close = chosen >= 0;
  if (in.escape) {
    // Escape is used up here, so code that runs later in the frame does not react to it again.
    in.escape = false;
    close = true;
  }
  if (!fresh && in.click && !(mouseIn({x, y, 128, 138}))) close = true;
  if (close) SQS.selectedId.clear();
}

}  // namespace

// The menu must come after the left panel to open in the frame of the click, and after the chat
// and minimap to be drawn over them.
void plazaPanels(uint32_t now) {
  sqLeftPanel();
  sqMiniMap(now);
  sqChat();
  sqPlayerMenu();
  up.drawGlobalBar();
}
