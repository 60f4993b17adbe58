// The account dialogs: new account (Dialog::NewAccount) and the
// forgotten-password note (ForgotPassword) of the login screen; change
// password (ChangePassword), rename (RenameCharacter), emote slot
// (EmotionSlot), birthday (Birthday) and find player (FindPlayer) of the
// personal info panel.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "json.h"
#include "ui/ui.h"
#include "text_util.h"

struct HttpJob;

// ---- password and rename -----------------------------------------------------
void drawPassModal();
void drawNickModal();

// ---- emote slot ----------------------------------------------------------------
struct EmoWords {
  int32_t slot = 0;
  int32_t page = 0;
  std::string code;     // the chosen emote, "" = none
  uint32_t chosenAt = 0;  // start of the preview
};
extern EmoWords emoWords;
extern TextField emoWordsField;
// The short name and situation of slot i (0-7); "" outside.
const char* emoSlotName(int32_t i);
const char* emoSlotSituation(int32_t i);
// Fills the editor from the profile's slot i and opens the dialog.
void emoSlotOpen(int32_t slot);
// The frame of a "seq" list t ms into the preview, clamped into 0 … n − 1.
int emoPreviewFrame(const json& seq, uint32_t t, int n);
void emoSlotDraw();

// ---- birthday and find player ----------------------------------------------------
// Days month m (1-12) allows; February always 29.
int32_t birthDaysIn(int32_t month);
void birthdayDraw();
void findPlayerDraw();

// A text drawn like Gfx::text, a size or two smaller when the font is wider
// than maxW at this one, and cut when even that is too wide.
void accountText(const std::string& text, int x, int y, int size, Color c, bool bold, int align, int maxW,
                 bool shadow);

