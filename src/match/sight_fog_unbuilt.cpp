/*
 * Defines the one shared sightFog object, with its default initial values.
 */
#include "match/mode_records.h"

SightFog sightFog;  // TODO(unbuilt)
