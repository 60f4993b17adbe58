// The lobby's side of the event mini-games: the one request function of the
// mini-game service, its error texts, a loader per game, the plant opener,
// the periodic pet-care refresh and the pet's sprite set.
#include <functional>
#include <map>

#include "records/records.h"
#include "events/events.h"
#include "json_num.h"
#include "net/net.h"
#include "platform/platform.h"
#include "ui/ui.h"
#include "input/input.h"
#include "common/common.h"

bool carePopupShown = false;
uint32_t carePopupAt = 0;

namespace {

constexpr uint32_t kFirstCareRetryMs = 5000;
constexpr uint32_t kCareRetryMs = 3000;

}  // namespace

const CareSkin CARE_DOG{
    "V/Lobby/LB_DlgTakeCareOfDog",
    "V/Lobby/LB_Bt_TakeCareOfDog",
    "V/Prepare/PRE_DlgTakeCareOfDog",
    "V/Lobby/LB_Bt_TakeCareOfDog",
    "V/Prepare/PRE_Bt_TakeCareOfDogMax",
    "V/Prepare/PRE_Bt_TakeCareOfDogMin",
    "V/Lobby/LB_Rice_TakeCareOfDog",
    "V/Lobby/LB_Time_TakeCareOfDog",
    "V/Lobby/LB_dlg_TakeCareOfDogPopUp",
    "V/Lobby/LB_dlg_TakeCareOfDogConfirmEXIT",
    "V/Lobby/LB_dlg_TakeCareOfDogConfirmEXIT2",
    "V/Lobby/LB_dlg_TakeCareOfDogConfirmEXIT_ok",
    "V/Lobby/LB_dlg_TakeCareOfDogConfirmEXIT_cancel",
    "V/Lobby/LB_DlgConfrimReward",
    "V/Prepare/PRE_DlgConfrimReward_bg1",
    "V/Lobby/LB_DlgConfrimReward_bg1",
    "V/Lobby/LB_DlgConfrimReward_Bt_Ok",
    "V/Lobby/LB_DlgConfrimReward_Bt_Cancel",
    "V/Lobby/LB_Dlg_coupon",
    {26, 0, 97, 68, 54, 88, 56, 113, 71, 74},
    {487, 350, 558, 401, 515, 421, 517, 446, 532, 535},
    580, 359, 603, 442,
    239, 139,
    true,
};

const CareSkin CARE_CAT{
    "V/TakeCareOfEvent/TakeCareOf_Widget_LobbyBg_Cat",
    "V/TakeCareOfEvent/TakeCareOf_Widget_Lobby_ReciveBtn_Cat",
    "V/TakeCareOfEvent/TakeCareOf_Widget_PrepareBg_Cat",
    "V/TakeCareOfEvent/TakeCareOf_Widget_Prepare_ReciveBtn_Cat",
    "V/TakeCareOfEvent/TakeCareOf_Widget_HideBtn_Cat",
    "V/TakeCareOfEvent/TakeCareOf_Widget_ShowBtn_Cat",
    "V/TakeCareOfEvent/TakeCareOf_RiceCount_Cat",
    "V/TakeCareOfEvent/TakeCareOf_TimeCount_Cat",
    "V/TakeCareOfEvent/TakeCareOf_LoginEventPopup_Cat",
    "V/TakeCareOfEvent/TakeCareOf_ExitPopup_LobbyBg_Cat",
    "V/TakeCareOfEvent/TakeCareOf_ExitPopup_ServerBg_Cat",
    "V/TakeCareOfEvent/TakeCareOf_ExitPopup_OkBtn_Cat",
    "V/TakeCareOfEvent/TakeCareOf_ExitPopup_CancelBtn_Cat",
    "V/TakeCareOfEvent/TakeCareOf_RewardPopup_LobbyBg_Cat",
    "V/TakeCareOfEvent/TakeCareOf_RewardPopup_PrepareBg_Cat",
    "V/TakeCareOfEvent/TakeCareOf_RewardPopup_UpperBg_Cat",
    "V/TakeCareOfEvent/TakeCareOf_RewardPopup_ReciveBtn_Cat",
    "V/TakeCareOfEvent/TakeCareOf_RewardPopup_CloseBtn_Cat",
    "V/TakeCareOfEvent/TakeCareOf_Coupon_Cat",
    {5, 2, 14, 85, 111, 64, 113, 93, 128, 131},
    {491, 356, 495, 421, 575, 401, 577, 429, 592, 595},
    604, 446, 601, 435,
    241, 145,
    false,
};

std::string mgErrText(const std::string& code) {
  static const std::map<std::string, std::string> MG_ERRORS{
      {"PLANT_OFF", "Hãy trồng cây đang tạm đóng."},
      {"PLANT_DONE", "Cây này đã trồng rồi."},
      {"PLANT_NONE", "Chưa trồng cây này — bấm TRỒNG CÂY trước nhé."},
      {"PLANT_NO_SEED", "Cần Hạt giống ngôi sao để trồng Cây ngôi sao — mua ở Cửa hàng > Vật phẩm."},
      {"PLANT_NOT_RIPE", "Chưa có quả chín — chơi thêm một lúc nữa nhé!"},
      {"CARE_OFF", "Sự kiện nuôi thú đang tạm đóng."},
      {"CARE_NO_RICE", "Chưa có cơm — cứ 10 phút online được 1 cơm nhé!"},
      {"MARBLE_OFF", "Đảo kho báu đang tạm đóng."},
      {"MARBLE_NO_DICE", "Hết xúc xắc! Mỗi ngày đăng nhập được 3 xúc xắc, chơi xong 3 trận được thêm 1."},
      {"MARBLE_ROUND_MAX", "Hôm nay đã đi đủ 10 vòng — mai quay lại nhé!"},
      {"MARBLE_SLOT_DONE", "Hòm thưởng này đã nhận rồi."},
      {"MARBLE_SLOT_NEED", "Chưa gom đủ hòm báu để mở hòm thưởng này."},
      {"MG_SOON", "Trò này sắp ra mắt."},
      {"BAD_GAME", "Máy chủ chưa có trò này — hãy chờ bản cập nhật."},
  };
  auto it = MG_ERRORS.find(code);
  return it != MG_ERRORS.end() ? it->second : errText(code);
}

void mgReply(const std::string& game, const json& reply, const std::function<void(const json&)>& cb) {
  const bool isObject = reply.is_object();
  const bool hasGame = isObject && reply.contains(game);
  // A reply may carry an error and still a state: the error is shown
  // and the state delivered.
  if (isObject && reply.contains("error")) {
    const json& code = reply["error"];
    showNotice(mgErrText(code.is_string() ? code.get<std::string>() : std::string()));
    if (!hasGame) {
      if (cb) cb(nullptr);
      return;
    }
  }
  // The game's own state, or null when the reply had none.
  // Handed on where it stands: the callback keeps what it needs.
  if (!cb) return;
  if (hasGame)
    cb(reply[game]);
  else
    cb(nullptr);
}

void mgApi(const std::string& game, json body, std::function<void(const json&)> cb) {
  if (!body.is_object()) body = json::object();
  body["game"] = game;
  apiRequest("POST", "/api/gacha", body,
             [game, cb = std::move(cb)](const json& reply) { mgReply(game, reply, cb); });
}

void ptLoad() {
  plantGame.busy = true;
  plantGame.loadTriedAt = nowTicks();
  mgApi("plant", {{"op", "open"}}, [](const json& state) {
    plantGame.busy = false;
    if (!state.is_object()) return;
    plantGame.state = state;
    plantGame.updatedAt = nowTicks();
  });
}

void ptOpen() {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để trồng cây.");
    return;
  }
  openDialog(Dialog::EventGame);
  eventGame = 1;
  plantGame.rewards = nullptr;
  in.click = false;
  ptLoad();
}

void crLoad() {
  if (careGame.busy) return;
  careGame.busy = true;
  careGame.loadTriedAt = nowTicks();
  mgApi("care", {{"op", "open"}}, [](const json& state) {
    careGame.busy = false;
    careGame.loaded = true;
    if (!state.is_object()) return;
    careGame.state = state;
    careGame.updatedAt = nowTicks();
    if (jsonnum::flag(state, "on", false) && !carePopupShown) {
      carePopupShown = true;
      carePopupAt = nowTicks();
    }
  });
}

int64_t careLeft(const json& state) {
  return jsonnum::numI64(jsonnum::at(state, "left"), -1);
}

void crTick() {
  if (!loggedIn || !channel.is_object()) return;
  const uint32_t now = nowTicks();
  // Until the first reply the load is retried every 5 s.
  if (!careGame.loaded) {
    if (!careGame.busy && now - careGame.loadTriedAt > kFirstCareRetryMs) crLoad();
    return;
  }
  // An elapsed countdown is reloaded, and asked again at most every 3 s
  // while the server still reports it elapsed.
  if (!careGame.state.is_object()) return;
  const int64_t left = careLeft(careGame.state);
  if (left < 0) return;
  const int64_t elapsed = (now - careGame.updatedAt) / 1000;
  if (elapsed >= left && !careGame.busy && now - careGame.loadTriedAt > kCareRetryMs) crLoad();
}

void mbLoad(bool popup) {
  if (marble.busy) return;
  marble.busy = true;
  marble.loadedAt = nowTicks();
  mgApi("marble", {{"op", "open"}}, [popup](const json& state) {
    // The answer has come, even an empty one.
    marble.busy = false;
    marble.loaded = true;
    if (!state.is_object()) return;
    // The state; the horse keeps its place while a roll runs.
    marble.state = jsonnum::heldCopy(state, kMarbleRowsKept);
    if (marble.phase == 0) {
      marble.pos = jsonnum::numI(jsonnum::at(state, "pos"), 0);
    }
    // The board opens by itself once per run, on the first reply.
    if (popup && !marble.popped && jsonnum::flag(state, "on", false) && !jsonnum::flag(state, "nopop", false) && scene == Scene::Lobby &&
        modal == Dialog::None && panel == Panel::None) {
      openDialog(Dialog::EventGame);
      eventGame = 3;
      marble.gotList = nullptr;
    }
    // Once answered, the board never opens by itself again this run.
    marble.popped = true;
  });
}

const CareSkin& crSkin() {
  if (careGame.state.is_object() && jsonnum::str(careGame.state, "type", "") == "cat") return CARE_CAT;
  return CARE_DOG;
}
