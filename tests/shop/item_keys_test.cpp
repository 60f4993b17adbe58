// Item kinds as the keys an item carries decide them, and the try-on list
// built from them: wear slots, characters, ownership, descriptions, the
// preview's character and its look list.
#include <gtest/gtest.h>

#include "records/records.h"
#include "match/match.h"
#include "common/common.h"
#include "shop/shop.h"
#include "support/fixture.h"

namespace {

// Checks how the shop reads an item, which is a JSON object whose kind follows from the keys it
// carries, and how tried items turn into a look. toggleTryOn and selectItem change the shared
// SHOPS state, while tryOnChar, lookItems and tryOnLook read it back, the last one merging it with
// the worn entries in PROF["deco"]. Order matters within a test, because each call builds on the
// entries left by the one before.
class ShopItems : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    loggedIn = true;
    PROF = {{"equipped", {{"character", "C02"}}}};
  }
  // The default character equals the one equipped in SetUp, so such a hat fits the player's own
  // figure.
  static json hat(const std::string& av, const std::string& ch = "C02") {
    return {{"id", "av:" + av}, {"av", av}, {"char", ch}};
  }
  static std::vector<std::string> ids(const json& list) {
    std::vector<std::string> out;
    for (const json& e : list) out.push_back(e["id"]);
    return out;
  }
};

TEST_F(ShopItems, WearSlotKeyFollowsTheFirstKindKey) {
  // Items with two kind keys fix the precedence: playable wins over av, and pet over blur. An
  // avatar part without a known layer uses its whole name as the key, so it shares a slot with no
  // other part.
  const std::pair<json, std::string> cases[] = {
      {json("text"), ""},
      {{{"playable", true}, {"av", "C02_6001"}}, "char"},
      {{{"av", "C02_6001"}}, "av:ahat"},
      {{{"av", "C0260"}}, "av:C0260"},  // five characters: no layer
      {{{"av", "C02_9901"}}, "av:C02_9901"},
      {{{"slotdeco", "Slot/x"}, {"slot", "sbg"}}, "slot:sbg"},
      {{{"slotdeco", "Slot/x"}}, "slot:"},
      {{{"pet", "P01"}, {"blur", "f:a"}}, "pet"},
      {{{"blur", "f:a"}}, "blur"},
      {{{"prem", "blurplus"}}, "blurplus"},
      {{{"emote", "H065"}}, "emote"},
      {{{"bomb", "Bomb/Bomb00"}}, "bomb"},
      {{{"deco", "h01"}}, "deco:h"},
      {{{"deco", ""}}, ""},
      {{{"cons", "radar"}}, ""},
  };
  for (const auto& [item, want] : cases) {
    SCOPED_TRACE(item.dump());
    EXPECT_EQ(tryOnSlotKey(item), want);
  }
  // The two digits after the underscore choose the layer: 20 and 21 both give abody, but 22 gives
  // aset.
  const std::pair<const char*, const char*> layers[] = {{"C02_1001", "aface"}, {"C02_2001", "abody"}, {"C02_2101", "abody"},
                                                        {"C02_2201", "aset"},  {"C02_3001", "abag"},  {"C02_4101", "ahair"},
                                                        {"C02_5001", "aglass"}, {"C02_6001", "ahat"}, {"C02_7001", ""}};
  for (const auto& [part, layer] : layers) EXPECT_EQ(avLayerOf(part), layer) << part;
}

TEST_F(ShopItems, SlotCharacterAndOwnership) {
  // The first three checks fix the precedence: an explicit slot, then playable, then bomb, and
  // each wins over the key that follows it.
  EXPECT_EQ(itemSlotOf({{"slot", "sbg"}, {"playable", true}}), "sbg");
  EXPECT_EQ(itemSlotOf({{"playable", true}, {"bomb", "B"}}), "character");
  EXPECT_EQ(itemSlotOf({{"bomb", "B"}, {"type", "dhead"}}), "dbomb");
  EXPECT_EQ(itemSlotOf({{"type", "dhead"}}), "dhead");
  // Some character ids stand for another one: C17 becomes C06 and C18 becomes C08. A sprite wins
  // over the id, and the same mapping applies to a part's char key.
  EXPECT_EQ(itemCharOf({{"playable", true}, {"id", "char:C17"}}), "C06");
  EXPECT_EQ(itemCharOf({{"playable", true}, {"id", "char:C01"}, {"sprite", "C18"}}), "C08");
  EXPECT_EQ(itemCharOf(hat("C17_6001", "C17")), "C06");
  // The character is not derived from the part's name, so a part without a char key belongs to
  // nobody.
  EXPECT_EQ(itemCharOf({{"av", "C02_6001"}}), "");
  EXPECT_EQ(itemCharOf("C02"), "");
  // Owning needs a number above zero: 0.5 counts, while 0, the string "1" and an absent id do not.
  PROF["inventory"] = {{"pet:P01", 1}, {"pet:P02", 0}, {"pet:P03", "1"}, {"pet:P04", 0.5}};
  EXPECT_TRUE(ownsItem({{"id", "pet:P01"}}));
  EXPECT_TRUE(ownsItem({{"id", "pet:P04"}}));
  for (const char* id : {"pet:P02", "pet:P03", "pet:P09"}) EXPECT_FALSE(ownsItem({{"id", id}})) << id;
  PROF = nullptr;
  EXPECT_FALSE(ownsItem({{"id", "pet:P01"}}));
}

TEST_F(ShopItems, DescriptionByKind) {
  const std::string hint = "Bấm để mặc thử (thử được nhiều món cùng lúc, bấm lại để cởi).";
  // For adventure items and consumables desc replaces the standard sentence, but characters and
  // decorations ignore it. rpgsn is tested before playable.
  const std::pair<json, std::string> cases[] = {
      {{{"rpgsn", 3}, {"playable", true}}, "Vật phẩm Phiêu lưu - Dùng trong trận Phiêu lưu."},
      {{{"rpgsn", 3}, {"desc", "Sắc bén."}}, "Vật phẩm Phiêu lưu - Sắc bén."},
      {{{"playable", true}, {"desc", "x"}}, "Nhân vật - " + hint},
      {{{"pet", "P01"}}, "Thú cưng - Đi theo nhân vật trong trận. " + hint},
      {{{"deco", "h01"}, {"desc", "bỏ qua"}}, "Vật phẩm trang trí - " + hint},
      {{{"bomb", "B"}, {"bfx", 2}}, "Vật phẩm trang trí - Bóng có hiệu ứng nổ riêng. " + hint},
      {{{"prem", "exp50"}}, "Thẻ cao cấp - Tác dụng trong thời hạn thẻ."},
      {{{"bag", 1}}, "Túi đồ - Thêm ô chứa vật phẩm."},
      {{{"cons", "radar"}, {"desc", "Thấy bóng."}}, "Vật phẩm dùng được - Thấy bóng."},
      {{{"use", "misc"}}, "Vật phẩm dùng được - Mang vào trận, bấm Ctrl / phím số để dùng."},
      {json::object(), "Vật phẩm - Dùng ở Thông tin > Vật phẩm."},
  };
  for (const auto& [item, want] : cases) EXPECT_EQ(itemDescOf(item), want) << item.dump();
  // With premUse in the profile, a card's text also explains how to activate it from the bag.
  PROF["premUse"] = 1;
  EXPECT_EQ(itemDescOf({{"prem", "exp50"}, {"desc", "Gấp đôi."}}),
            "Thẻ cao cấp - Gấp đôi. Mua xong thẻ vào Túi đồ (Cá nhân > Vật phẩm > Thẻ), bấm DÙNG để kích hoạt.");
}

TEST_F(ShopItems, TryingOnReplacesTheSlotAndDropsAnotherCharactersParts) {
  toggleTryOn(hat("C02_6001"));
  toggleTryOn({{"id", "pet:P01"}, {"pet", "P01"}});
  toggleTryOn(hat("C02_6002"));  // a second hat
  // Both hats have the key av:ahat, so the second removes the first and goes to the end of the
  // list, behind the pet.
  EXPECT_EQ(ids(SHOPS.tried), (std::vector<std::string>{"pet:P01", "av:C02_6002"}));
  // A character item drops the first character's parts.
  toggleTryOn({{"id", "char:C06"}, {"playable", true}});
  // The hat of C02 goes, while the pet stays because it is tied to no character.
  EXPECT_EQ(ids(SHOPS.tried), (std::vector<std::string>{"pet:P01", "char:C06"}));
  toggleTryOn(hat("C06_1001", "C06"));
  EXPECT_EQ(tryOnChar(), "C06");
  dropTriedOfOtherChars("C09");
  // The C06 character entry is dropped along with its part, not just the part.
  EXPECT_EQ(ids(SHOPS.tried), std::vector<std::string>{"pet:P01"});
  // Something that cannot be worn is only selected.
  toggleTryOn({{"id", "cons:radar"}, {"cons", "radar"}});
  EXPECT_EQ(SHOPS.sel["id"], "cons:radar");
  EXPECT_EQ(ids(SHOPS.tried), std::vector<std::string>{"pet:P01"});
}

TEST_F(ShopItems, AnEntryTakenOffStaysOffUntilTheMouseMoves) {
  const json pet = {{"id", "pet:P01"}, {"pet", "P01"}};
  const json other = {{"id", "pet:P02"}, {"pet", "P02"}};
  selectItem(pet);
  toggleTryOn(pet);
  EXPECT_EQ(SHOPS.sel, pet);
  toggleTryOn(pet);
  EXPECT_TRUE(SHOPS.tried.empty());
  // The second toggle takes the pet off and remembers its id. Without that, the selectItem call
  // below would preview it again at once, as if it had never been taken off.
  EXPECT_EQ(SHOPS.untriedId, "pet:P01");
  selectItem(pet);
  EXPECT_TRUE(SHOPS.preview.is_null());
  EXPECT_TRUE(lookItems().empty());
  selectItem(other);
  EXPECT_EQ(SHOPS.preview, other);
  // Selecting a different item clears the remembered id, and the preview counts in lookItems
  // without a toggle.
  EXPECT_TRUE(SHOPS.untriedId.empty());
  EXPECT_EQ(ids(lookItems()), std::vector<std::string>{"pet:P02"});
  resetTryOn();
  EXPECT_TRUE(SHOPS.preview.is_null());
}

TEST_F(ShopItems, PreviewCharacterWithoutTriedEntries) {
  // In an avatar tab the character chosen there is shown. A search text switches that off and the
  // equipped C02 returns, until pickChar overrides the equipped one.
  SHOPS.cat = "av:aface";
  SHOPS.avChar = "C09";
  EXPECT_EQ(tryOnChar(), "C09");
  SHOPS.search = "mặt";
  EXPECT_EQ(tryOnChar(), "C02");
  SHOPS.pickChar = "C11";
  EXPECT_EQ(tryOnChar(), "C11");
}

TEST_F(ShopItems, LookListPutsTriedEntriesOverTheOwnLook) {
  PROF["deco"] = json::array({"AV:C02_6001", "AV:C02_1001", "PET:P09", "h01", "b02", "BLUR:f:old"});
  // Another character drops every avatar part of the profile.
  toggleTryOn({{"id", "char:C06"}, {"playable", true}});
  toggleTryOn({{"id", "pet:P01"}, {"pet", "P01"}});
  toggleTryOn({{"id", "deco:h05"}, {"deco", "h05"}});
  std::vector<std::string> look = tryOnLook();
  // The C02 parts vanish with the change of character. P01 replaces the worn pet and h05 replaces
  // h01, whose first letter it shares, while b02 and the trail stay. Tried entries follow the kept
  // ones.
  EXPECT_EQ(look, (std::vector<std::string>{"b02", "BLUR:f:old", "PET:P01", "h05"}));
  // The own character keeps its parts; a tried hat replaces only the hat.
  resetTryOn();
  toggleTryOn(hat("C02_6003"));
  look = tryOnLook();
  EXPECT_EQ(look, (std::vector<std::string>{"AV:C02_1001", "PET:P09", "h01", "b02", "BLUR:f:old", "AV:C02_6003"}));
  // Bare leaves out the worn entries, so just the tried hat remains.
  SHOPS.bare = true;
  EXPECT_EQ(tryOnLook(), std::vector<std::string>{"AV:C02_6003"});
}

TEST_F(ShopItems, RunTrailWithTheTrailPlusCard) {
  const json card = {{"id", "prem:blurplus"}, {"prem", "blurplus"}};
  const json fire = {{"id", "blur:f"}, {"blur", "f:fire"}};
  PROF["deco"] = json::array();
  toggleTryOn(card);
  // The card alone shows the plus trail. Together with a tried fire trail, that trail is kept and
  // BLURPLUS is added as a separate entry.
  EXPECT_EQ(tryOnLook(), std::vector<std::string>{"BLUR:p:"});
  toggleTryOn(fire);
  EXPECT_EQ(tryOnLook(), (std::vector<std::string>{"BLUR:f:fire", "BLURPLUS"}));
  // A worn plus trail keeps the card's effect on a plain trail.
  resetTryOn();
  PROF["deco"] = json::array({"BLUR:p:"});
  toggleTryOn({{"id", "blur:n"}, {"blur", "n:"}});
  // The tried plain trail does not displace the worn plus trail.
  EXPECT_EQ(tryOnLook(), std::vector<std::string>{"BLUR:p:"});
  // No trail tried and no card: the look keeps its trail as it is.
  resetTryOn();
  PROF["deco"] = json::array({"BLUR:f:old", "BLURPLUS"});
  EXPECT_EQ(tryOnLook(), (std::vector<std::string>{"BLUR:f:old", "BLURPLUS"}));
}

TEST_F(ShopItems, FakeLevelOffset) {
  // The word must open the string. Spaces and a plus sign before the digits are accepted, missing
  // digits give 0, and a number too large for an int stops at 2147483647.
  const std::pair<const char*, int> cases[] = {{"LevelChanger10", 10}, {"LevelChanger-5", -5}, {"LevelChanger  +7", 7},
                                               {"LevelChanger", 0},    {"LevelChangerX", 0},   {"MyLevelChanger10", 0},
                                               {"LevelChanger99999999999", 2147483647}};
  for (const auto& [sfake, want] : cases) EXPECT_EQ(fakeLevelOf({{"sfake", sfake}}), want) << sfake;
  // A value that is not a string counts as no offset.
  EXPECT_EQ(fakeLevelOf({{"sfake", 10}}), 0);
}

}  // namespace

namespace {

TEST(ShopSlotLevel, FakeLevelMovesTheShownLevelWithinItsRange) {
  // With sfake the sum is held between 1 and 585: 590 + 10 = 600 gives 585, and 0 - 5 gives 1.
  // Without it the level passes unchanged, so 700 stays 700. The 3e12 case checks that a level
  // beyond the int range ends at the upper bound instead of wrapping.
  const std::pair<json, int> cases[] = {{{{"lv", 590}, {"sfake", "LevelChanger10"}}, 585},
                                        {{{"lv", 0}, {"sfake", "LevelChanger-5"}}, 1},
                                        {{{"lv", 40}, {"sfake", "LevelChanger-5"}}, 35},
                                        {{{"lv", 700}}, 700},
                                        {{{"lv", 3e12}, {"sfake", "LevelChanger1"}}, 585}};
  for (const auto& [slot, want] : cases) EXPECT_EQ(slotShownLevel(slot), want) << slot.dump();
}

}  // namespace
