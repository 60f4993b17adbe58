// Level icons with their equipped effects, ladder-grade badges, guild
// emblems and the user row that combines them. They keep no state: every
// animation follows SDL ticks, so copies on screen run in step.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "json_num.h"
#include "platform/platform.h"
#include "ui/ui.h"
#include "common/common.h"
#include "text_num.h"

namespace {

// Turns levels, grades and guild marks into sheet frames and draws them. A level picks three icon
// layers; an effects string names twinkle and rotate sheets, whose frame is a base chosen by level
// plus an offset chosen by time. Grade badges try decorated sheets first and end at the plain
// ladder badge. drawUserRow puts it all together, back to front: plate, guild mark, level icon,
// badge, name. Sheet names can come from user data, so they go through usable() before their
// frames are counted or indexed.
const uint8_t GUILD_PALETTE[18][3] = {
    {255, 12, 12}, {255, 102, 0},  {255, 150, 0},  {255, 210, 0}, {195, 64, 0},  {176, 116, 0},
    {116, 164, 0}, {40, 215, 0},   {0, 127, 21},   {22, 188, 180}, {0, 174, 239}, {1, 127, 224},
    {0, 66, 217},  {255, 0, 165},  {208, 0, 210},  {150, 0, 163}, {86, 0, 140},  {42, 42, 42},
};

// How long each frame lasts, in steps of 30 ms. The first row adds up to 45 steps, so its eight
// frames take 1350 ms.
const std::vector<int> GRADE_DELAY_SEQS[6] = {
    {5, 5, 5, 5, 5, 5, 5, 10},
    {7, 7, 5, 7, 7, 7, 5, 7, 5, 7, 7, 7},
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 10},
    {5, 5, 7, 7, 3, 7, 7, 7, 3, 7, 3, 7, 7, 7, 3, 5},
    {5, 5, 7, 7, 3, 7, 7, 7, 3, 7, 7, 7, 7, 7, 3, 5},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
};

// Row of GRADE_DELAY_SEQS by decoration number (1-6), grade (1-10) and
// size (small, big); a table so that any cell can differ.
struct GradeDelayPick {
  uint8_t row[6][10][2];
  GradeDelayPick() {
    // Decorations 5 and 6 share row 5. Row 4 is reached only through the exception below:
    // decoration 4, big, grades 3 to 10.
    const uint8_t byDeco[6] = {0, 1, 2, 3, 5, 5};
    for (int n = 0; n < 6; ++n)
      for (int g = 0; g < 10; ++g)
        for (int big = 0; big < 2; ++big) row[n][g][big] = byDeco[n];
    for (int g = 2; g < 10; ++g) row[3][g][1] = 4;
  }
};
const GradeDelayPick GRADE_DELAY_PICK;

// Indexed by the number at the end of a twinkle name and subtracted from the position, for the V/
// sheets only.
const int TWINKLE_OFFSETS[8][2] = {{7, 10}, {7, 10}, {11, 9}, {11, 9}, {7, 3}, {7, 3}, {4, 4}, {4, 4}};

// True only with at least one frame, which callers rely on when they take a remainder by the frame
// count.
bool usable(const std::string& name) {
  Sheet* s = name.empty() ? nullptr : gfx.sheet(name);
  return s && !s->frames.empty();
}

std::string iconSheetName() { return gfx.sheet("V/Etc/LevelIcons") ? "V/Etc/LevelIcons" : "Etc/LevelIcons"; }

// "Level/Twinkle003" gives 3. Text that is not a number gives 0, and a minus sign among the three
// characters can make the result negative.
int lastThree(const std::string& s) { return s.size() >= 3 ? std::atoi(s.c_str() + s.size() - 3) : 0; }

// Never negative for m > 0, unlike the plain remainder: mod(-1, 12) is 11, so the result can index
// a table.
int mod(int v, int m) {
  int r = v % m;
  return r < 0 ? r + m : r;
}

void drawUserName(const json& user, const SDL_Rect& r, Color colour, int maxW, int size) {
  gfx.text(jsonnum::str(user, "name", ""), r.x + 45, r.y + 3, size, colour, true, 0, maxW, true);
}

}  // namespace

LevelLayers levelLayers(int level, int sheetFrames) {
  // The sheet holds 23 frames for every 225 levels. With 92 frames there are four such groups and
  // levels count up to 720; otherwise they stop at 585, in the third group.
  const int cap = sheetFrames >= 92 ? 719 : 584;
  // Widened before the subtraction, so the lowest int can't overflow; level 0 and below look like
  // level 1.
  const int i = static_cast<int>(std::clamp<int64_t>(int64_t{level} - 1, 0, cap));
  const int base = 23 * (i / 225);
  // A group is 3 frames that change every level, 5 that change every 3 levels and 15 that change
  // every 15. Level 100 gives i = 99 and frames 6, 0 and 14.
  return {base + 3 + (i / 3) % 5, base + i % 3, base + 8 + (i / 15) % 15};
}

void drawLevelIcon(int level, int x, int y) {
  const std::string name = iconSheetName();
  LevelLayers l = levelLayers(level, gfx.frames(name));
  for (int f : {l.a, l.b, l.c}) gfx.drawSprite(name, f, x, y);
}

// Returns the first entry between bars that starts with the prefix, or an empty string. A rotate
// effect may also be written short: "R012" stands for "Level/Rotate012".
std::string levelEffectName(const std::string& effects, const std::string& prefix) {
  size_t start = 0;
  while (start <= effects.size()) {
    size_t end = effects.find('|', start);
    if (end == std::string::npos) end = effects.size();
    std::string entry = effects.substr(start, end - start);
    if (entry.size() == 4 && entry[0] == 'R' && prefix == "Level/Rotate") return "Level/Rotate" + entry.substr(1);
    if (entry.starts_with(prefix)) return entry;
    if (end == effects.size()) break;
    start = end + 1;
  }
  return {};
}

bool levelEffectHasRotate(const std::string& effects) { return usable(levelEffectName(effects, "Level/Rotate")); }

// Finds which run of frames belongs to a level. A twinkle sheet holds 15 runs when its count
// divides by 15, else 3; a rotate sheet holds 45 or 3. With 120 twinkle frames, level 100 gives L
// = 99, run 2 of 8 frames, so base 16.
LevelEffectFrames levelEffectFrames(int level, int twinkleFrames, int rotateFrames) {
  const int L = std::clamp(level, 1, 585) - 1, t = L / 225;
  LevelEffectFrames out;
  if (twinkleFrames > 0) {
    bool fifteen = twinkleFrames % 15 == 0;
    out.twinkleCount = twinkleFrames / (fifteen ? 15 : 3);
    out.twinkleBase = (fifteen ? 5 * t + (L / 45) % 5 : t) * out.twinkleCount;
  }
  if (rotateFrames > 0) {
    bool many = rotateFrames % 45 == 0;
    out.rotateCount = rotateFrames / (many ? 45 : 3);
    // With 360 rotate frames, level 300 gives L = 299 and run 15 + 5 + 1 = 21, so base 168.
    out.rotateBase = (many ? 15 * t + 5 * ((L / 15) % 3) + (L / 45) % 5 : t) * out.rotateCount;
  }
  return out;
}

// Rests on frame 0 for 60 to 90 steps of 30 ms, then plays the run three times at 4 steps a frame.
// The seed sets both the rest and the starting point. With 8 frames and seed 0 the period is 156
// steps; tick 2400 is step 80, which shows frame 5.
int levelEffectOffset(int count, uint32_t seed, uint32_t ticks) {
  const uint32_t idle = 60 + seed % 31;
  const uint32_t period = idle + 12 * static_cast<uint32_t>(count);
  const uint32_t phase = (ticks / 30 + 7 * seed) % period;
  return phase < idle ? 0 : static_cast<int>(((phase - idle) / 4) % static_cast<uint32_t>(count));
}

void drawLevelEffect(const std::string& effects, int level, int seed, float x, float y) {
  if (effects.empty()) return;
  // Without a bar the whole string is taken as the twinkle sheet's name.
  std::string twinkle =
      effects.find('|') != std::string::npos ? levelEffectName(effects, "Level/Twinkle") : effects;
  int dx = 0, dy = 0;
  // Falls back to the sheet of the same name under V/, which needs its own shift: number 5 moves
  // it 7 left and 3 up.
  if (!usable(twinkle) && twinkle.starts_with("Level/Twinkle")) {
    int n = lastThree(twinkle);
    twinkle = "V/" + twinkle;
    if (n >= 0 && n < 8) dx = TWINKLE_OFFSETS[n][0], dy = TWINKLE_OFFSETS[n][1];
  }
  std::string rotate = levelEffectName(effects, "Level/Rotate");
  const bool hasTwinkle = usable(twinkle), hasRotate = usable(rotate);
  if (!hasTwinkle && !hasRotate) return;
  LevelEffectFrames f = levelEffectFrames(level, hasTwinkle ? gfx.frames(twinkle) : 0,
                                          hasRotate ? gfx.frames(rotate) : 0);
  // Both effects share one offset, so the shorter run sets the length and neither leaves its own
  // frames. With only one effect, the larger count is the one that exists.
  const int count = f.twinkleCount > 0 && f.rotateCount > 0 ? std::min(f.twinkleCount, f.rotateCount)
                                                           : std::max(f.twinkleCount, f.rotateCount);
  // A sheet with fewer frames than runs divides to 0.
  if (count <= 0) return;
  const int offset = levelEffectOffset(count, static_cast<uint32_t>(seed), nowTicks());
  if (f.rotateCount > 0) gfx.drawPivot(rotate, f.rotateBase + offset, x, y, 255);
  if (f.twinkleCount > 0) gfx.drawPivot(twinkle + "#g", f.twinkleBase + offset, x - dx, y - dy, 255);
}

void drawLevelIconAnimated(int level, const std::string& effects, int seed, float x, float y) {
  const std::string name = iconSheetName();
  if (!gfx.sheet(name)) return;
  LevelLayers l = levelLayers(level, gfx.frames(name));
  gfx.drawPivot(name, l.a, x, y, 255);
  gfx.drawPivot(name, l.b, x, y, 255);
  // A rotate effect takes the place of this layer.
  if (!levelEffectHasRotate(effects)) gfx.drawPivot(name, l.c, x, y, 255);
  drawLevelEffect(effects, level, seed, x, y);
}

// Here x, y is the bottom centre of the icon. With a rotate effect the animated version draws all
// the layers; otherwise the still icon goes first and the effect over it.
void drawLevelIconFor(int level, int x, int y, const std::string& effects) {
  const bool rotate = levelEffectHasRotate(effects);
  if (!rotate) drawLevelIcon(level, x, y);
  if (effects.empty()) return;
  const std::string name = iconSheetName();
  Sheet* s = gfx.sheet(name);
  if (!s || s->frames.empty()) return;
  const int n = static_cast<int>(s->frames.size());
  // The remainder keeps the index inside sheets that have fewer frames than the layers expect.
  const Frame& a = s->frames[mod(levelLayers(level, n).a, n)];
  // Goes from bottom centre to top left: a 30 by 24 frame at 100, 50 starts at 85, 26.
  const float px = x - (a.r - a.l) * 0.5f, py = static_cast<float>(y - (a.b - a.t));
  // Made from the position, so an icon keeps its rhythm while it stays in place, and neighbouring
  // rows differ.
  const int seed = 31 * x + y;
  if (rotate)
    drawLevelIconAnimated(level, effects, seed, px, py);
  else
    drawLevelEffect(effects, level, seed, px, py);
}

// Grades 1 to 10 use frames 0 to 9. Grades 101 to 105 use frames 10 to 14 of the small sheet,
// moved 13 pixels right where a big badge is asked for. Other grades draw nothing.
void drawLadderBadge(int grade, bool big, float x, float y) {
  if (grade >= 1 && grade <= 10) {
    const char* sheet = big && usable("V/Ladder/Big_LD") ? "V/Ladder/Big_LD" : "V/Ladder/Small_LD";
    gfx.drawPivot(sheet, grade - 1, x, y, 255);
  } else if (grade >= 101 && grade <= 105) {
    gfx.drawPivot("V/Ladder/Small_LD", grade - 91, big ? x + 13 : x, y, 255);
  }
}

int gradeBadgeFrame(int deco, int grade, bool big, int frames, uint32_t ticks) {
  if (deco < 1 || deco > 6 || grade < 1 || grade > 10 || frames <= 0) return 0;
  const std::vector<int>& delays = GRADE_DELAY_SEQS[GRADE_DELAY_PICK.row[deco - 1][grade - 1][big ? 1 : 0]];
  int sum = 0;
  for (int d : delays) sum += d;
  // Always below the sum of the delays, so the loop finds a frame. For decoration 1 at tick 700, u
  // is 23 and the fifth frame, index 4, is the first to end after it.
  const int u = static_cast<int>((ticks / 30) % static_cast<uint32_t>(sum));
  int run = 0, frame = 0;
  for (size_t i = 0; i < delays.size(); ++i) {
    run += delays[i];
    if (u < run) {
      frame = static_cast<int>(i);
      break;
    }
  }
  // A sheet with fewer frames than delays holds its last one.
  return std::min(frame, frames - 1);
}

void drawGradeBadge(int grade, const std::string& prefix, bool big, float x, float y) {
  const bool ranked = grade >= 1 && grade <= 10;
  char name[160];
  if (ranked && prefix.size() >= 25 && prefix.starts_with("Ladder/XKJJangGradeDeco_S")) {
    std::snprintf(name, sizeof name, "%s_%02d", prefix.c_str(), grade);
    if (usable(name)) {
      const int xoff = big && usable("V/Ladder/Big_LD") ? 14 : 1;
      // The fixed part of the prefix is 25 characters long; the number after it sets the speed.
      const int k = textnum::atoI(std::string_view(prefix).substr(25));
      const uint32_t every = k < 4 ? 150 : 120;
      gfx.drawPivot(name, static_cast<int>((nowTicks() / every) % gfx.frames(name)), x + xoff, y, 255);
      // Drawn after the decoration, so the badge lies on top.
      drawLadderBadge(grade, big, x, y);
      return;
    }
  }
  if (ranked && prefix.size() >= 4) {
    // Grade 3 gives a name ending in _03, or _03G for the big size.
    std::snprintf(name, sizeof name, "%s_%02d%s", prefix.c_str(), grade, big ? "G" : "");
    if (usable(name)) {
      gfx.drawPivot(name, gradeBadgeFrame(lastThree(prefix), grade, big, gfx.frames(name), nowTicks()), x, y, 255);
      return;
    }
  }
  drawLadderBadge(grade, big, x, y);
}

// Numbers out of range wrap round instead of failing, and a missing one counts as 0.
GuildMarkLook guildMarkLook(const json& mark) {
  GuildMarkLook look;
  look.frame = mod(jsonnum::valueI(mark, "f", 0), 12);
  look.symbol = mod(jsonnum::valueI(mark, "s", 0), 36);
  const uint8_t* fc = GUILD_PALETTE[mod(jsonnum::valueI(mark, "fc", 0), 18)];
  const uint8_t* sc = GUILD_PALETTE[mod(jsonnum::valueI(mark, "sc", 0), 18)];
  look.frameColour = {fc[0], fc[1], fc[2], 255};
  look.symbolColour = {sc[0], sc[1], sc[2], 255};
  return look;
}

void drawGuildSymbol(const json& mark, float x, float y, float scale) {
  if (!mark.is_object()) return;
  GuildMarkLook l = guildMarkLook(mark);
  const bool exact = scale >= 2;
  gfx.drawTinted("Guild/G_Frame00", l.frame, x, y, scale, l.frameColour.r, l.frameColour.g, l.frameColour.b, exact);
  gfx.drawTinted("Guild/G_Symbol00", l.symbol, x, y, scale, l.symbolColour.r, l.symbolColour.g, l.symbolColour.b,
                 exact);
}

void drawUserRow(const json& user, SDL_Rect r, Color nameColour, int nameMaxW, uint8_t plateAlpha, int markX,
                 int fontSize) {
  const std::string plate = jsonnum::str(user, "sname", "");
  if (usable(plate)) {
    Sheet* s = gfx.sheet(plate);
    const int frame = static_cast<int>((nowTicks() / 150) % s->frames.size());
    const Frame& f = s->frames[frame];
    // Centres a 121 by 22 plate in the row; adding 0.5 before the floor rounds to a whole pixel.
    const float px = std::floor(r.x + (r.w - 121) * 0.5f - f.ax + 0.5f);
    const float py = std::floor(r.y + (r.h - 22) * 0.5f - f.ay + 0.5f);
    gfx.drawCell(plate, frame, px, py, 1, plateAlpha);
  }
  // Guests get a K instead of the guild mark, level icon and badge.
  if (user.value("guest", false)) {
    gfx.text("K", r.x + markX, r.y + 3, 10, {255, 225, 138, 255}, true, 1, 0, true);
    drawUserName(user, r, nameColour, nameMaxW, fontSize);
    return;
  }
  const json& lgrade = jsonnum::at(user, "lgrade");
  const int grade = lgrade.is_number() ? jsonnum::numI(lgrade, 0) : 0;
  const bool ranked = (grade >= 1 && grade <= 10) || (grade >= 101 && grade <= 105);
  // The guild mark is for unranked users only, and its tile is drawn even when they have no mark.
  // Ranked users get the badge below, whatever showDeco says.
  if (!ranked && showDeco) {
    gfx.round({r.x + markX - 9, r.y + 1, 18, 18}, 3, {28, 72, 150, 255});
    gfx.round({r.x + markX - 8, r.y + 2, 16, 16}, 2, {58, 118, 208, 255});
    const json& mark = jsonnum::at(user, "gmark");
    if (mark.is_object()) drawGuildSymbol(mark, static_cast<float>(r.x + markX), r.y + 10.5f, 1);
  }
  // A level of another type keeps the library's type error for the scene's guard.
  const json& level = jsonnum::at(user, "level");
  drawLevelIconFor(level.is_number() ? jsonnum::numI(level, 1) : jsonnum::valueI(user, "level", 1), r.x + 36, r.y + 19,
                   jsonnum::str(user, "slvl", ""));
  if (ranked) drawGradeBadge(grade, jsonnum::str(user, "slad", ""), false, static_cast<float>(r.x + 5), r.y + 3.0f);
  drawUserName(user, r, nameColour, nameMaxW, fontSize);
}
