// The steps of the normal room layout, each in the file of its concern.
#pragma once
#include <string>

#include "screens/room/room.h"

// The invitation the fallback look's button copies.
std::string inviteText(const std::string& code);
// Copies an invitation to the clipboard and says so.
void copyInvite(const std::string& text, const std::string& code);

// Room number, title and the room information button.
void drawRoomHeader(const RoomFrame& f);
// The start or ready button, the auto-ready box and the ready count.
void drawStartReady(const RoomFrame& f);
// The room chat, the loudspeaker option and the emote button and panel.
void drawRoomChatBar(const RoomFrame& f);
// The host's inline room information panel.
void drawHostInfoPanel(const RoomFrame& f);
// The room information button's hover box.
SDL_Rect roomInfoButtonBox();
