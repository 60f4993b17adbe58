// The selection screen's frame values, shared by its map and its panel.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"

struct HcgView {
  int32_t t = 0;        // theme index, 0 to 5
  int64_t raw = 0;      // the theme number as sent; layouts differ above 0
  std::string prefix;   // "V/SpotDiff/HC_Theme" + (t + 1)
  int64_t n = 100, max = 0, cur = 1;
  std::string ranks;    // one character per stage: '0' not cleared, '1'-'6' rank
  int32_t pieces = 3;   // background pieces of 600 px
  int32_t themes = 0;   // how many themes the server lists
  uint32_t now = 0;
};

// The view values of `info`; false when it holds no usable theme list.
bool hcgViewOf(const json& info, uint32_t now, HcgView& v);
// The largest scroll of the map.
float hcgMaxScroll(const HcgView& v);
// The start panel, close button, theme list, questions and title line; false
// when the screen was left and nothing more may be drawn.
bool hcgPanelDraw(const HcgView& v);
