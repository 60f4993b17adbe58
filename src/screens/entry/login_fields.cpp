// The login screen's two edit boxes.
#include "screens/entry/entry.h"

TextField loginUserField = [] {
  // The account name stays for the next log-in on this machine, as the
  // login screen showed it; it is no draft of what the account said.
  TextField f;
  f.keptAtLogOut = true;
  return f;
}();
TextField loginPwField;
