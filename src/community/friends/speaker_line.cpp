// The loudspeaker line: the front of the megaphone queue, scrolled through a
// strip in the lobby, the waiting room, the shop and matches, or shown in a
// centred coloured box on the other screens. In the lobby, room and shop a
// click on the sender's name opens that player's profile.
#include <algorithm>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "platform/platform.h"
#include "input/input.h"
#include "community/friends/friends.h"
#include "community/players/players.h"
#include "common/common.h"
#include "text_util.h"
#include "ui/ui.h"

namespace {

const char* const kIcon = "V/Dialog/SpeakerIcon_all";
const char* const kTag = "[Loa] ";
constexpr uint32_t kBoxMs = 7001;

const Color kBoxColours[6] = {
    {214, 40, 60, 240}, {245, 140, 20, 240}, {40, 150, 60, 240},
    {40, 110, 220, 240}, {150, 60, 200, 240}, {210, 60, 150, 240},
};

enum class Look { hidden, ticker, stripTicker, box };

struct Layout {
  Look look = Look::hidden;
  SDL_Rect clip{};
  int textY = 0;
  int size = 12;
  int startX = 0;         // x of the line's left edge when it first shows
  bool clickable = false;  // the sender's name opens the profile
};

bool iconReady() {
  Sheet* s = gfx.sheet(kIcon);
  return s && !s->frames.empty();
}

// Width of the icon or of the text tag standing in for it.
int tagWidth(int size) { return iconReady() ? 17 : gfx.textW(kTag, size, true); }

Layout ticker(SDL_Rect clip, int textY, int startX, bool clickable) {
  Layout l;
  l.look = Look::ticker;
  l.clip = clip;
  l.textY = textY;
  l.startX = startX;
  l.clickable = clickable;
  return l;
}

Layout boxed() {
  Layout l;
  l.look = Look::box;
  l.textY = 34;
  l.size = 13;
  return l;
}

// The look of the line in the current scene; hidden while a panel covers
// the lobby or the match.
Layout layoutForScene() {
  switch (scene) {
    case Scene::Lobby:
      return panel != Panel::None ? Layout{} : ticker({218, 5, 548, 18}, 7, 766, true);
    case Scene::Room: {
      const SDL_Rect r = gfx.findPack("sprites/V/Prepare/XKStage_1.jpg") ? SDL_Rect{32, 4, 400, 21}
                                                                         : SDL_Rect{108, 4, 584, 21};
      return ticker(r, 7, r.x + r.w, true);
    }
    case Scene::Shop:
      return ticker({26, 7, 458, 18}, 10, 484, true);
    case Scene::Match: {
      if (!rpgStage && monS2Stage) return boxed();
      if (panel != Panel::None) return Layout{};
      if (rpgStage) return ticker({143, 5, 569, 18}, 6, 712, false);
      Layout l = ticker({645, 35, 146, 18}, 36, 791, false);
      l.look = Look::stripTicker;
      return l;
    }
    default:
      return boxed();
  }
}

// The stage art behind the match's top-right strip, so the scrolling text
// has a clean background. The stage-fight mode has its own picture.
void drawStageStrip() {
  const std::string fighter = "sprites/V/Game/XKStage_SuperFighter.jpg";
  const std::string art = W.mode == "SF" && gfx.findPack(fighter) ? fighter : "game/bg/Game/XKStage.jpg";
  if (gfx.findPack(art))
    gfx.imagePart(art, {640, 31, 156, 27}, {640, 31, 156, 27}, 255);
  else
    gfx.round({640, 32, 155, 24}, 4, {0, 40, 105, 255});
}

// A click (left, or right) on the sender's name and the colon after it.
void senderClick(const MegaLine& line, int x, const SDL_Rect& clip) {
  if (line.sender.empty() || line.sender == myName || overlayOpen) return;
  const int nameX = x + tagWidth(12);
  const int nameW = gfx.textW(line.sender + ":", 12, true);
  const int left = std::max(clip.x, nameX), right = std::min(clip.x + clip.w, nameX + nameW);
  if (left >= right) return;
  const bool inside = in.x >= left && in.x < right && in.y >= clip.y && in.y < clip.y + clip.h;
  if (!inside) return;
  if (in.click) {
    uiSound(1);
    clickTaken = true;
  } else if (!in.rightClick) {
    return;
  }
  in.rightClick = false;
  uiSound(1);
  showPlayer(line.sender);
}

// Returns true when the line's time is over.
bool drawTicker(const MegaLine& line, const Layout& l, uint32_t now) {
  if (l.look == Look::stripTicker) drawStageStrip();
  const int x = static_cast<int>(l.startX - static_cast<int64_t>((now - line.shownAt) / 15u));
  {
    SavedRenderState clip(gfx.renderer);
    clip.replaceClip(l.clip);
    drawSpeakerLine(line, x, l.clip, l.textY, l.size);
  }
  if (l.clickable) senderClick(line, x, l.clip);
  return x + speakerLineWidth(line, l.size) < l.clip.x;
}

// Returns true when the line's time is over.
bool drawBox(const MegaLine& line, uint32_t now) {
  const int w = speakerLineWidth(line, 13);
  const int b = std::min(w, 720);
  const SDL_Rect box{400 - (b + 40) / 2, 30, b + 40, 26};
  int colour = line.style % 6;
  if (colour < 0) colour += 6;
  gfx.round(box, 9, kBoxColours[colour]);
  gfx.rect(box, {255, 240, 160, 255});
  const SDL_Rect clip{412 - (b + 40) / 2, 31, b + 16, 24};
  const int x = clip.x + std::max(0, (clip.w - w) / 2);
  {
    SavedRenderState saved(gfx.renderer);
    saved.replaceClip(clip);
    drawSpeakerLine(line, x, clip, 34, 13);
  }
  return now - line.shownAt >= kBoxMs;
}

}  // namespace

namespace {

// A loudspeaker line runs wider than the canvas (it scrolls past), but no
// one text is drawn wider than the canvas: such a line goes in runs of
// characters, each narrower than the canvas even at the widest glyphs,
// side by side.
constexpr size_t kPieceChars = 32;

std::vector<std::string> linePieces(const std::string& text, int size) {
  if (fitsCanvas(text, size, true)) return {text};
  std::vector<std::string> pieces;
  for (size_t at = 0, n = 0, i = 0; i <= text.size(); i += i < text.size() ? txt::charLen(text, i) : 1) {
    if (i == text.size() || n++ == kPieceChars) {
      if (i > at) pieces.push_back(text.substr(at, i - at));
      at = i;
      n = 1;
    }
  }
  return pieces;
}

}  // namespace

int speakerLineWidth(const MegaLine& line, int size) {
  int w = tagWidth(size);
  for (const std::string& piece : linePieces(speakerLineText(line), size)) w += gfx.textW(piece, size, true);
  return w;
}

void drawSpeakerLine(const MegaLine& line, int x, SDL_Rect rect, int y, int size) {
  int advance;
  if (iconReady()) {
    gfx.drawCell(kIcon, 0, static_cast<float>(x), static_cast<float>(rect.y + (rect.h - 15) / 2), 1, 255);
    advance = 17;
  } else {
    gfx.text(kTag, x, y, size, kWhite, true, 0, 0, true);
    advance = gfx.textW(kTag, size, true);
  }
  x += advance;
  for (const std::string& piece : linePieces(speakerLineText(line), size)) {
    const int w = gfx.textW(piece, size, true);
    if (x + w >= 0 && x < 800) gfx.text(piece, x, y, size, kWhite, true, 0, 0, true);
    x += w;
  }
}

void drawSpeakerLine() {
  const uint32_t now = nowTicks();
  // Lines of players queued before the match are dropped; the server's
  // announcements stay.
  if (scene == Scene::Match)
    while (!megaQueue.empty() && !megaQueue.front().sender.empty()) megaQueue.pop_front();
  // The login and channel screens show no lines and keep none.
  if (megaQueue.empty()) return;
  if (scene == Scene::Login || scene == Scene::Channel) {
    megaQueue.clear();
    return;
  }
  // The scene's layout, and the line at the front of the queue.
  const Layout l = layoutForScene();
  if (l.look == Look::hidden) return;
  MegaLine& line = megaQueue.front();
  // 0 marks a line not shown yet, so the very first tick counts as 1.
  if (line.shownAt == 0) line.shownAt = now != 0 ? now : 1;
  const bool over = l.look == Look::box ? drawBox(line, now) : drawTicker(line, l, now);
  if (over) megaQueue.pop_front();
}
