// The demo art, one file per screen: each adds its images to the pack's
// entries and their sheets to the sprite manifest.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>
#include <vector>

#include "json.h"
#include "mkpack/pack/pack.h"

namespace mkpack {

// The entries of the demo pack: a sprite manifest, a dialog panel, two
// button sheets and a logo, and the art of each screen.
std::vector<Entry> demoEntries();
// The art of the data updater's screen.
void addUpdateArt(std::vector<Entry>& out, nlohmann::json& manifest);
// The art of the match screen.
void addMatchDemo(std::vector<Entry>& out, nlohmann::json& manifest);
// The demo adventure pack "rpgeq.dat": the adventure screens' art.
std::vector<Entry> adventurePackEntries();
// The demo picture pack "hc.dat", fetched by the client on first use.
std::vector<Entry> pictureGamePackEntries();
// The demo packs by file name: "taffo.dat" and the secondary packs the
// client loads beside it, each with its (empty) manifest.
std::vector<std::pair<std::string, std::vector<Entry>>> demoPacks();
// The file names of demoPacks(), in its order, without drawing them.
std::vector<std::string> demoPackNames();
// What writeDemo did.
enum class DemoResult { written, kept, failed };
// Writes the demo packs into `folder`; a pack already there is left as it
// is (kept when every one was there).
DemoResult writeDemo(const std::string& folder);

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

}  // namespace mkpack
