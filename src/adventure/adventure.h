// Adventure mode.
#pragma once

// One of the adventure windows is open (result boxes, equipment view,
// my-info window, quest board, hero introduction or selection).
bool rqWindowsOpen();
