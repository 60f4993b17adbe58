// The friend window and its popup menu, the friend events and the
// loudspeaker line.
#pragma once
#include <cstdint>

#include <SDL2/SDL.h>

#include "records/records.h"
#include "ui/ui.h"

// How many entries of friendList pass `online`, counted only when the list
// was replaced, so that a long list costs nothing a frame; one of at most
// two tests is remembered at a time.
size_t friendsOnline(bool (*online)(const json&));

// Before the scene: the window closes when a dialog or panel opens over it
// while no friend menu is up.
void friendWindowUpkeep();
// The window's rectangle in the current scene; it takes the pointer there.
SDL_Rect friendWindowRect();
// The friend window is shown.
bool friendWindowOpen();
// Closes the friend window and its popup menu.
void closeFriendWindow();
// The friend window of the lobby and the waiting room, then its popup menu.
void drawFriendWindow();
void drawFriendMenu();

// The loudspeaker line: the front of megaQueue over every scene.
void drawSpeakerLine();
struct MegaLine;
// The width of one loudspeaker line at a font size: icon (or tag) and text.
int speakerLineWidth(const MegaLine& line, int size);
// Draws one loudspeaker line at x with its text top at y; the icon is
// centred in rect's height.
void drawSpeakerLine(const MegaLine& line, int x, SDL_Rect rect, int y, int size);

// Server events of the friend lists:
void onFriends(const json& ev);      // "friends": the friend lists
void onFriendEvent(const json& ev);  // "friend_event": a friend request or answer from another player
void onFriendOk(const json& ev);     // "friend_ok": an own friend operation succeeded
