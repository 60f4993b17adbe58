// The personal-info screen's fields that its pages share: the bio box and
// the page shown ("bio" until the player picks another; the lobby's ladder
// button opens "lad").
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"

TextField bioField;
std::string myInfoPage = "bio";
