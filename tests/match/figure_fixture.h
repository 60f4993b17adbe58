// Fixture of the match drawing tests: an 800 x 600 software canvas read
// back, packs of small sheets whose frames differ in colour (so the frame a
// routine picks shows in the pixels), the test clock and the template table.
#pragma once
#include <SDL2/SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "json.h"
#include "match_support.h"
#include "support/canvas.h"

namespace zt {

using FigSheet = ColourSheet;

// n distinct colours, frame i is (20 + 20i, 200 - 15i, 40 + 10i).
std::vector<SDL_Color> ramp(int n);

class FigureTest : public MatchTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads a main pack holding only these sheets (and `members` merged into
  // the sprite manifest itself).
  // Further pack files (name, bytes) go in as they are.
  void loadSheets(const std::vector<FigSheet>& sheets, const json& members = json::object(),
                  const std::vector<std::pair<std::string, std::string>>& files = {});
  // Sets the template table as "qel/templates.json" would.
  static void setTemplates(const json& t);
  void clear();
  uint32_t pixel(int x, int y);
  // The pixel at (x, y) is colour c (alpha ignored).
  bool is(int x, int y, SDL_Color c);

  Canvas canvas;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

}  // namespace zt
