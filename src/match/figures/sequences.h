// Which frame an animated sheet shows: manifest "seq" step lists, the
// 12-frames-a-second fallback, built-in slot decoration sequences, the idle
// cycle of standing figures and a pet's upgraded sheet.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "match/figures/layered_figures.h"

// A [frame, delay] step of a manifest "seq" (a negative delay lasts no
// time); false for anything else, which is skipped.
bool seqStep(const json& step, int& frame, int& delay);
// The frame of a sheet t seconds after its animation started.
int animSeqFrame(const std::string& sheet, bool loop, float t);
// A one-shot play of the sheet started t seconds ago has ended.
bool animSeqDone(const std::string& sheet, float t);
// The pet's sheet id: its "_03" upgrade from level 3 on when drawn.
std::string petSheetOf(const std::string& petId, int level);

// The idle cycle of one standing figure.
struct IdleAnimState {
  uint32_t start = 0;       // ticks the current phase began
  bool walking = false;     // standing on the walk frame
  uint32_t standMs = 0;     // length of the standing phase
};
extern std::map<std::string, IdleAnimState> idleAnims;
// The random source of the standing phases (std::rand unless a test sets one).
extern std::function<int()> idleRandom;

// Number of rows of the built-in slot sequence table.
size_t slotSeqRowCount();
// Row i of the built-in table: base name and step text.
std::pair<const char*, const char*> slotSeqRow(size_t i);
