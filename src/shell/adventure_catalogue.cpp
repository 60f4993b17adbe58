#include "adventure/adventure.h"
#include "platform/platform.h"
#include "shell/shell.h"

uint32_t rqCatAskedAt = 0;
bool rqCatInFlight = false;

void rqCatLoad() {
  if (!loggedIn) return;
  const uint32_t now = nowTicks();
  if (rqState.cat.is_object() && now - rqCatAskedAt < 600001u) return;
  // Without a catalogue every call asks again, but not while one request is
  // still on its way: screens call this every frame, and a server that never
  // sends a catalogue would otherwise get a request each frame.
  if (rqCatInFlight) return;
  rqCatAskedAt = now;
  // The catalogue must not wait behind another adventure request, nor be
  // dropped because one is under way.
  const bool busy = rqState.busy;
  rqState.busy = false;
  rqCatInFlight = true;
  rqOp({{"op", "cat"}}, [](const json&) { rqCatInFlight = false; });
  if (busy) rqState.busy = true;
}
