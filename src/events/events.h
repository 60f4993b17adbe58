// Event mini-games and the picture game.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "json.h"

#include "net/net.h"

// The picture game's state. TODO(unbuilt): the selection, stage and pack
// fields.
struct HcgState {
  int32_t sub = 0;       // 0/2 selection, 1 pack download, 3 stage play
  bool inStage = false;  // a stage is running
  uint32_t gid = 0;      // the server's game id of the running stage
  std::shared_ptr<HttpJob> manifestJob;
  std::shared_ptr<DlJob> dlJob;
};
extern HcgState hcgState;

// The egg-basket state; eggBasketSeen is -1 until first counted.
struct EggBasket {
  int32_t eggBasketSeen = -1;
};
extern EggBasket eggBasket;
// Opens an event game's dialog (0 egg basket, otherwise VaruZize).
void openEventGame(int index);

// True when the picture pack is loaded (loading it from disk when present).
bool hcPackEnsure();
// Starts the picture-pack download.
void hcPackFetch();
// Enters the picture game's theme selection.
void hcgEnter();

// ---- the lobby's event mini-games (plant tree, pet care, marble board) ----

// The client record of one server-side mini-game.
struct MiniGameState {
  json state;                // the game's object of the last reply that carried one
  uint32_t updatedAt = 0;    // ticks when `state` was last replaced
  uint32_t loadTriedAt = 0;  // ticks when the last "open" load was sent
  bool busy = false;         // a request of this game is in flight
  bool loaded = false;       // a load reply has arrived at least once
  json rewards;              // the prize list of the last action that won prizes
  uint32_t rewardsAt = 0;    // ticks when `rewards` was set
};
extern MiniGameState plantGame;
extern MiniGameState careGame;

// The treasure-island marble board.
struct MarbleState {
  json state;                  // the board object of the last reply that carried one
  bool busy = false;           // a board load is in flight
  bool loaded = false;         // a board reply has arrived at least once
  uint32_t loadAt = 0;         // ticks when the last load was sent
  int32_t pos = 0;             // the player's square on the board
  int32_t rollPhase = 0;       // roll animation phase, 0 when no roll plays
  bool autoOpenChecked = false;  // the first object reply was looked at for opening the board
  json result;                 // the board dialog's result list
};
extern MarbleState marble;

// Which mini-game modal 44 shows: 1 plant tree, 2 pet care, 3 marble board.
extern int32_t eventGame;
// The pet-care dialog's page (2: the leave question).
extern int32_t carePhase;
// The leave question of the pet-care dialog was confirmed.
extern bool careExitOk;

// The display name of a prize ("kind", "name", "qty").
std::string rewardName(const json& prize);
// A prize's icon drawn into the rectangle (x, y, w, h).
void drawRewardIcon(const json& prize, int x, int y, int w, int h);
