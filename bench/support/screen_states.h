// The screens a new player walks through, each as the globals it reads and
// one frame of it, for the frame benchmarks. A screen draws on gfx's
// renderer, which the caller has opened on the demo pack.
#pragma once
#include <string>
#include <vector>

struct BenchScreen {
  const char* name;
  void (*enter)();  // sets the globals the screen reads
  void (*frame)();  // one frame: the canvas cleared, then the screen
  void (*leave)();  // puts those globals back
};

// update, login, channel, lobby, room, match, shop, bag.
const std::vector<BenchScreen>& benchScreens();
// The screen of that name; null when there is none.
const BenchScreen* benchScreen(const std::string& name);
// What every screen needs: the shell's renderer, a session file in `dir`,
// a fixed clock and a pointer resting where it covers nothing.
void benchScreenBasics(const std::string& dir);
