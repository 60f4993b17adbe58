// Least bodies of the personal-info screen, built in a later step.
#include "modals/account_dialogs.h"
#include "profile/profile.h"
#include "shell/input/input.h"
#include "shell/shell.h"

TextField bioField;
std::string myInfoPage;  // TODO(unbuilt): the personal-info sub-pages

// TODO(unbuilt): the bag's selection, written by the bag.
json bagSelItem;
std::string bagSelKey;

void infoPagePass() {}                                        // TODO(unbuilt)
void equipPagePass() {}                                       // TODO(unbuilt)
void quickSlotPagePass() {}                                   // TODO(unbuilt)
void premPagePass() {}                                        // TODO(unbuilt)
void slotDecoPagePass() {}                                    // TODO(unbuilt)
void drawEmotionPage(int, int) {}                             // TODO(unbuilt)
// TODO(unbuilt): the emotion-slot reply, built with the slot decorations,
// ladder badge and emotion slots of the personal info panel.
void emoSlotReply(int32_t, const json&) {}
void bagPass() {}                                             // TODO(unbuilt)
void bagActionBarPass() {}                                    // TODO(unbuilt)
