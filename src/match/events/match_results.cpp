// The results that end a match or a stage: the banner text and phase, the
// rows for the result dialog, the adventure and tower progress notices.
#include <algorithm>
#include <string>

#include "records/records.h"
#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/figures/figures.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/modes/modes.h"

namespace {

using namespace mread;

const char* const kTeamNames[8] = {"Xanh dương", "Đỏ", "Vàng", "Cam", "Xanh lá", "Xanh ngọc", "Tím", "Hồng"};

// The result dialog opens this long after the result, once the banner has played.
constexpr uint32_t kResultDialogDelayMs = 3580;
// A result carries at most eight rows, one for each seat of a room, and the
// dialog draws eight lines: no row past them is ever drawn or looked up.
constexpr size_t kResultRowsMax = 8;

std::string num(int64_t v) { return std::to_string(v); }

void noticeFor(const std::string& text, uint32_t ms) {
  toastText = text;
  toastUntil = nowTicks() + ms;
}

// What the result is about, gathered once for the title and the banner.
struct Outcome {
  std::string mode, winner;
  bool won = false;
  bool core = false;
  bool hasTeam = false;  // "winnerTeam" is a number
  int32_t team = 0;
  int32_t teamSize = 0;
  bool teamAllUp = false;  // every player of the winning team alive and not dead
};

std::string bossTitle(Outcome& o, const json& ev) {
  o.won = at(ev, "winnerTeam").is_number() && numI(at(ev, "winnerTeam"), -1) == 0;
  if (bossMap.active && bossMap.rpg) {
    if (!o.won) return "Cả đội gục rồi — thử lại nhé!";
    const json& info = room.is_object() ? at(room, "room") : room;
    return "Qua chương! " + vmapTitle(s(info, "vmap", ""));
  }
  if (bossMap.active && bossMap.map.find("Bonus") != std::string::npos)
    return o.won ? "Hết giờ Bonus!" : "Bị nhốt rồi — hết Bonus!";
  if (bossMap.active) {
    if (!bossMap.label.empty()) return o.won ? "Qua ải! " + bossMap.label : "Thua ải — thử lại nhé!";
    return o.won ? "Hạ " + bossMap.name + "!" : bossMap.name + " thắng — thử lại nhé!";
  }
  if (towerBoss.stage < 1)
    return o.won ? "Hạ Boss! Qua tầng " + num(towerBoss.floor) : o.winner + " đã thắng — thử lại nhé!";
  return o.won ? "Qua ải! " + towerBoss.label : "Thua ải — thử lại nhé!";
}

std::string soloTitle(const Outcome& o) {
  if (o.won) return o.mode == "SURV" ? "Bạn nhiều KILL nhất!" : "Bạn thắng!";
  return o.winner + " thắng!";
}

std::string coreTitle(Outcome& o) {
  if (W.players.empty()) return soloTitle(o);
  const Pl* me = matchPlayer(myPid);
  o.won = me && me->team == o.team;
  if (o.teamSize == 1) return soloTitle(o);
  if (o.won) return o.mode == "SURV" ? "Đội bạn nhiều KILL nhất!" : "Đội bạn thắng!";
  return std::string("Đội ") + kTeamNames[o.team & 7] + " thắng!";
}

std::string titleOf(Outcome& o, const json& ev) {
  if (o.mode == "BOSS") return bossTitle(o, ev);
  if (o.mode == "SEAL") {
    if (o.won) return "Bạn là Hải Cẩu giỏi nhất!";
    return o.winner.empty() ? "Hoà!" : o.winner + " làm Hải Cẩu giỏi nhất!";
  }
  if (o.core && o.hasTeam) return coreTitle(o);
  if (o.winner.empty()) return "Hoà!";
  return o.won ? "Bạn thắng!" : o.winner + " thắng!";
}

void bannerOf(const Outcome& o, uint32_t now) {
  if (o.mode == "SEAL") return gfx.play(o.won ? "IamBossWin" : "IamBossLose");
  bool draw = o.mode != "BOSS" && o.winner.empty() && !(o.core && o.hasTeam);
  bool perfect = o.won && o.core && o.mode != "SURV" && o.hasTeam && o.teamSize > 1 && o.teamAllUp;
  if (SFG.on) {
    SFG.winLose = draw ? 2 : perfect ? 3 : o.won ? 0 : 1;
    SFG.resultAt = now;
    SFG.scorePlayed = false;
    SFG.roundStartAt = 0;
    startFx = -1;
    return;
  }
  if (o.mode == "BOSS")
    startFx = 3 * (o.won ? 1 : 0) + 4;
  else
    startFx = draw ? 5 : perfect ? 3 : o.won ? 2 : 4;
  startFxT = now;
  startFxN = 1;
  resultFx = 0;
  partBanner = false;
  stageClearBanner = false;
}

void autoEmote(bool won) {
  const Pl* me = matchPlayer(myPid);
  if (!me || me->ghost || me->camo) return;
  if (!won)
    emoteSlotSend(1);
  else if (me->alive && !me->dead)
    emoteSlotSend(0);
}

Outcome outcomeOf(const json& ev) {
  Outcome o;
  o.mode = W.mode;
  o.winner = s(ev, "winner", "");
  o.won = !o.winner.empty() && o.winner == myName;
  o.core = isCoreMode(o.mode);
  const json& wt = at(ev, "winnerTeam");
  o.hasTeam = wt.is_number();
  o.team = numI(wt, 0);
  o.teamAllUp = true;
  for (const Pl& p : W.players) {
    if (p.team != o.team) continue;
    ++o.teamSize;
    if (!p.alive || p.dead) o.teamAllUp = false;
  }
  return o;
}

}  // namespace

void onMatchResult(const json& ev) {
  // The match is over; nothing more to do if we already left its scene.
  matchLostAt = 0;
  if (scene != Scene::Match) return;
  uint32_t now = nowTicks();
  W.over = true;
  resultTextByPid.clear();
  resultAt = now;
  // Say why this match pays no reward, when the server says so.
  std::string norew = s(ev, "norew", "");
  if (norew == "bot") showNotice("Đấu với máy: không tính thưởng vàng/EXP.");
  if (norew == "short") showNotice("Trận dưới 30 giây có người bỏ: không tính thưởng.");
  // The time bomb's warning sound ends with the match.
  if (bossTb.cautionChannel >= 0) {
    gfx.stopChannel(bossTb.cautionChannel);
    bossTb.cautionChannel = -1;
  }
  // Each player's result line, looked up by id when the result board draws.
  const json rows = jsonnum::firstRows(at(ev, "rows"), kResultRowsMax);
  for (const json& r : rows)
    if (at(r, "pid").is_string()) resultTextByPid[at(r, "pid").get<std::string>()] = s(r, "res", "lose");
  // Leaving early costs the leaver; say so to whoever lost by it.
  if (norew == "early") {
    auto mine = resultTextByPid.find(myPid);
    showNotice(mine != resultTextByPid.end() && mine->second == "lose"
                   ? "Bạn rời trận sớm — bị trừ vàng, điểm và tính 1 trận thua."
                   : "Đối thủ rời trận sớm — bạn được +5 điểm và một phần vàng, trận không tính thắng/thua.");
  }
  // Work out the outcome, its title and its banner.
  Outcome o = outcomeOf(ev);
  resultTitle = titleOf(o, ev);
  matchOutcome = o.won;
  bannerOf(o, now);
  // Keep the result rows, play the winner's or loser's emote and time the result dialog.
  matchResult = std::move(rows);
  matchPractice = flag(ev, "practice", false);
  autoEmote(o.won);
  resultShowAt = now + kResultDialogDelayMs;
  openDialog(Dialog::MatchResult);
}

void onStageResult(const json& ev) {
  int64_t coins = numI64(at(ev, "coins"), 0);
  if (flag(ev, "lost", false)) {
    showNotice("Nhặt được +" + fmtThousands(coins) + " vàng.");
  } else {
    std::string text = "Qua " + s(ev, "label", "ải") + "! +" + fmtThousands(numI64(at(ev, "reward"), 0)) + " vàng";
    if (flag(ev, "first", false)) text += " (lần đầu x2)";
    if (coins != 0) text += " (có " + fmtThousands(coins) + " vàng)";
    showNotice(text);
  }
  if (!towerInfo.is_object()) return;
  if (has(ev, "best")) towerInfo["stage"] = numI64(at(ev, "best"), 0);
  if (has(ev, "mbest")) towerInfo["mbest"] = numI64(at(ev, "mbest"), 0);
}

void onRpgResult(const json& ev) {
  // Keep the adventure result and build its notice from what was earned.
  rpgResult = ev;
  bool cleared = at(ev, "cleared").is_string();
  std::string text = cleared ? "Qua chương! " : "Phiêu lưu: ";
  text.append("+").append(fmtThousands(numI64(at(ev, "coins"), 0))).append(" vàng");
  if (int64_t exp = numI64(at(ev, "exp"), 0); exp != 0) text += " · +" + num(exp) + " EXP";
  if (flag(ev, "lvUp", false)) text += " · LÊN CẤP " + num(numI64(at(ev, "level"), 0)) + "!";
  if (int64_t heroLv = numI64(at(ev, "heroLv"), 0); heroLv >= 1) {
    text += " · Anh hùng cấp " + num(heroLv);
    if (int64_t heroExp = numI64(at(ev, "heroExp"), 0); heroExp >= 1) text += " (+" + num(heroExp) + " EXP)";
    if (flag(ev, "heroUp", false)) text += " — LÊN CẤP!";
  }
  noticeFor(text, 6000);
  // Mark the cleared chapter as done in the tower record.
  std::string map = s(ev, "map", "x@0");
  size_t atSign = map.find('@');
  if (!cleared || !towerInfo.is_object() || atSign == std::string::npos) return;
  json& done = towerInfo["rpgDone"];
  if (!done.is_object()) done = json::object();
  std::string chapter = at(ev, "cleared").get<std::string>();
  int32_t stars = textInt(std::string_view(map).substr(atSign + 1));
  done[chapter] = std::max(stars, numI(at(done, chapter.c_str()), 0));
  // The fresh catalogue; an error answer keeps the one just updated.
  requestTower();
}

void onBonusResult(const json& ev) {
  int64_t left = numI64(at(ev, "left"), 0);
  if (flag(ev, "over", false)) {
    showNotice("Hết lượt Bonus hôm nay — trận này không nhận thưởng. Mai quay lại nhé!");
  } else {
    std::string text = "Bonus: +" + fmtThousands(numI64(at(ev, "coins"), 0)) + " vàng";
    if (int64_t exp = numI64(at(ev, "exp"), 0); exp != 0) text += " · +" + num(exp) + " EXP";
    if (flag(ev, "lvUp", false)) text += " · LÊN CẤP " + num(numI64(at(ev, "level"), 0)) + "!";
    text += " · còn " + num(left) + " lượt hôm nay";
    showNotice(text);
  }
  if (towerInfo.is_object()) towerInfo["bonusLeft"] = left;
}

void onTowerResult(const json& ev) {
  std::string text = "Qua tầng " + num(numI64(at(ev, "floor"), 0)) + "! +" +
                     fmtThousands(numI64(at(ev, "reward"), 0)) + " vàng";
  if (flag(ev, "first", false)) text += " (lần đầu x2)";
  text += " · Cao nhất: tầng " + num(numI64(at(ev, "best"), 0));
  showNotice(text);
}
