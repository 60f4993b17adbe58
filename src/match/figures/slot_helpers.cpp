// Pieces the room layouts share for their slots: one decoration sheet with
// its built-in animation, the flag of a slot without one, the names under
// the slots and the host's request to open or close a slot.
#include <cmath>

#include "gfx/gfx.h"
#include "match/figures/figures.h"
#include "net/net.h"
#include "platform/platform.h"

namespace {

// The frame a built-in sequence shows now; `frame` when it is empty.
int sequenceFrame(const SeqList& seq, int frame) {
  if (seq.empty()) return frame;
  int64_t total = 0;
  for (const auto& [f, delay] : seq) total += delay;
  // A sequence too short to run counts as a one-unit loop.
  if (total < 2) total = 1;
  int64_t t = nowTicks() / 30;
  if (t >= total) t %= total;
  for (const auto& [f, delay] : seq) {
    t -= delay;
    if (t < 0) return f;
  }
  return seq.back().first;
}

const Color kMyName{196, 64, 0, 255};
const Color kOtherName{234, 252, 255, 255};

}  // namespace

void drawSlotDeco(const std::string& name, int frame, bool animate, float x, float y, float scale) {
  // A sheet without frames draws nothing.
  Sheet* s = gfx.sheet(name);
  if (!s || s->frames.empty()) return;
  // Animated slots follow their sequence.
  if (animate)
    if (const SeqList* seq = slotDecoSeq(name)) frame = sequenceFrame(*seq, frame);
  // The pivot comes from the wrapped frame; drawCell wraps the frame itself.
  const int n = static_cast<int>(s->frames.size());
  const Frame& fr = s->frames[static_cast<size_t>(((frame % n) + n) % n)];
  gfx.drawCell(name, frame, x - static_cast<float>(fr.ax - 1) * scale, y - static_cast<float>(fr.ay - 1) * scale,
               scale, 255);
}

void drawDefaultSlotFlag(int x, int y) {
  // Nothing without the prepare art.
  if (gfx.frames("V/Prepare/PRE_Img") <= 0) return;
  if (gfx.frames("V/Shadow/Shadow") > 0) gfx.drawPivot("V/Shadow/Shadow", 12, x + 57, y + 46, 128);
  gfx.drawPivot("V/Prepare/PRE_Img", 10, x + 57, y + 46, 255);
}

void drawSlotLabels(std::vector<SlotLabel>& labels) {
  for (const SlotLabel& l : labels) {
    // A name plate needs the contrast of white.
    if (l.hasNamePlate)
      gfx.text(l.text, l.x + 44, l.y + 2, 11, kWhite, true, 1, 100, true);
    else
      gfx.text(l.text, l.x + 44, l.y + 2, 11, l.isMe ? kMyName : kOtherName, true, 1, 100, false);
    // The status mark under the label.
    if (l.status >= 0) gfx.drawPivot("V/Prepare/PRE_Img", l.status, l.x - 2, l.y + 18);
  }
  labels.clear();
}

void sendRoomSlot(int slot) { net.send({{"t", "room_slot"}, {"slot", slot}}); }
