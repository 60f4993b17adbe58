// The couple: the couple dialog, the couple page and the couple events.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "records/records.h"
#include "ui/ui.h"

// The proposal's name (16) and letter (100), the ring's name (12), the
// page's self-introduction (30) and couple note (40).
extern TextField coupleNameField, coupleLetterField, ringNameField, coupleIntroField, coupleNoteField;
// Asks for the couple information and the partner's record (logged in only).
void coupleInfo();
// Opens the couple dialog in its list mode with these lines.
void openCoupleList(const std::vector<std::string>& lines);
// Opens the couple dialog on the next proposal not yet asked about, when
// nothing else is open and the player is single.
void coupleIncomingPrompt();
// POST "/api/couple" {"op", "name", "msg"}; `done` runs only on success,
// every refusal shows one notice.
void coupleSend(const std::string& op, const std::string& name, const std::string& msg,
                std::function<void(const json&)> done);
// Dialog::Couple: the couple dialog in couple.mode.
void drawCoupleDlg();

// Opens the couple dialog (Dialog::Couple) in a mode for a player.
void openCoupleDlg(int mode, const std::string& name);

// The couple page of the personal-info screen at (x, y).
void drawCoupleTab(int x, int y);

// A couple event ("cp_…" kind of "friend_event") from `name`.
void onCoupleEvent(const std::string& kind, const std::string& name);
