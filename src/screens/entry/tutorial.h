// The novice course: its shared record, the pages drawn over the channel
// select and the lobby, the lessons over the training match, and the two
// quest claims that record the course on the server.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"
#include "input/input.h"

// The course's record; every field zero when no course runs.
struct TutRecord {
  // 0 idle, 1 welcome, 2 story, 3 choice, 4 opening the training ground,
  // 5 lessons in the training match, 6 completion page.
  int32_t state = 0;
  int32_t page = 0;    // story page 0-3
  int32_t lesson = 0;  // lesson 0-7
  bool started = false;  // a course began in this run: no second automatic start
  bool replay = false;   // started from the help dialog
  uint32_t stateAt = 0;   // the course's start, later the training match's end
  uint32_t lessonAt = 0;  // the current lesson's start
  uint32_t openAt = 0;    // the last launch step (channel join or room request)
  bool roomAsked = false;
  bool botsAsked = false;
  int32_t startBombs = 0, startPower = 0, startSpeed = 0;  // the player's counters when the lessons began
  bool statsTaken = false;  // the start counters and startNeedles were taken
  bool trapped = false;     // lesson 6 saw the player in a bubble
  bool retry = false;       // lesson 6 saw an escape without a needle
  int32_t startNeedles = 0;
  json gift;                // the starter gift: [{"cid", "n"}, ...]
  bool tut2Claimed = false;
  bool inputCaptured = false;  // the page on show takes the whole input
};
extern TutRecord TUT;

// The training room's name.
inline constexpr const char* kTutorialRoom = "__tutorial";

// The profile's "tut" as an integer, 2 when it is missing or not a number.
int64_t tutProfileStep();
// Claims a course quest ("__tut1" or "__tut2") and takes the reply.
void tutClaim(const std::string& id);
// What a claim's reply changes: the profile, the gift and its notice.
void tutClaimReply(const json& reply);
// "3 Kim + 1 Khiên" for [{"cid":"needle","n":3},{"cid":"shield","n":1}].
std::string tutGiftText(const json& gift);

// The lessons' origin: the screen position of the map's top-left cell.
struct TutOrigin {
  int x = 20, y = 41;
};
TutOrigin tutOrigin();
// Box cells (columns 6-8) still standing on row 6 of the map.
int tutBoxCount();
// One frame of the lessons (state 5), drawn over the match.
void tutLessonsFrame(uint32_t now);
// The lessons' skip button: the room is left for the lobby.
void tutSkipToLobby();

// The novice course's step of the frame: the automatic start, the launch of
// the training ground (one step a frame) and the input kept from the scene
// while a course page shows.
void tutorialAutoStart();
// Starts novice course n (0 the automatic start, 1 from the help dialog).
void tutStart(uint8_t n);
// Joins the first open channel of tab "free", else "novice", that has room;
// sends nothing when there is none.
void channelList();
