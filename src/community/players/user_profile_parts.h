// The pieces of another player's profile (Panel::Profile): what the frame derives
// from the shown record, the readers that never throw on a record of the
// wrong shape, and the two pages.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"

// What every page of one frame reads of the shown record.
struct ProfileFacts {
  bool has = false;      // a record is shown (else the loading state)
  int64_t wins = 0, played = 0;
  int64_t level = 1;
  std::string name;      // the record's "username", else userView.name
};
ProfileFacts profileFacts();


// Closes the panel: back to the rankings board when it opened the profile.
void closeUserProfile();
// The counter's digit places (x of each of the 13 places) and its
// separators for a value: where digit k of the clamped value and each
// separator stand.
struct CounterLayout {
  std::string digits;
  int firstX = 0;
  int separators[4] = {0, 0, 0, 0};
  int separatorCount = 0;
};
CounterLayout counterLayout(int64_t value);

// "vừa xong", "N phút trước", ... for this many seconds since the last activity.
std::string lastSeenAgo(int64_t seconds);
// "%.1f%%" of wins over wins + losses; 0.0% when both are 0.
std::string winPercent(int64_t wins, int64_t losses);

void drawProfileInfoPage(const ProfileFacts& f);
void drawProfileActions(const ProfileFacts& f);
void drawCoupleUser(const ProfileFacts& f);
