// The login screen's two edit boxes.
#include "screens/entry/entry.h"

TextField loginUserField, loginPwField;
