// The way into a room: "room_joined" starts the rooms the client made for
// itself, and "room_update" keeps the room whole and brings the player into
// the waiting room.
#include "records/records.h"
#include "net/net.h"
#include "common/common.h"
#include "ui/ui.h"
#include "screens/maps/maps.h"
#include "screens/room/room.h"

void onRoomJoined(const json&) {
  // A solo stage starts at once.
  if (startAfterJoin) {
    startAfterJoin = false;
    leaveToLobby = true;
    net.send({{"t", "room_start"}});
  }
  // The practice room gets three bots, then starts.
  if (practiceAfterJoin) {
    leaveToLobby = true;
    practiceAfterJoin = false;
    for (int i = 0; i < 3; ++i) net.send({{"t", "room_add_bot"}});
    net.send({{"t", "room_start"}});
  }
}

void onRoomUpdate(const json& ev) {
  // Whatever join was waiting has its answer.
  pendingJoinCode.clear();
  // A room is the same room only by its code.
  const json& incoming = jsonnum::at(ev, "room");
  bool newRoom = !room.is_object() || jsonnum::at(jsonnum::at(room, "room"), "code") != jsonnum::at(incoming, "code");
  // A new room's chat starts empty, with a line saying where the player is.
  if (newRoom) {
    chatClear(chatRoom);
    std::string name = incoming.value("name", std::string());
    ChatLine line;
    line.system = true;
    line.text = name.starts_with("__") ? "Trận đã sẵn sàng — bấm Enter để trò chuyện."
                                       : "Chào mừng đến phòng " + incoming.value("code", std::string()) + " — " +
                                             name + ". Chủ phòng bấm ô trống để thêm MÁY.";
    chatPush(chatRoom, line);
  }
  // The update replaces the room, each list held to what the room can use.
  room = jsonnum::heldCopy(ev, kRoomMaxRows);
  // A refused adventure difficulty is told now.
  vmapAskCheck(incoming);
  // Arrival effects and the partner's greeting.
  coupleArrivalCheck(jsonnum::at(room, "players"));
  roomArrivals(jsonnum::at(room, "players"), newRoom);
  // Throws for an event without a room object, before any scene change.
  std::string state = incoming.value("state", std::string());
  // A player who stepped into the shop from this room stays there.
  if (state != "IN_MATCH" && scene != Scene::Room && scene != Scene::Match && !leaveToLobby &&
      (newRoom || scene != Scene::Shop))
    up.goScene(Scene::Room);
}
