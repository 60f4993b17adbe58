// Least bodies of the personal-info screen, built in a later step.
#include "profile/profile.h"

MyInfo myInfo;     // TODO(unbuilt): the personal-info panel
TextField bioField;
std::string myInfoPage;  // TODO(unbuilt): the personal-info sub-pages

void myLoad() {}  // TODO(unbuilt)
