// The right-hand half of the normal room: the team selector, the mode and
// team controls of the fallback look, the room's map picture with its label
// and information box, and the host's map button.
#include <cstdio>

#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/maps/map_dialogs.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "screens/room/mode_rows.h"
#include "screens/maps/room_map.h"
#include "common/common.h"
#include "ui/ui.h"
#include "screens/maps/maps.h"
#include "screens/room/room.h"
#include "json_num.h"

namespace {

using jsonnum::str;

// Shared by the pictures and the map thumbnail; the theme banner is placed by its pivot at 521,
// 381 instead.
constexpr SDL_Rect kMapBox{489, 349, 148, 128};


// Callers can read members without a null test: a frame with no room record yields one static
// empty object, which outlives the returned reference.
const json& rec(const RoomFrame& f) {
  static const json empty = json::object();
  return f.roomRec ? *f.roomRec : empty;
}

std::string modeOf(const RoomFrame& f) { return f.mode.empty() ? "FFA" : f.mode; }

// Gives 0 without a player record, but 0 is also a real team, so the result cannot tell the two
// apart.
int myTeamOf(const RoomFrame& f) { return f.me ? jsonnum::atI(*f.me, "team", 0) : 0; }

// Family and mode must both match; a Clover room in SEAL mode, for instance, gets the ordinary
// buttons and team count.
bool isClover(const RoomFrame& f) {
  return str(rec(f), "ofam") == "Clover" && (modeOf(f) == "FFA" || modeOf(f) == "TEAM");
}

// Changes nothing locally: the mark in the selector follows f.me, so it moves only once the room
// data does.
void sendTeam(int team) { net.send({{"t", "room_team"}, {"team", team}}); }

// One team button; a click on another team's button asks to switch.
void teamButton(const RoomFrame& f, const std::string& sheet, int x, bool enabled, int team, int markFrame,
                int markX, int markY) {
  const bool mine = enabled && team == myTeamOf(f);
  // sceneButton comes first in the condition so that it runs each frame even when switching is
  // barred; the tests after it only hold back the message.
  if (sceneButton(sheet, x, 280, enabled, mine) && team != myTeamOf(f) && canChangeTeam(f)) sendTeam(team);
  if (mine) gfx.drawPivot("V/Prepare/PRE_Img", markFrame, markX, markY);
}

// The team buttons, the clover look's when the room has one.
void teamSelector(const RoomFrame& f) {
  if (isClover(f)) {
    teamButton(f, "V/Prepare/PRE_SelTeamClover_00", 486, f.teamUi, 1, 7, 486 + 37, 270);
    teamButton(f, "V/Prepare/PRE_SelTeamClover_01", 558, f.teamUi, 0, 7, 558 + 37, 270);
    return;
  }
  const int count = teamCountOf(f);
  char sheet[48];
  // Up to four teams use the wide buttons, 72 px apart; five or more use the row of eight, 36 px
  // apart.
  if (count < 5) {
    // Maps button position to team number. The numbers are not in order, so the position must
    // never be sent as the team.
    static const int kTeams[4] = {1, 4, 0, 6};
    for (int i = 0; i < 4; ++i) {
      std::snprintf(sheet, sizeof sheet, "V/Prepare/PRE_SelTeam-4_%02d", i);
      // SF opens positions 0 and 2, teams 1 and 0, although teamCountOf gives 4 for it. Other
      // modes open the first count positions: a count of 3 opens teams 1, 4 and 0.
      const bool on = f.teamUi && (modeOf(f) == "SF" ? i == 0 || i == 2 : i < count);
      const int x = 486 + 72 * i;
      teamButton(f, sheet, x, on, kTeams[i], 7, x + 37, 270);
    }
    return;
  }
  // Team 0 sits sixth, so a count of 5 opens teams 1 to 5 and a count of 6 adds team 0.
  static const int kTeams[8] = {1, 2, 3, 4, 5, 0, 6, 7};
  for (int k = 0; k < 8; ++k) {
    std::snprintf(sheet, sizeof sheet, "V/Prepare/PRE_SelTeam-Basic%02d", k);
    const int x = 486 + 36 * k;
    teamButton(f, sheet, x, f.teamUi && k < count, kTeams[k], 4, x + 4, 284);
  }
}

// The mode: buttons for the host, a line for the others; team rooms add the two team buttons.
void modeControls(const RoomFrame& f) {
  if (f.isBoss) return;
  const int cap = f.cap;
  if (f.isHost) {
    for (int k = 0; k < 5; ++k) {
      const ModeRow& r = kModeRows[k];
      // In team rooms the size must match as well as the mode, since rows may differ by size
      // alone; elsewhere the mode decides.
      const bool current = modeOf(f) == r.mode && (!f.teamUi || r.cap == cap);
      // The current row is still drawn but sends nothing. A row whose cap is 0 keeps the room's
      // present size.
      if (textButton({487 + 59 * k, 275, 56, 22}, r.label, current ? 6 : 3, 10, true, false) && !current)
        net.send({{"t", "room_mode"}, {"mode", r.mode}, {"cap", r.cap ? r.cap : cap}});
    }
  } else {
    // SEAL is tested before teamUi so its name wins. The cap covers both sides: 8 reads as "4vs4".
    const std::string what = modeOf(f) == "SEAL" ? "Cuộc chiến Hải Cẩu"
                             : f.teamUi ? "Đấu đội " + std::to_string(cap / 2) + "vs" + std::to_string(cap / 2)
                                        : "Tự do";
    gfx.text("Chế độ: " + what, 630, 277, 12, {255, 225, 138, 255}, true, 1, 0, true);
  }
  if (f.teamUi) {
    int blue = 0, others = 0;
    // Team 0, or a player without a team, counts as blue and every other number as the other side:
    // teams 0, 0, 1 and 4 give 2 and 2.
    if (f.players && f.players->is_array())
      for (const json& p : *f.players) ++(jsonnum::atI64(p, "team", 0) == 0 ? blue : others);
    if (textButton({487, 300, 145, 23}, "Đội Xanh · " + std::to_string(blue), 1, 12, true, false)) sendTeam(0);
    if (textButton({638, 300, 145, 23}, "Đội Đỏ · " + std::to_string(others), 4, 12, true, false)) sendTeam(1);
  } else {
    const char* lead = modeOf(f) == "SEAL" ? "Hải Cẩu: bắt được thì biến thành Hải Cẩu · " : "Ai cũng đánh nhau · ";
    gfx.text(lead + std::to_string(cap) + " người", 630, 303, 12, {207, 228, 255, 255}, true, 1, 300, true);
  }
}

// The map's picture, else its banner.
void mapPicture(const RoomFrame& f) {
  const json& r = rec(f);
  const std::string ofam = str(r, "ofam"), omap = str(r, "omap"), vmap = str(r, "vmap");
  // The type is tested apart from the text because an absent member and an empty string take
  // different branches below.
  const bool vmapIsString = jsonnum::at(r, "vmap").is_string();
  const bool vrandIsString = jsonnum::at(r, "vrand").is_string();
  // SEAL comes first, so its picture ignores ofam and omap. If the image cannot be had, only the
  // label is drawn.
  if (modeOf(f) == "SEAL") {
    const std::string path = "omm/" + (vmap.empty() ? std::string("IamBoss01") : vmap) + ".png";
    if (gfx.image(path, true)) gfx.imageAt(path, kMapBox.x, kMapBox.y, kMapBox.w, kMapBox.h, 255);
  } else if (!ofam.empty() && ofam != "*" && !omap.empty()) {
    sendOmaps();
    drawOmapThumb(ofam, omap, kMapBox);
  } else if (!ofam.empty() || f.isBoss) {
    const std::string path = "omm/" + vmap + ".png";
    // A string vrand rules out the single map's picture and replaces sfam as the banner key; a
    // picture that fails to load also ends at the banner.
    if (vmapIsString && !vrandIsString && gfx.image(path, true)) {
      gfx.imageAt(path, kMapBox.x, kMapBox.y, kMapBox.w, kMapBox.h, 255);
    } else {
      const std::string key = vrandIsString ? str(r, "vrand") : str(r, "sfam");
      gfx.drawPivot(roomThemeBanner(modeOf(f), vmap, key, ofam, omap, str(r, "map", "village")), 0, 521, 381);
    }
  } else {
    gfx.drawPivot(roomThemeBanner(modeOf(f), "", str(r, "sfam"), ofam, omap, str(r, "map", "village")), 0, 521, 381);
  }
  gfx.text(roomMapLabel(f), 707, 348, 12, {255, 255, 255, 255}, true, 1, 126, true);
}

// Without the art, the mode and head count under the map; an adventure stage loads its catalogue.
void modeLines(const RoomFrame& f) {
  // Stands before the art test so both looks load the catalogue. Calling it each frame is fine:
  // rqCatLoad skips while a request is in flight or a catalogue was asked for within the last 600
  // seconds.
  if (f.isBoss && str(rec(f), "vmap").find('@') != std::string::npos) {
    if (loggedIn) rqCatLoad();
    return;
  }
  // The art look shows the map information box in this place instead.
  if (f.art) return;
  const std::string mode = modeOf(f);
  const char* name = f.teamUi ? "Đấu đội" : mode == "SEAL" ? "Hải Cẩu" : mode == "BOSS" ? "Đánh quái" : "Tự do";
  const size_t count = f.players && f.players->is_array() ? f.players->size() : 0;
  const Color c{216, 234, 255, 255};
  gfx.text(name, 648, 367, 11, c, false, 0, 0, true);
  gfx.text(std::to_string(count) + "/" + std::to_string(f.cap) + " người", 648, 386, 11, c, false, 0, 0, true);
}

// The host's map button.
void mapButton(const RoomFrame& f) {
  const std::string ofam = str(rec(f), "ofam");
  if (f.art) {
    if (!spriteButton("V/Prepare/PRE_Bt_Selectmap", 646, 428, f.isHost)) return;
    // The newer dialog opens only when its sheet has frames; otherwise ordinary rooms get the
    // older chooser and boss rooms the room-creation dialog with createKind 1.
    if (gfx.frames("V/Prepare/Dlg_PRE-SelMap_Renew") > 0) {
      openSelMap(f.isBoss, selMapKeyOf(f));
    } else if (!f.isBoss) {
      chooseMapOpen(false, ofam);
    } else {
      createKind = 1;
      openDialog(Dialog::RoomCreate);
      requestTower();
    }
    return;
  }
  if (f.isHost) {
    if (textButton({645, 427, 125, 50}, "Chọn bản đồ…", 1, 13, true, false)) chooseMapOpen(false, ofam);
  } else {
    gfx.text("Chủ phòng chọn bản đồ", 707, 445, 11, {159, 196, 240, 255}, false, 1, 0, true);
  }
}

}  // namespace

// Decides which selector layout is drawn and how many buttons open. Fixed rules come first, then
// the map's own entry in its family; whatever cannot be looked up gives 8.
int teamCountOf(const RoomFrame& f) {
  if (isClover(f)) return 2;
  if (modeOf(f) == "SF") return 4;
  const json& r = rec(f);
  if (jsonnum::atI64(r, "way", 1) == 2) return 1;
  const std::string ofam = str(r, "ofam"), omap = str(r, "omap");
  if (omap.empty() || omap == "*" || ofam.empty()) return 8;
  const json* fam = omapFamOf(ofam);
  if (!fam) return 8;
  const json& maps = jsonnum::at(*fam, "maps");
  const json& mt = jsonnum::at(*fam, "mt");
  if (!maps.is_array() || !mt.is_array()) return 8;
  for (size_t i = 0; i < maps.size(); ++i) {
    // Entries that are not strings are skipped without shifting i, because maps and mt are
    // parallel arrays matched by index.
    if (!maps[i].is_string() || maps[i].get_ref<const std::string&>() != omap) continue;
    if (i >= mt.size() || !mt[i].is_number()) return 8;
    const int64_t n = jsonnum::numI64(mt[i], 0);
    // Clamped while still 64-bit, so the cast cannot overflow: 4 stays 4, 20 becomes 8, and 1 or
    // less counts as unset and gives 8.
    return n > 1 ? static_cast<int>(std::min<int64_t>(n, 8)) : 8;
  }
  return 8;
}

// A ready player is locked to the team unless hosting. A missing player record does not block the
// change.
bool canChangeTeam(const RoomFrame& f) {
  if (!f.teamUi || jsonnum::atI64(rec(f), "way", 1) == 2) return false;
  return !(f.me && jsonnum::flag(*f.me, "ready", false) && !f.isHost);
}

std::string roomMapLabel(const RoomFrame& f) {
  const json& r = rec(f);
  const std::string mode = modeOf(f);
  std::string chosen;
  // For a string vmap, the room's own vlabel wins over the title looked up from vmap; without one,
  // stageLabel serves.
  if (f.isBoss && jsonnum::at(r, "vmap").is_string())
    chosen = jsonnum::at(r, "vlabel").is_string() ? str(r, "vlabel") : vmapTitle(str(r, "vmap"));
  else if (f.isBoss)
    chosen = str(r, "stageLabel");
  const std::string ofam = str(r, "ofam"), omap = str(r, "omap"), olabel = str(r, "olabel");
  if (mode == "SEAL") return olabel;
  // With a definite map, a boss room falls back to olabel if it has no stage name; the next line,
  // for a family alone, has no such fallback.
  if (!ofam.empty() && ofam != "*" && !omap.empty()) return f.isBoss && !chosen.empty() ? chosen : olabel;
  if (!ofam.empty() || f.isBoss) return f.isBoss ? chosen : olabel;
  const std::string village = terrainNames[villageIndex(str(r, "map", "village"))];
  const int64_t layout = jsonnum::atI64(r, "layout", -1);
  // Layouts count from 0 but are shown from 1, so layout 2 reads as "3". A missing or negative
  // layout reads as random; addSat keeps the largest value from overflowing.
  return layout >= 0 ? village + " " + std::to_string(jsonnum::addSat(layout, 1)) : village + " · ngẫu nhiên";
}

// The prefix tells which kind of choice the key holds, tested from narrow to wide: a room with
// family Clover and no map gives "F:Clover:*", and one with neither gives "*".
std::string selMapKeyOf(const RoomFrame& f) {
  const json& r = rec(f);
  const std::string vmap = str(r, "vmap"), ofam = str(r, "ofam"), omap = str(r, "omap");
  if (modeOf(f) == "SEAL") return "SEAL:" + (vmap.empty() ? std::string("*") : vmap);
  if (f.isBoss) {
    if (vmap.empty()) return "S:" + std::to_string(jsonnum::atI64(r, "stage", 0));
    // Must precede the vrand test: a vmap with "@" keeps its full name even if vrand is set.
    if (vmap.find('@') != std::string::npos) return "R:" + vmap;
    if (jsonnum::at(r, "vrand").is_string()) return "MR:" + str(r, "vrand") + ":*";
    return "MM:" + vmap;
  }
  if (!omap.empty()) return "M:" + omap;
  if (!ofam.empty() && ofam != "*") return "F:" + ofam + ":*";
  return "*";
}

// Later calls draw over earlier ones, so the information box follows the picture. modeLines runs
// in the art look too, because it also loads the adventure catalogue.
void drawTeamModeMap(const RoomFrame& f) {
  if (f.art)
    teamSelector(f);
  else
    modeControls(f);
  mapPicture(f);
  if (f.art) drawRoomMapInfo(rec(f), str(rec(f), "ofam"));
  modeLines(f);
  mapButton(f);
}
