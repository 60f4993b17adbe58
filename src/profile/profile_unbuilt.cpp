// Least bodies of the personal-info screen, built in a later step.
#include "profile/profile.h"
#include "shell/input/input.h"
#include "shell/shell.h"

TextField bioField;
std::string myInfoPage;  // TODO(unbuilt): the personal-info sub-pages

// TODO(unbuilt): the bag's selection, written by the bag.
json bagSelItem;
std::string bagSelKey;
// TODO(unbuilt): the pet dialogs, opened by the pet column.
json petAsk;
bool petSkinOpen = false;
// TODO(unbuilt): the fields of the account dialogs (rename, find player,
// password, birthday), which draw them.
TextField nickField, findField, pwOldField, pwNewField, pwNew2Field;
int32_t birthDay = 1, birthMonth = 1;

void petPanel(int, int, const json&, const std::string&) {}  // TODO(unbuilt)
void petTipDraw() {}                                          // TODO(unbuilt)
void petAskDraw(const HeldInput&) {}                          // TODO(unbuilt)
void infoPagePass() {}                                        // TODO(unbuilt)
void equipPagePass() {}                                       // TODO(unbuilt)
void quickSlotPagePass() {}                                   // TODO(unbuilt)
void premPagePass() {}                                        // TODO(unbuilt)
void slotDecoPagePass() {}                                    // TODO(unbuilt)
void drawEmotionPage(int, int) {}                             // TODO(unbuilt)
void bagPass() {}                                             // TODO(unbuilt)
void bagActionBarPass() {}                                    // TODO(unbuilt)
void drawSubTabBar(const std::vector<std::pair<std::string, std::string>>&, std::string&) {}  // TODO(unbuilt)
