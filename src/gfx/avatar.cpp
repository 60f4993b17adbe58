// Avatars: the visual character id, the alias of layered character sheets
// and the composition of a character with its avatar items into one sheet,
// made once and then drawn like any other sheet.
#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

#include "gfx/gfx.h"
#include "text_num.h"
#include "gfx/avatar_internal.h"
#include "gfx/gfx_internal.h"
#include "common/common.h"

namespace {

const std::string kCharPrefix = "Character/";

bool hasKey(const json& obj, const std::string& key) { return obj.is_object() && obj.contains(key); }

// Element counts of layer-table and placement values.
size_t countOf(const json& v) {
  if (v.is_object() || v.is_array()) return v.size();
  return v.is_null() ? 0 : 1;
}

// Element i of a layer-table value (objects in member order; a scalar is
// its own only element).
const json* elementAt(const json& v, size_t i) {
  if (v.is_array()) return i < v.size() ? &v[i] : nullptr;
  if (v.is_object()) {
    if (i >= v.size()) return nullptr;
    auto it = v.begin();
    std::advance(it, static_cast<long>(i));
    return &*it;
  }
  return v.is_null() ? nullptr : &v;
}

int intKey(const json& f, const char* key) {
  auto it = f.find(key);
  int v = 0;
  if (it != f.end()) jsonInt(*it, v);
  return v;
}

// Template frames read leniently: a missing number counts as 0.
std::vector<Frame> templateFrames(const json& desc) {
  std::vector<Frame> out;
  if (!desc.is_object()) return out;
  auto list = desc.find("frames");
  if (list == desc.end() || !(list->is_array() || list->is_object())) return out;
  for (const json& f : *list) {
    if (!f.is_object()) continue;
    Frame fr{intKey(f, "l"), intKey(f, "t"), intKey(f, "r"), intKey(f, "b"), intKey(f, "ax"), intKey(f, "ay")};
    auto ob = f.find("ob");
    if (ob != f.end() && ob->is_array() && ob->size() >= 4) {
      fr.hasOb = true;
      for (int i = 0; i < 4; ++i) jsonInt((*ob)[i], fr.ob[i]);
    }
    out.push_back(fr);
  }
  return out;
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
  return out;
}

}  // namespace

AvatarParts parseAvatarParts(const std::string& list) {
  AvatarParts p;
  bool lockedB = false;
  size_t at = 0;
  while (at <= list.size()) {
    size_t plus = list.find('+', at);
    std::string id = list.substr(at, plus == std::string::npos ? std::string::npos : plus - at);
    at = plus == std::string::npos ? list.size() + 1 : plus + 1;
    if (id.size() < 6) continue;
    const std::string code = id.substr(4, 2);
    if (code == "10") {
      p.a = id;
    } else if (code == "20" || code == "21") {
      if (!lockedB) p.b = id;
    } else if (code == "22") {
      p.b = id;
      lockedB = true;
    } else if (code == "40" || code == "41") {
      p.c = id;
    } else if (code == "50") {
      p.x50 = id;
    } else if (code == "60") {
      p.x60 = id;
    } else if (code == "30") {
      p.x30 = id;
    }
  }
  p.lockedB = lockedB;
  return p;
}

std::vector<std::string> avatarLayerList(const AvatarParts& p, const std::string& anim) {
  std::vector<std::string> out;
  const bool up = anim.find("Up") != std::string::npos;
  if (!p.x30.empty() && !up) out.push_back("@" + p.x30);
  out.push_back("A");
  if (!p.x50.empty()) out.push_back("@" + p.x50);
  out.push_back("B");
  if (!p.lockedB) out.push_back("C");
  if (!p.x60.empty()) out.push_back("@" + p.x60);
  if (!p.x30.empty() && up) out.push_back("@" + p.x30);
  return out;
}

bool avatarLayout(const std::vector<Frame>& tmpl, int maxW, int maxH, std::vector<Frame>& out, int& W, int& H) {
  out.clear();
  W = H = 0;
  int64_t x = 0, h = 0;
  for (const Frame& f : tmpl) {
    const int64_t fw = int64_t(f.r) - f.l, fh = int64_t(f.b) - f.t;
    if (fw < 0 || fh < 0 || x + fw + 18 > maxW || fh + 26 > maxH) {
      out.clear();
      return false;
    }
    // Every value below is within the limits checked above.
    Frame c;
    c.l = int(x + 1), c.t = 1, c.r = int(x + fw + 17), c.b = int(fh + 25);
    c.ax = f.ax + 8, c.ay = f.ay + 24;
    out.push_back(c);
    x += fw + 18;
    h = std::max(h, fh + 26);
  }
  W = int(x);
  H = int(h);
  return true;
}

std::string Gfx::vcid(const std::string& cid, const std::vector<std::string>& items) const {
  // Without the avatar pack, or for a character already composed, the id stays.
  if (avatarPack.index.empty() || cid.size() < 3 || cid.find('~') != std::string::npos) return cid;
  // Gather the avatar items that fit this character's base.
  const std::string base = avBaseCid(cid);
  std::string acc;
  for (const std::string& it : items) {
    if (it.size() <= 9 || it.compare(0, 4, "AV:A") != 0 || base.size() < 3) continue;
    if (it.compare(4, 2, base, 1, 2) != 0 || it.find_first_of("+-/~") != std::string::npos) continue;
    if (!acc.empty()) acc += '+';
    acc += it.substr(3);
  }
  // The composed id names them after a tilde.
  return acc.empty() ? cid : cid + "~" + acc;
}

const json* Gfx::avItem(const std::string& id) {
  auto it = avItemCache.find(id);
  if (it == avItemCache.end()) {
    const std::string entry = "avatar/" + id + ".json";
    Pack* p = findPack(entry);
    std::vector<uint8_t> bytes;
    if (p) bytes = p->get(entry);
    json parsed = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    it = avItemCache.emplace(id, std::move(parsed)).first;
  }
  return it->second.is_object() ? &it->second : nullptr;
}

const std::string& Gfx::resolveAvatarSheet(const std::string& name) {
  static const std::string none;
  // Only plain character sheets may have a composed alias.
  if (name.compare(0, kCharPrefix.size(), kCharPrefix) != 0 || name.find_first_of("~#") != std::string::npos ||
      !avatarLayers.is_object())
    return none;
  // Each name is worked out once.
  auto memo = avatarAliasMemo.find(name);
  if (memo != avatarAliasMemo.end()) return memo->second;
  // A layered animation of this character is drawn through its composed form.
  std::string alias;
  size_t dash = name.find('-', kCharPrefix.size());
  size_t layer = name.rfind("Layer");
  if (dash != std::string::npos && layer != std::string::npos && layer > dash) {
    const std::string cid = name.substr(kCharPrefix.size(), dash - kCharPrefix.size());
    const std::string anim = name.substr(dash + 1, layer - dash - 1);
    const std::string prefix = kCharPrefix + cid + "-" + anim + "_";
    const bool layered = avatarLayers.contains(anim) && hasKey(spriteManifest, prefix + "CLayerAdjust") &&
                         (hasKey(spriteManifest, prefix + "ALayerStatic") ||
                          hasKey(spriteManifest, prefix + "BLayerStatic") ||
                          hasKey(spriteManifest, prefix + "CLayerStatic"));
    if (layered) alias = kCharPrefix + cid + "~-" + name.substr(dash + 1);
  }
  return avatarAliasMemo.emplace(name, std::move(alias)).first->second;
}

// The state of one composition, shared by its drawing steps.
struct Gfx::Composer {
  // The drawn box of one composed frame, in 1x sheet coordinates (a member
  // type: a type of this file's anonymous namespace may not be a field).
  struct DrawnBox {
    int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
    void grow(const SDL_Rect& r) {
      if (r.w <= 0 || r.h <= 0) return;
      minX = std::min(minX, r.x), minY = std::min(minY, r.y);
      maxX = std::max(maxX, r.x + r.w), maxY = std::max(maxY, r.y + r.h);
    }
  };

  explicit Composer(Gfx& gfx) : g(gfx) {}
  Gfx& g;
  int team = 0;
  std::string anim, kind, kindLetter, base;
  const json* layerEntry = nullptr;
  size_t n = 0;
  int s = 1;
  SDL_Texture* target = nullptr;
  std::vector<Frame> frames;
  size_t i = 0;  // the composed frame being drawn
  SDL_Rect R{};
  DrawnBox box;
  bool tracking = true;
  bool missing = false;
  std::map<std::string, SDL_Texture*> recoloured;

  bool isStatic() const { return kind == "Static"; }

  // The placement index of the current frame, or -1.
  int placement() const {
    if (n == 0) return -1;
    const json* e = elementAt(*layerEntry, std::min(n - 1, i));
    int v = -1;
    if (!e || !jsonInt(*e, v)) return -1;
    return v;
  }

  // The placement element of `which` ("S" or "A") of an item, or null.
  const json* piece(const std::string& part, const char* which) {
    const json* item = g.avItem(part);
    int p = placement();
    if (!item || p < 0) return nullptr;
    auto m = item->find(which);
    if (m == item->end() || !m->is_array() || size_t(p) >= m->size()) return nullptr;
    const json& el = (*m)[size_t(p)];
    return el.is_array() ? &el : nullptr;
  }

  void blitToCell(SDL_Texture* tex, int u, SDL_Rect src, int ox, int oy) {
    const Frame& f = frames[i];
    // Clipped to the composed frame.
    SDL_Rect cell{f.l, f.t, f.r - f.l, f.b - f.t};
    SDL_Rect want{f.l + ox, f.t + oy, src.w, src.h};
    SDL_Rect dst = intersect(want, cell);
    if (dst.w <= 0 || dst.h <= 0) return;
    // The source is cut by what the clip took off the destination.
    SDL_Rect from{(src.x + dst.x - want.x) * u, (src.y + dst.y - want.y) * u, dst.w * u, dst.h * u};
    SDL_Rect to{dst.x * s, dst.y * s, dst.w * s, dst.h * s};
    // Copy the piece opaque; the sheet's own alpha applies when it is drawn.
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderCopy(g.renderer, tex, &from, &to);
    // Grow the frame's drawn box by what landed inside it.
    if (tracking) box.grow(intersect(dst, R));
  }

  void drawAvatarPart(const std::string& part, const char* which) {
    // The piece's placement in this frame; none, nothing drawn.
    const json* el = piece(part, which);
    if (!el) return;
    // Item images are nearest-filtered and released after composing.
    SDL_Texture* tex = g.image("avatar/" + part + ".png", false);
    if (!tex) {
      missing = true;
      return;
    }
    auto sc = g.texScale.find(tex);
    int u = sc == g.texScale.end() ? 1 : sc->second;
    // A team's colour recolours the adjust piece of a static layer.
    if (team != 0 && std::string(which) == "A" && isStatic()) {
      auto [rc, fresh] = recoloured.try_emplace(part, nullptr);
      if (fresh) rc->second = g.hslTex(tex, team, false);
      SDL_RenderSetScale(g.renderer, 1, 1);
      if (rc->second) tex = rc->second;
    }
    // Copy the piece where its placement says.
    int v[6] = {0, 0, 0, 0, 0, 0};
    for (size_t j = 0; j < 6 && j < el->size(); ++j) jsonInt((*el)[j], v[j]);
    blitToCell(tex, u, SDL_Rect{v[0], v[1], v[2], v[3]}, frames[i].ax + v[4], frames[i].ay + v[5]);
  }

  void drawItem(const std::string& part) {
    drawAvatarPart(part, "S");
    drawAvatarPart(part, "A");
  }

  void drawBaseLayer(const std::string& letter, const std::string& layerKind) {
    // The base layer's sheet, recoloured for a team.
    const std::string plain = kCharPrefix + base + "-" + anim + "_" + letter + "Layer" + layerKind;
    std::string name = plain;
    if (team != 0 && layerKind == "Adjust" && isStatic()) name += "#c" + std::to_string(team);
    // Getting the sheet may compose or recolour, which moves the target.
    Sheet* sh = g.sheet(name);
    SDL_SetRenderTarget(g.renderer, target);
    SDL_RenderSetScale(g.renderer, 1, 1);
    // A missing sheet the manifest lists leaves the composition incomplete.
    if (!sh) {
      if (hasKey(g.spriteManifest, plain)) missing = true;
      return;
    }
    if (sh->frames.size() <= i) return;
    // The unsplit layer's box, moved so that the pivots meet.
    const std::string whole = kCharPrefix + base + "-" + anim + "Layer" + layerKind;
    if (hasKey(g.spriteManifest, whole)) {
      std::vector<Frame> mf = templateFrames(g.spriteManifest[whole]);
      if (i < mf.size() && mf[i].hasOb) {
        const Frame& m = mf[i];
        const Frame& c = frames[i];
        SDL_Rect ob{m.ob[0] + (c.l + c.ax) - (m.l + m.ax), m.ob[1] + (c.t + c.ay) - (m.t + m.ay), m.ob[2] - m.ob[0],
                    m.ob[3] - m.ob[1]};
        box.grow(intersect(ob, R));
        tracking = false;
      }
    }
    // Copy the layer's frame into the cell.
    const Frame& f = sh->frames[i];
    blitToCell(sh->tex, sh->scale, SDL_Rect{f.l, f.t, f.r - f.l, f.b - f.t}, 8, 24);
    tracking = true;
  }
};

Sheet* Gfx::composeAvatar(const std::string& desc) {
  // Team suffix.
  int team = 0;
  std::string work = desc;
  size_t hash = desc.rfind("#c");
  if (hash != std::string::npos && hash + 2 < desc.size() && std::isdigit(static_cast<unsigned char>(desc[hash + 2]))) {
    team = textnum::atoI(std::string_view(desc).substr(hash + 2));
    work = desc.substr(0, hash);
  }
  // A team copy already made is reused.
  if (team != 0) {
    auto hit = sheetCache.find(desc);
    if (hit != sheetCache.end()) {
      hit->second.lastUse = frameNo;
      return hit->second.tex ? &hit->second : nullptr;
    }
  }
  // The character, its animation and the plain sheet's name.
  size_t tilde = work.find('~');
  size_t dash = tilde == std::string::npos ? std::string::npos : work.find('-', tilde);
  const std::string cid =
      work.size() > kCharPrefix.size() ? work.substr(kCharPrefix.size(), tilde == std::string::npos ? std::string::npos
                                                                                                : tilde - kCharPrefix.size())
                                       : std::string();
  const std::string tail = dash == std::string::npos ? std::string() : work.substr(dash + 1);
  size_t layerPos = tail.size() < 5 ? std::string::npos : tail.rfind("Layer");
  const std::string plain = kCharPrefix + cid + "-" + tail;
  // Falling back draws the plain sheet, remembered as the alias when no team applies.
  auto fallback = [&]() -> Sheet* {
    if (team == 0) sheetAlias[desc] = plain;
    return sheet(plain);
  };
  // Only a character sheet with items and a layer kind is composed.
  if (work.compare(0, kCharPrefix.size(), kCharPrefix) != 0 || layerPos == std::string::npos || tilde < kCharPrefix.size())
    return fallback();
  // What the composition draws.
  Composer c(*this);
  c.team = team;
  c.anim = tail.substr(0, layerPos);
  c.kind = tail.substr(layerPos + 5);
  c.kindLetter = c.kind == "Adjust" ? "A" : "S";
  // Some item sets come as ready-made sheets.
  if (work.size() >= 11 &&
      (work.find("A08_41_9001") != std::string::npos || work.find("A08_21_9001") != std::string::npos)) {
    const std::string pk = kCharPrefix + cid + "PK-" + tail;
    if (hasKey(spriteManifest, pk)) {
      if (team != 0) return sheet(pk + "#c" + std::to_string(team));
      sheetAlias[desc] = pk;
      return sheet(pk);
    }
  }
  // An animation without layer data falls back.
  if (!hasKey(avatarLayers, c.anim)) return fallback();
  c.layerEntry = &avatarLayers[c.anim];
  c.n = countOf(*c.layerEntry);
  // The template sheet, of the character or its base.
  const json* tmpl = nullptr;
  std::string tmplName;
  for (const std::string& cand : {cid, std::string(avBaseCid(cid))}) {
    for (const char* x : {"A", "B", "C"}) {
      const std::string key = kCharPrefix + cand + "-" + c.anim + "_" + x + "LayerStatic";
      if (!tmpl && hasKey(spriteManifest, key)) {
        tmpl = &spriteManifest[key];
        tmplName = key;
        c.base = cand;
      }
    }
    if (tmpl) break;
  }
  if (!tmpl) return fallback();
  // The items and the order of their layers.
  const AvatarParts parts = parseAvatarParts(work.substr(tilde + 1, dash - tilde - 1));
  const std::vector<std::string> layers = avatarLayerList(parts, c.anim);
  // The sizes come from the manifest: the composed sheet must fit the
  // largest texture the renderer takes, at the scale it is drawn in.
  c.s = k > 1 ? 2 : 1;
  const SDL_Point limit = textureLimit(renderer);
  int W = 0, H = 0;
  if (!avatarLayout(templateFrames(*tmpl), limit.x / c.s, limit.y / c.s, c.frames, W, H)) {
    logCaught("avatar", std::runtime_error(tmplName + ": frames exceed the largest texture"));
    return fallback();
  }
  // The target texture, filtered when drawn at twice the size.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, k > 1 ? "1" : "0");
  SDL_Texture* tex = W > 0 && H > 0 ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                                         c.s * W, c.s * H)
                                    : nullptr;
  if (!tex) return fallback();
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SavedRenderState saved(renderer);
  c.target = tex;
  SDL_SetRenderTarget(renderer, tex);
  SDL_RenderSetScale(renderer, 1, 1);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // Each frame: the layers in order, with the box that was drawn.
  for (c.i = 0; c.i < c.frames.size(); ++c.i) {
    Frame& f = c.frames[c.i];
    c.R = SDL_Rect{f.l + 8, f.t + 24, f.r - f.l - 16, f.b - f.t - 24};
    c.box = Composer::DrawnBox{};
    c.tracking = true;
    for (const std::string& layer : layers) {
      if (layer[0] == '@') {
        if (c.isStatic()) c.drawItem(layer.substr(1));
        continue;
      }
      const std::string& part = layer == "A" ? parts.a : layer == "B" ? parts.b : parts.c;
      const bool placed = !part.empty() && (c.piece(part, "S") || c.piece(part, "A"));
      if (placed) {
        if (layer == "B") {
          c.drawAvatarPart(part, c.kindLetter.c_str());
        } else if (c.isStatic()) {
          c.drawItem(part);
        }
      } else if (layer == "C") {
        if (c.isStatic()) {
          c.drawBaseLayer("C", "Static");
          c.drawBaseLayer("C", "Adjust");
        }
      } else {
        c.drawBaseLayer(layer, c.kind);
      }
    }
    if (c.box.minX < c.box.maxX) {
      f.hasOb = true;
      f.ob[0] = c.box.minX, f.ob[1] = c.box.minY, f.ob[2] = c.box.maxX, f.ob[3] = c.box.maxY;
    }
  }
  // Restore the renderer and drop the recoloured pieces.
  saved.restore();
  for (auto& [part, rc] : c.recoloured) {
    if (rc) SDL_DestroyTexture(rc);
  }
  // Item images are not kept; a caller of this frame may still hold
  // one, so its texture outlives the frame.
  for (const std::string* part : {&parts.a, &parts.b, &parts.c, &parts.x50, &parts.x60, &parts.x30}) {
    if (part->empty()) continue;
    auto img = imageCache.find("avatar/" + *part + ".png");
    if (img == imageCache.end()) continue;
    texScale.erase(img->second.tex);
    retireTex(img->second.tex);
    imageCache.erase(img);
  }
  // The item records are small but many; the cache starts over past 400.
  if (avItemCache.size() > 400) avItemCache.clear();
  // Keep the composed sheet in the cache.
  Sheet s;
  s.tex = tex;
  s.frames = std::move(c.frames);
  s.scale = c.s;
  s.lastUse = frameNo;
  s.bytes = int(std::min<int64_t>(int64_t(W) * H * c.s * c.s * 4, INT32_MAX));
  auto old = sheetCache.find(desc);
  if (old != sheetCache.end() && old->second.tex) retireTex(old->second.tex);
  Sheet& stored = sheetCache[desc] = std::move(s);
  if (c.missing) {
    partialSheets[desc] = frameNo == 0 ? 1 : frameNo;
  } else {
    partialSheets.erase(desc);
  }
  ++composedCount;
  return &stored;
}
