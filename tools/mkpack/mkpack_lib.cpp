// The pack writer and the generated art of the demo pack.
#include "mkpack/mkpack.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "gfx/pack.h"
#include "json.h"
#include "mkpack/demo_art.h"
#include "mkpack/demo_entry.h"

namespace mkpack {

namespace {

void putU16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void putU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::string header(uint32_t count) {
  std::string out(kPackMagic, sizeof kPackMagic);
  putU32(out, count);
  return out;
}

void putRecord(std::string& out, const std::string& name, uint32_t offset, uint32_t size) {
  if (name.size() > 0xFFFF) throw std::length_error("entry name longer than 65535 bytes: " + name.substr(0, 64));
  putU16(out, static_cast<uint32_t>(name.size()));
  out += name;
  putU32(out, offset);
  putU32(out, size);
}

}  // namespace

std::string build(const std::vector<Entry>& entries) {
  std::string index = header(static_cast<uint32_t>(entries.size()));
  std::string data;
  for (const Entry& e : entries) {
    if (data.size() + e.bytes.size() > 0xFFFFFFFFull) throw std::length_error("pack data over 4 GiB");
    uint32_t offset = static_cast<uint32_t>(data.size());
    putRecord(index, e.name, offset, static_cast<uint32_t>(e.bytes.size()));
    data += e.bytes;
    // The key follows the offset where the bytes will lie, not the name.
    packScramble(offset, reinterpret_cast<uint8_t*>(data.data()) + offset, e.bytes.size());
  }
  return index + data;
}

std::string buildRaw(uint32_t count, const std::vector<Record>& records, const std::string& data) {
  std::string out = header(count);
  for (const Record& r : records) putRecord(out, r.name, r.offset, r.size);
  return out + data;
}

std::vector<Entry> entriesOfFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<Entry> out;
  for (const auto& de : fs::recursive_directory_iterator(folder)) {
    if (!de.is_regular_file()) continue;
    std::ifstream f(de.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    out.push_back({fs::relative(de.path(), folder).generic_string(), std::move(bytes)});
  }
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return out;
}

bool writeFile(const std::string& path, const std::string& bytes) {
  // Written aside and renamed, so a failed write never leaves half a pack.
  const std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f.flush()) {
      std::remove(tmp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) std::remove(tmp.c_str());
  return !ec;
}

bool writePack(const std::string& path, const std::vector<Entry>& entries) {
  return writeFile(path, build(entries));
}

SDL_Surface* newSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

std::string png(SDL_Surface* s) {
  std::string out;
  if (!s) return out;
  SDL_RWops* rw = SDL_RWFromFP(tmpfile(), SDL_TRUE);
  if (!rw) return out;
  if (IMG_SavePNG_RW(s, rw, 0) == 0) {
    Sint64 n = SDL_RWtell(rw);
    out.resize(static_cast<size_t>(n > 0 ? n : 0));
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    if (n <= 0 || SDL_RWread(rw, out.data(), 1, out.size()) != out.size()) out.clear();
  }
  SDL_RWclose(rw);
  return out;
}

void fill(SDL_Surface* s, int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  SDL_Rect rc{x, y, w, h};
  SDL_FillRect(s, &rc, SDL_MapRGBA(s->format, r, g, b, a));
}

namespace {

// A framed box: a border colour around a body colour.
void box(SDL_Surface* s, int x, int y, int w, int h, SDL_Color edge, SDL_Color body) {
  fill(s, x, y, w, h, edge.r, edge.g, edge.b, edge.a);
  fill(s, x + 2, y + 2, w - 4, h - 4, body.r, body.g, body.b, body.a);
}

json frame(int l, int t, int r, int b) { return json{{"l", l}, {"t", t}, {"r", r}, {"b", b}, {"ax", 0}, {"ay", 0}}; }

}  // namespace

// The lobby's art (demo_lobby.cpp).
void addLobbyDemo(std::vector<Entry>& out, json& manifest);
void addRoomDemo(std::vector<Entry>& out, json& manifest);
// The room's team and map area (demo_room_map.cpp).
void addRoomMapDemo(std::vector<Entry>& out, json& manifest);
void addMapDialogsDemo(std::vector<Entry>& out, json& manifest);
void addRoomPanelsDemo(std::vector<Entry>& out, json& manifest);
// The ranked and adventure rooms and the extended create dialog (demo_room_layouts.cpp).
void addRoomLayoutsDemo(std::vector<Entry>& out, json& manifest);
void addMatchFiguresDemo(std::vector<Entry>& out, json& manifest);
// The lucky card, the friend window and the invitation box (demo_overlays_first.cpp).
void addOverlaysFirstDemo(std::vector<Entry>& out, json& manifest);
// The loudspeaker, bonus-key and tooltip art (demo_overlays_second.cpp).
void addOverlaysSecondDemo(std::vector<Entry>& out, json& manifest);
// The seasonal particles and the touch controls (demo_season.cpp).
void addSeasonDemo(std::vector<Entry>& out, json& manifest);
// The emote panel and the item panel (demo_key_actions.cpp).
void addKeyActionsDemo(std::vector<Entry>& out, json& manifest);
// The match's vehicles, pets, trails, floor effects and flags (demo_scene_visuals.cpp).
void addSceneVisualsDemo(std::vector<Entry>& out, json& manifest);
// The match map: floor, pillar, box, shadows, two monsters and their templates.
void addWorldDemo(std::vector<Entry>& out, json& manifest);
// The chat log icon, ground traps, bubbles and start arrow (demo_world_overlays.cpp).
void addWorldOverlaysDemo(std::vector<Entry>& out, json& manifest);
// The boss and adventure stage overlay (demo_boss_overlay.cpp).
void addBossOverlayDemo(std::vector<Entry>& out, json& manifest);
// The match HUD, banners and the result dialog (demo_match_hud.cpp).
void addMatchHudDemo(std::vector<Entry>& out, json& manifest);
// The novice course's pages and lesson signs (demo_tutorial.cpp).
void addTutorialDemo(std::vector<Entry>& out, json& manifest);
// The questions, help, global menu, giftcode and ability tooltip (demo_modals.cpp).
void addModalsDemo(std::vector<Entry>& out, json& manifest);
// The mail window, the block list and the player menu (demo_mail.cpp).
void addMailDemo(std::vector<Entry>& out, json& manifest);
// The options and chat macros dialogs (demo_settings.cpp).
void addSettingsDemo(std::vector<Entry>& out, json& manifest);
// The lobby's create-room dialogs and the practice question (demo_room_create.cpp).
void addRoomCreateDemo(std::vector<Entry>& out, json& manifest);
// The shop's icons, pets and emote icons.
void addShopDemo(std::vector<Entry>& out, json& manifest);
// The personal-info screen (demo_profile.cpp).
void addProfileDemo(std::vector<Entry>& out, json& manifest);
// The account dialogs (demo_account.cpp).
void addAccountDemo(std::vector<Entry>& out, json& manifest);
// Pets, pet skins and the new-item marks (demo_pets.cpp).
void addPetsDemo(std::vector<Entry>& out, json& manifest);
// The guild panel and its dialogs (demo_guilds.cpp).
void addGuildsDemo(std::vector<Entry>& out, json& manifest);
// The personal info screen's slot, emotion and info pages (demo_info_pages.cpp).
void addInfoPagesDemo(std::vector<Entry>& out, json& manifest);
// The ladder's grade badges and season page (demo_rankings.cpp).
void addRankingsDemo(std::vector<Entry>& out, json& manifest);
// The titles page and the title missions (demo_titles.cpp).
void addTitlesDemo(std::vector<Entry>& out, json& manifest);
// The bag (demo_bag.cpp).
void addBagDemo(std::vector<Entry>& out, json& manifest);
// The egg basket and the coupon shop (demo_basket.cpp).
void addBasketDemo(std::vector<Entry>& out, json& manifest);
// The plant tree, pet care, card lottery and big luck box (demo_event_games.cpp).
void addEventGamesDemo(std::vector<Entry>& out, json& manifest);
// The bear key game and the treasure-island board, whose picture the lobby's widget also needs (demo_bear_marble.cpp).
void addBearMarbleDemo(std::vector<Entry>& out, json& manifest);
// Another player's profile (demo_player_profile.cpp).
void addPlayerProfileDemo(std::vector<Entry>& out, json& manifest);
// The water-bomb list and the items tab's equipment, quick-slot and card pages (demo_bomb_list.cpp).
void addBombListDemo(std::vector<Entry>& out, json& manifest);
// The daily quest panel and its illustrated cards (demo_quests.cpp).
void addQuestsDemo(std::vector<Entry>& out, json& manifest);
// The couple dialog and the personal couple page (demo_couples.cpp).
void addCouplesDemo(std::vector<Entry>& out, json& manifest);
void addAdventureStageDemo(std::vector<Entry>& out, json& manifest);
// The adventure hero screen's tabs, panels and buttons (demo_hero_screen.cpp).
void addHeroScreenDemo(std::vector<Entry>& out, json& manifest);
// The fishing dialogs, fish icons and fishing gear (demo_fishing.cpp).
void addFishingDemo(std::vector<Entry>& out, json& manifest);
// The plaza's ground, panels, minimap, dialogs, pet and fishing marks (demo_plaza.cpp).
void addPlazaDemo(std::vector<Entry>& out, json& manifest);

std::vector<Entry> demoEntries() {
  json manifest = json::object();
  std::vector<Entry> out;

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

  addEntryScreenArt(out, manifest);
  addLobbyDemo(out, manifest);
  addRoomDemo(out, manifest);
  addRoomMapDemo(out, manifest);
  addMapDialogsDemo(out, manifest);
  addRoomPanelsDemo(out, manifest);
  addUpdateArt(out, manifest);
  addRoomLayoutsDemo(out, manifest);
  addMatchDemo(out, manifest);
  addMatchFiguresDemo(out, manifest);
  addOverlaysFirstDemo(out, manifest);
  addOverlaysSecondDemo(out, manifest);
  addSeasonDemo(out, manifest);
  addKeyActionsDemo(out, manifest);
  addSceneVisualsDemo(out, manifest);
  addWorldDemo(out, manifest);
  addWorldOverlaysDemo(out, manifest);
  addBossOverlayDemo(out, manifest);
  addMatchHudDemo(out, manifest);
  addTutorialDemo(out, manifest);
  addMailDemo(out, manifest);
  addModalsDemo(out, manifest);
  addSettingsDemo(out, manifest);
  addRoomCreateDemo(out, manifest);
  addShopDemo(out, manifest);
  addProfileDemo(out, manifest);
  addAccountDemo(out, manifest);
  addPetsDemo(out, manifest);
  addGuildsDemo(out, manifest);
  addInfoPagesDemo(out, manifest);
  addRankingsDemo(out, manifest);
  addTitlesDemo(out, manifest);
  addBagDemo(out, manifest);
  addBasketDemo(out, manifest);
  addEventGamesDemo(out, manifest);
  addBearMarbleDemo(out, manifest);
  // Ahead of the profile art: the couple pages share its help button.
  addCouplesDemo(out, manifest);
  addPlayerProfileDemo(out, manifest);
  addBombListDemo(out, manifest);
  addQuestsDemo(out, manifest);
  addAdventureStageDemo(out, manifest);
  addHeroScreenDemo(out, manifest);
  addFishingDemo(out, manifest);
  addPlazaDemo(out, manifest);
  out.push_back({"sprites/manifest.json", manifest.dump()});
  return out;
}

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
