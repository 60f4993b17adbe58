// A megaphone line as the shell measures and draws it.
#include "adventure/adventure.h"
#include "records/records.h"

std::string speakerLineText(const MegaLine& line) {
  return line.sender.empty() ? line.text : line.sender + ": " + line.text;
}
