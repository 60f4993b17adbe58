// Dialog::RoomCreate when the styled dialog does not take it: the inline create-room
// dialog with its play types, and its versus section. From the waiting room
// (createKind 1) it only changes the stage of the current monster room.
#include "screens/maps/room_create_inline.h"

#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/maps/map_dialogs.h"
#include "net/net.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "screens/maps/maps.h"
#include "shop/shop.h"

// Draws the inline create-room dialog afresh each frame; its clicks write straight into shared
// globals such as createType, createCap and the two text fields. drawInline clears the Enter flag,
// draws the type buttons and the name, then hands the rest of the frame to the section of the
// chosen type. The versus section builds and sends its own request here. The monster and adventure
// sections lean on the helpers near the end: capAndPassword for the rows, confirmCancel for the
// buttons and stageRequest for the common message members.
int32_t createType = 0;
int32_t createCap = 4;

namespace createdlg {

// Set by field() and cleared at the start of drawInline, so the boxes must be drawn before
// fieldEnter() or confirmCancel() is asked in the same frame.
bool enterInField = false;

namespace {

bool fromRoom() { return createKind == 1; }

// The prefixes match the ones used when a request is built, so a name left empty is sent just as
// the placeholder shows it.
std::string defaultName() {
  const char* prefix = createType == 1 ? "Đánh quái của " : createType == 2 ? "Phiêu lưu của " : "Phòng của ";
  return prefix + myCharName();
}

void typeButtons() {
  label("Kiểu chơi", 222, 142);
  if (!fromRoom() && choice({320, 136, 84, 28}, "ĐỐI KHÁNG", 11, createType == 0)) createType = 0;
  if (choice({408, 136, 84, 28}, "ĐÁNH QUÁI", 11, createType == 1)) {
    createType = 1;
    if (!towerInfo.is_object()) requestTower();
  }
  // The adventure button is hidden only while the channel is open and the player is not in it.
  if ((!rpgChannelOpen() || rpgChannel) && choice({496, 136, 84, 28}, "PHIÊU LƯU", 11, createType == 2)) {
    createType = 2;
    // Versus sizes reach 8 but adventure rooms stop at 4, so 6 or 8 falls back to 4 while 2 is
    // kept.
    if (createCap >= 5) createCap = 4;
    requestTower();
  }
}

void modeButtons() {
  label("Chế độ", 222, 222);
  if (choice({320, 216, 80, 28}, "Tự do", 12, createMode == "FFA")) createMode = "FFA";
  if (choice({406, 216, 80, 28}, "Đội", 12, createMode == "TEAM")) {
    createMode = "TEAM";
    // The smallest team match is 2vs2, so a size of 2 rises to 4, while 6 stays 6.
    createCap = std::max(createCap, 4);
  }
  if (choice({492, 216, 88, 28}, "Hải Cẩu", 12, createMode == "SEAL")) createMode = "SEAL";
}

void countButtons() {
  const bool team = createMode == "TEAM";
  label(team ? "Số đội" : "Số người", 222, 262);
  int x = 320;
  // createCap counts players, not teams: team mode offers 4, 6 and 8, shown as 2vs2, 3vs3 and
  // 4vs4, and the other modes start at 2.
  for (int n = team ? 4 : 2; n <= 8; n += 2, x += 64) {
    const std::string text = team ? std::to_string(n / 2) + "vs" + std::to_string(n / 2) : std::to_string(n);
    if (choice({x, 256, 58, 28}, text, 12, createCap == n)) createCap = n;
  }
}

// The family after (step +1) or before (-1) createOfam; "*" past either end.
std::string stepFamily(int step) {
  const int c = omapsCat.is_array() ? static_cast<int>(omapsCat.size()) : 0;
  // -1 means that createOfam is not in the catalogue, which is also the case while the catalogue
  // is empty.
  int i = -1;
  for (int k = 0; k < c; ++k)
    if (jsonnum::at(omapsCat[k], "id") == createOfam) i = k;
  // "*" acts as one more stop in a ring. With three families, going left from "*" gives 3 - 1 = 2,
  // the last one, and going right gives -1 + 1 = 0, the first; left from 0 gives -1 and so "*"
  // again.
  const int to = step < 0 ? (i < 0 ? c : i) - 1 : i + 1;
  if (to < 0 || to >= c) return "*";
  return jsonnum::str(omapsCat[to], "id", "*");
}

std::string terrainLabel() {
  const int t = std::clamp(createTerrain, 0, kVillageCount - 1);
  // A negative layout stands for a random one; the others count from 0 and are shown from 1.
  const std::string layout =
      createLayout < 0 ? " · ngẫu nhiên" : std::string(" ").append(std::to_string(createLayout + 1));
  return terrainNames[t] + layout;
}

void mapRow() {
  label("Bản đồ", 222, 302);
  sendOmaps();
  // A non-empty createOfam puts the row in family mode; an empty one makes it step through the
  // terrains instead.
  const bool families = !createOfam.empty();
  if (families) {
    const bool any = omapsCat.is_array() && !omapsCat.empty();
    const int step = arrows(296, any, any);
    if (step != 0) {
      createOfam = stepFamily(step);
      // The chosen map belonged to the family just left, and both are sent together.
      createOmap.clear();
    }
  } else if (const int step = arrows(296, true, true); step != 0) {
    // Adding kVillageCount before the modulo keeps the sum from going negative, so a step left
    // from 0 lands on the last terrain.
    createTerrain = (std::clamp(createTerrain, 0, kVillageCount - 1) + kVillageCount + step) % kVillageCount;
    createLayout = -1;
  }
  const std::string text = (families ? omapChoiceLabel() : terrainLabel()) + " ▾";
  if (!valueBox(296, text, 13, kWhite, true)) return;
  if (families) {
    chooseMapOpen(true, createOfam);
  } else {
    pickForCreate = true;
    terrainView = true;
    terrainSel = createTerrain;
    openDialog(Dialog::ChooseMap);
    // The click is used up here, so nothing later in this frame can take it as well.
    in.click = false;
  }
}

json versusMessage() {
  const int t = std::clamp(createTerrain, 0, kVillageCount - 1);
  return {{"t", "room_create"},
          {"name", roomNameField.text.empty() ? "Phòng của " + myCharName() : roomNameField.text},
          {"mode", createMode},
          {"cap", createCap},
          {"map", VILLAGES[t][0]},
          {"layout", createLayout},
          {"password", roomPwField.text},
          {"ofam", createOfam},
          {"omap", createOmap}};
}

void versusSection() {
  // A room holds at least two; an unset size starts at four.
  if (createCap < 2) createCap = 4;
  // Mode, size and map, then the password.
  modeButtons();
  countButtons();
  mapRow();
  // Stopping here also keeps an Enter or a click of this same frame from sending the room while
  // the chooser is opening.
  if (modal != Dialog::RoomCreate) return;  // handed over to a chooser
  label("Mật khẩu", 222, 342);
  roomPwField.password = true;
  field(roomPwField, {320, 336, 260, 28}, "(tuỳ chọn)");
  // Create, or Enter in a field.
  if (textButton({240, 404, 150, 40}, "TẠO", 5, 15, true, true) || fieldEnter()) {
    net.send(versusMessage());
    closeDialog();
    setFocus(nullptr);
    return;
  }
  if (textButton({410, 404, 150, 40}, "HUỶ", 3, 15, true, true) || in.escape) {
    closeDialog();
    setFocus(nullptr);
    // Escape is consumed so that it closes this dialog and nothing else later in the frame.
    in.escape = false;
  }
}

}  // namespace

void label(const char* text, int x, int y) { gfx.text(text, x, y, 12, kWhite, true); }

bool choice(SDL_Rect r, const std::string& text, int font, bool selected, bool enabled) {
  // The narrow buttons take a size or two smaller rather than a cut label.
  return textButton(r, text, selected ? 6 : 3, font, enabled, true);
}

// x 450 is the middle of the value column, which runs from 320 to 580.
void note(const std::string& text, int y, int size, Color ink, bool bold, int maxW) {
  gfx.text(text, 450, y, size, ink, bold, 1, maxW);
}

int arrows(int y, bool canLeft, bool canRight) {
  if (textButton({320, y, 32, 28}, "<", 3, 14, canLeft, true)) return -1;
  if (textButton({548, y, 32, 28}, ">", 3, 14, canRight, true)) return 1;
  return 0;
}

bool valueBox(int y, const std::string& text, int size, Color ink, bool clickable) {
  // The box spans 356 to 544, leaving 4 pixels to the arrow on each side.
  const SDL_Rect r{356, y, 188, 28};
  const bool hover = clickable && mouseIn(r);
  gfx.round(r, 5, hover ? kBoxHover : kBox);
  gfx.text(text, 450, y + 5, size, ink, true, 1, 184);
  return clickable && clickArea(r, true);
}

void capAndPassword() {
  if (fromRoom()) return;
  label("Số người", 222, 330);
  // The versus section may have left 6 or 8 here, which none of the four buttons could show as
  // selected.
  if (createCap >= 5) createCap = 4;
  for (int n = 1; n <= 4; ++n)
    if (choice({320 + 64 * (n - 1), 324, 58, 28}, std::to_string(n), 12, createCap == n)) createCap = n;
  label("Mật khẩu", 222, 368);
  roomPwField.password = true;
  field(roomPwField, {320, 362, 260, 28}, "(tuỳ chọn)");
}

// Callers add the stage itself, as "stage" or "vmap". The size is clamped again because from a
// room capAndPassword returns before correcting it.
json stageRequest(const std::string& prefix) {
  return {{"t", fromRoom() ? "room_monsel" : "room_create"},
          {"name", roomNameField.text.empty() ? prefix + myCharName() : roomNameField.text},
          {"mode", "BOSS"},
          {"cap", std::clamp(createCap, 1, 4)},
          {"map", "village"},
          {"password", roomPwField.text}};
}

void field(TextField& f, SDL_Rect r, const std::string& placeholder) {
  // The flag is only ever raised here, so a box drawn later cannot wipe out an Enter pressed in an
  // earlier one.
  if (textInputBox(f, r, placeholder, true, kWhite, kFieldInk)) enterInField = true;
}

bool fieldEnter() { return enterInField; }

// On confirm the dialog is left open for the caller to send and close, since the monster section
// may still have no map to send. Cancel is handled in full here and returns false, the same as no
// input.
bool confirmCancel(bool enabled) {
  if (textButton({240, 412, 150, 40}, fromRoom() ? "CHỌN" : "TẠO", 5, 15, enabled, true)) return true;
  // Enter has to respect `enabled` too, or it would confirm a stage the button refuses.
  if (enabled && enterInField) return true;
  if (textButton({410, 412, 150, 40}, "HUỶ", 3, 15, true, true) || in.escape) {
    closeDialog();
    setFocus(nullptr);
    in.escape = false;
  }
  return false;
}

void drawInline() {
  enterInField = false;
  // From a room the dialog only picks a boss stage, so it starts on the monsters.
  drawNoticeDialog({200, 100, 400, 370}, fromRoom() ? "CHỌN ẢI · BOSS" : "TẠO PHÒNG");
  if (fromRoom() && createType == 0) createType = 1;
  // Versus, monsters or adventure.
  typeButtons();
  // A room already made keeps its name.
  if (!fromRoom()) {
    label("Tên phòng", 222, 182);
    field(roomNameField, {320, 176, 260, 28}, defaultName());
  }
  // The chosen type's own rows.
  if (createType == 1)
    monsterSection();
  else if (createType == 2)
    adventureSection();
  else
    versusSection();
}

}  // namespace createdlg

void roomCreateInlineDraw() { createdlg::drawInline(); }
