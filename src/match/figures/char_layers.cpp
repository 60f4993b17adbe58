// Layered characters, pets, emotions, emote icons, ladder decorations and
// carried flags, as the waiting room, the cards and the match draw them.
#include "match/figures/char_layers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/figures/sequences.h"
#include "match/state/state.h"
#include "platform/platform.h"
#include "ui/ui.h"
#include "text_util.h"
#include "text_num.h"

namespace {

// The frame of an emote sheet's own step list, for emotionOf.
int emotionSeqFrame(const json& seq, uint32_t elapsed, int frame) {
  int f = 0, d = 0;
  for (const json& step : seq)
    if (seqStep(step, f, d)) frame = f;
  int64_t units = elapsed / 30;
  for (const json& step : seq) {
    if (!seqStep(step, f, d)) continue;
    units -= std::max(d, 1);
    if (units < 0) return f;
  }
  return frame;
}

const Frame* frame0(const std::string& sheet) {
  Sheet* s = gfx.sheet(sheet);
  return s && !s->frames.empty() ? &s->frames[0] : nullptr;
}

// Level after an "@" in "PET:id@level"; 0 without digits.
void petOf(const std::string& entry, size_t prefix, std::string& id, int& level) {
  const std::string rest = entry.substr(prefix);
  const size_t at = rest.find('@');
  id = rest.substr(0, at);
  level = at == std::string::npos ? 0 : textnum::atoI(std::string_view(rest).substr(at + 1));
}

bool isDecoration(const std::string& e) {
  return !txt::startsWith(e, "AV:") && !txt::startsWith(e, "PET:") && !txt::startsWith(e, "PETREAL:") && !txt::startsWith(e, "PSKIN") &&
         !txt::startsWith(e, "BLUR:");
}

float snapped(float v) {
  const float S = gfx.uiScale > 0 ? gfx.uiScale : 1.f;
  const float m = v * S;
  return (m < 0 ? -std::round(-m) : std::round(m)) / S;
}

}  // namespace

bool emotionOf(const std::string& pid, const std::string& cid, std::string& base, int& frame, std::string& code) {
  // No emote showing: none.
  auto it = emoteShow.find(pid);
  if (it == emoteShow.end()) return false;
  base = emotionSheet(cid, it->second.code);
  code = it->second.code;
  // An emote past its time ends.
  const uint32_t elapsed = nowTicks() - it->second.start;
  if (elapsed > emotionDurationMs(base)) {
    emoteShow.erase(it);
    return false;
  }
  // One frame per 100 ms, held at the last.
  const int last = base.empty() ? 0 : std::max(gfx.frames(base + "LayerStatic") - 1, 0);
  frame = static_cast<int>(std::min<uint32_t>(elapsed / 100, static_cast<uint32_t>(last)));
  // The sheet's own sequence, where it has one.
  if (const json* seq = layerSeqOf(base)) frame = std::clamp(emotionSeqFrame(*seq, elapsed, frame), 0, last);
  // Another character's art stands in: its masked frames show nothing.
  if (const char* mask = emoteFrameMask(code)) {
    const std::string own = cid.substr(0, cid.find('~'));
    const bool ownArt = txt::startsWith(base, ("Emotion/" + own + "-").c_str()) ||
                        txt::startsWith(base, ("Emotion/" + avBaseCid(own) + "-").c_str());
    if (!ownArt && frame < static_cast<int>(std::strlen(mask)) && mask[frame] == '0') return false;
  }
  return true;
}

float charFitScale(float w, float h, int bw, int bh) {
  return std::min({(w - 2) / static_cast<float>(std::max(bw, 1)), (h - 4) / static_cast<float>(std::max(bh, 1)), 1.f});
}

void drawCharLayers(const std::string& cid, const DecoList& deco, float x, float y, float w, float h,
                    const std::string& anim, const std::string& suffix, float t) {
  // The sheets for this animation and look.
  const std::string vcid = gfx.vcid(cid, deco);
  const std::string adjust = "Character/" + vcid + "-" + anim + "LayerAdjust" + suffix;
  const std::string still = "Character/" + vcid + "-" + anim + "LayerStatic" + suffix;
  // Without them, the thumbnail stands in.
  Sheet* adj = gfx.sheet(adjust);
  const Frame* refp = frame0("Character/" + vcid + "-WalkDownLayerAdjust");
  if (!adj || adj->frames.empty() || !refp) {
    gfx.drawCharThumb(cid, deco, {int(x), int(y), int(w), int(h)}, 1.f, false);
    return;
  }
  const Frame ref = *refp;
  const int frame = animSeqFrame(adjust, true, t);
  // The scale that fits the figure in the box.
  const int bw = ref.hasOb ? ref.ob[2] - ref.ob[0] : ref.r - ref.l;
  const int bh = ref.hasOb ? ref.ob[3] - ref.ob[1] : ref.b - ref.t;
  const float s = charFitScale(w, h, bw, bh);
  const float ui = gfx.uiScale > 0 ? gfx.uiScale : 1.f;
  // Where the figure stands, snapped to whole pixels.
  const float left = snapped((x + w / 2) / s - static_cast<float>(ref.r - ref.l) / 2);
  const float top = snapped((y + h - 4) / s - static_cast<float>(ref.b - ref.t));
  const float X = left + static_cast<float>(ref.ax), Y = top + static_cast<float>(ref.ay);
  // How far the head moves in this frame.
  const int n = static_cast<int>(adj->frames.size());
  const Frame& cur = adj->frames[static_cast<size_t>(((frame % n) + n) % n)];
  const float head =
      cur.hasOb && ref.hasOb ? static_cast<float>((cur.ob[1] - cur.b) - (ref.ob[1] - ref.b)) : 0.f;
  // Body and head decorations, and the team colour.
  DecoList body, heads;
  for (const std::string& e : deco)
    if (isDecoration(e)) (!e.empty() && (e[0] == 'A' || e[0] == 'B') ? heads : body).push_back(e);
  const int team = suffix.size() >= 3 ? textnum::atoI(std::string_view(suffix).substr(2)) : 0;
  const double now = nowTicks() / 1000.0;
  const float lift = head + gfx.headDy(vcid);
  // Draw at the fitted scale; the caller's comes back after.
  SavedRenderState keep(gfx.renderer);
  keep.scaleTo(s * ui, s * ui);
  gfx.drawDeco(body, 0, "Down", now, X, Y, 255, 0, team);
  gfx.drawDeco(heads, 0, "Down", now, X, Y, 255, lift, team);
  gfx.drawSprite(adjust, frame, X, Y);
  gfx.drawSprite(still, frame, X, Y);
  gfx.drawDeco(body, 1, "Down", now, X, Y, 255, 0, team);
  gfx.drawDeco(heads, 1, "Down", now, X, Y, 255, lift, team);
}

SDL_Rect charLabelRect(const std::string& cid, const DecoList& deco, int figureX, int x, int y, int w, int h) {
  float centre = x + w / 2.f;
  if (const Frame* f = frame0("Character/" + gfx.vcid(cid, deco) + "-WalkDownLayerAdjust"))
    centre = static_cast<float>(figureX - f->ax + 12) + static_cast<float>(f->r - f->l) / 2;
  return {static_cast<int>(std::lround(centre - w / 2.f)), y, w, h};
}

void drawPetSprite(const DecoList& deco, int x, int y) {
  // The pet the look carries, if any.
  auto pet = std::find_if(deco.begin(), deco.end(), [](const std::string& e) { return txt::startsWith(e, "PET:"); });
  if (pet == deco.end()) return;
  std::string id;
  int level = 0;
  petOf(*pet, 4, id, level);
  // Its blink sheet; without it, no pet.
  const std::string sheet = "Pet/" + petSheetOf(id, level) + "_Blink";
  if (!gfx.sheet(sheet)) return;
  // The pet, and its upgrade glow.
  const uint32_t tick = nowTicks();
  gfx.drawPivot(sheet, static_cast<int>(tick / 100 % uint32_t(std::max(gfx.frames(sheet), 1))), x - 8.f, y + 95.f);
  if (level >= 1 && level <= 3) {
    const std::string glow = "V/Pet/Pet_Upgrade0" + std::to_string(level);
    if (int n = gfx.frames(glow); n > 0) gfx.drawPivot(glow, static_cast<int>(tick / 180 % uint32_t(n)), x - 8.f, y + 95.f);
  }
  // A real pet's badge.
  auto real = std::find_if(deco.begin(), deco.end(), [](const std::string& e) { return txt::startsWith(e, "PETREAL:"); });
  if (real == deco.end()) return;
  petOf(*real, 8, id, level);
  std::string badge = "Pet/" + id + "_03_Blink";
  if (level <= 2 || !gfx.sheet(badge)) badge = "Pet/" + id + "_Blink";
  if (!gfx.sheet(badge)) return;
  gfx.round({x + 11 - 15, y + 43 - 30, 30, 30}, 15, {10, 24, 56, 200});
  gfx.drawSprite(badge, 0, x + 11.f, y + 40.f, 0.42f);
}

EmoteIconPose emoteIconPose(uint32_t elapsed, float cx, float baseY) {
  const double pi = 3.14159;
  double w = 34, h = 34, hop = 0;
  EmoteIconPose pose;
  if (elapsed < 280) {
    // Pop in with an overshoot.
    const double g = elapsed / 280.0;
    w = h = (1 + 0.3 * std::sin(pi * g)) * std::min(2.5 * g, 1.0) * 34;
  } else {
    // Bounce every 560 ms, squashed as it lands, fading from 1,951 ms.
    const double p = ((elapsed + 140) % 560) / 560.0;
    if (p > 0.92 || p < 0.08) w = 34 * 1.12, h = 34 * 0.88;
    hop = -6 * std::fabs(std::sin(pi * p));
    if (elapsed > 1950) pose.alpha = static_cast<int>(std::max<int64_t>(2200 - int64_t(elapsed), 0) * 255 / 250);
  }
  // The icon's box, standing on the base line and lifted by the hop.
  const int iw = static_cast<int>(w), ih = static_cast<int>(h);
  if (iw <= 0 || ih <= 0) return pose;
  const float base = std::max(baseY, 79.f);
  pose.box = {static_cast<int>(cx - iw / 2), static_cast<int>(base - ih + hop), iw, ih};
  return pose;
}

void drawEmoteIcon(const std::string& code, uint32_t start, float cx, float baseY) {
  const EmoteIconPose pose = emoteIconPose(nowTicks() - start, cx, baseY);
  if (pose.box.w <= 0 || pose.alpha <= 0) return;
  drawSpriteFit("Emotion/icon_" + code, pose.box, static_cast<uint8_t>(pose.alpha));
}

void drawSlotLadderDeco(int x, int y, int grade, const json& slot) {
  // Only grades 1-10 show a badge.
  if (grade < 1 || grade > 10) return;
  // The slot's badge, when it names a ladder decoration.
  std::string badge = "Slot/LadderDeco_A000";
  if (slot.is_object()) {
    auto s = slot.find("sbadge");
    if (s != slot.end() && s->is_string() && txt::startsWith(s->get<std::string>(), "Slot/LadderDeco_") &&
        gfx.sheet(s->get<std::string>()))
      badge = s->get<std::string>();
  }
  // The badge over its shadow.
  const std::string shadow = badge.substr(0, badge.size() - 3);
  if (gfx.sheet(shadow)) gfx.drawPivot(shadow, 0, float(x), float(y), 127);
  gfx.drawPivot(badge, 0, float(x), float(y), 255);
  // The grade badge on top.
  std::string slad;
  if (slot.is_object())
    if (auto s = slot.find("slad"); s != slot.end() && s->is_string()) slad = s->get<std::string>();
  drawGradeBadge(grade, slad, false, x - 3.f, y + 6.f);
}

SDL_Color flagTeamColor(int team) {
  static const SDL_Color colours[8] = {{74, 163, 255, 255}, {255, 83, 104, 255}, {255, 214, 60, 255},
                                       {255, 150, 40, 255}, {120, 210, 60, 255}, {40, 210, 210, 255},
                                       {170, 110, 255, 255}, {255, 110, 200, 255}};
  return colours[team & 7];
}

namespace {

void drawFlagAt(int team, int alpha, float x, float y, float lift) {
  // A 960 ms waving cycle.
  static const int frames[32] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3,
                                 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};
  const int frame = frames[nowTicks() / 30 % 32];
  // The flag stands above the head.
  const float px = x - 3, py = y - 84 - lift;
  const uint8_t a = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
  // The flag tinted in the team's colour.
  const std::string adjust = "V/Character/C12-FlagLayerAdjust";
  const SDL_Color c = flagTeamColor(team);
  gfx.drawPivot(adjust, frame, px, py, a, {{c.r, c.g, c.b, 255}});
  gfx.drawPivot("V/Character/C12-FlagLayerStatic", frame, px, py, a);
}

}  // namespace

void drawFlagLayer(const Pl& p, int alpha, float x, float y, float lift) { drawFlagAt(p.team, alpha, x, y, lift); }

void drawFlagLayer(const json&, int alpha, float x, float y, const std::string&, int team) {
  drawFlagAt(team, alpha, x, y, 0);
}
