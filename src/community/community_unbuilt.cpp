// Least bodies of the community until it is built.
#include "community/community.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"

void coupleInfo() {}  // TODO(unbuilt)
// TODO(unbuilt): the couple dialog draws nothing yet.
void openCoupleList(const std::vector<std::string>& lines) {
  couple.mode = 7;
  couple.lines = lines;
  modal = 43;
}
// TODO(unbuilt): the couple dialog draws nothing yet.
void openCoupleDlg(int mode, const std::string& name) {
  couple.mode = mode;
  couple.name = name;
  modal = 43;
}
RankBoard rankBoard;  // TODO(unbuilt): the board's tables and pages

void drawCoupleTab(int, int) {}                   // TODO(unbuilt)
void ladderMyInfo(const std::string&) {}          // TODO(unbuilt)
// TODO(unbuilt): the built-in nine-piece images; until then a flat golden
// box stands in, so that what is written on it stays readable.
void drawNineSlice(const char*, SDL_Rect r) { gfx.round(r, 4, {255, 204, 96, 255}); }
void drawShine(SDL_Rect, uint32_t, int, uint32_t) {}       // TODO(unbuilt)
SDL_Texture* embeddedTexture(const char*) { return nullptr; }  // TODO(unbuilt)
