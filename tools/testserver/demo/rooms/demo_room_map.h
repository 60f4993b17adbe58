// The demo server's map catalogues: the object-map families a room chooses
// from (the client's "omaps", answered as a JSON push) and the tower data of
// GET "/api/tower" (monster families, chapters, big bosses, bonus stages and
// adventure maps with their clears and open difficulties, without the
// tower's unlock data so every group shows).
#pragma once
#include "json.h"
#include "link/link.h"

namespace ts {

// The "omaps" event the demo answers with.
json demoOmaps();
// The "maps" event: the block layouts of the first terrain.
json demoMaps();
// The demo's tower reply.
json demoTower();

// Hooks the catalogue frame (0x0314, "omaps" and "maps") and the tower request (0x0A01)
// into a responder's options, in front of the hooks already set.
void addDemoRoomMap(ProtocolOptions& opts);

}  // namespace ts
