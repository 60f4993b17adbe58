// The picture game's shared state, its request family POST "/api/hc" and the
// handling of every reply, and the scene-8 dispatch.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "records/records.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "json_num.h"

HcgState hcgState;
HcgSel hcgSel;

namespace {

bool hasObject(const json& j, const char* key) { return j.is_object() && jsonnum::at(j, key).is_object(); }

// The local player's record in the match world, or null.
Pl* myRecord() {
  for (Pl& p : W.players)
    if (p.id == myPid) return &p;
  return nullptr;
}

// A stage begins: a fresh world holding only the local player's figure.
void resetStageWorld() {
  W = World{};
  DecoList looks = loggedIn ? parseDeco(PROF) : DecoList{};
  Pl me;
  me.id = myPid;
  me.name = myName;
  me.cid = gfx.vcid(myCharId(), looks);
  me.drawX = me.x = 400;
  me.drawY = me.y = 260;
  me.facing = "Down";
  W.players.push_back(me);
  W.looks[myPid] = looks;
  W.titles[myPid] = "";
  W.bombSkins[myPid] = jsonnum::str(PROF, "bomb", "");
}

void beginStage(const json& game, uint32_t now) {
  resetStageWorld();
  HcgState& g = hcgState;
  g.clear = nullptr;  // no clear board or queued picture from the last stage
  g.nextPic = nullptr;
  g.inStage = true;
  g.sub = 3;
  g.fx.clear();
  g.explodeAt = 0;
  g.hits = 0;
  g.timeoutSent = false;
  g.stunUntil = 0;
  g.hurryShown = false;
  g.bombPending = false;
  g.picBannerAt = 0;
  g.npcX = 0;
  g.freezeAt = 0;
  g.pointX = 0;
  hcgApplyState(game);
  hcgLoadPic(jsonnum::at(game, "pic"));
  g.introAt = now;  // the stage's introduction counts from now
  gfx.bgm("spotdiff_normalmode");
  gfx.playOnce("SpotDiff_Dubbing_GameStart");
}

void comboEffects(float labelX, float labelY, float ax, float ay) {
  const int32_t combo = hcgState.combo;
  if (combo >= 5) {
    hcgPushFx(2, 0, labelX - 60, labelY);
    gfx.play("spotdiff_comboperfact");
  } else if (combo < 2) {
    hcgPushFx(0, 0, labelX - 40, labelY);
  } else {
    hcgPushFx(1, combo, labelX - 50, labelY);
    static const char* const kCombo[] = {"spotdiff_combofirst", "spotdiff_combosecond", "spotdiff_combothird"};
    gfx.play(kCombo[combo - 2]);
  }
  if (combo >= 2) hcgPushFx(4, combo <= 3 ? 3 : combo == 4 ? 6 : 9, ax - 18, ay - 125);
}

void applyJudgement(const json& res, uint32_t now) {
  HcgState& g = hcgState;
  // The effects rise from the figure, or from the middle without one.
  float ax = 400, ay = 300, labelX = 400, labelY = 210;
  Pl* me = myRecord();
  if (me) {
    ax = me->drawX;
    ay = me->drawY + 20;
    labelY = me->drawY - 70;
    labelX = me->drawX;
  }
  const int64_t hit = jsonnum::atI64(res, "hit", -1);
  if (hit < 0) {  // a miss stuns the figure and breaks the combo
    g.stunUntil = now + static_cast<uint32_t>(jsonnum::ms(jsonnum::at(res, "stun"), 990));
    g.combo = 0;
    if (me) me->facing = "Down";
    hcgPushFx(3, 0, ax - 20, ay - 90);
    hcgPushFx(4, 0, ax - 18, ay - 125);
    gfx.play("spotdiff_checkFail");
    return;
  }
  const int32_t hx = static_cast<int32_t>(std::clamp<int64_t>(jsonnum::atI64(res, "hx", 0), 0, 380)),
                hy = static_cast<int32_t>(std::clamp<int64_t>(jsonnum::atI64(res, "hy", 0), 0, 435));
  g.found.insert(jsonnum::toI32(hit));  // a hit is marked where it was found
  g.hits += 1;
  g.marks.push_back({hx, hy, now});
  g.combo = jsonnum::toI32(jsonnum::atI64(res, "combo", 1));
  static std::mt19937 pick{std::random_device{}()};
  static const char* const kSuccess[] = {"spotdiff_checkSuccess1", "spotdiff_checkSuccess2", "spotdiff_checkSuccess3"};
  gfx.play(kSuccess[pick() % 3]);
  if (g.hintOn && std::abs(hx - g.hintX) <= 70 && std::abs(hy - g.hintY) <= 70) g.hintOn = false;
  comboEffects(labelX, labelY, ax, ay);
  if (jsonnum::at(res, "freeze").is_boolean() && res["freeze"].get<bool>()) g.freezeAt = now;
}

}  // namespace

std::string hcReplyCode(const json& r) {
  std::string code = jsonnum::str(r, "error", "");
  return code.empty() ? jsonnum::str(r, "code", "") : code;
}

std::string hcErrText(const std::string& code) {
  static const std::map<std::string, std::string> kTexts = {
      {"HC_OFF", "Tìm điểm khác nhau đang đóng."},
      {"HC_NO_COIN", "Hết xu! Mỗi 30 phút hồi 1 xu (tối đa 5), hoặc dùng Sạc xu."},
      {"HC_STAGE_LOCKED", "Hãy qua giai đoạn trước đã."},
      {"HC_COIN_ENOUGH", "Còn từ 3 xu trở lên thì chưa cần sạc."},
      {"HC_NO_CHARGER", "Chưa có Sạc xu — mua ở Cửa hàng > Vật phẩm."},
      {"HC_NO_HINT", "Hết kính lúp! Thanh HINT đầy sẽ cho thêm."},
      {"TRADE_IN_ROOM", "Hãy rời phòng chờ / thôi tìm trận trước."},
      {"HC_NO_GAME", "Ván đã kết thúc."},
      {"RATE_LIMITED", "Thao tác nhanh quá, chờ chút nhé."},
  };
  auto it = kTexts.find(code);
  return it != kTexts.end() ? it->second : errText(code);
}

void hcgInfo(std::function<void()> done) {
  hcgState.busy = true;
  apiRequest("POST", "/api/hc", {{"op", "info"}}, [done](const json& r) { hcgInfoReply(r, done); });
}

void hcgStart(int32_t stage) {
  if (hcgState.busy) return;
  hcgState.busy = true;
  const int64_t theme = std::clamp<int64_t>(jsonnum::atI64(hcgState.info, "theme", 0), 0, 5);
  apiRequest("POST", "/api/hc", {{"op", "start"}, {"theme", theme}, {"stage", stage}}, hcgStartReply);
}

void hcgSend(const json& body) {
  json b = body;
  b["gid"] = hcgState.gid;
  apiRequest("POST", "/api/hc", b, hcgSendReply);
}

// The selection record kept from a reply: its theme list, and every other
// list in it, held to the themes the screen counts, however long it came.
constexpr size_t kHcgThemesKept = 1000;
json hcgHeldInfo(const json& hc) { return jsonnum::heldCopy(hc, kHcgThemesKept); }

void hcgInfoReply(const json& r, const std::function<void()>& done) {
  hcgState.busy = false;
  if (hasObject(r, "hc")) {  // the themes and records as they now stand
    hcgState.info = hcgHeldInfo(r["hc"]);
    hcgState.infoAt = nowTicks();
  } else if (r.is_object() && r.contains("error")) {
    showNotice(hcErrText(hcReplyCode(r)));
  }
  if (done) done();
}

void hcgStartReply(const json& r) {
  hcgState.busy = false;
  const json& hc = jsonnum::at(r, "hc");
  // A reply with themes is the new selection record.
  if (hc.is_object() && hc.contains("themes")) hcgState.info = hcgHeldInfo(hc);
  if (hc.is_object() && hc.contains("game") && jsonnum::flag(r, "ok", false)) return beginStage(hc["game"], nowTicks());
  showNotice(hcErrText(hcReplyCode(r)));  // no game in the reply: the stage could not start
}

void hcgSendReply(const json& r) {
  if (!r.is_object()) return;
  const uint32_t now = nowTicks();
  HcgState& g = hcgState;
  if (!hasObject(r, "hc")) {  // a reply without the game record only carries its error
    if (r.contains("error")) showNotice(hcErrText(hcReplyCode(r)));
    return;
  }
  const json& hc = r["hc"];
  bool changed = false;
  if (hasObject(hc, "game")) {  // the stage's state; a new picture waits until this one is done
    const json& game = hc["game"];
    if (game.contains("pic") && jsonnum::atI64(game["pic"], "i", 0) != g.picIndex) {
      g.nextPic = jsonnum::heldCopy(game["pic"], kHcSpotsKept);
      changed = true;
    }
    hcgApplyState(game);
  }
  if (hasObject(hc, "res")) {  // the judgement of the click
    applyJudgement(hc["res"], now);
    // The finished picture is shown before the next one.
    if (changed && jsonnum::flag(hc["res"], "picDone", false)) g.picDoneUntil = now + 2000;
  }
  if (hasObject(hc, "clear")) {  // the stage is cleared
    g.clear = jsonnum::heldCopy(hc["clear"], kHcSpotsKept);  // its rewards fill less than the canvas
    g.clearAt = now + 1200;
    g.info = hcgHeldInfo(hc);
    g.inStage = false;
    gfx.play("spotdiff_dubbing_win");
    gfx.bgm("spotdiff_win");
  }
  if (hasObject(hc, "hint")) {  // a hint shows one difference for a while
    g.hintOn = true;
    g.hintX = static_cast<int32_t>(std::clamp<int64_t>(jsonnum::atI64(hc["hint"], "x", 0), 0, 380));
    g.hintY = static_cast<int32_t>(std::clamp<int64_t>(jsonnum::atI64(hc["hint"], "y", 0), 0, 435));
    g.hintAt = now;
    gfx.play("spotdiff_usehint");
  }
  // The time ran out or the server failed the stage.
  if (hcReplyCode(r) == "HC_TIMEOUT" || jsonnum::flag(jsonnum::at(hc, "game"), "failed", false)) {
    g.failed = true;
    gfx.bgm("spotdiff_lose");
  }
}

void hcgContReply(const json& r) {
  if (jsonnum::flag(r, "ok", false) && hasObject(r, "hc")) {
    hcgState.info = hcgHeldInfo(r["hc"]);
    if (hasObject(r["hc"], "game")) {
      hcgApplyState(r["hc"]["game"]);
      hcgState.failed = false;
      hcgState.timeoutSent = false;
      gfx.bgm("spotdiff_normalmode");
    }
    return;
  }
  showNotice(hcErrText(hcReplyCode(r)));
}

void hcgApplyState(const json& game) {
  HcgState& g = hcgState;
  const uint32_t now = nowTicks();
  auto i32 = [&](const char* key, int64_t def) {
    return static_cast<int32_t>(std::clamp<int64_t>(jsonnum::atI64(game, key, def), INT32_MIN, INT32_MAX));
  };
  g.gid = static_cast<uint32_t>(std::clamp<int64_t>(jsonnum::atI64(game, "gid", 0), 0, UINT32_MAX));
  g.stage = i32("stage", 1);
  g.npic = i32("npic", 3);
  g.limit = static_cast<int32_t>(std::max<int64_t>(1000, jsonnum::ms(jsonnum::at(game, "limit"), 60000)));
  g.failed = jsonnum::flag(game, "failed", false);
  g.startAt = now + static_cast<uint32_t>(jsonnum::ms(jsonnum::at(game, "startIn"), 0));
  g.endAt = now + static_cast<uint32_t>(jsonnum::ms(jsonnum::at(game, "left"), 0));
  g.gauge = i32("gauge", 0);
  const int32_t gaugeMax = i32("gaugeMax", 60000);
  g.gaugeMax = gaugeMax < 2 ? 1 : gaugeMax;
  g.gaugeAt = now;
  g.ghints = i32("ghints", 0);
  g.hints = i32("hints", 0);
  g.hurryMs = i32("hurryMs", 10000);
}

void hcgLoadPic(const json& pic) {
  HcgState& g = hcgState;
  g.picIndex = jsonnum::toI32(jsonnum::atI64(pic, "i", 0));
  g.picName = jsonnum::str(pic, "name", "");
  g.need = jsonnum::toI32(jsonnum::atI64(pic, "need", 5));
  g.spots.clear();
  // The differences are read where they stand, only as many as a picture has.
  const json& w = jsonnum::at(pic, "w");
  if (w.is_array())
    for (size_t k = 0; k < std::min(w.size(), kHcSpotsKept); ++k) {
      const json& e = w[k];
      if (!e.is_array() || e.size() < 3 || !e[0].is_number() || !e[1].is_number() || !e[2].is_number()) continue;
      g.spots.push_back({jsonnum::numI(e[0], 0), static_cast<int32_t>(jsonnum::numIn(e[1], 0, 0, 380)),
                         static_cast<int32_t>(jsonnum::numIn(e[2], 0, 0, 435))});
    }
  g.found.clear();
  const json& found = jsonnum::at(pic, "found");
  if (found.is_array())
    for (size_t k = 0; k < std::min(found.size(), kHcSpotsKept); ++k)
      if (found[k].is_number()) g.found.insert(jsonnum::numI(found[k], 0));
  g.marks.clear();
  g.hintOn = false;
  g.combo = 0;
}

void hcgPushFx(int32_t kind, int32_t value, float x, float y) {
  hcgState.fx.push_back({kind, x, y, nowTicks(), value});
}

void hcgEnter() {
  hcgState.sub = 2;
  hcgSel.scroll = -1;
  hcgSel.popup = 0;
  hcgSel.themeListOpen = false;
  gfx.bgm("spotdiff_prepare");
  hcgInfo({});
}

void hcgBackToSelection() {
  hcgState.sub = 2;
  hcgState.inStage = false;
  gfx.bgm("spotdiff_prepare");
  hcgInfo({});
}

void pictureGameFrame(float dt) {
  // Only a running stage takes the pointer over the picture.
  pictureTouch = hcgState.sub == 3 && hcgState.inStage;
  if (hcgState.sub == 3)
    hcgPlayDraw(dt);
  else if (hcgState.sub == 1)
    hcgPackDraw();
  else
    hcgSingleDraw();
}
