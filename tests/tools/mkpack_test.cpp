// The mkpack command: packs from folders, and the demo pack the client runs on.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs mkpack with the given arguments; its exit code.
int mkpack(const std::string& args) {
  // Without the variable the result is -1, which no real exit code can equal, as those run from 0
  // to 255.
  const char* tool = std::getenv("ZX_MKPACK");
  if (!tool) return -1;
  // std::system returns a wait status, not the exit code, so it has to be decoded; a tool that was
  // killed by a signal also gives -1. The expected error messages are kept out of the test log.
  int rc = std::system((std::string("'") + tool + "' " + args + " 2>/dev/null").c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Built from the iterator pair, so zero bytes inside an entry survive the conversion.
std::string text(const Pack& p, const std::string& name) {
  std::vector<uint8_t> v = p.get(name);
  return std::string(v.begin(), v.end());
}

class Mkpack : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so a missing tool is reported once
    // and not as a series of wrong exit codes.
    ASSERT_NE(std::getenv("ZX_MKPACK"), nullptr);
    folder = zt::makeTempDir("mkpack");
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string at(const std::string& rel) const { return (folder / rel).string(); }
  fs::path folder;
};

TEST_F(Mkpack, PacksEveryFileOfAFolderByItsRelativePath) {
  zt::writeText(folder / "in" / "a.txt", "alpha");
  // The explicit length is needed: a plain literal would end at its first zero byte and the file
  // would be empty.
  zt::writeText(folder / "in" / "sub" / "deep" / "b.bin", std::string("\0\1\2", 3));
  zt::writeText(folder / "in" / "empty", "");
  ASSERT_EQ(mkpack("'" + at("in") + "' '" + at("out.dat") + "'"), 0);
  Pack p;
  ASSERT_TRUE(p.load(at("out.dat")));
  EXPECT_EQ(p.index.size(), 3u);
  EXPECT_EQ(text(p, "a.txt"), "alpha");
  EXPECT_EQ(text(p, "sub/deep/b.bin"), std::string("\0\1\2", 3));
  // An empty entry has no bytes to compare, so the index is asked whether it was packed at all.
  EXPECT_TRUE(p.index.count("empty"));
}

TEST_F(Mkpack, DemoPackServesTheClient) {
  ASSERT_EQ(mkpack("--demo '" + at("data") + "'"), 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(gfx.init(r, at("data/taffo.dat")));
  for (const char* name : {"V/Etc/BtYes", "V/Etc/BtNo"}) {
    Sheet* s = gfx.sheet(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->frames.size(), 4u) << name;  // normal, pressed, disabled, hover
  }
  EXPECT_NE(gfx.sheet("V/Etc/Dlg_Notice_NoBt"), nullptr);
  EXPECT_NE(gfx.sheet("V/Etc/Logo"), nullptr);
  // Reset while the renderer still lives, because SDL destroys a renderer's textures together with
  // it.
  gfx = Gfx();
  SDL_DestroyRenderer(r);
  // A pack already in the folder is never replaced.
  zt::writeText(folder / "data" / "taffo.dat", "real pack");
  // Finding the pack already there is no error: the command still exits with 0.
  EXPECT_EQ(mkpack("--demo '" + at("data") + "'"), 0);
  EXPECT_EQ(zt::readText(folder / "data" / "taffo.dat"), "real pack");
  // Freed only after the renderer, which draws into this surface.
  SDL_FreeSurface(surface);
  SDL_Quit();
}

TEST_F(Mkpack, UsageAndWriteErrors) {
  EXPECT_EQ(mkpack(""), 2);
  EXPECT_EQ(mkpack("--bogus x"), 2);
  zt::writeText(folder / "in" / "a", "a");
  // Exit code 1 means the pack could not be written, 2 that the arguments were wrong.
  EXPECT_EQ(mkpack("'" + at("in") + "' '" + at("no/such/dir/out.dat") + "'"), 1);
  EXPECT_FALSE(fs::exists(at("no/such/dir/out.dat.tmp")));
}

// Two screens' art writing one sprite name: the same art is kept once, other
// art fails the writer naming the name and both writers, whichever ran
// first; a writer does not see what the others drew.
namespace art {
// The bytes need not be a real PNG, since these tests only compare them.
void redBox(std::vector<mkpack::Entry>& out, json& manifest) {
  out.push_back({"sprites/Box.png", "red"});
  manifest["Box"] = {{"frames", 1}};
}
void redBoxAgain(std::vector<mkpack::Entry>& out, json& manifest) { redBox(out, manifest); }
void blueBox(std::vector<mkpack::Entry>& out, json& manifest) {
  out.push_back({"sprites/Box.png", "blue"});
  manifest["Box"] = {{"frames", 1}};
}
// Same file bytes as redBox but another manifest entry, so the clash is reported for the sprite
// and not for the file.
void wideBox(std::vector<mkpack::Entry>& out, json& manifest) {
  out.push_back({"sprites/Box.png", "red"});
  manifest["Box"] = {{"frames", 2}};
}
// Draws only if the manifest it is handed lacks the name. Run after redBox it still clashes, which
// shows that it was not given redBox's entry.
void boxUnlessThere(std::vector<mkpack::Entry>& out, json& manifest) {
  if (!manifest.contains("Box")) blueBox(out, manifest);
}
}  // namespace art

TEST(DemoArt, ASpriteNameTwoWritersDrawDifferentlyFailsNamingBoth) {
  using W = mkpack::ArtWriter;
  const W red{"redBox", art::redBox}, again{"redBoxAgain", art::redBoxAgain}, blue{"blueBox", art::blueBox},
      wide{"wideBox", art::wideBox}, unless{"boxUnlessThere", art::boxUnlessThere};
  struct Case {
    std::vector<W> writers;
    const char* error;  // "" when the art is gathered
  } cases[] = {
      {{red, again}, ""},
      {{red, blue}, "file sprites/Box.png is written differently by redBox and blueBox"},
      {{blue, red}, "file sprites/Box.png is written differently by blueBox and redBox"},
      {{red, wide}, "sprite Box is written differently by redBox and wideBox"},
      {{red, unless}, "file sprites/Box.png is written differently by redBox and boxUnlessThere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.writers[0].name) + " then " + c.writers[1].name);
    // One block serves both outcomes. If nothing is thrown, the expected error must be empty; if
    // something is, its message must match exactly. A case that wrongly succeeds therefore fails
    // at the first check inside.
    try {
      const std::vector<mkpack::Entry> out = mkpack::gatherArt(c.writers);
      EXPECT_STREQ(c.error, "");
      // Two writers with equal art leave a single sprite entry, followed by the merged manifest.
      ASSERT_EQ(out.size(), 2u);
      EXPECT_EQ(out[0].name, "sprites/Box.png");
      EXPECT_EQ(out[1].name, "sprites/manifest.json");
      EXPECT_EQ(json::parse(out[1].bytes), json::parse(R"({"Box": {"frames": 1}})"));
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

}  // namespace
