// The installer script run for real against a fake install: stand-ins for
// the disk-image, copy, plist, signing and open tools, a tar file as the
// image, and paths with spaces and single quotes.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app_update_fixture.h"
#include "common/common.h"

// Builds a fake installation and a tar file as its image in a temporary folder, runs the real
// installer script on them, and checks the files, the log and the tool calls it leaves. The
// fixture writes the fake tools and the old build, makeImage() packs the new one, and install()
// starts the script and waits, so an image must exist before install() is called. The fakes share
// a folder, where calls.log records their arguments and opened.log the applications opened. The
// failure tests each spoil one thing and expect the old build back in place.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Every fake tool notes its call; the image is a tar file "mounted" by
// unpacking it.
const char* const kFakes[][2] = {
    {"hdiutil",
     "case \"$1\" in\n"
     "  attach) [ \"$5\" = -mountpoint ] && tar -xf \"$7\" -C \"$6\" ;;\n"
     "  detach) find \"$2\" -mindepth 1 -delete ;;\n"
     "esac\n"},
    {"ditto", "cp -R \"$1\" \"$2\"\n"},
    {"PlistBuddy", "[ \"$2\" = 'Print :CFBundleShortVersionString' ] && cat \"$3\"\n"},
    {"codesign", "[ \"$1 $2\" = '--verify --deep' ] && [ ! -e \"$3/BADSIG\" ]\n"},
    {"xattr", "true\n"},
    {"open", "printf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened.log\"\n"},
    {"shasum", "[ \"$1 $2\" = '-a 256' ] && sha256sum \"$3\"\n"},
};

// A process id that is certainly gone: a child that has already ended.
long endedPid() {
  pid_t pid = -1;
  // An array rather than a string literal, because argv takes pointers to non-const char.
  char arg0[] = "true";
  char* argv[] = {arg0, nullptr};
  // posix_spawn returns an error number instead of setting errno. On failure the result is just a
  // high number that is unlikely to be in use.
  if (posix_spawn(&pid, "/bin/true", nullptr, nullptr, argv, environ) != 0) return 999999;
  // Until it is waited for, an ended child stays in the process table, and its id would still look
  // alive to the script.
  waitpid(pid, nullptr, 0);
  return pid;
}

class InstallerTest : public zt::AppUpdateTest {
 protected:
  void SetUp() override {
    AppUpdateTest::SetUp();
    bin = tmp / "fake tools";
    for (auto& [name, body] : kFakes) {
      fs::path p = bin / name;
      // Each script first logs its name and arguments to calls.log in its own folder, then runs
      // its body. The body's last command gives the exit status, which is how the codesign fake
      // reports a bad signature. "$*" joins the arguments with spaces, so paths appear in the log
      // without quotes.
      zt::writeText(p, std::string("#!/bin/bash\necho \"") + name + " $*\" >> \"$(dirname \"$0\")/calls.log\"\n" + body);
      // The installer starts the tools as programs, so the files need the execute permission.
      fs::permissions(p, fs::perms::owner_all);
      (name == std::string("PlistBuddy") ? tools.plistBuddy
       : name == std::string("hdiutil")  ? tools.hdiutil
       : name == std::string("ditto")    ? tools.ditto
       : name == std::string("codesign") ? tools.codesign
       : name == std::string("xattr")    ? tools.xattr
       : name == std::string("open")     ? tools.open
                                         : tools.shasum) = p.string();
    }
    app = tmp / "My Apps" / "Zin'dra Zedire.app";
    // The whole file is just the version, because the PlistBuddy fake prints the file instead of
    // parsing it.
    zt::writeText(app / "Contents" / "Info.plist", "2.9.5");
    // old.txt and new.txt mark the two builds, so a check can tell which one is in place and that
    // they were not mixed.
    zt::writeText(app / "old.txt", "old build");
    dir = tmp / "upd 'dir'";
    fs::create_directories(dir);
  }

  // Packs a new bundle reporting `version` into the image.
  void makeImage(const std::string& version, bool badSignature = false) {
    fs::path src = tmp / "image src" / "ZindraZedire.app";
    zt::writeText(src / "Contents" / "Info.plist", version);
    zt::writeText(src / "new.txt", "new build");
    // The codesign fake fails when this file is in the bundle; its content does not matter.
    if (badSignature) zt::writeText(src / "BADSIG", "");
    // With -C the archive holds the bundle at its top level, which is where it has to appear once
    // the image is unpacked into the mount point.
    std::string cmd = "tar -cf " + shellQuote(dmg().string()) + " -C " + shellQuote((tmp / "image src").string()) +
                      " ZindraZedire.app";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }

  // The name says 3.0.1 whatever version makeImage() packs, so a wrong version shows up only
  // inside the image.
  fs::path dmg() const { return dir / "ZindraZedire-3.0.1.dmg"; }

  // Runs the installer detached, as the client does, and waits until it has
  // opened an application (its last act on every path).
  void install(const std::string& sha = "") {
    std::string script = (dir / "install.sh").string();
    zt::writeText(script, installerScript(tools));
    // Without an argument the digest is that of the image as it lies on disk, so the check passes;
    // a test that wants a mismatch gives its own.
    std::string digest = sha.empty() ? zt::sha256Hex(zt::readText(dmg())) : sha;
    std::string cmd = installerCommand(script, endedPid(), dmg().string(), app.string(), "3.0.1", digest,
                                       (dir / "update.log").string());
    // The script runs detached, so a zero here says only that it was started. Its outcome is read
    // from the logs.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // The limit keeps a script that never opens anything from hanging the test; the assertion
    // after the loop then prints the update log.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(bin / "opened.log") && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(bin / "opened.log")) << log();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the script's exit
  }

  std::string log() const { return zt::readText(dir / "update.log"); }
  std::string opened() const { return zt::readText(bin / "opened.log"); }
  bool mountLeft() const {
    // rfind() with position 0 can match only at the start, so this tests for the prefix; the rest
    // of the folder's name varies.
    for (const auto& e : fs::directory_iterator(tmp))
      if (e.path().filename().string().rfind("zindra_mnt.", 0) == 0) return true;
    return false;
  }
  // The old build is in place and nothing of the attempt is left.
  void expectOldBuildKept() {
    EXPECT_EQ(zt::readText(app / "old.txt"), "old build");
    EXPECT_FALSE(fs::exists(app / "new.txt"));
    EXPECT_FALSE(fs::exists(tmp / "My Apps" / "Zin'dra Zedire.new.app"));
    EXPECT_FALSE(fs::exists(tmp / "My Apps" / "Zin'dra Zedire.old.app"));
    // The open fake appends one line per call, so an exact match proves that the application was
    // opened once, and from its usual path.
    EXPECT_EQ(opened(), app.string() + "\n");
    EXPECT_FALSE(mountLeft());
  }

  fs::path bin, app, dir;
  InstallerTools tools;
};

TEST_F(InstallerTest, NewBuildReplacesTheOldAndIsOpened) {
  makeImage("3.0.1");
  install();
  EXPECT_EQ(zt::readText(app / "new.txt"), "new build");
  EXPECT_FALSE(fs::exists(app / "old.txt"));
  EXPECT_FALSE(fs::exists(tmp / "My Apps" / "Zin'dra Zedire.new.app"));
  EXPECT_FALSE(fs::exists(tmp / "My Apps" / "Zin'dra Zedire.old.app"));
  // The image is removed after a successful update, whereas a refused version leaves it on disk.
  EXPECT_FALSE(fs::exists(dmg()));
  EXPECT_FALSE(mountLeft());
  EXPECT_EQ(opened(), app.string() + "\n");
  std::string l = log();
  EXPECT_NE(l.find("bắt đầu: " + app.string() + " -> 3.0.1"), std::string::npos) << l;
  EXPECT_NE(l.find("xong, mở " + app.string()), std::string::npos) << l;
  std::string calls = zt::readText(bin / "calls.log");
  // The text stops before the mount point, whose name changes from run to run.
  EXPECT_NE(calls.find("hdiutil attach -nobrowse -readonly -noautoopen -mountpoint "), std::string::npos) << calls;
  EXPECT_NE(calls.find("xattr -dr com.apple.quarantine " + (tmp / "My Apps").string() + "/Zin'dra Zedire.new.app"),
            std::string::npos)
      << calls;
}

TEST_F(InstallerTest, ImageOfAnotherVersionIsRefusedAndTheOldBuildReopens) {
  makeImage("3.0.2");
  install();
  expectOldBuildKept();
  EXPECT_NE(log().find("LỖI: sai phiên bản trong dmg (3.0.2, cần 3.0.1)"), std::string::npos) << log();
  EXPECT_TRUE(fs::exists(dmg()));
}

TEST_F(InstallerTest, BadSignatureRollsBack) {
  // The version matches here, so the refusal can come only from the signature check.
  makeImage("3.0.1", true);
  install();
  expectOldBuildKept();
  EXPECT_NE(log().find("LỖI: chữ ký app mới không hợp lệ"), std::string::npos) << log();
}

TEST_F(InstallerTest, ImageChangedSinceTheCheckIsNeverMounted) {
  makeImage("3.0.1");
  // A digest of the right length that was not computed from this image, as if the file had changed
  // after the client checked it.
  install(std::string(64, '0'));
  expectOldBuildKept();
  EXPECT_NE(log().find("LỖI: dmg sai mã SHA-256"), std::string::npos) << log();
  EXPECT_EQ(zt::readText(bin / "calls.log").find("hdiutil attach"), std::string::npos);
}

TEST_F(InstallerTest, ImageWithoutTheBundleFailsAfterMounting) {
  // The image unpacks without an error but holds another bundle, so the failure comes after the
  // mount.
  fs::create_directories(tmp / "empty src" / "Other.app");
  std::string cmd = "tar -cf " + shellQuote(dmg().string()) + " -C " + shellQuote((tmp / "empty src").string()) + " .";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  install();
  expectOldBuildKept();
  EXPECT_NE(log().find("LỖI: dmg không có ZindraZedire.app"), std::string::npos) << log();
  // Failing at this point must still unmount the image, which is why the detach call is looked for
  // in the log.
  EXPECT_NE(zt::readText(bin / "calls.log").find("hdiutil detach"), std::string::npos);
}

}  // namespace
