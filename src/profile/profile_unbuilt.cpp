// Least bodies of the personal-info screen, built in a later step.
#include "profile/profile.h"
#include "shell/input/input.h"
#include "shell/shell.h"

TextField bioField;
std::string myInfoPage = "bio";

void drawTitlePage(int, int) {}                               // TODO(unbuilt)
