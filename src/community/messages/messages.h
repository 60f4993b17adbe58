// What one player sends another: whispers, mail, friend requests and room
// invitations.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "records/records.h"
#include "ui/ui.h"

// Opens the whisper dialog with this player (guests get a notice).
void openWhisper(const std::string& name);
// Dialog::Whisper: the whisper dialog with pmTo, and its input line.
void pmDraw();
extern TextField pmField;

// Dialog::Mail: the mail window.
void noteDraw();
// Its delete-all question over it, while open.
void noteDeleteAllDraw();
// Resets the mail window to its received page with empty fields.
void noteResetWindow();
// "day/month hour:minute" of a Unix time in local time; "" for 0 or less.
std::string formatMailDate(int64_t unixSeconds);

// Whisper conversations by partner name, oldest first (at most 60 lines each).
extern std::map<std::string, std::vector<ChatLine>> pmLog;
// Unread whispers by partner name.
extern std::map<std::string, int32_t> pmUnread;
// The sender of the last received whisper.
extern std::string pmFrom;
// The pending room invitation {"from", "code"} that the invitation question reads.
extern json invite;

// Sends a notes operation (POST "/api/notes"); the reply goes through
// onNotes, then to `done` when one is given.
void noteReq(const json& body, std::function<void(const json&)> done);
// Applies a notes reply (list, unread count, price, capacity).
void onNotes(const json& reply);

// Server events of whispers, the megaphone, invitations and mail:
void onPm(const json& ev);        // "pm": a whisper
void onMega(const json& ev);      // "mega": a megaphone message
void onInvite(const json& ev);    // "invite": an invitation into a room
void onNoteNew(int n);            // "note_new": n new mail notes

// Sends {"t":"friend","op","name"} (logged in only).
void friendSend(const std::string& op, const std::string& name);
// Opens the friend popup for a friend-list entry at (x, y); an entry
// without a name opens nothing.
void friendMenuOpen(const json& entry, int x, int y);

// Invites a player into the current waiting room.
void sendInvite(const std::string& name);
