// Timing of animated sheets and of monster and effect motions: which frame
// a sheet or a template motion shows at a given time, which motion of the
// template table fits a monster's state, and which bosses cheer when the
// local side lost.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "json.h"

struct BossObj;

// Template key -> the common prefix of its motion names, found on first use.
extern std::map<std::string, std::string> motionPrefix;

// A sheet's frame t seconds into its animation: one of its "st" sequences
// (chosen by variant, or by the seed) in 30 ms ticks, else a frame every
// six ticks.
int sheetFrameAt(const std::string& sheet, uint64_t seed, int variant, float t);
// A sheet's frame from the per-frame "delay" of its manifest frames (1/30 s
// ticks); -1 when the entry has no frame list.
int delayFrameAt(const std::string& sheet, bool loop, float t);
// A motion name without leading digits, spaces and dashes, spaces and
// underscores dropped, lower case: "01 Walk_Left" -> "walkleft".
std::string motionKey(const std::string& text);
// The normalised name of a motion entry with the key's common prefix removed.
std::string motionNameOf(const std::string& prefix, const json& entry);
// The template motion entry ([name, sheet, steps, …]) that fits a motion
// and facing, or null when the key has none.
const json* monsterAnimResolve(const std::string& key, const std::string& motion, const std::string& facing);
// The frame of motion `index` of a template key after ms milliseconds;
// -1 when a one-shot motion has ended, -2 when the motion is missing.
int motionFrameAt(const std::string& key, int index, int ms, bool loop);
// Whether a boss of the stage cheers: the local side lost a boss match and
// the object is a visible, undefeated boss.
bool isCheeringBoss(const BossObj& obj);
