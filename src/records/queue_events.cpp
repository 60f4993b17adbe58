// The matchmaking queue: its size, leaving it and the match it found.
#include "records/records.h"
#include "common/common.h"
#include "json_num.h"

void onQueueStatus(const json& ev) { queueCount = jsonnum::valueI(ev, "count", 0); }

void onQueueLeft(const json&) {
  if (modal == Dialog::QuickMatch) closeDialog();
}

void onMatchFound(const json&) {
  if (modal == Dialog::QuickMatch) closeDialog();
  showNotice("Đã tìm thấy trận!");
}
