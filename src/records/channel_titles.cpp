// Channel titles, grade names, and the entries into the picture game and
// the adventure channel.
#include "adventure/adventure.h"
#include "records/records.h"
#include "events/events.h"
#include "screens/lobby/lobby.h"
#include "shell/shell.h"

std::string channelTabTitle() {
  static const std::pair<const char*, const char*> kTitles[] = {
      {"rpg", "Anh hùng"},      {"novice", "Tập sự"},    {"free", "Tự do"},
      {"ladder", "Siêu cấp"},   {"special", "Đặc biệt"}, {"event", "Sự kiện"},
  };
  for (const auto& [tab, title] : kTitles)
    if (chTab == tab) return title;
  // A tab the client has no title for is shown by its key.
  return chTab;
}

std::string gradeName(unsigned grade) {
  // The five ordinary grades count down: 101 is the lowest, "5 cấp".
  if (grade >= 101 && grade <= 105) return std::to_string(106 - grade) + " cấp";
  if (grade >= 1 && grade <= 10) return "Siêu cấp " + std::to_string(grade);
  return "—";
}

void spotDiffPrepare() {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để chơi Tìm điểm khác nhau.");
    return;
  }
  if (scene != 8) goScene(8);
  // Without its pack the game cannot draw; scene 8 shows the download.
  if (!hcPackEnsure()) {
    hcPackFetch();
    return;
  }
  hcgEnter();
}

void rpgChEnter() {
  if (!loggedIn) return;
  // The player enters even without the adventure pack; the check only warns.
  rpgPackCheck(false);
  rpgChannel = true;
  roomModeFilter = 0;
  roomListPage = 0;
  rqHero.next = 2;
  // The hero query must go out even while another adventure request is in
  // flight, so the one-request guard is lifted for it alone.
  bool wasBusy = rqState.busy;
  rqState.busy = false;
  rqOp({{"op", "q"}}, rqChEnterReply);
  if (wasBusy) rqState.busy = true;
}
