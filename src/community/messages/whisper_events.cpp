// Whispers, megaphone messages and room invitations.
#include "community/messages/messages.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "common/common.h"
#include "json_num.h"

std::map<std::string, std::vector<ChatLine>> pmLog;
std::map<std::string, int32_t> pmUnread;
std::string pmFrom;
json invite;

namespace {

constexpr size_t kWhisperKeep = 60;
constexpr size_t kMegaWaiting = 6;
// The longest loudspeaker line kept, in pixels at the box's size: four
// screens. A longer one would hold the ticker for hours and cost every frame
// a texture of its whole width; past this it is cut with an ellipsis.
constexpr int kMegaMostW = 3200;

}  // namespace

void onPm(const json& ev) {
  // Who the line is with: the other side, whoever sent it.
  const std::string from = ev.value("from", std::string());
  const std::string to = ev.value("to", std::string());
  const std::string text = ev.value("text", std::string());
  const bool mine = from == myName;
  const std::string partner = mine ? to : from;
  // A blocked sender leaves no trace at all.
  if (!mine && blockedNames.count(from)) return;
  // Into the conversation's log, which keeps only the last lines.
  ChatLine line;
  line.sender = from;
  line.text = text;
  line.mine = mine;
  line.ticks = nowTicks();
  line.whisper = true;
  std::vector<ChatLine>& log = pmLog[partner];
  chatAppendMove(log, line);
  if (log.size() > kWhisperKeep) chatPopFront(log);
  // The open conversation is being read already.
  if (!mine) {
    pmFrom = from;
    if (!(modal == Dialog::Whisper && pmTo == partner)) ++pmUnread[partner];
  }
  // The line shows in the room's or the lobby's chat too.
  ChatLine shown;
  shown.sender = "[Riêng] " + (mine ? "bạn → " + to : from);
  shown.text = text;
  shown.mine = mine;
  shown.whisper = true;
  chatPush(room.is_object() ? chatRoom : chatLobby, shown);
}

void onMega(const json& ev) {
  const std::string from = ev.value("from", std::string());
  // The line as the loudspeaker shows it.
  std::string shown = megaText(from, ev.value("text", std::string()));
  // A match shows only the server's own announcements, and only when
  // the player asked for them.
  if (scene == Scene::Match && !(from.empty() && speakerLines)) return;
  // Queued with its style.
  MegaLine line;
  line.sender = from;
  line.text = cutText(shown, 13, true, kMegaMostW);
  line.style = jsonnum::valueI(ev, "style", 0);
  megaQueuePush(std::move(line));
  if (megaQueue.size() > kMegaWaiting) megaQueue.pop_front();
}

void onInvite(const json& ev) {
  // The question can only be answered from the lobby, and never over
  // another dialog.
  if (scene != Scene::Lobby || modal != Dialog::None) {
    showNotice(ev.value("from", std::string()) + " mời bạn vào phòng " + ev.value("code", std::string()) +
               " — ra sảnh mới nhận lời mời được.");
    return;
  }
  invite = ev;
  openDialog(Dialog::RoomInvite);
}
