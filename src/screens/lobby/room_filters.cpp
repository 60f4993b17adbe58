// Which rooms the lobby lists: the game-type and waiting filters the toolbar
// sets, the adventure channel's own rule, and the picture-game channel's
// refusal of room actions.
#include "records/records.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"

const ModeFilter MODE_FILTERS[kModeFilterCount] = {
    {"*", "Chọn hết", 4, 0},       {"SEAL", "Tôi là Boss", 18, 0},  {"BASIC", "Cơ bản", 5, 0},
    {"BOSS", "Đấu quái", 14, 0},   {"AIB", "Đấu máy", 13, 0},       {"SURV", "Hồi sinh", 7, 1},
    {"HEDGE", "Nhím", 8, 1},       {"CAPT", "Bắt đội trưởng", 6, 1}, {"TBOMB", "Bom hẹn giờ", 9, 1},
};

int32_t roomModeFilter = 0;
bool waitingOnly = false;
bool modeMenuOpen = false;
SDL_Rect modeMenuRect{479, 99, 144, 313};

bool roomVisible(const json& room) {
  // "Waiting only" hides rooms in play.
  if (waitingOnly && room.value("state", std::string("WAITING")) != "WAITING") return false;
  std::string mode = room.value("mode", std::string());
  // Adventure rooms carry a stage and its difficulty ("RPG01@2"); the
  // monster rooms of that channel carry a plain map and are not listed.
  if (rpgChannel) {
    const json& vmap = jsonnum::at(room, "vmap");
    return mode == "BOSS" && vmap.is_string() && vmap.get_ref<const std::string&>().find('@') != std::string::npos;
  }
  // A row out of range lets every room through, like row 0.
  if (roomModeFilter <= 0 || roomModeFilter >= kModeFilterCount) return true;
  std::string code = MODE_FILTERS[roomModeFilter].code;
  if (code == "BASIC") return mode == "FFA" || mode == "TEAM";
  return mode == code;
}

bool hcCreateBlocked() {
  if (!channel.is_object() || jsonnum::str(channel, "tab", "") != "hc") return false;
  showNotice(errText("HC_ROOM_LATER"));
  return true;
}
