// A megaphone line as the shell measures and draws it.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"

namespace {

// The sender and ": " go before the text when there is a sender, even if the message is empty, so
// "Tôm Hùm: " keeps its trailing space; a line without a sender is the bare text.
TEST(MegaphoneText, SenderBeforeTheMessage) {
  struct Case {
    const char* sender;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"", "Chợ phiên tối nay!", "Chợ phiên tối nay!"},
      {"Tôm Hùm", "", "Tôm Hùm: "},
      {"Tôm Hùm", "Ai đi câu không?", "Tôm Hùm: Ai đi câu không?"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    MegaLine line;
    line.sender = c.sender;
    line.text = c.text;
    EXPECT_EQ(speakerLineText(line), c.shown) << c.sender << "|" << c.text;
  }
}

}  // namespace
