/*
 * Defines the single camera record that spectateKey changes.
 */
#include "match/scene/match_camera.h"

MatchCamera matchCam;
