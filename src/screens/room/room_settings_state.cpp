/*
 * Stores the settings dialog's shared choices, starting at roomSettingsOpen's own fallback values.
 */
#include "screens/room/room_settings.h"

std::string roomSetMode = "FFA";
int64_t roomSetCap = 8;
bool roomSetLocked = false;
