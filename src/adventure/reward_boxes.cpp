// The reward boxes offered after an adventure stage, and the boxes players
// open from them.
#include "adventure/adventure.h"
#include "match/match.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"
#include "records/records.h"

namespace {

// The server sends at most four boxes (one per party member) and sixteen
// items got; the dialog draws four boxes and the items that fit under
// them. Every list of the message is held to this many entries on arrival,
// so the dialog, which walks them every frame, costs what it can show.
constexpr size_t kBoxListsMax = 16;

// A box number as int32, out-of-range values held at the ends.
int32_t boxNumber(const json& v) {
  double d = v.get<double>();
  if (!(d == d)) return 0;
  if (d >= 2147483647.0) return INT32_MAX;
  if (d <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(d);
}

bool isPid(const json& box, const std::string& pid) {
  auto it = box.find("pid");
  return it != box.end() && it->is_string() && it->get_ref<const std::string&>() == pid;
}

}  // namespace

void onRpgBoxes(const json& msg) {
  // No box has been asked for in this round yet.
  rqBoxAsked.clear();
  // Keep the message and open the dialog, with no pick made.
  rqState.boxMsg = jsonnum::heldCopy(msg, kBoxListsMax);
  rqState.boxAt = nowTicks();
  rqState.boxShownAt = 0;
  rqState.boxMine = -1;
  rqState.boxAuto = false;
  rqState.boxOpen = true;
  // Malformed entries are passed over; the last match wins.
  const json& boxes = jsonnum::at(rqState.boxMsg, "boxes");
  if (boxes.is_array())
    for (const json& box : boxes) {
      if (!box.is_object() || !isPid(box, myPid)) continue;
      const json& b = jsonnum::at(box, "b");
      if (b.is_number() && b.get<double>() >= 0) rqState.boxMine = boxNumber(b);
    }
  // The catalogue, to name what the boxes hold.
  if (loggedIn) rqCatLoad();
}

void onRpgBoxOpen(const json& msg) {
  // Only for a message already holding the boxes.
  json& stored = rqState.boxMsg;
  if (!stored.is_object() || !stored.contains("boxes") || !stored["boxes"].is_array()) return;
  // An entry that is not an object is skipped, so one bad entry cannot
  // keep the boxes after it from being updated.
  std::string pid = jsonnum::str(msg, "pid", "");
  const json& bv = jsonnum::at(msg, "b");
  int32_t b = bv.is_number() ? boxNumber(bv) : 0;
  for (json& box : stored["boxes"]) {
    if (!box.is_object()) continue;
    std::string boxPid = jsonnum::str(box, "pid", "");
    if (boxPid != pid) continue;
    box["b"] = b;
    if (boxPid == myPid) rqState.boxMine = b;
  }
}
