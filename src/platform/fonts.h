// Where the operating system keeps fonts the client can fall back on.
#pragma once
#include <string>
#include <vector>

namespace platform {

enum class FontKind { Korean, Bold, Regular };

// System font files to try, in order, when the base folder has none.
const std::vector<std::string>& systemFontPaths(FontKind kind);

}  // namespace platform
