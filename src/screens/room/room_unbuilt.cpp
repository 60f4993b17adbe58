/*
 * Defines the shared name field, which roomSettingsOpen refills under a byte limit.
 */
#include "screens/room/room.h"

TextField roomNameField;
