// Typed text into the focused edit box: key presses, input-method
// compositions and commits, the duplicate-commit guard, clipboard paste and
// the repair of SDL text input when it stops delivering characters.
#include <SDL2/SDL.h>

#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "text_util.h"

std::string imeText;
std::string keyEcho;
bool keyEchoValid = false;
bool keySinceText = false;
char lastKeyChar = 0;
bool lastKeyBackspace = false;
std::vector<TextSwap> textSwaps;
std::string dropText;
uint32_t dropTextUntil = 0;
bool imeNoticeShown = false;
TextField* lastFocus = nullptr;
int32_t textRestarts = 0;
int32_t textMisses = 0;
std::string missedText;
bool textOffLogged = false;
std::string pumpKeyText;
std::string pumpFallbackText;
int32_t pumpKeyCount = 0;
bool pumpTextSeen = false;

TextField* imeRectOwner = nullptr;
SDL_Rect imeRectPos{};

void placeImeRect(const TextField& f, const SDL_Rect& r) {
  if (focusField != &f || canvasRect.w <= 0) return;
  if (imeRectOwner == &f && imeRectPos.x == r.x && imeRectPos.y == r.y) return;
  SDL_Rect w{canvasRect.x + r.x * canvasRect.w / 800, canvasRect.y + r.y * canvasRect.h / 600,
             r.w * canvasRect.w / 800, r.h * canvasRect.h / 600};
  SDL_SetTextInputRect(&w);
  imeRectOwner = focusField;
  imeRectPos = r;
}

namespace {

constexpr uint16_t kCtrlOrCmd = 0x0CC0;
constexpr uint16_t kShift = 0x0003;
constexpr uint16_t kAlt = 0x0300;
constexpr uint16_t kCaps = 0x2000;
constexpr uint32_t kDropWindowMs = 600;

const char* const kImeNotice =
    "Bộ gõ tiếng Việt đang bật: ô tài khoản / mật khẩu nhận theo phím gõ (không dấu).";

// Account and password boxes take the plain keys; the composed spelling is
// kept aside in `composed`.
bool filtered(const TextField& f) { return f.password || f.alnumOnly || f.userName; }

void noteImeNotice() {
  if (imeNoticeShown) return;
  imeNoticeShown = true;
  showNotice(kImeNotice);
}

void clearComposition() {
  imeText.clear();
  keyEcho.clear();
  keyEchoValid = false;
}

void restartTextInput() {
  SDL_StopTextInput();
  SDL_StartTextInput();
  imeRectOwner = nullptr;
  ++textRestarts;
}

// The first occurrence of each raw text at or after the search position is
// replaced by its composed text; the position carries over between pairs.
std::string applySwaps(std::string s, const std::vector<TextSwap>& swaps) {
  size_t pos = 0;
  for (const TextSwap& sw : swaps) {
    size_t at = s.find(sw.raw, pos);
    if (at == std::string::npos) continue;
    s.replace(at, sw.raw.size(), sw.composed);
    pos = at + sw.composed.size();
  }
  return s;
}

void onEditing(const char* text) {
  bool wasEmpty = imeText.empty();
  imeText = text ? text : "";
  if (focusField && filtered(*focusField)) {
    if (!imeText.empty() && wasEmpty) {
      keyEchoValid = keySinceText && lastKeyChar != 0;
      keyEcho = keyEchoValid ? std::string(1, lastKeyChar) : std::string();
    } else if (!imeText.empty()) {
      if (keySinceText) {
        if (lastKeyChar != 0 && !lastKeyBackspace)
          keyEcho += lastKeyChar;
        else
          keyEchoValid = false;
      }
    } else {
      keyEcho.clear();
      keyEchoValid = false;
    }
    if (hasNonAscii(imeText)) noteImeNotice();
  }
  keySinceText = false;
  pumpTextSeen = true;
}

void onCommitted(const char* text) {
  std::string t = text ? text : "";
  // The input method may deliver again what commitPendingText applied.
  if (!dropText.empty()) {
    if (nowTicks() >= dropTextUntil) {
      dropText.clear();
    } else {
      bool again = dropText == t;
      dropText.clear();
      if (again) {
        keySinceText = false;
        pumpTextSeen = true;
        return;
      }
    }
  }
  // Compose the diacritics; a letter-filtered box gets the keys that were typed, and remembers the swap.
  std::string c = composeDiacritics(t);
  bool filt = focusField && filtered(*focusField);
  if (filt && !imeText.empty() && keyEchoValid && !keyEcho.empty() && hasNonAscii(c)) {
    // The punctuation or space that ended the word was typed as itself.
    size_t n = c.size();
    while (n > 0) {
      auto b = static_cast<unsigned char>(c[n - 1]);
      bool alnum = (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
      if (b >= 0x80 || alnum) break;
      --n;
    }
    std::string raw = keyEcho + c.substr(n);
    textSwaps.push_back({raw, c});
    in.text += raw;
  } else {
    in.text += c;
  }
  // Tell the player once that this box takes no accented letters.
  if (filt && hasNonAscii(c)) noteImeNotice();
  clearComposition();
  keySinceText = false;
  pumpTextSeen = true;
}

}  // namespace

char keyChar(int32_t keyCode, uint16_t mod) {
  if (mod & kCtrlOrCmd) return 0;
  bool shift = (mod & kShift) != 0;
  if (keyCode >= 'a' && keyCode <= 'z') {
    bool capital = shift != ((mod & kCaps) != 0);
    return static_cast<char>(capital ? keyCode - 'a' + 'A' : keyCode);
  }
  if (mod & kAlt) return 0;
  if (keyCode >= SDLK_KP_1 && keyCode <= SDLK_KP_9) return static_cast<char>('1' + (keyCode - SDLK_KP_1));
  if (keyCode == SDLK_KP_0) return '0';
  if (shift) return 0;
  if (keyCode >= 32 && keyCode <= 126) return static_cast<char>(keyCode);
  return 0;
}

void textFrameReset() {
  textSwaps.clear();
  pumpKeyText.clear();
  pumpFallbackText.clear();
  pumpKeyCount = 0;
  pumpTextSeen = false;
}

void textKeyNote(int32_t keyCode, uint16_t mod) {
  lastKeyChar = keyChar(keyCode, mod);
  lastKeyBackspace = keyCode == SDLK_BACKSPACE;
  keySinceText = true;
  if ((mod & kCtrlOrCmd) || keyCode < 32 || keyCode > 126) return;
  if (lastKeyChar != 0) pumpKeyText += lastKeyChar;
  ++pumpKeyCount;
  if (!SDL_IsTextInputActive() && lastKeyChar != 0) pumpFallbackText += lastKeyChar;
}

void textEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_TEXTEDITING:
      onEditing(e.edit.text);
      break;
    case SDL_TEXTEDITING_EXT:
      onEditing(e.editExt.text);
      SDL_free(e.editExt.text);
      break;
    case SDL_TEXTINPUT:
      onCommitted(e.text.text);
      break;
    default:
      break;
  }
}

void textFocusGained() {
  clearComposition();
  keySinceText = false;
  restartTextInput();
}

void textInputUpkeep() {
  if (focusField && !SDL_IsTextInputActive()) {
    // Text input went off under a focused box: what the keys gave is
    // inserted so the press is not lost.
    SDL_StartTextInput();
    imeRectOwner = nullptr;
    in.text += pumpFallbackText;
    ++textRestarts;
    if (!textOffLogged) {
      textOffLogged = true;
      bootLog("gõ chữ: ô đang chọn mà bộ nhập chữ tắt -> bật lại");
    }
    textMisses = 0;
    missedText.clear();
  } else if (focusField) {
    // One silent frame can be an input method thinking; two in a row
    // mean text input is stuck.
    if (pumpTextSeen) {
      textMisses = 0;
      missedText.clear();
    } else if (pumpKeyCount > 0) {
      missedText += pumpKeyText;
      if (textMisses++ > 0) {
        restartTextInput();
        clearComposition();
        in.text += missedText;
        // Only the count: the characters may be a password.
        bootLog("gõ chữ: " + std::to_string(textMisses) +
                " lần bấm phím chữ không ra chữ -> dựng lại ô nhận chữ, bù [" +
                std::to_string(missedText.size()) + " ký tự]");
        textMisses = 0;
        missedText.clear();
      }
    }
  } else {
    // No box has focus: text input rests.
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    textMisses = 0;
    missedText.clear();
  }
}

namespace {

// Puts this frame's text into one box.
void pumpInto(TextField* f) {
  // The typed text, with the clipboard pasted on Ctrl+V.
  std::string input = in.text;
  for (int32_t k : in.keys) {
    if (k != SDLK_v || !(in.mod & kCtrlOrCmd)) continue;
    if (char* clip = SDL_GetClipboardText()) {
      input += clip;
      SDL_free(clip);
    }
  }
  if (input.empty()) return;
  // Assigning `text` from outside starts `composed` afresh.
  bool filt = filtered(*f);
  std::string shadow;
  if (filt) {
    if (f->composedBase != f->text) f->composed = f->text;
    shadow = applySwaps(input, textSwaps);
  }
  insertText(*f, f->text, input);
  // The composed spelling obeys the box's length and space rules but no
  // letter filter.
  if (filt) {
    TextField plain = *f;
    plain.alnumOnly = false;
    plain.userName = false;
    insertText(plain, f->composed, shadow);
    f->composedBase = f->text;
  }
}

}  // namespace

void textPump() {
  // A composition belongs to the box it was typed into.
  if (focusField != lastFocus) {
    clearComposition();
    lastFocus = focusField;
  }
  // Only the focused box takes text.
  TextField* f = focusField;
  if (!f) return;
  // Enter sends what was still being composed.
  if (in.enter && !imeText.empty()) commitPendingText(f);
  pumpInto(f);
}

void dropComposition() {
  if (imeText.empty() && keyEcho.empty()) return;
  imeText.clear();
  keyEcho.clear();
  keyEchoValid = false;
  SDL_ClearComposition();
}

void commitPendingText(TextField* box) {
  if (!box || imeText.empty()) return;
  std::string pending = imeText;
  // The composed text; the frame's swaps are set aside.
  std::string c = composeDiacritics(imeText);
  std::vector<TextSwap> savedSwaps = std::move(textSwaps);
  textSwaps.clear();
  // A letter-filtered box gets the keys that were typed.
  if (filtered(*box) && keyEchoValid && !keyEcho.empty() && hasNonAscii(imeText)) {
    textSwaps.push_back({keyEcho, c});
    c = keyEcho;
  }
  clearComposition();
  // Run the pump on this box alone, then put the frame's input back.
  std::string savedText = std::move(in.text);
  std::vector<int32_t> savedKeys = std::move(in.keys);
  in.text = c;
  in.keys.clear();
  pumpInto(box);
  in.text = std::move(savedText);
  in.keys = std::move(savedKeys);
  textSwaps = std::move(savedSwaps);
  // The input method may send the same text again a moment later; it is dropped then.
  dropText = pending;
  dropTextUntil = nowTicks() + kDropWindowMs;
}

void setFieldText(TextField& f, std::string_view text, TextLimit own) {
  f.text.assign(txt::firstChars(text, own.chars, own.bytes));
}

void insertText(const TextField& box, std::string& target, const std::string& input) {
  uint64_t count = txt::charCount(target);
  bool foldAll = box.alnumOnly;
  bool foldWide = box.alnumOnly || (box.userName && !box.password);
  for (size_t i = 0; i < input.size();) {
    auto lead = static_cast<unsigned char>(input[i]);
    const size_t len = txt::charLen(input, i);
    // What is not well-formed is not text: kept in a box it would make the
    // message that later carries the box's text impossible to encode.
    const bool bad = !txt::wellFormedAt(input, i);
    std::string_view ch(input.data() + i, len);
    i += len;
    // Backspace removes the last character.
    if (lead == 0x08) {
      if (!target.empty()) {
        target.resize(txt::lastCharStart(target));
        --count;
      }
      continue;
    }
    if (bad) continue;
    // A combining mark joins the letter before it.
    if (len > 1 && !target.empty()) {
      uint32_t cp = utf8Decode(ch);
      if (isCombiningMark(cp)) {
        size_t at = txt::lastCharStart(target);
        uint32_t letter = composeLetter(utf8Decode(std::string_view(target).substr(at)), cp);
        if (letter != 0) {
          target.resize(at);
          if (foldWide) {
            if (char a = foldCharToAlnum(utf8Encode(letter)))
              target += a;
            else
              --count;
          } else {
            target += utf8Encode(letter);
          }
          continue;
        }
      }
    }
    // Control characters never, and spaces only where the box takes them.
    if (len == 1 && (lead < 32 || lead == 127)) continue;
    if (len == 1 && lead == ' ' && box.noSpace) continue;
    // Folded to plain letters and digits, or kept as typed, within the box's length.
    if (foldAll || (foldWide && len > 1)) {
      char a = foldCharToAlnum(ch);
      if (a != 0 && count < box.maxLen) {
        target += a;
        ++count;
      }
    } else {
      if (count >= box.maxLen) break;  // the rest of the input is lost
      target += ch;
      ++count;
    }
  }
}
