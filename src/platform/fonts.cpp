#include "platform/fonts.h"

namespace platform {

// Debian's packaged fonts come first: DejaVu carries every Vietnamese
// letter, which the hand-held and desktop paths after it may not have.
const std::vector<std::string>& systemFontPaths(FontKind kind) {
  static const std::vector<std::string> korean = {
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/system/fonts/NotoSansCJK-Regular.ttc",
      "/system/fonts/NotoSansKR-Regular.otf", "/System/Library/Fonts/AppleSDGothicNeo.ttc"};
  static const std::vector<std::string> bold = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/system/fonts/Roboto-Bold.ttf",
      "/system/fonts/NotoSans-Bold.ttf", "/system/fonts/DroidSans-Bold.ttf",
      "/System/Library/Fonts/Supplemental/Arial Bold.ttf", "/Library/Fonts/Arial Bold.ttf"};
  static const std::vector<std::string> regular = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/system/fonts/Roboto-Regular.ttf",
      "/system/fonts/NotoSans-Regular.ttf", "/system/fonts/DroidSans.ttf",
      "/System/Library/Fonts/Supplemental/Arial.ttf", "/Library/Fonts/Arial.ttf",
      "/System/Library/Fonts/Helvetica.ttc", "/System/Library/Fonts/SFNS.ttf"};
  switch (kind) {
    case FontKind::Korean: return korean;
    case FontKind::Bold: return bold;
    default: return regular;
  }
}

}  // namespace platform
