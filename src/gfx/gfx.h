// Resources, rendering and sound: the pack set and its manifests, texture
// and sheet caches, sprite, shape and text drawing, sound and music, all
// behind the one facade `gfx`.
#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gfx/pack.h"
#include "json.h"

// A colour passed by value to every drawing call.
struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};
inline constexpr Color kWhite{255, 255, 255, 255};

// The renderer's drawing state: target, render scale and clipping (whether
// on, and its rectangle). Saved when made and put back by restore() or at
// the end of its scope, so that drawing into a texture of one's own in the
// middle of a frame, or a pass of a frame that clips or scales a part of
// the screen, leaves the caller's target, scale and clip as they were
// (switching targets resets the scale and turns clipping off). It is the
// one guard of a clipped or scaled pass: what the caller had comes back
// when it ends, so a pass drawn inside another leaves the outer one's state
// as it found it. What a single draw needs of a texture is not kept here:
// the draw takes it (DrawLook).
class SavedRenderState {
 public:
  explicit SavedRenderState(SDL_Renderer* r);
  ~SavedRenderState() { restore(); }
  SavedRenderState(const SavedRenderState&) = delete;
  SavedRenderState& operator=(const SavedRenderState&) = delete;
  // Clips what follows to `rect` within the clip saved (nothing is drawn
  // where they do not meet), until restore() or the end of the scope.
  void clipTo(const SDL_Rect& rect);
  // Clips what follows to `rect` whatever the caller clipped: for a pass
  // that works out its clip from the caller's itself (in another scale).
  void replaceClip(const SDL_Rect& rect);
  // Draws what follows on the whole target, whatever the caller clipped.
  void clipOff();
  // Draws what follows at render scale (sx, sy), until restore() or the
  // end of the scope.
  void scaleTo(float sx, float sy);
  void restore();
  // What was saved: whether the caller clipped, to what, and its scale.
  bool clipped() const { return clipped_; }
  const SDL_Rect& clip() const { return clip_; }
  float scaleX() const { return sx_; }
  float scaleY() const { return sy_; }

 private:
  SDL_Renderer* r_;
  SDL_Texture* target_;
  float sx_ = 1, sy_ = 1;
  bool clipped_;
  SDL_Rect clip_{};
  bool restored_ = false;
};

// What one draw of a texture needs besides its alpha: the colour its pixels
// are multiplied by, whether it is added to what lies below rather than
// blended over it, and how it is filtered when scaled (the texture's own
// filter unless a draw asks for another). The layer sets these for that
// draw and puts back what the texture had, so a sheet that many screens
// share is left as it was for the next draw, whoever draws it.
struct DrawLook {
  enum class Filter : uint8_t { Own, Nearest, Linear };
  Color tint = kWhite;  // its alpha is not used
  bool additive = false;
  Filter filter = Filter::Own;
};

// One frame of a sprite sheet: its rectangle in the sheet image (1x pixels),
// its pivot from that rectangle's top-left corner and an optional box "ob".
struct Frame {
  int l = 0, t = 0, r = 0, b = 0;
  int ax = 0, ay = 0;
  int ob[4] = {0, 0, 0, 0};
  bool hasOb = false;
};

// The pictures a draw asked for and did not find: a sheet or image that is
// not in the packs, a frame past the end of its sheet, a frame with no
// visible pixel, an icon or portrait drawn as a question mark. Each is one
// line ("sheet NAME", "blank NAME 3", "image PATH", "icon ID", "portrait
// ID"; a sheet asked for frames past its end gives one line, "frame NAME
// 28 of 16", with the lowest such frame, as an animation counts on through
// its frames). At most kMaxLines distinct lines are kept, so a miss drawn
// every frame costs one lookup. Blank frames are looked for only while
// `findBlank` is set (a second decode of each sheet as it loads), as the
// tests of the demo's art do.
struct MissLog {
  static constexpr size_t kMaxLines = 256;
  bool findBlank = false;
  // Plain sheet name -> which of its frames show no pixel, while findBlank.
  std::unordered_map<std::string, std::vector<bool>> blankFrames;
  void note(std::string_view kind, std::string_view name, int frame = -1);
  void notePastEnd(const std::string& sheet, int frame, int count);
  // Every line, sorted.
  std::vector<std::string> lines() const;

 private:
  std::set<std::string, std::less<>> other_;
  std::map<std::string, std::pair<int, int>, std::less<>> pastEnd_;  // sheet -> lowest frame, count
};

// A cached sprite sheet; a failed load is kept without texture.
struct Sheet {
  SDL_Texture* tex = nullptr;
  std::vector<Frame> frames;  // in texture pixels divided by scale
  int scale = 1;              // 2 when the texture is HD art
  int lastUse = 0;            // frameNo of the last request
  int bytes = 0;              // texture width * height * 4
};

// A cached whole image; a failed load is kept without texture.
struct ImageEntry {
  SDL_Texture* tex = nullptr;
  int lastUse = 0;
  uint64_t bytes = 0;
};

// One image piece of a decoration: the image "deco/" + src + ".png" and its
// frames (x, y, w, h source rectangle, dx, dy offset from the anchor).
struct DecoPart {
  std::string src;
  std::vector<std::array<int, 6>> frames;
};

// The animation of a decoration in one direction.
struct DecoState {
  std::vector<std::pair<int, int>> steps;  // (frame index, duration in 30 ms ticks)
  int total = 0;                           // sum of the durations
  bool u = false;                          // drawn under the character
};

// One decoration of "deco/manifest.json".
struct DecoEntry {
  std::map<std::string, std::vector<DecoPart>> dirs;
  std::map<std::string, DecoState> st;
  int z = 0;
};

// How a text drawn into a width fits it: a label shrinks one or two sizes
// before it is cut; a number column or a styled title keeps its size.
enum class TextFit { Shrink, Keep };

// The most characters a line of maxW logical pixels can show. A text is
// held to this many before it is measured, so its length costs nothing.
size_t lineHold(int maxW);
// The start of a text that a line drawn without a width can show, with room
// to spare (every character at its longest): what a caller that frames a
// long text in other characters needs to copy of it.
std::string_view lineHead(std::string_view text);
// Whether a text drawn without a width shows whole: no wider than the canvas
// and no longer than its widest line holds. Otherwise the text layer cuts it.
bool fitsCanvas(const std::string& text, int size, bool bold);
// A text cut to maxW logical pixels with the ellipsis after it, the longest
// start of it that fits, one character at the least; the text itself when it
// fits. Only the characters a line of maxW can show are measured.
std::string cutText(const std::string& text, int size, bool bold, int maxW,
                    const std::string& ellipsis = "\xE2\x80\xA6");

// A rendered text texture (render pixels), stamped with SDL ticks.
struct TextTex {
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  uint32_t lastUse = 0;
  int lift = 0;  // rows above the font's ascent, drawn above the line's top
};

// A cached character thumbnail.
struct ThumbEntry {
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;  // logical pixels
  int lastUse = 0;
  uint64_t bytes = 0;
};

// A number no earlier call returned: every Gfx, and every change of the
// fonts or the scale, gets a width epoch of its own.
uint32_t newWidthEpoch();

class Gfx {
 public:
  // ---- packs and start-up ----
  // Opens every pack beside the main pack and merges their manifests; true
  // when the main pack is open and its sprite manifest is an object.
  bool init(SDL_Renderer* r, const std::string& mainPackPath);
  // The first pack, in search order, whose index holds `name`; or null.
  Pack* findPack(const std::string& name);
  // Opens an extension pack once and adds its manifest's new members; true
  // when that manifest is an object.
  bool loadExt(const std::string& path, const std::string& manifestName);
  // Forgets the extension pack loaded from `path`, if any.
  void dropExt(const std::string& path);

  // ---- textures and images ----
  // A new, uncached texture of a pack image, or null.
  SDL_Texture* loadTex(const std::string& name, bool smooth);
  // The cached texture of a pack image (HD twin when k is 2), or null.
  SDL_Texture* image(const std::string& name, bool smooth);
  // The cached 1x texture of a pack image, never HD art, or null.
  SDL_Texture* image1x(const std::string& name);
  // A texture's size in logical pixels (pixel size / its scale).
  void logicalSize(SDL_Texture* tex, int& w, int& h);
  // Draws the logical rectangle `src` of an image into `dst`.
  void imagePart(const std::string& name, SDL_Rect src, SDL_Rect dst, uint8_t alpha);
  // Sets the UI scale and the HD factor; drops what depends on them.
  void setK(float scale);

  // ---- sprite sheets ----
  // The sheet of that name (team, silhouette and avatar names included), or null.
  Sheet* sheet(const std::string& name);
  // A sheet texture, repacked when it exceeds the device; may move `frames`.
  SDL_Texture* loadSheetTex(const std::string& name, bool smooth, std::vector<Frame>& frames, int scale);
  // The team-coloured copy of a sheet (team 1-7), or the sheet itself.
  Sheet* teamSheet(const std::string& name, int team);
  // The composed avatar to use for a plain character sheet name, or "".
  const std::string& resolveAvatarSheet(const std::string& name);
  // The composed avatar sheet of an avatar description, or null.
  Sheet* composeAvatar(const std::string& desc);
  // The white (grey false) or grey silhouette of a sheet, or null.
  Sheet* fillSheet(const std::string& name, bool grey);

  // ---- team colours and avatars ----
  // A team-coloured copy (team 1-7) of a texture, owned by the caller; or null.
  SDL_Texture* hslTex(SDL_Texture* src, int team, bool smooth);
  // The cached team-coloured copy of a pack image (team 1-7), or the image.
  SDL_Texture* imageTeam(const std::string& name, int team);
  // The visual character id: the id plus the avatar items it wears.
  std::string vcid(const std::string& cid, const std::vector<std::string>& items) const;
  // The cached placement data of an avatar item, or null.
  const json* avItem(const std::string& id);

  // ---- decorations ----
  // Whether decoration `id` is drawn behind a character facing `dir`.
  bool decoBack(const std::string& id, const std::string& dir);
  // The head-decoration offset of a character id (before any "~"), 0 when none.
  float headDy(const std::string& cid) const;
  // Draws the decorations of `items` behind (front 0) or in front (1) of a
  // character at anchor (x, y); t is the animation time in seconds.
  void drawDeco(const std::vector<std::string>& items, int front, const std::string& dir, double t, float x,
                float y, uint8_t alpha, float headOffset, int team);
  // Draws character cid wearing `items` (avatar items, decorations, pet) in
  // its first walk-down frame, fitted into dst (never enlarged beyond
  // maxScale), centred or standing on dst's bottom edge; cached.
  void drawCharThumb(const std::string& cid, const std::vector<std::string>& items, SDL_Rect dst, float maxScale,
                     bool centre);

  // ---- sprite drawing (logical pixels; frame indexes wrap) ----
  // Bottom centre at (x, y); maxW/maxH > 0 limit the size; faded by globalAlpha.
  void drawSprite(const std::string& name, int frame, float x, float y, float scale = 1, float maxW = 0,
                  float maxH = 0, uint8_t alpha = 255, const DrawLook& look = {});
  // Centred on (x, y); globalAlpha does not apply.
  void drawCentered(const std::string& name, int frame, float x, float y, float scale = 1, uint8_t alpha = 255);
  // Centred on (x, y), colour-modulated by (r, g, b).
  void drawTinted(const std::string& name, int frame, float x, float y, float scale, uint8_t r, uint8_t g,
                  uint8_t b, bool nearest);
  // Pivot at (x, y), unscaled; faded by globalAlpha.
  void drawPivot(const std::string& name, int frame, float x, float y, uint8_t alpha = 255,
                 const DrawLook& look = {});
  // Pivot at (x, y), width stretched to w; faded by globalAlpha.
  void drawPivotW(const std::string& name, int frame, float x, float y, float w, uint8_t alpha = 255);
  // Top-left at (x, y), scaled; faded by globalAlpha.
  void drawCell(const std::string& name, int frame, float x, float y, float scale = 1, uint8_t alpha = 255);
  // The frame count of a sheet, 0 when it does not exist.
  int frames(const std::string& name);
  // Copies the texture rectangle src (in texture pixels; the whole texture
  // when null) to dst at that alpha and look; the texture's alpha and look
  // are as they were afterwards. For art a caller cuts from a texture itself.
  void copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, uint8_t alpha = 255,
            const DrawLook& look = {});
  void copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_Rect& dst, uint8_t alpha = 255,
            const DrawLook& look = {});

  // ---- shapes and whole images ----
  // Filled rectangle.
  void fill(SDL_Rect rect, Color color);
  // Filled rectangle whose colour is added to what lies below (a glow).
  void fillAdded(SDL_Rect rect, Color color);
  // One-pixel rectangle outline.
  void rect(SDL_Rect rect, Color color);
  // One-pixel line between two points, blended, or added (a glow) when
  // `added`.
  void line(int x1, int y1, int x2, int y2, Color color, bool added = false);
  // Filled rectangle with rounded corners.
  void round(SDL_Rect rect, int radius, Color color);
  // The opaque colour that `top` leaves when blended over the opaque colour
  // `below`, as the software renderer blends it; a panel laid over a plain
  // opaque one can then be filled straight instead of blending each pixel.
  static Color blendedOver(Color top, Color below);
  // A whole image at (x, y); w or h of 0 means its natural size.
  void imageAt(const std::string& path, int x, int y, int w, int h, uint8_t alpha);

  // ---- frame tick and caches ----
  // Advances the frame counter; trims the caches every 30th frame.
  void frameTick();
  // The trim pass (failed loads released for retry, byte budget).
  void trimCache(bool force);
  // Drops composed avatars and thumbnails after a render-target reset.
  void lostTargets();
  // Drops every texture after a render-device reset.
  void lostDevice();
  // One line of cache statistics.
  std::string memStats();
  // Destroys a cached texture at the next frame head, as callers of this
  // frame may still hold it.
  void retireTex(SDL_Texture* tex);

  // ---- text (logical pixels; y is the top of the text) ----
  // The TTF font at pixel size px (bold, Korean variant), or null; cached.
  TTF_Font* font(int px, bool bold, bool korean);
  // Closes every cached font; shutdown calls it before the font library ends.
  void closeFonts();
  // The width of a text in logical pixels, measured now.
  int textWRaw(const std::string& text, int size, bool bold);
  // The cached width of a text in logical pixels.
  int textW(const std::string& text, int size, bool bold);
  // Draws a text; align 0 left, 1 centre, 2 right of x; maxW > 0 fits it
  // to that width (see TextFit), cut with an ellipsis when it still does
  // not fit; shadow adds a dark copy one pixel right and down.
  void text(const std::string& text, int x, int y, int size, Color color, bool bold = false, int align = 0,
            int maxW = 0, bool shadow = false, TextFit fit = TextFit::Shrink);
  // From the top of a text line to the middle of its capitals, logical pixels.
  float capMid(int size, bool bold);

  // ---- sound and music ----
  // Plays a logical sound name once.
  void play(const std::string& name);
  // Plays a pack path once.
  void playFile(const std::string& path);
  // Loads the chunk of a logical sound name without playing it.
  void warmSfx(const std::string& name);
  // Starts an asset looping forever; its channel, or -1.
  int playLoop(const std::string& name);
  // Plays an asset once at its chunk volume; its channel, or -1.
  int playOnce(const std::string& name);
  // Stops a mixing channel; a negative one is ignored.
  void stopChannel(int channel);
  // The cached chunk of a pack path, loaded at `volume` (0-128) once; or null.
  Mix_Chunk* sfxGet(const std::string& path, int volume);
  // Sets the effect volume 0-100.
  void setSfxVol(int v);
  // Switches the background music to `name`.
  void bgm(const std::string& name);
  // Switches the music on or off.
  void setMusic(bool on);
  // Sets the music volume 0-100 (0 also switches music off).
  void setMusicVol(int v);

  // ---- members, in declaration order ----
  SDL_Renderer* renderer = nullptr;
  float uiScale = 1.0f;                              // canvas pixels per logical pixel
  int k = 1;                                         // HD factor, 1 or 2
  std::unordered_map<SDL_Texture*, int> texScale;    // textures made from HD art -> 2
  Pack overridePack;                                 // viendich.dat, searched first
  Pack mainPack;                                     // taffo.dat
  Pack avatarPack;                                   // avatar.dat
  Pack extraPack;                                    // extra.dat
  Pack omapPack;                                     // omap.dat
  Pack qelPack;                                      // qel.dat
  std::vector<std::string> packFails;                // secondary packs that failed
  std::vector<Pack> extPacks;                        // extension packs, in load order
  std::vector<std::string> extNames;                 // their paths, same order
  std::vector<Pack> hdPacks;                         // high-resolution packs
  json avatarLayers;                                 // avatar/lay.json
  std::unordered_map<std::string, json> avItemCache; // avatar item placements
  std::unordered_map<std::string, std::string> sheetAlias;  // composed name -> plain sheet
  std::unordered_map<std::string, int> failStamps;   // failed entry -> frame first seen
  std::map<std::string, int> partialSheets;          // incomplete compositions
  int trimEvictions = 0;
  bool inMatch = false;                              // the match scene runs
  int composedCount = 0;
  int frameNo = 1;                                   // last-use stamp of every cache
  int trimRetries = 0;
  uint64_t texBudget = 0;
  uint64_t texBytes = 0, sfxBytes = 0;
  json spriteManifest;                               // sheet name -> description
  std::unordered_map<std::string, Sheet> sheetCache;
  std::unordered_map<std::string, DecoEntry> decoManifest;
  std::unordered_map<std::string, ImageEntry> imageCache;
  std::unordered_map<std::string, Mix_Chunk*> sfxCache;
  std::unordered_map<std::string, uint32_t> sfxLastUse;
  Mix_Music* music = nullptr;
  std::string musicName;
  bool musicOn = true, sfxOn = true;
  int musicVol = 100, sfxVol = 100;
  uint8_t globalAlpha = 255;                         // fades the sprite calls
  std::unordered_map<std::string, TTF_Font*> fontCache;
  std::unordered_map<std::string, TextTex> textCache;
  uint64_t textBytes = 0;
  std::unordered_map<std::string, int> widthCache;
  std::unordered_map<std::string, std::string> cutCache;
  // The lines held lately without a width, each by the first bytes that
  // decide its cut, so a label drawn and measured in one frame does not
  // walk, copy and hash its text for every call.
  struct HeldLine {
    int px = 0;
    bool bold = false;
    std::string head, cut;
  };
  std::array<HeldLine, 32> heldLines;
  size_t heldNext = 0;
  // The bytes of every text handed to textW so far: what the layouts cost,
  // as the benchmarks and tests of long texts count it.
  uint64_t measuredBytes = 0;
  // Changes whenever measured text widths may change (fonts reopened, the
  // scale changed), so layouts kept from earlier frames know to redo theirs.
  uint32_t widthEpoch = newWidthEpoch();
  int thumbsThisFrame = 0;                           // thumbnails built this frame
  std::unordered_map<std::string, ThumbEntry> thumbCache;
  std::unordered_map<std::string, std::string> avatarAliasMemo;  // plain sheet -> alias, "" for none
  std::vector<SDL_Texture*> retiredTex;              // destroyed at the next frame head
  MissLog missed;                                    // pictures asked for and not found

 private:
  // The state of one avatar composition.
  struct Composer;
  // The sound part of the trim pass.
  void trimSounds(bool force);
  // Appends the packFails line of a secondary pack.
  void notePackFail(const std::string& path);
  // Parses "deco/manifest.json" of the main pack into decoManifest.
  void parseDecoManifest();
  // A texture from encoded image bytes (see loadTex), or null.
  SDL_Texture* texFromBytes(const std::vector<uint8_t>& bytes, bool smooth);
  // A blended texture from a surface, filtered by the whole-number rule.
  SDL_Texture* texFromSurface(SDL_Surface* s, bool smooth);
  // Destroys the text and thumbnail textures, which follow the UI scale.
  void dropScaledText();
  // Destroys every image and sheet texture.
  void dropImagesAndSheets();
  // One sprite draw: the sheet, the frame and its source in the texture.
  struct FrameDraw {
    Sheet* sheet = nullptr;
    const Frame* f = nullptr;
    SDL_Rect src{};
    float w = 0, h = 0;  // the frame's logical size
  };
  // Finds the sheet and wraps the frame index; false when nothing to draw.
  bool drawFrame(const std::string& name, int index, FrameDraw& d);
  // Copies the frame to (x, y, w, h) at that alpha modulation and look.
  void copyFrame(const FrameDraw& d, uint8_t alpha, float x, float y, float w, float h, const DrawLook& look = {});
  // The blink sheet of the first "PET:" item, or "".
  std::string petSheetOf(const std::vector<std::string>& items);
  // Renders a thumbnail of the box (minX, minY, sizeW, sizeH) around the
  // character's pivot; its texture is null when it cannot be made.
  ThumbEntry buildThumb(const std::vector<std::string>& items, float minX, float minY, float sizeW, float sizeH,
                        float hd, const std::string& pet, const std::string& adjust, const std::string& still);
  // Removes the least recently used third of the thumbnails.
  void evictOldThumbs();
};

// The one resource, drawing and sound facade.
extern Gfx gfx;
// Item templates ("qel/templates.json"), loaded by templatesLoad.
extern json templates;
extern bool templatesTried;  // templatesLoad ran (it reads the file once)
// Loads `templates` once per run; an empty object when unusable.
void templatesLoad();
// Whether a UI scale draws with linear filtering (off the whole numbers).
bool offWholeScale(float scale);
// Test hook: pretends the renderer's largest texture is w x h.
void gfxSetMaxTexture(int w, int h);
// Test hook: when set, every label asked at a size too wide for its box
// that two sizes smaller fits whole is noted here: "whole" when it shrank,
// "kept" when it keeps its size by its own rule, "cut" when it was cut all
// the same; then "size|width|text".
extern std::set<std::string>* gfxCutWatch;
// The character whose layer art `cid` shares; other ids unchanged.
std::string avBaseCid(const std::string& cid);

// ---- window modes and render scale ------------------------------------------

// The canvas the frame draws into and the texture it is scaled through.
extern SDL_Texture* canvasTex;
extern SDL_Texture* upscaleTex;
void resetRenderScale(SDL_Renderer* r);
void applyWindowMode(SDL_Renderer* r, bool save);
// The largest scale the desktop allows (the height of the largest 4:3 area
// on it, in steps of 1.0, 1.5, 2.0 and 3.0); 1.0 when it can't be read.
float displayScaleLimit();
// Sizes the canvas and upscale texture for a W x H output; sets canvasRect.
void buildCanvas(SDL_Renderer* r, int W, int H);
