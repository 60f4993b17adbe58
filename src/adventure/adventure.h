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

// The adventure request layer's state.
struct RqState {
  bool busy = false;       // an adventure request is in flight; new ones are dropped
  bool open = false;       // the adventure info panel is shown
  bool boxOpen = false;    // the stage's reward boxes are shown
  json boxMsg;             // the last "rpg_boxes" message; its "boxes" follow "rpg_box_open"
  uint32_t boxAt = 0;      // ticks when the boxes arrived
  uint32_t boxShownAt = 0; // ticks of the box screen's first frame, 0 until drawn
  int32_t boxMine = -1;    // the box the local player holds, -1 none
  bool boxAuto = false;    // the automatic pick is settled (done or not needed)
  json rpg;                // hero data ("hero", "hero_lv", "bag" …), replaced by every adventure reply
  json cat;                // the item catalogue, null until the first reply that carries one
  uint32_t catAt = 0;      // ticks the catalogue was last asked for or received
  std::string msg;         // the adventure message line: last error, or a screen's success text
  uint32_t msgAt = 0;      // ticks msg was written
  // The equipment screen (open while open).
  bool delOpen = false;         // the delete question is shown
  bool strengthenOpen = false;  // the strengthen dialog is shown
  int32_t tab = 0;              // 0 info, 1 decoration, 2 items, 3 skills
  int32_t bagPage = 0;
  uint64_t selUid = 0;          // unique id of the selected bag piece, 0 a stack or nothing
  int32_t selSn = 0;            // item number of the selected item, 0 none
  int32_t selSlot = -1;         // selected equipment slot, -1 none
  // The delete question.
  uint64_t delUid = 0;          // the piece to delete, 0 for a stack
  int32_t delSn = 0;            // its item number
  int32_t delCount = 0;         // how many: 1 for a piece, the chosen part of a stack
  uint32_t delAt = 0;           // ticks the question opened
  // The strengthen dialog.
  uint64_t upUid = 0;           // the piece chosen, 0 none
  int32_t upKind = 0;           // 0 ordinary, 1 special gems
  int32_t upLogic = 0;          // 0 strengthen, 1 repair
  bool upProtect = false;       // spend a blessing gem
  int32_t upPage = 0;           // page of the piece list
  json upRes;                   // the last result, null none
  uint32_t upResAt = 0;         // ticks the result arrived
};
extern RqState rqState;
// Boxes the automatic pick has already asked for.
extern std::set<int32_t> rqBoxAsked;
// The hero panel and hero pick state.
struct RqHero {
  int32_t next = 0;         // what opens after a hero is picked (2: adventure channel entry)
  bool boardOpen = false;   // the quest board is shown
  bool introOn = false;     // the new-hero introduction runs
  bool pickOpen = false;    // the hero selection is shown
  json rpgq;                // quests, skills and heroes of the last reply that carried them
  int32_t boardSel = 0;     // quest selected on the board, 0 none
  int32_t boardScroll = 0;
  int32_t pickSel = 0;      // hero marked in the pick dialog: 0 hero 5, 1 hero 6
  bool pickStay = false;    // nothing opens after the pick (opened to switch heroes)
  int32_t introStep = 0;    // page of the introduction, 0-3
  uint32_t introAt = 0;     // ticks the introduction started
  std::string introBgm;     // the music to play again after the introduction
  int32_t selSkill = -1;    // selected skill of the skill tab, -1 none
  int32_t dragKind = -1;    // a drag toward a shortcut slot: -1 none, 0 skill, 1 item
  int32_t dragSn = 0;       // the dragged skill or item number
  int32_t dragSid = -1;     // the dragged skill's id, -1 for items
  bool skillListOpen = false;  // the all-skills dialog is shown
  int32_t skillListPage = 0;
};
extern RqHero rqHero;
// The level of hero 6 (second) or hero 5; 0 while that hero is not created.
int32_t rqHeroLv(bool second);
// The pick dialog's OK: the marked hero becomes the current one, or the
// dialog just closes when it already is.
void rqqPickOk();
// The display name of hero 5 or 6.
const char* rqHeroName(int32_t hero);
// The quest board's word wrap at size 11.
std::vector<std::string> rqqWrap(const std::string& text, int width);
// ---- the hero screen --------------------------------------------------------

// The hero screen: stats, equipment, shortcut slots and the four tabs; one
// frame, drawn and acted on.
void rqDrawIn();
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
// Sends one adventure request (POST "/api/rpgeq"); dropped while one is in flight.
void rqOp(const json& body, std::function<void(const json&)> cb);
// True when the adventure data pack is installed; otherwise a notice and !gate.
bool rpgPackCheck(bool gate);
// The text of an adventure error code.
std::string rpgErrText(const std::string& code);
// The reply to the hero query sent on entering the adventure channel.
void rqChEnterReply(const json& reply);

// One damage number of an adventure stage.
struct DmgNum {
  float x = 0, y = 0;
  int32_t amount = 0;
  uint32_t at = 0;
  bool boss = false;
  bool mine = false;
};
// One object of an adventure or boss map (monster, boss or prop).
struct BossObj {
  int32_t gpX = 0, gpY = 0;      // gauge position: right of the footprint's left edge, up from its bottom
  bool hasGp = false;            // the server sent a gauge position
  bool bs = false;               // a boss-class monster (big gauge, big edge arrow)
  int32_t fh = 1;                // size in cells (below 1 counts as 1); it stands on the bottom row
  int32_t id = 0;
  std::string img;               // sprite name; "_Angry" at its end for the angry look
  std::string a = "stop";        // current motion
  std::string f = "Down";        // facing
  std::string s;                 // speech text, empty when silent
  std::string ty;                // monster kind name, may be empty
  float x = 0, y = 0;
  float ox = 0, oy = 0;          // where the object is shown (moves toward x, y)
  int32_t t = 0;
  int32_t hp = 0;
  int32_t mx = 1;                // maximum hit points, at least 1
  int32_t an = -1;               // hit points at or below which it is enraged
  bool g = false;                // show a gauge
  bool lk = false;
  bool v = true;                 // visible
  bool d = false;                // defeated
  int32_t motionOffset = 0;      // ms of the motion already played when it came
  bool scripted = false;         // animated by motion number from the templates
  int32_t motion = 0;            // that motion number
  int32_t appearMs = 0;          // appear delay, 0 none
  int32_t flashMs = 0;           // hit flash, 0 none
  int32_t stunMs = 0;            // stun, 0 none
  uint32_t start = 0;            // ticks the current motion and its timers began
  int32_t ds = 1;
  int32_t bl = 0, sp = 0, st = 0;
};
// One exit of an adventure stage: top-left cell (a, b), size (c, d) in
// cells; dir 0 left, 1 up, 2 right, 3 down.
struct MapExit {
  int32_t a = 0, b = 0, c = 0, d = 0;
  int32_t dir = 3;
};
// A zone on a cell (a, b): its name, kind ('a' appearing, 'c' burning, 'd'
// dying) and the ms it has run.
struct ZoneRow {
  int32_t a = 0, b = 0;
  std::string text;
  char kind = 0;
  int32_t value = 0;
};
// A one-shot cell animation: cell (a, b), ms run c, sheet text.
struct BkRow {
  int32_t a = 0, b = 0;
  int32_t c = 0;
  std::string text;
};
// A season-two explosion: side 1.0 for the left look; value the seconds left.
struct SxRow {
  float x = 0, y = 0;
  float side = 0;
  float value = 0;
};
// The current boss or adventure map.
struct BossMap {
  bool active = false;
  bool rpg = false;              // an adventure map (a chapter)
  std::string name = "Boss";     // the boss's name
  std::string map;               // the map name
  std::string label;             // the stage caption
  int32_t mons = 0;              // monsters left in the room
  int32_t left = 0;              // seconds left on the stage clock
  int32_t stageNo = 0, stageCount = 0;
  uint32_t stageAt = 0;          // ticks when the stage number last changed, 0 none
  std::vector<BossObj> objs;
  json hp = json::object();      // player id -> [hit points, maximum]
  std::vector<MapExit> exits;
  bool areaOn = false;           // walking is limited to the columns areaA..areaB
  int32_t areaA = 0, areaB = 0;
  std::vector<DmgNum> dmg;
  std::set<int32_t> dmgSeen;     // damage-number ids already taken, at most 400
  uint32_t startedAt = 0;        // ticks of the adventure map's first message, 0 none
  std::string msg;               // message-box text
  std::string fx;                // map effect name
  std::vector<std::array<int32_t, 4>> ms;  // monster missiles: x, y, kind, angle
  std::vector<ZoneRow> zn;
  std::vector<std::array<int32_t, 4>> mx;  // explosions: x, y, kind, ms
  std::vector<BkRow> bk;
  std::vector<std::array<int32_t, 4>> kf;  // kick and hit effects: x, y, kind, ms
  std::vector<std::array<int32_t, 6>> rk;  // falling objects: c, r, kind, ms, radius, -
  json fi;                       // field-item owners: objects with "pid"
  json rpgRk = json::array();    // the adventure map's "rk", kept whole
  std::map<std::string, int32_t> stn;  // player id -> ms of stun left at avAt
  int32_t av = -1;               // ms the avalanche has run at avAt, negative none
  uint32_t avAt = 0;             // when the last stage state was applied
  std::vector<std::array<int32_t, 4>> rw;  // warning marks: c, r, kind, ms
  json skl = json::object();     // adventure skills and hero level, player id -> object
  std::vector<std::array<int32_t, 6>> rms; // adventure missiles: id, x, y, dx, dy, kind
  float pass = 0;                // seconds the players have stood on an exit
  bool s2on = false;             // the stage state carries a season-2 block
  int64_t clock = 0;             // the stage state's server clock, ms
  std::map<std::string, std::vector<int32_t>> anchor;  // player id -> [col, row] the view holds
  std::vector<std::array<int32_t, 6>> sh;  // cannons: id, x, y, side, kind, dead
  std::vector<SxRow> sx;
  std::vector<std::array<int32_t, 2>> sw; // sensors: c, r
  std::vector<std::array<int32_t, 3>> ea;
  json rv;                       // revive table, player id -> [c, r(, s)]
};
extern BossMap bossMap;
// The boss-map block of a match start or state.
void onBossMap(const json& boss);
extern int32_t bossPrevLeft;  // bossMap.left before the last message
// A monster's anger: when it first stood at or below its threshold (0 not
// yet) and whether it has turned angry.
struct AngerState {
  uint32_t since = 0;
  bool angry = false;
};
extern std::map<int32_t, AngerState> bossAngry;  // object id -> anger
// The last motion heard of a monster and whether it raged. Its looping
// sound lives in the match's monLoops slot of the same id, made and dropped
// together with this entry.
struct MotionSound {
  std::string motion;
  bool angry = false;
};
extern std::map<int32_t, MotionSound> bossMotion;  // object id -> motion sound
extern std::set<int32_t> bossObjMarks;  // object ids the stage overlay keeps a mark for
extern std::vector<std::array<int32_t, 4>> bossSk;  // the stage's "sk" rows
extern uint32_t bossSkAt;               // ticks bossSk was written

// A season-two shot still to animate: x, y, side (0 right); ticks taken.
struct ShotFx {
  int32_t a = 0, b = 0, c = 0;
  uint32_t at = 0;
};
extern std::vector<ShotFx> shotFx;
extern std::set<int32_t> shotSeen;  // shot ids already turned into effects
// The season-two stage intro banner: its map, start (0 none), final wave,
// sand theme.
struct S2Intro {
  std::string map;
  uint32_t at = 0;
  bool final = false;
  bool sand = false;
};
extern S2Intro s2Intro;
extern uint32_t mazeStartAt;  // ticks a bonus maze map started, 0 none

struct MegaLine;
// A megaphone line as shown: "sender: text", or the text alone.
std::string speakerLineText(const MegaLine& line);

// The tooltip lines of an adventure item; detail is its bag entry, or null
// for a catalogue item that is not owned.
std::vector<std::string> rpgItemInfoText(int64_t sn, const json& detail);
// How many of an adventure field item the hero holds.
int64_t rqItemCount(int64_t sn);
// The catalogue category of an item ("field", "mat" …), "" when unknown.
std::string rqItemCat(int64_t sn);
// "%.2f" without trailing zeros or a trailing point.
std::string fmtDec2(double v);
// One adventure item cell: icon, level, grade, count, selection frame.
void rqDrawLevel(SDL_Rect cell, int64_t sn, const json* entry, int64_t count, bool selected, bool dim);
// Digit sprites of the gear viewer, 9 pixels apart from x on its bar line.
void rqDrawDigits(const std::string& text, int x);

// ---- the new-item tag store, shared with the personal bag ------------------

// Seen counts per item tag, as the player last looked; "~rpg:" tags are the
// adventure bag's, every other tag the personal bag's.
extern std::map<std::string, int64_t> newTags;
// The adventure bag's current counts, rebuilt from every stored "rpg".
extern std::map<std::string, int64_t> newTagsNow;
extern std::string newTagsUser;  // the account whose tag file is loaded
extern bool newTagsOk;           // that file was read, or its first version written
extern int32_t newTagsGen;       // bumped at every load and save; badge caches recompute
// The tag file of newTagsUser beside "session.txt"; "" without a data folder.
std::string newTagsPath();
// Empties newTags and reads newTagsUser's file; false when it is missing or
// belongs to another name.
bool newTagsLoad();
// Writes newTags to newTagsUser's file.
void newTagsSave();
