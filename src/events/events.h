// Event mini-games and the picture game.
#pragma once
#include <cstdint>
#include <memory>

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

// The event dialog's game: 1 plant tree, 2 pet care, 3 treasure island.
extern int32_t eventDlgKind;
// The pet-care dialog's page and the results it shows.
extern int32_t careDlgMode;
extern json careRewards;
// The player confirmed the care dialog's leave question; the bar logs out.
extern bool careExitOk;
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
