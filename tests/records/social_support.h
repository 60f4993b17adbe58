// Shared pieces of the social-event tests: REST calls the handlers started
// and answering them as the server would.
#pragma once
#include <string>

#include "dispatch_support.h"

namespace zt {

class SocialTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    netRequestLog.clear();
    pendingCalls.clear();
  }
  void TearDown() override {
    pendingCalls.clear();
    DispatchTest::TearDown();
  }
  // The paths of the REST calls started, oldest first.
  static std::vector<std::string> paths() {
    std::vector<std::string> out;
    for (const json& r : netRequestLog) out.push_back(r.value("url", std::string()));
    return out;
  }
  // Runs the callback of the newest queued call with this reply.
  static void answer(const json& reply) {
    ASSERT_FALSE(pendingCalls.empty());
    PendingCall call = pendingCalls.back();
    pendingCalls.pop_back();
    if (call.callback) call.callback(reply);
  }
};

}  // namespace zt
