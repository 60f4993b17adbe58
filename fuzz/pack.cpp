// Fuzzes the pack reader and the manifests read through it, on a software
// renderer, so sheets are decoded, drawn and, past the device's texture
// size, repacked. The first byte picks the shape of the input:
// - 0: a manifest text stored in a well-formed main pack as its sprite and
//   decoration manifests;
// - 1: a whole main pack file as the bytes stand;
// - 2: the packs beside the main pack (avatar, extra, omap, qel, an HD
//   pack, an extension pack and the override pack), each absent, raw bytes
//   or a well-formed pack around a manifest text from the input;
// - 3: one sheet whose frames come from the input, in a PNG larger than a
//   texture size also from the input, so the sheet is repacked.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>

#include "gfx_support.h"


namespace {

using Fdp = FuzzedDataProvider;

void readEveryEntry(const Pack& p) {
  size_t n = 0;
  for (const auto& [name, e] : p.index) {
    std::vector<uint8_t> bytes = p.get(name);
    if (bytes.size() != (p.file ? e.size : 0)) __builtin_trap();
    if (++n == 64) break;
  }
}

// Start-up over the packs in the data folder, then every sheet of the
// merged manifest, plain, silhouetted and team-coloured, drawn once.
void initAndDraw() {
  fz::Canvas canvas;
  if (!canvas.renderer) return;
  gfx.init(canvas.renderer, fz::dataDir() + "taffo.dat");
  readEveryEntry(gfx.mainPack);
  for (const Pack* p : {&gfx.avatarPack, &gfx.extraPack, &gfx.omapPack, &gfx.qelPack, &gfx.overridePack})
    readEveryEntry(*p);
  if (!gfx.spriteManifest.is_object()) return;
  size_t n = 0;
  for (auto it = gfx.spriteManifest.begin(); it != gfx.spriteManifest.end() && n < 64; ++it, ++n) {
    const std::string name = it.key();
    gfx.sheet(name);
    gfx.sheet(name + "#w");
    gfx.sheet(name + "#c3");
    for (int f = 0; f < 3; ++f) gfx.drawSprite(name, f, 50, 50);
  }
  gfx.frameTick();
}

std::string mainPackWith(const std::string& manifest) {
  return mkpack::build({{"sprites/manifest.json", manifest},
                        {"deco/manifest.json", manifest},
                        {"sprites/A.png", "\x89PNG not really"},
                        {"sprites/S.png", fz::strip(3, 8, 8)}});
}

const char* const kGoodManifest =
    R"({"S":{"frames":[{"l":0,"t":0,"r":8,"b":8},{"l":8,"t":0,"r":16,"b":8,"ax":4,"ay":8}]},"A":{"frames":[]}})";

// One pack beside the main pack: absent, raw, or well-formed around a text.
void secondary(Fdp& d, const char* file, const char* manifestName) {
  switch (d.ConsumeIntegralInRange(0, 3)) {
    case 0: return;
    case 1: fz::writeRaw(file, d.ConsumeRandomLengthString(2000)); return;
    default: {
      std::string text = d.ConsumeRandomLengthString(1000);
      std::vector<mkpack::Entry> entries = {{manifestName, text}, {"sprites/B.png", fz::strip(2, 4, 4)}};
      if (std::string(file) == "avatar.dat") entries.push_back({"avatar/lay.json", d.ConsumeRandomLengthString(200)});
      fz::writeRaw(file, mkpack::build(entries));
    }
  }
}

void secondaries(Fdp& d) {
  fz::writeRaw("taffo.dat", mainPackWith(d.ConsumeBool() ? kGoodManifest : d.ConsumeRandomLengthString(600)));
  secondary(d, "avatar.dat", "avatar/parts.json");
  secondary(d, "extra.dat", "extra/manifest.json");
  secondary(d, "omap.dat", "omap/manifest.json");
  secondary(d, "qel.dat", "qel/manifest.json");
  secondary(d, "hd_taffo.dat", "sprites/manifest.json");
  secondary(d, "rpgeq.dat", "rpgeq/manifest.json");
  secondary(d, "viendich.dat", "sprites/manifest.json");
}

// Mostly small numbers, inside or near the strip; now and then anything.
int coord(Fdp& d) {
  return d.ConsumeIntegralInRange(0, 7) == 0 ? d.ConsumeIntegral<int>() : d.ConsumeIntegralInRange(-4, 70);
}

void repackedSheet(Fdp& d) {
  int n = d.ConsumeIntegralInRange(1, 8), w = d.ConsumeIntegralInRange(1, 24), h = d.ConsumeIntegralInRange(1, 24);
  json frames = json::array();
  for (size_t i = 0, count = d.ConsumeIntegralInRange(0, 12); i < count; ++i) {
    json f = {{"l", coord(d)}, {"t", coord(d)}, {"r", coord(d)}, {"b", coord(d)}, {"ax", coord(d)}, {"ay", coord(d)}};
    if (d.ConsumeBool()) f["ob"] = json::array({coord(d), coord(d), coord(d), coord(d)});
    frames.push_back(f);
  }
  json manifest = {{"S", {{"frames", frames}}}};
  fz::writeRaw("taffo.dat", mkpack::build({{"sprites/manifest.json", manifest.dump()}, {"sprites/S.png", fz::strip(n, w, h)}}));
  if (d.ConsumeBool())
    fz::writeRaw("hd_taffo.dat", mkpack::build({{"sprites/S.png", fz::strip(n, 2 * w, 2 * h)}}));
  gfxSetMaxTexture(d.ConsumeIntegralInRange(1, 64), d.ConsumeIntegralInRange(1, 64));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::initSdl();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fz::clearDataDir();
  gfxSetMaxTexture(-1, -1);
  std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  Fdp d(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0: fz::writeRaw("taffo.dat", mainPackWith(rest)); break;
    case 1: fz::writeRaw("taffo.dat", rest); break;
    case 2: secondaries(d); break;
    default: repackedSheet(d); break;
  }
  initAndDraw();
  return 0;
}
