/*
 * Checks a sent code against the demo's single one, marks the account as served, credits the gold
 * through the caller's function and answers with a system chat line.
 */
#include "demo/social/demo_giftcode.h"

#include <chrono>

#include "bnet/frames/frame_records.h"
#include "frames/frames.h"

namespace ts {

namespace {

std::string answerText(Peer& p, const std::string& user, const std::string& code, std::set<std::string>& redeemed,
                       const CreditGold& credit) {
  // A wrong code returns before the account is recorded, so the right one can still follow.
  if (code != kDemoGiftcode) return "Giftcode " + code + " không đúng hoặc đã hết hạn.";
  // The insert tests and records in one step, so a second try by the same account ends here,
  // before any credit.
  if (!redeemed.insert(user).second) return "Giftcode " + code + " bạn đã dùng rồi.";
  if (credit) {
    const json profile = credit(user, kDemoGiftcodeGold);
    if (profile.is_object()) p.send(op::Profile, wire::profile(profile.dump()));
  }
  return "Đổi giftcode " + code + " thành công: nhận " + std::to_string(kDemoGiftcodeGold) + " vàng!";
}

}  // namespace

void answerGiftcode(Peer& p, const std::string& user, const std::string& code, std::set<std::string>& redeemed,
                    const CreditGold& credit, bool inRoom) {
  bnet::ChatItemRec line;
  line.scope = inRoom ? "room" : "lobby";
  line.system = true;
  line.text = answerText(p, user, code, redeemed, credit);
  line.ts = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count());
  p.send(op::ChatLine, write_chat_line(line));
}

}  // namespace ts
