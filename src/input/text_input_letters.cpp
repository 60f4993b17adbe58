// Vietnamese letters for typed text: composing base letter + combining mark
// into the precomposed letter, folding letters to their ASCII base, and the
// UTF-8 walking every text routine shares.
#include "net/net.h"
#include "input/input.h"
#include "text_util.h"

// Every pair whose canonical composition (NFC) turns one of the 144
// Vietnamese vowel letters into another one. Keyboard layouts that send a
// base letter followed by marks produce exactly these pairs; any other pair
// (i + circumflex, e + breve) is left as two characters, as NFC leaves it.
const ComposeRow composeTable[kComposeRows] = {
    {0x0041, 0x0300, 0x00C0},  // A + U+0300 = À
    {0x0041, 0x0301, 0x00C1},  // A + U+0301 = Á
    {0x0041, 0x0302, 0x00C2},  // A + U+0302 = Â
    {0x0041, 0x0303, 0x00C3},  // A + U+0303 = Ã
    {0x0041, 0x0306, 0x0102},  // A + U+0306 = Ă
    {0x0041, 0x0309, 0x1EA2},  // A + U+0309 = Ả
    {0x0041, 0x0323, 0x1EA0},  // A + U+0323 = Ạ
    {0x0045, 0x0300, 0x00C8},  // E + U+0300 = È
    {0x0045, 0x0301, 0x00C9},  // E + U+0301 = É
    {0x0045, 0x0302, 0x00CA},  // E + U+0302 = Ê
    {0x0045, 0x0303, 0x1EBC},  // E + U+0303 = Ẽ
    {0x0045, 0x0309, 0x1EBA},  // E + U+0309 = Ẻ
    {0x0045, 0x0323, 0x1EB8},  // E + U+0323 = Ẹ
    {0x0049, 0x0300, 0x00CC},  // I + U+0300 = Ì
    {0x0049, 0x0301, 0x00CD},  // I + U+0301 = Í
    {0x0049, 0x0303, 0x0128},  // I + U+0303 = Ĩ
    {0x0049, 0x0309, 0x1EC8},  // I + U+0309 = Ỉ
    {0x0049, 0x0323, 0x1ECA},  // I + U+0323 = Ị
    {0x004F, 0x0300, 0x00D2},  // O + U+0300 = Ò
    {0x004F, 0x0301, 0x00D3},  // O + U+0301 = Ó
    {0x004F, 0x0302, 0x00D4},  // O + U+0302 = Ô
    {0x004F, 0x0303, 0x00D5},  // O + U+0303 = Õ
    {0x004F, 0x0309, 0x1ECE},  // O + U+0309 = Ỏ
    {0x004F, 0x031B, 0x01A0},  // O + U+031B = Ơ
    {0x004F, 0x0323, 0x1ECC},  // O + U+0323 = Ọ
    {0x0055, 0x0300, 0x00D9},  // U + U+0300 = Ù
    {0x0055, 0x0301, 0x00DA},  // U + U+0301 = Ú
    {0x0055, 0x0303, 0x0168},  // U + U+0303 = Ũ
    {0x0055, 0x0309, 0x1EE6},  // U + U+0309 = Ủ
    {0x0055, 0x031B, 0x01AF},  // U + U+031B = Ư
    {0x0055, 0x0323, 0x1EE4},  // U + U+0323 = Ụ
    {0x0059, 0x0300, 0x1EF2},  // Y + U+0300 = Ỳ
    {0x0059, 0x0301, 0x00DD},  // Y + U+0301 = Ý
    {0x0059, 0x0303, 0x1EF8},  // Y + U+0303 = Ỹ
    {0x0059, 0x0309, 0x1EF6},  // Y + U+0309 = Ỷ
    {0x0059, 0x0323, 0x1EF4},  // Y + U+0323 = Ỵ
    {0x0061, 0x0300, 0x00E0},  // a + U+0300 = à
    {0x0061, 0x0301, 0x00E1},  // a + U+0301 = á
    {0x0061, 0x0302, 0x00E2},  // a + U+0302 = â
    {0x0061, 0x0303, 0x00E3},  // a + U+0303 = ã
    {0x0061, 0x0306, 0x0103},  // a + U+0306 = ă
    {0x0061, 0x0309, 0x1EA3},  // a + U+0309 = ả
    {0x0061, 0x0323, 0x1EA1},  // a + U+0323 = ạ
    {0x0065, 0x0300, 0x00E8},  // e + U+0300 = è
    {0x0065, 0x0301, 0x00E9},  // e + U+0301 = é
    {0x0065, 0x0302, 0x00EA},  // e + U+0302 = ê
    {0x0065, 0x0303, 0x1EBD},  // e + U+0303 = ẽ
    {0x0065, 0x0309, 0x1EBB},  // e + U+0309 = ẻ
    {0x0065, 0x0323, 0x1EB9},  // e + U+0323 = ẹ
    {0x0069, 0x0300, 0x00EC},  // i + U+0300 = ì
    {0x0069, 0x0301, 0x00ED},  // i + U+0301 = í
    {0x0069, 0x0303, 0x0129},  // i + U+0303 = ĩ
    {0x0069, 0x0309, 0x1EC9},  // i + U+0309 = ỉ
    {0x0069, 0x0323, 0x1ECB},  // i + U+0323 = ị
    {0x006F, 0x0300, 0x00F2},  // o + U+0300 = ò
    {0x006F, 0x0301, 0x00F3},  // o + U+0301 = ó
    {0x006F, 0x0302, 0x00F4},  // o + U+0302 = ô
    {0x006F, 0x0303, 0x00F5},  // o + U+0303 = õ
    {0x006F, 0x0309, 0x1ECF},  // o + U+0309 = ỏ
    {0x006F, 0x031B, 0x01A1},  // o + U+031B = ơ
    {0x006F, 0x0323, 0x1ECD},  // o + U+0323 = ọ
    {0x0075, 0x0300, 0x00F9},  // u + U+0300 = ù
    {0x0075, 0x0301, 0x00FA},  // u + U+0301 = ú
    {0x0075, 0x0303, 0x0169},  // u + U+0303 = ũ
    {0x0075, 0x0309, 0x1EE7},  // u + U+0309 = ủ
    {0x0075, 0x031B, 0x01B0},  // u + U+031B = ư
    {0x0075, 0x0323, 0x1EE5},  // u + U+0323 = ụ
    {0x0079, 0x0300, 0x1EF3},  // y + U+0300 = ỳ
    {0x0079, 0x0301, 0x00FD},  // y + U+0301 = ý
    {0x0079, 0x0303, 0x1EF9},  // y + U+0303 = ỹ
    {0x0079, 0x0309, 0x1EF7},  // y + U+0309 = ỷ
    {0x0079, 0x0323, 0x1EF5},  // y + U+0323 = ỵ
    {0x00C2, 0x0300, 0x1EA6},  // Â + U+0300 = Ầ
    {0x00C2, 0x0301, 0x1EA4},  // Â + U+0301 = Ấ
    {0x00C2, 0x0303, 0x1EAA},  // Â + U+0303 = Ẫ
    {0x00C2, 0x0309, 0x1EA8},  // Â + U+0309 = Ẩ
    {0x00C2, 0x0323, 0x1EAC},  // Â + U+0323 = Ậ
    {0x00CA, 0x0300, 0x1EC0},  // Ê + U+0300 = Ề
    {0x00CA, 0x0301, 0x1EBE},  // Ê + U+0301 = Ế
    {0x00CA, 0x0303, 0x1EC4},  // Ê + U+0303 = Ễ
    {0x00CA, 0x0309, 0x1EC2},  // Ê + U+0309 = Ể
    {0x00CA, 0x0323, 0x1EC6},  // Ê + U+0323 = Ệ
    {0x00D2, 0x031B, 0x1EDC},  // Ò + U+031B = Ờ
    {0x00D3, 0x031B, 0x1EDA},  // Ó + U+031B = Ớ
    {0x00D4, 0x0300, 0x1ED2},  // Ô + U+0300 = Ồ
    {0x00D4, 0x0301, 0x1ED0},  // Ô + U+0301 = Ố
    {0x00D4, 0x0303, 0x1ED6},  // Ô + U+0303 = Ỗ
    {0x00D4, 0x0309, 0x1ED4},  // Ô + U+0309 = Ổ
    {0x00D4, 0x0323, 0x1ED8},  // Ô + U+0323 = Ộ
    {0x00D5, 0x031B, 0x1EE0},  // Õ + U+031B = Ỡ
    {0x00D9, 0x031B, 0x1EEA},  // Ù + U+031B = Ừ
    {0x00DA, 0x031B, 0x1EE8},  // Ú + U+031B = Ứ
    {0x00E2, 0x0300, 0x1EA7},  // â + U+0300 = ầ
    {0x00E2, 0x0301, 0x1EA5},  // â + U+0301 = ấ
    {0x00E2, 0x0303, 0x1EAB},  // â + U+0303 = ẫ
    {0x00E2, 0x0309, 0x1EA9},  // â + U+0309 = ẩ
    {0x00E2, 0x0323, 0x1EAD},  // â + U+0323 = ậ
    {0x00EA, 0x0300, 0x1EC1},  // ê + U+0300 = ề
    {0x00EA, 0x0301, 0x1EBF},  // ê + U+0301 = ế
    {0x00EA, 0x0303, 0x1EC5},  // ê + U+0303 = ễ
    {0x00EA, 0x0309, 0x1EC3},  // ê + U+0309 = ể
    {0x00EA, 0x0323, 0x1EC7},  // ê + U+0323 = ệ
    {0x00F2, 0x031B, 0x1EDD},  // ò + U+031B = ờ
    {0x00F3, 0x031B, 0x1EDB},  // ó + U+031B = ớ
    {0x00F4, 0x0300, 0x1ED3},  // ô + U+0300 = ồ
    {0x00F4, 0x0301, 0x1ED1},  // ô + U+0301 = ố
    {0x00F4, 0x0303, 0x1ED7},  // ô + U+0303 = ỗ
    {0x00F4, 0x0309, 0x1ED5},  // ô + U+0309 = ổ
    {0x00F4, 0x0323, 0x1ED9},  // ô + U+0323 = ộ
    {0x00F5, 0x031B, 0x1EE1},  // õ + U+031B = ỡ
    {0x00F9, 0x031B, 0x1EEB},  // ù + U+031B = ừ
    {0x00FA, 0x031B, 0x1EE9},  // ú + U+031B = ứ
    {0x0102, 0x0300, 0x1EB0},  // Ă + U+0300 = Ằ
    {0x0102, 0x0301, 0x1EAE},  // Ă + U+0301 = Ắ
    {0x0102, 0x0303, 0x1EB4},  // Ă + U+0303 = Ẵ
    {0x0102, 0x0309, 0x1EB2},  // Ă + U+0309 = Ẳ
    {0x0102, 0x0323, 0x1EB6},  // Ă + U+0323 = Ặ
    {0x0103, 0x0300, 0x1EB1},  // ă + U+0300 = ằ
    {0x0103, 0x0301, 0x1EAF},  // ă + U+0301 = ắ
    {0x0103, 0x0303, 0x1EB5},  // ă + U+0303 = ẵ
    {0x0103, 0x0309, 0x1EB3},  // ă + U+0309 = ẳ
    {0x0103, 0x0323, 0x1EB7},  // ă + U+0323 = ặ
    {0x0168, 0x031B, 0x1EEE},  // Ũ + U+031B = Ữ
    {0x0169, 0x031B, 0x1EEF},  // ũ + U+031B = ữ
    {0x01A0, 0x0300, 0x1EDC},  // Ơ + U+0300 = Ờ
    {0x01A0, 0x0301, 0x1EDA},  // Ơ + U+0301 = Ớ
    {0x01A0, 0x0303, 0x1EE0},  // Ơ + U+0303 = Ỡ
    {0x01A0, 0x0309, 0x1EDE},  // Ơ + U+0309 = Ở
    {0x01A0, 0x0323, 0x1EE2},  // Ơ + U+0323 = Ợ
    {0x01A1, 0x0300, 0x1EDD},  // ơ + U+0300 = ờ
    {0x01A1, 0x0301, 0x1EDB},  // ơ + U+0301 = ớ
    {0x01A1, 0x0303, 0x1EE1},  // ơ + U+0303 = ỡ
    {0x01A1, 0x0309, 0x1EDF},  // ơ + U+0309 = ở
    {0x01A1, 0x0323, 0x1EE3},  // ơ + U+0323 = ợ
    {0x01AF, 0x0300, 0x1EEA},  // Ư + U+0300 = Ừ
    {0x01AF, 0x0301, 0x1EE8},  // Ư + U+0301 = Ứ
    {0x01AF, 0x0303, 0x1EEE},  // Ư + U+0303 = Ữ
    {0x01AF, 0x0309, 0x1EEC},  // Ư + U+0309 = Ử
    {0x01AF, 0x0323, 0x1EF0},  // Ư + U+0323 = Ự
    {0x01B0, 0x0300, 0x1EEB},  // ư + U+0300 = ừ
    {0x01B0, 0x0301, 0x1EE9},  // ư + U+0301 = ứ
    {0x01B0, 0x0303, 0x1EEF},  // ư + U+0303 = ữ
    {0x01B0, 0x0309, 0x1EED},  // ư + U+0309 = ử
    {0x01B0, 0x0323, 0x1EF1},  // ư + U+0323 = ự
    {0x1EA0, 0x0302, 0x1EAC},  // Ạ + U+0302 = Ậ
    {0x1EA0, 0x0306, 0x1EB6},  // Ạ + U+0306 = Ặ
    {0x1EA1, 0x0302, 0x1EAD},  // ạ + U+0302 = ậ
    {0x1EA1, 0x0306, 0x1EB7},  // ạ + U+0306 = ặ
    {0x1EB8, 0x0302, 0x1EC6},  // Ẹ + U+0302 = Ệ
    {0x1EB9, 0x0302, 0x1EC7},  // ẹ + U+0302 = ệ
    {0x1ECC, 0x0302, 0x1ED8},  // Ọ + U+0302 = Ộ
    {0x1ECC, 0x031B, 0x1EE2},  // Ọ + U+031B = Ợ
    {0x1ECD, 0x0302, 0x1ED9},  // ọ + U+0302 = ộ
    {0x1ECD, 0x031B, 0x1EE3},  // ọ + U+031B = ợ
    {0x1ECE, 0x031B, 0x1EDE},  // Ỏ + U+031B = Ở
    {0x1ECF, 0x031B, 0x1EDF},  // ỏ + U+031B = ở
    {0x1EE4, 0x031B, 0x1EF0},  // Ụ + U+031B = Ự
    {0x1EE5, 0x031B, 0x1EF1},  // ụ + U+031B = ự
    {0x1EE6, 0x031B, 0x1EEC},  // Ủ + U+031B = Ử
    {0x1EE7, 0x031B, 0x1EED},  // ủ + U+031B = ử
};

// Each string is an ASCII letter followed by its Vietnamese variants.
const char* const foldTable[kFoldRows] = {
    "aàáạảãâầấậẩẫăằắặẳẵ", "AÀÁẠẢÃÂẦẤẬẨẪĂẰẮẶẲẴ", "eèéẹẻẽêềếệểễ", "EÈÉẸẺẼÊỀẾỆỂỄ",
    "iìíịỉĩ",             "IÌÍỊỈĨ",             "oòóọỏõôồốộổỗơờớợởỡ", "OÒÓỌỎÕÔỒỐỘỔỖƠỜỚỢỞỠ",
    "uùúụủũưừứựửữ",       "UÙÚỤỦŨƯỪỨỰỬỮ",       "yỳýỵỷỹ",             "YỲÝỴỶỸ",
    "dđ",                 "DĐ",
};

uint32_t utf8Decode(std::string_view seq) {
  if (seq.empty()) return 0;
  auto b = static_cast<unsigned char>(seq[0]);
  size_t n = seq.size();
  uint32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
  for (size_t i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(seq[i]) & 0x3F);
  return cp;
}

std::string utf8Encode(uint32_t cp) { return narrow(std::wstring(1, static_cast<wchar_t>(cp))); }

bool hasNonAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

bool isCombiningMark(uint32_t cp) { return cp >= 0x300 && cp <= 0x36F; }

uint32_t composeLetter(uint32_t base, uint32_t mark) {
  // U+0340 and U+0341 are the deprecated twins of grave and acute.
  if (mark == 0x340) mark = 0x300;
  if (mark == 0x341) mark = 0x301;
  for (const ComposeRow& r : composeTable)
    if (r.base == base && r.mark == mark) return r.composed;
  return 0;
}

std::string composeDiacritics(std::string_view s) {
  std::string out;
  size_t prevAt = std::string::npos;  // where the last output character starts
  uint32_t prev = 0;
  for (size_t i = 0; i < s.size();) {
    const size_t len = txt::charLen(s, i);
    // An incomplete last character is dropped.
    if (i + len == s.size() && !txt::wellFormedAt(s, i)) break;
    std::string_view ch = s.substr(i, len);
    i += len;
    uint32_t cp = utf8Decode(ch);
    if (len > 1 && isCombiningMark(cp) && prevAt != std::string::npos) {
      if (uint32_t c = composeLetter(prev, cp)) {
        out.resize(prevAt);
        out += utf8Encode(c);
        prev = c;  // a second mark may build on it: a + U+0302 + U+0301 = ấ
        continue;
      }
    }
    prevAt = out.size();
    out += ch;
    prev = cp;
  }
  return out;
}

char foldCharToAlnum(std::string_view ch) {
  if (ch.size() == 1) {
    char c = ch[0];
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return keep ? c : 0;
  }
  // Only a whole letter is looked up: the start of one would match inside
  // a row.
  if (ch.empty() || !txt::wellFormedAt(ch, 0) || txt::charLen(ch, 0) != ch.size()) return 0;
  for (const char* row : foldTable)
    if (std::string_view(row).find(ch) != std::string_view::npos) return row[0];
  return 0;
}
