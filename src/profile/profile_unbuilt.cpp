// Least bodies of the personal-info screen, built in a later step.
#include "modals/account_dialogs.h"
#include "profile/profile.h"
#include "shell/input/input.h"
#include "shell/shell.h"

TextField bioField;
std::string myInfoPage;  // TODO(unbuilt): the personal-info sub-pages


void infoPagePass() {}                                        // TODO(unbuilt)
void equipPagePass() {}                                       // TODO(unbuilt)
void quickSlotPagePass() {}                                   // TODO(unbuilt)
void premPagePass() {}                                        // TODO(unbuilt)
void slotDecoPagePass() {}                                    // TODO(unbuilt)
void drawEmotionPage(int, int) {}                             // TODO(unbuilt)
// TODO(unbuilt): the emotion-slot reply, built with the slot decorations,
// ladder badge and emotion slots of the personal info panel.
void emoSlotReply(int32_t, const json&) {}

// TODO(unbuilt): the guild panel draws here with its own exit button; until
// it does, the tab keeps a way out.
void guildTabPass() {
  if (spriteButton("V/MyInfo/MP_BtExit", 239, 506) || in.escape) {
    in.escape = false;
    panel = 0;
  }
}
