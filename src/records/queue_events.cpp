// The matchmaking queue: its size, leaving it and the match it found.
#include "records/records.h"
#include "common/common.h"
#include "json_num.h"

namespace {

// The matchmaking queue dialog.
constexpr int32_t kQueueModal = 14;

}  // namespace

void onQueueStatus(const json& ev) { queueCount = jsonnum::valueI(ev, "count", 0); }

void onQueueLeft(const json&) {
  if (modal == kQueueModal) modal = 0;
}

void onMatchFound(const json&) {
  if (modal == kQueueModal) modal = 0;
  showNotice("Đã tìm thấy trận!");
}
