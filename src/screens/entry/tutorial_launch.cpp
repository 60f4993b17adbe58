// The shell's part of the novice course: the automatic start on the first
// visit to the channel select, the launch of the training ground (a
// channel, the room, its bot and the start, or giving up after 12 s) and
// keeping the frame's input from the scene while a course page shows.
#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/tutorial.h"
#include "input/input.h"
#include "screens/entry/entry.h"
#include "common/common.h"

namespace {

constexpr uint32_t kChannelRetryMs = 3000;
constexpr uint32_t kLaunchGiveUpMs = 12000;
constexpr uint32_t kCompletionInputMs = 1800;

bool tutLaunchInTrainingRoom() {
  const json& info = jsonnum::at(room, "room");
  return room.is_object() && info.is_object() && jsonnum::str(info, "name", "") == kTutorialRoom;
}

// One branch a frame, in this order.
void tutLaunchStep(uint32_t now) {
  if (scene == Scene::Channel) {
    if (now - TUT.openAt > kChannelRetryMs) {
      TUT.openAt = now;
      channelList();
    }
  } else if (scene == Scene::Lobby && !TUT.roomAsked && !room.is_object()) {
    leaveToLobby = true;
    TUT.roomAsked = true;
    TUT.openAt = now;
    net.send({{"t", "room_create"},
              {"name", kTutorialRoom},
              {"mode", "FFA"},
              {"cap", 2},
              {"map", "village"},
              {"password", ""}});
  } else if (tutLaunchInTrainingRoom() && !TUT.botsAsked) {
    TUT.botsAsked = true;
    net.send({{"t", "room_add_bot"}});
    net.send({{"t", "room_start"}});
  } else if (scene == Scene::Match) {
    TUT.state = 5;
    TUT.lesson = 0;
    TUT.lessonAt = now;
    TUT.statsTaken = false;
  } else if (TUT.roomAsked && now - TUT.openAt > kLaunchGiveUpMs) {
    showNotice("Chưa mở được sân tập — bạn có thể học lại ở Trợ giúp > TÂN BINH.");
    if (room.is_object()) net.send({{"t", "room_leave"}});
    room = nullptr;
    leaveToLobby = false;
    TUT.state = 0;
    TUT.inputCaptured = false;
  }
}

}  // namespace

void tutStart(uint8_t n) {
  TUT = TutRecord();
  TUT.started = true;
  TUT.replay = n != 0;
  TUT.state = n + 1;
  TUT.stateAt = nowTicks();
}

void channelList() {
  if (!channels.is_array()) return;
  for (const char* tab : {"free", "novice"})
    for (const json& c : channels) {
      if (!c.is_object() || jsonnum::str(c, "tab", "") != tab) continue;
      if (jsonnum::flag(c, "off", false)) continue;
      const json& id = jsonnum::at(c, "id");
      if (!id.is_string()) continue;
      if (jsonnum::atD(c, "count", 0) >= std::max(jsonnum::atD(c, "cap", 200), 1.0)) continue;
      net.send({{"t", "channel_join"}, {"id", id}});
      return;
    }
}

void tutorialAutoStart() {
  // The automatic start.
  const json& tut = jsonnum::at(PROF, "tut");
  if (TUT.state == 0 && !TUT.started && loggedIn && scene == Scene::Channel && PROF.is_object() && tut.is_number() &&
      tutProfileStep() == 0 && modal == Dialog::None && !jsonnum::flag(PROF, "gm", false))
    tutStart(0);
  // The launch of the training ground.
  const uint32_t now = nowTicks();
  if (TUT.state == 4) tutLaunchStep(now);
  // A course page takes the whole input; the frame's router reads this.
  TUT.inputCaptured =
      (TUT.state >= 1 && TUT.state <= 4) || (TUT.state == 6 && now - TUT.stateAt >= kCompletionInputMs);
}
