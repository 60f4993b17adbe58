// The demo pack's art of the mail window, the whisper dialog, the block
// list and the player menu.
#include <algorithm>
#include <functional>
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/community/community.h"

namespace mkpack {

namespace {


// Paints each picture frame by frame on one wide surface, encodes it as PNG into the entry list
// and records the frames' rectangles in the manifest. The buttons, tabs and single panels all go
// through mailSheet, which calls a drawing function once per frame with the frame's index and left
// edge. Drawing must add that left edge to its x coordinates, or later frames land on the first.
// One font, made in addMailDemo, serves the labels.
json mailCell(int l, int w, int h) { return json{{"l", l}, {"t", 0}, {"r", l + w}, {"b", h}, {"ax", 0}, {"ay", 0}}; }

// The edge colour fills the whole rectangle first and the body then covers all but a 2 px rim, so
// a 12 by 9 icon keeps an 8 by 5 body.
void mailBox(SDL_Surface* s, int x, int y, int w, int h, Rgb edge, Rgb body) {
  fill(s, x, y, w, h, edge.r, edge.g, edge.b, edge.a);
  fill(s, x + 2, y + 2, w - 4, h - 4, body.r, body.g, body.b, body.a);
}

// A name already in the manifest is left as it is and nothing is drawn, so the first picture made
// under a name wins. The manifest holds the bare name, while the pack entry adds the sprites/
// folder and .png.
void mailSheet(std::vector<Entry>& out, json& manifest, const std::string& name, int frames, int w, int h,
               const std::function<void(SDL_Surface*, int, int)>& draw) {
  if (manifest.contains(name)) return;
  SDL_Surface* s = newSurface(w * frames, h);
  json cells = json::array();
  for (int i = 0; i < frames; ++i) {
    draw(s, i, i * w);
    // The right edge is exclusive and meets the next cell's left: frame 2 of a 215 px tab runs
    // from 430 to 645.
    cells.push_back(mailCell(i * w, w, h));
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", cells}};
}

Rgb mailShade(Rgb c, int d) {
  // The sum is clamped as an int before the cast, since a uint8_t would wrap: 30 - 50 gives 0, not
  // 236.
  auto f = [d](int v) { return static_cast<uint8_t>(std::max(0, std::min(255, v + d))); };
  return {f(c.r), f(c.g), f(c.b)};
}

void mailButton(LabelFont& font, std::vector<Entry>& out, json& manifest, const std::string& name,
                const std::string& text, int w, Rgb base) {
  mailSheet(out, manifest, name, 4, w, 30, [&](SDL_Surface* s, int i, int x) {
    // Frame 2 is grey whatever the base, with dimmer text; frames 1 and 3 are the base 50 darker
    // and 40 lighter.
    const Rgb body = i == 1 ? mailShade(base, -50) : i == 2 ? Rgb{100, 100, 110} : i == 3 ? mailShade(base, 40) : base;
    mailBox(s, x, 0, w, 30, kGoldRim, body);
    font.write(s, text, 13, {x, 0, w, 30}, i == 2 ? Rgb{200, 200, 200} : Rgb{255, 255, 255});
  });
}

void mailTab(LabelFont& font, std::vector<Entry>& out, json& manifest, const std::string& name,
             const std::string& text) {
  mailSheet(out, manifest, name, 4, 215, 37, [&](SDL_Surface* s, int i, int x) {
    const Rgb body = i == 3 ? Rgb{40, 110, 200} : i == 1 ? Rgb{30, 80, 150} : Rgb{20, 50, 100};
    mailBox(s, x, 0, 215, 37, i == 3 ? kGoldRim : Rgb{90, 130, 190}, body);
    font.write(s, text, 14, {x, 0, 215, 37}, i == 3 ? Rgb{255, 236, 160} : Rgb{207, 228, 255});
  });
}

}  // namespace

void addMailDemo(std::vector<Entry>& out, json& manifest) {
  LabelFont font;
  // The window's frame: tabs at (23, 69) inside it, the page below them.
  mailSheet(out, manifest, "V/NM/Dlg_NM-MsgGlobal", 1, 476, 436, [](SDL_Surface* s, int, int x) {
    mailBox(s, x, 0, 476, 436, kGoldRim, kDeepBlue);
  });
  mailSheet(out, manifest, "V/NM/Dlg_NM-MsgGlobalImg", 1, 476, 270, [](SDL_Surface* s, int, int x) {
    // Only x 36 to 440 and y 14 to 204 are painted; the 66 rows below stay transparent.
    fill(s, x + 36, 14, 404, 190, 22, 60, 120, 230);
  });
  mailTab(font, out, manifest, "V/NM/Dlg_NM-MsgBt_ReceiveTab", "Hộp thư đến");
  mailTab(font, out, manifest, "V/NM/Dlg_NM-MsgBt_SendTab", "Viết thư");
  mailButton(font, out, manifest, "V/NM/Dlg_NM-MsgBt_Send", "Gửi", 100, {30, 140, 70});
  mailButton(font, out, manifest, "V/NM/Dlg_NM-MsgBt_Del", "Xoá", 100, {170, 60, 60});
  mailButton(font, out, manifest, "V/NM/Dlg_NM-MsgBt_DelAll", "Xoá hết", 100, {150, 50, 110});
  mailButton(font, out, manifest, "V/NM/Dlg_NM-MsgBt_Reply", "Trả lời", 100, {40, 110, 190});
  // Envelope icons: closed (unread) and open (read), centred on the pivot.
  mailSheet(out, manifest, "V/NM/Dlg_NM-MsgIcon", 2, 12, 9, [](SDL_Surface* s, int i, int x) {
    mailBox(s, x, 0, 12, 9, {120, 90, 30}, i == 0 ? Rgb{255, 214, 107} : Rgb{190, 200, 215});
  });
  mailSheet(out, manifest, "V/NM/Dlg_NM-MsgImgPopUp", 1, 370, 72, [](SDL_Surface* s, int, int x) {
    mailBox(s, x, 0, 370, 72, kGoldRim, {10, 30, 70, 250});
  });
  mailSheet(out, manifest, "V/NM/Dlg_NM-NoticeDelete", 1, 322, 200, [](SDL_Surface* s, int, int x) {
    mailBox(s, x, 0, 322, 200, kGoldRim, {12, 30, 66, 250});
  });
  // The block list: the list area at (29, 75) and the add row below it.
  mailSheet(out, manifest, "V/Etc/Dlg_RefusalList", 1, 270, 340, [&](SDL_Surface* s, int, int x) {
    mailBox(s, x, 0, 270, 340, kGoldRim, kDeepBlue);
    fill(s, x + 6, 6, 258, 30, 40, 80, 150);
    font.write(s, "Danh sách chặn", 14, {x, 6, 270, 30}, {255, 255, 255});
    fill(s, x + 29, 75, 214, 160, 8, 26, 62, 245);
    // Two small squares at the top and bottom of the list area's right side, painted after it
    // because they overlap it.
    fill(s, x + 223, 75, 19, 18, 60, 110, 180);
    fill(s, x + 223, 218, 19, 18, 60, 110, 180);
  });
  mailButton(font, out, manifest, "V/Etc/Dlg_RefusalListBt_Add", "Thêm", 60, {30, 140, 70});
  mailButton(font, out, manifest, "V/Dialog/Popup_ListDelete", "Bỏ chặn", 80, {170, 60, 60});
}

}  // namespace mkpack
