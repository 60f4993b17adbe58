// Least bodies of the personal-info screen, built in a later step.
#include "profile/profile.h"
#include "shell/input/input.h"
#include "shell/shell.h"

TextField bioField;
std::string myInfoPage;  // TODO(unbuilt): the personal-info sub-pages

// TODO(unbuilt): the bag's selection, written by the bag.
json bagSelItem;
std::string bagSelKey;
// TODO(unbuilt): the fields of the account dialogs (rename, find player,
// password, birthday), which draw them.
TextField nickField, findField, pwOldField, pwNewField, pwNew2Field;
int32_t birthDay = 1, birthMonth = 1;

void infoPagePass() {}                                        // TODO(unbuilt)
void equipPagePass() {}                                       // TODO(unbuilt)
void quickSlotPagePass() {}                                   // TODO(unbuilt)
void premPagePass() {}                                        // TODO(unbuilt)
void slotDecoPagePass() {}                                    // TODO(unbuilt)
void drawEmotionPage(int, int) {}                             // TODO(unbuilt)
void bagPass() {}                                             // TODO(unbuilt)
void bagActionBarPass() {}                                    // TODO(unbuilt)

// TODO(unbuilt): the guild panel draws here with its own exit button; until
// it does, the tab keeps a way out.
void guildTabPass() {
  if (spriteButton("V/MyInfo/MP_BtExit", 239, 506) || in.escape) {
    in.escape = false;
    panel = 0;
  }
}
