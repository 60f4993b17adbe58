#include "adventure/adventure.h"
#include "platform/platform.h"
#include "shell/shell.h"

uint32_t rqCatAskedAt = 0;

void rqCatLoad() {
  if (!loggedIn) return;
  const uint32_t now = nowTicks();
  if (rqState.cat.is_object() && now - rqCatAskedAt < 600001u) return;
  rqCatAskedAt = now;
  // The catalogue must not wait behind another adventure request, nor be
  // dropped because one is under way.
  const bool busy = rqState.busy;
  rqState.busy = false;
  rqOp({{"op", "cat"}}, nullptr);
  if (busy) rqState.busy = true;
}
