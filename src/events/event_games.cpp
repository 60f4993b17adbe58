// The records of the lobby's event mini-games, kept across dialogs and logins.
#include "events/events.h"

MiniGameState plantGame;
MiniGameState careGame;
MarbleState marble;
int32_t eventGame = 0;
int32_t carePhase = 0;
bool careExitOk = false;
