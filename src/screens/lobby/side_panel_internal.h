// Pieces the side panel's tab files share.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

#include "gfx/gfx.h"
#include "json.h"

namespace side {

constexpr int kRowX = 40, kRowW = 122, kRowH = 21, kRowStep = 23;
const Color kInk{234, 252, 255, 255};
const Color kSoft{159, 196, 240, 255};
const Color kGold{255, 225, 138, 255};
const Color kAlert{255, 59, 59, 255};
const Color kOnline{80, 230, 120, 255};
const Color kOffline{120, 130, 150, 255};

// The mouse is inside r and no overlay covers the lobby.
bool hovered(SDL_Rect r);
// The mouse went down inside r this frame, with no overlay.
bool pressedIn(SDL_Rect r);
// The row rectangle at y, with the hover fill drawn when hovered.
SDL_Rect rowAt(int y);
// Number of pages of `count` rows, `perPage` a page; at least 1.
int pageCount(size_t count, int perPage);
// Page arrows and the summary under a list; the arrows move *page.
void drawFooter(int32_t& page, int pages, const std::string& summary);
// The two-line hint a guest sees instead of a list.
void drawLoginHint(const std::string& second);
// A json array's size; anything else counts as empty.
size_t arraySize(const json& list);
// A number of a record as text; strings as they are; "0" otherwise.
std::string numberText(const json& v);
// A record's boolean member, false when absent or of another kind.

// The tabs' lists.
void drawUsersTab();
void drawFriendsTab();
void drawGuildTab();

}  // namespace side
