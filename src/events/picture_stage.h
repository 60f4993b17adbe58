// The running stage's shared pieces: the play field calls the HUD, the clock
// rules and the end dialogs; the small computations are exposed so their
// edge values can be checked alone.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The signed difference of two tick counts: a time still to come reads
// negative.
inline int32_t hcgSince(uint32_t now, uint32_t at) { return static_cast<int32_t>(now - at); }

// Milliseconds left on the clock at `now`.
int64_t hcgRemaining(uint32_t now);
// The magnifier gauge's value at `now`.
int64_t hcgGaugeNow(uint32_t now);
// The clock's minute and second digits ("01", "00") for `rem` ms.
std::pair<std::string, std::string> hcgClockDigits(int64_t rem);
// The two or more digits of a magnifier count, kept to 0-99.
std::string hcgCountDigits(int64_t n);

// The progress bar's layout for a stage of `npic` pictures.
struct HcBar {
  int32_t start = 0, length = 0, bigStep = 0, bigTicks = 0, smallStep = 0, labelX = 0, end = 0;
  int32_t npic = 0;  // kept within 0-99
};
HcBar hcgBarOf(int32_t npic);
// The label sprites under the bar: (frame of "V/SpotDiff/HC_Count", x).
std::vector<std::pair<int32_t, int32_t>> hcgBarLabels(const HcBar& bar);

// A bomb's canvas position named as a picture point.
int32_t hcgBombX(float x);
int32_t hcgBombY(float y);
// The picture-number frame of the new-picture banner.
int32_t hcgPicBannerFrame(int32_t picIndex);

// The top and bottom bars, the clock, the chasing figure, the magnifier
// count and the close button.
void hcgHudDraw();
// The timeout and hurry-up rules, then the continue and result dialogs.
void hcgEndDraw();
// The continue dialog after the clock ran out.
void hcgFailDraw();
