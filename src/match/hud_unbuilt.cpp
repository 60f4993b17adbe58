// Least bodies of the screen HUD and the layers over it until they are built.
#include "match/match_scene.h"

void matchHud() {}                 // TODO(unbuilt): the screen HUD
void matchMissionDialogs() {}      // TODO(unbuilt): mode mission dialogs and counters
void matchItemBar() {}             // TODO(unbuilt): item bar and emote slot panel
void matchBanners() {}             // TODO(unbuilt): start, revive and result banners
void matchLastLayer(bool) {}       // TODO(unbuilt): spectator hint, use notice and player click
