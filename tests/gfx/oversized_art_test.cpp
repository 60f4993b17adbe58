// Art larger than a device texture can be: a character template whose
// frames add up past it is drawn from its plain sheet instead of composed,
// and a sheet frame beyond it is not drawn. Found by the avatar and pack
// fuzz targets: the software renderer allocates for any size (a frame of
// 2^25 pixels asked for petabytes) and the layout's sums could pass the
// range of int.
#include "gfx/avatar_internal.h"
#include "gfx_fixture.h"

namespace {

using zt::GfxTest;

class OversizedArt : public GfxTest {
 protected:
  // A character whose walk template has the given frames, and one item
  // placed on it.
  void withTemplate(const json& frames) {
    json placement = {{"S", json::array({json::array({0, 0, 4, 4, 0, 0})})}};
    pack("avatar.dat", {{"avatar/parts.json", "{}"},
                        {"avatar/lay.json", json({{"Walk", {0}}}).dump()},
                        {"avatar/A06_10_0001.json", placement.dump()},
                        {"avatar/A06_10_0001.png", zt::solidPng(4, 4, {255, 0, 0, 255})}});
    ASSERT_TRUE(initWith({{"Character/C06-Walk_ALayerStatic", {{"frames", frames}}}},
                         {{"sprites/Character/C06-Walk_ALayerStatic.png", zt::solidPng(40, 50, {0, 0, 255, 255})}}));
  }
};

TEST_F(OversizedArt, TemplatesTooLargeToComposeFallBackToThePlainSheet) {
  const char* desc = "Character/C06~A06_10_0001-WalkLayerStatic";
  struct Case {
    const char* what;
    json frames;
    bool composed;
  } cases[] = {
      {"an ordinary frame", json::array({zt::frameJson(0, 0, 40, 50, 20, 45)}), true},
      {"just at the largest side", json::array({zt::frameJson(0, 0, 16384 - 18, 50)}), true},
      {"one pixel wider", json::array({zt::frameJson(0, 0, 16384 - 17, 50)}), false},
      {"too tall", json::array({zt::frameJson(0, 0, 40, 16384)}), false},
      {"many frames adding up", json::array({zt::frameJson(0, 0, 9000, 50), zt::frameJson(0, 0, 9000, 50)}), false},
      {"sums past int", json::array({zt::frameJson(-16777216, 0, 16777216, 50), zt::frameJson(-16777216, 0, 16777216, 50),
                                     zt::frameJson(-16777216, 0, 16777216, 50)}),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    withTemplate(c.frames);
    gfx.composeAvatar(desc);
    EXPECT_EQ(gfx.composedCount, c.composed ? 1 : 0);
    if (!c.composed) {
      EXPECT_EQ(gfx.sheetAlias[desc], "Character/C06-WalkLayerStatic");
    }
    gfx = Gfx();
    gfx.renderer = renderer;
  }
}

TEST_F(OversizedArt, SheetFramesLargerThanATextureAreNotDrawn) {
  json frames = json::array({zt::frameJson(0, 0, 4, 4), zt::frameJson(0, 0, 16384, 4),
                             zt::frameJson(-16777216, -16777216, 16777216, 16777216)});
  ASSERT_TRUE(initWith({{"S", {{"frames", frames}}}}, {{"sprites/S.png", zt::solidPng(4, 4, {255, 0, 0, 255})}}));
  gfx.drawSprite("S", 0, 10, 10);
  EXPECT_EQ(pixel(8, 8), 0xFFFF0000u);
  clear();
  gfx.drawSprite("S", 1, 100, 100, 0.01f);  // just at the largest side: drawn
  gfx.drawSprite("S", 2, 100, 100);
  gfx.drawPivot("S", 2, 100, 100);
  EXPECT_EQ(pixel(150, 150), 0xFF000000u);
}

}  // namespace
