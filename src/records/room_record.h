// Reading the room picture the server sent last (`room`, kept whole by the
// dispatcher). Nothing here edits it: the room changes only when the server
// sends the next "room_update".
//
// A missing member reads as the default the caller gives; a member of the
// wrong JSON type, or a record that is not an object, throws json::type_error,
// which cuts the frame short like any other bad server data.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"

// True while the player is in a room (`room` is an object).
bool inRoom();
// The "room" member (the room record); an empty object outside a room.
const json& roomInfo();
// The "players" member in server order; an empty array when absent.
const json& roomPlayers();

std::string roomStr(const char* key, const std::string& def);
int64_t roomInt(const char* key, int64_t def);
bool roomBool(const char* key, bool def);

// Members of one player entry, with the same rules.
std::string playerStr(const json& p, const char* key, const std::string& def);
int64_t playerInt(const json& p, const char* key, int64_t def);
bool playerBool(const json& p, const char* key, bool def);

// The entry whose "id" is pid, or nullptr.
const json* roomPlayer(const std::string& pid);
// The local player's entry (id `myPid`), or nullptr.
const json* roomMe();
// True when the local player hosts the room.
bool iAmHost();
