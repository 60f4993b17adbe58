/*
 * Gives the figure-drawing interface its definitions with fixed answers: the draw calls put
 * nothing on screen and the queries ignore who or what is asked about.
 */
#include "match/figures.h"

const SeqList* slotDecoSeq(const std::string&) { return nullptr; }  // TODO(unbuilt)
std::pair<std::string, float> idleAnimOf(const std::string&, const std::string&) {
  return {"Blink", 0.f};  // TODO(unbuilt)
}
// Returns false with the three output references untouched, so a caller's own values survive the
// call.
bool emotionOf(const std::string&, const std::string&, std::string&, int&, std::string&) {
  return false;  // TODO(unbuilt)
}
void drawCharLayers(const std::string&, const DecoList&, float, float, float, float, const std::string&,
                    const std::string&, float) {}  // TODO(unbuilt)
// The label rectangle is the caller's x, y, w and h unchanged.
SDL_Rect charLabelRect(const std::string&, const DecoList&, int, int x, int y, int w, int h) {
  return {x, y, w, h};  // TODO(unbuilt)
}
void drawPetSprite(const DecoList&, int, int) {}                              // TODO(unbuilt)
void drawEmoteIcon(const std::string&, uint32_t, float, float) {}             // TODO(unbuilt)
void drawSlotLadderDeco(int, int, int, const json&) {}                        // TODO(unbuilt)
