// The demo packs: the main pack's shared art, and each screen's art gathered
// into the packs the demo client loads.
#include "mkpack/demo/demo.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

#include "gfx/gfx.h"
#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/match/match.h"
#include "mkpack/screens/player/player.h"
#include "mkpack/screens/events/events.h"
#include "mkpack/screens/community/community.h"
#include "mkpack/screens/plaza/plaza.h"
#include "mkpack/screens/entry/entry.h"
#include "mkpack/screens/rooms/rooms.h"
#include "mkpack/screens/dialogs/dialogs.h"

namespace mkpack {

namespace {

// A framed box: a border colour around a body colour.
void box(SDL_Surface* s, int x, int y, int w, int h, SDL_Color edge, SDL_Color body) {
  fill(s, x, y, w, h, edge.r, edge.g, edge.b, edge.a);
  fill(s, x + 2, y + 2, w - 4, h - 4, body.r, body.g, body.b, body.a);
}

json frame(int l, int t, int r, int b) { return json{{"l", l}, {"t", t}, {"r", r}, {"b", b}, {"ax", 0}, {"ay", 0}}; }

// The art every screen shares: the notice panel, the answers of every
// yes/no question and the logo.
void addSharedArt(std::vector<Entry>& out, json& manifest) {
  SDL_Surface* panel = newSurface(322, 217);
  box(panel, 0, 0, 322, 217, {255, 214, 107, 255}, {12, 30, 66, 245});
  fill(panel, 10, 10, 302, 24, 30, 70, 140);
  out.push_back({"sprites/V/Etc/Dlg_Notice_NoBt.png", png(panel)});
  SDL_FreeSurface(panel);
  manifest["V/Etc/Dlg_Notice_NoBt"] = {{"frames", json::array({frame(0, 0, 322, 217)})}};

  // The answers of every yes/no question, labelled.
  SheetArt answers{out, manifest, {}};
  answers.button("V/Etc/BtYes", "Có", 80, 30, {40, 150, 70}, 13);
  answers.button("V/Etc/BtNo", "Không", 80, 30, {170, 50, 50}, 13);

  // The logo: blue bands under a row of bubbles.
  SDL_Surface* logo = newSurface(256, 96);
  for (int y = 0; y < 96; y += 8) fill(logo, 0, y, 256, 8, 28, Uint8(110 + y), 214);
  for (int i = 0; i < 6; ++i) box(logo, 16 + i * 40, 32, 32, 32, {255, 255, 255, 255}, {200, 240, 255, 200});
  out.push_back({"sprites/V/Etc/Logo.png", png(logo)});
  SDL_FreeSurface(logo);
  json logoFrame = frame(0, 0, 256, 96);
  logoFrame["ax"] = 128;
  logoFrame["ay"] = 48;
  manifest["V/Etc/Logo"] = {{"frames", json::array({logoFrame})}};
}

#define ZX_ART_WRITER(f) ArtWriter{#f, f}
// The writers of the main pack's art. Their order is the order of the pack's
// files and nothing more: each draws on a manifest of its own.
const ArtWriter kDemoWriters[] = {
    ZX_ART_WRITER(addSharedArt),         ZX_ART_WRITER(addEntryScreenArt),     ZX_ART_WRITER(addLobbyDemo),
    ZX_ART_WRITER(addRoomDemo),          ZX_ART_WRITER(addRoomMapDemo),        ZX_ART_WRITER(addMapDialogsDemo),
    ZX_ART_WRITER(addRoomPanelsDemo),    ZX_ART_WRITER(addUpdateArt),          ZX_ART_WRITER(addRoomLayoutsDemo),
    ZX_ART_WRITER(addMatchDemo),         ZX_ART_WRITER(addMatchFiguresDemo),   ZX_ART_WRITER(addOverlaysFirstDemo),
    ZX_ART_WRITER(addOverlaysSecondDemo), ZX_ART_WRITER(addSeasonDemo),        ZX_ART_WRITER(addKeyActionsDemo),
    ZX_ART_WRITER(addSceneVisualsDemo),  ZX_ART_WRITER(addWorldDemo),          ZX_ART_WRITER(addWorldOverlaysDemo),
    ZX_ART_WRITER(addBossOverlayDemo),   ZX_ART_WRITER(addMatchHudDemo),       ZX_ART_WRITER(addTutorialDemo),
    ZX_ART_WRITER(addMailDemo),          ZX_ART_WRITER(addModalsDemo),         ZX_ART_WRITER(addSettingsDemo),
    ZX_ART_WRITER(addRoomCreateDemo),    ZX_ART_WRITER(addShopDemo),           ZX_ART_WRITER(addProfileDemo),
    ZX_ART_WRITER(addAccountDemo),       ZX_ART_WRITER(addPetsDemo),           ZX_ART_WRITER(addGuildsDemo),
    ZX_ART_WRITER(addInfoPagesDemo),     ZX_ART_WRITER(addRankingsDemo),       ZX_ART_WRITER(addTitlesDemo),
    ZX_ART_WRITER(addBagDemo),           ZX_ART_WRITER(addBasketDemo),         ZX_ART_WRITER(addEventGamesDemo),
    ZX_ART_WRITER(addBearMarbleDemo),    ZX_ART_WRITER(addCouplesDemo),        ZX_ART_WRITER(addPlayerProfileDemo),
    ZX_ART_WRITER(addBombListDemo),      ZX_ART_WRITER(addQuestsDemo),         ZX_ART_WRITER(addAdventureStageDemo),
    ZX_ART_WRITER(addHeroScreenDemo),    ZX_ART_WRITER(addFishingDemo),        ZX_ART_WRITER(addPlazaDemo),
};
#undef ZX_ART_WRITER

}  // namespace

std::vector<Entry> gatherArt(const std::vector<ArtWriter>& writers) {
  json manifest = json::object();
  std::vector<Entry> out;
  std::map<std::string, const char*> sheetBy, fileBy;
  auto clash = [](const char* what, const std::string& name, const char* first, const char* second) {
    return std::runtime_error(std::string(what) + " " + name + " is written differently by " + first + " and " +
                              second);
  };
  for (const ArtWriter& w : writers) {
    json own = json::object();
    std::vector<Entry> drawn;
    w.add(drawn, own);
    for (auto it = own.begin(); it != own.end(); ++it) {
      auto [at, fresh] = sheetBy.emplace(it.key(), w.name);
      if (fresh) manifest[it.key()] = it.value();
      else if (manifest[it.key()] != it.value()) throw clash("sprite", it.key(), at->second, w.name);
    }
    for (Entry& e : drawn) {
      auto [at, fresh] = fileBy.emplace(e.name, w.name);
      if (fresh) {
        out.push_back(std::move(e));
        continue;
      }
      auto first = std::find_if(out.begin(), out.end(), [&](const Entry& o) { return o.name == e.name; });
      if (first->bytes != e.bytes) throw clash("file", e.name, at->second, w.name);
    }
  }
  out.push_back({"sprites/manifest.json", manifest.dump()});
  return out;
}

std::vector<Entry> demoEntries() { return gatherArt({std::begin(kDemoWriters), std::end(kDemoWriters)}); }

namespace {

// The demo packs: the file and what fills it. Each secondary pack carries
// the manifest the client merges from it, so the demo loads without a
// missing-pack notice.
struct DemoPack {
  const char* file;
  std::vector<Entry> (*entries)();
};
const DemoPack kDemoPacks[] = {
    {"taffo.dat", demoEntries},
    {"avatar.dat", [] { return std::vector<Entry>{{"avatar/parts.json", "{}"}}; }},
    {"extra.dat", [] { return std::vector<Entry>{{"extra/manifest.json", "{}"}}; }},
    {"omap.dat", [] { return std::vector<Entry>{{"omap/manifest.json", "{}"}}; }},
    {"qel.dat", [] { return std::vector<Entry>{{"qel/manifest.json", "{}"}}; }},
    {"rpgeq.dat", adventurePackEntries},
};

}  // namespace

std::vector<std::string> demoPackNames() {
  std::vector<std::string> out;
  for (const DemoPack& p : kDemoPacks) out.emplace_back(p.file);
  return out;
}

std::vector<std::pair<std::string, std::vector<Entry>>> demoPacks() {
  std::vector<std::pair<std::string, std::vector<Entry>>> out;
  for (const DemoPack& p : kDemoPacks) out.emplace_back(p.file, p.entries());
  return out;
}

DemoResult writeDemo(const std::string& folder) {
  std::string dir = folder;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  bool wrote = false;
  auto packs = demoPacks();
  // The picture pack is published for the client to fetch on first use.
  packs.emplace_back("hc.dat", pictureGamePackEntries());
  for (const auto& [file, entries] : packs) {
    // A pack already there (a real one from the data updater) is never replaced.
    if (std::filesystem::exists(dir + file, ec)) continue;
    if (!writePack(dir + file, entries)) return DemoResult::failed;
    wrote = true;
  }
  return wrote ? DemoResult::written : DemoResult::kept;
}

}  // namespace mkpack
