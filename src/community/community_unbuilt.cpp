// Least bodies of the community until it is built.
#include "community/community.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"

RankBoard rankBoard;  // TODO(unbuilt): the board's tables and pages

void ladderMyInfo(const std::string&) {}          // TODO(unbuilt)
// TODO(unbuilt): the built-in nine-piece images; until then a flat golden
// box stands in, so that what is written on it stays readable.
void drawNineSlice(const char*, SDL_Rect r) { gfx.round(r, 4, {255, 204, 96, 255}); }
void drawShine(SDL_Rect, uint32_t, int, uint32_t) {}       // TODO(unbuilt)
SDL_Texture* embeddedTexture(const char*) { return nullptr; }  // TODO(unbuilt)
