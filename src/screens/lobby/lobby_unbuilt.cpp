// Least bodies of the lobby's regions built in later steps.
#include "dispatch/dispatch.h"
#include "screens/lobby/lobby.h"

