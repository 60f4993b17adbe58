// The immediate-mode widgets, the edit-field record and the JSON helpers.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"

// The state of one edit box.
struct TextField {
  std::string text;
  bool password = false;
  bool noSpace = false;
  uint64_t maxLen = 30;  // code points typing may produce
  bool alnumOnly = false;
  bool userName = false;
  std::string composed;
  std::string composedBase;
};

// The field with keyboard focus, or null.
extern TextField* focusField;
// The field whose input-method rectangle was last handed to SDL; null
// makes the next focused widget hand it again.
extern TextField* imeRectOwner;
// s reduced to letters, digits and "_", Vietnamese letters folded to ASCII.
std::string foldToAlnum(const std::string& s);

// Plays one UI sound (1 click, 2 check, 3 cancel); the first request of a
// frame wins.
void uiSound(int kind);

// The string member `key` of `j`, or `def` for anything else.
std::string jsonStr(const json& j, const std::string& key, const std::string& def);
// The member `key` of `j`, or a shared null; never throws.
const json& jsonAt(const json& j, const char* key);
// Decimal digits with "." between groups of three: 1234567 -> "1.234.567".
std::string fmtThousands(int64_t v);
