// Least bodies of the mini-games until they are built.
#include "events/events.h"

HcgState hcgState;  // TODO(unbuilt)

bool hcPackEnsure() { return false; }  // TODO(unbuilt)
void hcPackFetch() {}                  // TODO(unbuilt)
void hcgEnter() {}                     // TODO(unbuilt)

int32_t eventDlgKind = 0;  // TODO(unbuilt): the event dialogs
int32_t careDlgMode = 0;
json careRewards;
bool careExitOk = false;
EggBasket eggBasket;
// TODO(unbuilt): the dialogs themselves.
void openEventGame(int) {}
