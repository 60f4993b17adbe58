// The ladder room and the adventure room, which draw the whole waiting-room
// frame themselves, and the extended room-create dialog.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "json.h"

// ---- ladder room -------------------------------------------------------------

// When the ladder room last sent an automatic ready (ticks, 0 = never).
extern uint32_t ladderAutoReadyAt;

// The room's grade from its players' ladder grades ("lgrade"; bots left out).
int ladderRoomGrade(const json& players);
// The accepted match sizes shown: "lmask", or the room's own size when the
// server has not set one.
int ladderSizeMask(int lmask, int lad);
// The map the select-map button asks for after `omap`: automatic (""), then
// each map of the "Ladder" family in turn, then automatic again.
std::string ladderNextMap(const json& families, const std::string& omap);

// ---- adventure room ----------------------------------------------------------

// When the adventure room last sent an automatic ready (ticks, 0 = never).
extern uint32_t rpgAutoReadyAt;

// The closed slots (bit k = slot k) from the room's raw "cap" and "closed".
int rpgClosedSlots(int64_t rawCap, int64_t closed);
// The stage id and the difficulty (0-3) of a "vmap" such as "RPG03@2".
struct RpgStageKey {
  std::string stage;
  int diff = 0;
};
RpgStageKey rpgStageKey(const std::string& vmap);
// "Thường", "Vừa", "Khó" or "Anh hùng".
const char* rpgDiffName(int diff);
