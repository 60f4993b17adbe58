// Least bodies of the mini-games until they are built.
#include "events/events.h"

EggBasket eggBasket;  // TODO(unbuilt): the egg basket
// TODO(unbuilt): the dialogs themselves.
void openEventGame(int) {}
