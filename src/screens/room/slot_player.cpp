// One player's slot: its frame, the entrance fanfare, the decorations, the
// figure with its emotes, the clicks on it, the team chip, the name plate,
// the name label and, for a bot of an AI battle, its difficulty.
#include <algorithm>
#include <cmath>
#include <functional>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "screens/room/room_slots_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "screens/room/room_layout_pieces.h"

namespace {

// Slot art is drawn for 94-pixel boxes; the figure box is 89 pixels.
constexpr float kDecoScale = 0.9468085f;
constexpr float kDecoShift = 2.8404255f;
constexpr uint32_t kFanfareMs = 7999;

const Color kTeamColours[8] = {{74, 163, 255, 255}, {255, 83, 104, 255}, {255, 214, 60, 255},
                               {255, 150, 40, 255}, {120, 210, 60, 255}, {40, 210, 210, 255},
                               {170, 110, 255, 255}, {255, 110, 200, 255}};
// The team-coloured variant of the art; team 1 keeps the art's own colour.
const char* const kTeamSuffix[8] = {"5", "", "1", "2", "3", "4", "6", "7"};
const int kAiLevelIcons[6] = {3, 10, 52, 109, 163, 226};
const char* const kAiLevelNames[6] = {"Rất dễ", "Dễ", "Thường", "Khó", "Siêu khó", "Cực khó"};

int teamIndex(int64_t team) { return static_cast<int>(((team % 8) + 8) % 8); }

std::string teamSuffix(const RoomFrame& f, int64_t team) {
  const char* t = kTeamSuffix[teamIndex(team)];
  return f.teamUi && *t ? std::string("#c") + t : std::string();
}

bool isCaptain(const RoomFrame& f, const std::string& id) {
  if (f.mode != "CAPT") return false;
  const json& caps = jsonnum::at(room, "caps");
  if (!caps.is_array()) return false;
  return std::any_of(caps.begin(), caps.end(), [&](const json& c) { return c.is_string() && c == id; });
}

// Another player's slot frame; the host sees it as a button.
void slotFrame(const RoomFrame& f, const json& p, SDL_Point a) {
  if (!f.art || playerBool(p, "host", false)) return;
  int frame = 2;
  if (f.isHost) {
    const bool hover = slotHover(a.x - 4, a.y - 4, 94, 94);
    frame = hover ? (in.leftHeld ? 1 : 3) : 0;
  }
  gfx.drawPivot("V/Prepare/PRE_Bt_Slot-Close", frame, a.x - 4, a.y - 4);
}

// The frame of a fanfare `ms` after its start, or -1 when none shows.
int fanfareFrame(const std::string& sheet, uint32_t ms) {
  if (const SeqList* seq = slotDecoSeq(sheet)) {
    int64_t t = ms / 30;
    for (const auto& [frame, delay] : *seq) {
      t -= delay;
      if (t < 0) return frame;
    }
    return -1;
  }
  const int frame = static_cast<int>(ms / 90);
  return frame < std::max(gfx.frames(sheet), 1) ? frame : -1;
}

// The entrance fanfare; true when it takes the place of the decorations.
bool drawFanfare(const json& p, const json& deco, SDL_Point a) {
  if (!jsonnum::at(deco, "sfan").is_string()) return false;
  const std::string sfan = jsonnum::str(deco, "sfan");
  const std::string name = playerStr(p, "name", "");
  auto at = roomArrivalAt.find(name);
  if (at == roomArrivalAt.end()) return false;
  const uint32_t ms = nowTicks() - at->second;
  if (ms > kFanfareMs) return false;
  bool shown = false;
  Sheet* s = gfx.sheet(sfan);
  if (!s || s->frames.empty()) {
    shown = true;
  } else if (int frame = fanfareFrame(sfan, ms); frame >= 0) {
    const Frame& fr = s->frames[static_cast<size_t>(frame) % s->frames.size()];
    gfx.drawCell(sfan, frame, a.x - kDecoShift - static_cast<float>(fr.ax - 1) * kDecoScale,
                 a.y - kDecoShift - static_cast<float>(fr.ay - 1) * kDecoScale, kDecoScale);
    shown = true;
  }
  if (!roomArrivalShown.count(name)) {
    roomArrivalShown.insert(name);
    // The sheet's name from its sixth character on names the sound.
    gfx.playFile("audio/fanfare/" + (sfan.size() > 5 ? sfan.substr(5) : std::string()) + ".ogg");
  }
  return shown;
}

// Background, flag and level icon.
void drawUnderlay(const json& p, const json& deco, SDL_Point a) {
  const float dx = a.x - kDecoShift, dy = a.y - kDecoShift;
  const int tick = static_cast<int>(nowTicks() / 100);
  if (std::string sbg = jsonnum::str(deco, "sbg"); !sbg.empty()) drawSlotDeco(sbg, 0, true, dx, dy, kDecoScale);
  if (std::string sflag = jsonnum::str(deco, "sflag"); !sflag.empty())
    drawSlotDeco(sflag, tick, true, dx, dy, kDecoScale);
  else
    drawDefaultSlotFlag(a.x - 4, a.y - 4);
  if (gfx.frames("V/Etc/LevelIcons") > 0 || gfx.frames("Etc/LevelIcons") > 0) {
    const int level = static_cast<int>(playerInt(p, "level", 1));
    const int seed = static_cast<int>(std::hash<std::string>{}(playerStr(p, "id", "")));
    drawLevelIconAnimated(level, jsonnum::str(deco, "slvl"), seed, a.x + 68, a.y + 56);
  }
}

// The figure: its emotion while one plays, else its idle cycle.
void drawFigure(const RoomFrame& f, const json& p, SDL_Point a, bool fanfare) {
  const std::string id = playerStr(p, "id", "");
  const std::string cid = playerStr(p, "cid", "C00");
  const int64_t team = playerInt(p, "team", 0);
  std::string base, code;
  int frame = 0;
  const bool emoting = emotionOf(id, cid, base, frame, code);
  if (emoting && !base.empty()) {
    idleAnimDrop(id);
    const std::string adjust = base + "LayerAdjust";
    float x = a.x + 44.5f;
    if (Sheet* s = gfx.sheet(adjust); s && !s->frames.empty()) {
      const Frame& fr = s->frames[static_cast<size_t>(((frame % static_cast<int>(s->frames.size())) +
                                                       static_cast<int>(s->frames.size())) %
                                                      static_cast<int>(s->frames.size()))];
      x = static_cast<float>(fr.r - fr.l) / 2 + static_cast<float>(a.x + 8 - fr.ax);
    }
    gfx.drawSprite(adjust + (f.teamUi ? teamSuffix(f, team) : ""), frame, x, a.y + 87);
    gfx.drawSprite(base + "LayerStatic", frame, x, a.y + 87);
    return;
  }
  const DecoList look = parseDeco(p);
  const std::string suffix = teamSuffix(f, team);
  const auto [anim, t] = idleAnimOf(id, "Character/" + gfx.vcid(cid, look) + "-BlinkLayerAdjust" + suffix);
  const int cx = fanfare ? a.x + 17 : a.x, cy = fanfare ? a.y - 9 : a.y;
  const SDL_Rect box = charLabelRect(cid, look, cx - 4, cx, cy, 89, 89);
  drawCharLayers(cid, look, box.x, box.y, box.w, box.h, anim, suffix, t);
  drawPetSprite(look, a.x - 4, a.y - 4);
  if (emoting) {
    auto at = emoteShow.find(id);
    if (at != emoteShow.end()) drawEmoteIcon(at->second.code, at->second.start, box.x + 44.5f, a.y + 22);
  }
}

// Prop, effect, ladder decoration, couple ring and captain flag.
void drawOverlay(const json& p, const json& deco, SDL_Point a, bool captain) {
  const float dx = a.x - kDecoShift, dy = a.y - kDecoShift;
  const int tick = static_cast<int>(nowTicks() / 100);
  for (const char* key : {"sprop", "sfx"})
    if (std::string name = jsonnum::str(deco, key); !name.empty()) drawSlotDeco(name, tick, true, dx, dy, kDecoScale);
  drawSlotLadderDeco(a.x - 4, a.y - 4, static_cast<int>(playerInt(p, "lgrade", 0)), deco);
  const int64_t cgr = playerInt(p, "cgr", 0), ccol = playerInt(p, "ccol", -1);
  if (cgr >= 1 && cgr <= 15 && ccol >= 0)
    gfx.drawPivot("V/Item/ItemCoupleRing_S", static_cast<int>(cgr * 4 + ccol % 4 - 4), a.x + 72, a.y - 4);
  if (!captain) return;
  if (gfx.frames("V/Game/CaptainFlag") > 0)
    gfx.drawPivot("V/Game/CaptainFlag", static_cast<int>((nowTicks() / 150) % 4), a.x + 30, a.y - 2);
  else
    drawFlagLayer(p, 255, a.x + 35, a.y + 79, "Down", static_cast<int>(playerInt(p, "team", 0)));
}

// A left click opens another person's profile; a right click the popup.
void figureClicks(const RoomFrame& f, const json& p, SDL_Point a, bool bot, bool mine) {
  if (mine || !slotHover(a.x, a.y, 89, 89)) return;
  if (!bot && in.click) {
    uiSound(1);
    clickTaken = true;
    const bool onChip = in.x >= a.x + 50 && in.x < a.x + 64 && in.y >= a.y + 5 && in.y < a.y + 19;
    if (!onChip && !emoteBar) showPlayer(playerStr(p, "name", ""));
  }
  if (in.rightClick && !emoteBar && (f.isHost || !bot)) {
    in.rightClick = false;
    roomMenuOpen(p, f.isHost);
  }
}

// The team chip; the host moves a bot to another team with it.
void teamChip(const RoomFrame& f, const json& p, SDL_Point a, bool bot) {
  if (!f.teamUi) return;
  gfx.round({a.x + 50, a.y + 5, 14, 14}, 7, kTeamColours[teamIndex(playerInt(p, "team", 0))]);
  if (f.isHost && bot && in.click && slotHover(a.x + 50, a.y + 5, 14, 14)) {
    uiSound(1);
    clickTaken = true;
    net.send({{"t", "room_bot_team"}, {"pid", playerStr(p, "id", "")}});
  }
}

// The name plate of adventure rooms; true when drawn.
bool namePlate(const RoomFrame& f, const json& deco, SDL_Point a, int labelY) {
  const json& sname = jsonnum::at(deco, "sname");
  if (!sname.is_string() || !playerStr(*f.roomRec, "vmap", "").starts_with("RPG")) return false;
  const std::string sheet = sname.get<std::string>();
  Sheet* s = gfx.sheet(sheet);
  if (s && !s->frames.empty()) {
    const size_t frame = (nowTicks() / 150) % s->frames.size();
    const Frame& fr = s->frames[frame];
    gfx.drawCell(sheet, static_cast<int>(frame), std::floor(a.x - 16 - fr.ax + 0.5f),
                 std::floor(labelY - 1 - fr.ay + 0.5f), 1);
  }
  return true;
}

// A bot's difficulty in an AI battle, with the host's arrows.
void aiLevel(const RoomFrame& f, const json& p, SDL_Point a) {
  const json& v = jsonnum::at(p, "ailv");
  const int ailv = v.is_number() ? static_cast<int>(std::clamp(v.get<double>(), -1e6, 1e6)) : 2;
  const int shown = std::clamp(ailv, 0, 5);
  gfx.drawPivot("V/Prepare/AIBattle_Lev_Flag", 0, a.x - 5, a.y - 5);
  drawLevelIcon(kAiLevelIcons[shown], a.x + 71, a.y + 71);
  if (slotHover(a.x + 51, a.y + 16, 38, 67))
    gfx.text(kAiLevelNames[shown], a.x + 70, a.y + 2, 10, {255, 225, 138, 255}, true, 1, 0, true);
  if (!f.isHost) return;
  const std::string pid = playerStr(p, "id", "");
  if (sceneButton("V/Prepare/AlBattle_Lev_Bt-Up", a.x + 58, a.y + 18, ailv < 5))
    net.send({{"t", "room_ailv"}, {"pid", pid}, {"lv", ailv + 1}});
  if (sceneButton("V/Prepare/AlBattle_Lev_Bt-Down", a.x + 58, a.y + 69, ailv > 0))
    net.send({{"t", "room_ailv"}, {"pid", pid}, {"lv", ailv - 1}});
  npcCharButton(f, p, a.x, a.y);
}

// The fallback look writes the status under the name.
void statusText(const json& p, SDL_Point a, int labelY) {
  const bool host = playerBool(p, "host", false), ready = playerBool(p, "ready", false);
  const char* text = playerBool(p, "shop", false) ? "Cửa hàng" : host ? "Chủ phòng" : ready ? "Sẵn sàng" : "Đang chờ…";
  const Color c = host ? Color{255, 196, 107, 255} : ready ? Color{143, 240, 176, 255} : Color{255, 217, 138, 255};
  gfx.text(text, a.x + 44, labelY + 20, 11, c, true, 1, 0, true);
}

}  // namespace

void drawPlayerSlot(const RoomFrame& f, const json& p, int i, std::vector<SlotLabel>& labels) {
  const SDL_Point a = slotAnchor(i, f.isBoss);
  const int labelY = slotLabelY(i, f.isBoss);
  const json& slotIn = jsonnum::at(p, "slot");
  const json deco = slotIn.is_object() ? slotIn : json::object();
  const std::string id = playerStr(p, "id", "");
  const bool bot = playerBool(p, "bot", false);
  const bool mine = !myPid.empty() && id == myPid;
  // The captain's flag is decided once for the slot.
  const bool captain = isCaptain(f, id);
  slotFrame(f, p, a);
  // The entrance fanfare takes the place of the decorations while it plays.
  const bool fanfare = drawFanfare(p, deco, a);
  if (!fanfare) drawUnderlay(p, deco, a);
  drawFigure(f, p, a, fanfare);
  if (!fanfare) drawOverlay(p, deco, a, captain);
  // Clicks on the figure, and the team chip.
  figureClicks(f, p, a, bot, mine);
  teamChip(f, p, a, bot);
  // The name goes in the row's label list, drawn after the row.
  SlotLabel label;
  label.hasNamePlate = namePlate(f, deco, a, labelY);
  label.text = bot ? "[Máy] " + playerStr(p, "name", "") : playerStr(p, "name", "");
  label.x = a.x;
  label.y = labelY;
  label.status = f.art && !(f.isAIB && bot) ? roomlayout::statusFrame(p) : -1;
  label.isMe = mine;
  labels.push_back(label);
  // A bot's difficulty; without the art the status goes under the name.
  if (f.isAIB && bot) aiLevel(f, p, a);
  if (!f.art) statusText(p, a, labelY);
}
