// What the match scene reads of records that are built beside it; the
// stage-fight state arrives with the match start.
#pragma once

// TODO(unbuilt): the stage-fight state; the scene reads only whether the
// match plays that mode.
struct SfgState {
  bool on = false;
};
extern SfgState SFG;
