// The room number drawn from a room code with the digit sheet.
#include "gfx/gfx.h"
#include "screens/lobby/lobby.h"

namespace {

const char* const kDigits = "V/Etc/Room_Num";
const char* const kSpecialMark = "V/Etc/SpecialRoomChar";

}  // namespace

void drawRoomNo(const std::string& code, int frameBase, float x, float y) {
  // Only the digits of the code are drawn.
  std::string digits;
  for (char c : code)
    if (c >= '0' && c <= '9') digits += c;
  // Without the marker art a special room reads like any other.
  bool special = !code.empty() && code[0] == 'S' && gfx.sheet(kSpecialMark) != nullptr;
  // Two digits beside the marker, else three or four, zero-padded on the left.
  size_t n = special ? 2 : digits.size() >= 4 ? 4 : 3;
  if (digits.size() < n) digits.insert(0, n - digits.size(), '0');
  if (digits.size() > n) digits.erase(0, digits.size() - n);
  // The special room's marker comes first.
  if (special) gfx.drawPivot(kSpecialMark, 0, x, y, 255);
  // Four digits sit closer so they fit where three do.
  float step = n == 4 ? 10.0f : 13.0f;
  float offset = special ? step : 0.0f;
  for (char d : digits) {
    gfx.drawPivot(kDigits, frameBase + (d - '0'), x + offset, y, 255);
    offset += step;
  }
}
