// The rankings board's rows, its own-row strip and the player page a row
// opens.
#include <algorithm>
#include <cmath>
#include <string>

#include "community/players/players.h"
#include "community/players/rank_board_parts.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "json_num.h"

namespace rankui {

namespace {

const Color kRowGold{255, 225, 138, 255}, kRowWhite{255, 255, 255, 255}, kOwnInk{255, 240, 120, 255};

// The name must be one that the image table in rank_art.cpp holds; for any other, drawNineSlice
// finds no entry and the row gets no frame.
const char* frameOf(int rank) {
  switch (rank) {
    case 1: return "rowgold";
    case 2: return "rowsilv";
    case 3: return "rowbron";
    default: return "row";
  }
}

const char* levelEffect(int rank) {
  switch (rank) {
    case 1: return "Level/Twinkle007|R000";
    case 2: return "Level/Twinkle006|R000";
    case 3: return "Level/Twinkle005";
    default: return "";
  }
}

// Medals cover ranks 1 to 3. Past 999, a caller passing true gets plain text: the list does, the
// own strip doesn't, so there rank 1000 is still drawn with digit images. Zero or a negative rank
// would also reach the digits, which is why drawOwnStrip tests for rank 1 or more first.
void drawRankCell(int rank, int cx, int y, bool textAbove999) {
  if (rank >= 1 && rank <= 3)
    drawRankMedal(rank, cx, y);
  else if (textAbove999 && rank > 999)
    gfx.text(std::to_string(rank), cx, y + 1, 12, kRowWhite, true, 1, 0, true);
  else
    drawRankDigits(rank, cx, y, "dig");
}

// The grade's glow for the top three, pulsing out of step with each other.
void gradeGlow(int rank, int grade, int x, int y, uint32_t now) {
  // The frame drawn is grade - 1, so grades 1 to 10 map to frames 0 to 9; other grades draw no
  // glow.
  if (rank < 1 || rank > 3 || grade < 1 || grade > 10 || gfx.frames("V/Ladder/Big_LD") <= 0) return;
  // p swings from 0 to 1 and back every 1600 ms, and each rank is shifted a quarter period. With
  // now at 0, rank 1 has phase 400 and p 0.5, rank 2 has phase 800 and p 1, and rank 3 has phase
  // 1200 and p 0.5.
  const double p = 0.5 - 0.5 * std::cos(2 * M_PI * ((rank * 400 + now) % 1600) / 1600.0);
  gfx.drawPivot("V/Ladder/Big_LD", grade - 1, static_cast<float>(x), static_cast<float>(y),
                static_cast<uint8_t>(150 * p), DrawLook{kWhite, true});
}

// The centres at X + 506 and X + 588 repeat those of the headings in drawHeadings, so a column and
// its heading have to move together.
void drawColumns(const RankRow& r, int X, int y, bool top3, uint32_t now) {
  const Color ink = top3 ? kRowGold : kRowWhite;
  const Color second = top3 ? Color{255, 236, 170, 255} : Color{190, 220, 255, 255};
  if (rankBoard.tab == 1) {
    gfx.text("Cấp " + std::to_string(r.level), X + 208, y + 23, 11, second, top3, 0, 148, true);
    if (r.level >= 1) drawRankLevel(r.level, levelEffect(r.rank), X + 389, y + 4, r.rank * 13);
    gfx.text(std::to_string(r.level), X + 506, y + 11, 15, ink, true, 1);
    gfx.text(fmtThousands(r.exp), X + 588, y + 11, 12, kRowWhite, true, 1);
    return;
  }
  // Grade 0 stands for no grade: a dash replaces its name, and neither badge nor glow is drawn.
  gfx.text(r.grade == 0 ? "—" : gradeName(static_cast<unsigned>(r.grade)), X + 208, y + 23, 11, second, top3, 0, 148,
           true);
  if (r.grade != 0) {
    drawLadderBadge(r.grade, true, static_cast<float>(X + 382), static_cast<float>(y + 11));
    gradeGlow(r.rank, r.grade, X + 382, y + 11, now);
  }
  gfx.text(fmtThousands(r.wp), X + 506, y + 11, 15, ink, true, 1);
  gfx.text(std::to_string(r.wins) + " / " + std::to_string(r.losses), X + 588, y + 8, 12, kRowWhite, true, 1);
  // Widened before adding, so two large 32-bit counts can't overflow the sum.
  const int64_t games = static_cast<int64_t>(r.wins) + r.losses;
  if (games > 0) {
    // Rounds to the nearest whole percent in integers by adding half the divisor. 2 wins and 1
    // loss give (400 + 3) / 6 = 67; 1 win and 7 losses give (200 + 8) / 16 = 13, so a half goes
    // up.
    const int64_t pct = (static_cast<int64_t>(r.wins) * 200 + games) / (2 * games);
    gfx.text(std::to_string(pct) + "% thắng", X + 588, y + 23, 10, {190, 220, 255, 255}, false, 1);
  }
}

void drawArrow(int X, int y) {
  SDL_Texture* go = embeddedTexture("go");
  if (!go) return;
  int w = 0, h = 0;
  SDL_QueryTexture(go, nullptr, nullptr, &w, &h);
  const SDL_Rect dst{X + 666 - w, y + (kRowH - h) / 2, w, h};
  gfx.copy(go, nullptr, dst, mouseIn(dst) ? 255 : 210);
}

void hoverLook(int X, int y) {
  // Two pixels larger than the row on every side.
  drawNineSlice("sel", {X + 112, y - 2, 564, 45});
  // The strips meet the middle piece without overlapping it, because added light would show
  // brighter where two pieces overlap. Being two pixels shorter at top and bottom, they also leave
  // the corners unlit.
  for (const SDL_Rect& glow : {SDL_Rect{X + 119, y + 3, 550, 35}, SDL_Rect{X + 117, y + 5, 2, 31},
                               SDL_Rect{X + 669, y + 5, 2, 31}})
    gfx.fillAdded(glow, {18, 22, 30, 255});
  hoverRect = {X + 114, y, 560, kRowH};
}

// A click on a row opens that player's profile over the board.
void openFromRow(const std::string& name) {
  showPlayer(name);
  rankBoard.profileFromBoard = true;
  // Only an open profile page gets the substitute record.
  if (panel != Panel::Profile) return;
  // Both tables are searched whichever tab was clicked, so the page can show the ladder and the
  // level rank together. Either pointer may be null from here on, but not both.
  const RankRow* sc = rankFind(0, name);
  const RankRow* lv = rankFind(1, name);
  if (!sc && !lv) return;
  userView.user = substituteRecord(name, sc, lv);
  rankBoard.fakeName = name;
}

}  // namespace

// Either row may be null. The ladder row's cid wins over the level row's, and C00 is used when
// neither has one.
json substituteRecord(const std::string& name, const RankRow* sc, const RankRow* lv) {
  std::string cid = "C00";
  if (sc && !sc->cid.empty())
    cid = sc->cid;
  else if (lv && !lv->cid.empty())
    cid = lv->cid;
  std::string bio = "Thông tin từ Bảng xếp hạng (10 phút/lần):";
  if (sc) bio += " hạng " + std::to_string(sc->rank) + " Siêu cấp";
  // The dot separates two ranks, so it appears only after a ladder part: ladder rank 3 and level
  // rank 12 end as " hạng 3 Siêu cấp · hạng 12 Cấp độ".
  if (lv) bio += std::string(sc ? " ·" : "") + " hạng " + std::to_string(lv->rank) + " Cấp độ";
  json u{{"username", name},
         {"name", name},
         {"level", lv ? lv->level : 1},
         {"cid", cid},
         {"bio", bio},
         {"zedire", false},
         {"rel", "none"},
         {"deco", json::object()},
         {"stats",
          {{"wins", sc ? sc->wins : 0}, {"played", sc ? static_cast<int64_t>(sc->wins) + sc->losses : 0}}},
         {"bxhFake", true}};
  // Without a ladder row the record has no "lad" key at all, rather than one full of zeros.
  if (sc) {
    u["lad"] = {{"g", sc->grade}, {"wp", sc->wp}, {"w", sc->wins}, {"l", sc->losses}, {"d", 0}, {"rank", sc->rank}};
  }
  return u;
}

bool drawRows(BoardFrame& f, const std::vector<RankRow>& rows) {
  const int X = f.X, n = static_cast<int>(rows.size());
  // The range takes in a spare row at each end, and the view's clip hides the excess. At scroll
  // 100, first is max(1, 2) - 1 = 1 and last is 10 + 2 - 1 = 11, if the table is that long. With
  // no rows last is -1 and the loop doesn't run.
  const int first = std::max(1, static_cast<int>(f.v / kRowPitch)) - 1;
  const int last = std::min(static_cast<int>((f.v + kViewH) / kRowPitch) + 2, n) - 1;
  const bool inView = mouseIn({X + 114, f.T + 100, 560, kViewH});
  for (int i = first; i <= last; ++i) {
    const RankRow& r = rows[i];
    const int y = f.T + 102 + kRowPitch * i - static_cast<int>(f.v);
    // A row partly scrolled out still has its full rectangle, so the pointer must be inside the
    // view too. A press on the list turns hovering off until the button is up; scrollList clears
    // listArmed before the rows are drawn, so a click on release still finds its row.
    const bool hovered =
        mouseIn({X + 114, y, 560, kRowH}) && inView && !rankBoard.listArmed && !rankBoard.dragging;
    const bool own = loggedIn && r.name == myName;
    const bool top3 = r.rank >= 1 && r.rank <= 3;
    drawNineSlice(frameOf(r.rank), {X + 114, y, 560, kRowH});
    drawNineSlice("rk", {X + 114, y, 40, kRowH});
    // Phases of 700, 1400 and 2100 ms in a 4200 ms period start the sweeps 700 ms apart, rank 3
    // first.
    if (top3) drawShine({X + 154, y + 2, 518, 37}, 4200, 60, static_cast<uint32_t>(r.rank) * 700);
    drawRankCell(r.rank, X + 134, y + 11, true);
    drawRankPortrait(r.cid, X + 160, y + 3, nameSeed(r.name));
    gfx.text(r.name, X + 208, y + 4, 13, own ? kOwnInk : top3 ? kRowGold : kRowWhite, true, 0, 148, true);
    drawColumns(r, X, y, top3, f.now);
    drawArrow(X, y);
    if (own) gfx.rect({X + 115, y + 1, 558, 39}, {255, 225, 138, 200});
    if (!hovered) continue;
    hoverLook(X, y);
    if (!f.rowClick) continue;
    // Both flags go: in.click so that nothing drawn later reacts to it, f.rowClick so that no
    // further row does.
    in.click = false;
    f.rowClick = false;
    uiSound(1);
    if (!loggedIn) {
      showNotice("Hãy đăng nhập để xem trang người chơi.");
      // A guest stays on the board, so the remaining rows still have to be drawn.
      continue;
    }
    openFromRow(r.name);
    return true;
  }
  return false;
}

// The player's own row, kept at the bottom.
void drawOwnStrip(const BoardFrame& f, const std::vector<RankRow>& rows) {
  const int X = f.X, T = f.T;
  drawNineSlice("me", {X + 114, T + 468, 572, 42});
  // Stays null for a guest or a player outside this table. It points into rows, so it's good only
  // as long as that vector is unchanged.
  const RankRow* mine = nullptr;
  if (loggedIn)
    for (const RankRow& r : rows)
      if (r.name == myName) {
        mine = &r;
        break;
      }
  if (mine && mine->rank >= 1)
    drawRankCell(mine->rank, X + 134, T + 480, false);
  else
    gfx.text("—", X + 134, T + 480, 13, kRowWhite, true, 1, 0, true);
  drawRankPortrait(loggedIn ? myCharId() : "C00", X + 160, T + 472, 7);
  const std::string who = loggedIn ? myName : "Khách";
  gfx.text(who, X + 208, T + 472, 13, kOwnInk, true, 0, 148, true);
  std::string second;
  if (!loggedIn)
    second = "Đăng nhập để có thứ hạng";
  else if (mine)
    second = "Bạn đang hạng " + std::to_string(mine->rank);
  else if (!rows.empty())
    second = "Chưa vào top " + std::to_string(rows.size());
  if (!second.empty())
    gfx.text(second, X + 208, T + 491, 11, {220, 236, 255, 255}, false, 0, 148, true);
  if (!loggedIn) return;
  const json& ladIn = jsonnum::at(PROF, "lad");
  // Anything but an object becomes an empty one, so the lookups below work on an object.
  const json lad = ladIn.is_object() ? ladIn : json::object();
  auto num = [](const json& j, const char* k, int64_t def) {
    const json& v = jsonnum::at(j, k);
    return jsonnum::numI64(v, def);
  };
  if (rankBoard.tab == 1) {
    const int level = jsonnum::toI32(num(PROF, "level", 1));
    drawRankLevel(level, "", X + 389, T + 472, 0);
    gfx.text(std::to_string(mine ? mine->level : level), X + 506, T + 479, 15, kRowWhite, true, 1);
    // EXP is shown only from a table row; a player outside the table sees a level alone.
    if (mine) gfx.text(fmtThousands(mine->exp), X + 588, T + 479, 12, kRowWhite, true, 1);
    return;
  }
  // The table's row comes before the profile here and below, so the strip agrees with the same
  // player's row in the list.
  const int grade = mine ? mine->grade : jsonnum::toI32(num(lad, "g", 0));
  if (grade != 0) drawLadderBadge(grade, true, static_cast<float>(X + 382), static_cast<float>(T + 479));
  gfx.text(fmtThousands(mine ? mine->wp : num(lad, "wp", 0)), X + 506, T + 479, 15, kRowWhite, true, 1);
  const std::string wl = mine ? std::to_string(mine->wins) + " / " + std::to_string(mine->losses)
                              : std::to_string(num(lad, "w", 0)) + " / " + std::to_string(num(lad, "l", 0));
  gfx.text(wl, X + 588, T + 479, 12, kRowWhite, true, 1);
}

}  // namespace rankui
