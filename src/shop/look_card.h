// What the shop's look preview card shows, worked out from the profile and
// the tried items.
#pragma once
#include <string>

#include "json.h"

struct LookStrip {
  json slot;                 // the profile's slot with a tried "sfake"
  std::string sname, sbadge, slad, levelEffect;
  bool ladderTried = false;  // a ladder decoration is being tried on
  int grade = 101;           // the badge's grade
  bool badge = false;        // the grade badge is drawn (else the guild mark)
  int level = 1;             // the level shown, a fake level applied
};
// The strip above the room-slot preview.
LookStrip lookStripOf();
// The room slot the preview draws: the player's own (unless bare) with the
// tried decorations, ladder grade and level.
json lookSlotView();
