// The demo pack's art of the dialogs the modal layer draws itself: the
// small notice frame of the questions and the wait box, the stretched help
// frame, the global menu with its highlights and icons, the giftcode prompt
// and the character ability tooltip of the waiting room.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/dialogs/dialogs.h"

namespace mkpack {

namespace {

const Rgb kEdge{255, 214, 107}, kBody{14, 40, 92, 245}, kInk{255, 255, 255};

// A rounded-looking box: the edge colour with a body `rim` pixels inside.
void panel(SDL_Surface* s, int x, int y, int w, int h, Rgb edge, Rgb body, int rim) {
  fill(s, x + 1, y, w - 2, h, edge.r, edge.g, edge.b, edge.a);
  fill(s, x, y + 1, w, h - 2, edge.r, edge.g, edge.b, edge.a);
  fill(s, x + rim, y + rim, w - 2 * rim, h - 2 * rim, body.r, body.g, body.b, body.a);
}

json cellAt(int l, int t, int w, int h) { return json{{"l", l}, {"t", t}, {"r", l + w}, {"b", t + h}, {"ax", 0}, {"ay", 0}}; }

void store(std::vector<Entry>& out, json& manifest, const std::string& name, SDL_Surface* s, json frames) {
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", std::move(frames)}};
}

// One picture of w x h as a single-frame sheet, painted by draw.
template <class Draw>
void picture(std::vector<Entry>& out, json& manifest, const std::string& name, int w, int h, Draw draw) {
  if (manifest.contains(name)) return;
  SDL_Surface* s = newSurface(w, h);
  draw(s);
  store(out, manifest, name, s, json::array({cellAt(0, 0, w, h)}));
}

void noticeArt(std::vector<Entry>& out, json& manifest) {
  // The questions' frame: text area in the middle, the buttons' row below.
  picture(out, manifest, "V/Etc/Dlg_Notice_Ret", 296, 250, [](SDL_Surface* s) {
    panel(s, 0, 0, 296, 250, kEdge, kBody, 3);
    panel(s, 14, 64, 268, 128, {60, 110, 180}, {8, 26, 62, 245}, 1);
  });
  // The stretched frame: its source pieces sit where the nine-piece reader
  // takes them (corners 20 wide, bands at 36 and 196).
  picture(out, manifest, "V/Etc/Dlg_Notice", 322, 254, [](SDL_Surface* s) {
    panel(s, 0, 0, 322, 254, kEdge, kBody, 3);
    fill(s, 3, 3, 316, 31, 22, 70, 150);
  });
}

void menuArt(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  picture(out, manifest, "V/GlobalUI/MenuDlg_Back_3", 119, 273, [](SDL_Surface* s) {
    panel(s, 0, 0, 119, 273, kEdge, {16, 44, 96, 240}, 2);
    // Separators above "Tin nhắn" and "Quay lại".
    fill(s, 8, 138, 103, 1, 255, 214, 107, 160);
    fill(s, 8, 216, 103, 1, 255, 214, 107, 160);
  });
  const int heights[3] = {37, 25, 25};
  for (int k = 0; k < 3; ++k)
    picture(out, manifest, "V/GlobalUI/MenuDlg_Back0" + std::to_string(k), 118, heights[k], [&](SDL_Surface* s) {
      panel(s, 1, 0, 117, heights[k], {120, 170, 240}, {50, 100, 190, 230}, 1);
    });
  // Icons: 1 messages, 2 settings, 3 help, 4 back, 5 exit.
  const char* const marks[6] = {"", "@", "*", "?", "<", "x"};
  for (int disabled = 0; disabled < 2; ++disabled) {
    const std::string name = disabled ? "V/GlobalUI/MenuIconDisable" : "V/GlobalUI/MenuIcon";
    if (manifest.contains(name)) continue;
    SDL_Surface* s = newSurface(6 * 20, 18);
    json frames = json::array();
    for (int i = 0; i < 6; ++i) {
      const Rgb body = disabled ? Rgb{90, 100, 120} : Rgb{60, 150, 230};
      panel(s, i * 20 + 1, 0, 18, 18, disabled ? Rgb{140, 150, 170} : kEdge, body, 1);
      font.write(s, marks[i], 12, {i * 20 + 1, 0, 18, 18}, disabled ? Rgb{170, 180, 200} : kInk);
      frames.push_back(cellAt(i * 20, 0, 20, 18));
    }
    store(out, manifest, name, s, frames);
  }
}

void giftcodeArt(std::vector<Entry>& out, json& manifest) {
  // Dark band behind the label and the field, light below for the hint.
  picture(out, manifest, "V/Lobby/Dlg_LB-RoomPw", 324, 160, [](SDL_Surface* s) {
    panel(s, 0, 0, 324, 160, kEdge, {226, 238, 252, 250}, 3);
    fill(s, 3, 3, 318, 22, 22, 70, 150);
    fill(s, 3, 36, 318, 32, 14, 40, 92);
  });
}

// The ability tooltip: frame 2 the card, frame 4 its title band, frames 26
// and 27 the pips of the default and the highest level.
void abilityArt(std::vector<Entry>& out, json& manifest) {
  const std::string name = "V/Prepare/PRE_Ability";
  if (manifest.contains(name)) return;
  SDL_Surface* s = newSurface(236, 142 + 24 + 10);
  panel(s, 0, 0, 236, 142, {20, 60, 120}, {236, 244, 255}, 2);
  panel(s, 0, 142, 236, 24, {20, 60, 120}, {40, 90, 170}, 2);
  panel(s, 0, 166, 8, 8, {20, 60, 120}, {40, 150, 255}, 1);
  panel(s, 10, 166, 8, 8, {20, 60, 120}, {255, 190, 60}, 1);
  json frames = json::array();
  for (int i = 0; i < 28; ++i) {
    if (i == 2)
      frames.push_back(cellAt(0, 0, 236, 142));
    else if (i == 4)
      frames.push_back(cellAt(0, 142, 236, 24));
    else if (i == 26 || i == 27)
      frames.push_back(cellAt(i == 26 ? 0 : 10, 166, 8, 8));
    else
      frames.push_back(cellAt(20, 166, 1, 1));  // unused: a transparent pixel
  }
  store(out, manifest, name, s, frames);
}

}  // namespace

void addModalsDemo(std::vector<Entry>& out, json& manifest) {
  LabelFont font;
  noticeArt(out, manifest);
  menuArt(font, out, manifest);
  giftcodeArt(out, manifest);
  abilityArt(out, manifest);
}

}  // namespace mkpack
