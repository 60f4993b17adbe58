// Placeholders for the room pieces the ladder and adventure layouts share
// with the normal room; their owners replace them.
#include "screens/room/room_layouts.h"

bool emoteBar = false;                                                  // TODO(unbuilt)
SDL_Rect emotePanelRect{0, 0, 0, 0};                                    // TODO(unbuilt)

void drawSlotDeco(const std::string&, int, bool, float, float, float) {}  // TODO(unbuilt)
void drawDefaultSlotFlag(int, int) {}                                   // TODO(unbuilt)
void drawLoaToggle(int) {}                                              // TODO(unbuilt)
void drawOmapThumb(const std::string&, const std::string&, SDL_Rect) {}  // TODO(unbuilt)
void drawRoomMapInfo(const json&, const std::string&) {}                // TODO(unbuilt)
void drawTextListBox(const std::vector<std::string>&) {}                // TODO(unbuilt)
const json* bagEntryOf(int64_t) { return nullptr; }                     // TODO(unbuilt)
void roomMenuOpen(const json&, bool) {}                                 // TODO(unbuilt)
