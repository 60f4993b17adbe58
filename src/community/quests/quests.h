// The daily quests: their record and requests, the quest panel and the
// pieces every quest screen shares (the built-in illustrated daily quests,
// the claim button, the reset countdown and word-wrapped text).
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "json.h"

// The daily quests and the quest panel's position.
struct QuestsState {
  json data;             // {"daily": [...], "day": ...}; null until loaded
  uint32_t stamp = 0;    // ticks at which data was stored; base of "resetIn"
  int32_t selected = 0;  // the panel's selected quest, an index into "daily"
  int32_t page = 0;      // the panel's page, 11 quests a page
};
extern QuestsState quests;

// Claims the rewards of finished quests or missions, one id after another.
void claimQuests(const std::vector<std::string>& ids);
// Daily quests and achievements done and not yet claimed.
extern int32_t dailyClaimable, questClaimableAch;
// Recounts dailyClaimable and questClaimableAch from quests.data.
void questCountClaimable();

// Logged in: asks for the daily quests (GET "/api/quests"); else nothing.
void questsLoad();

// The server's "quest_done" event: quests completed.
void onQuestDone(const json& ev);

extern std::set<std::string> questSeen;  // ids of the daily quests looked at
extern std::string questSeenKey;         // myName + "|" + the quests' day
// "quest_seen.txt" beside the saved session; "" without a data folder.
std::string questSeenPath();
// Makes questSeen match the current user and day, reading the file once per key.
void questSeenLoad();

// One built-in illustrated daily quest.
struct QuestArt {
  const char* id;
  const char* listSprite;  // its row in the panel's list
  const char* preview;     // background, under "sprites/"
  int32_t kind;            // 1 mission card, 2 attendance board, 3 fruit board
  const char* mission;     // mission picture (kind 1), under "sprites/"
  const char* icon;        // stamp icon sheet (kind 1)
  int32_t stampCount;
  int32_t stampX[5];       // stamp slots from the card's left edge
  Color descColor;
  Color progColor;
};

// The record of a built-in illustrated quest id, or null.
const QuestArt* questArtOf(const std::string& id);
// The character whose name marks the third art set's files.
extern const char* const kQuestHeroName;

// The claim button of quest q in the box (x, y, 87, 26).
void questClaimButton(const json& q, int x, int y);
// "Làm mới sau hh:mm:ss" from "resetIn" counted from quests.stamp.
std::string questResetText();
// Seconds left until the daily reset, never below 0.
int64_t questResetSeconds();
// Draws text word-wrapped at size 12; returns the lines drawn.
int drawWrappedLines(const std::string& text, int x, int y, int width, Color color, int lineStep, int maxLines);

// Text drawn in `outline` at every offset of a ring (radius² 1, 2, 5 or 10),
// then in `fill`; bold, align as Gfx::text, no shadow.
void drawRingText(const std::string& text, int x, int y, int size, int ringR2, Color outline, Color fill,
                  int align = 1, int maxW = 0);
// A ring text at the largest size from `size` down to 11 that fits maxW.
void drawFittedText(const std::string& text, int x, int y, int size, int maxW, int ringR2, Color outline, Color fill,
                    int align = 1);
// The largest size from `size` down to 11 whose bold width fits maxW, else 10.
int questFitSize(const std::string& text, int size, int maxW);

// The illustrated card of quest q with its record at the corner (x, y).
void drawQuestArt(const json& q, const QuestArt& art, int x, int y);
// The attendance board of the card at (x, y), after its background.
void drawAttendance(const json& q, int x, int y);
// The quest panel (Panel::Quests), one frame.
void questDraw();
