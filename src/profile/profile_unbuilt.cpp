// Least bodies of the personal-info screen, built in a later step.
#include "profile/profile.h"

MyInfo myInfo;     // TODO(unbuilt): the personal-info panel
TextField bioField;

void myLoad() {}  // TODO(unbuilt)
