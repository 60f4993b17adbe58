// The feature translators: REST calls, client messages and server pushes of
// shop, guild, social, quest, ladder, pets, mail, gifts, mini-games and the
// adventure, each turned into frames and back. They register through
// codec/translators.h; what they share is here.
#pragma once
#include "bnet/features/feature_frames.h"         // request frames with an id, calls by method and path, JSON pushes
#include "bnet/features/lobby_feature_records.h"  // records of the social and adventure pushes
