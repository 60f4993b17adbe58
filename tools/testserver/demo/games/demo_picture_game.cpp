/*
 * Plays a timed find-the-spot game: requests are decoded in the hook, run under the game's lock
 * and answered with a JSON body. One DemoPictureGame holds the state for all callers. A start
 * gives the stage a new gid, and the operations within a stage must carry it until clearing or
 * quitting sets it back to 0. Hits fill the found list of the current picture, a full list moves
 * on to the next picture, and the last one clears the stage and updates the theme's record.
 */
#include "demo/games/demo_picture_game.h"

#include <algorithm>

#include "bnet/codec/bnet.h"

namespace ts {

namespace {

// Must match the number of found lists made in start and the pictures that demoPicture can tell
// apart.
constexpr int kPictures = 2;
using Clock = std::chrono::steady_clock;

int64_t msLeft(const DemoPictureGame& g) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(g.deadline - Clock::now()).count();
  return std::max<int64_t>(0, left);
}

// Derived from the start time, so a full gauge simply stays at its maximum until the client claims
// it.
int64_t gaugeNow(const DemoPictureGame& g) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - g.gaugeFrom).count();
  return std::min<int64_t>(ms, kHcGaugeMs);
}

struct HcRequest {
  std::string op;
  uint8_t theme = 0, pic = 0;
  uint16_t stage = 0, x = 0, y = 0;
  uint32_t gid = 0;
};

// The read order is the wire order. Each field has to be present whatever the operation, even
// those it ignores, or the request is answered with BAD_FRAME.
bool readHcRequest(std::string_view rest, HcRequest& q) {
  bnet::Reader rd = bnet::reader(rest);
  return bnet::read_str(rd, q.op, 12) && bnet::read_byte(rd, q.theme) && bnet::read_fixed(rd, q.stage) &&
         bnet::read_fixed(rd, q.gid) && bnet::read_byte(rd, q.pic) && bnet::read_fixed(rd, q.x) &&
         bnet::read_fixed(rd, q.y);
}

// Returns the live entry, so writes through it change the stored record. The index is valid
// because a theme change is checked against the list's size.
json& themeOf(DemoPictureGame& g) { return g.themes[static_cast<size_t>(g.theme)]; }

json hcState(DemoPictureGame& g) {
  json ten = {{"*", {{"10", {{{"kind", "item"}, {"id", "item:hccoin"}}}},
                     {"20", {{{"kind", "item"}, {"id", "item:hchint"}}}},
                     {"30", {{{"kind", "exp"}, {"id", "exp"}}}}}}};
  return {{"theme", g.theme},     {"themes", g.themes}, {"coin", g.coin}, {"coinMax", g.coinMax},
          {"coinNext", g.coinNext}, {"chargers", g.chargers}, {"ten", ten}};
}

// The found list holds zero-based positions in the picture's w array, not the number that opens
// each spot.
json picState(DemoPictureGame& g) {
  json pic = demoPicture(g.pic);
  pic["i"] = g.pic;
  pic["found"] = g.found[static_cast<size_t>(g.pic)];
  return pic;
}

json gameState(DemoPictureGame& g) {
  return {{"gid", g.gid},      {"stage", g.stage},   {"npic", kPictures},  {"limit", kHcLimitMs},
          {"failed", g.failed}, {"startIn", 0},      {"left", g.failed ? 0 : msLeft(g)},
          {"gauge", gaugeNow(g)}, {"gaugeMax", kHcGaugeMs}, {"ghints", g.ghints}, {"hints", g.hints},
          {"hurryMs", 10000},   {"theme", g.theme},  {"kind", 0},         {"misses", g.misses},
          {"pic", picState(g)}};
}

json ok(json hc) { return {{"ok", true}, {"hc", std::move(hc)}}; }
json refused(const std::string& code) { return {{"ok", false}, {"error", code}}; }

json start(DemoPictureGame& g, int stage) {
  json& th = themeOf(g);
  const int cur = th["cur"].get<int>(), max = th["max"].get<int>(), n = th["n"].get<int>();
  // Stage 0 means the current one and costs a coin; a named stage is a free replay, up to max.
  // With max 12 and cur 13, stage 0 starts 13, while naming 13 is refused.
  const bool replay = stage != 0;
  if (!replay) stage = cur;
  // Checked before the coin is taken, so a locked stage costs nothing.
  if (stage > n || (replay && stage > max)) return refused("HC_STAGE_LOCKED");
  if (!replay) {
    if (g.coin <= 0) return refused("HC_NO_COIN");
    g.coin -= 1;
  }
  // Counting up from the last id makes requests left over from an earlier stage fail the gid
  // check.
  g.gid = ++g.lastGid;
  g.stage = stage;
  g.pic = 0;
  // Magnifiers earned from the gauge (ghints) end with the stage, whereas the stock in hints
  // carries over.
  g.combo = g.bestCombo = g.misses = g.hintsUsed = g.ghints = 0;
  g.failed = false;
  g.deadline = Clock::now() + std::chrono::milliseconds(kHcLimitMs);
  g.gaugeFrom = Clock::now();
  g.found = json::array({json::array(), json::array()});
  json hc = hcState(g);
  hc["game"] = gameState(g);
  return ok(hc);
}

// The stage is cleared: its rank goes into the theme's record.
json clearStage(DemoPictureGame& g) {
  json& th = themeOf(g);
  std::string r = th["r"].get<std::string>();
  const int n = th["n"].get<int>();
  // The record has one digit per stage, with '0' for not yet cleared. Padding it to n makes the
  // slot of a later stage exist.
  if (r.size() < static_cast<size_t>(n)) r.resize(static_cast<size_t>(n), '0');
  const char rank = g.misses == 0 ? '6' : g.misses < 3 ? '4' : '2';
  char& slot = r[static_cast<size_t>(g.stage - 1)];
  // Has to be read before the rank is stored, because slot refers to the character being
  // overwritten.
  const bool first = slot == '0';
  // Only a better rank is kept: a stage recorded as '4' becomes '6' after a run without misses and
  // stays '4' after five misses.
  if (rank > slot) slot = rank;
  th["r"] = r;
  th["max"] = std::max(th["max"].get<int>(), g.stage);
  // Replaying an older stage does not move progress. After the last stage cur is n + 1, so a start
  // with stage 0 is refused until the theme is begun anew.
  if (g.stage == th["cur"].get<int>()) th["cur"] = g.stage + 1;
  json reward = json::array({{{"name", "Điểm kinh nghiệm 120"}, {"kind", "exp"}}});
  if (first) reward.push_back({{"name", "Xu"}, {"qty", 1}, {"kind", "item"}});
  if (g.stage % 10 == 0) reward.push_back({{"name", "Kính lúp"}, {"qty", 2}, {"kind", "item"}, {"ten", true}});
  json clear = {{"rank", rank - '0'}, {"stage", g.stage},   {"misses", g.misses}, {"hints", g.hintsUsed},
                {"combo", g.bestCombo}, {"first", first}, {"complete", g.stage >= n}, {"reward", reward}};
  // Closes the stage, so a late bomb or hint gets HC_NO_GAME.
  g.gid = 0;
  json hc = hcState(g);
  hc["clear"] = clear;
  return ok(hc);
}

json bomb(DemoPictureGame& g, const HcRequest& q) {
  if (q.pic != g.pic) return refused("HC_NO_GAME");
  const json pic = demoPicture(g.pic);
  json& found = g.found[static_cast<size_t>(g.pic)];
  int hit = -1;
  const json& spots = pic["w"];
  for (size_t i = 0; i < spots.size(); ++i) {
    const int sx = spots[i][1].get<int>(), sy = spots[i][2].get<int>();
    // A spot's coordinates are its top-left corner. The left and top edges count as hits, the
    // right and bottom ones do not.
    if (q.x >= sx && q.x < sx + kHcSpotSize && q.y >= sy && q.y < sy + kHcSpotSize) hit = static_cast<int>(i);
  }
  json res = {{"hit", hit}, {"hx", q.x}, {"hy", q.y}, {"stun", 990}, {"freeze", false}, {"picDone", false}};
  if (hit < 0) {
    g.combo = 0;
    g.misses += 1;
    res["combo"] = 0;
  } else {
    // Hitting a spot again adds no second entry, so the list's size is the number of distinct
    // spots found.
    bool fresh = true;
    for (const json& f : found) fresh = fresh && f.get<int>() != hit;
    if (fresh) found.push_back(hit);
    g.combo += 1;
    g.bestCombo = std::max(g.bestCombo, g.combo);
    res["combo"] = g.combo;
    // The third hit in a row startles the chasing figure.
    res["freeze"] = g.combo == 3;
  }
  const bool picDone = found.size() >= spots.size();
  // The last picture ends the stage, so the hit result is added to the clear reply instead of a
  // game state.
  if (picDone && g.pic + 1 >= kPictures) {
    json reply = clearStage(g);
    reply["hc"]["res"] = res;
    return reply;
  }
  if (picDone) {
    // Advanced before the reply is built, so the state sent already shows the next picture. The
    // combo carries over to it.
    g.pic += 1;
    res["picDone"] = true;
  }
  return ok({{"game", gameState(g)}, {"res", res}});
}

json hint(DemoPictureGame& g) {
  // Magnifiers that would expire with the stage are used before the lasting stock.
  if (g.ghints > 0)
    g.ghints -= 1;
  else if (g.hints > 0)
    g.hints -= 1;
  else
    return refused("HC_NO_HINT");
  g.hintsUsed += 1;
  const json pic = demoPicture(g.pic);
  const json& found = g.found[static_cast<size_t>(g.pic)];
  for (size_t i = 0; i < pic["w"].size(); ++i) {
    bool seen = false;
    for (const json& f : found) seen = seen || f.get<size_t>() == i;
    if (seen) continue;
    const json& s = pic["w"][i];
    // Points at the centre of the first spot not yet found, hence half the spot size added to its
    // corner.
    return ok({{"game", gameState(g)},
               {"hint", {{"x", s[1].get<int>() + kHcSpotSize / 2}, {"y", s[2].get<int>() + kHcSpotSize / 2}}}});
  }
  return ok({{"game", gameState(g)}});
}

json inStage(DemoPictureGame& g, const HcRequest& q) {
  if (g.gid == 0 || q.gid != g.gid) return refused("HC_NO_GAME");
  if (q.op == "bomb") return bomb(g, q);
  if (q.op == "hint") return hint(g);
  if (q.op == "gauge") {
    // A full gauge turns into a magnifier and starts over; an early ask
    // (the client's clock ran ahead) only brings the true value back.
    if (gaugeNow(g) >= kHcGaugeMs - 2000) {
      g.ghints += 1;
      g.gaugeFrom = Clock::now();
    }
    return ok({{"game", gameState(g)}});
  }
  if (q.op == "timeout") {
    // The client's clock decides: the demo has no reason to doubt it.
    g.failed = true;
    g.combo = 0;
    // The refusal still carries the game state, so ok is turned to false afterwards. The gid is
    // kept, which lets cont resume the stage.
    json r = ok({{"game", gameState(g)}});
    r["ok"] = false;
    r["error"] = "HC_TIMEOUT";
    return r;
  }
  if (q.op == "cont") {
    if (g.coin <= 0) return refused("HC_NO_COIN");
    g.coin -= 1;
    g.failed = false;
    // A fresh time limit from now, not an addition to the old one; found spots and misses stay as
    // they were.
    g.deadline = Clock::now() + std::chrono::milliseconds(kHcContMs);
    json hc = hcState(g);
    hc["game"] = gameState(g);
    return ok(hc);
  }
  if (q.op == "quit") {
    g.gid = 0;
    return ok(hcState(g));
  }
  return refused("BAD_OP");
}

json answer(DemoPictureGame& g, const HcRequest& q) {
  // An armed failure is used up by the next readable request, whatever its operation.
  if (!g.failNext.empty()) {
    json r = refused(g.failNext);
    g.failNext.clear();
    return r;
  }
  if (q.op == "info") return ok(hcState(g));
  if (q.op == "start") return start(g, q.stage);
  if (q.op == "charge") {
    if (g.coin >= 3) return refused("HC_COIN_ENOUGH");
    if (g.chargers <= 0) return refused("HC_NO_CHARGER");
    g.chargers -= 1;
    // Fills up to the maximum instead of adding to it, and only from fewer than 3 coins.
    g.coin = g.coinMax;
    return ok(hcState(g));
  }
  if (q.op == "theme" || q.op == "new") {
    if (q.theme >= g.themes.size()) return refused("HC_OFF");
    g.theme = q.theme;
    // Only the current stage goes back to 1; the ranks and the highest stage reached are kept.
    if (q.op == "new") themeOf(g)["cur"] = 1;
    return ok(hcState(g));
  }
  return inStage(g, q);
}

}  // namespace

DemoPictureGame::DemoPictureGame() {
  // Theme 0 is under way, theme 4 untouched, the rest half done.
  themes = json::array();
  themes.push_back({{"n", 30}, {"max", 12}, {"cur", 13}, {"r", "654321654321"}});
  for (int t = 1; t < 6; ++t) themes.push_back({{"n", t == 4 ? 20 : 30}, {"max", 0}, {"cur", 1}, {"r", ""}});
}

// Each spot is its number, x and y. Any index other than 0 gives the second picture.
json demoPicture(int index) {
  if (index == 0)
    return {{"name", "pic_lake"}, {"need", 3}, {"w", {{1, 60, 80}, {2, 220, 150}, {3, 120, 330}}}};
  return {{"name", "pic_tower"}, {"need", 3}, {"w", {{1, 300, 60}, {2, 40, 240}, {3, 200, 380}}}};
}

void addDemoPictureGame(ProtocolOptions& opts, std::shared_ptr<DemoPictureGame> game) {
  // Saved before being replaced, so other opcodes still reach the earlier handler, or get a plain
  // ok if there was none.
  auto next = opts.onRequest;
  opts.onRequest = [next, game](uint16_t opcode, uint32_t id, std::string_view rest) {
    if (opcode != op::PictureGame) {
      if (next) return next(opcode, id, rest);
      Reply r;
      r.body = "{\"ok\":true,\"op\":" + std::to_string(opcode) + "}";
      return r;
    }
    Reply r;
    HcRequest q;
    if (!readHcRequest(rest, q)) {
      r.ok = false;
      r.code = "BAD_FRAME";
      return r;
    }
    // Held while the operation runs and its body is written. Game refusals travel inside that
    // body; only an unreadable frame sets the reply's own error.
    std::lock_guard<std::mutex> hold(game->lock);
    r.body = answer(*game, q).dump();
    return r;
  };
}

}  // namespace ts
