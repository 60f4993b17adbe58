// The tower's chapters as the create dialog and the tower stage dialog read
// them from towerInfo, with the server's numbers held to sane ranges.
#pragma once
#include <string>
#include <vector>

struct TowerChapter {
  std::string name;
  std::string bossKind;     // the boss's sprite key
  int start = 1;            // first stage number
  int count = 10;           // number of stages
  std::vector<int> bosses;  // 1-based positions of the boss stages
  // Position p (0-based) inside the chapter is a boss stage.
  bool bossAt(int p) const;
  // Stage number `stage` is one of this chapter's boss stages.
  bool isBoss(int stage) const { return bossAt(stage - start); }
};

struct TowerChapters {
  bool loaded = false;  // towerInfo is an object
  int cleared = 0;      // stages cleared ("stage")
  int total = 0;        // sum of the chapters' counts
  std::vector<TowerChapter> chapters;
  static TowerChapters read();
  // The first chapter holding `stage`, -1 when none does.
  int chapterOf(int stage) const;
  // The last chapter starting at or before `stage`; 0 when none does.
  int lastStartingBy(int stage) const;
};
