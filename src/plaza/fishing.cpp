// Fishing: the local player's cast from the server's messages, the rod and
// bait catalogue, the species texts and the rod, line and float drawn over
// a fishing player.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "records/records.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "common/common.h"
#include "ui/ui.h"

FishingState fishing;

const std::vector<std::string> kFishRods = {"item:25", "item:15", "item:5",  "item:8",
                                            "item:12", "item:13", "item:14", "item:26"};
const std::vector<std::string> kFishBaits = {"item:17", "item:21", "item:24"};

namespace {

constexpr uint32_t kFishNoticeMs = 3200;

void fishNotice(const std::string& text) {
  toastText = text;
  toastUntil = nowTicks() + kFishNoticeMs;
}

// The gold balance a catch or a release reports.
void fishTakeCoins(const json& ev) {
  const json& coins = jsonnum::at(ev, "coins");
  if (coins.is_null() || !PROF.is_object()) return;
  PROF["coins"] = jsonnum::numI64(coins, 0);
}

void fishCast(const json& ev) {
  fishing.active = true;
  fishing.phase = "wait";
  fishing.castAt = nowTicks();
  fishing.rod = jsonnum::atI(ev, "rod", 1);
  const json& cell = jsonnum::at(ev, "cell");
  if (cell.is_array() && cell.size() >= 2 && cell[0].is_number() && cell[1].is_number()) {
    fishing.cellX = jsonnum::cell(cell[0], 0);
    fishing.cellY = jsonnum::cell(cell[1], 0);
  }
  gfx.play("FishingStart");
  // The bait was spent: the profile's counts follow.
  apiRequest("GET", "/api/profile", nullptr, {});
}

struct FishSpecies {
  const char* code;
  const char* name;
  const char* icon;
};
constexpr FishSpecies kFishSpecies[] = {
    {"tue", "Cá tuế", "minnow"}, {"chep", "Cá chép", "carp"}, {"luon", "Lươn", "eel"}, {"map", "Cá mập", "shark"}};

const FishSpecies* fishSpecies(const std::string& sp) {
  for (const FishSpecies& f : kFishSpecies)
    if (sp == f.code) return &f;
  return nullptr;
}

// Where the rod's tip lies for each rod frame, relative to the player.
constexpr float kRodTipX[6] = {-35, 74, 70, -32, 63, -24};

// The "fish_box" event with its fish list held to the newest kBasketMaxFish;
// `from` is set to where the first fish kept stands in the server's list, so
// that a release names the fish by its place there.
json heldBasket(const json& ev, size_t& from) {
  from = 0;
  json out = json::object();
  for (auto it = ev.begin(); it != ev.end(); ++it)
    if (it.key() != "box") out[it.key()] = it.value();
  const json& list = jsonnum::at(ev, "box");
  if (!list.is_array()) {
    if (ev.contains("box")) out["box"] = list;
    return out;
  }
  from = list.size() > kBasketMaxFish ? list.size() - kBasketMaxFish : 0;
  json kept = json::array();
  for (size_t i = from; i < list.size(); ++i) kept.push_back(list[i]);
  out["box"] = std::move(kept);
  return out;
}

}  // namespace

void fishReset() {
  json catalog = std::move(fishing.catalog);
  fishing = FishingState{};
  fishing.catalog = std::move(catalog);
}

void onFishMessage(const json& ev) {
  const std::string t = jsonnum::str(ev, "t", "");
  const std::string k = jsonnum::str(ev, "k", "");
  if (t == "fish_box") {
    fishing.box = heldBasket(ev, fishing.boxFrom);
    if (ev.is_object() && ev.contains("got")) {
      fishNotice("Đã thả " + std::to_string(jsonnum::atI(ev, "n", 0)) + " con cá, nhận " +
                 fmtThousands(jsonnum::atI64(ev, "got", 0)) + " vàng.");
      fishTakeCoins(ev);
    }
    return;
  }
  if (t == "fish_rank") {
    fishing.rank = jsonnum::heldCopy(ev, kFishRankMax);
    return;
  }
  if (k == "cast") return fishCast(ev);
  if (k == "bite") {
    fishing.phase = "bite";
    fishing.biteAt = nowTicks();
    gfx.play("FishingUpdown");
    return;
  }
  if (k == "fish" || k == "gold") {
    fishing.active = false;
    fishing.result = ev;
    gfx.play(std::rand() % 2 ? "FishingResult1" : "FishingResult2");
    fishTakeCoins(ev);
    return;
  }
  if (k == "fail") {
    fishing.active = false;
    fishing.failAt = nowTicks();
    fishNotice(jsonnum::str(ev, "why", "") == "early" ? "Giật sớm quá — cá sợ chạy mất rồi!"
                                                     : "Cá đã tuột mất! Thấy dấu ! thì bấm SPACE ngay.");
    return;
  }
  if (k == "stop") fishing.active = false;
}

void fishCatalog() {
  apiRequest("GET", "/api/shop?type=use&offset=0&limit=400", nullptr, [](const json& reply) {
    if (!fishing.catalog.is_object()) fishing.catalog = json::object();
    const json& items = jsonnum::at(reply, "items");
    if (!items.is_array()) return;
    // The request asks for 400 entries; any past them are not read.
    const size_t n = std::min<size_t>(items.size(), 400);
    for (size_t i = 0; i < n; ++i) {
      const json& e = items[i];
      const std::string use = jsonnum::str(e, "use", "");
      if (use == "rod" || use == "bait") fishing.catalog[jsonnum::str(e, "id", "")] = e;
    }
  });
}

int32_t invCount(const std::string& key) {
  const json& inv = jsonnum::at(PROF, "inventory");
  if (!inv.is_object()) return 0;
  auto it = inv.find(key);
  return it != inv.end() && it->is_number() ? jsonnum::numI(*it, 0) : 0;
}

std::string fishName(const std::string& sp) {
  const FishSpecies* f = fishSpecies(sp);
  return f ? f->name : sp;
}

std::string fishIcon(const std::string& sp) {
  const FishSpecies* f = fishSpecies(sp);
  return std::string("V/Icon/FishItem_") + (f ? f->icon : "shark");
}

std::string fishLenText(int32_t len) {
  if (len < 100) return std::to_string(len) + " cm";
  return std::to_string(len / 100) + " m " + std::to_string(len % 100) + " cm";
}

void drawFishingRod(const Pl& p, int32_t rod, int32_t cellX, int32_t cellY, const std::string& phase, bool mine,
                    float offX, float offY) {
  const uint32_t now = nowTicks();
  const float px = p.drawX + offX, py = p.drawY + offY + 16.8f;  // the feet anchor, as the fail mark
  const int32_t b = std::clamp(rod, 1, 8);
  char rodSheet[48], corkSheet[48];
  std::snprintf(rodSheet, sizeof rodSheet, "V/FishingObjects/Fishing%02d_Rod", b);
  std::snprintf(corkSheet, sizeof corkSheet, "V/FishingObjects/Fishing%02d_Cork", b);
  // "pull" wins over the swing of the cast.
  int frame = p.facing == "Left" ? 2 : 3;
  if (phase == "pull")
    frame = 4;
  else if (mine && now - fishing.castAt < 350)
    frame = 5;
  gfx.drawSprite(rodSheet, frame, px, py, 1, 0, 0, 255);
  // The line and the float only while the rod is held out.
  if (frame == 2 || frame == 3) {
    const float bob = std::sin(static_cast<float>((now / 30) % 360) * 3.14159f / 180.0f) * 3.0f;
    const long t = std::clamp(std::lround(bob), -2L, 2L);
    const float cx = offX + static_cast<float>(cellX) * 40 + 20, cy = offY + static_cast<float>(cellY) * 40 + 20;
    SDL_SetRenderDrawBlendMode(gfx.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(gfx.renderer, 238, 235, 216, 255);
    // Only the part on the canvas goes to the renderer: a line reaching far
    // off it costs the software renderer memory and time by its length.
    float x1 = px + kRodTipX[frame] * 0.5f, y1 = py - 60, x2 = cx, y2 = cy + static_cast<float>(t) - 6;
    const SDL_FRect canvas{-1, -1, 802, 602};
    if (SDL_IntersectFRectAndLine(&canvas, &x1, &y1, &x2, &y2)) SDL_RenderDrawLineF(gfx.renderer, x1, y1, x2, y2);
    const bool biting = phase == "bite";
    gfx.drawSprite(corkSheet, biting && (now / 120) % 2 == 1 ? 1 : 0, cx, cy + 10 + static_cast<float>(t), 1, 0, 0,
                   255);
    if (biting)
      gfx.drawPivot("V/FishingObjects/FishingCatchWave02", static_cast<int>((now / 60) % 5), cx - 20, cy + 20);
  }
  // The local player's marks.
  if (!mine) return;
  if (phase == "bite")
    gfx.drawSprite("V/FishingObjects/FishingCatchNotice", static_cast<int>((now / 120) % 2), px + 30, py - 100);
  else if (phase == "wait")
    gfx.drawSprite("V/FishingObjects/FishingCatch_Under", static_cast<int>((now / 480) % 4), px + 30, py - 100);
}
