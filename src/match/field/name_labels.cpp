// Labels over every visible player: title, name in its team colour, grade
// badge, couple ring, my start arrow, the big-reward icon and the adventure
// hp bar; then the emote icons queued this frame.
#include "match/field/name_labels.h"

#include <algorithm>
#include <string_view>

#include "records/records.h"
#include "match/figures/figures.h"
#include "match/state/state.h"
#include "match/scene/scene.h"
#include "match/field/overlay_view.h"
#include "platform/platform.h"
#include "ui/ui.h"
#include "common/common.h"

std::vector<QueuedEmote> emoteQueue;

bool validLadderGrade(int g) { return (g >= 1 && g <= 10) || (g >= 101 && g <= 106); }

Color labelTeamColour(const std::string& mode, int team) {
  static const Color kTeams[8] = {{74, 163, 255, 255}, {255, 83, 104, 255}, {255, 214, 60, 255},
                                  {255, 150, 40, 255}, {120, 210, 60, 255}, {40, 210, 210, 255},
                                  {170, 110, 255, 255}, {255, 110, 200, 255}};
  if (isCoreMode(mode)) return kTeams[((team % 8) + 8) % 8];
  return team == 0 ? Color{191, 224, 255, 255} : Color{255, 154, 154, 255};
}

namespace {

// The player's title as the server sent it, or an empty view. It stays
// valid while the room (or my adventure state) is unchanged, which holds for
// the frame it is drawn in.
std::string_view labelTitleOf(const Pl& p) {
  auto str = [](const json& v) { return v.is_string() ? std::string_view(v.get_ref<const std::string&>()) : ""; };
  if (p.id == myPid) {
    const json& r = rqState.rpg;
    if (r.is_object()) {
      auto t = r.find("title");
      if (t != r.end()) return str(*t);
    }
    return "";
  }
  if (!room.is_object()) return "";
  auto players = room.find("players");
  if (players == room.end() || !players->is_array()) return "";
  for (const json& e : *players) {
    if (!e.is_object()) continue;
    auto id = e.find("id");
    if (id == e.end() || !id->is_string() || id->get_ref<const std::string&>() != p.id) continue;
    auto slot = e.find("slot");
    if (slot == e.end() || !slot->is_object()) return "";
    auto t = slot->find("rtl");
    return t != slot->end() ? str(*t) : "";
  }
  return "";
}

// [hp, max] of the boss map's "hp" object, max at least 1.
bool labelHpOf(const std::string& id, double& hp, double& mx) {
  if (!bossMap.hp.is_object()) return false;
  auto e = bossMap.hp.find(id);
  if (e == bossMap.hp.end() || !e->is_array() || e->size() < 2 || !(*e)[0].is_number() || !(*e)[1].is_number())
    return false;
  hp = (*e)[0].get<double>();
  mx = std::max(1.0, (*e)[1].get<double>());
  return true;
}

// The filled part of the 46-px bar. hp and max are the server's numbers, so
// the share is bounded before it becomes a pixel count.
int labelHpFill(double hp, double mx) {
  const double w = 46.0 * hp / mx;
  return w >= 46 ? 46 : w > 0 ? static_cast<int>(w) : 0;
}

void drawLabelHpBar(const Pl& p, int ox, int oy) {
  double hp = 0, mx = 1;
  if (!labelHpOf(p.id, hp, mx)) return;
  const float x = p.x + ox, y = p.y + oy;
  if (gfx.frames("V/RPG/RPG_GameStage_Img") >= 30) {
    gfx.drawPivot("V/RPG/RPG_GameStage_Img", 28, x - 25, y - 60);
    const int w = labelHpFill(hp, mx);
    Sheet* s = gfx.sheet("V/RPG/RPG_GameStage_Img");
    if (w > 0 && s && s->tex) {
      const Frame& f = s->frames[29];
      const int fw = std::min(w, f.r - f.l);
      SDL_Rect src{f.l * s->scale, f.t * s->scale, fw * s->scale, 11 * s->scale};
      SDL_FRect dst{x - 23, y - 60, static_cast<float>(fw), 11};
      gfx.copy(s->tex, &src, dst);
    }
    return;
  }
  gfx.fill({static_cast<int>(x - 24), static_cast<int>(y - 52), 48, 6}, Color{20, 20, 30, 210});
  const Color c = 3 * hp <= mx ? Color{255, 70, 70, 255} : p.id == myPid ? Color{90, 230, 90, 255}
                                                                          : Color{90, 180, 255, 255};
  gfx.fill({static_cast<int>(x - 23), static_cast<int>(y - 51), labelHpFill(hp, mx), 4}, c);
}

}  // namespace

void drawNameLabels() {
  const uint32_t now = nowTicks();
  const OverlayView v = overlayView();
  const bool adventure = bossMap.active && bossMap.rpg;
  // The labels and emotes are clipped to the field; the HUD drawn after
  // them is not.
  SavedRenderState saved(gfx.renderer);
  saved.replaceClip(v.charClip);
  for (Pl& p : W.players) {
    if (isHiddenFromMe(p) || isObscured(p)) continue;
    if (p.hid && !isAlly(p)) continue;  // a hidden name shows to allies only
    const bool living = p.alive && !p.dead;
    if (!living && (!p.dead || animSeqDone("Character/" + p.cid + "-DieLayerStatic", p.deadClock))) continue;
    const bool me = p.id == myPid;
    float labelY = p.y + 20 - (adventure ? 95 : 75);
    labelY = std::max(labelY, v.charClipRaised ? -16.f : 0.f);
    auto gradeIt = W.ladderGrade.find(p.id);
    const int grade = gradeIt == W.ladderGrade.end() ? 0 : gradeIt->second;
    const int s = validLadderGrade(grade) ? 7 : 0;
    const bool nameShown = me ? showMyName : showNames;
    const std::string_view title = labelTitleOf(p);
    if (!title.empty() && showDeco)
      gfx.text("[" + std::string(lineHead(title)) + "]", static_cast<int>(p.x) + v.ox,
               static_cast<int>(nameShown ? labelY - 14 : labelY) + v.oy, 11, Color{0, 255, 0, 255}, false, 1, 0,
               true);
    if (adventure) drawLabelHpBar(p, v.ox, v.oy);
    if (nameShown) {
      const Color c = me ? Color{255, 207, 63, 255} : labelTeamColour(W.mode, p.team);
      gfx.text(p.name, static_cast<int>(p.x + s) + v.ox, static_cast<int>(labelY) + v.oy, 11, c, false, 1, 0, true);
      const float nameW = static_cast<float>(gfx.textW(p.name, 11, false));
      if (s && showDeco) {
        auto pre = W.slotDeco.find(p.id);
        drawGradeBadge(grade, pre == W.slotDeco.end() ? "" : pre->second, false, p.x + v.ox + s - nameW / 2 - 18,
                       labelY + v.oy - 3);
      }
      auto ring = W.ringColor.find(p.id);
      if (ring != W.ringColor.end() && ring->second >= 0 && showDeco && gfx.frames("V/Game/IconCoupleMatch") > 0)
        gfx.drawPivot("V/Game/IconCoupleMatch", ring->second % 4, p.x + v.ox + s + nameW / 2 + 2, labelY + v.oy);
    }
    if (me && showMyName && living && (matchStartAt == 0 || static_cast<int32_t>(now - matchStartAt) >= 2500)) {
      const int n = gfx.frames("V/Game/StartIndicator");
      Sheet* sh = n > 0 ? gfx.sheet("V/Game/StartIndicator") : nullptr;
      if (sh && !sh->frames.empty()) {
        const int fi = static_cast<int>((now / 60) % static_cast<uint32_t>(n));
        const Frame& f = sh->frames[static_cast<size_t>(fi) % sh->frames.size()];
        const float w = static_cast<float>(f.r - f.l), h = static_cast<float>(f.b - f.t);
        gfx.drawCell("V/Game/StartIndicator", fi, p.x + v.ox - 0.4f * w / 2, labelY + v.oy - 9 - 0.4f * h, 0.4f);
      }
    }
    if (living && briIds.count(p.id)) gfx.drawPivot("V/Game/Icon_BigReward01", 0, p.x + v.ox - 34, p.y + v.oy - 95);
  }
  saved.replaceClip(v.field);
  for (const QueuedEmote& e : emoteQueue) drawEmoteIcon(e.icon, e.shownAt, e.x, e.y);
  emoteQueue.clear();
}
