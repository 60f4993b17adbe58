// Least bodies of the lobby's regions built in later steps.
#include "dispatch/dispatch.h"
#include "screens/lobby/lobby.h"

TextField chatField;  // TODO(unbuilt): the lobby chat panel

void drawLobbyToolbar() {}      // TODO(unbuilt)
void drawModeMenu() {}          // TODO(unbuilt)
void freeSlotCreate() {}        // TODO(unbuilt)
void drawChatPanel(std::vector<ChatLine>&, SDL_Rect, SDL_Rect, SDL_Rect, SDL_Rect, const std::string&,
                   bool) {}     // TODO(unbuilt)
void drawGlobalBar() {}         // TODO(unbuilt)
