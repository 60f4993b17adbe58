// Every number a server can send, made hostile: the messages the test
// server sends in the whole-client tests (recorded in hostile_corpus.jsonl,
// see record_hostile_corpus.sh, with the hand-written ones of
// hostile_extra.jsonl) are replayed with their numbers replaced by values no
// reader may convert blindly: each number in turn (of a list's rows, one of
// each shape), then all of a message's numbers at once, then the digits
// inside its map ids and codes. Each variant is applied where the client
// applies it and drawn in every view that shows its state (the screen it was
// recorded on, and the scenes, panels and dialogs listed for its type), with
// one input step where a view steps a value; the all-at-once variants then
// again as the clock runs on with the arrows and Space held. Under the sanitizers an overflowing
// conversion stops the binary, and a frame that takes longer than a player
// would wait fails the test; atoi and sscanf, whose overflow no sanitizer
// sees, are checked here.
#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/adventure.h"
#include "app/app.h"
#include "common/common.h"
#include "community/community.h"
#include "demo/entry/entry.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "link/link.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "profile/profile.h"
#include "records/records.h"
#include "screens/entry/entry.h"
#include "screens/lobby/lobby.h"
#include "shop/shop.h"
#include "support/client_frame.h"
#include "support/fixture.h"
#include "support/server_link.h"
#include "text_num.h"

// ---- atoi and sscanf, checked -------------------------------------------
//
// Digits past the int range are undefined behaviour for atoi and for
// sscanf's %d, and no sanitizer sees it. In this binary both stop the run on
// such a text, as an overflowing conversion does; the code under test calls
// them by these names (glibc's sscanf is __isoc99_sscanf), so its calls bind
// here.
namespace {

// True when some run of digits in `s`, with its sign, lies outside int.
bool digitsPastInt(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') continue;
    const size_t from = i > 0 && (s[i - 1] == '-' || s[i - 1] == '+') ? i - 1 : i;
    const textnum::Lead v = textnum::leadI64(s.substr(from));
    if (!v.fits || v.value < INT32_MIN || v.value > INT32_MAX) return true;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  }
  return false;
}

[[noreturn]] void stopPastInt(const char* call, const char* text) {
  std::fprintf(stderr, "%s of digits past the int range: \"%.60s\"\n", call, text);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_print_stack_trace();
#endif
  std::abort();
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// An allocation past 2 GB stops the run with the call that asked for it, as
// a frame that draws a shape the size of a number it was sent would, instead
// of the system's memory running out under every test running alongside.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=2048"; }
#endif

extern "C" int atoi(const char* s) noexcept {
  const textnum::Lead v = textnum::leadI64(s);
  if (!v.fits || v.value < INT32_MIN || v.value > INT32_MAX) stopPastInt("atoi", s);
  return static_cast<int>(v.value);
}

extern "C" int __isoc99_sscanf(const char* s, const char* format, ...) noexcept {
  // Only the plain %d conversions read into an int.
  for (const char* f = format; (f = std::strchr(f, '%')) != nullptr; ++f)
    if (f[1] == 'd' && digitsPastInt(s)) stopPastInt("sscanf", s);
  va_list args;
  va_start(args, format);
  const int n = std::vsscanf(s, format, args);
  va_end(args);
  return n;
}

// ---- Drawing without pixels ----------------------------------------------
//
// What the sweep checks is the client's own work on each variant (its
// conversions, loops and allocations under the sanitizers, and the time a
// frame takes), which every view's drawing code does in full. Turning the
// calls into pixels is the software rasterizer's work, not the client's, and
// it was more than half of the sweep's time. While the sweep runs, the calls
// that would fill pixels are checked here instead (a coordinate that is not
// a finite number fails the test: no renderer can place it) and go no
// further. Every other test of this binary draws as the client does.
namespace {

bool sweepDrawsNoPixels = false;

// SDL's own function of that name, which the ones below stand in front of.
template <class F>
F sdlNext(F, const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool sweepFinite(float v) { return std::isfinite(v); }
bool sweepFinite(const SDL_FPoint& p) { return sweepFinite(p.x) && sweepFinite(p.y); }
bool sweepFinite(const SDL_FRect& r) {
  return sweepFinite(r.x) && sweepFinite(r.y) && sweepFinite(r.w) && sweepFinite(r.h);
}
// n of them from `p` (none when `p` is null).
template <class T>
bool sweepFinite(const T* p, int n = 1) {
  for (int i = 0; p && i < n; ++i)
    if (!sweepFinite(p[i])) return false;
  return true;
}

}  // namespace

// Outside the sweep a call goes straight to SDL, its coordinates unread;
// in it, a coordinate that is not a finite number fails the running test.
#define ZX_SWEEP_DRAW(name, params, args, ok)                                        \
  extern "C" int name params {                                                      \
    static const auto next = sdlNext(&name, #name);                                \
    if (!sweepDrawsNoPixels) return next args;                                      \
    if (!(ok)) ADD_FAILURE() << #name " was given a coordinate that is not a finite number"; \
    return 0;                                                                       \
  }

ZX_SWEEP_DRAW(SDL_RenderClear, (SDL_Renderer* r), (r), true)
ZX_SWEEP_DRAW(SDL_RenderDrawPoint, (SDL_Renderer* r, int x, int y), (r, x, y), true)
ZX_SWEEP_DRAW(SDL_RenderDrawPoints, (SDL_Renderer* r, const SDL_Point* p, int n), (r, p, n), true)
ZX_SWEEP_DRAW(SDL_RenderDrawLine, (SDL_Renderer* r, int x1, int y1, int x2, int y2), (r, x1, y1, x2, y2), true)
ZX_SWEEP_DRAW(SDL_RenderDrawLines, (SDL_Renderer* r, const SDL_Point* p, int n), (r, p, n), true)
ZX_SWEEP_DRAW(SDL_RenderDrawRect, (SDL_Renderer* r, const SDL_Rect* rc), (r, rc), true)
ZX_SWEEP_DRAW(SDL_RenderDrawRects, (SDL_Renderer* r, const SDL_Rect* rc, int n), (r, rc, n), true)
ZX_SWEEP_DRAW(SDL_RenderFillRect, (SDL_Renderer* r, const SDL_Rect* rc), (r, rc), true)
ZX_SWEEP_DRAW(SDL_RenderFillRects, (SDL_Renderer* r, const SDL_Rect* rc, int n), (r, rc, n), true)
ZX_SWEEP_DRAW(SDL_RenderCopy, (SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d), (r, t, s, d),
              true)
ZX_SWEEP_DRAW(SDL_RenderCopyEx,
              (SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d, double a, const SDL_Point* c,
               SDL_RendererFlip f),
              (r, t, s, d, a, c, f), std::isfinite(a))
ZX_SWEEP_DRAW(SDL_RenderDrawPointF, (SDL_Renderer* r, float x, float y), (r, x, y), sweepFinite(x) && sweepFinite(y))
ZX_SWEEP_DRAW(SDL_RenderDrawPointsF, (SDL_Renderer* r, const SDL_FPoint* p, int n), (r, p, n), sweepFinite(p, n))
ZX_SWEEP_DRAW(SDL_RenderDrawLineF, (SDL_Renderer* r, float x1, float y1, float x2, float y2), (r, x1, y1, x2, y2),
              sweepFinite(x1) && sweepFinite(y1) && sweepFinite(x2) && sweepFinite(y2))
ZX_SWEEP_DRAW(SDL_RenderDrawLinesF, (SDL_Renderer* r, const SDL_FPoint* p, int n), (r, p, n), sweepFinite(p, n))
ZX_SWEEP_DRAW(SDL_RenderDrawRectF, (SDL_Renderer* r, const SDL_FRect* rc), (r, rc), sweepFinite(rc))
ZX_SWEEP_DRAW(SDL_RenderDrawRectsF, (SDL_Renderer* r, const SDL_FRect* rc, int n), (r, rc, n), sweepFinite(rc, n))
ZX_SWEEP_DRAW(SDL_RenderFillRectF, (SDL_Renderer* r, const SDL_FRect* rc), (r, rc), sweepFinite(rc))
ZX_SWEEP_DRAW(SDL_RenderFillRectsF, (SDL_Renderer* r, const SDL_FRect* rc, int n), (r, rc, n), sweepFinite(rc, n))
ZX_SWEEP_DRAW(SDL_RenderCopyF, (SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d), (r, t, s, d),
              sweepFinite(d))
ZX_SWEEP_DRAW(SDL_RenderCopyExF,
              (SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d, double a, const SDL_FPoint* c,
               SDL_RendererFlip f),
              (r, t, s, d, a, c, f), sweepFinite(d) && std::isfinite(a) && sweepFinite(c))
ZX_SWEEP_DRAW(SDL_RenderGeometry,
              (SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int n, const int* i, int m), (r, t, v, n, i, m),
              [&] {
                for (int k = 0; v && k < n; ++k)
                  if (!sweepFinite(v[k].position) || !sweepFinite(v[k].tex_coord)) return false;
                return true;
              }())

#undef ZX_SWEEP_DRAW

namespace {

// One message: a server event, the reply to a REST path, the update
// manifest or the settings files, with the scene, dialog and panel that were
// up when it arrived.
struct Recorded {
  std::string kind, key;
  Scene scene = Scene::Login;
  Dialog modal = Dialog::None;
  Panel panel = Panel::None;
  json msg;
  // The first message of the corpus with its kind, key and lists: only its
  // lists are grown to fill a message (see lengthVariants).
  bool firstOfItsLists = true;
};

void outerLists(const json& j, const json::json_pointer& at, std::vector<json::json_pointer>& out);

std::vector<Recorded> readHostileCorpus() {
  std::vector<Recorded> out;
  std::ifstream in(ZX_HOSTILE_CORPUS);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const json j = json::parse(line);
    Recorded r;
    r.kind = j.value("kind", "");
    r.key = r.kind == "event" ? j["msg"].value("t", "") : j.value("path", "");
    r.scene = static_cast<Scene>(j.value("scene", 0));
    r.modal = static_cast<Dialog>(j.value("modal", 0));
    r.panel = static_cast<Panel>(j.value("panel", 0));
    r.msg = j["msg"];
    out.push_back(std::move(r));
  }
  // Messages of one kind and key with the same lists go through the same
  // readers: growing the lists of one of them shows what growing any would,
  // and each grown message costs its megabytes to build, apply and free.
  std::vector<std::string> seen;
  for (Recorded& r : out) {
    std::vector<json::json_pointer> lists;
    outerLists(r.msg, json::json_pointer(), lists);
    std::string id = r.kind + "\t" + r.key;
    for (const json::json_pointer& at : lists) id += "\t" + at.to_string();
    r.firstOfItsLists = std::find(seen.begin(), seen.end(), id) == seen.end();
    if (r.firstOfItsLists) seen.push_back(std::move(id));
  }
  return out;
}

// The corpus, read once a process: every piece of the sweep and every view
// asks for it.
const std::vector<Recorded>& hostileCorpus() {
  static const std::vector<Recorded> corpus = readHostileCorpus();
  return corpus;
}

// The structure of `j`: its members' names and kinds, without the values.
std::string shapeOf(const json& j) {
  if (j.is_object()) {
    std::string out = "{";
    for (auto it = j.begin(); it != j.end(); ++it) out += it.key() + ":" + shapeOf(it.value()) + ",";
    return out + "}";
  }
  if (j.is_array()) {
    std::string out = "[";
    for (const json& e : j) out += shapeOf(e) + ",";
    return out + "]";
  }
  return j.type_name();
}

// The JSON pointers of every number inside `j`. With `distinct`, a list's
// entry shaped like an earlier entry of the list is left out: the rows of a
// list go through the same reader, and one hostile row shows what any would.
void numberPointers(const json& j, const json::json_pointer& at, std::vector<json::json_pointer>& out,
                    bool distinct = false) {
  if (j.is_number()) {
    out.push_back(at);
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) numberPointers(it.value(), at / it.key(), out, distinct);
  } else if (j.is_array()) {
    std::vector<std::string> seen;
    for (size_t i = 0; i < j.size(); ++i) {
      if (distinct && j[i].is_structured()) {
        std::string shape = shapeOf(j[i]);
        if (std::find(seen.begin(), seen.end(), shape) != seen.end()) continue;
        seen.push_back(std::move(shape));
      }
      numberPointers(j[i], at / i, out, distinct);
    }
  }
}

// The JSON pointers of the strings inside `j` that carry a number in their
// text: map ids ("RPG02@1", "MonS2Sand3"), looks ("PET:P01@2") and the
// match's event codes ("AIR:3,4").
// With `every`, each string that holds a digit (a settings file's text).
void textNumberPointers(const json& j, const json::json_pointer& at, const std::string& key,
                        std::vector<json::json_pointer>& out, bool every = false) {
  if (j.is_string()) {
    const std::string& t = j.get_ref<const std::string&>();
    if (t.find_first_of("0123456789") == std::string::npos) return;
    const size_t colon = t.find(':');
    if (every || t.find('@') != std::string::npos || key == "vmap" || key == "omap" || key == "map" ||
        key == "maps" || (key == "name" && colon != std::string::npos && colon + 1 < t.size() && t[colon + 1] != ' '))
      out.push_back(at);
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it)
      textNumberPointers(it.value(), at / it.key(), it.key(), out, every);
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) textNumberPointers(j[i], at / i, key, out, every);
  }
}

// Where each run of digits in `t` starts and ends.
std::vector<std::pair<size_t, size_t>> digitRuns(const std::string& t) {
  std::vector<std::pair<size_t, size_t>> out;
  for (size_t i = 0; i < t.size();) {
    if (t[i] < '0' || t[i] > '9') {
      ++i;
      continue;
    }
    const size_t from = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    out.push_back({from, i});
  }
  return out;
}

// 1e300, −1e300, 2^63, −2^63−1 as a double, 2^64, one half and −1, and
// −2^63 as an integer: a reader that takes integers only skips the doubles,
// and the lowest integer is what its differences overflow on. (2^63 reads
// as the largest int64 through the shared readers; the all-at-once pass
// sends 2^63 − 1 as an integer too.)
std::vector<json> hostileValues() {
  return {json(1e300),
          json(-1e300),
          json(uint64_t{1} << 63),
          json(-9223372036854775809.0),
          json::parse("18446744073709551616"),
          json(0.5),
          json(-1),
          json(INT64_MIN)};
}

// ---- hostile lengths and bytes ----------------------------------------------

// ZX_SWEEP_LONG adds the variants of great lengths: "texts", every text of
// a message at 20,000 letters; "lists", every list at the length that fills
// a 4 MB message; "1", both. They stay a switch: on a loaded machine a few
// of their frames in the sanitized build come close to the limit (the match
// state's, the chat history's), and each grown message costs a quarter of a
// second to build, apply and free.
bool longVariantsOn(std::string_view kind) {
  const char* on = std::getenv("ZX_SWEEP_LONG");
  if (!on) return false;
  const std::string_view v = on;
  return v == "1" || v == kind;
}

// A text of 20,000 letters, Vietnamese ones of two and three bytes among plain ones.
const std::string& longText() {
  static const std::string text = [] {
    const char* const words[] = {"Nguyễn ", "Thị ", "Ánh ", "Tuyết ", "quả ", "bóng ", "nước ", "ĐẠI ", "x"};
    std::string out;
    size_t letters = 0;
    for (size_t i = 0; letters < 20000; ++i) {
      const std::string_view w = words[i % std::size(words)];
      for (size_t b = 0; b < w.size() && letters < 20000; ++b) {
        out += w[b];
        const auto c = static_cast<unsigned char>(w[b]);
        // A letter ends where the next byte is no continuation byte.
        if (b + 1 == w.size() || (static_cast<unsigned char>(w[b + 1]) & 0xC0) != 0x80) ++letters;
        (void)c;
      }
    }
    return out;
  }();
  return text;
}

// In one text: line breaks and the separators of the client's own files and
// requests, then stray UTF-8 bytes (continuation bytes alone, a lead cut
// short, bytes no UTF-8 text holds, an overlong form and a surrogate half)
// between letters.
const std::string kHostileBytes = "a\nb\r\nc\td,e|f;g:h=i&j?k/l\\m\"n\x01 \r" "a\x80\xBF\xBF" "b\xC3(\xE1\xBA\xFF\xFE\xC0\x80\xED\xA0\x80\xF5\x80\x80\x80" +
                                  std::string(40, '\x80') + "z";

// Whether a text is what routes the message: an event's type.
bool routingText(const Recorded& r, const json::json_pointer& at) {
  return r.kind == "event" && at == json::json_pointer("/t");
}

void textPointers(const json& j, const json::json_pointer& at, std::vector<json::json_pointer>& out) {
  if (j.is_string()) {
    out.push_back(at);
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) textPointers(it.value(), at / it.key(), out);
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) textPointers(j[i], at / i, out);
  }
}

// The lists of `j` that lie in no other list.
void outerLists(const json& j, const json::json_pointer& at, std::vector<json::json_pointer>& out) {
  if (j.is_array()) {
    if (!j.empty()) out.push_back(at);
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) outerLists(it.value(), at / it.key(), out);
  }
}

// The largest message the WebSocket link takes.
constexpr size_t kMessageBytes = 4u << 20;

// Every text of a message with line breaks, separators and stray bytes;
// with the long variants on, every text at 20,000 letters, and
// every list grown, its entries repeated, until the message fills 4 MB.
std::vector<json> lengthVariants(const Recorded& r) {
  std::vector<json> out;
  std::vector<json::json_pointer> texts;
  textPointers(r.msg, json::json_pointer(), texts);
  texts.erase(std::remove_if(texts.begin(), texts.end(), [&r](const auto& at) { return routingText(r, at); }),
              texts.end());
  std::vector<std::string> fills = {kHostileBytes};
  if (longVariantsOn("texts")) fills.push_back(longText());
  if (!texts.empty())
    for (const std::string& fill : fills) {
      json variant = r.msg;
      for (const json::json_pointer& at : texts) variant[at] = fill;
      out.push_back(std::move(variant));
    }
  std::vector<json::json_pointer> lists;
  outerLists(r.msg, json::json_pointer(), lists);
  if (longVariantsOn("lists") && !lists.empty() && r.firstOfItsLists) {
    json variant = r.msg;
    const size_t base = r.msg.dump().size();
    const size_t room = kMessageBytes > base ? kMessageBytes - base : 0;
    for (const json::json_pointer& at : lists) {
      const json entries = r.msg[at];
      size_t entryBytes = 0;
      for (const json& e : entries) entryBytes += e.dump().size() + 1;
      const size_t each = std::max<size_t>(1, entryBytes / entries.size());
      const size_t count = room / lists.size() / each;
      json& list = variant[at];
      for (size_t i = list.size(); i < count; ++i) list.push_back(entries[i % entries.size()]);
    }
    out.push_back(std::move(variant));
  }
  return out;
}
size_t lengthVariantCount(const Recorded& r) {
  std::vector<json::json_pointer> texts, lists;
  textPointers(r.msg, json::json_pointer(), texts);
  outerLists(r.msg, json::json_pointer(), lists);
  const size_t nTexts = texts.size() - std::count_if(texts.begin(), texts.end(), [&r](const auto& at) { return routingText(r, at); });
  return (nTexts > 0 ? (longVariantsOn("texts") ? 2 : 1) : 0) + (longVariantsOn("lists") && !lists.empty() && r.firstOfItsLists ? 1 : 0);
}

// Digits for a number in text: the largest int, and past every int.
const char* const kHostileDigits[] = {"2147483647", "99999999999999999999"};

// The variants of one message a piece of the sweep applies.
std::vector<json> variantsOf(const json& msg, size_t from, size_t to, bool whole, bool everyText) {
  std::vector<json> out;
  std::vector<json::json_pointer> distinct, numbers;
  numberPointers(msg, json::json_pointer(), distinct, true);
  numberPointers(msg, json::json_pointer(), numbers);
  const std::vector<json> values = hostileValues();
  for (size_t n = from; n < to; ++n)
    for (const json& v : values) {
      json variant = msg;
      variant[distinct[n]] = v;
      out.push_back(std::move(variant));
    }
  if (!whole) return out;
  // Every number at once: two that only overflow together (a sum, a
  // difference, a ratio) are hostile in the same frame.
  std::vector<json> together = values;
  // Each within int64, their sum not: the sizes of a manifest.
  together.push_back(json(5e18));
  // The largest integer, as an integer.
  together.push_back(json(INT64_MAX));
  if (numbers.size() > 1)
    for (const json& v : together) {
      json variant = msg;
      for (const json::json_pointer& at : numbers) variant[at] = v;
      out.push_back(std::move(variant));
    }
  std::vector<json::json_pointer> texts;
  textNumberPointers(msg, json::json_pointer(), "", texts, everyText);
  // Each number of a text in turn: "RPG02@1" is read as a map id and a
  // difficulty.
  for (const json::json_pointer& at : texts) {
    const std::string& t = msg[at].get_ref<const std::string&>();
    for (const auto& [from, to] : digitRuns(t))
      for (const char* digits : kHostileDigits) {
        json variant = msg;
        variant[at] = t.substr(0, from) + digits + t.substr(to);
        out.push_back(std::move(variant));
      }
  }
  return out;
}

// How many variants the all-at-once and text passes give, without making them.
size_t wholeVariantCount(const json& msg, bool everyText) {
  std::vector<json::json_pointer> numbers, texts;
  numberPointers(msg, json::json_pointer(), numbers);
  textNumberPointers(msg, json::json_pointer(), "", texts, everyText);
  size_t n = numbers.size() > 1 ? hostileValues().size() + 2 : 0;
  for (const json::json_pointer& at : texts) n += digitRuns(msg[at].get_ref<const std::string&>()).size() * std::size(kHostileDigits);
  return n;
}

// How many views draw the messages of a type (see HostileNumbers::viewsOf);
// the pieces are weighed by it.
size_t viewCount(const Recorded& r, bool whole);

// The sweep cut into this many tests, so the shards of the binary share it
// (about one each: each test starts a server and logs in anew).
constexpr size_t kSweepParts = 24;
// At most this many variants of a message in one piece of work, over all
// of its views: the largest messages take half a minute whole, longer than
// a shard may run.
constexpr size_t kFramesAPiece = 120;
// The frames an all-at-once variant is drawn in, in each view: the first,
// and those as the clock runs on (see HostileNumbers::clockFrames). The
// one-number variants are drawn once: a value that only does harm as time
// passes is among the all-at-once ones too.
constexpr size_t kWholeFrames = 4;

// A piece of the sweep: numbers [from, to) of one message, one at a time;
// `whole` adds its all-at-once and text variants.
struct SweepPiece {
  size_t message = 0, from = 0, to = 0;
  bool whole = false;
};

// The pieces of one part of the sweep. The messages are cut into pieces of
// at most kFramesAPiece frames, and the pieces dealt out the largest first,
// each to the part with the least work so far, so that every part takes
// about as long.
std::vector<SweepPiece> sweepPart(const std::vector<Recorded>& corpus, size_t part) {
  const size_t values = hostileValues().size();
  std::vector<std::pair<size_t, SweepPiece>> work;  // (cost, piece)
  for (size_t i = 0; i < corpus.size(); ++i) {
    std::vector<json::json_pointer> numbers;
    numberPointers(corpus[i].msg, json::json_pointer(), numbers, true);
    const size_t views = viewCount(corpus[i], false);
    const size_t numbersAPiece = std::max<size_t>(1, kFramesAPiece / (values * views));
    // Entering a message's screen costs about as much as a few frames.
    const size_t whole = wholeVariantCount(corpus[i].msg, corpus[i].kind == "files");
    work.push_back({(whole * kWholeFrames + lengthVariantCount(corpus[i])) * viewCount(corpus[i], true) + 20,
                    SweepPiece{i, 0, 0, true}});
    for (size_t from = 0; from < numbers.size(); from += numbersAPiece) {
      const size_t to = std::min(numbers.size(), from + numbersAPiece);
      work.push_back({(to - from) * values * views + 20, SweepPiece{i, from, to, false}});
    }
  }
  std::stable_sort(work.begin(), work.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<size_t> load(kSweepParts, 0);
  std::vector<SweepPiece> mine;
  for (const auto& [cost, piece] : work) {
    const size_t least = static_cast<size_t>(std::min_element(load.begin(), load.end()) - load.begin());
    load[least] += cost;
    if (least == part) mine.push_back(piece);
  }
  std::sort(mine.begin(), mine.end(), [](const SweepPiece& a, const SweepPiece& b) {
    return a.message != b.message ? a.message < b.message : a.from < b.from;
  });
  return mine;
}

// ZX_SWEEP_ONLY=<type or path>[#n] runs every piece of the matching messages
// (of the n-th only, counted from 0) in the first part and nothing in the
// others: to see which message stops.
std::vector<SweepPiece> onlyPieces(const std::vector<Recorded>& corpus, size_t part, const std::string& only) {
  std::vector<SweepPiece> out;
  if (part != 0) return out;
  const size_t hash = only.find('#');
  const std::string key = only.substr(0, hash);
  const int64_t nth = hash == std::string::npos ? -1 : textnum::atoI64(only.substr(hash + 1));
  int64_t seen = -1;
  for (size_t i = 0; i < corpus.size(); ++i) {
    if (corpus[i].key != key || (++seen != nth && nth >= 0)) continue;
    std::vector<json::json_pointer> numbers;
    numberPointers(corpus[i].msg, json::json_pointer(), numbers, true);
    out.push_back({i, 0, numbers.size(), true});
  }
  return out;
}

// A place where a message's state is drawn: a scene with a dialog and a
// panel over it, what the client must hold there besides the message
// (prepare), one input that steps a value shown (step), and what goes back
// once the frame is drawn (leave).
struct View {
  Scene scene = Scene::Login;
  Dialog modal = Dialog::None;
  Panel panel = Panel::None;
  std::function<void()> prepare, step, leave;
  bool wholeOnly = false;
};

// The first recorded message of an event type.
json firstEvent(const char* type) {
  for (const Recorded& c : hostileCorpus())
    if (c.kind == "event" && c.key == type) return c.msg;
  return json();
}

// The longest a frame may take: a player would see the game stall, and a
// loop over a count the server sent shows here before it hangs the client.
constexpr int64_t kFrameLimitMs = 250;

// The views besides the recorded one, by what a message holds.
enum class Extra {
  RoomScene,        // the room, its map box reading the tower's adventure stages
  AdventureLobby,   // the room list of the adventure channel, with the heroes' levels
  DeleteQuestion,   // the adventure window's delete question on the first
                    // stack, one wheel turn up
  PlantDialog,      // the mini-game dialog with each of its games
  CareDialog,
  MarbleBoard,
  MarbleRolling,    // the board while the die rolls
  BingDialog,
  FishBasketWheel,  // the fish basket scrolled by one wheel turn
  FishRankLengths,  // the fishing ranking on a length tab
  MyInfo,           // the player's own records: the info panel over the lobby,
  GiftAsk,          // the purchase dialog over the shop, its gift button pressed
  UnderProfile,     // a match state under another player's profile panel
  UnderResult,      // a match state under the result dialog, once it opens
};

// The views only the all-at-once variants are drawn in: a hostile state
// under the windows that cover the match.
bool wholeOnly(Extra e) { return e == Extra::UnderProfile || e == Extra::UnderResult; }

std::vector<Extra> extraViews(const Recorded& r) {
  const json& m = r.msg;
  if (r.kind == "event" && (r.key == "room_update" || r.key == "room_joined")) return {Extra::RoomScene};
  if (r.kind == "event" && r.key == "room_list" && m.dump().find("\"RPG") != std::string::npos)
    return {Extra::AdventureLobby};
  if (r.kind == "event" && r.key == "fish_box") return {Extra::FishBasketWheel};
  if (r.kind == "event" && r.key == "fish_rank") return {Extra::FishRankLengths};
  if (r.kind == "event" && r.key == "state") return {Extra::UnderProfile, Extra::UnderResult};
  if (r.kind != "reply") return {};
  // The delete question is drawn over the adventure window.
  if (r.key == "/api/rpgeq" && m.contains("rpg")) return {Extra::DeleteQuestion};
  if (r.key == "/api/gacha") {
    if (m.contains("care")) return {Extra::CareDialog};
    if (m.contains("marble")) return {Extra::MarbleBoard, Extra::MarbleRolling};
    if (m.contains("bing")) return {Extra::BingDialog};
    if (m.contains("plant")) return {Extra::PlantDialog};
  }
  // The info panel is drawn over the lobby and the purchase dialog over the
  // shop: one frame shows both.
  if (r.key == "/api/profile" && m.contains("profile")) return {Extra::MyInfo, Extra::GiftAsk};
  return {};
}

size_t viewCount(const Recorded& r, bool whole) {
  size_t n = 1;
  for (Extra e : extraViews(r))
    if (whole || !wholeOnly(e)) n += e == Extra::DeleteQuestion || e == Extra::FishBasketWheel || e == Extra::GiftAsk ? 2 : 1;
  return n;
}

class HostileNumbers : public zt::ClientFrameTest, public ::testing::WithParamInterface<size_t> {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    // Bent records name pictures no pack has; what they ask for is no hole of the demo's.
    checkPictures = false;
    sweepDrawsNoPixels = true;
    ASSERT_NO_FATAL_FAILURE(serve());
    proto->addAccount("an", "secret1", R"({"username":"An","level":7,"gold":1200})");
    saveSession("an");
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    ASSERT_TRUE(zt::framesUntil([] { return loggedIn && net.connected; }, 8000));
  }

  void TearDown() override {
    ClientFrameTest::TearDown();
    sweepDrawsNoPixels = false;
  }

  // The request of a recorded reply, asked the way its screen asks it, for
  // the paths that entering the recorded scene does not ask for by itself:
  // the screen's own function, or its control pressed in a whole frame.
  void askLikeTheScreen(const Recorded& r) {
    const std::string& path = r.key;
    const json& msg = r.msg;
    // The value of one parameter of the path's query; empty when absent.
    const auto query = [&path](const std::string& name) {
      size_t at = path.find("?" + name + "=");
      if (at == std::string::npos) at = path.find("&" + name + "=");
      if (at == std::string::npos) return std::string();
      const size_t from = at + name.size() + 2;
      return path.substr(from, path.find('&', from) - from);
    };
    if (path == "/api/quests") {
      questsLoad();
    } else if (path == "/api/quests/claim") {
      claimQuests({"q-sweep"});
    } else if (path == "/api/block") {
      brLoad();
    } else if (path == "/api/ladder") {
      msg.contains("top") ? ladderTopReq() : ladderInfoReq();
    } else if (path == "/api/inventory") {
      myLoad();
    } else if (path == "/api/consumables") {
      consNames = json();  // asked once per run otherwise
      consumablesRequest();
    } else if (path == "/api/tower") {
      requestTower();
    } else if (path == "/api/hc") {
      hcgState.busy = false;
      if (jsonnum::at(msg, "hc").contains("game"))
        hcgStart(1);
      else
        hcgInfo(nullptr);
    } else if (path == "/api/notes") {
      noteReq({{"op", "list"}}, nullptr);
    } else if (path == "/api/shop?type=use&offset=0&limit=400") {
      fishCatalog();
    } else if (path == "/api/shop?type=character&limit=100") {
      // Asked once a run otherwise; a former piece may have drawn a name.
      charCatalogLoaded = false;
      charNameOf("C-sweep");
    } else if (path.rfind("/api/shop?type=", 0) == 0) {
      // A page of the shop's catalogue: its category, page and search.
      shopBusy = shopAgain = false;
      SHOPS.cat = query("type") == "featured" ? "special" : query("type");
      SHOPS.page = static_cast<int32_t>(std::stoi("0" + query("offset")) / 10);
      SHOPS.search = query("q");
      shopLoad();
    } else if (path == "/api/profile/info") {
      infoSave(json::object(), "");
    } else if (path == "/api/profile/nick") {
      renameConfirmed("Tên Thử");
    } else if (path == "/api/bomblist") {
      blCall({{"op", "list"}});
    } else if (path == "/api/gacha") {
      if (msg.contains("bear")) {
        bearApi({{"game", "bear"}, {"op", "info"}}, nullptr);
      } else if (msg.contains("care")) {
        careGame.busy = false;
        crLoad();
      } else if (msg.contains("marble")) {
        marble.busy = false;
        mbLoad(false);
      } else if (msg.contains("bing")) {
        openEventGame(1);
      } else {
        mgApi("plant", {{"op", "info"}}, nullptr);
      }
    } else if (path == "/api/basket") {
      openEventGame(0);
    } else if (path == "/api/couple") {
      if (msg.contains("anniv"))
        coupleInfo();
      else
        coupleSend("accept", "bo", "", [](const json&) {});
    } else if (path == "/api/emoslot") {
      // The words dialog of the first slot, saved with Enter.
      emoSlotOpen(0);
      pressKey(SDLK_RETURN);
    } else if (path == "/api/equip") {
      doEquip("character", "char:C01", nullptr);
    } else if (path == "/api/gifts") {
      // Asked once a session, when the player is in a channel.
      giftAskedFor.clear();
      if (!channel.is_object()) channel = json{{"id", 1}, {"name", "Kênh 1"}};
      ASSERT_TRUE(framePass());
    } else if (path == "/api/item/bulk") {
      bagBulk("del", {json{{"id", "item:sweep"}, {"name", "Món Thử"}}});
      const std::function<void()> yes = onConfirm;
      ASSERT_TRUE(yes);
      yes();
    } else if (path == "/api/item/use") {
      useBagItem(json{{"id", "item:goldcap"}, {"name", "Trần vàng"}, {"use", "goldcap"}});
    } else if (path == "/api/rpgbox") {
      // The chapter result with its boxes still to pick; the first box clicked.
      rqState.boxMsg = json{{"won", true}, {"boxes", json::array({json{{"pid", "p-sweep"}, {"name", "Bạn"}}})}};
      rqState.boxOpen = true;
      rqState.boxMine = -1;
      rqState.boxShownAt = 0;
      rqState.busy = false;
      clickSlow(200, 300);
    } else if (path == "/api/rpgeq") {
      rqState.busy = false;
      if (msg.contains("rpgq"))
        rqqEnter(0);
      else
        rqOp({{"op", "get"}}, nullptr);
    } else if (path == "/api/shop/buy") {
      doBuyNow(json{{"id", "deco:h01"}, {"name", "Mũ Thử"}, {"price", 800}}, 0);
    } else if (path.rfind("/api/user?name=", 0) == 0) {
      userView = UserView{};
      userView.name = query("name");
      playerLoad();
    }
  }

  // The windows a former piece's message may have left open over every
  // screen (the adventure's, which take the input from the dialogs below).
  static void closeCovers() {
    rqState.open = rqState.delOpen = rqState.boxOpen = false;
    rqHero.pickOpen = rqHero.introOn = rqHero.boardOpen = false;
    rqView.open = false;
    // The bonus-stage key offer waits out the match and then takes every
    // screen's input until it is answered.
    bonusOffer = nullptr;
  }

  // The callback the screen itself gives the request of a recorded reply:
  // the client enters the recorded scene, dialog and panel, and the screen's
  // request (asked on entering, or through screenRequests) is taken out of
  // the queue before its real reply arrives. Empty when no screen asks it.
  std::function<void(const json&)> ownCallback(const Recorded& r) {
    const auto take = [&r]() -> std::function<void(const json&)> {
      for (size_t i = 0; i < pendingCalls.size(); ++i)
        if (pendingCalls[i].path == r.key && pendingCalls[i].callback) {
          std::function<void(const json&)> cb = pendingCalls[i].callback;
          pendingCalls.erase(pendingCalls.begin() + static_cast<std::ptrdiff_t>(i));
          return cb;
        }
      return nullptr;
    };
    pendingCalls.clear();
    closeCovers();
    goScene(r.scene);
    switchDialog(r.modal);
    switchPanel(r.panel);
    if (auto cb = take()) return cb;
    askLikeTheScreen(r);
    return take();
  }

  // One mouse wheel turn over (x, y), up for a positive `turn`.
  static void wheelAt(int x, int y, int turn) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    e = SDL_Event{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = turn;
    SDL_PushEvent(&e);
    ASSERT_TRUE(framePass());
  }

  // The ids of the layers open now, bottom to top: what took the input a
  // screen's control was pressed with.
  static std::string openLayerIds() {
    std::string out;
    for (const Layer& l : openLayers()) out += " " + std::to_string(static_cast<int32_t>(l.id));
    return out;
  }

  // The first stack number of the adventure bag, 0 when there is none.
  static int firstStack() {
    const json& it = jsonnum::at(rqState.rpg, "it");
    if (!it.is_object() || it.empty()) return 0;
    return textnum::atoI(it.begin().key());
  }

  View viewOf(Extra e) {
    View v;
    v.scene = Scene::Lobby;
    switch (e) {
      case Extra::RoomScene:
        v.scene = Scene::Room;
        v.prepare = [] {
          // The stage list of the adventure maps, with "RPG02" far enough
          // down that its stars add to the room's difficulty.
          if (!towerInfo.is_object()) towerInfo = json::object();
          towerInfo["rpg"] = json::array({json{{"id", "RPG00"}, {"level", 1}}, json{{"id", "RPG01"}, {"level", 2}},
                                          json{{"id", "RPG03"}, {"level", 3}}, json{{"id", "RPG02"}, {"level", 4}}});
        };
        break;
      case Extra::AdventureLobby:
        v.prepare = [] { rpgChannel = true; };
        v.leave = [] { rpgChannel = false; };
        break;
      case Extra::DeleteQuestion:
        v.prepare = [] {
          rqState.busy = false;
          rqState.open = true;
          rqState.delOpen = false;
          rqHero.pickOpen = rqHero.introOn = false;
          rqDelAskOpen(0, firstStack());
        };
        v.step = [] { wheelAt(400, 300, 1); };
        v.leave = [] {
          rqState.delOpen = false;
          rqState.open = false;
        };
        break;
      case Extra::PlantDialog:
      case Extra::CareDialog:
      case Extra::MarbleBoard:
        v.modal = Dialog::EventGame;
        v.prepare = [e] {
          eventGame = e == Extra::PlantDialog ? 1 : e == Extra::CareDialog ? 2 : 3;
          carePhase = 0;
          marble.phase = 0;
        };
        v.leave = [] { eventGame = 0; };
        break;
      case Extra::MarbleRolling:
        v.modal = Dialog::EventGame;
        v.prepare = [] {
          eventGame = 3;
          marble.phase = 1;
          marble.phaseStart = nowTicks();
          marble.roll = nullptr;
        };
        v.leave = [] {
          marble.phase = 0;
          eventGame = 0;
        };
        break;
      case Extra::BingDialog:
        v.modal = Dialog::Lottery;
        break;
      case Extra::FishBasketWheel:
        v.scene = Scene::Plaza;
        v.step = [] { wheelAt(400, 300, -1); };
        break;
      case Extra::FishRankLengths:
        v.scene = Scene::Plaza;
        v.prepare = [] { fishing.rankTab = 3; };
        v.leave = [] { fishing.rankTab = 0; };
        break;
      case Extra::MyInfo:
        v.panel = Panel::MyInfo;
        break;
      case Extra::GiftAsk:
        v.scene = Scene::Shop;
        v.prepare = [] {
          giftPending = json{{"id", "deco:h01"}, {"name", "Mũ Thử"}, {"xprice", 5}, {"xuonly", 1}};
        };
        // The gift button: its refusal reads the account's age and level.
        v.step = [] { clickSlow(329 + 30, 423 + 12); };
        v.leave = [] { giftPending = nullptr; };
        break;
      case Extra::UnderProfile:
        v.scene = Scene::Match;
        v.panel = Panel::Profile;
        break;
      case Extra::UnderResult:
        // The result arrives over the state; its dialog opens seconds later,
        // as the clock runs on. A fresh match follows, so that the next
        // state is not read as one after the end.
        v.scene = Scene::Match;
        v.prepare = [] {
          static const json result = firstEvent("match_result");
          handle(result);
        };
        v.leave = [] {
          static const json start = firstEvent("match_start");
          closeDialog();
          handle(start);
          scene = Scene::Match;
        };
        break;
    }
    v.wholeOnly = wholeOnly(e);
    return v;
  }

  // The recorded view first, then the others that show the message's state.
  // The plaza is drawn, and its messages handled, only once it is joined:
  // its views join it with the corpus's first "sq_join" when it is not.
  std::vector<View> viewsOf(const Recorded& r) {
    std::vector<View> out{View{r.scene, r.modal, r.panel, nullptr, nullptr, nullptr}};
    for (Extra e : extraViews(r)) out.push_back(viewOf(e));
    static const json join = [] {
      for (const Recorded& c : hostileCorpus())
        if (c.kind == "event" && c.key == "sq_join") return c.msg;
      return json();
    }();
    for (View& v : out)
      if (v.scene == Scene::Plaza && r.key != "sq_join")
        v.prepare = [inner = v.prepare] {
          if (!SQS.joined) handle(join);
          if (inner) inner();
        };
    return out;
  }

  // One whole frame, failed when it takes longer than kFrameLimitMs in the
  // sanitized build (the build the limit is set for).
  // The frame's cost is the processor time of this thread: the tests that
  // run alongside do not count.
  static int64_t threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
  }

  // `from` is where the frame's work began: an event's handling, which the
  // client does inside the frame, counts with the frame it is drawn in. Only
  // a sanitized build holds a frame to its time.
  bool timedFrame([[maybe_unused]] int64_t from = threadMs()) {
    const bool ok = framePass();
#if defined(__SANITIZE_ADDRESS__)
    const int64_t ms = threadMs() - from;
    EXPECT_LE(ms, kFrameLimitMs) << "a frame took " << ms << " ms";
#endif
    return ok;
  }

  // The clock runs on after an all-at-once variant is drawn: a frame a few
  // hundred ms on with the arrows and Space held down (Space pressed too)
  // where a scene moves the player, another with the arrows the other way,
  // and one five seconds on (past the wait of the result dialog and of
  // every "time since" a view shows).
  void clockFrames(const View& v) {
    const bool moves = v.scene == Scene::Match || v.scene == Scene::Plaza;
    const auto hold = [moves](std::initializer_list<SDL_Scancode> keys, bool down) {
      if (!moves) return;
      for (SDL_Scancode sc : keys) zt::holdSdlKey(sc, down);
    };
    hold({SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN, SDL_SCANCODE_SPACE}, true);
    if (moves) {
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = SDLK_SPACE;
      e.key.keysym.scancode = SDL_SCANCODE_SPACE;
      e.key.state = SDL_PRESSED;
      SDL_PushEvent(&e);
    }
    platform::advanceTestTicks(300);
    ASSERT_TRUE(timedFrame());
    hold({SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN}, false);
    hold({SDL_SCANCODE_LEFT, SDL_SCANCODE_UP}, true);
    platform::advanceTestTicks(400);
    ASSERT_TRUE(timedFrame());
    hold({SDL_SCANCODE_LEFT, SDL_SCANCODE_UP, SDL_SCANCODE_SPACE}, false);
    // Space by the water opens the tool box, which would take the input of
    // the views after.
    fishing.boxOpen = false;
    platform::advanceTestTicks(5000);
    ASSERT_TRUE(timedFrame());
  }

  // Applies one variant where the client applies it (an event to `handle`, a
  // reply to the callback of its request through the frame loop's reply
  // step) in the recorded view, then draws one whole frame in each view, and
  // the views that step a value take their step. An exception out of the
  // handler fails the test.
  // A reply's variant is moved into its job: it is not read again.
  void applyAndDraw(const Recorded& r, json& variant, const std::function<void(const json&)>& callback,
                    const std::vector<View>& views, bool whole) {
    for (size_t i = 0; i < views.size(); ++i) {
      const View& v = views[i];
      if (v.wholeOnly && !whole) continue;
      scene = v.scene;
      switchDialog(v.modal);
      switchPanel(v.panel);
      if (v.prepare) v.prepare();
      if (r.kind == "files") {
        // The settings files start-up reads, then a frame with what they set.
        const std::pair<const char*, std::string> files[] = {{"loa_tran", loaTranPath},
                                                             {"hieuung_mua", seasonFxPath},
                                                             {"volume", volumePath},
                                                             {"window", windowPath},
                                                             {"hienthi", hienthiPath()}};
        for (const auto& [name, path] : files)
          if (variant.contains(name)) zt::writeText(path, variant[name].get<std::string>());
        loadStartSettings();
        loadDisplayFlags();
        ASSERT_TRUE(framePass());
        continue;
      }
      if (r.kind == "manifest") {
        // The sizes are summed once the files are checked (on a thread of
        // the updater's own); nothing is fetched, the updater starts afresh.
        updaterReset();
        scene = Scene::Update;
        takeManifest(variant);
        ASSERT_TRUE(zt::framesUntil([] { return updState != 1; }, 20000));
        updaterReset();
        continue;
      }
      if (i == 0 && r.kind != "event") {
        auto job = std::make_shared<HttpJob>();
        job->status = 200;
        job->result = std::move(variant);
        job->done = true;
        pendingCalls.push_back({job, callback, "", r.key});
      }
      // The client handles an event inside the frame that draws it: the
      // handling counts with the frame.
      const int64_t from = threadMs();
      if (i == 0 && r.kind == "event") {
        EXPECT_NO_THROW(handle(variant)) << variant.dump();
      }
      ASSERT_TRUE(timedFrame(from));
      if (v.step) v.step();
      if (whole) {
        ASSERT_NO_FATAL_FAILURE(clockFrames(v));
      }
      if (v.leave) v.leave();
      if (HasFatalFailure()) return;
    }
  }
};

TEST_P(HostileNumbers, EveryNumberOfEveryRecordedMessage) {
  const std::vector<Recorded>& corpus = hostileCorpus();
  ASSERT_FALSE(corpus.empty()) << "no corpus at " << ZX_HOSTILE_CORPUS;
  const char* only = std::getenv("ZX_SWEEP_ONLY");
  for (const SweepPiece& piece : only ? onlyPieces(corpus, GetParam(), only) : sweepPart(corpus, GetParam())) {
    const Recorded& r = corpus[piece.message];
    SCOPED_TRACE(r.kind + " " + r.key + " " + r.msg.dump().substr(0, 120));
    closeCovers();
    const std::function<void(const json&)> callback = r.kind == "reply" ? ownCallback(r) : nullptr;
    if (std::getenv("ZX_SWEEP_REPORT") && r.kind == "reply")
      std::printf("reply %s: %s\n", r.key.c_str(), callback ? "own callback" : "shared step only");
    // Every screen's reply goes to the callback the screen gave; the
    // profile's own request has none: the shared step reads it.
    if (r.kind == "reply" && r.key != "/api/profile") {
      EXPECT_TRUE(callback) << "no screen asked for " << r.key << " (open layers:" << openLayerIds() << ")";
    }
    const std::vector<View> views = viewsOf(r);
    std::vector<json> variants = variantsOf(r.msg, piece.from, piece.to, piece.whole, r.kind == "files");
    // The hostile lengths and bytes go with the all-at-once variants, each
    // drawn once in every view: what a text or a list holds does not change
    // as the clock runs on.
    const size_t lengthsFrom = variants.size();
    if (piece.whole)
      for (json& v : lengthVariants(r)) variants.push_back(std::move(v));
    // The one-number variants come first, the all-at-once ones after.
    const size_t ones = (piece.to - piece.from) * hostileValues().size();
    // ZX_SWEEP_TRACE=1 names each variant before it is applied: a sanitizer
    // stops the binary before the test's trace is printed.
    const bool trace = std::getenv("ZX_SWEEP_TRACE") != nullptr;
    for (size_t n = 0; n < variants.size(); ++n) {
      // Stray bytes are printed as U+FFFD, and a 4 MB variant by its head.
      if (trace) {
        const std::string text = variants[n].dump(-1, ' ', false, json::error_handler_t::replace);
        std::fprintf(stderr, "variant (%zu bytes) %s\n", text.size(), text.substr(0, 2000).c_str());
      }
      applyAndDraw(r, variants[n], callback, views, n >= ones && n < lengthsFrom);
      if (HasFatalFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, HostileNumbers, ::testing::Range<size_t>(0, kSweepParts));

// The corpus holds every event type the dispatcher routes.
TEST(HostileCorpus, CoversEveryRoutedEventType) {
  std::map<std::string, int> seen;
  for (const Recorded& r : hostileCorpus())
    if (r.kind == "event") ++seen[r.key];
  const char* const routed[] = {
      "hello_ok", "channel_ok", "ladder_wait", "ladder_stat", "channel_list", "room_list", "channel_users",
      "chat_history", "chat", "guild", "guild_list", "note_new", "lcard", "gift_notice", "guild_ok", "friends",
      "friend_event", "friend_ok", "pm", "mega", "profile", "omaps", "maps", "emote", "invite", "invite_ok",
      "room_joined", "queue_status", "queue_left", "match_found", "room_update", "match_start", "loadout", "dart",
      "scan", "useres", "pong", "state", "pfix", "event", "match_over", "match_link", "match_result", "quest_done",
      "stage_result", "rpg_map", "rpg_result", "rpg_boxes", "rpg_box_open", "bonus_key", "bonus_offer",
      "bonus_result", "tower_result", "kicked", "left", "error", "sq_join", "sq_user", "sq_move", "sq_fix",
      "sq_gone", "sq_counts", "sq_info", "sq_items", "sq_invite", "sq_err", "fish", "fish_box", "fish_rank"};
  for (const char* t : routed) EXPECT_TRUE(seen.count(t)) << t;
}

// The hand-written messages carry every member their handlers read, and
// the corpus holds a message of each kind the screens draw from.
TEST(HostileCorpus, HoldsWhatTheHandlersAndScreensRead) {
  const std::vector<Recorded>& corpus = hostileCorpus();
  const std::map<std::string, std::vector<const char*>> reads = {
      {"dart", {"c0", "r0", "c1", "r1", "ms"}},
      {"fish_box", {"box", "gold", "max", "pts", "got"}},
      {"fish_rank", {"month", "king", "tue", "chep", "luon", "map"}},
      {"lcard", {"reward"}},
  };
  for (const auto& [type, keys] : reads) {
    const bool whole = std::any_of(corpus.begin(), corpus.end(), [&](const Recorded& r) {
      return r.kind == "event" && r.key == type &&
             std::all_of(keys.begin(), keys.end(), [&](const char* k) { return r.msg.contains(k); });
    });
    EXPECT_TRUE(whole) << type;
  }
  // (kind, key, a text its message holds)
  const char* const kinds[][3] = {
      {"reply", "/api/gacha", "\"care\":{"},     {"reply", "/api/gacha", "\"marble\":{"},
      {"reply", "/api/gacha", "\"bing\":{"},     {"event", "state", "\"fi\":[{"},
      {"event", "state", "\"bombs\":[{"},        {"event", "state", "\"objs\":[{"},
      {"event", "state", "\"seal\":"},           {"event", "state", "\"zi\":{\""},
      {"event", "event", "AIR:"},                 {"event", "event", "RVT:"},
      {"reply", "/api/profile", "item:eggbasket"}, {"reply", "/api/profile", "item:nickcard"},
      {"event", "room_update", "\"imp\":1"},      {"reply", "/api/hc", "\"found\":[1"},
      {"reply", "/api/rpgeq", "\"it\":{\""},       {"manifest", "", "\"size\":"},
      {"files", "", "\"volume\":"},
      // Bombs at rest, ground traps, the object map's moves, and another
      // player's rod in the plaza.
      {"event", "state", "\"bombs\":[{\"bst\":2"}, {"event", "state", "\"traps\":[["},
      {"event", "state", "\"mv\":[["},           {"event", "match_start", "\"o\":[["},
      {"event", "sq_user", "\"fish\":{"},
      // Every mode block.
      {"event", "state", "\"seal\":1"}, {"event", "state", "\"surv\":1"},  {"event", "state", "\"tb\":1"},
      {"event", "state", "\"capt\":1"}, {"event", "state", "\"hg\":1"},    {"event", "state", "\"ncap\":1"},
      {"event", "state", "\"zomb\":1"}, {"event", "state", "\"kart\":1"},  {"event", "state", "\"rabb\":1"},
      {"event", "state", "\"bula\":1"}, {"event", "state", "\"clov\":1"},  {"event", "state", "\"snowf\":1"},
      {"event", "state", "\"magn\":1"}, {"event", "state", "\"wrig\":1"},  {"event", "state", "\"angry\":true"},
  };
  for (const auto& [kind, key, text] : kinds) {
    const bool held = std::any_of(corpus.begin(), corpus.end(), [&](const Recorded& r) {
      return r.kind == kind && r.key == key && r.msg.dump().find(text) != std::string::npos;
    });
    EXPECT_TRUE(held) << kind << " " << key << " " << text;
  }
}

}  // namespace
