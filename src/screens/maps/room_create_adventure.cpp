// The adventure section of the inline create-room dialog: a chapter and a
// difficulty, checked against the tower data and the player's progress.
#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/maps/map_dialogs.h"
#include "screens/maps/room_create_inline.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "screens/maps/maps.h"

int32_t rpgChapterSel = 0, rpgDiffSel = 0;

namespace createdlg {

namespace {

constexpr Color kDimmedName{170, 185, 210, 255};
constexpr Color kLockInk{255, 200, 120, 255};
constexpr Color kClosedInk{255, 160, 160, 255};

// The chosen chapter with what the section derives from it each frame.
struct Chapter {
  const json* rec = nullptr;  // null while there are no chapters
  RpgMapProgress progress;
  std::string id;
  // d is offered by the chapter and, where the open list is known, open.
  bool has(int d) const { return rec == nullptr || vmapHasDiff(*rec, d); }
  bool open(int d) const {
    return !progress.hasProgress ||
           std::find(progress.openDiffs.begin(), progress.openDiffs.end(), d) != progress.openDiffs.end();
  }
  bool ok(int d) const { return has(d) && open(d); }
};

bool adventureClosed() {
  const json& ul = jsonnum::at(towerInfo, "ul");
  return ul.is_object() && jsonnum::atI64(ul, "v", 0) == 1 && !jsonnum::flag(ul, "rpg", false);
}
// The highest allowed difficulty not above the current one, else the
// lowest allowed one above it.
void correctDifficulty(const Chapter& ch) {
  if (ch.ok(rpgDiffSel)) return;
  int r = -1;
  for (int d = 0; d < 4; ++d)
    if (ch.ok(d) && !(r >= 0 && rpgDiffSel < d)) r = d;
  if (r >= 0) rpgDiffSel = r;
}

void chapterRow(const Chapter& ch, int n) {
  label("Chương", 222, 222);
  if (textButton({320, 216, 32, 28}, "<", 3, 14, rpgChapterSel >= 1, true)) --rpgChapterSel;
  if (textButton({548, 216, 32, 28}, ">", 3, 14, rpgChapterSel + 1 < n, true)) ++rpgChapterSel;
  gfx.round({356, 216, 188, 28}, 5, kBox);
  if (n == 0) {
    gfx.text("Đang tải…", 450, 221, 12, kWhite, true, 1, 184);
    return;
  }
  const std::string name = jsonnum::str(*ch.rec, "name");
  const bool locked = ch.progress.locked;
  gfx.text(locked ? name + " (chưa mở)" : name, 450, 221, 12, locked ? kDimmedName : kWhite, true, 1, 184);
}

void infoLine(const Chapter& ch) {
  std::string text = "Cấp quái " + std::to_string(jsonnum::atI64(*ch.rec, "level", 1)) + " · " +
                     std::to_string(jsonnum::atI64(*ch.rec, "maps", 3)) + " màn";
  const json& done = jsonnum::at(jsonnum::at(towerInfo, "rpgDone"), ch.id.c_str());
  const bool cleared = done.is_number();
  if (cleared) text += " · đã qua (" + std::string(difficultyNames[std::clamp<int64_t>(jsonnum::numI64(done, 0), 0, 3)]) + ")";
  note(text, 250, 11, cleared ? kGold : kNote, false, 260);
}

// The four difficulty buttons and the note of the one under the mouse.
void difficultyRow(const Chapter& ch, int n) {
  label("Độ khó", 222, 282);
  for (int d = 0; d < 4; ++d) {
    const int x = 320 + 65 * d;
    const bool avail = ch.has(d), open = ch.open(d);
    if (choice({x, 276, 62, 28}, difficultyNames[d], 11, avail && open && d == rpgDiffSel, avail && open))
      rpgDiffSel = d;
    if (avail && !open) drawSpriteFit("V/Etc/Lock_Small_Blue", {368 + 65 * d, 277, 13, 14}, 255);
    if (n == 0 || !mouseIn({x, 276, 62, 28})) continue;
    if (!avail)
      note("Chương này không có độ khó " + std::string(difficultyNames[d]) + ".", 306, 10, kNote, false, 300);
    else if (!open)
      note(chapterLockText(ch.progress, d), 306, 10, kLockInk, false, 330);
  }
}

void send(const Chapter& ch) {
  json m = stageRequest("Phiêu lưu của ");
  const std::string vmap = ch.id + "@" + std::to_string(rpgDiffSel);
  m["vmap"] = vmap;
  net.send(m);
  // The room's answer is checked against what was asked for.
  vmapAsked = vmap;
  vmapAskAt = nowTicks();
  snapRoomVmap();
  closeDialog();
}

}  // namespace

void adventureSection() {
  const json& chapters = jsonnum::array(towerInfo, "rpg");
  const int n = static_cast<int>(chapters.size());
  // The chosen chapter and difficulty stay within what the catalogue holds.
  rpgChapterSel = n == 0 ? 0 : std::clamp(rpgChapterSel, 0, n - 1);
  rpgDiffSel = std::clamp(rpgDiffSel, 0, 3);
  Chapter ch;
  if (n > 0) {
    ch.rec = &chapters[rpgChapterSel];
    ch.progress = rpgProgressOf(*ch.rec);
    ch.id = jsonnum::str(*ch.rec, "id");
  }
  // The chapters and the chosen one's facts; a locked difficulty gives way to an open one.
  chapterRow(ch, n);
  if (n > 0) infoLine(ch);
  const bool closed = adventureClosed();
  if (n > 0) correctDifficulty(ch);
  // The difficulties, and why the room cannot be made yet.
  difficultyRow(ch, n);
  if (closed)
    note("Phiêu lưu đang tạm đóng — chưa tạo phòng được.", 306, 10, kClosedInk, true, 330);
  else if (n > 0 && ch.progress.locked && !mouseIn({320, 276, 260, 28}))
    note(chapterLockText(ch.progress, rpgDiffSel), 306, 10, kLockInk, false, 330);
  // Size and password; OK only when the stage may be played.
  capAndPassword();
  const bool can = n > 0 && !closed && !ch.progress.locked && ch.ok(rpgDiffSel);
  if (confirmCancel(can)) send(ch);
}

}  // namespace createdlg
