// Layered figures, their animation sequences, pets and emotes: the drawing
// services the waiting room, the shop and the match share.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "json.h"

using DecoList = std::vector<std::string>;

// One step of a built-in sequence: frame index and delay in 30 ms units.
using SeqList = std::vector<std::pair<int, int>>;

// The built-in sequence of a slot decoration sheet (looked up by the base
// name after the last '/'), or nullptr.
const SeqList* slotDecoSeq(const std::string& sheet);
// The animation a standing figure shows now ("Blink" or "WalkDown") and the
// time into it in seconds; key picks the figure's own idle cycle.
std::pair<std::string, float> idleAnimOf(const std::string& key, const std::string& blinkSheet);

// True while the player's emote still plays: the emotion sheet base (empty
// when the character has none for it), its frame and the emote code.
bool emotionOf(const std::string& pid, const std::string& cid, std::string& base, int& frame,
               std::string& code);
// A character fitted in the box (x, y, w, h) with its decorations.
void drawCharLayers(const std::string& cid, const DecoList& deco, float x, float y, float w, float h,
                    const std::string& anim, const std::string& suffix, float t);
// A w x h box over the figure's body, for name tags and buttons.
SDL_Rect charLabelRect(const std::string& cid, const DecoList& deco, int figureX, int x, int y, int w,
                       int h);
// The pet of a look list and its real-pet badge.
void drawPetSprite(const DecoList& deco, int x, int y);
// The popping emote icon above a point.
void drawEmoteIcon(const std::string& code, uint32_t start, float cx, float baseY);
// The ladder decoration of a room slot.
void drawSlotLadderDeco(int x, int y, int grade, const json& slot);

