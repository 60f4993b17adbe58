// Mail between players: the notes request with its reply, and the push
// that tells of a new note.
#include <algorithm>
#include <limits>

#include "community/messages/messages.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "common/common.h"

namespace {

}  // namespace

void noteReq(const json& body, std::function<void(const json&)> done) {
  notes.busy = true;
  apiRequest("POST", "/api/notes", body, [done = std::move(done)](const json& reply) {
    notes.busy = false;
    onNotes(reply);
    if (done) done(reply);
  });
}

void onNotes(const json& reply) {
  // A failed request keeps the notes the window already shows.
  if (reply.is_object() && reply.contains("error")) {
    showNotice(errText(jsonnum::str(reply, "error", "")));
    return;
  }
  // The list, the unread count, and what sending costs.
  notes.list = jsonnum::at(reply, "notes");
  notes.unread = jsonnum::atI(reply, "unread", 0);
  notes.cost = jsonnum::atI(reply, "cost", 10);
  notes.max = jsonnum::atI(reply, "max", 20);
  // A selection past the new list would point at nothing.
  if (static_cast<int64_t>(notes.selected) >= static_cast<int64_t>(notes.list.size())) notes.selected = -1;
}

void onNoteNew(int n) {
  notes.unread = std::max(notes.unread, static_cast<int32_t>(n));
  gfx.play("Ui_BasketDisplayItem");
  showNotice("Bạn có thư mới! Mở TIN NHẮN rồi bấm nút thư để đọc.");
  if (modal == Dialog::Mail) noteReq({{"op", "list"}}, {});
}
