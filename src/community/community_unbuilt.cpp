// Least bodies of the community until it is built.
#include "community/community.h"

GuildState guildState;  // TODO(unbuilt): the guild record and panel fields
