// Room creation and map choice: the create dialog (ordinary, styled,
// monster and adventure pages), the select-map and choose-map dialogs,
// terrains, tower stages and chapters, the rows of the map lists with their
// unlock rules, the adventure and bonus stage offers, favourite maps, theme
// banners and the adventure map progress. The lobby opens the create
// dialog, the waiting room the map dialogs.
#pragma once
#include "screens/maps/chooser_cells.h"       // the cells the map choosers draw
#include "screens/maps/map_dialogs.h"         // the map dialogs' state and draw entries
#include "screens/maps/room_create_inline.h"  // the inline create dialog's pages
#include "screens/maps/room_map.h"            // the room's map: catalogue, thumbnails, list rows, offers
#include "screens/maps/tower_chapters.h"      // the tower's chapters and their lock texts

#include "json.h"

// Step of "room_update": the answer to a map change the player asked for.
void vmapAskCheck(const json& roomInfo);
