// Entry, update and tutorial screens.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "shell/ui/ui.h"

struct Sheet;
struct HttpJob;

extern TextField loginUserField, loginPwField;

// Frame i of a sheet stretched into (x, y, w, h) at alpha 245; nothing for
// a null sheet or a missing frame.
void drawSlice(Sheet* sheet, int frame, float x, float y, float w, float h);

// Scene 0: the login screen.
void sceneLogin();
// Scene 1: channel and mode selection.
void sceneChannel();
// Scene 6: the data updater.
void sceneUpdate();
// The updater's state back to its first step (step, jobs, texts, files,
// position and counters).
void updaterReset();
// The novice course drawn over the scene.
void tutorialOverlay();

// ---- login, channel select and their title look ---------------------------

// The login request in flight, its one retry, or the new-account dialog's
// registration; empty when idle.
extern std::shared_ptr<HttpJob> loginJob;
// The other spelling of the password, tried once after a credentials error.
extern std::string loginAltPassword;
// The user name as it was when the last login was sent.
extern std::string loginSentUser;

// One channel tab: its key in the channel list, the suffix of its sprites
// and the line that describes it.
struct ChannelTab {
  const char* key;
  const char* suffix;
  const char* description;
};
// The five tabs in order; the hero tab replaces the first one when shown.
extern const ChannelTab channelTabs[5];
extern const ChannelTab heroTab;
extern bool hcMode;                          // the carousel shows the picture game
extern uint32_t modeSwitchAt;                // ticks of the last mode switch, 0 = never
extern uint32_t channelListAt;               // ticks of the last channel-list request
extern std::map<std::string, int> channelPage;  // page shown per tab key

// The animated sky of the entry screens over the whole canvas.
void drawSkyBackdrop();
// The outlined game title centred on x with its top at y, and its subtitle.
void drawTitleLogo(int x, int y, int size);
// The part (srcX, srcY, w, h) of a sheet's frame 0 placed at (dstX, dstY).
void drawSheetPart(const char* sheet, int srcX, int srcY, int w, int h, int dstX, int dstY);
// One band (rows srcY to srcY + h) of a 322-pixel sprite widened to 460
// pixels at x 170.
void drawWideStrip(const char* sheet, int srcY, int h, int dstY);
// Two outlined texts side by side centred as a pair on x 400; the second white.
void drawOutlinedPair(const Color* outline, const std::string& first, Color firstColour, const std::string& second,
                      int y, int size);
