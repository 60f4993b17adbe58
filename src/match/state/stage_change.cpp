// The banner of a monster stage's next part, and the rewards picked up in an
// AI battle.
#include "match/state/stage_change.h"

#include <cctype>
#include <string_view>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/state/objects.h"
#include "platform/platform.h"
#include "common/common.h"

StageState stageState;
std::vector<PickupFx> pickupFx;

namespace {

// The monster word of the map's banner, first matching prefix.
const char* monsterWord(const std::string& map) {
  static const std::pair<const char*, const char*> words[] = {
      {"MonBig", "MonBig"},       {"MonSeal", "MonSeal"},     {"MonGolem", "MonGolem"},
      {"MonSnowBear", "MonSnow_01"}, {"MonTurtle", "MonTurtle"}, {"MonPen", "MonPen"},
      {"MonRobot", "MonRobot"},
  };
  for (const auto& [prefix, word] : words)
    if (map.starts_with(prefix)) return word;
  return "Monster";
}

// Leading decimal digits as a number; 0 when there are none.
int64_t leadingNumber(std::string_view s) {
  uint64_t v = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    if (v > (uint64_t(INT64_MAX) - 9) / 10) break;  // an absurd id stays in range
    v = v * 10 + uint64_t(c - '0');
  }
  return static_cast<int64_t>(v);
}

// The fallback name of an item the catalogue does not know.
std::string knownItemName(int64_t id, std::string label) {
  if (!label.starts_with("#")) return label;
  if (id == 302007) return "Đá vỡ vàng";
  if (id == 302003) return "Đá vỡ xanh lá";
  if (id >= 301000 && id <= 301011) return "Mũ";
  if (id >= 301012 && id <= 301023) return "Áo";
  if (id >= 301024 && id <= 301035) return "Vũ khí";
  return label;
}

}  // namespace

void monStageChange() {
  // The map's monster word.
  const char* word = monsterWord(omapState.name);
  // The stage change banner.
  stageState = StageState{};
  stageState.active = true;
  stageState.sheet = std::string("V/StageClear/StageChange") + word;
  stageState.startTicks = nowTicks();
  // The big monster's banner is drawn larger and starts late.
  bool big = std::string_view(word) == "MonBig";
  stageState.phase = big ? 2 : 0;
  stageState.x = big ? 146 : 79;
  stageState.y = big ? 99 : 119;
}

void onAiBattleReward(const std::string& name) {
  // "RPK:" + player id + "," + item id.
  if (name.size() <= 3) return;
  size_t comma = name.find(',', 4);
  if (comma == std::string::npos) return;
  std::string pid = name.substr(4, comma - 4);
  int64_t id = leadingNumber(std::string_view(name).substr(comma + 1));
  // The pickup effect, keeping only the newest.
  pickupFx.push_back({pid, equipIconPath(id), nowTicks()});
  if (pickupFx.size() > kPickupFxMax) pickupFx.erase(pickupFx.begin());
  // Our own pickups are said in chat.
  if (pid != myPid) return;
  gfx.play("Ui_AIBattleReward");
  std::string label = knownItemName(id, rqItemName(id));
  ChatLine line;
  line.system = true;
  line.text = "Nhặt được " + label + " 1 cái!";
  chatPush(chatRoom, line);
  rqCatLoad();
}
