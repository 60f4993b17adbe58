#include "demo/social/demo_giftcode.h"

#include <chrono>

#include "bnet/frames/frame_records.h"
#include "frames/frames.h"

namespace ts {

namespace {

std::string answerText(const std::string& user, const std::string& code, std::set<std::string>& redeemed) {
  if (code != kDemoGiftcode) return "Giftcode " + code + " không đúng hoặc đã hết hạn.";
  if (!redeemed.insert(user).second) return "Giftcode " + code + " bạn đã dùng rồi.";
  return "Đổi giftcode " + code + " thành công: nhận 500 vàng!";
}

}  // namespace

void answerGiftcode(Peer& p, const std::string& user, const std::string& code, std::set<std::string>& redeemed) {
  bnet::ChatItemRec line;
  line.scope = "lobby";
  line.system = true;
  line.text = answerText(user, code, redeemed);
  line.ts = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count());
  p.send(op::ChatLine, write_chat_line(line));
}

}  // namespace ts
