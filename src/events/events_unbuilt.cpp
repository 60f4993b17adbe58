// Least bodies of the mini-games until they are built.
#include "events/events.h"

HcgState hcgState;  // TODO(unbuilt)

bool hcPackEnsure() { return false; }  // TODO(unbuilt)
void hcPackFetch() {}                  // TODO(unbuilt)
void hcgEnter() {}                     // TODO(unbuilt)

