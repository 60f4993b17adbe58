// The match figure: a player's animated layered character with its
// decorations, status flashes, shield and aura; its vehicle and dismount;
// the floor effects, pet and flag that go with it; and the looping map
// object animations of the object table.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

struct Pl;

// ---- the character ----------------------------------------------------------------

// A character id without its "~variant" suffix: the art every variant shares.
std::string baseCid(const std::string& cid);
// Draws p with the map origin at (offX, offY). The team, facing and moving
// flag the call overrides are back to their values on return.
void drawCharacterAnim(Pl& p, int offX, int offY);
// Queues the sheets of one animation of p for building (one per 15 ms).
void queueLayerPreload(const Pl& p, const std::string& anim);
// Ends the player's emote and stops its sound.
void clearEmote(const Pl& p);
// p dives in a hiding tile of the object map.
bool inHidingTile(const Pl& p);
// The zombie-mode animation of p and its frame; false when none applies.
bool zombieAnimOf(const Pl& p, std::string& anim, int& frame);
// p flashes white in zombie mode now.
bool zombieFlashOn(const Pl& p);
// The purple status flash of a sheet at the figure's anchor.
void drawStatusFlash(const std::string& name, int frame);

// Sheet names waiting to be built, and the keys already queued.
extern std::deque<std::string> layerPreloadQueue;
extern uint32_t layerPreloadT;
extern std::set<std::string> layerPreloadSeen;
extern int layerPreloadGen;  // the texture-cache generation layerPreloadSeen belongs to
// Player id -> start tick of the emote that movement cut short.
extern std::map<std::string, uint32_t> emoteSeen;
// Set while the season-2 clones of a figure are drawn.
extern bool cloneGuard;

// ---- vehicles ---------------------------------------------------------------------

// The ship sheet number of a ride name ("Ship00" ... "Ship03").
std::string shipSheetNo(const std::string& ride);
// The top of the body above the pivot of a character's animation; found is
// cleared when neither layer has a body box.
int bodyTopOf(const std::string& cid, const std::string& anim, bool& found);

// ---- floor effects, pets and flags ---------------------------------------------------

// One row of an object's animation at (x, y); false when nothing could be
// drawn. done (when given) is set when a one-shot row has ended.
bool drawFxAnim(const std::string& name, int index, uint32_t start, bool loop, bool* done, float x, float y);
// The footprints or running trail of the player's floor effect.
void drawFloorEffects(const Pl& p, int ox, int oy);
// The player's pet, when it stands in this layer (0 behind, 1 in front).
void drawMatchPet(Pl& p, int ox, int oy, int layer);
// The flag over an NPC of the NPC-capture stage; (x, y) its screen position.
void drawFlagCarrier(const Pl& p, float x, float y);
// A stage stun still holds the player.
bool stunActive(const Pl& p);
