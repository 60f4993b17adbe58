// Avatar composition on a software renderer: a character's layer sheets,
// the avatar layer table (avatar/lay.json) and the items' placement files
// come from the input, well-formed in shape but with any numbers (now and
// then any JSON text), and so do the descriptions asked for. Each is
// composed, drawn, thumbnailed and looked up the ways the game does.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "gfx_support.h"

namespace {

using Fdp = FuzzedDataProvider;

// The packs and the descriptions draw on the same animation and item names, so a description often
// asks for something that was really written.
const char* const kAnims[] = {"Walk", "Die", "Run", "WalkUp"};
const char* const kItems[] = {"A06_10_0001", "A06_20_0002", "A06_22_0003", "A06_41_0004",
                              "A06_30_0005", "A06_50_0006", "A06_60_0007", "A08_41_9001"};

// Mostly small numbers; now and then anything an int holds.
int num(Fdp& d) {
  return d.ConsumeIntegralInRange(0, 9) == 0 ? d.ConsumeIntegral<int>() : d.ConsumeIntegralInRange(-8, 64);
}

// With exceptions off, text that does not parse gives a discarded value, and dumping that writes
// the word discarded in angle brackets. A pack can therefore also hold a file that is not JSON at
// all.
json anyJson(Fdp& d) { return json::parse(d.ConsumeRandomLengthString(120), nullptr, false); }

json frames(Fdp& d) {
  json list = json::array();
  for (size_t i = 0, n = d.ConsumeIntegralInRange(0, 4); i < n; ++i) {
    // Each edge is drawn on its own, so r can be less than l and b less than t: l 40 with r 3 is a
    // possible frame.
    json f = {{"l", num(d)}, {"t", num(d)}, {"r", num(d)}, {"b", num(d)}, {"ax", num(d)}, {"ay", num(d)}};
    if (d.ConsumeBool()) f["ob"] = json::array({num(d), num(d), num(d), num(d)});
    list.push_back(f);
  }
  return {{"frames", list}};
}

// One table in eight is arbitrary JSON. Otherwise each animation is missing one time in four, a
// bare number one time in four, and a list of 0 to 4 numbers the rest of the time.
json layerTable(Fdp& d) {
  if (d.ConsumeIntegralInRange(0, 7) == 0) return anyJson(d);
  json t = json::object();
  for (const char* anim : kAnims) {
    switch (d.ConsumeIntegralInRange(0, 3)) {
      case 0: break;
      case 1: t[anim] = num(d); break;
      default: {
        json a = json::array();
        for (size_t i = 0, n = d.ConsumeIntegralInRange(0, 4); i < n; ++i) a.push_back(num(d));
        t[anim] = a;
      }
    }
  }
  return t;
}

// Each row's length is drawn separately, from 0 to 7 numbers, so a reader meets empty and short
// rows beside long ones. S and A can each be absent.
json placement(Fdp& d) {
  if (d.ConsumeIntegralInRange(0, 7) == 0) return anyJson(d);
  json p = json::object();
  for (const char* which : {"S", "A"}) {
    if (!d.ConsumeBool()) continue;
    json list = json::array();
    for (size_t i = 0, n = d.ConsumeIntegralInRange(0, 3); i < n; ++i) {
      json el = json::array();
      for (size_t j = 0, m = d.ConsumeIntegralInRange(0, 7); j < m; ++j) el.push_back(num(d));
      list.push_back(el);
    }
    p[which] = list;
  }
  return p;
}

// Once the input runs out, the provider returns the low end of each range and false. An empty
// input thus still gives two packs: avatar.dat with just its two JSON files, and taffo.dat with an
// empty manifest.
void writePacks(Fdp& d) {
  std::vector<mkpack::Entry> avatar = {{"avatar/parts.json", "{}"}, {"avatar/lay.json", layerTable(d).dump()}};
  for (const char* id : kItems) {
    if (d.ConsumeBool()) avatar.push_back({std::string("avatar/") + id + ".json", placement(d).dump()});
    // Placement and picture are decided separately, so an item can have both, either one or
    // neither.
    if (d.ConsumeBool()) avatar.push_back({std::string("avatar/") + id + ".png", fz::strip(1, d.ConsumeIntegralInRange(1, 12), 4)});
  }
  fz::writeRaw("avatar.dat", mkpack::build(avatar));

  json manifest = json::object();
  std::vector<mkpack::Entry> main;
  for (const char* anim : kAnims) {
    for (const char* layer : {"ALayerStatic", "BLayerStatic", "CLayerStatic", "CLayerAdjust", "ALayerAdjust"}) {
      if (!d.ConsumeBool()) continue;
      std::string name = std::string("Character/C06-") + anim + "_" + layer;
      manifest[name] = frames(d);
      // A picture is added only for a layer that has a manifest entry, but an entry can lack its
      // picture.
      if (d.ConsumeBool()) main.push_back({"sprites/" + name + ".png", fz::strip(2, 12, 14)});
    }
    if (d.ConsumeBool()) manifest[std::string("Character/C06-") + anim + "LayerStatic"] = frames(d);
  }
  if (d.ConsumeBool()) manifest["Character/C06PK-WalkLayerStatic"] = frames(d);
  // This has to follow the loops, because dump writes the manifest as it stands at that moment.
  main.push_back({"sprites/manifest.json", manifest.dump()});
  fz::writeRaw("taffo.dat", mkpack::build(main));
}

// A description: mostly the shape the game builds, now and then any text.
std::string description(Fdp& d) {
  if (d.ConsumeIntegralInRange(0, 7) == 0) return d.ConsumeRandomLengthString(64);
  // A full result is Character/C06~A06_10_0001+A06_41_0004-WalkLayerStatic#c3. With a count of 0
  // the ~ stays with nothing after it, and the same item can be picked twice.
  std::string s = "Character/C06";
  if (d.ConsumeBool()) {
    s += "~";
    for (size_t i = 0, n = d.ConsumeIntegralInRange(0, 4); i < n; ++i) {
      if (i) s += "+";
      s += d.PickValueInArray(kItems);
    }
  }
  s += std::string("-") + d.PickValueInArray(kAnims) + (d.ConsumeBool() ? "LayerStatic" : "LayerAdjust");
  if (d.ConsumeBool()) s += "#c" + std::to_string(d.ConsumeIntegralInRange(0, 9));
  return s;
}

// All steps, six at most, work on the same gfx object, so a later description meets whatever the
// earlier ones left in it. The loop stops early when the input is used up, as further draws would
// only repeat the lowest values.
void compose(Fdp& d) {
  for (int step = 0; step < 6 && d.remaining_bytes() > 0; ++step) {
    const std::string desc = description(d);
    gfx.composeAvatar(desc);
    gfx.sheet(desc);
    gfx.drawSprite(desc, d.ConsumeIntegralInRange(0, 3), 60, 80);
    (void)gfx.resolveAvatarSheet(desc);
    std::vector<std::string> items;
    for (size_t i = 0, n = d.ConsumeIntegralInRange(0, 3); i < n; ++i)
      items.push_back(std::string("AV:") + d.PickValueInArray(kItems));
    // The id is built from the same item list that is then passed along with it, so the two agree.
    std::string vc = gfx.vcid("C06", items);
    gfx.drawCharThumb(vc, items, SDL_Rect{0, 0, 40, 40}, 2, d.ConsumeBool());
    gfx.frameTick();
  }
}

}  // namespace

// libFuzzer calls this once before the first input, so SDL is set up a single time for the
// process.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::initSdl();
  return 0;
}

// The packs must be on disk before gfx.init opens taffo.dat. They also take their share of the
// input first, so compose works with the bytes left over. Without a renderer, or when init fails,
// the input is dropped and composes nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::clearDataDir();
  FuzzedDataProvider d(data, size);
  writePacks(d);
  fz::Canvas canvas;
  if (!canvas.renderer) return 0;
  gfxSetMaxTexture(-1, -1);
  if (!gfx.init(canvas.renderer, fz::dataDir() + "taffo.dat")) return 0;
  compose(d);
  return 0;
}
