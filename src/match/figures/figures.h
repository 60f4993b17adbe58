// Figures: everything drawn as an animated sheet or layered character, in
// the match and outside it (waiting room, shop): timing, sequences, layered
// characters with auras and vehicles, pets and trails, map items, bombs and
// fire, floor effects and player cards.
#pragma once
#include "match/figures/anim.h"             // sheet timing and template motions of monsters and effects
#include "match/figures/auras.h"            // glow dot, bomb-skin aura, blur after-images, tile glide
#include "match/figures/char_anim.h"        // the match figure: layered character, vehicle, pet, flag
#include "match/figures/char_layers.h"      // layered figures outside the match walk
#include "match/figures/items_draw.h"       // map items, reward items, water bombs and blast fire
#include "match/figures/layered_figures.h"  // layered figures, sequences, pets and emotes shared by every scene
#include "match/figures/player_cards.h"     // player cards, stage-panel portraits, bot/ally/host tests
#include "match/figures/room_figures.h"     // figure services of the waiting room's slots
#include "match/figures/sequences.h"        // which frame a sheet shows, idle cycles, pet sheets

// ---- slot decorations, flags and labels of the waiting room ----------------

// One name under a slot, collected while the slots are drawn.
struct SlotLabel {
  std::string text;
  int x = 0;
  int y = 0;          // the row's label line
  int status = -1;    // frame of "V/Prepare/PRE_Img" under the name, -1 none
  bool hasNamePlate = false;
  bool isMe = false;
};
// One decoration sheet of a slot with its built-in animation, its pivot
// placed at (x, y) at this scale.
void drawSlotDeco(const std::string& name, int frame, bool animate, float x, float y, float scale);
// The flag of a slot without a flag decoration.
void drawDefaultSlotFlag(int x, int y);
// Draws the labels in order and empties the list.
void drawSlotLabels(std::vector<SlotLabel>& labels);
// Asks the server to open or close slot i (host).
void sendRoomSlot(int slot);
