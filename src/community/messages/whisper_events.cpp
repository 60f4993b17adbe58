// Whispers, megaphone messages and room invitations.
#include "community/messages/messages.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "common/common.h"
#include "text_util.h"
#include "json_num.h"

#include <cstdint>
#include <string>

std::map<std::string, std::vector<ChatLine>> pmLog;
std::map<std::string, int32_t> pmUnread;
std::string pmFrom;
json invite;

namespace {

constexpr size_t kWhisperKeep = 60;
// The conversations kept: more than the friend list's page and the senders of
// a busy evening; past it the one whose last line is oldest goes.
constexpr size_t kWhisperPartners = 50;
// A row of the conversation shows "name: text" cut to 399 px at size 12: no
// more characters of the text than such a row holds, and one more so the row
// still ends in the ellipsis.
size_t whisperRowChars() { return lineHold(399) + 1; }
// The copy in the lobby's or room's chat wraps to at most eight rows, none
// wider than the canvas.
size_t chatCopyBytes() { return 4 * 8 * (lineHold(800) + 1); }
constexpr size_t kMegaWaiting = 6;
// The longest loudspeaker line kept, in pixels at the box's size: four
// screens. A longer one would hold the ticker for hours and cost every frame
// a texture of its whole width; past this it is cut with an ellipsis.
constexpr int kMegaMostW = 3200;

// The first `chars` characters of t, and no more than `bytes` bytes of it,
// never ending inside a character.
std::string heldStart(const std::string& t, size_t chars, size_t bytes) {
  return std::string(txt::firstChars(t, chars, bytes));
}

// Drops the conversation whose last line is the oldest, never the one just
// written nor the one open.
void dropOldestPartner(const std::string& keep) {
  auto oldest = pmLog.end();
  for (auto it = pmLog.begin(); it != pmLog.end(); ++it) {
    if (it->first == keep || it->first == pmTo) continue;
    const uint32_t last = it->second.empty() ? 0 : it->second.back().ticks;
    if (oldest == pmLog.end() || last < (oldest->second.empty() ? 0 : oldest->second.back().ticks)) oldest = it;
  }
  if (oldest == pmLog.end()) return;
  pmUnread.erase(oldest->first);
  pmLog.erase(oldest);
}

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
  line.text = heldStart(text, whisperRowChars(), SIZE_MAX);
  line.mine = mine;
  line.ticks = nowTicks();
  line.whisper = true;
  std::vector<ChatLine>& log = pmLog[partner];
  chatAppendMove(log, line);
  if (log.size() > kWhisperKeep) chatPopFront(log);
  if (pmLog.size() > kWhisperPartners) dropOldestPartner(partner);
  // The open conversation is being read already.
  if (!mine) {
    pmFrom = from;
    if (!(modal == Dialog::Whisper && pmTo == partner)) ++pmUnread[partner];
  }
  // The line shows in the room's or the lobby's chat too.
  ChatLine shown;
  shown.sender = "[Riêng] " + (mine ? "bạn → " + to : from);
  shown.text = heldStart(text, SIZE_MAX, chatCopyBytes());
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
