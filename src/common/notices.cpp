// The notice line's state, the two ways the shell posts to it, and the
// server's reason for an end, which the end's own notices leave standing.
#include "platform/platform.h"
#include "common/common.h"

std::string toastText;
uint32_t toastUntil = 0;

void showNotice(const std::string& text) {
  toastText = text;
  toastUntil = nowTicks() + 3200;
}

std::string endReasonText;
uint32_t endReasonUntil = 0;

bool NoticeMark::changed() const { return toastText != text || toastUntil != until; }

NoticeMark noticeMark() { return NoticeMark{toastText, toastUntil}; }

bool keepEndReason() {
  if (endReasonText.empty() || static_cast<int32_t>(endReasonUntil - nowTicks()) <= 0) return false;
  toastText = endReasonText;
  toastUntil = endReasonUntil;
  return true;
}

void showUnderEndReason(const std::string& text) {
  if (!keepEndReason()) showNotice(text);
}

void takeEndReason(const NoticeMark& before) {
  if (!before.changed()) return;
  endReasonText = toastText;
  endReasonUntil = toastUntil;
}

void callNoticeDone(const NoticeMark& before, const std::string& code) {
  if (code == "NET_ERROR" && before.changed()) keepEndReason();
}

void reportPackError() {
  if (packErrors.empty()) return;
  bootLog("pack thiếu/hỏng: " + packErrors);
  crashLog("(gói dữ liệu) thiếu/hỏng: " + packErrors);
  toastText = "Lỗi dữ liệu: " + packErrors + " — mở lại app khi có mạng để tự tải lại";
  toastUntil = nowTicks() + 15000;
}
