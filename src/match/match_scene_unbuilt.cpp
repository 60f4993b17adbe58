// Least bodies of the match frame's later passes.
#include "match/match_scene.h"

void matchCamera() {}              // TODO(unbuilt): the match camera
void matchWorldPass(float) {}      // TODO(unbuilt): tiles, items, bombs and fire, figures, map objects
void matchWorldEffects(int) {}     // TODO(unbuilt): ground objects and short-lived world effects
void matchModeOverlays(int) {}     // TODO(unbuilt): mode overlays in the world
void drawNameLabels() {}           // TODO(unbuilt): name labels and player marks
void matchChat() {}                // TODO(unbuilt): match chat log and chat input
void drawPartyPanel() {}           // TODO(unbuilt): adventure party panel
void matchHud() {}                 // TODO(unbuilt): the screen HUD
void matchMissionDialogs() {}      // TODO(unbuilt): mode mission dialogs and counters
void matchItemBar() {}             // TODO(unbuilt): item bar and emote slot panel
void matchBanners() {}             // TODO(unbuilt): start, revive and result banners
void matchLastLayer(bool) {}       // TODO(unbuilt): spectator hint, use notice and player click
