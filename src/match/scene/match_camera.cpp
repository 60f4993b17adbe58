#include "match/match_camera.h"

MatchCamera matchCam;
