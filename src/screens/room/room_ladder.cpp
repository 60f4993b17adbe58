// The ladder room: up to three players, the match sizes the room accepts, a
// map of the "Ladder" family, and the opponent search the server runs after
// the host starts.
#include <algorithm>
#include <cmath>
#include <functional>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "screens/room/room_layout_pieces.h"
#include "screens/room/room_layouts.h"
#include "screens/maps/room_map.h"
#include "screens/room/room_panels.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "screens/maps/maps.h"

using namespace roomlayout;

uint32_t ladderAutoReadyAt = 0;

int ladderRoomGrade(const json& players) {
  double sum = 0;
  int n = 0;
  for (const json& raw : players) {
    const json& p = objectOr(raw);
    if (playerBool(p, "bot", false)) continue;
    int64_t g = jsonnum::numI64(jsonnum::at(p, "lgrade"), 0);
    if (g == 0) g = 101;
    // The lower grades sit below the super grades: 101-105 become -5..-1.
    if (g >= 101 && g <= 105) g -= 106;
    sum += static_cast<double>(g);
    ++n;
  }
  // Kept inside int range: no real grade is anywhere near these ends.
  const double avg = std::clamp(n ? sum / n : -5.0, -1e9, 1e9);
  const int r = static_cast<int>(std::floor(avg + 0.5));
  if (avg < 0) return r + 106;
  return r >= 2 ? r : 1;
}

int ladderSizeMask(int lmask, int lad) { return lmask != 0 ? lmask : 1 << (std::clamp(lad, 1, 3) - 1); }

std::string ladderNextMap(const json& families, const std::string& omap) {
  std::vector<std::string> cycle{""};
  if (families.is_array()) {
    for (const json& fam : families) {
      if (!fam.is_object() || jsonnum::str(fam, "id", "") != "Ladder" || !fam.contains("maps")) continue;
      const json& maps = fam["maps"];
      if (maps.is_array())
        for (const json& m : maps)
          if (m.is_string()) cycle.push_back(m.get<std::string>());
      break;
    }
  }
  if (cycle.size() == 1)
    for (const char* m : {"Ladder01", "Ladder02", "Ladder03", "Ladder04", "Ladder05"}) cycle.push_back(m);
  size_t j = 0;
  for (size_t i = 0; i < cycle.size(); ++i)
    if (cycle[i] == omap) j = i;
  return cycle[(j + 1) % cycle.size()];
}

namespace {

// What one frame derives from the room record.
struct LadderFrame {
  bool amHost = false;
  bool searching = false;
  const json* me = nullptr;
  bool myReady = false;
  int count = 0;
  int cap = 1;
};

void ladderNotice(const std::string& text) {
  toastText = text;
  toastUntil = nowTicks() + 3200;
}

// The stage picture, the fallback's first.
void drawBackground() {
  std::string img = "sprites/V/Prepare/XKStageLadder_1.jpg";
  if (!gfx.findPack(img)) img = "sprites/V/Prepare/XKStageLadder.jpg";
  if (gfx.findPack(img))
    gfx.imageAt(img, 0, 0, 800, 600, 255);
  else
    gfx.imageAt("game/bg/Prepare/XKStage.jpg", 0, 0, 800, 600, 255);
}

// Number, name, players and lock.
void drawLadderHeader(const LadderFrame& f) {
  drawHeader(200);
  gfx.text(std::to_string(f.count) + " / " + std::to_string(f.cap), 330, 62, 13, Color{255, 230, 90, 255}, true, 1,
           0, true);
  if (roomBool("locked", false)) gfx.drawPivot("V/Lobby/LB_Img", 0, 352, 62);
}

// The level icon's three layers at their pivot.
void drawSlotLevel(int level, int x, int y) {
  std::string sheet = "V/Etc/LevelIcons";
  if (!sheetHasFrames(sheet)) sheet = "Etc/LevelIcons";
  const int n = gfx.frames(sheet);
  if (n <= 0) return;
  LevelLayers l = levelLayers(level, n);
  for (int frame : {l.a, l.b, l.c}) gfx.drawPivot(sheet, frame, x, y);
}

// The figure: its emote while one plays, else its idle blink and pet.
void drawLadderFigure(const json& p, int X) {
  const std::string pid = playerStr(p, "id", "");
  const std::string cid = playerStr(p, "cid", "C00");
  std::string base, code;
  int frame = 0;
  if (emotionOf(pid, cid, base, frame, code) && !base.empty()) {
    drawEmoteFigure(base, frame, X + 66.0f, X + 102.5f, 204);
    return;
  }
  // A stable phase per player, so the room's figures do not blink together.
  const float phase = static_cast<float>(std::hash<std::string>{}(pid) % 3000) / 1000.0f;
  const DecoList deco = parseDeco(p);
  SDL_Rect box = charLabelRect(cid, deco, X + 54, X + 58, 117, 89, 89);
  drawCharLayers(cid, deco, box.x, box.y, box.w, box.h, "Blink", "", nowTicks() / 1000.0f + phase);
  drawPetSprite(deco, X + 54, 113);
}

// Profile on a left click, the player popup on a right click.
void slotClicks(const LadderFrame& f, const json& p, int X) {
  if (overlayOpen || !mouseIn({X + 58, 117, 89, 89})) return;
  const bool bot = playerBool(p, "bot", false);
  const bool mine = playerStr(p, "id", "") == myPid;
  if (in.click && !bot && !mine) {
    uiSound(1);
    clickTaken = true;
    showPlayer(playerStr(p, "name", ""));
  }
  if (in.rightClick && !mine && (f.amHost || !bot)) {
    in.rightClick = false;
    roomMenuOpen(p, f.amHost && !f.searching);
  }
}

// One slot holding a player.
void drawPlayerSlot(const LadderFrame& f, const json& p, int X) {
  const json& slot = slotOf(p);
  const float dx = X + 58 - 2.8404255f, dy = 114.15958f, scale = 0.9468085f;
  const uint32_t t = nowTicks();
  if (!playerBool(p, "host", false)) gfx.drawPivot("V/Prepare/PRE_Bt_Slot-Close", 2, X + 54, 113);
  drawSlotDeco(jsonnum::str(slot, "sbg", ""), 0, true, dx, dy, scale);
  if (slot.contains("sflag"))
    drawSlotDeco(jsonnum::str(slot, "sflag", ""), static_cast<int>(t / 100), true, dx, dy, scale);
  else
    drawDefaultSlotFlag(X + 54, 113);
  drawSlotLevel(static_cast<int>(playerInt(p, "level", 1)), X + 126, 173);
  drawLadderFigure(p, X);
  drawSlotDeco(jsonnum::str(slot, "sprop", ""), static_cast<int>(t / 100), true, dx, dy, scale);
  drawSlotDeco(jsonnum::str(slot, "sfx", ""), static_cast<int>(t / 100), true, dx, dy, scale);
  drawSlotLadderDeco(X + 54, 113, static_cast<int>(playerInt(p, "lgrade", 0)), slot);
  slotClicks(f, p, X);
  const bool plate = drawNamePlate(slot, X + 42, 216);
  gfx.text(playerStr(p, "name", ""), X + 102, 219, 11, plate ? Color{255, 255, 255, 255} : Color{234, 252, 255, 255},
           true, 1, 110, plate);
  gfx.drawPivot("V/Prepare/PRE_Img", statusFrame(p), X + 56, 235);
}

// The three slots.
void drawSlots(const LadderFrame& f) {
  const std::vector<const json*> list = players();
  for (int i = 0; i < 3; ++i) {
    const int X = 132 * i;
    if (i >= f.cap) {
      gfx.drawPivot("V/Prepare/PRE_Bt_Slot-Open", 0, X + 54, 113);
    } else if (i >= static_cast<int>(list.size())) {
      gfx.drawPivot("V/Prepare/PRE_Bt_Slot-Close", 0, X + 54, 113);
      gfx.text("Trống", X + 102, 218, 12, Color{234, 252, 255, 140}, true, 1, 0, true);
    } else {
      drawPlayerSlot(f, *list[i], X);
    }
  }
}

// The room's grade badge and name.
void drawRoomGrade() {
  json list = json::array();
  for (const json* p : players()) list.push_back(*p);
  const int grade = ladderRoomGrade(list);
  drawLadderBadge(grade, false, 672, 280);
  gfx.text(gradeName(static_cast<unsigned>(grade)), 696, 282, 11, Color{255, 225, 138, 255}, true, 0, 80, true);
}

// The match sizes the room accepts; the host changes them.
void drawSizeBoxes(const LadderFrame& f) {
  const int lmask = static_cast<int>(roomInt("lmask", 0));
  const int mask = ladderSizeMask(lmask, static_cast<int>(roomInt("lad", 1)));
  const bool enabled = lmask != 0 && f.amHost && !f.searching;
  for (int k = 0; k < 3; ++k) {
    const int x = 500 + 57 * k;
    const bool ticked = (mask >> k) & 1;
    if (checkBox(x, 281, ticked, enabled) && enabled) {
      const int m = mask ^ (1 << k);
      const int largest = (m & 4) ? 3 : (m & 2) ? 2 : 1;
      if (m == 0) {
        ladderNotice("Phải tích ít nhất 1 cỡ trận.");
      } else if (largest < f.count) {
        const std::string n = std::to_string(f.count);
        ladderNotice("Phòng đang có " + n + " người — phải tích cỡ trận từ " + n + ":" + n + " trở lên.");
      } else {
        net.send({{"t", "room_info"}, {"name", ""}, {"lmask", m}});
      }
    }
    const std::string label = std::to_string(k + 1) + ":" + std::to_string(k + 1);
    gfx.text(label, x + 19, 282, 11, ticked ? Color{255, 255, 255, 255} : Color{200, 215, 235, 255}, true, 0, 34,
             true);
  }
}

// The local player's own grade and points.
void drawOwnGrade() {
  const json& lad = jsonnum::at(PROF, "lad");
  const json& g = jsonnum::at(lad, "g");
  const json& wp = jsonnum::at(lad, "wp");
  const int grade = jsonnum::numI(g, 101);
  const int64_t points = jsonnum::numI64(wp, 0);
  drawGradeBadge(grade, mySlad(), false, 500, 300);
  gfx.text("Của bạn: " + gradeName(static_cast<unsigned>(grade)) + " · " + std::to_string(points) + " điểm", 524, 302,
           11, Color{255, 255, 255, 255}, true, 0, 250, true);
}

// The basic ladder channel keeps players under level 16 on random maps.
bool basicLow(const LadderFrame& f) {
  if (!channel.is_object() || jsonnum::str(channel, "id", "") != "lad0") return false;
  int64_t level = 1;
  if (f.me)
    level = playerInt(*f.me, "level", 1);
  else if (jsonnum::at(PROF, "level").is_number())
    level = jsonnum::numI64(jsonnum::at(PROF, "level"), 1);
  return level < 16;
}

// The last two characters of a map name (the whole of a short one).
std::string mapTail(const std::string& omap) {
  if (omap.size() < 3) return omap;
  return omap.substr(omap.size() - 2);
}

// The map box, its label and the select-map button.
void drawMapArea(const LadderFrame& f) {
  sendOmaps();
  const std::string omap = roomStr("omap", "");
  if (!omap.empty())
    drawOmapThumb("Ladder", omap, SDL_Rect{489, 349, 148, 128});
  else if (sheetHasFrames("V/Theme/Random"))
    gfx.drawPivot("V/Theme/Random", 0, 521, 381);
  else
    gfx.drawPivot(roomThemeBanner("TEAM", "", "", "Ladder", "", roomStr("map", "village")), 0, 521, 381);

  const bool low = basicLow(f);
  std::string label = omap.empty() ? (low ? "Cơ bản · Ngẫu nhiên" : "Leo hạng · Tự động") : "Leo hạng · " + mapTail(omap);
  gfx.text(label, 707, 348, 12, Color{255, 255, 255, 255}, true, 1, 126, true);
  drawRoomMapInfo(roomInfo(), "Ladder");

  const char* button = "V/Prepare/PRE_Bt_Selectmap";
  if (low && f.amHost && !f.searching && !overlayOpen && in.click) {
    SDL_Rect r = sheetFrameBox(button, 646, 428);
    if (mouseIn(r)) {
      uiSound(1);
      clickTaken = true;
      ladderNotice("Kênh Siêu cấp cơ bản: dưới cấp 16 chỉ đánh bản đồ ngẫu nhiên (như bản gốc).");
    }
  }
  if (sceneButton(button, 646, 428, f.amHost && !f.searching && !low, false)) {
    sendOmaps();
    net.send({{"t", "room_map"},
              {"map", "village"},
              {"layout", -1},
              {"ofam", "Ladder"},
              {"omap", ladderNextMap(omapsCat, omap)}});
  }
}

// Start or ready, the auto-ready option and the ready count.
void drawStartArea(const LadderFrame& f) {
  // Without the waiting-room art the room keeps its behaviour in the plain look.
  bool clicked = false;
  if (gfx.frames("V/Prepare/PRE_Bt_Ready") == 0)
    clicked = plainStartButton(f.amHost, f.myReady, !f.searching);
  else if (f.amHost)
    clicked = sceneButton("V/Prepare/PRE_Bt_Start", 512, 494, !f.searching, false);
  else
    clicked = sceneButton("V/Prepare/PRE_Bt_Ready", 512, 494, !f.searching, f.myReady);
  if (clicked && f.amHost)
    net.send({{"t", "room_start"}});
  else if (clicked)
    net.send({{"t", "room_ready"}, {"ready", !f.myReady}});
  autoReadyBox(719, 525);
  autoReadyTick(f.searching, &ladderAutoReadyAt);
  gfx.text(std::to_string(readyCount()) + "/" + std::to_string(f.count), 731, 545, 10, Color{143, 240, 176, 255},
           true, 1, 0, true);
}

// The search overlay: elapsed time, and Esc for the host to cancel.
void drawSearchOverlay(const LadderFrame& f) {
  roomMenuFor.clear();
  gfx.fill({0, 0, 800, 600}, Color{0, 8, 24, 110});
  const uint32_t now = nowTicks();
  if (sheetHasFrames("V/Ladder/Ladder_loadingStage")) {
    gfx.drawPivot("V/Ladder/Ladder_loadingStage", 0, 213, 208);
    gfx.drawPivot("V/Ladder/Ladder_loading", 0, 323, 256);
    if (ladder.waitSince == 0) ladder.waitSince = now;
    const uint32_t bars = ((now - ladder.waitSince) / 1300) % 9;
    for (uint32_t j = 0; j < bars; ++j) gfx.drawPivot("V/Ladder/Ladder_loadingBar", 0, 342 + 14 * j, 298);
  } else {
    drawNoticeDialog({213, 208, 374, 183}, "ĐANG TẢI VỀ");
    gfx.text("Đang tìm kiếm đối thủ khiêu chiến,", 400, 288, 13, Color{255, 255, 255, 255}, true, 1, 0, true);
    gfx.text("xin đợi một chút.", 400, 308, 13, Color{255, 255, 255, 255}, true, 1, 0, true);
  }
  const uint32_t secs = ladder.waitSince ? (now - ladder.waitSince) / 1000 : 0;
  std::string line = std::to_string(secs) + " giây";
  if (f.amHost) line += " · ESC: huỷ tìm";
  gfx.text(line, 400, 397, 12, Color{255, 255, 255, 255}, true, 1, 0, true);
  if (f.amHost && in.escape) {
    in.escape = false;
    apiRequest("POST", "/api/ladder", {{"op", "cancel"}}, nullptr);
  }
}

}  // namespace

void drawRoomLadder() {
  LadderFrame f;
  f.amHost = iAmHost();
  f.searching = roomInt("lstate", 0) == 1;
  f.me = roomMe();
  f.myReady = f.me && playerBool(*f.me, "ready", false);
  f.count = playerCount();
  f.cap = static_cast<int>(roomInt("cap", 1));

  // While searching nothing below may react to a click.
  bool searchClick = false;
  if (f.searching && in.click) {
    in.click = false;
    searchClick = true;
  }
  drawBackground();
  drawLadderHeader(f);
  drawSlots(f);
  charGrid();
  drawRoomGrade();
  drawSizeBoxes(f);
  drawOwnGrade();
  drawMapArea(f);
  drawStartArea(f);
  // The room chat, the loudspeaker option and the bar.
  drawChatPanel(chatRoom, {24, 302, 396, 212}, {28, 521, 105, 25}, {139, 521, 255, 25}, {398, 520, 48, 27},
                "Cả phòng", false);
  drawLoaToggle(283);
  drawGlobalBar();
  // The held click goes back for the search overlay, which then owns the frame.
  if (searchClick) in.click = true;
  if (f.searching) {
    drawSearchOverlay(f);
    return;
  }
  // The player popup lies over the room in a turn of its own.
  ladder.waitSince = 0;
}
