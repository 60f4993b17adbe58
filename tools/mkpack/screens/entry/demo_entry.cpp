// Generated art of the login screen and the channel select: framed boxes,
// bubbles and labels written with a system font when one is found.
#include "mkpack/screens/entry/entry.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace mkpack {

namespace {

using Rgba = SDL_Color;

const Rgba kEntryGold{255, 214, 107, 255};
const Rgba kEntryNavy{12, 30, 66, 245};
const Rgba kEntryWhite{255, 255, 255, 255};

// A font for the labels baked into the art; null when the machine has none.
class Fonts {
 public:
  // Records whether SDL_ttf can be used and whether this object started it. If it was already
  // running, owned stays false and the destructor leaves it running for whoever started it.
  Fonts() {
    if (TTF_WasInit()) {
      ready = true;
    } else {
      ready = owned = TTF_Init() == 0;
    }
  }
  // Fonts have to be closed before TTF_Quit. Sizes that failed to open are cached as null and are
  // skipped here. Since the cached fonts are closed here, an instance must have a single owner,
  // and the helpers take it by reference.
  ~Fonts() {
    for (auto& [size, f] : cache)
      if (f) TTF_CloseFont(f);
    if (owned) TTF_Quit();
  }
  // Returns the font for a point size, opened on first use, or null. The pointer belongs to this
  // object, so callers must not close it or keep it longer than the object lives.
  TTF_Font* get(int size) {
    if (!ready) return nullptr;
    auto it = cache.find(size);
    if (it != cache.end()) return it->second;
    TTF_Font* f = nullptr;
    for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"})
      if (!f) f = TTF_OpenFont(path, size);
    // A failed lookup is stored too, so a machine without these fonts tries the paths once per
    // size and not once per label.
    cache[size] = f;
    return f;
  }

 private:
  bool ready = false, owned = false;
  std::map<int, TTF_Font*> cache;
};

void fillC(SDL_Surface* s, int x, int y, int w, int h, Rgba c) { fill(s, x, y, w, h, c.r, c.g, c.b, c.a); }

// Paints the whole rectangle in the edge colour, then the body over it, leaving a two-pixel rim.
// Width and height must exceed 4 for any body to remain.
void entryBox(SDL_Surface* s, int x, int y, int w, int h, Rgba edge, Rgba body) {
  fillC(s, x, y, w, h, edge);
  fillC(s, x + 2, y + 2, w - 4, h - 4, body);
}

// Paints a disc as horizontal runs, 2r + 1 pixels across. With r = 18 the middle row has half = 18
// and is 37 wide, while the top and bottom rows are a single pixel. The root never sees a negative
// number because y stays within -r..r.
void entryDisc(SDL_Surface* s, int cx, int cy, int r, Rgba c) {
  for (int y = -r; y <= r; ++y) {
    int half = static_cast<int>(std::sqrt(static_cast<double>(r * r - y * y)));
    fillC(s, cx - half, cy + y, 2 * half + 1, 1, c);
  }
}

// Writes `text` centred on cx with its top at y.
void label(Fonts& fonts, SDL_Surface* s, const std::string& text, int size, int cx, int y, Rgba c) {
  TTF_Font* f = fonts.get(size);
  // Without a font the label is simply left out; the box around it and its sheet are still
  // produced.
  if (!f || text.empty()) return;
  SDL_Surface* t = TTF_RenderUTF8_Blended(f, text.c_str(), c);
  if (!t) return;
  // Half the rendered width is taken off cx, so a text 61 pixels wide centred on 100 starts at 70.
  SDL_Rect dst{cx - t->w / 2, y, t->w, t->h};
  // Blending mixes the smooth glyph edges with the box underneath and keeps the text's transparent
  // background from covering it.
  SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(t, nullptr, s, &dst);
  SDL_FreeSurface(t);
}

// Builds one manifest frame. r and b are one past the last pixel, so neighbouring frames share a
// border value; ax and ay are the pivot, by default the top left corner.
json frameAt(int l, int t, int w, int h, int ax = 0, int ay = 0) {
  return json{{"l", l}, {"t", t}, {"r", l + w}, {"b", t + h}, {"ax", ax}, {"ay", ay}};
}

// Encodes the surface, frees it and records its frames, so the caller must not touch s afterwards.
// The image path and the manifest key come from the same name. A name used twice would append two
// images but keep one manifest entry, so names must differ.
void put(std::vector<Entry>& out, json& manifest, const std::string& sheet, SDL_Surface* s, const json& frames) {
  out.push_back({"sprites/" + sheet + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[sheet] = {{"frames", frames}};
}

// A four-state button (normal, pressed, disabled, hover) with a label.
void entryButton(Fonts& fonts, std::vector<Entry>& out, json& manifest, const std::string& sheet,
                 const std::string& text, int w, int h, Rgba base, int size) {
  SDL_Surface* s = newSurface(4 * w, h);
  // The pressed body halves the base and the hovered one adds 50 up to the limit of 255: {240,
  // 160, 40} gives {120, 80, 20} and {255, 210, 90}. The disabled grey ignores the base.
  const Rgba bodies[4] = {base,
                          {Uint8(base.r / 2), Uint8(base.g / 2), Uint8(base.b / 2), 255},
                          {110, 110, 110, 255},
                          {Uint8(std::min(255, base.r + 50)), Uint8(std::min(255, base.g + 50)),
                           Uint8(std::min(255, base.b + 50)), 255}};
  json frames = json::array();
  for (int i = 0; i < 4; ++i) {
    entryBox(s, i * w, 0, w, h, kEntryGold, bodies[i]);
    // The label's top is estimated from the font size, not from the rendered height: h = 32 and
    // size = 12 give y = 8.
    label(fonts, s, text, size, i * w + w / 2, (h - size) / 2 - 2, i == 2 ? Rgba{200, 200, 200, 255} : kEntryWhite);
    frames.push_back(frameAt(i * w, 0, w, h));
  }
  put(out, manifest, sheet, s, frames);
}

void loginArt(Fonts& fonts, std::vector<Entry>& out, json& manifest) {
  // The table shows through the window (275, 366, 250, 139) with its pivot
  // at (188, 366): its visible part starts 87 pixels in.
  SDL_Surface* table = newSurface(430, 139);
  entryBox(table, 87, 0, 250, 139, kEntryGold, kEntryNavy);
  fillC(table, 89, 2, 246, 14, {30, 70, 140, 255});
  // The centre 212 is 87 + 125, the middle of the visible 250 pixels and not of the 430-pixel
  // surface.
  label(fonts, table, "ĐĂNG NHẬP", 11, 212, 2, kEntryWhite);
  label(fonts, table, "Tài khoản", 12, 160, 51, kEntryWhite);
  label(fonts, table, "Mật khẩu", 12, 160, 76, kEntryWhite);
  // The fields are 25 pixels apart, as are their labels, and each field starts 3 pixels above its
  // label. Move a label and its field together.
  entryBox(table, 213, 48, 95, 23, {120, 170, 230, 255}, {236, 244, 255, 255});
  entryBox(table, 213, 73, 95, 23, {120, 170, 230, 255}, {236, 244, 255, 255});
  put(out, manifest, "V/LoginStage/LO_LogTable00", table, json::array({frameAt(0, 0, 430, 139)}));

  entryButton(fonts, out, manifest, "V/LoginStage/LO_BtLogPW", "Quên mật khẩu", 104, 32, {60, 110, 170, 255}, 10);
  entryButton(fonts, out, manifest, "V/LoginStage/LO_BtLogNewId", "Tạo tài khoản", 104, 32, {60, 110, 170, 255}, 10);
  entryButton(fonts, out, manifest, "V/LoginStage/LO_BtLogOk", "Đăng nhập", 104, 32, {40, 150, 70, 255}, 12);
  entryButton(fonts, out, manifest, "V/LoginStage/LO_BtLogExit", "Thoát", 104, 32, {170, 50, 50, 255}, 12);

  SDL_Surface* wait = newSurface(248, 240);
  entryBox(wait, 0, 0, 248, 240, kEntryGold, kEntryNavy);
  put(out, manifest, "V/LoginStage/Dlg_LO-Wait", wait, json::array({frameAt(0, 0, 248, 240)}));

  // The spinning bomb: a water bomb whose highlight goes round.
  SDL_Surface* bomb = newSurface(4 * 48, 48);
  json frames = json::array();
  for (int i = 0; i < 4; ++i) {
    entryDisc(bomb, i * 48 + 24, 26, 18, {30, 90, 220, 255});
    // The offsets put the highlight upper left, upper right, lower right and lower left, so the
    // frames in order turn it clockwise. Each offset keeps the small disc inside the large one.
    const int hx[4] = {-8, 6, 8, -6}, hy[4] = {-8, -8, 6, 6};
    entryDisc(bomb, i * 48 + 24 + hx[i], 26 + hy[i], 5, {200, 240, 255, 255});
    // The fuse comes after the disc because its last rows overlap the disc's top. The pivot set
    // below is the middle of the cell, two pixels above the disc's centre.
    fillC(bomb, i * 48 + 22, 2, 4, 8, {255, 170, 60, 255});
    frames.push_back(frameAt(i * 48, 0, 48, 48, 24, 24));
  }
  put(out, manifest, "Bomb/Bomb00", bomb, frames);
}

// The backdrop of the channel select: a sky over a green field.
void channelBackdrop(Fonts&, std::vector<Entry>& out) {
  SDL_Surface* bg = newSurface(800, 600);
  // The sky is painted in bands four rows high, blending from (40, 120, 200) at the top; halfway
  // down, f = 0.5 gives (85, 165, 220). The field then covers the bands from row 470 down.
  for (int y = 0; y < 600; y += 4) {
    float f = y / 600.0f;
    fillC(bg, 0, y, 800, 4, {Uint8(40 + 90 * f), Uint8(120 + 90 * f), Uint8(200 + 40 * f), 255});
  }
  fillC(bg, 0, 470, 800, 130, {70, 150, 70, 255});
  entryBox(bg, 390, 130, 404, 440, {255, 214, 107, 255}, {240, 232, 205, 255});
  // The backdrop is a plain image outside the sprites folder. It has no frames, so nothing goes
  // into the manifest.
  out.push_back({"game/bg/SelectServerStage/XKStage_Renew.jpg", png(bg)});
  SDL_FreeSurface(bg);
}

// One carousel picture per frame: the mode's name on a coloured card.
void modeCards(Fonts& fonts, std::vector<Entry>& out, json& manifest, const std::string& sheet, int n, int w,
               Rgba colour, const std::string& text, int size) {
  SDL_Surface* s = newSurface(n * w, 120);
  json frames = json::array();
  for (int i = 0; i < n; ++i) {
    // Odd frames place the card and its text 3 pixels lower. The frame rectangles do not move, so
    // playing them in order makes the card bob inside a fixed cell.
    int lift = (i % 2) * 3;
    entryBox(s, i * w + 4, 8 + lift, w - 8, 100, kEntryGold, colour);
    label(fonts, s, text, size, i * w + w / 2, 46 + lift, kEntryWhite);
    frames.push_back(frameAt(i * w, 0, w, 120));
  }
  put(out, manifest, sheet, s, frames);
}

void carouselArt(Fonts& fonts, std::vector<Entry>& out, json& manifest) {
  const std::string a = "V/SelectServerStage/";
  const Rgba xk{30, 100, 200, 255}, hc{200, 80, 140, 255};
  // Each tuple yields five sheets whose names end in the mode string. The wide cards show the
  // Vietnamese name, the 117-pixel ones the mode string itself.
  for (auto [mode, colour, name] : {std::tuple{"XK", xk, "BÓNG NƯỚC"}, std::tuple{"HC", hc, "TÌM ĐIỂM KHÁC"}}) {
    modeCards(fonts, out, manifest, a + "CH_GameMode_Normal_" + mode, 2, 223, colour, name, 16);
    modeCards(fonts, out, manifest, a + "CH_GameMode_Poping_" + mode, 10, 223, colour, name, 16);
    modeCards(fonts, out, manifest, a + "CH_GameMode_Blur_" + mode, 5, 223, colour, name, 16);
    // The Back cards use half the mode's colour and otherwise match the BackBtn cards in frame
    // count, size and text.
    Rgba dim{Uint8(colour.r / 2), Uint8(colour.g / 2), Uint8(colour.b / 2), 255};
    modeCards(fonts, out, manifest, a + "CH_GameMode_Back_" + mode, 6, 117, dim, mode, 14);
    modeCards(fonts, out, manifest, a + "CH_GameMode_BackBtn_" + mode, 6, 117, colour, mode, 14);
  }
  entryButton(fonts, out, manifest, a + "CH_bt_GameModeSelectLeftArrow", "◀", 28, 34, {240, 160, 40, 255}, 14);
  entryButton(fonts, out, manifest, a + "CH_bt_GameModeSelectRightArrow", "▶", 28, 34, {240, 160, 40, 255}, 14);
  // The logo consists of text alone, so without a font nothing is painted on it, but its sheet and
  // frame still exist.
  SDL_Surface* logo = newSurface(300, 70);
  label(fonts, logo, "TÌM ĐIỂM KHÁC NHAU", 22, 150, 20, {255, 214, 64, 255});
  put(out, manifest, a + "CH_Logo_HC", logo, json::array({frameAt(0, 0, 300, 70)}));
}

// Tabs: 0 normal, 2 closed, 3 selected (wider and taller), 4-7 hovered.
void entryTabArt(Fonts& fonts, std::vector<Entry>& out, json& manifest) {
  const std::string a = "V/SelectServerStage/";
  const std::pair<const char*, const char*> tabs[] = {
      {"Novice", "TẬP SỰ"}, {"Free", "TỰ DO"}, {"Ladder", "SIÊU CẤP"}, {"Special", "ĐẶC BIỆT"}, {"Event", "SỰ KIỆN"}};
  // Each suffix names two sheets, a tab strip and a channel bar. The bars are painted alike for
  // the five suffixes.
  for (auto [suffix, text] : tabs) {
    SDL_Surface* s = newSurface(8 * 100, 56);
    json frames = json::array();
    for (int i = 0; i < 8; ++i) {
      const int x = i * 100;
      // The selected tab fills its whole 100 x 56 cell. The others use 71 pixels of a cell that is
      // still 100 wide, so the left edge is i * 100 for any frame.
      if (i == 3) {
        entryBox(s, x, 0, 100, 56, kEntryGold, {250, 190, 60, 255});
        label(fonts, s, text, 13, x + 50, 6, {90, 40, 0, 255});
        frames.push_back(frameAt(x, 0, 100, 56));
        continue;
      }
      Rgba body = i == 2 ? Rgba{120, 130, 140, 255} : i >= 4 ? Rgba{70, 150, 240, 255} : Rgba{40, 110, 200, 255};
      entryBox(s, x, 24, 71, 28, kEntryGold, body);
      label(fonts, s, text, 11, x + 35, 30, i == 2 ? Rgba{200, 205, 210, 255} : kEntryWhite);
      // The frame starts at row 0 although the box starts at row 24. The empty rows on top keep
      // the smaller tabs low when drawn at the same height as the selected one, whose bottom
      // reaches 4 pixels further.
      frames.push_back(frameAt(x, 0, 71, 52));
    }
    put(out, manifest, a + "CH_Tab_" + suffix, s, frames);

    SDL_Surface* bar = newSurface(384, 34);
    entryBox(bar, 0, 0, 384, 34, {200, 150, 50, 255}, {255, 226, 150, 255});
    put(out, manifest, a + "CH_ChBar_" + suffix, bar, json::array({frameAt(0, 0, 384, 34)}));
  }
}

void listArt(Fonts& fonts, std::vector<Entry>& out, json& manifest) {
  const std::string a = "V/SelectServerStage/";
  SDL_Surface* s = newSurface(4 * 162, 52);
  // The states follow the order of entryButton, but the sheet is built by hand because it needs
  // the strip and carries no baked label.
  const Rgba bodies[4] = {{40, 110, 200, 255}, {20, 60, 120, 255}, {110, 110, 110, 255}, {70, 150, 240, 255}};
  json frames = json::array();
  for (int i = 0; i < 4; ++i) {
    entryBox(s, i * 162, 0, 162, 52, kEntryGold, bodies[i]);
    // A light strip under the name carries the gauge and the dark count.
    fillC(s, i * 162 + 4, 30, 154, 18, {225, 238, 252, 255});
    frames.push_back(frameAt(i * 162, 0, 162, 52));
  }
  put(out, manifest, a + "CH_Bt_Channel", s, frames);

  // Gauge cells: six filling ones, then six of a full channel.
    SDL_Surface* cells = newSurface(12 * 6, 12);
  frames = json::array();
  for (int i = 0; i < 12; ++i) {
    // Red rises by 25 per cell from 60 to 185, turning the green towards yellow. The formula is
    // used for the first six cells only, so it stays within a byte.
    Rgba c = i < 6 ? Rgba{Uint8(60 + 25 * i), 190, 90, 255} : Rgba{230, 70, 60, 255};
    fillC(cells, i * 6, 0, 6, 12, c);
    // The pivot sits right of the cell, so a full gauge ends clear of the count.
    frames.push_back(frameAt(i * 6, 0, 6, 12, 8, 0));
  }
  put(out, manifest, a + "CH_Bar_User", cells, frames);

  entryButton(fonts, out, manifest, a + "CH_Bt_Left", "◀", 28, 24, {240, 160, 40, 255}, 12);
  entryButton(fonts, out, manifest, a + "CH_Bt_Right", "▶", 28, 24, {240, 160, 40, 255}, 12);
  SDL_Surface* plate = newSurface(28, 20);
  entryBox(plate, 0, 0, 28, 20, {200, 150, 50, 255}, {255, 240, 200, 255});
  put(out, manifest, a + "CH_NuBg", plate, json::array({frameAt(0, 0, 28, 20)}));

  // Page numbers: frame n normal, 10 + n hovered, 20 + n current, 30 + n
  // beyond the last page.
  SDL_Surface* nums = newSurface(40 * 12, 16);
  frames = json::array();
  const Rgba inks[4] = {{60, 40, 10, 255}, {200, 90, 0, 255}, {220, 30, 30, 255}, {190, 190, 190, 255}};
  // The tens of i choose the ink and the units the digit: frame 23 is a 3 in inks[2], centred on
  // 23 * 12 + 6 = 282.
  for (int i = 0; i < 40; ++i) {
    int n = i % 10;
    // Digits outside 1 to 5 are left blank but still get a frame, since skipping them would shift
    // the numbering of the later states.
    if (n >= 1 && n <= 5) label(fonts, nums, std::to_string(n), 12, i * 12 + 6, 0, inks[i / 10]);
    frames.push_back(frameAt(i * 12, 0, 12, 16));
  }
  put(out, manifest, a + "CH_Bt_ChNum", nums, frames);
}

}  // namespace

void addEntryScreenArt(std::vector<Entry>& out, json& manifest) {
  // One object serves the helpers below, so a size opened for one sheet is reused by the next. It
  // closes its fonts on return, after the last label has been drawn.
  Fonts fonts;
  loginArt(fonts, out, manifest);
  channelBackdrop(fonts, out);
  carouselArt(fonts, out, manifest);
  entryTabArt(fonts, out, manifest);
  listArt(fonts, out, manifest);
}

}  // namespace mkpack
