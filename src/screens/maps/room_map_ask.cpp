// A map change the player asked for in the room dialogs: the room updates
// that follow tell whether the server took it, refused it or chose another
// difficulty of the same map.
#include "records/records.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// An ask the server has not answered within this time is forgotten silently.
constexpr uint32_t kAskLifeMs = 5999;

// The adventure map without its difficulty ("@…").
std::string mapBase(const std::string& id) { return id.substr(0, id.find('@')); }

}  // namespace

void vmapAskCheck(const json& roomInfo) {
  if (vmapAskAt == 0) return;
  // An ask the server has not answered in time is dropped.
  if (nowTicks() - vmapAskAt > kAskLifeMs) {
    vmapAskAt = 0;
    return;
  }
  // Only a room update settles it.
  if (!roomInfo.is_object()) return;
  std::string v = jsonnum::str(roomInfo, "vmap", "");
  // Granted: the ask stays until it runs out, as later updates agree.
  if (v == vmapAsked) return;
  // The player has moved to another room meanwhile.
  if (v == vmapBefore && jsonnum::str(roomInfo, "code", "") != vmapAskRoom) {
    vmapAskAt = 0;
    return;
  }
  // Refused: the player hears why, and the ask is done.
  if (v.find('@') == std::string::npos || mapBase(v) != mapBase(vmapAsked))
    showNotice("Phiêu lưu " + vmapTitle(vmapAsked) + " chưa mở cho bạn — phòng dùng bản đồ khác.");
  else
    showNotice("Độ khó vừa chọn chưa mở cho bạn — máy chủ đổi sang " + vmapTitle(v) + ".");
  vmapAskAt = 0;
}
