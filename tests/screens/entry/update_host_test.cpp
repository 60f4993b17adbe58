// The updater against the zx_testserver program as its update host: the
// demo packs published from a folder, and the faults the program answers
// with on request (range ignored or refused, a stalled answer, wrong bytes).
#include <cstdio>

#include "mkpack/mkpack.h"
#include "net/net.h"
#include "net/tls.h"
#include "platform/platform.h"
#include "common/common.h"
#include "support/canvas.h"
#include "support/server_program.h"
#include "update_fixture.h"

namespace {

using Program = zt::ServerProgram;

class UpdateHostTest : public zt::UpdateTest {
 protected:
  void SetUp() override {
    UpdateTest::SetUp();
    ASSERT_NE(std::getenv("ZX_TESTSERVER"), nullptr);
    published = (home / "published").string();
    ASSERT_TRUE(zt::writeDemoPacks(published));
  }
  // Starts the program publishing the demo packs with these extra options
  // and points the client at it.
  std::unique_ptr<Program> host(std::vector<std::string> extra) {
    std::string ca = (home / "host-ca.pem").string();
    std::vector<std::string> args = {"--update-dir", published, "--ca-out", ca};
    args.insert(args.end(), extra.begin(), extra.end());
    auto p = std::make_unique<Program>(args);
    std::string port = p->value("WEB ");
    EXPECT_FALSE(port.empty());
    tls::setExtraCaFile(ca);
    net.host = L"127.0.0.1";
    net.port = port.empty() ? 0 : std::stoi(port);
    return p;
  }
  void startOver() {
    updaterReset();
    scene = Scene::Update;
  }
  bool finished() {
    return runUntil([] { return scene != Scene::Update || updState == 3; }, 500);
  }
  std::string pack(const std::string& file) { return zt::readText(std::filesystem::path(published) / file); }
  std::string published;
};

TEST_F(UpdateHostTest, DemoPacksArriveOnceAndAreCurrentAfterwards) {
  auto p = host({});
  mainPackOk = false;
  ASSERT_TRUE(finished());
  ASSERT_EQ(scene, Scene::Login) << updError;
  for (const char* file : {"taffo.dat", "avatar.dat", "extra.dat", "omap.dat", "qel.dat"})
    EXPECT_EQ(get(file), pack(file)) << file;
  EXPECT_EQ(get("update_ok.txt"), "2.9.5");
  EXPECT_TRUE(mainPackOk);
  EXPECT_EQ(packErrors, "");
  startOver();
  frame();
  ASSERT_TRUE(finished());
  EXPECT_EQ(scene, Scene::Login);
  EXPECT_EQ(updState, 0);  // the marker holds the version: no check at all
}

TEST_F(UpdateHostTest, RangeIgnoredOrRefusedStillEndsWithWholeFiles) {
  for (const char* mode : {"no-ranges", "416"}) {
    SCOPED_TRACE(mode);
    for (const char* file : {"taffo.dat", "avatar.dat", "extra.dat", "omap.dat", "qel.dat", "update_ok.txt"})
      std::filesystem::remove(at(file));
    // Half of the main pack from an earlier run.
    std::string taffo = pack("taffo.dat");
    put("taffo.dat.part", taffo.substr(0, taffo.size() / 2));
    put("taffo.dat.part.sha", zt::sha256Hex(taffo));
    auto p = host({"--update-ranges", mode});
    startOver();
    mainPackOk = false;
    ASSERT_TRUE(finished());
    ASSERT_EQ(scene, Scene::Login) << updError;
    EXPECT_EQ(get("taffo.dat"), taffo);
  }
}

TEST_F(UpdateHostTest, WrongBytesEndTheUpdateAfterTheRetries) {
  auto p = host({"--update-wrong-digest"});
  mainPackOk = false;
  ASSERT_TRUE(finished());
  EXPECT_EQ(updState, 3);
  EXPECT_EQ(updError, "File avatar.dat tải về bị hỏng. Hãy thử lại.");
  EXPECT_FALSE(has("avatar.dat"));
}

TEST_F(UpdateHostTest, StalledAnswerHoldsHalfTheFileForTheNextStart) {
  auto p = host({"--update-stall"});
  mainPackOk = false;
  const int64_t half = static_cast<int64_t>(pack("avatar.dat").size() / 2);
  ASSERT_TRUE(runUntil([&] { return updDlJob && updDlJob->received == half; }));
  // Stopped here; the next start keeps the half for resuming.
  updaterReset();
  recoverInterruptedUpdate();
  EXPECT_EQ(fileSizeOf(at("avatar.dat.part").string()), half);
  EXPECT_TRUE(has("avatar.dat.part.sha"));
}

}  // namespace
