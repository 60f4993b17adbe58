// Chat macros: ten texts from macro.txt that Alt+digit puts into the chat
// line of the lobby, the waiting room and the match.
#include "json.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "text_util.h"
#include "text_limits.h"

std::string macros[kMacroCount];
TextField macroFields[kMacroCount];

namespace {

constexpr uint16_t kAltMods = 0x0300;

}  // namespace

void loadMacros() {
  std::string content;
  if (!readWholeFile(macroPath, content)) return;
  size_t start = 0;
  // A content ending in "\n" yields one more, empty, line.
  for (int i = 0; i < kMacroCount && start <= content.size(); ++i) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    macros[i] = std::move(line);
    start = end + 1;
  }
}

bool runMacroKey(int32_t keyCode, uint16_t mod) {
  if (keyCode < '0' || keyCode > '9' || !(mod & kAltMods)) return false;
  if (scene != Scene::Lobby && scene != Scene::Room && scene != Scene::Match) return false;
  const std::string& macro = macros[keyCode == '0' ? 9 : keyCode - '1'];
  if (macro.empty()) return false;
  size_t used = chatField.text.size();
  size_t room = chatField.maxLen > used ? static_cast<size_t>(chatField.maxLen - used) : 0;
  chatField.text += txt::fitBytes(macro, room);
  if (focusField != &chatField) {
    setFocus(&chatField);
    if (scene == Scene::Match) {
      // Typing must not leave the player walking.
      if (inDx != 0 || inDy != 0) {
        inDx = inDy = 0;
        net.send({{"t", "input"}, {"dx", 0}, {"dy", 0}});
      }
      up.chatTypingStarts();
    }
  }
  return true;
}

void macroEditOpen() {
  for (int i = 0; i < kMacroCount; ++i) {
    // A macro is as long as the chat line it goes into may be.
    setFieldText(macroFields[i], macros[i], {.bytes = chatField.maxLen});
    macroFields[i].maxLen = 60;
  }
  setFocus(&macroFields[0]);
}
