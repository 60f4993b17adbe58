// Visual character ids, layered-sheet aliases and avatar composition.
#include "gfx/avatar_internal.h"
#include "gfx/gfx_internal.h"
#include "gfx_fixture.h"
#include "common/common.h"

namespace {

using zt::GfxTest;

// A composed sheet's name: the character, a ~, the ids of the worn items joined by +, then the
// action. It names no image of its own; the sheet is put together on first use.
const char* kDesc = "Character/C06~A06_10_0001-WalkLayerStatic";

// Provides the smallest data a composition needs: a layer table that knows Walk and Die, one 4x4
// red item with its placement, and a blue 40x50 walk template for C06. Z01 and Z02 differ in one
// layer, which decides whether they count as layered. C08 has an image but no manifest entry, so a
// test can add just the entries it wants.
class Avatars : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    // The last two numbers place the item relative to the template's pivot, 20 px left and 45 px
    // up. As the pivot is (20, 45), this is the template's top left corner.
    json placement = {{"S", json::array({json::array({0, 0, 4, 4, -20, -45})})}};
    pack("avatar.dat", {{"avatar/parts.json", "{}"},
                        {"avatar/lay.json", json({{"Walk", {0}}, {"Die", {0}}}).dump()},
                        {"avatar/A06_10_0001.json", placement.dump()},
                        {"avatar/A06_10_0001.png", zt::solidPng(4, 4, {255, 0, 0, 255})}});
    ASSERT_TRUE(initWith({{"Character/C06-Walk_ALayerStatic", {{"frames", {zt::frameJson(0, 0, 40, 50, 20, 45)}}}},
                          {"Character/Z01-Die_CLayerAdjust", zt::stripSheet(1, 4, 4)},
                          {"Character/Z01-Die_BLayerStatic", zt::stripSheet(1, 4, 4)},
                          {"Character/Z02-Die_BLayerStatic", zt::stripSheet(1, 4, 4)}},
                         {{"sprites/Character/C06-Walk_ALayerStatic.png", zt::solidPng(40, 50, {0, 0, 255, 255})},
                          {"sprites/Character/C08-WalkLayerStatic.png", zt::solidPng(4, 4, {0, 255, 0, 255})}}));
  }
};

// Only AV: items made for the character's base are added, in the order given. C17 takes A06 items
// and refuses A08 ones. Ids that are too short or contain + or / are dropped, since those signs
// would break the composed name or a path. A character id that already has a ~ is returned
// unchanged.
TEST_F(Avatars, VisualIdTakesOnlyItemsOfTheBaseCharacter) {
  struct Case {
    const char* cid;
    std::vector<std::string> items;
    const char* want;
  } cases[] = {
      {"C17", {"AV:A06_41_9001"}, "C17~A06_41_9001"},
      {"C17", {"AV:A08_41_9001"}, "C17"},
      {"C06", {"AV:A06_41+9001", "AV:A06_10_0001", "AV:A06_20_0002"}, "C06~A06_10_0001+A06_20_0002"},
      {"C06", {"AV:A06_1", "PET:P12", "AV:A06_10/0001"}, "C06"},
      {"C06~A06_10_0001", {"AV:A06_20_0002"}, "C06~A06_10_0001"},
  };
  for (const Case& c : cases) EXPECT_EQ(gfx.vcid(c.cid, c.items), c.want) << c.cid;
  // With an empty pack index no item can be drawn, so the id stays plain.
  gfx.avatarPack.index.clear();
  EXPECT_EQ(gfx.vcid("C17", {"AV:A06_41_9001"}), "C17");
}

// A plain sheet name is redirected to its composed form, a ~ with no items behind it, when the
// character has the layers for it. Names with a prefix, a team suffix or a ~ of their own are left
// alone, which also keeps an alias from being resolved again.
TEST_F(Avatars, LayeredCharacterSheetsResolveToAComposedAlias) {
  struct Case {
    const char* name;
    const char* want;
  } cases[] = {
      {"Character/Z01-DieLayerStatic", "Character/Z01~-DieLayerStatic"},
      {"Character/Z02-DieLayerStatic", ""},  // no C adjust layer
      {"V/Character/Z01-DieLayerStatic", ""},
      {"Character/Z01-DieLayerStatic#c3", ""},
      {"Character/Z01~-DieLayerStatic", ""},
      {"Character/Z01-Die", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(gfx.resolveAvatarSheet(c.name), c.want) << c.name;
  // The first answer holds for the run, even when layers arrive later.
  gfx.spriteManifest["Character/Z02-Die_CLayerAdjust"] = zt::stripSheet(1, 4, 4);
  EXPECT_EQ(gfx.resolveAvatarSheet("Character/Z02-DieLayerStatic"), "");
  // Without a layer table the question cannot be settled yet. The empty answer is not remembered,
  // so the name can still resolve once the table is there.
  gfx.avatarLayers = json::array();
  EXPECT_EQ(gfx.resolveAvatarSheet("Character/Z03-DieLayerStatic"), "");
  EXPECT_EQ(gfx.avatarAliasMemo.count("Character/Z03-DieLayerStatic"), 0u);
}

// Items 20 and 22 compete for one place, and 22 wins in either order. Entries with @ name an item
// that is drawn as a layer of its own. The malformed A1 is skipped.
TEST_F(Avatars, PartsFillSlotsAndOrderTheLayers) {
  AvatarParts p = parseAvatarParts("A01_22_0001+A01_20_0002");
  EXPECT_EQ(p.b, "A01_22_0001");
  EXPECT_EQ(avatarLayerList(p, "Walk"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(parseAvatarParts("A01_20_0002+A01_22_0001").b, "A01_22_0001");
  AvatarParts q = parseAvatarParts("A01_30_0001+A01_10_0002+A01_41_0003+A01_50_0004+A01_60_0005+A1");
  EXPECT_EQ(avatarLayerList(q, "Walk"),
            (std::vector<std::string>{"@A01_30_0001", "A", "@A01_50_0004", "B", "C", "@A01_60_0005"}));
  // The order depends on the action: the 30 item comes first in Walk but last in WalkUp, where it
  // covers the rest.
  EXPECT_EQ(avatarLayerList(q, "WalkUp").back(), "@A01_30_0001");
}

// Each frame gains 8 px on both sides and 24 px on top, plus a 1 px border all round. So 40x50
// becomes 56x74 in a 58x76 cell, and the pivot moves from (20, 45) to (28, 69). The 10x10 frame
// takes a cell 28 px wide, which makes the sheet 86 px wide.
TEST_F(Avatars, ComposedFramesGrowAroundTheTemplate) {
  int W = 0, H = 0;
  std::vector<Frame> out;
  ASSERT_TRUE(avatarLayout({Frame{0, 0, 40, 50, 20, 45}, Frame{0, 0, 10, 10, 0, 0}}, 1000, 1000, out, W, H));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(std::vector<int>({out[0].l, out[0].t, out[0].r, out[0].b, out[0].ax, out[0].ay}),
            std::vector<int>({1, 1, 57, 75, 28, 69}));
  EXPECT_EQ(out[1].l, 59);  // the second frame starts at x = 58
  EXPECT_EQ(W, 58 + 28);
  EXPECT_EQ(H, 76);
}

// The 40x50 frame needs exactly 58x76, so a limit one pixel smaller either way refuses it. The 70
// wide frames add up to 2348810240 px, past the int maximum of 2147483647, so the sum has to be
// checked before it can wrap round to a size that seems to fit.
TEST_F(Avatars, LayoutStaysWithinTheTextureLimit) {
  const int kBig = 16777216;  // the largest number a manifest frame keeps
  struct Case {
    const char* what;
    std::vector<Frame> tmpl;
    int maxW, maxH;
    bool fits;
  } cases[] = {
      {"just fits", {Frame{0, 0, 40, 50}}, 58, 76, true},
      {"one pixel too wide", {Frame{0, 0, 40, 50}}, 57, 76, false},
      {"one pixel too tall", {Frame{0, 0, 40, 50}}, 58, 75, false},
      {"one very tall frame", {Frame{0, 0, 40, kBig}}, 16384, 16384, false},
      {"inverted box", {Frame{10, 0, 0, 5}}, 1000, 1000, false},
      // The running width of 70 wide frames passes the int range.
      {"wide frames", std::vector<Frame>(70, Frame{-kBig, 0, kBig, 1}), INT32_MAX, INT32_MAX, false},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that a refused layout really sets both sizes to 0 and does not just
    // leave them alone.
    int W = -1, H = -1;
    std::vector<Frame> out;
    EXPECT_EQ(avatarLayout(c.tmpl, c.maxW, c.maxH, out, W, H), c.fits) << c.what;
    if (!c.fits) {
      EXPECT_TRUE(out.empty() && W == 0 && H == 0) << c.what;
    }
  }
}

TEST_F(Avatars, OversizedTemplateComposesNothingAndIsLoggedOnce) {
  setupLogs();
  // One frame 16777216 tall: composing would ask for gigabytes.
  gfx.spriteManifest["Character/C07-Walk_ALayerStatic"] = {{"frames", {zt::frameJson(0, 0, 40, 16777216, 20, 45)}}};
  // The three names differ in their team suffix but share one template. The log line names the
  // template, so it must appear once and not three times.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gfx.composeAvatar("Character/C07~A06_10_0001-WalkLayerStatic#c" + std::to_string(i + 1)), nullptr);
  }
  EXPECT_EQ(gfx.composedCount, 0);
  // Within a small device limit the ordinary template does not fit either.
  gfxSetMaxTexture(50, 50);
  EXPECT_EQ(gfx.sheet(kDesc), nullptr);
  EXPECT_EQ(gfx.composedCount, 0);
  std::string log = zt::readText(settingsDir() / "crash.txt");
  auto count = [&](const std::string& line) {
    int n = 0;
    for (size_t p = log.find(line); p != std::string::npos; p = log.find(line, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("(đã bỏ qua) avatar: Character/C07-Walk_ALayerStatic: frames exceed the largest texture\r\n"), 1);
  EXPECT_EQ(count("(đã bỏ qua) avatar: Character/C06-Walk_ALayerStatic: frames exceed the largest texture\r\n"), 1);
  // The log paths are globals; cleared, they keep later tests from writing to this test's files.
  bootPath.clear();
  crashPath.clear();
}

TEST_F(Avatars, AFailedCompositionOfALayeredCharacterDrawsItsPlainSheet) {
  // C08 is layered, but its template has no frames: nothing can be composed.
  gfx.spriteManifest["Character/C08-Walk_ALayerStatic"] = {{"frames", json::array()}};
  gfx.spriteManifest["Character/C08-Walk_CLayerAdjust"] = zt::stripSheet(1, 4, 4);
  gfx.spriteManifest["Character/C08-WalkLayerStatic"] = zt::stripSheet(1, 4, 4);
  const std::string plain = "Character/C08-WalkLayerStatic";
  ASSERT_EQ(gfx.resolveAvatarSheet(plain), "Character/C08~-WalkLayerStatic");
  Sheet* s = gfx.sheet(plain);
  ASSERT_NE(s, nullptr);
  // The plain name, the alias and the team sheet must all lead to the same Sheet, so the fallback
  // is loaded once and not kept in several copies.
  EXPECT_EQ(gfx.sheet(plain), s);
  EXPECT_EQ(gfx.sheet("Character/C08~-WalkLayerStatic"), s);
  EXPECT_EQ(gfx.teamSheet(plain, 3), s);  // uncoloured, as a team fallback is
  EXPECT_EQ(gfx.composedCount, 0);
  gfx.drawPivot(plain, 0, 10, 10);
  EXPECT_EQ(pixel(11, 11), 0xFF00FF00u);
}

// Composing can happen in the middle of a frame, whenever a sheet is first asked for, and it draws
// to a texture of its own. Whatever the caller had set on the renderer must be back afterwards, or
// the rest of that frame would land in the wrong place.
TEST_F(Avatars, CompositionLeavesTheCallersTargetScaleAndClip) {
  SDL_Texture* canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 100, 100);
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(SDL_SetRenderTarget(renderer, canvas), 0);
  // Scale and clip get unusual values, so that resetting them to defaults would not pass for
  // restoring them.
  SDL_RenderSetScale(renderer, 1.5f, 1.5f);
  SDL_Rect clip{10, 12, 20, 30};
  SDL_RenderSetClipRect(renderer, &clip);
  ASSERT_NE(gfx.sheet(kDesc), nullptr);
  ASSERT_EQ(gfx.composedCount, 1);
  EXPECT_EQ(SDL_GetRenderTarget(renderer), canvas);
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer, &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 1.5f);
  EXPECT_FLOAT_EQ(sy, 1.5f);
  EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer));
  SDL_Rect now{};
  SDL_RenderGetClipRect(renderer, &now);
  EXPECT_TRUE(SDL_RectEquals(&now, &clip)) << now.x << "," << now.y << " " << now.w << "x" << now.h;
  // The canvas is taken off the renderer before it is destroyed.
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(canvas);
}

TEST_F(Avatars, CompositionDrawsItemsAtThePivotAndReleasesTheirImages) {
  // A caller of this frame holds the item image before it is composed in.
  SDL_Texture* held = gfx.image("avatar/A06_10_0001.png", false);
  ASSERT_NE(held, nullptr);
  Sheet* s = gfx.sheet(kDesc);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(gfx.composedCount, 1);
  ASSERT_EQ(s->frames.size(), 1u);
  const Frame& f = s->frames[0];
  EXPECT_EQ(std::vector<int>({f.l, f.t, f.r, f.b, f.ax, f.ay}), std::vector<int>({1, 1, 57, 75, 28, 69}));
  ASSERT_TRUE(f.hasOb);
  EXPECT_EQ(std::vector<int>(f.ob, f.ob + 4), std::vector<int>({9, 25, 13, 29}));
  // Four bytes for each pixel of the 58x76 cell, 17632 in total.
  EXPECT_EQ(s->bytes, 58 * 76 * 4);
  std::vector<uint32_t> px;
  ASSERT_TRUE(readBackPixels(renderer, s->tex, 58, 76, px));
  // The item lands at x 1 + 28 - 20 = 9 and y 1 + 69 - 45 = 25: the frame's corner plus its pivot
  // plus the item's offset. Rows are 58 pixels long.
  EXPECT_EQ(px[25 * 58 + 9], 0xFFFF0000u);
  // The first pixel belongs to the 1 px border, which stays transparent.
  EXPECT_EQ(zt::alphaOf(px[0]), 0);
  // The item image left the cache, but the held texture still draws until
  // the next frame head (AddressSanitizer guards the use).
  EXPECT_EQ(gfx.imageCache.count("avatar/A06_10_0001.png"), 0u);
  SDL_Rect dst{0, 0, 4, 4};
  EXPECT_EQ(SDL_RenderCopy(renderer, held, nullptr, &dst), 0);
  EXPECT_EQ(pixel(1, 1), 0xFFFF0000u);
  // The head of the next frame destroys the retired textures, so held must not be used after this
  // call.
  gfx.frameTick();
  EXPECT_TRUE(gfx.retiredTex.empty());
  // Cached from now on.
  EXPECT_EQ(gfx.sheet(kDesc), s);
  EXPECT_EQ(gfx.composedCount, 1);
}

TEST_F(Avatars, DescriptionsThatCannotComposeFallBackToThePlainSheet) {
  gfx.spriteManifest["Character/C06-RunLayerStatic"] = zt::stripSheet(1, 4, 4);
  // Run is missing from the layer table, so the request is passed on to the plain C06 sheet and
  // the alias is stored, even though that sheet has no image to load.
  EXPECT_EQ(gfx.sheet("Character/C06~A06_10_0001-RunLayerStatic"), nullptr);  // no layer-table entry, no art
  EXPECT_EQ(gfx.sheetAlias["Character/C06~A06_10_0001-RunLayerStatic"], "Character/C06-RunLayerStatic");
  // With a team no alias is stored.
  gfx.composeAvatar("Character/C06~A06_10_0001-RunLayerStatic#c2");
  // Looked up with count, because the [] operator would create the very entry that must not exist.
  EXPECT_EQ(gfx.sheetAlias.count("Character/C06~A06_10_0001-RunLayerStatic#c2"), 0u);
  // Nor with a team number past the int range, which is no team 0.
  gfx.composeAvatar("Character/C06~A06_10_0001-RunLayerStatic#c4294967296");
  EXPECT_EQ(gfx.sheetAlias.count("Character/C06~A06_10_0001-RunLayerStatic#c4294967296"), 0u);
  // A ready-made sheet stands in for some item sets.
  gfx.spriteManifest["Character/C06PK-WalkLayerStatic"] = zt::stripSheet(1, 4, 4);
  // This pair of items has a finished sheet of its own, so the name is pointed there and nothing
  // is composed.
  gfx.composeAvatar("Character/C06~A06_21_9001+A08_21_9001-WalkLayerStatic");
  EXPECT_EQ(gfx.sheetAlias["Character/C06~A06_21_9001+A08_21_9001-WalkLayerStatic"],
            "Character/C06PK-WalkLayerStatic");
  EXPECT_EQ(gfx.composedCount, 0);
}

TEST_F(Avatars, AMissingItemImageMarksTheCompositionPartial) {
  // The placement goes straight into the cache, while the pack holds no image for this item. The
  // composition still succeeds with what it has, and the sheet is noted as partial so that it can
  // be told from a complete one.
  gfx.avItemCache["A06_10_0009"] = json{{"S", json::array({json::array({0, 0, 4, 4, 0, 0})})}};
  ASSERT_NE(gfx.sheet("Character/C06~A06_10_0009-WalkLayerStatic"), nullptr);
  EXPECT_EQ(gfx.partialSheets.count("Character/C06~A06_10_0009-WalkLayerStatic"), 1u);
  EXPECT_EQ(gfx.partialSheets.count(kDesc), 0u);
}

}  // namespace
