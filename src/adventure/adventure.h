// Adventure mode.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "json.h"

// Boxes the automatic pick has already asked for.
extern std::set<int32_t> rqBoxAsked;
// The level of hero 6 (second) or hero 5; 0 while that hero is not created.
int32_t rqHeroLv(bool second);
// The pick dialog's OK: the marked hero becomes the current one, or the
// dialog just closes when it already is.
void rqqPickOk();
// The display name of hero 5 or 6.
const char* rqHeroName(int32_t hero);
// The quest board's word wrap at size 11: newlines honoured, runs of spaces
// dropped, at most `most` lines (the board's story shows 11, its mission 2).
std::vector<std::string> rqqWrap(const std::string& text, int width, size_t most = 11);
// ---- the hero screen --------------------------------------------------------

// The hero screen: stats, equipment, shortcut slots and the four tabs; one
// frame, drawn and acted on. Its two dialogs and the dragged icon are
// drawn after it, each in its own turn of the frame's input.
void rqDrawIn();
void rqDrawStrengthenDialog();
void rqDrawSkillListDialog();
void rqDrawDragIcon();
// The bag tab of the hero screen (the arguments are unused).
void rqDrawItemTab(int, int);
// True when uid is a piece the hero wears.
bool rqIsEquipped(uint64_t uid);
// Opens the delete question for a piece (uid) or a stack (uid 0, item sn),
// or tells on the message line why it cannot.
void rqDelAskOpen(uint64_t uid, int sn);
// The delete request's reply: uid, sn and n as sent, name as the question showed it.
void rqDelReply(uint64_t uid, int sn, int n, const std::string& name, const json& reply);
// Writes the adventure message line.
void rqSay(const std::string& text);
// The delete question's count field.
struct TextField;
extern TextField rqDelAsk;
// The sprite of skill kind 0..9, "" for others.
std::string rqSkillIcon(int sid);
// The lines describing a skill: mode 0 the skill tab's detail, mode 1 adds
// the current level's effect (tooltips and the all-skills dialog).
std::vector<std::string> rqSkillLines(const json& skill, int mode);
// The effect text of one level of a skill kind, "" when there is none.
std::string rqSkillLevelText(int sid, int level);
// The shortcut slots of the hero screen; active false draws them inert.
// The two ints are unused.
void rqKeySlots(int, int, bool active);
// Puts a field item (kind 1) or a skill (kind 0) on the first free shortcut slot.
void rqScPut(int kind, uint32_t sn);
// The skill tab's body and the all-skills dialog.
void rqDrawSkillTab();
void rqDrawSkillList();
// The strengthen and repair dialog over the hero screen.
void rqDrawStrengthen();
// Another player's equipment, as the waiting room's player menu opened it.
struct RqView {
  bool open = false;      // the view is shown
  bool loading = false;   // its request is in flight
  std::string id;         // the viewed player's id
  std::string name;       // the viewed player's name when it was opened
  std::string err;        // the error text shown instead of the equipment
  json data;              // the server's "view" object
  uint32_t openedAt = 0;  // ticks when the request went out
};
extern RqView rqView;

// The stage's reward boxes, the quest board and another player's
// equipment view in the waiting room; each draws while its state says so.
void rqBoxDraw();
// The letter mark ("SS" … "D", "-") of row `row` of the reward boxes' "rk".
std::string rqRankMark(int row);
void rqqDraw();
void ruvDraw();
// The viewed experience in per-mille of its level (1000 when the level has no span).
int64_t rqExpPerMille(const json& view);
// One of the adventure windows is open (result boxes, equipment view,
// my-info window, quest board, hero introduction or selection).
bool rqWindowsOpen();


struct MegaLine;
// A megaphone line as shown: "sender: text", or the text alone.
std::string speakerLineText(const MegaLine& line);

// One adventure item cell: icon, level, grade, count, selection frame.
void rqDrawLevel(SDL_Rect cell, int64_t sn, const json* entry, int64_t count, bool selected, bool dim);
// Digit sprites of the gear viewer, 9 pixels apart from x on its bar line.
void rqDrawDigits(const std::string& text, int x);


// ---- dialogs over every scene -----------------------------------------------

// The adventure my-info dialog kept blind under the dialogs covering it,
// the item delete question, the hero introduction and the hero selection.
void drawRqMyInfo();
void rqDelDraw();
void rqIntroDraw();
void rqqPickDraw();

// ---- entering the adventure channel -----------------------------------------


// An adventure overlay holds the input (the modal layer leaves it alone).
bool isInputBlocked();

// ---- openers of the adventure screens ----------------------------------------

// The global bar's quest (0) or item (1) button in the adventure context.
void rqqEnter(int32_t tab);
// Opens the quest board with its most urgent quest selected, or (1) the
// equipment screen.
void rqqOpenTab(int32_t tab);
// Opens the adventure equipment screen and loads what it lacks.
void rqOpen();
// How pressing a quest of status `st` is: 0 most, 9 never preselected.
int questUrgency(const json& st);

// ---- another player's equipment and the adventure bag ---------------------

// Requests a room player's adventure equipment into rqView.
void ruvOpen(const std::string& pid, const std::string& name);
// The reply to ruvOpen's request for pid.
void ruvReply(const std::string& pid, const json& reply);
// The adventure bag entry whose "u" is u, or nullptr.
const json* bagEntryOf(int64_t u);

// ---- the stage's reward boxes ------------------------------------------------

// "rpg_boxes": the adventure reward boxes offered after a stage.
void onRpgBoxes(const json& ev);
// "rpg_box_open": a player opened one of the reward boxes.
void onRpgBoxOpen(const json& ev);
