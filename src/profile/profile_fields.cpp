// The personal-info screen's fields that its pages share: the bio box and
// the page shown ("bio" until the player picks another; the lobby's ladder
// button opens "lad").
#include "profile/profile.h"
#include "shell/input/input.h"
#include "shell/shell.h"

TextField bioField;
std::string myInfoPage = "bio";
