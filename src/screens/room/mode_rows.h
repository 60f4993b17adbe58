// The room's mode choices: label, mode and the capacity each one sets.
#pragma once

struct ModeRow {
  const char* label;
  const char* mode;
  int cap;  // 0: the room keeps its capacity
};
inline constexpr ModeRow kModeRows[5] = {
    {"Tự do", "FFA", 0}, {"2vs2", "TEAM", 4}, {"3vs3", "TEAM", 6}, {"4vs4", "TEAM", 8}, {"Hải Cẩu", "SEAL", 0}};
