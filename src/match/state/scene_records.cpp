// The frame helpers' records.
#include "match/state/scene_records.h"

// These definitions back the header's extern names and live as long as the program, so entries
// stay until code removes them.
std::deque<PreloadItem> preloadQueue;
int32_t preloadDelay = 0;
std::map<std::string, PetFollow> petByPid;
std::map<std::string, std::deque<TrailPoint>> trailPoints;
std::map<std::string, uint32_t> trailTicks;
std::map<std::string, std::deque<TrailMark>> trailMarks;
std::map<std::string, std::pair<int32_t, int32_t>> trailCell;
std::map<std::string, int32_t> trailMarkCount;
std::vector<CritMark> hitMarks;
