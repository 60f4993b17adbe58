#include "plaza/plaza.h"

SquareState SQS;  // TODO(unbuilt): areas, players, chat, fishing

void scenePlaza(float) {}  // TODO(unbuilt)

// TODO(unbuilt): until the plaza is built, the placeholder keeps the last
// events it was handed so the dispatcher's routing can be seen.
std::vector<json> squareSeen;
void handleSquare(const json& ev) {
  squareSeen.push_back(ev);
  if (squareSeen.size() > 64) squareSeen.erase(squareSeen.begin());
}
void squareReset() { SQS.joined = false; }  // TODO(unbuilt): area, chat, players, fishing
