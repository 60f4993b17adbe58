// The match figure on foot: preload of its sheets, position and jump, death
// pose, season-2 clones, alpha rules, emotes, the animation choice and its
// drawing, walking, status flashes and the shield.
#include "match/figures/char_anim.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "records/records.h"
#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/figures/auras.h"
#include "match/figures/char_anim_state.h"
#include "match/figures/layered_figures.h"
#include "match/figures/items_draw.h"
#include "match/modes/modes.h"
#include "match/figures/player_cards.h"
#include "match/scene/scene.h"
#include "match/figures/sequences.h"
#include "platform/platform.h"
#include "json_num.h"

// Draws one player's figure on foot in a fixed order of steps, of which drawCharacterAnim is the
// driver. It fills a FigureDraw with anchor, alpha, pivot and decorations, and the later steps
// read that state, so a step that moves the anchor has to run before the pivot is computed. A dead
// player or a running emote ends the call early; otherwise riding, a chosen animation or plain
// walking draws the body, and the shield goes on top. The queue, the emote record and the clone
// flag below outlive a call and are shared by the figures drawn. The calls also drive the sheet
// queue, which advances only while figures are being drawn.
std::deque<std::string> layerPreloadQueue;
uint32_t layerPreloadT = 0;
std::set<std::string> layerPreloadSeen;
int layerPreloadGen = 0;
std::map<std::string, uint32_t> emoteSeen;
bool cloneGuard = false;

// Without a '~', find gives npos and substr keeps the whole id, so a plain id comes back
// unchanged; "C1~ab" gives "C1".
std::string baseCid(const std::string& cid) { return cid.substr(0, cid.find('~')); }

namespace {

// The figure being drawn, for drawStatusFlash.
FigureDraw* current = nullptr;

bool hasTilde(const std::string& s) { return s.find('~') != std::string::npos; }
bool inManifest(const std::string& name) {
  return gfx.spriteManifest.is_object() && gfx.spriteManifest.contains(name);
}
// True during the first `below` steps out of `mod`, each step lasting `period` ms. With 30, 6, 3
// that is 90 ms on and 90 ms off. The phase comes from the global clock, so figures using the same
// numbers blink together.
bool blinkOn(uint32_t now, uint32_t period, uint32_t mod, uint32_t below) { return now / period % mod < below; }

// Puts back what one call overrides, whatever way it ends.
class FigureRestore {
 public:
  // Must be built before `current` is pointed at the new FigureDraw, because it saves the outer
  // value. That is nullptr for an outermost call and the parent's state for a clone.
  explicit FigureRestore(Pl& p) : p_(p), team_(p.team), facing_(p.facing), moving_(p.moving), outer_(current) {}
  ~FigureRestore() {
    p_.team = team_;
    p_.facing = facing_;
    p_.moving = moving_;
    current = outer_;
  }
  FigureRestore(const FigureRestore&) = delete;
  FigureRestore& operator=(const FigureRestore&) = delete;

 private:
  Pl& p_;
  int32_t team_;
  std::string facing_;
  bool moving_;
  FigureDraw* outer_;
};

// Clears the flag on exit instead of restoring an earlier value, so it may only be created while
// cloneGuard is false; the clone branch checks that first.
class CloneGuardSet {
 public:
  CloneGuardSet() { cloneGuard = true; }
  ~CloneGuardSet() { cloneGuard = false; }
  CloneGuardSet(const CloneGuardSet&) = delete;
  CloneGuardSet& operator=(const CloneGuardSet&) = delete;
};

// ---- sheets to load ahead -------------------------------------------------------------

void preloadStep(const Pl& p, const std::string& tag) {
  // An eviction may have dropped sheets that were already built, so the seen keys are forgotten
  // and the sets are queued again.
  if (gfx.trimEvictions != layerPreloadGen) {
    layerPreloadSeen.clear();
    layerPreloadGen = gfx.trimEvictions;
  }
  if ((!tag.empty() || hasTilde(p.cid)) && layerPreloadSeen.insert(p.cid + tag).second) {
    for (const char* a : {"WalkDown", "WalkLeft", "WalkRight", "WalkUp", "Die", "Hurrah"}) queueLayerPreload(p, a);
    if (!tag.empty())
      for (const char* a : {"RideLeft", "RideUp", "RideRight", "RideDown", "Faint", "SlideJump", "Throw", "Dril",
                            "Ghost", "GhostInOut", "Start"})
        queueLayerPreload(p, a);
  }
  // At most one sheet built per 15 ms, whatever the number of players.
  const uint32_t now = nowTicks();
  // The unsigned difference stays right when the tick counter wraps. The time is taken before the
  // build, so a slow build counts towards the wait.
  if (!layerPreloadQueue.empty() && now - layerPreloadT > 14) {
    layerPreloadT = now;
    const std::string name = layerPreloadQueue.front();
    layerPreloadQueue.pop_front();
    gfx.sheet(name);
  }
}

// ---- standing height ------------------------------------------------------------------

float jumpLift(const Pl& p) {
  if (p.jump <= 0) return 0;
  // The server's duration: an infinite one counts as none given, so the
  // frame count below stays a number an int holds.
  const float T = p.jt > 0 && std::isfinite(p.jt) ? p.jt : 0.35f;
  const int n = jsonnum::dblI(std::floor(T / 0.03f + 0.5f), 0);
  const int k = n < 14 ? 1 : n < 20 ? 2 : 3;
  const int u = p.facing == "Up" ? 7 : 6;
  // The share of the jump done; also 1 for a NaN or endless time in it.
  float done = p.jump / T;
  // Written as a negated comparison because a NaN fails `done < 1`; `done >= 1` would let it
  // through into the position.
  if (!(done < 1.f)) done = 1.f;
  const float q = 1 - done;
  return (1 - (2 * q - 1) * (2 * q - 1)) * 5 * (u + k) + 4;
}

// Replays the hop from its start, one step per frame, and returns an offset that is negative
// upwards. The steps are -10, -9, -9, -8 and so on, so r = 3 gives -28. The top is -100 at r = 19,
// and the floor is reached again at r = 41.
float spinHop(int r) {
  float c = 0, v = -10;
  for (int i = 0; i < r; ++i) {
    // The cap at 0 keeps the figure from sinking below the floor when r runs past the landing.
    c = std::min(c + std::trunc(v), 0.f);
    v += 0.5f;
  }
  return c;
}

// ---- transparency ---------------------------------------------------------------------

uint8_t alphaOf(Pl& p, uint32_t now) {
  if (cloneGuard) return 120;
  if (p.s2hp >= 0 && p.s2iv > 0 && p.s2iv < 1.5f && now / 90 % 2 == 1) return 70;
  if (p.trapped) return 255;
  if (p.inv && now / 90 % 2 == 1) return 90;
  if (survProtects(p.id) && blinkOn(now, 30, 5, 2)) return 90;
  // The holder blinks during the first second of the boss timer, extended from its last known
  // value by the ticks since. An empty id that matches the holder skips the time limit.
  if (bossTb.active && p.id == bossTb.holder &&
      (p.id.empty() || static_cast<int64_t>(bossTb.elapsed) + (now - bossTb.elapsedTicks) <= 999) &&
      blinkOn(now, 30, 6, 3))
    return 90;
  if (p.ghost) return isAlly(p) ? 128 : 0;
  if (p.hid) return 80;
  return 255;
}

// ---- emotes ---------------------------------------------------------------------------

// True when the emotion was drawn and nothing else of the player is.
bool emotionStep(Pl& p, FigureDraw& d) {
  std::string e, code;
  int f = 0;
  if (!emotionOf(p.id, p.cid, e, f, code)) return false;
  // Once the match is over, moving and riding no longer block an emote; being trapped, a ghost or
  // dead still does.
  const bool blocked = (p.moving && !W.over) || (!p.ride.empty() && !W.over) || p.trapped || p.ghost || !p.alive;
  if (W.over && blocked) {
    clearEmote(p);
    return false;
  }
  auto entry = emoteShow.find(p.id);
  if (entry == emoteShow.end()) return false;
  auto seen = emoteSeen.find(p.id);
  // The start tick identifies one showing of an emote. A cut-short emote stays off after the
  // player stops, while a new one with another start tick plays.
  const bool consumed = seen != emoteSeen.end() && seen->second == entry->second.start;
  if (!blocked && !e.empty() && !consumed) {
    gfx.drawSprite(e + "LayerAdjust" + d.tag, f, d.X, d.Y, 1, 0, 0, d.alpha);
    gfx.drawSprite(e + "LayerStatic", f, d.X, d.Y, 1, 0, 0, d.alpha);
    return true;
  }
  if (blocked && !consumed) {
    // Cut short for good; its sound stops unless it asked to play on.
    emoteSeen[p.id] = entry->second.start;
    if (entry->second.st <= 0) {
      auto sfx = emoteSfx.find(p.id);
      if (sfx != emoteSfx.end()) {
        gfx.stopChannel(sfx->second);
        emoteSfx.erase(sfx);
      }
    }
  }
  return false;
}

// ---- choosing the animation -----------------------------------------------------------

struct AnimChoice {
  std::string name;  // empty: none
  float t = 0;       // seconds
  bool loop = false;
  // A value of 0 or more is used as the frame as it stands, bypassing the timing in animFrame.
  int fixedFrame = -1;
};

// Length of the start animation in 30 ms ticks: the sum of the second number of each pair in the
// base character's sequence. Negative lengths count as 0 and the sum saturates. A missing or
// malformed entry gives 0, which the caller takes as no start animation.
int64_t startSeqSum(const std::string& cid) {
  const json& m = gfx.spriteManifest;
  const std::string key = "Character/" + baseCid(cid) + "-StartLayerAdjust";
  if (!m.is_object() || !m.contains(key) || !m[key].is_object() || !m[key].contains("seq")) return 0;
  const json& seq = m[key]["seq"];
  int64_t sum = 0;
  if (seq.is_array())
    for (const json& s : seq)  // a step that is not two numbers is skipped
      if (s.is_array() && s.size() == 2 && s[0].is_number() && s[1].is_number())
        sum = jsonnum::addSat(sum, std::max<int64_t>(jsonnum::numI64(s[1], 0), 0));
  return sum;
}

// Picks by priority, first match first; an empty name means the walk or ride drawing takes over.
// Trapped is tested before the rescue, so a player caught again shows the bubble at once.
AnimChoice chooseAnim(const Pl& p, uint32_t now) {
  AnimChoice c;
  if (!p.ride.empty()) return c;
  std::string z;
  int zf = 0;
  if (zombieAnimOf(p, z, zf)) {
    c.name = z, c.fixedFrame = zf;
    return c;
  }
  if (p.trapped) {
    c.name = "Locked";
    return c;
  }
  auto freed = rescuedAt.find(p.id);
  if (freed != rescuedAt.end() && now - freed->second <= 479) {
    c.name = "Release", c.t = (now - freed->second) / 1000.f;
    return c;
  }
  if (!W.over) {
    // A tick of 0 stands for "not happened", hence the explicit tests; without them a clock still
    // near 0 would start the animation. Drilling outranks sliding, then spinning, jumping,
    // throwing and the start pose.
    if (p.driAt != 0 && now - p.driAt <= 299) c.name = "Drill", c.t = (now - p.driAt) / 1000.f;
    else if (p.slipCol != 0 || p.slipRow != 0) c.name = "Slide", c.t = now / 1000.f;
    else if (jumpFrameOf(p) >= 0) c.name = "Spin";
    else if (p.jump > 0) c.name = "Jump";
    else if (p.thrAt != 0 && now - p.thrAt < 180) c.name = "Throw", c.t = (now - p.thrAt) / 1000.f;
    else if (matchStartAt != 0 && !p.moving && now - matchStartAt <= 2999) {
      // Played only while the sequence lasts. With a sum of 40, tick 39 (1170 ms) still plays and
      // tick 40 (1200 ms) falls back to walking, even though the outer window runs to 2999 ms.
      const int64_t S = startSeqSum(p.cid);
      if (S > 0 && S > static_cast<int64_t>((now - matchStartAt) / 30) &&
          gfx.sheet("Character/" + p.cid + "-StartLayerAdjust"))
        c.name = "Start", c.t = (now - matchStartAt) / 1000.f;
    }
    return c;
  }
  auto res = resultTextByPid.find(p.id);
  // After the match, a player without a result entry gets no animation and is drawn with the walk
  // sheets. Any result other than "win" shows Faint.
  if (res != resultTextByPid.end()) {
    c.name = res->second == "win" ? "Hurrah" : "Faint";
    c.t = (now - resultAt) / 1000.f;
    c.loop = true;
  }
  return c;
}

// ---- drawing an animation -------------------------------------------------------------------

std::string sheetAnimName(const std::string& a) {
  if (a == "Release") return "Hurrah";
  if (a == "Locked") return "Die";
  if (a == "Slide" || a == "Jump" || a == "Spin") return "SlideJump";
  if (a == "Drill") return "Dril";
  return a;
}

// Turns the choice and its time into a frame number, counting in 30 ms ticks (m). Names without a
// rule of their own play the sequence stored with the sheet.
int animFrame(const Pl& p, const AnimChoice& c, const std::string& animAdjust) {
  if (c.fixedFrame >= 0) return c.fixedFrame;
  const int d = directionIndex(p.facing);
  const int64_t m = static_cast<int64_t>(std::floor(static_cast<double>(c.t) * 1000.0 / 30.0));
  // Alternates between frames 0 and 1 every four ticks, 120 ms, on the trap clock and not on c.t,
  // which stays 0 for this choice.
  if (c.name == "Locked") return static_cast<int64_t>(std::floor(p.trapClock * 1000.0 / 30.0)) % 8 >= 4 ? 1 : 0;
  if (c.name == "Release") return m >= 8 && m < 12 ? 3 : 0;
  if (c.name == "Throw") {
    // The rows of this sheet run Down, Up, Right, Left, unlike directionIndex, so the two must not
    // be swapped. Facing Right at 100 ms: m is 3, giving 4 * 2 + 2 = frame 10.
    const int row = p.facing == "Up" ? 1 : p.facing == "Right" ? 2 : p.facing == "Left" ? 3 : 0;
    return 4 * row + (m < 2 ? 0 : m == 2 ? 1 : m == 3 ? 2 : 3);
  }
  if (c.name == "Slide") {
    // The table turns the figure one direction further every two ticks, starting from its facing:
    // Left begins at frame 1 and shows frame 2 from tick 2.
    static const int spin[4] = {1, 2, 3, 0};
    return spin[(d + m / 2) % 4];
  }
  if (c.name == "Jump") return d;
  if (c.name == "Spin") {
    const int r = jumpFrameOf(p);
    return r < 1 ? 0 : r % 4;
  }
  // Two frames per direction; the second shows at tick 2 and from tick 5 on. Facing Up at 160 ms:
  // 2 * 1 + 1 = frame 3.
  if (c.name == "Drill") return 2 * d + (m == 2 || m >= 5 ? 1 : 0);
  return animSeqFrame(animAdjust, c.loop, c.t);
}

// The decorations have to face the way the drawn frame does, which for these animations is not the
// player's own facing. While spinning, the direction is read back from the frame: 1 gives "Up".
std::string decoFacingOf(const Pl& p, const AnimChoice& c, int frame) {
  if (c.name == "Hurrah" || c.name == "Faint" || c.name == "Start" || c.name == "Release" || c.name == "Locked")
    return "Down";
  if (c.name == "Spin") {
    static const char* const dirs[4] = {"Left", "Up", "Right", "Down"};
    return dirs[((frame % 4) + 4) % 4];
  }
  return p.facing;
}

// Wraps the frame number into the sheet, negative ones included: -1 in a sheet of 4 frames gives
// frame 3. Returns nullptr for a missing or empty sheet, so callers must test the result.
const Frame* frameOf(const std::string& sheet, int frame) {
  Sheet* s = gfx.sheet(sheet);
  if (!s || s->frames.empty()) return nullptr;
  const int n = static_cast<int>(s->frames.size());
  return &s->frames[static_cast<size_t>(((frame % n) + n) % n)];
}

// How much lower the head sits than in walk frame 0, comparing ob[1] measured from the bottom edge
// b. With 20 - 60 = -40 in the animation and 10 - 60 = -50 in the walk, the head decorations move
// down by 10. Without both boxes it is 0.
float headOffsetOf(const std::string& animAdjust, int frame, const std::string& walkAdjust) {
  const Frame* a = frameOf(animAdjust, frame);
  const Frame* w = frameOf(walkAdjust, 0);
  if (!a || !w || !a->hasOb || !w->hasOb) return 0;
  return static_cast<float>((a->ob[1] - a->b) - (w->ob[1] - w->b));
}

void drawWhite(const std::string& sheet, int frame, const FigureDraw& d, const DrawLook& look = {}) {
  gfx.drawSprite(sheet + "#w", frame, d.X, d.Y, 1, 0, 0, d.alpha, look);
}

// The zombie flash wins over the purple one, so a frame gets at most one of them. `adjust` carries
// the team tag while `still` comes without it.
void drawFlashes(const Pl& p, const std::string& adjust, const std::string& still, int frame, const FigureDraw& d) {
  if (zombieFlashOn(p)) {
    drawWhite(adjust, frame, d);
    drawWhite(still, frame, d);
  } else if (d.purple) {
    drawStatusFlash(adjust, frame);
    drawStatusFlash(still, frame);
  }
}

// The bubble of a trapped player: drawn at 85 % and wobbling after 360 ms.
class BubbleScale {
 public:
  // Changes both the renderer scale and the anchor for as long as the object lives, so the sprites
  // drawn meanwhile need no scaling of their own.
  BubbleScale(const Pl& p, FigureDraw& d, const std::string& walkAdjust) : d_(d) {
    const int64_t k = static_cast<int64_t>(std::floor(p.trapClock * 1000.0 / 30.0));
    int ox = 0, oy = 0;
    if (k >= 12) {
      const int64_t w = k % 60;
      // Vertical wobble from -3 to 3 and back over 60 ticks, with a sideways sway repeating every
      // 30. At k = 72, w is 12, so oy is 12 / 5 - 3 = -1 and ox is sway[2] = 1.
      oy = static_cast<int>(w < 30 ? w / 5 - 3 : 9 - w / 5);
      static const int sway[6] = {-1, 0, 1, 1, 0, -1};
      ox = sway[(k % 30) / 5];
    }
    const float s = gfx.uiScale > 0 ? gfx.uiScale : 1.f;
    saved_.scaleTo(0.85f * s, 0.85f * s);
    // Dividing by 0.85 cancels the smaller render scale: the figure shrinks but its anchor keeps
    // its place on the canvas.
    d.X = (d.X + ox) / 0.85f;
    d.Y = (d.Y - 2 + oy) / 0.85f;
    // The caller's clip, in the smaller scale's units.
    if (saved_.clipped()) {
      const SDL_Rect& k = saved_.clip();
      saved_.replaceClip({static_cast<int>(std::floor(k.x / 0.85)), static_cast<int>(std::floor(k.y / 0.85)),
                          static_cast<int>(std::floor(k.w / 0.85)) + 1, static_cast<int>(std::floor(k.h / 0.85)) + 1});
    }
    // The pivot was computed from the unscaled anchor and has to be redone for the new one.
    figurePivot(walkAdjust, d.X, d.Y, d.px, d.py);
  }
  ~BubbleScale() {
    saved_.restore();
    d_.X *= 0.85f;
    d_.Y *= 0.85f;
  }
  BubbleScale(const BubbleScale&) = delete;
  BubbleScale& operator=(const BubbleScale&) = delete;

 private:
  // Holds the state from before the scaling, because members are initialised before the
  // constructor body runs.
  SavedRenderState saved_{gfx.renderer};
  FigureDraw& d_;
};

void drawAnimation(Pl& p, FigureDraw& d, const AnimChoice& c, const std::string& walkAdjust) {
  // The animation's sheets, borrowing the base character's when a variant has none.
  const std::string sheetName = sheetAnimName(c.name);
  std::string animAdjust = "Character/" + p.cid + "-" + sheetName + "LayerAdjust" + d.tag;
  std::string animStatic = "Character/" + p.cid + "-" + sheetName + "LayerStatic";
  // Only the adjust sheet is tested, and both names switch together, so the two layers come from
  // the same character.
  if (!gfx.sheet(animAdjust) && hasTilde(p.cid)) {
    animAdjust = "Character/" + baseCid(p.cid) + "-" + sheetName + "LayerAdjust" + d.tag;
    animStatic = "Character/" + baseCid(p.cid) + "-" + sheetName + "LayerStatic";
  }
  // The frame, the decorations' facing and the head's offset.
  const int frame = animFrame(p, c, animAdjust);
  const std::string decoFacing = decoFacingOf(p, c, frame);
  const float headOffset = headOffsetOf(animAdjust, frame, walkAdjust);
  // Head and body decorations, none while locked in a bubble.
  const bool locked = c.name == "Locked";
  // Names starting with A or B go to the head list, which follows the head's offset; the others
  // stay with the body. While locked both lists stay empty, so the drawDeco calls below get
  // nothing to draw.
  DecoList head, body;
  if (!locked)
    for (const std::string& e : d.decoList) (!e.empty() && (e[0] == 'A' || e[0] == 'B') ? head : body).push_back(e);
  // A bubble scales the figure; the aura and the body decorations go under it.
  std::unique_ptr<BubbleScale> bubble;
  if (locked) bubble = std::make_unique<BubbleScale>(p, d, walkAdjust);
  if (!locked) drawAura(p, true, d.X, d.Y, d.auraK);
  gfx.drawDeco(body, 0, decoFacing, d.decoTime, d.px, d.py, d.alpha, 0, d.teamIdx);
  gfx.drawDeco(head, 0, decoFacing, d.decoTime, d.px, d.py + headOffset, d.alpha, d.headDy, d.teamIdx);
  // The order gives the depth: aura and layer 0 decorations behind, the two sprite layers and
  // their flash, then layer 1 decorations and the front aura.
  gfx.drawSprite(animAdjust, frame, d.X, d.Y, 1, 0, 0, d.alpha);
  gfx.drawSprite(animStatic + d.tag, frame, d.X, d.Y, 1, 0, 0, d.alpha);
  drawFlashes(p, animAdjust, animStatic, frame, d);
  gfx.drawDeco(body, 1, decoFacing, d.decoTime, d.px, d.py, d.alpha, 0, d.teamIdx);
  gfx.drawDeco(head, 1, decoFacing, d.decoTime, d.px, d.py + headOffset, d.alpha, d.headDy, d.teamIdx);
  // Ends the scaling here, before the caller goes on to draw the shield.
  bubble.reset();
  if (!locked) drawAura(p, false, d.X, d.Y, d.auraK);
}

// ---- walking --------------------------------------------------------------------------

void drawWalking(Pl& p, FigureDraw& d, const std::string& walkAdjust, const std::string& walkStatic, uint32_t now) {
  drawAura(p, true, d.X, d.Y, d.auraK);
  gfx.drawDeco(d.decoList, 0, p.facing, d.decoTime, d.px, d.py, d.alpha, d.headDy, d.teamIdx);
  const std::string still = walkStatic + d.tag;
  DrawLook look;
  if (p.s2sp > 0 && gfx.sheet(walkAdjust) && gfx.sheet(walkStatic)) {
    // Tint cycle of 270 ms in three equal parts: red, yellow, blue. At now = 120, c is 4, giving
    // 255, 255, 60, the yellow part.
    const uint32_t c = now / 30 % 9;
    look.tint = {static_cast<uint8_t>(c < 6 ? 255 : 90), static_cast<uint8_t>(c < 3 ? 60 : c < 6 ? 255 : 90),
                 static_cast<uint8_t>(c < 6 ? 60 : 255), 255};
  }
  gfx.drawSprite(walkAdjust, d.walkFrame, d.X, d.Y, 1, 0, 0, d.alpha, look);
  gfx.drawSprite(still, d.walkFrame, d.X, d.Y, 1, 0, 0, d.alpha, look);
  drawFlashes(p, walkAdjust, walkStatic, d.walkFrame, d);
  auto zs = bossZomb.zs.find(p.id);
  // A green overlay for state 1, on for 90 ms out of 180. It is drawn over the sprites and under
  // the front decorations.
  if (zs != bossZomb.zs.end() && zs->second == 1 && now / 30 % 6 <= 2) {
    for (const std::string& s : {walkAdjust, walkStatic}) drawWhite(s, d.walkFrame, d, {{71, 104, 87, 255}});
  }
  gfx.drawDeco(d.decoList, 1, p.facing, d.decoTime, d.px, d.py, d.alpha, d.headDy, d.teamIdx);
  drawAura(p, false, d.X, d.Y, d.auraK);
}

// ---- the shield -----------------------------------------------------------------------

void drawShield(const Pl& p, const FigureDraw& d, uint32_t now) {
  if (!p.shield) return;
  std::string sheet = "Item/ShieldOn";
  // The flashing look needs its sheet as well as the time window; without the sheet the plain
  // shield stays. The team variant then replaces whichever was chosen.
  const bool flashing = p.shT >= 1 && p.shT <= 1000 && gfx.sheet("V/Item/ShieldFlash");
  if (flashing) sheet = "V/Item/ShieldFlash";
  if (longShieldIds.count(p.id) && gfx.sheet("V/Item/TeamShieldOn"))
    sheet = flashing ? "V/Item/TeamShieldFlash" : "V/Item/TeamShieldOn";
  // At least 1, because the next line takes a remainder by n and a sheet without frames would
  // divide by zero.
  const int n = std::max(gfx.frames(sheet), 1);
  const int frame = static_cast<int>(now / (flashing ? 10u : 30u) % uint32_t(n));
  // A rider sits higher than a walker, so the shield goes up by 25 pixels.
  gfx.drawPivot(sheet, frame, d.px, p.ride.empty() ? d.py : d.py - 25, 191);
}

}  // namespace

// Unknown text counts as "Down", so the result stays within 0 to 3 and can index tables of four.
int directionIndex(const std::string& facing) {
  if (facing == "Left") return 0;
  if (facing == "Up") return 1;
  if (facing == "Right") return 2;
  return 3;
}

// Uses walk frame 0 whatever frame is showing, so the decorations don't jitter with the frame
// sizes. Without that frame the pivot is the anchor itself.
void figurePivot(const std::string& walkAdjust, float X, float Y, float& px, float& py) {
  px = X, py = Y;
  const Frame* f = frameOf(walkAdjust, 0);
  if (!f) return;
  const float s = gfx.uiScale > 0 ? gfx.uiScale : 1.f;
  auto R = [](float v) { return v < 0 ? -std::round(-v) : std::round(v); };
  // Rounds the frame's left edge to a whole output pixel, then returns to canvas units. With X =
  // 100, a frame 41 wide and scale 1: 79.5 becomes 80, plus ax.
  px = R((X - float(f->r - f->l) / 2) * s) / s + float(f->ax);
  py = R((Y - float(f->b - f->t)) * s) / s + float(f->ay);
}

// The manifest is asked about the base character's sheet, while the queued name carries the
// variant and team tag. The adjust layer is queued for a variant or a tagged team, the static
// layer only for a variant. Duplicates are not filtered here; preloadStep does that with its seen
// set.
void queueLayerPreload(const Pl& p, const std::string& anim) {
  const std::string tag = teamColorTag(p.team);
  const std::string base = baseCid(p.cid);
  const bool composed = hasTilde(p.cid);
  if (inManifest("Character/" + base + "-" + anim + "LayerAdjust") && (composed || !tag.empty()))
    layerPreloadQueue.push_back("Character/" + p.cid + "-" + anim + "LayerAdjust" + tag);
  if (composed && inManifest("Character/" + base + "-" + anim + "LayerStatic"))
    layerPreloadQueue.push_back("Character/" + p.cid + "-" + anim + "LayerStatic" + tag);
}

// Leaves emoteSeen alone and may be called when no emote or sound is running.
void clearEmote(const Pl& p) {
  emoteShow.erase(p.id);
  auto sfx = emoteSfx.find(p.id);
  if (sfx == emoteSfx.end()) return;
  gfx.stopChannel(sfx->second);
  emoteSfx.erase(sfx);
}

// Looks up the tile under the drawn position, 40 pixels to a tile: drawY 130 is row 3. Row, column
// and name index are each checked, so a position outside the grid or a cell without a valid index
// counts as not hiding.
bool inHidingTile(const Pl& p) {
  if (!p.dive || !p.ride.empty() || p.ghost || p.trapped || p.dead) return false;
  const int row = static_cast<int>(std::floor(p.drawY / 40)), col = static_cast<int>(std::floor(p.drawX / 40));
  const auto& grid = omapState.tileGrid;
  if (row < 0 || row >= static_cast<int>(grid.size())) return false;
  const auto& cells = grid[static_cast<size_t>(row)];
  if (col < 0 || col >= static_cast<int>(cells.size())) return false;
  const int idx = cells[static_cast<size_t>(col)];
  if (idx < 0 || idx >= static_cast<int>(omapState.tileNames.size())) return false;
  const std::string& name = omapState.tileNames[static_cast<size_t>(idx)];
  return name == "O/Tile07/Tile00" || name == "O/Tile07/Tile01";
}

// Writes anim and frame only when it returns true. Each case also requires its sheet; without it
// the caller goes on to the ordinary choices.
bool zombieAnimOf(const Pl& p, std::string& anim, int& frame) {
  if (!bossZomb.active || p.cid != "Z01") return false;
  const uint32_t now = nowTicks();
  auto res = resultTextByPid.find(p.id);
  if (W.over) {
    if (res == resultTextByPid.end()) return false;
    if (res->second == "win" && gfx.sheet("Character/Z01-HurrahLayerStatic")) {
      static const int cheer[14] = {0, 1, 0, 1, 0, 1, 2, 0, 1, 0, 1, 0, 1, 2};
      anim = "Hurrah", frame = cheer[(now - resultAt) / 180 % 14];
      return true;
    }
    if (res->second == "lose" && gfx.sheet("Character/Z01-DieLayerStatic")) {
      // One frame per 150 ms, held on frame 17 from 2550 ms on.
      anim = "Die", frame = static_cast<int>(std::min<uint32_t>((now - resultAt) / 150, 17));
      return true;
    }
    return false;
  }
  uint32_t since = 0;
  if (zombStunnedSince(p.id, since) && gfx.sheet("Character/Z01-FaintLayerStatic")) {
    anim = "Faint";
    // A start of 0 gives no time to count from, so the last collapse frame is shown still.
    if (since == 0) {
      frame = 11;
    } else {
      const uint32_t d = now - since, n = d / 30;
      // Frames 0 to 5 last 90 ms each, 6 to 11 last 120 ms each, then 8 to 11 repeat. At d = 1500,
      // n is 50 and 8 + (56 / 4) % 4 gives frame 10.
      frame = static_cast<int>(d < 540 ? n / 3 : d < 1260 ? 6 + (n - 18) / 4 : 8 + ((n + 6) / 4) % 4);
    }
    return true;
  }
  uint32_t tick = 0;
  if (zombFlashAt(p.id, tick) && now - tick < 480 && gfx.sheet("Character/Z01-BlinkLayerStatic")) {
    const uint32_t d = now - tick;
    anim = "Blink", frame = d < 240 ? 3 : d < 360 ? 0 : 1;
    return true;
  }
  return false;
}

// On for one tick in four, starting 30 ms after the hit: eight flashes of 30 ms within the 989 ms
// window.
bool zombieFlashOn(const Pl& p) {
  uint32_t tick = 0;
  if (!bossZomb.active || W.over || !zombFlashAt(p.id, tick)) return false;
  const uint32_t d = nowTicks() - tick;
  return d <= 989 && d / 30 % 4 == 1;
}

void drawStatusFlash(const std::string& name, int frame) {
  // Outside a drawCharacterAnim call there is no figure to take anchor and alpha from, so nothing
  // is drawn.
  if (!current) return;
  gfx.drawSprite(name + "#w", frame, current->X, current->Y, 1, 0, 0, current->alpha, {{102, 63, 144, 255}});
}

void drawCharacterAnim(Pl& p, int offX, int offY) {
  FigureRestore restore(p);  // the team, facing and motion put back on every way out
  FigureDraw d;
  current = &d;
  const uint32_t now = nowTicks();
  d.tag = teamColorTag(p.team);
  // The number starts at the tag's third character; a shorter tag gives index 0.
  d.teamIdx = d.tag.size() >= 3 ? std::atoi(d.tag.c_str() + 2) : 0;
  // Ask for the sheets this figure needs soon.
  preloadStep(p, d.tag);
  // The standing height, lowered by jumps and hops.
  if (p.s2hp >= 0 && !p.dead) p.facing = p.s2f != 0 ? "Left" : "Right";
  // Canvas y grows downwards, so the lift is subtracted, while spinHop is already negative and is
  // added.
  float y0 = p.drawY + 20 - jumpLift(p);
  const int r = jumpFrameOf(p);
  if (r >= 0) y0 += spinHop(r);
  d.X = offX + p.drawX;
  d.Y = offY + y0;
  // A lost ride, and the dying figure.
  if (!p.lostRide.empty()) dismountStep(p, d);
  if (p.dead) {
    const int f = animSeqFrame("Character/" + p.cid + "-DieLayerStatic", false, p.deadClock);
    // Cleared only when present, since this branch runs on each draw of a dead player. It returns
    // before the clones, decorations and shield.
    if (emoteShow.count(p.id)) clearEmote(p);
    gfx.drawSprite("Character/" + p.cid + "-DieLayerAdjust" + d.tag, f, d.X, d.Y, 1, 0, 0, 255);
    gfx.drawSprite("Character/" + p.cid + "-DieLayerStatic" + d.tag, f, d.X, d.Y, 1, 0, 0, 255);
    return;
  }
  // Two season-2 clones, which spawn no clones of their own.
  if (p.s2cl > 0 && !cloneGuard) {
    // Drawn before the figure itself, so they lie beneath it, one tile ahead and one tile up or
    // down. The copies take the position changes, and the guard gives them their fixed alpha and
    // stops further recursion.
    CloneGuardSet guard;
    const float dx = p.s2f == 0 ? 40.f : -40.f;
    for (const float dy : {-40.f, 40.f}) {
      Pl copy = p;
      copy.s2cl = 0;
      copy.drawX += dx;
      copy.drawY += dy;
      drawCharacterAnim(copy, offX, offY);
    }
  }
  current = &d;
  d.alpha = alphaOf(p, now);
  d.purple = !cloneGuard && !p.trapped && (!p.cur.empty() || p.slw) && blinkOn(now, 30, 6, 3);
  const bool hiding = inHidingTile(p);
  const bool ally = isAlly(p);
  // Enemies don't see a hiding player; allies see it at 128 or fainter if another rule already
  // made it so.
  if (hiding) d.alpha = ally ? std::min<uint8_t>(d.alpha, 128) : 0;
  if (!cloneGuard && (p.ghost || hiding)) {
    d.auraK = ally ? 0.5f : 0;
    d.noDeco = true;
  }
  // An emote replaces the figure's own animation.
  if (emotionStep(p, d)) return;
  // The animation to play now.
  const AnimChoice anim = chooseAnim(p, now);
  // The walk sheets; without them nothing is drawn.
  const std::string walkAdjust = "Character/" + p.cid + "-Walk" + p.facing + "LayerAdjust" + d.tag;
  const std::string walkStatic = "Character/" + p.cid + "-Walk" + p.facing + "LayerStatic";
  if (!gfx.sheet(walkAdjust)) return;
  // The pivot follows the dismount step and the emote check because it needs the final anchor. The
  // wreck is drawn next, so it lies under the figure.
  d.walkFrame = walkFrameOf(p, walkStatic);
  figurePivot(walkAdjust, d.X, d.Y, d.px, d.py);
  drawDismount(d);
  // The decorations the player wears.
  if (!d.noDeco && p.cid != "Z01") {
    auto look = W.looks.find(p.id);
    if (look != W.looks.end()) d.decoList = look->second;
  }
  d.headDy = gfx.headDy(p.cid);
  // The id's length shifts the decoration clock, so players with ids of different lengths are out
  // of step: 4 characters add 1.48 s.
  d.decoTime = p.id.size() * 0.37 + now / 1000.0;
  // Riding, an animation, or walking.
  if (!p.ride.empty()) rideStep(p, d);
  else if (!anim.name.empty()) drawAnimation(p, d, anim, walkAdjust);
  else drawWalking(p, d, walkAdjust, walkStatic, now);
  // The shield on top.
  drawShield(p, d, now);
}
