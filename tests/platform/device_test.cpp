// The machine identity read from a stand-in system tree.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/device.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = zt::makeTempDir("device");
    platform::setDeviceRoot(root.string());
  }
  void TearDown() override {
    platform::setDeviceRoot("");
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void put(const char* path, const std::string& text) { zt::writeText(root / (path + 1), text); }
  fs::path root;
};

TEST_F(DeviceTest, ReadsEverySource) {
  put("/sys/class/dmi/id/product_serial", "C02XK1ABJG5H\n");
  put("/sys/class/dmi/id/product_uuid", "4c4c4544-0042-3510-8048-b4c04f4d4e31\n");
  put("/sys/class/dmi/id/product_name", "  Latitude 7490 \n");
  put("/etc/machine-id", "0123456789abcdef0123456789abcdef\n");
  put("/proc/cpuinfo",
      "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz\n\n"
      "processor\t: 1\nmodel name\t: other\n");
  put("/etc/os-release", "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\n");
  platform::DeviceInfo d = platform::deviceInfo();
  EXPECT_EQ(d.serial, "C02XK1ABJG5H");
  EXPECT_EQ(d.uuid, "4c4c4544-0042-3510-8048-b4c04f4d4e31");
  EXPECT_EQ(d.model, "Latitude 7490");
  EXPECT_EQ(d.cpu, "Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz");
  EXPECT_EQ(d.osVersion, "12");
}

TEST_F(DeviceTest, MachineIdStandsInForAnUnreadableUuid) {
  put("/etc/machine-id", "0123456789abcdef0123456789abcdef\n");
  put("/etc/os-release", "ID=alpine\nVERSION_ID=3.19.1\n");
  platform::DeviceInfo d = platform::deviceInfo();
  EXPECT_EQ(d.uuid, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(d.osVersion, "3.19.1");
  EXPECT_EQ(d.serial, "");
  EXPECT_EQ(d.model, "");
  EXPECT_EQ(d.cpu, "");
}

TEST_F(DeviceTest, FirmwareFillersIdentifyNothing) {
  for (const char* filler : {"To Be Filled By O.E.M.", "None", "Default string", "Not Specified"}) {
    put("/sys/class/dmi/id/product_serial", std::string(filler) + "\n");
    put("/sys/class/dmi/id/product_uuid", std::string(filler) + "\n");
    put("/etc/machine-id", "feedfeedfeedfeedfeedfeedfeedfeed\n");
    platform::DeviceInfo d = platform::deviceInfo();
    EXPECT_EQ(d.serial, "") << filler;
    EXPECT_EQ(d.uuid, "feedfeedfeedfeedfeedfeedfeedfeed") << filler;
  }
}

TEST_F(DeviceTest, NothingReadableLeavesEverythingEmpty) {
  platform::DeviceInfo d = platform::deviceInfo();
  EXPECT_TRUE(d.serial.empty() && d.uuid.empty() && d.model.empty() && d.cpu.empty() && d.osVersion.empty());
}

}  // namespace
