// Numbers inside the text of match event codes ("12,-3,5"). Every read
// saturates at the int32 range, so a server text of any length can neither
// overflow nor wrap.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// The leading integer of `text` as atoi reads it (spaces, a sign, digits);
// 0 when there is none. Saturated.
int32_t textInt(std::string_view text);
// The leading number of `text` as atof reads it; 0 when there is none or it
// is not finite.
float textFloat(std::string_view text);
// Reads up to `n` integers separated by single commas, as sscanf with
// "%d,%d,..." does: stops at the first field that is no number or the first
// missing comma. Returns how many were read; saturated.
int scanInts(std::string_view text, int n, int32_t* out);
