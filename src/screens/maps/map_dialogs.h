// The state of the two map dialogs of the waiting room (Dialog::SelectMap;
// the map family chooser, Dialog::ChooseMap) and the map choice of the room-create dialog.
// The room's openers preset it; the dialogs read and change it.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_set>

// ---- select-map dialog --------------------------------------------------------
extern std::string selMapKey;                    // key of the selected choice
extern std::unordered_set<std::string> selMapOpen;  // keys of the expanded groups; kept for the run
extern int32_t selMapScroll;                     // first visible row
extern bool selMapAll;                           // list every map, locked ones marked
extern bool selMapMon;                           // the monster and tower list
extern bool selMapRpg;                           // the adventure list
extern bool selMapJump;                          // one-shot: scroll the selection into view

// ---- map family chooser ---------------------------------------------------------
extern bool pickForCreate;   // the pick goes back to the room-create dialog
extern bool terrainView;     // the older terrain chooser is shown instead
extern int32_t terrainSel;   // terrain whose maps the older chooser lists, -1 the terrain list
extern int32_t omapFamSel;   // family of omapsCat whose maps are listed, -1 the family list
extern int32_t omapFamPage, omapMapPage;
extern bool mapsAsked;       // the terrain catalogue was asked for in this run

// ---- room-create dialog -----------------------------------------------------------
// The object-map family and map chosen for a new room ("" = the terrain choice).
extern std::string createOfam, createOmap;
// The terrain (row of VILLAGES) and layout (-1 random) chosen for a new room.
extern int32_t createTerrain, createLayout;

// ---- the dialogs ------------------------------------------------------------------
void selMapDraw();          // Dialog::SelectMap
void chooseMapDraw();       // Dialog::ChooseMap, the family chooser
void terrainChooserDraw();  // Dialog::ChooseMap while terrainView is set
// Keeps the room's "vmap" and "code" as they were when an adventure map was asked for.
void snapRoomVmap();
// What the create dialog shows for createOfam / createOmap.
std::string omapChoiceLabel();

