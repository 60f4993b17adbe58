// The host's room settings dialog opens preset from the room record.
#include "screens/room/room_settings.h"
#include "screens/room/room.h"
#include "records/records.h"
#include "input/input.h"
#include "common/common.h"
#include "text_limits.h"
#include "screens/lobby/lobby.h"
#include "screens/maps/maps.h"

void roomSettingsOpen() {
  // The dialog offers eight places when the room names none.
  roomSetMode = roomStr("mode", "FFA");
  roomSetCap = roomInt("cap", 8);
  roomSetLocked = roomBool("locked", false);
  // The password is never shown back: it is typed anew or left as it is.
  setFieldText(roomNameField, roomStr("name", ""), {.bytes = textmax::kRoomNameBytes});
  roomPwField.text.clear();
  // The settings dialog takes the screen and this click.
  openDialog(Dialog::RoomInfo);
  in.click = false;
}
