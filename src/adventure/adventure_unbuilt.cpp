#include "adventure/adventure.h"

RqState rqState;  // TODO(unbuilt): the adventure data model
RqHero rqHero;    // TODO(unbuilt): the hero panel and pick dialog
RqView rqView;    // TODO(unbuilt): the equipment view of another player

bool rqWindowsOpen() { return false; }                         // TODO(unbuilt)
void rqOp(const json&, std::function<void(const json&)>) {}   // TODO(unbuilt)
bool rpgPackCheck(bool gate) { return !gate; }                 // TODO(unbuilt)
void rqChEnterReply(const json&) {}                            // TODO(unbuilt)
