#include "adventure/adventure.h"
#include "dispatch/dispatch.h"

// TODO(unbuilt): the adventure mode owns this text; the shell's loudspeaker
// line needs it whole to show anything, so the least body is the full rule.
std::string speakerLineText(const MegaLine& line) {
  return line.sender.empty() ? line.text : line.sender + ": " + line.text;
}
