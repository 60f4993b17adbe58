// The demo's social services: chat, friends and couples, guilds, mail, the
// loudspeaker, gift codes, the plaza and other players' pages.
#pragma once
#include "demo/social/demo_chat.h"
#include "demo/social/demo_couples.h"
#include "demo/social/demo_giftcode.h"
#include "demo/social/demo_guilds.h"
#include "demo/social/demo_mail.h"
#include "demo/social/demo_overlays_first.h"
#include "demo/social/demo_players.h"
#include "demo/social/demo_plaza.h"
#include "demo/social/demo_social.h"
#include "demo/social/demo_speaker.h"
