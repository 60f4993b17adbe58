// The machine's identity as the system reports it: serial number, platform
// UUID, model, processor and OS version, each empty when its source is
// missing or unreadable. Read from the DMI tables, the machine id, cpuinfo
// and os-release.
#pragma once
#include <string>

namespace platform {

struct DeviceInfo {
  std::string serial;     // board serial number, as reported
  std::string uuid;       // platform UUID (or the machine id), as reported
  std::string model;      // product name
  std::string cpu;        // processor model name
  std::string osVersion;  // OS version number
};

// Reads every identity source afresh.
DeviceInfo deviceInfo();

// Tests: read the sources below `root` (a folder standing in for "/");
// empty restores the real system.
void setDeviceRoot(const std::string& root);

}  // namespace platform
