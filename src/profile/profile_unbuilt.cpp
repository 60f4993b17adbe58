// Least bodies of the personal-info screen, built in a later step.
#include "modals/account_dialogs.h"
#include "profile/profile.h"
#include "shell/input/input.h"
#include "shell/shell.h"

TextField bioField;
std::string myInfoPage = "bio";

// TODO(unbuilt): the bag's selection, written by the bag.
json bagSelItem;
std::string bagSelKey;

void drawTitlePage(int, int) {}                               // TODO(unbuilt)
void equipPagePass() {}                                       // TODO(unbuilt)
void quickSlotPagePass() {}                                   // TODO(unbuilt)
void premPagePass() {}                                        // TODO(unbuilt)
void bagUnequip(const json&) {}                               // TODO(unbuilt)
void drawItemTimeBadge(const json&, SDL_Rect) {}              // TODO(unbuilt)
void bagPass() {}                                             // TODO(unbuilt)
void bagActionBarPass() {}                                    // TODO(unbuilt)
