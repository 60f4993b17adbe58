// The match chat log's pieces: a chat line as coloured text, the block
// filter, wrapping into display rows and drawing a row in the pixel font.
#pragma once
#include <string>
#include <vector>

#include "records/records.h"
#include "gfx/gfx.h"

struct ChatSeg {
  std::string text;
  Color colour;
};
struct ChatLogRow {
  std::string icon;  // a sheet name, or empty
  std::vector<ChatSeg> segs;
};

// A line from a blocked sender (never a system line).
bool chatIsBlocked(const ChatLine& line);
// The line's text and colour (always one segment).
std::vector<ChatSeg> chatLineSegments(const ChatLine& line);
// Wraps the segments into rows of at most 442 px (continuation rows start
// with six spaces), the first row carrying the icon; appends them to out.
// With maxRows, no more rows than that, the last ending in "…" when the
// segments go on past it; `more` says the segments were held from a longer
// text, which then ends in "…" too.
void wrapChatLine(const std::vector<ChatSeg>& segs, const std::string& icon, std::vector<ChatLogRow>& out,
                  size_t maxRows = 0, bool more = false);
// Draws one row at x 25 (37 after its icon).
void drawChatLine(const ChatLogRow& row, int y);
// A loudspeaker line of the room chat.
bool isSpeakerLine(const ChatLine& line);
// The match log's rows this frame: up to 3 loudspeaker rows, then the
// newest ordinary rows, 5 in all. Each line is wrapped once, when it first
// shows, into at most 8 rows.
void matchChatRows(uint32_t now, std::vector<ChatLogRow>& pinned, std::vector<ChatLogRow>& rows);
// The end of an input line that fits in maxW pixels of the pixel font: whole
// characters are dropped from its start, never part of one.
std::string chatInputTail(std::string text, int maxW);
