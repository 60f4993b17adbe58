#include "match/h43_needs.h"

#include "gfx/gfx.h"

std::map<std::string, uint32_t> spinAt;                  // TODO(unbuilt)
std::map<std::string, std::string> resultTextByPid;     // TODO(unbuilt)
uint32_t resultAt = 0;                                   // TODO(unbuilt)
bool matchOutcome = false;                               // TODO(unbuilt)
std::string teamColorTag(int32_t) { return ""; }         // TODO(unbuilt)
bool isSnowBossMap() { return false; }                   // TODO(unbuilt)
// TODO(unbuilt): the match preload list owns it; the same rule until it lands.
std::string blastFxName(const std::string& skin) {
  for (const char* table : {"_blastfx", "_blastfx2"}) {
    if (!gfx.spriteManifest.is_object()) break;
    auto t = gfx.spriteManifest.find(table);
    if (t == gfx.spriteManifest.end() || !t->is_object()) continue;
    auto e = t->find(skin);
    if (e != t->end() && e->is_string()) return e->get<std::string>();
  }
  return "";
}
ZombState bossZomb;                                      // TODO(unbuilt)
SnowfState bossSnowf;                                    // TODO(unbuilt)
SightFog sightFog;                                       // TODO(unbuilt)
std::string equipIconPath(uint32_t) { return ""; }     // TODO(unbuilt)
