// The demo's social services: chat, friends and couples, guilds, mail, the
// loudspeaker, gift codes, the plaza and other players' pages.
#pragma once
#include "demo/social/demo_chat.h"            // chat, routed as a server routes it
#include "demo/social/demo_couples.h"         // couples
#include "demo/social/demo_giftcode.h"        // the gift code service account
#include "demo/social/demo_guilds.h"          // guilds
#include "demo/social/demo_mail.h"            // mail, blocking, reports and whispers
#include "demo/social/demo_overlays_first.h"  // the answers to the dialogs over every scene
#include "demo/social/demo_players.h"         // other players' public records
#include "demo/social/demo_plaza.h"           // the plaza
#include "demo/social/demo_social.h"          // the friend list and its requests
#include "demo/social/demo_speaker.h"         // the loudspeaker
