// The profile's emote slots and the test whether an emotion can be shown.
#include <gtest/gtest.h>

#include "match/match.h"
#include "records/records.h"
#include "ui/ui.h"
#include "support/ui_fixture.h"

namespace {

// Writes the profile's slots straight into PROF and reads them back through emoSlotAt, then loads
// a single icon sheet to ask hasEmotion about a code with art and one without.
class EmotionSlots : public zt::UiTest {};

TEST_F(EmotionSlots, SlotsAreObjectsInsideTheArray) {
  // The 5 keeps its place, so B002 is still found at index 2 and does not move up to 1.
  PROF = {{"emoSlots", json::array({{{"code", "A001"}}, 5, {{"code", "B002"}}})}};
  EXPECT_EQ(emoSlotAt(0), json({{"code", "A001"}}));
  EXPECT_TRUE(emoSlotAt(1).is_null());  // not an object
  EXPECT_EQ(emoSlotAt(2)["code"], "B002");
  EXPECT_TRUE(emoSlotAt(-1).is_null());
  EXPECT_TRUE(emoSlotAt(3).is_null());
  // A null profile, an array and a slot list that is text must each give null.
  for (json prof : {json(nullptr), json::array(), json{{"emoSlots", "A001"}}}) {
    PROF = prof;
    EXPECT_TRUE(emoSlotAt(0).is_null()) << prof;
  }
}

TEST_F(EmotionSlots, TheGenericIconIsEnough) {
  loadSheets({{"Emotion/icon_A001", 8, 8, {{255, 255, 0, 255}}}});
  EXPECT_TRUE(hasEmotion("C01", "A001"));
  EXPECT_FALSE(hasEmotion("C01", "A002"));
}

}  // namespace
