// The ranked ("Siêu cấp") team search and the grade after a ranked match.
#include "community/ladder/ladder.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "common/common.h"
#include "json_num.h"

namespace {

// The notice of a search state: the server's text, else the client's own.
std::string orDefault(const std::string& msg, const char* fallback) { return msg.empty() ? fallback : msg; }

std::string foundText(const json& ev, const std::string& msg) {
  std::string text = "Đã tìm thấy đội đối thủ";
  std::string vs = ev.value("vs", std::string());
  if (!vs.empty()) text += ": " + vs;
  if (!msg.empty()) text += " · " + msg;
  return text;
}

std::string waitNotice(int32_t st, const json& ev, const std::string& msg) {
  switch (st) {
    case 1: return orDefault(msg, "Không tìm được đội đối thủ phù hợp.");
    case 2: return orDefault(msg, "Đã huỷ tìm đối thủ.");
    case 3: return orDefault(msg, "Có người rời phòng — thôi tìm đối thủ.");
    case 4: return orDefault(msg, "Có người không hợp đẳng của kênh.");
    case 5: return foundText(ev, msg);
    case 6: return orDefault(msg, "Chưa có đội người cùng kênh ghép — đấu với ĐỘI MÁY (ít điểm hơn).");
    default: return msg;
  }
}

}  // namespace

void onLadderWait(const json& ev) {
  int32_t st = jsonnum::valueI(ev, "st", 0);
  std::string msg = ev.value("msg", std::string());
  if (st == 0) {
    // Unsigned on purpose: near the clock's start the start wraps, and
    // now − start still gives the time waited. A wait is within a day.
    const uint32_t secs = static_cast<uint32_t>(jsonnum::seconds(jsonnum::at(ev, "secs"), 0));
    ladder.waitSince = nowTicks() - secs * 1000u;
    gfx.play("Click");
    return;
  }
  showNotice(waitNotice(st, ev, msg));
}

void onLadderStat(const json& ev) {
  int32_t grade = jsonnum::valueI(ev, "grade", 0);
  // The profile takes the new grade and points.
  if (PROF.is_object()) {
    if (!PROF["lad"].is_object()) PROF["lad"] = json::object();
    json& lad = PROF["lad"];
    lad["g"] = grade;
    lad["wp"] = jsonnum::valueI64(ev, "wp", 0);
    lad["played"] = true;
  }
  // A promotion or a demotion is told.
  int64_t gud = jsonnum::valueI64(ev, "gud", 0);
  if (gud >= 1) showNotice("Chúc mừng! Bạn đã lên " + gradeName(static_cast<unsigned>(grade)) + "!");
  if (gud < 0) showNotice("Bạn đã xuống " + gradeName(static_cast<unsigned>(grade)) + ".");
  // The ranked info changed: ask for it again.
  ladder.infoAt = 0;
}
