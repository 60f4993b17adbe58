#include "plaza/plaza.h"

SquareState SQS;  // TODO(unbuilt): areas, players, chat, fishing

void scenePlaza(float) {}  // TODO(unbuilt)
