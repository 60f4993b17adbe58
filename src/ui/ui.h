// The immediate-mode widgets, the edit-field record and the JSON helpers.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/gfx.h"
#include "input/input.h"
#include "json.h"
#include "json_num.h"

// s reduced to letters, digits and "_", Vietnamese letters folded to ASCII.
std::string foldToAlnum(const std::string& s);

// Borderless field (login screens): text padX right of r's left edge and
// textDy below its top. True when f has the focus and Enter was pressed.
bool textInput(TextField& f, SDL_Rect r, int padX, int textDy, bool force);
// The ink of the text typed into the dialogs' light boxed fields.
inline constexpr Color kFieldInk{10, 45, 87, 255};
// Boxed field of screens and dialogs; same result as textInput.
bool textInputBox(TextField& f, SDL_Rect r, const std::string& placeholder, bool force, Color background,
                  Color textColour);
// The not yet delivered input-method text to show inside f.
std::string pendingTextFor(const TextField& f);
// Where the end of `shown` that a box of `room` pixels shows starts: the
// longest tail, cut before a character, that `width` finds no wider than
// `room`, or the first tail shorter than `least` bytes. It is found from
// the tail, by tails of doubling length and then by halving: a long text
// costs measures of about what the box shows, and a tail of more characters
// than a line of `room` can show is never measured, as it never fits.
size_t shownStart(const std::string& shown, int room, size_t least,
                  const std::function<int(const std::string&)>& width);

// ---- hit tests -------------------------------------------------------------

// The one hit test of every screen: whether the pointer of the frame's
// snapshot lies in r, its left and top edges inside, its right and bottom
// edges outside (so that rectangles side by side never both answer).
bool mouseIn(const SDL_Rect& r);
// The same test for another point than the pointer.
bool pointIn(const SDL_Rect& r, int x, int y);

// ---- buttons and UI sounds -----------------------------------------------

// Some control consumed this frame's click; only the match scene clears it.
extern bool clickTaken;
// The next textButton drawn uses skin style 3 and clears this.
extern bool skinAltOnce;

// An invisible button: true on the frame the left button is released in r.
bool clickArea(SDL_Rect r, bool force);
// The button of dialogs and panels (ignores overlayOpen).
bool spriteButton(const std::string& sheet, int x, int y, bool enabled = true, bool selected = false);
// A button of a scene: dead to the mouse while overlayOpen is set.
bool sceneButton(const std::string& sheet, int x, int y, bool enabled = true, bool selected = false);
// A skinned button with a text label ("\n" splits lines); style 6 shows it
// pressed; force reacts although overlayOpen is set.
bool textButton(SDL_Rect r, const std::string& label, int style, int size, bool enabled, bool force);
// Draws a nine-piece button skin (style 0 picks by height); false when it
// cannot be drawn.
bool drawButtonSkin(SDL_Rect r, int frame, int style);

// ---- title look of the entry screens ---------------------------------------

// The animated sky of the entry screens over the whole canvas.
void drawSkyBackdrop();
// The outlined game title centred on x with its top at y, and its subtitle.
void drawTitleLogo(int x, int y, int size);
// The part (srcX, srcY, w, h) of a sheet's frame 0 placed at (dstX, dstY).
void drawSheetPart(const char* sheet, int srcX, int srcY, int w, int h, int dstX, int dstY);
// One band (rows srcY to srcY + h) of a 322-pixel sprite widened to 460
// pixels at x 170.
void drawWideStrip(const char* sheet, int srcY, int h, int dstY);
// Two outlined texts side by side centred as a pair on x 400; the second white.
void drawOutlinedPair(const Color* outline, const std::string& first, Color firstColour, const std::string& second,
                      int y, int size);

// ---- scrollbar -------------------------------------------------------------

// The look of one scrollbar.
struct ScrollStyle {
  const char* upSheet = nullptr;     // null = no up arrow drawn
  const char* downSheet = nullptr;   // null = no down arrow drawn
  const char* thumbSheet = nullptr;  // null or missing = a rounded rectangle
  int32_t disabledFrame = 0;         // arrow frame shown when disabled
  int32_t thumbW = 0;                // 0 = the track's width
  Color thumbColour{};
};

// The scrollbar held for auto-repeat and its step; -1 = none.
extern int32_t scrollHeldId, scrollStep;
// Ticks at which the next repeat step is due.
extern uint32_t scrollRepeatAt;
// The scrollbar whose thumb is dragged (-1 = none) and the grip offset.
extern int32_t scrollDragId, scrollDragOffset;

// A vertical scrollbar writing the caller's position *pos (0 ... maxPos;
// inverted: 0 is the bottom). page is the number of visible rows.
void drawScrollbar(int id, SDL_Rect up, SDL_Rect down, int* pos, SDL_Rect track, int maxPos, int page,
                   const ScrollStyle* style, bool force, bool inverted);

// ---- text layout and wrapping -----------------------------------------------

// One coloured paragraph of a notice dialog.
struct NoticeLine {
  std::string text;
  Color colour;
};

// How a screen breaks a text into lines: every wrapped text of the client
// goes through wrapLines with its own rule, so none walks more of a text
// than its lines can show.
struct WrapRule {
  int size = 12;
  bool bold = false;
  int maxW = 0;              // a line is at most this wide; 0: lines end only at "\n"
  int firstW = 0;            // the first line's width, when it differs (a name drawn before it)
  size_t maxLines = 1;       // the most lines; the text past them is not looked at
  bool newlines = false;     // "\n" ends a line (an empty one too); else it is part of a word
  bool dropCR = false;       // "\r" is left out
  bool keepSpaces = false;   // a run of spaces stays in its line; else words join with one
  bool breakWords = false;   // a word wider than a line is cut into pieces ending in "-"
  bool restOnLast = false;   // the last line carries the rest, for the text layer to cut with "…"
  bool emptyLast = false;    // the text's last line is kept when empty ("a\n" gives "a", "")
};
// The lines of text under the rule: greedy, a word joins its line while the
// line stays within maxW, and a word wider than a line stands alone on one
// (or is cut, with breakWords). Only the start of the text that maxLines
// full lines can show is walked, and no word is kept longer than the
// canvas's widest line: what is drawn of an ordinary text is unchanged.
std::vector<std::string> wrapLines(std::string_view text, const WrapRule& rule);
// The most lines of lineH pixels the canvas shows.
size_t canvasLines(int lineH);

// Draws text wrapped at spaces to maxW, lines lineH apart; the last of
// maxLines (0 or less = no limit) lines carries the rest, cut with "…".
void drawWrappedText(const std::string& text, int x, int y, int maxW, int size, Color colour, int lineH,
                     int maxLines);
// The lines of text wrapped to maxW (measured bold), newlines honoured.
std::vector<std::string> wrapText(const std::string& text, int size, int maxW);
// Draws at most maxLines lines of wrapText.
void drawTextWrapped(const std::string& text, int x, int y, int maxW, int maxLines, Color colour, int size);
// Wraps and draws [first, last) centred in the notice dialogs' text area.
void buildNoticeLines(const NoticeLine* first, const NoticeLine* last);

// ---- dialog pieces -------------------------------------------------------------

// The question of the confirmation dialog (Dialog::Confirm).
extern std::string confirmTitle, confirmText, confirmLabel;
// Exactly one of them runs when the question is answered.
extern std::function<void()> onConfirm, onCancel;
// Ticks when the question was opened.
extern uint32_t confirmOpenedAt;
// The open question is the match-exit question.
extern bool exitAskOpen;

// Dims the canvas and draws the notice frame with its title.
void drawNoticeDialog(SDL_Rect r, const std::string& title);
// Opens the yes/no question (Dialog::Confirm), replacing any open one.
void askConfirm(const std::string& title, const std::string& text, const std::string& confirmLabel,
                std::function<void()> onConfirm, std::function<void()> onCancel);
// The largest size from `size` down to two sizes below it at which text
// fits in maxW: a font wider than the art was made for gets a size or two
// smaller rather than a cut text, and no more, or a label would fall to a
// size nobody reads; still too wide there, the caller's width cuts it.
int fitTextSize(const std::string& text, int size, bool bold, int maxW);
// The same down to `smallest`; at `smallest` it may still be too wide.
int fitTextSize(const std::string& text, int size, bool bold, int maxW, int smallest);
// A check box: true on the frame it is clicked; the caller toggles.
bool checkBox(int x, int y, bool checked, bool enabled);
// Draws eventMsg beside the mouse and empties it.
void drawTooltip();
// The tooltip frame; side 'D', 'L', 'U' or 'R' puts a pointer at `at`.
void drawShopTooltip(SDL_Rect r, char side, int at);
// Frame 0 of a sheet shrunk (never enlarged) and centred in box.
void drawSpriteFit(const std::string& sheet, SDL_Rect box, uint8_t alpha);

// The integers of a comma list from byte `start` on: an empty or non-numeric
// field gives 0, and a start at the very end gives one 0.
std::vector<int> parseIntList(const std::string& text, size_t start);
// Decimal digits with "." between groups of three: 1234567 -> "1.234.567".
std::string fmtThousands(int64_t v);

// Frame i of a sheet stretched into (x, y, w, h) at alpha 245; nothing for
// a null sheet or a missing frame.
void drawSlice(Sheet* sheet, int frame, float x, float y, float w, float h);

// ---- level icons, grade badges, guild emblems, user rows --------------------

// The three frames of a level icon (drawn a, b, c) on a sheet of that many frames.
struct LevelLayers {
  int a, b, c;
};
LevelLayers levelLayers(int level, int sheetFrames);
// The frame groups of the twinkle and rotate effect sheets for a level.
struct LevelEffectFrames {
  int twinkleBase = 0, twinkleCount = 0, rotateBase = 0, rotateCount = 0;
};
LevelEffectFrames levelEffectFrames(int level, int twinkleFrames, int rotateFrames);
// The frame offset of a level effect of `count` frames at `ticks`: a pause
// on the first frame whose length follows the seed, then three runs.
int levelEffectOffset(int count, uint32_t seed, uint32_t ticks);
// The frame of a decorated grade badge (decoration number 1-6) at `ticks`.
int gradeBadgeFrame(int deco, int grade, bool big, int frames, uint32_t ticks);
// The emblem's frame and symbol numbers and their tints.
struct GuildMarkLook {
  int frame = 0, symbol = 0;
  Color frameColour, symbolColour;
};
GuildMarkLook guildMarkLook(const json& mark);

// The plain icon, each layer standing on (x, y).
void drawLevelIcon(int level, int x, int y);
// The icon with every layer's pivot at (x, y), then its effect layers.
void drawLevelIconAnimated(int level, const std::string& effects, int seed, float x, float y);
// A player's icon with the effects of its "slvl" list, placed like drawLevelIcon.
void drawLevelIconFor(int level, int x, int y, const std::string& effects);
// The twinkle and rotate layers alone, at a pivot position.
void drawLevelEffect(const std::string& effects, int level, int seed, float x, float y);
// The entry of a "|"-separated effect list naming a sheet that starts with prefix.
std::string levelEffectName(const std::string& effects, const std::string& prefix);
// The list names a rotate sheet that exists and has frames.
bool levelEffectHasRotate(const std::string& effects);
// The ladder grade badge with its decoration, animated.
void drawGradeBadge(int grade, const std::string& decoPrefix, bool big, float x, float y);
// The plain ladder grade badge.
void drawLadderBadge(int grade, bool big, float x, float y);
// The guild emblem {"f","fc","s","sc"} centred at (x, y).
void drawGuildSymbol(const json& mark, float x, float y, float scale);
// One row of a user list inside r: name plate, guest mark or guild box,
// level icon, grade badge and name.
void drawUserRow(const json& user, SDL_Rect r, Color nameColour, int nameMaxW, uint8_t plateAlpha, int markX,
                 int fontSize);

// Letters, digits, "-", "." and "_" kept; every other byte as "%XX".
std::string urlEscape(const std::string& text);

// ---- pop-up menus and tooltip lists ------------------------------------------

// Frames a..a+3 of a sheet as a strip x..x+W: two 12-pixel ends and a
// stretched middle, rows b..b+c of each frame into height H.
void drawPopupStrip(const std::string& sheet, int a, int b, int c, int x, int y, int W, int H);
// The background of a 124-pixel pop-up menu of n rows at (x, y): the pop-up
// skin, or a plain rounded box without it.
void drawPopupBack(int x, int y, int n);
// The highlight of a pop-up menu's row under the mouse, 116 x 19 at (x, y).
void drawPopupHover(int x, int y);
// A tooltip list beside the mouse, the first line as its title.
void drawTextListBox(const std::vector<std::string>& lines);

// The "new" badge at the top-right corner of the rectangle.
void drawNewBadge(SDL_Rect r);

// Text drawn in `outline` one pixel around, then in `main` on top.
void drawOutlinedText(const std::string& text, int x, int y, int size, bool bold, int align, int maxW, Color main,
                      Color outline);
// The first frame's size of a sheet placed at (x, y); empty without the sheet.
SDL_Rect sheetFrameBox(const std::string& sheet, int x, int y);
// The sheet exists and has frames.
bool sheetHasFrames(const std::string& sheet);
