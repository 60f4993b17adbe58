// Community: guilds, couples, friends, blocking and reports, rankings and
// ladder, daily quests and mail. The door of the whole community, one room a
// line, bottom first: a room includes only the rooms listed before it, and
// the rest of the client reaches the community through this file.
#pragma once
#include "community/state/state.h"        // the social records every room reads and the events fill
#include "community/cards/cards.h"        // a player's card and the pieces every profile view draws
#include "community/quests/quests.h"      // the daily quests and the quest panel
#include "community/messages/messages.h"  // whispers, mail, friend requests and room invitations
#include "community/couple/couple.h"      // the couple dialog, the couple page and the couple events
#include "community/players/players.h"    // another player's profile, the player menu, blocking and reports, the rankings board
#include "community/guild/guild.h"        // the guild panel, its dialogs, requests and events
#include "community/ladder/ladder.h"      // the ladder pages, the grade reveal and the ranked search events
#include "community/friends/friends.h"    // the friend window and menu, the friend events and the loudspeaker line
