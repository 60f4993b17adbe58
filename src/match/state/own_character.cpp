#include "records/records.h"
#include "common/common.h"
#include "ui/ui.h"

// A logged-in player wears the profile's equipped character; a guest the
// one picked on the login screen.
std::string myCharId() {
  if (!loggedIn) return myCid;
  return normCharId(jsonnum::str(jsonnum::at(PROF, "equipped"), "character", "C00"));
}
