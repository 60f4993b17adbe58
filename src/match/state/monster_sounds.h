// The sounds of the stage monsters: which kind a stage object is, the
// sound names of each kind, the looping sound of a motion, and the release
// of a monster's looping sound.
#pragma once
#include <cstdint>
#include <map>
#include <string>

struct BossObj;

// The sounds of one monster kind; nullptr where the kind has none.
struct MonSoundSet {
  const char* move;
  const char* beforeattack;
  const char* attack;
  const char* beforeattack2;
  const char* attack2;
  const char* beforeattack3;
  const char* attack3;
  const char* hurrah;
  const char* in;
  const char* appear;
  const char* disappear;
};
// Kinds 1..18 at index kind; kinds 0, 14 and 16 have no set (null).
extern const MonSoundSet* const MON_SOUNDS[19];
// The small monsters of kind 19: sprite part, "in" sound, "attack" sound.
struct SmallMonSounds {
  const char* part;
  const char* in;
  const char* attack;
};
extern const SmallMonSounds SMALLMON_SOUNDS[7];

// The monster kind (0 none, 1..19) of a stage object; for kind 19 the
// small monster's "in" and "attack" sounds when asked for.
int monKindOf(const BossObj& obj, std::string* inSound = nullptr, std::string* attackSound = nullptr);
// The looping sound of a motion of a kind, "" for none.
std::string monMotionName(int kind, const std::string& motion);
// A monster's looping sound: the mixer channel (-1 none) and its name.
struct MonLoopSlot {
  int32_t channel = -1;
  std::string name;
};
// Monster id -> its looping-sound slot.
extern std::map<int32_t, MonLoopSlot> monLoops;
// Stops the slot's sound when its channel still plays it; empties the slot.
void monLoopRelease(MonLoopSlot& slot);
// Needle is empty or occurs in text.
bool textContains(const std::string& text, const char* needle);
