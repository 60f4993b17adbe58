// Least bodies of the hero screen's shortcut slots, skill tab and
// strengthen dialog.
#include <string>

#include "adventure/adventure.h"

void rqKeySlots(bool) {}               // TODO(unbuilt)
void rqScPut(int, int) {}              // TODO(unbuilt)
void rqDrawSkillTab() {}               // TODO(unbuilt)
void rqDrawSkillList() { rqHero.skillListOpen = false; }        // TODO(unbuilt)
void rqDrawStrengthen() { rqState.strengthenOpen = false; }     // TODO(unbuilt)
std::string rqSkillIcon(int) { return {}; }                      // TODO(unbuilt)
