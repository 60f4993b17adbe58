// The texts of the adventure service's error codes.
#include <map>
#include <string>

#include "json_num.h"
#include "common/common.h"
#include "ui/ui.h"
#include "records/records.h"

namespace {

// Turns a code into its sentence for rpgErrText below. A code with fixed wording needs only a row
// here; one whose wording depends on current state has to be handled before the lookup.
const std::map<std::string, std::string>& rpgErrTable() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Keys must be unique: the map keeps one row per code, and a repeated one is dropped
  // without an error.
  static const std::map<std::string, std::string> table{
      {"RPG_EQ_OFF", "Hệ trang bị Phiêu lưu đang tắt."},
      {"IN_MATCH", "Đang trong trận — đổi đồ sau khi trận kết thúc nhé."},
      {"BUSY", "Đang xử lý lệnh trước — chờ chút."},
      {"NO_ITEM", "Không có món này."},
      {"ITEM_UNKNOWN", "Món không có trong bảng."},
      {"NOT_EQUIP", "Món này không phải trang bị."},
      {"NOT_FIELD_ITEM", "Chỉ vật phẩm sân mới đặt vào ô phím."},
      {"BAD_SLOT", "Ô không hợp lệ."},
      {"EMPTY_SLOT", "Ô đang trống."},
      {"LEVEL_LOW", "Chưa đủ cấp anh hùng để mặc món này."},
      {"EQUIPPED", "Tháo món ra trước khi cường hoá."},
      {"MAX_LEVEL", "Món đã +7 (tối đa)."},
      {"BAD_KIND", "Kiểu cường hoá không hợp lệ."},
      {"NOT_ENOUGH_COINS", "Không đủ vàng."},
      {"NOT_ENOUGH_GEM", "Không đủ ngọc."},
      {"NO_PROTECT", "Không có Ngọc chúc phúc."},
      {"PROTECT_NOT_ALLOWED", "Ngọc chúc phúc chỉ dùng khi lên +6 / +7."},
      {"NO_RETRY", "Kiểu này chưa cường hoá lần nào — không tu sửa được."},
      {"GRADE_MAX", "Hạng đã là S — không tu sửa thêm."},
      {"NOT_ENOUGH_RETRY", "Không đủ Ngọc sửa."},
      {"BAD_QTY", "Số lượng không hợp lệ."},
      {"NOT_ON_SALE", "Món này không bán."},
      {"XU_OFF", "Chưa bán bằng Xu."},
      {"NOT_ENOUGH_CASH", "Không đủ Xu."},
      {"STACK_FULL", "Đã đủ 999 cái."},
      {"CRAFT_OFF", "Chưa mở ghép đá."},
      {"NOT_ENOUGH_PIECE", "Không đủ đá vỡ (cần 5 viên / 1 ngọc)."},
      {"NO_BOX", "Bảng kết quả đã hết hạn."},
      {"BAD_BOX", "Hộp không hợp lệ."},
      {"BOX_TAKEN", "Hộp này đã có người lật."},
      {"ALREADY_PICKED", "Bạn đã chọn hộp rồi."},
      {"TOKEN_INVALID", "Hãy đăng nhập để dùng trang bị Phiêu lưu."},
      {"SERVER_ERROR", "Máy chủ lỗi — thử lại sau."},
      {"NO_QUEST", "Không có nhiệm vụ này."},
      {"QUEST_LOCKED", "Nhiệm vụ này chưa mở."},
      {"QUEST_TAKEN", "Bạn đã nhận nhiệm vụ này rồi."},
      {"QUEST_NOT_DONE", "Nhiệm vụ chưa hoàn thành."},
      {"QUEST_CLAIMED", "Đã nhận thưởng nhiệm vụ này rồi."},
      {"NOT_ENOUGH_ITEM", "Chưa mang đủ vật phẩm nhiệm vụ."},
      {"HERO_SET", "Bạn đã chọn anh hùng rồi — chọn rồi không đổi được."},
      {"BAD_HERO", "Anh hùng không hợp lệ."},
      {"NO_SKILL", "Chưa nhận được phép thuật này, không mua được vật phẩm cường hoá phép thuật."},
  };
  return table;
}

}  // namespace

std::string rpgErrText(const std::string& code) {
  // Answered ahead of the table, so a row for this code there would never be read.
  if (code == "BAG_FULL") {
    const json* slots = &jsonnum::at(rqState.rpg, "slots");
    // A pointer, because a reference could not be switched to the second source. The catalogue
    // counts only when the first value is not a number; a 0 there is still a number and stays.
    if (!slots->is_number()) slots = &jsonnum::at(rqState.cat, "slots");
    const int32_t n = jsonnum::numI(*slots, 0);
    // With 40 slots the text ends in "(40 ô)."; with zero, a negative or no number at all, the
    // count is left out.
    std::string text = n > 0 ? "Túi Phiêu lưu đã đầy (" + std::to_string(n) + " ô)." : "Túi Phiêu lưu đã đầy.";
    // While the board is open, the player is also told to clear the bag and claim the reward
    // again.
    if (rqHero.boardOpen) text += " Dọn túi rồi nhận thưởng lại.";
    return text;
  }
  const auto& table = rpgErrTable();
  const auto row = table.find(code);
  // A code without a row, the empty one included, goes on to the general errText.
  return row != table.end() ? row->second : errText(code);
}
