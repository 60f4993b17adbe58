// Every couple action is one POST "/api/couple"; the rules (who may propose,
// ring grades, refusals) are the server's, the client only words its answer.
#include <functional>
#include <string>

#include "community/couple/couple.h"
#include "net/net.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

std::string coupleRefusalText(const std::string& code) {
  if (code == "NOT_COUPLE") return "Bạn chưa có người yêu.";
  if (code == "PROPOSE_REFUSED") return "Người này đang từ chối mọi lời cầu hôn.";
  if (code == "RING_NAME_GRADE") return "Chỉ nhẫn Bí mật hoa hồng (cấp 15) mới đặt tên được.";
  return errText(code);
}

}  // namespace

void coupleSend(const std::string& op, const std::string& name, const std::string& msg,
                std::function<void(const json&)> done) {
  const json body = {{"op", op}, {"name", name}, {"msg", msg}};
  apiRequest("POST", "/api/couple", body, [done = std::move(done)](const json& reply) {
    if (jsonnum::at(reply, "ok") == true) {
      if (done) done(reply);
      return;
    }
    showNotice(coupleRefusalText(jsonnum::str(reply, "error", "")));
  });
}
