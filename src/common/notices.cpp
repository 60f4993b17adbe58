// The notice line's state and the two ways the shell posts to it.
#include "platform/platform.h"
#include "common/common.h"

std::string toastText;
uint32_t toastUntil = 0;

void showNotice(const std::string& text) {
  toastText = text;
  toastUntil = nowTicks() + 3200;
}

void reportPackError() {
  if (packErrors.empty()) return;
  bootLog("pack thiếu/hỏng: " + packErrors);
  crashLog("(gói dữ liệu) thiếu/hỏng: " + packErrors);
  toastText = "Lỗi dữ liệu: " + packErrors + " — mở lại app khi có mạng để tự tải lại";
  toastUntil = nowTicks() + 15000;
}
