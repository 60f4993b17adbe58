// The types of the objects tests/support/fresh_state.cpp keeps field by
// field, because they cannot be copied whole (a thread, a lock, an atomic).
// This file alone is compiled with full debug information:
// scripts/fresh-state-check.sh reads each type's fields from it, so a field
// added to such a type is named until it is kept or exempt. Each pointer is
// named "fieldsOf_" and the object as fresh_state.cpp writes it.
#include "net/http.h"
#include "net/net.h"

namespace zt {

[[maybe_unused]] Net* fieldsOf_net = nullptr;
[[maybe_unused]] HttpLimits* fieldsOf_httpLimits = nullptr;

}  // namespace zt
