// Shared pieces of the dispatcher tests: a fresh data folder and clock, and
// a look at the messages the handlers sent.
#pragma once
#include <string>
#include <vector>

#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "support/fixture.h"
#include "support/calls.h"

namespace zt {

class DispatchTest : public DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(100000);
    netSentLog.clear();
  }
};

// A chat line as the handlers build it.
inline ChatLine chatLine(const std::string& sender, const std::string& text, bool system = false) {
  ChatLine line;
  line.sender = sender;
  line.text = text;
  line.system = system;
  return line;
}

}  // namespace zt
