// A megaphone line as the shell measures and draws it.
#include "adventure/adventure.h"
#include "dispatch/dispatch.h"

std::string speakerLineText(const MegaLine& line) {
  return line.sender.empty() ? line.text : line.sender + ": " + line.text;
}
