// Server error codes to the texts the player sees.
#include <gtest/gtest.h>

#include "common/common.h"

namespace {

// This walks the different answers of errText: the table's sentence for a known code, the "Lỗi: "
// prefix plus the code for an unknown one, and the input itself when it is already a sentence.
TEST(ErrText, KnownUnknownAndSentences) {
  struct Case {
    const char* code;
    const char* text;
  };
  // An empty code gives the bare prefix. "bad_login" misses the entry for "BAD_LOGIN" and is
  // treated like HTTP_416, as an unknown code. "Phòng đã đóng." is not in the table either, yet it
  // must come back without the prefix, so a text that is already readable can be passed through
  // the same function.
  const Case cases[] = {
      {"NET_ERROR", "Không kết nối được máy chủ."},
      {"TOKEN_INVALID", "Phiên đăng nhập hết hạn, hãy đăng nhập lại."},
      {"NEED_BONUS_KEY", "Cần CHÌA KHOÁ BÁU VẬT — săn Dark Hero lúc 9-11h và 15-17h để nhận chìa."},
      {"BONUS_SOLO", "Bản đồ điểm thưởng chỉ chơi 1 người."},
      {"HTTP_416", "Lỗi: HTTP_416"},
      {"", "Lỗi: "},
      {"bad_login", "Lỗi: bad_login"},  // codes are case-sensitive
      {"Phòng đã đóng.", "Phòng đã đóng."},
  };
  // The code is printed on failure because the loop would otherwise report the same source line
  // for each row.
  for (const Case& c : cases) EXPECT_EQ(errText(c.code), c.text) << c.code;
}

// Every code whose sentence is fixed, written out as the player must read it.
TEST(ErrText, EveryFixedSentenceReadsAsWritten) {
  // The expected sentences are written out a second time here and not read from errorTexts, so an
  // accidental edit of the table cannot change both sides of the comparison. A deliberate change
  // of wording has to be made in both places.
  struct Case {
    const char* code;
    // The match is exact down to the bytes, so punctuation counts. BAD_USERNAME has an en dash in
    // "3–16" while BAD_GUILD_NAME has a plain hyphen in "2-12", and an editor that swaps one for
    // the other breaks the test. The same goes for accented letters saved in a decomposed Unicode
    // form, which look alike but differ in bytes.
    const char* text;
  };
  // Numbers inside the sentences, such as 100 friends, 200 blocked players or 10 reports in 24
  // hours, are plain text here. The test holds the wording only; it does not compare these numbers
  // with the limits applied elsewhere, so a changed limit needs its sentence changed by hand.
  const Case cases[] = {
      {"BAD_LOGIN", "Sai tên đăng nhập hoặc mật khẩu."},
      {"USERNAME_TAKEN", "Tên đăng nhập đã có người dùng."},
      {"BAD_USERNAME", "Tên đăng nhập 3–16 ký tự: chữ, số, dấu _."},
      {"BAD_PASSWORD", "Mật khẩu sai hoặc quá ngắn."},
      {"ROOM_FULL", "Phòng đã đầy."},
      {"MOBILE_ONLY", "Phòng này chỉ dành cho người chơi điện thoại."},
      {"MOBILE_HAS_PC", "Trong phòng đang có người chơi không dùng điện thoại — chưa bật được Chỉ Mobile."},
      {"MOBILE_HOST_ONLY", "Chỉ chủ phòng dùng điện thoại mới đổi được Chỉ Mobile."},
      {"IN_SHOP", "Có người đang ở Siêu thị — chờ họ quay lại phòng."},
      {"ROOM_LIMIT", "Kênh đã đủ 999 phòng — vào phòng có sẵn hoặc đổi kênh nhé."},
      {"ROOM_GONE", "Phòng không còn (đã bắt đầu hoặc đóng)."},
      {"NEED_2", "Cần ít nhất 2 người — bấm ô trống để thêm MÁY."},
      {"NOT_READY", "Chưa phải mọi người đều Sẵn sàng."},
      {"NEED_BOTH_TEAMS", "Cần ít nhất 2 màu đội khác nhau."},
      {"TEAM_NOT_MATCH", "Số người các đội phải bằng nhau."},
      {"NCAPT_TWO_TEAMS", "Dark Hero: chia đúng 2 màu đội (White Angel / Dark Hero)."},
      {"AIB_NEED_AI", "Đấu trường: số máy phải nhiều hơn hoặc bằng số người chơi."},
      {"AIB_MANNER_EQUAL", "Chế độ Lịch sự: số máy phải bằng số người chơi — đổi sang Tự do trong Thông tin phòng."},
      {"CHANNEL_NOVICE_ONLY", "Kênh tập sự chỉ cho cấp ≤ 20."},
      {"TOO_MANY_CONN", "Quá nhiều kết nối từ mạng của bạn."},
      {"RATE_LIMITED", "Thao tác quá nhanh, thử lại sau."},
      {"NET_ERROR", "Không kết nối được máy chủ."},
      {"TOKEN_INVALID", "Phiên đăng nhập hết hạn, hãy đăng nhập lại."},
      {"BAD_CREDENTIALS", "Sai tên đăng nhập hoặc mật khẩu."},
      {"BAD_QTY", "Số lượng không hợp lệ."},
      {"SUPER_WAIT", "Siêu chủ phòng: chờ 5 giây sau khi người cuối vào phòng rồi bắt đầu."},
      {"BAG_MAX", "Đã mở đủ 4 khối Slot mở rộng."},
      {"ROOM_TOO_SMALL", "Phòng đang đông hơn số người của chế độ này — mời bớt người/máy ra trước."},
      {"SLOT_TAKEN", "Ô này đang có người — không khoá được."},
      {"BAD_MODE", "Chế độ không hợp lệ."},
      {"NEED_LOGIN", "Hãy đăng nhập để dùng tính năng này."},
      {"USER_NOT_FOUND", "Không tìm thấy người chơi này."},
      {"FRIEND_LIMIT", "Danh sách bạn đã đầy (tối đa 100)."},
      {"BLOCK_SELF", "Không thể chặn chính mình."},
      {"BLOCK_FULL", "Danh sách chặn đã đầy (tối đa 200 người)."},
      {"REPORT_SELF", "Không thể báo cáo chính mình."},
      {"REPORT_BAD", "Hãy chọn lý do báo cáo."},
      {"REPORT_LIMIT_DAY", "Bạn đã gửi đủ 10 báo cáo trong 24 giờ, hãy thử lại sau."},
      {"REPORT_LIMIT_TARGET", "Bạn vừa báo cáo người này rồi, hãy thử lại sau 1 giờ."},
      {"FEATURE_OFF", "Máy chủ chưa bật tính năng này."},
      {"USE_MEGA_IN_CHAT", "Gõ /loa <nội dung> ở ô chat để dùng loa."},
      {"NOT_PET", "Món này không phải thú cưng."},
      {"SKIN_CARD_NEED", "Cần Thẻ Ngoại hình Pet còn hạn mới chọn ngoại hình được."},
      {"SKIN_PET_OFF", "Ngoại hình Pet đang tạm tắt."},
      {"PET_EQUIPPED", "Thú cưng đang dắt — đổi / cất pet khác rồi mới bỏ được."},
      {"BAD_GUILD_NAME", "Tên hội 2-12 ký tự, chỉ chữ, số và dấu cách."},
      {"CHANGE_IN_MATCH", "Đang trong trận — đổi đồ sau khi trận kết thúc nhé."},
      {"TRADE_IN_ROOM", "Đang ở phòng chờ / tìm trận — ra sảnh để mua, bán, dùng đồ hay đập trứng."},
      {"NOTE_NO_USER", "Không tìm thấy người chơi này."},
      {"NOTE_SELF", "Không gửi thư cho chính mình được."},
      {"NOTE_EMPTY", "Chưa viết nội dung thư."},
      {"NOTE_TOO_LONG", "Thư dài quá (tối đa 100 chữ)."},
      {"NOTE_BOX_FULL", "Hộp thư người nhận đã đầy (20 thư)."},
      {"LADDER_GRADE", "Có người trong phòng không hợp đẳng của kênh này — người đó cần sang kênh Siêu cấp khác. (Ghép trận theo 4 kênh: K1 Tập sự + SC1–3 · K2 SC4–6 · K3 SC7–8 · K4 SC9–10.)"},
      {"GUILD_MAX_TIER", "Hội đã ở mức tối đa (500 thành viên)."},
      {"GUILD_RENAME_MASTER", "Chỉ hội trưởng mới đổi được tên hội."},
      {"GUILD_RENAME_NO_CARD", "Cần 1 Thẻ đổi tên Hội để đổi tên hội."},
      {"GUILD_RENAME_TOO_NEW", "Hội phải thành lập đủ 30 ngày mới được đổi tên."},
      {"GUILD_NAME_SAME", "Tên mới giống tên hội hiện tại."},
      {"NICK_SHORT", "Tên nhân vật cần ít nhất 2 ký tự."},
      {"NICK_LONG", "Tên nhân vật tối đa 12 ký tự."},
      {"NICK_SPACE", "Tên nhân vật phải viết liền, không có dấu cách."},
      {"NICK_SAME", "Tên mới giống tên hiện tại."},
      {"NICK_NEED_CARD", "Cần Thẻ đổi tên — mua ở Cửa hàng > Vật phẩm."},
      {"BAD_OLD_PASSWORD", "Mật khẩu cũ không đúng."},
      {"PET_FULL", "Thú cưng đã no — yêu thương đầy rồi!"},
      {"NEED_PET_FOOD", "Cần Thức ăn Pet — mua ở Cửa hàng > Thú cưng."},
      {"NOT_EQUIPPABLE", "Món này dùng cho thú cưng, không mặc được."},
      {"PET_NOT_EQUIPPED", "Hãy dắt thú cưng theo trước khi nâng cấp."},
      {"PET_CANT_UPGRADE", "Thú cưng này không có thưởng EXP / vàng nên không nâng cấp được."},
      {"PET_SEALED", "Thú cưng đang bị phong ấn — dùng Chìa khóa giải phong ấn để mở."},
      {"PET_NOT_SEALED", "Thú cưng chưa bị phong ấn."},
      {"PET_LIMITLESS", "Thú cưng đã mở vô hạn — không cần thức ăn."},
      {"PET_ALREADY_LIMITLESS", "Thú cưng này đã mở phong ấn vô hạn rồi."},
      {"NEED_PET_KEY", "Cần Chìa khóa giải phong ấn — mua ở Cửa hàng > Thú cưng."},
      {"NEED_PET_KEY_INF", "Cần Chìa khóa mở phong ấn vô hạn — mua ở Cửa hàng > Thú cưng."},
      {"PET_MAX_LEVEL", "Thú cưng đã nâng cấp tối đa (3/3)."},
      {"PET_NEED_TICKET", "Cần Vé nâng cấp Pet đúng lần (Cửa hàng > Thú cưng)."},
      {"ALREADY_COUPLE", "Một trong hai người đã kết đôi rồi."},
      {"COUPLE_RING_SAME", "Hai bạn đang dùng đúng nhẫn này rồi."},
      {"WEAK_PASSWORD", "Mật khẩu cần 6–12 ký tự."},
      {"NOT_ENOUGH_CASH", "Không đủ Xu."},
      {"GIFT_LEVEL", "Cần cấp 16 trở lên mới tặng quà được."},
      {"GIFT_NEW_ACCOUNT", "Tài khoản cần tạo từ 20 ngày trở lên mới tặng quà được."},
      {"BUSY", "Đang xử lý lần mua trước — chờ chút nhé."},
      {"TEST_NOT_YET", "Bản thử máy chủ mới chưa có chức năng này."},
      {"WEAK_PASSWORD_612", "Mật khẩu cần 6–12 ký tự."},
      {"BAD_SERVER_KEY", "Khoá máy chủ không khớp — kết nối bị chặn để an toàn."},
      {"MATCH_ABORTED", "Máy trận gặp sự cố — trận bị huỷ, không mất đồ."},
      {"NO_MATCH_SERVER", "Chưa có máy trận rảnh, thử lại sau ít giây."},
      {"NOT_ENOUGH_COINS", "Không đủ vàng."},
      {"BAD_OP", "Thao tác không hợp lệ."},
      {"NEED_BONUS_KEY", "Cần CHÌA KHOÁ BÁU VẬT — săn Dark Hero lúc 9-11h và 15-17h để nhận chìa."},
      {"BONUS_SOLO", "Bản đồ điểm thưởng chỉ chơi 1 người."},
  };
  // The count guards the list itself: a row lost in an edit would otherwise just go unchecked.
  // Adding a row means raising this number. The rows cover 94 of the 197 codes listed in
  // TableHasEveryCodeOnce; the other 103 are checked there for presence and for their ending, not
  // for their wording.
  EXPECT_EQ(std::size(cases), 94u);
  // EXPECT lets the loop go on after a mismatch, so one run lists all the sentences that differ. A
  // code dropped from the table would come back in the prefixed form, as HTTP_416 does above, and
  // fail here too.
  for (const Case& c : cases) EXPECT_EQ(errText(c.code), c.text) << c.code;
}

// Two equal counts and a lookup of each listed code together show that the table and the list hold
// the same codes. The lookups find a code that was removed or renamed, and the table size finds
// one that was added without being listed.
TEST(ErrText, TableHasEveryCodeOnce) {
  // The argument rests on each code standing once in this list, because a repeated entry would use
  // up a place in the count without checking anything new. For a new code, add it here and raise
  // both counts below; if its wording is to be held as well, it also needs a row and a higher
  // count in EveryFixedSentenceReadsAsWritten.
  const char* const codes[] = {
      "BAD_LOGIN", "USERNAME_TAKEN", "BAD_USERNAME", "BAD_PASSWORD", "ROOM_FULL", "MOBILE_ONLY",
      "MOBILE_HAS_PC", "MOBILE_HOST_ONLY", "IN_SHOP", "ROOM_LIMIT", "ROOM_GONE", "NEED_2", "NOT_READY",
      "NEED_BOTH_TEAMS", "TEAM_NOT_MATCH", "NCAPT_TWO_TEAMS", "AIB_NEED_AI", "AIB_MANNER_EQUAL",
      "CHANNEL_FULL", "CHANNEL_CLOSED", "CHANNEL_NOVICE_ONLY", "CHAT_SPAM", "TOO_MANY_CONN",
      "RATE_LIMITED", "NET_ERROR", "TOKEN_INVALID", "BAD_CREDENTIALS", "ITEM_UNAVAILABLE", "BAD_QTY",
      "SUPER_WAIT", "BAG_MAX", "ROOM_TOO_SMALL", "SLOT_TAKEN", "BAD_MODE", "NEED_LOGIN",
      "USER_NOT_FOUND", "FRIEND_SELF", "ALREADY_FRIENDS", "FRIEND_PENDING", "FRIEND_LIMIT",
      "NOT_PENDING", "NOT_FRIENDS", "OFFLINE", "OTHER_CHANNEL", "PM_SELF", "PM_YOU_BLOCKED",
      "BLOCK_SELF", "BLOCK_FULL", "REPORT_SELF", "REPORT_BAD", "REPORT_LIMIT_DAY",
      "REPORT_LIMIT_TARGET", "FEATURE_OFF", "NO_ROOM", "ALREADY_IN", "TARGET_BUSY", "NO_MEGA",
      "USE_MEGA_IN_CHAT", "NOT_USABLE", "PREM_ALREADY_ACTIVE", "NOT_OWNED", "CHAR_UPGRADED",
      "NOT_SELLABLE", "NOT_DISCARDABLE", "NOT_PET", "SKIN_CARD_NEED", "SKIN_PET_OFF", "PET_EQUIPPED",
      "BAD_TICKET", "BAD_HAMMER", "ITEM_EQUIPPED", "NO_GUILD", "IN_GUILD", "BAD_GUILD_NAME",
      "GUILD_NAME_TAKEN", "CHANGE_IN_MATCH", "LADDER_SIZE", "LADDER_SEARCHING", "TRADE_IN_ROOM",
      "NOTE_NO_USER", "NOTE_SELF", "NOTE_EMPTY", "NOTE_TOO_LONG", "NOTE_BOX_FULL", "GIFT_NO_USER",
      "GIFT_HAS", "GIFT_FAIL", "CANT_PRESENT_SELF", "GOLD_LOCK", "LOW_GCOUPON", "ALREADY_OWNED",
      "USE_IN_GACHA", "BEAR_NO_KEY", "BEAR_NEED_1", "BEAR_NEED_2", "BEAR_FULL", "BEAR_MODE_LOCK",
      "BEAR_BLOOD_FIRST", "BEAR_BLOOD_CLOSE", "BEAR_NO_GAUGE", "BEAR_PREVIEW_MAX", "BEAR_OPENED",
      "BEAR_REGEN_LOCK", "BING_NO_TICKET", "BING_LACK_TICKET", "BOX_NONE", "LADDER_GRADE_LOW",
      "LADDER_GRADE_HIGH", "LADDER_GRADE", "LADDER_GUEST", "LADDER_NOT_FULL", "NO_BASKET",
      "NO_HAMMER", "EGG_BROKEN", "USE_HAMMER_IN_BASKET", "GUILD_FULL", "NEED_GUILD_CARD",
      "GUILD_MAX_TIER", "USE_GUILDCAP_IN_GUILD", "GUILD_RENAME_MASTER", "GUILD_RENAME_NO_CARD",
      "GUILD_RENAME_TOO_NEW", "GUILD_RENAME_COOLDOWN", "GUILD_NAME_SAME", "GUILD_NAME_BAD_WORD",
      "GUILD_NAME_RESERVED", "GUILD_NAME_OLD", "USE_GUILDNAME_IN_GUILD", "MASTER_LEAVE",
      "NO_PERMISSION", "BAD_BIRTHDAY", "BAD_GENDER", "NICK_EMPTY", "NICK_SHORT", "NICK_LONG",
      "NICK_WIDE", "NICK_SPACE", "NICK_BAD_WORD", "NICK_BAD_CHAR", "NICK_RESERVED", "NICK_TAKEN",
      "NICK_SAME", "NICK_NEED_CARD", "NICK_IN_ROOM", "NICK_RETRY", "USE_NICK_IN_MYINFO",
      "BAD_OLD_PASSWORD", "PET_FULL", "NEED_PET_FOOD", "NOT_EQUIPPABLE", "PET_NOT_EQUIPPED",
      "PET_CANT_UPGRADE", "PET_SEALED", "PET_NOT_SEALED", "USE_ELEC_IN_SQUARE", "PET_LIMITLESS",
      "PET_ALREADY_LIMITLESS", "NEED_PET_KEY", "NEED_PET_KEY_INF", "PET_MAX_LEVEL", "PET_NEED_TICKET",
      "ALREADY_COUPLE", "NEED_RING", "COUPLE_RING_SAME", "WEAK_PASSWORD", "XU_ONLY", "XU_NOT_SOLD",
      "NOT_ENOUGH_CASH", "GIFT_XU_ONLY", "GIFT_NOT_ALLOWED", "GIFT_SELF", "GIFT_FULL", "GIFT_LEVEL",
      "GIFT_NEW_ACCOUNT", "NOT_SELLABLE_XU", "BUSY", "TEST_NOT_YET", "WEAK_PASSWORD_612",
      "BAD_SERVER_KEY", "MATCH_ABORTED", "NO_MATCH_SERVER", "MODE_LATER", "TICKET_INVALID",
      "MATCH_GONE", "SELL_DISABLED", "RPG_CLOSED", "RPG_LOCKED", "RPG_CH_LOCKED", "RPG_DIFF_LOCKED",
      "RPG_NO_DIFF", "RPG_LEVEL", "RPG_MEMBER_LOCKED", "RPG_DAILY", "NOT_ENOUGH_COINS", "BAD_OP",
      "NEED_BONUS_KEY", "BONUS_SOLO",
  };
  // This counts the list and the next line counts the table. Keeping them apart shows on failure
  // which of the two was changed without the other.
  EXPECT_EQ(std::size(codes), 197u);
  EXPECT_EQ(errorTexts.size(), 197u);
  for (const char* c : codes) {
    // The lookup goes to the table directly and not through errText, which answers unknown codes
    // too and so would hide a missing entry.
    auto it = errorTexts.find(c);
    // This has to be an ASSERT, since the lines below read through the iterator and end() must not
    // be dereferenced. The price is that the test stops at the first missing code, so further ones
    // only show up after that one is restored.
    ASSERT_NE(it, errorTexts.end()) << c;
    // Every text is one sentence the player can read.
    char last = it->second.back();
    // back() gives the last byte, not the last character. That is enough here, because the three
    // accepted endings are ASCII and the bytes of a multi-byte UTF-8 letter are all 0x80 or above,
    // so none can be mistaken for them. The '!' is needed for PET_FULL, and the ')' for
    // LADDER_GRADE, which closes with a remark in brackets.
    EXPECT_TRUE(last == '.' || last == '!' || last == ')') << c;
  }
}

// Each pair is compared with itself and not with a written sentence, so rewording one code and
// forgetting its partner fails here.
TEST(ErrText, CodesThatShareATextShareIt) {
  EXPECT_EQ(errText("BAD_LOGIN"), errText("BAD_CREDENTIALS"));
  EXPECT_EQ(errText("WEAK_PASSWORD"), errText("WEAK_PASSWORD_612"));
  EXPECT_EQ(errText("USER_NOT_FOUND"), errText("NOTE_NO_USER"));
  // GIFT_NO_USER has no row in the list of written sentences. Its wording is held only through
  // this line, by way of USER_NOT_FOUND, which does have one.
  EXPECT_EQ(errText("USER_NOT_FOUND"), errText("GIFT_NO_USER"));
  // Neither of these two has a written sentence above, so only their agreement is checked. Both
  // being absent would not pass as agreement: each would come back as the prefix with its own
  // code, and those differ.
  EXPECT_EQ(errText("CANT_PRESENT_SELF"), errText("GIFT_SELF"));
}

}  // namespace
