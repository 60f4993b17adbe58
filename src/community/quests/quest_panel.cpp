// The daily quest panel (Panel::Quests): the paged list with its new and
// claimable marks, and the selected quest's details or illustrated card.
#include <algorithm>

#include "community/quests/quests.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// Draws the daily quest panel and handles its input in the same pass, one call of questDraw per
// frame. The page and selection live in quests, and the ids already looked at in questSeen, which
// writeSeen saves to a file. A click in drawRow just changes quests.selected; later steps of the
// same call mark that quest as seen and draw its details. Those come from drawQuestArt when the
// quest's picture is in the pack, otherwise from drawPlainDetail. The page and selection are
// brought into range before the rows use them.
constexpr int kQuestRowsPerPage = 11;
constexpr Color kPanelBlue{0, 120, 220, 255}, kPanelHoverBlue{6, 49, 159, 255};
constexpr Color kPanelCyan{162, 247, 255, 255}, kPanelLabel{207, 228, 255, 255};
// One-pixel outline around, bold, as the panel's labels are drawn.
void outlined(const std::string& text, int x, int y, int size, int align, int maxW, Color main, Color outline) {
  drawOutlinedText(text, x, y, size, true, align, maxW, main, outline);
}

void writeSeen() {
  const std::string path = questSeenPath();
  // A day or a name with a line break would end the header early and make
  // its rest a line of ids: such a key is not stored.
  if (path.empty() || questSeenKey.find_first_of("\r\n") != std::string::npos) return;
  // The file is rewritten whole: the key on the first line, then the ids, each followed by a
  // comma, as in "a,b,". This is why ids holding a comma or line break must be kept out of
  // questSeen.
  std::string text = questSeenKey + "\n";
  for (const std::string& id : questSeen) text += id + ",";
  writeFile(path, text);
}

void drawRow(const json& q, int index, int i, int32_t selected) {
  const int t = 108 + 34 * i;
  const QuestArt* art = questArtOf(jsonnum::str(q, "id", ""));
  // Falls back to the common sheet when the quest has no art or its own list sprite has no frames.
  const std::string sheet = art && gfx.frames(art->listSprite) > 0 ? art->listSprite : "V/MyInfo/QuestSelImg_000";
  int w = 0, h = 0;
  // The first frame's size sets the hover area and centres the label and badge. Without a sheet
  // both stay 0.
  if (Sheet* s = gfx.sheet(sheet); s && !s->frames.empty()) {
    w = s->frames[0].r - s->frames[0].l;
    h = s->frames[0].b - s->frames[0].t;
  }
  const bool hover = mouseIn({531, t + 21, w, h}), isSel = selected == index;
  // A quest with art uses frame 2 when selected or hovered, else 1. The others use 3 when
  // selected, 2 when selected and hovered, 1 while pressed, 3 when hovered and 0 at rest.
  int frame;
  if (art)
    frame = isSel || hover ? 2 : 1;
  else
    frame = isSel && !hover ? 3 : isSel ? 2 : hover && in.leftHeld ? 1 : hover ? 3 : 0;
  gfx.drawPivot(sheet, frame, 531, static_cast<float>(t + 21));
  const bool claimable = jsonnum::flag(q, "done", false) && !jsonnum::flag(q, "claimed", false);
  // With art the label moves 8 pixels left and loses 30 pixels of width instead of 10.
  outlined(jsonnum::str(q, "name", ""), 531 + w / 2 - (art ? 8 : 0), t + 30, 11, 1, art ? w - 30 : w - 10,
           claimable ? kPanelCyan : kWhite, isSel || !hover ? kPanelBlue : kPanelHoverBlue);
  if (claimable) {
    // A white disc with a red one a pixel smaller on each side on top makes a badge with a thin
    // rim.
    gfx.round({531 + w - 13, t + 18, 13, 13}, 6, kWhite);
    gfx.round({531 + w - 12, t + 19, 11, 11}, 5, {255, 59, 59, 255});
  }
  if (hover && in.click) {
    uiSound(1);
    clickTaken = true;
    // This is the place in the whole list, not on the page: row 2 of page 1 is 1 * 11 + 2 = 13.
    quests.selected = index;
  }
}

const char* const kLabelNeedConsume = "Cần nộp (bị thu khi nhận):";

// The detail of a quest without an illustrated card.
void drawPlainDetail(const json& q) {
  if (gfx.findPack("sprites/V/MyInfo/Event_Back.jpg"))
    gfx.imageAt("sprites/V/MyInfo/Event_Back.jpg", 163, 143, 0, 0, 255);
  else
    gfx.fill({163, 143, 307, 330}, {0, 93, 172, 255});
  outlined(jsonnum::str(q, "name", ""), 182, 161, 14, 0, 280, kPanelCyan, {0, 75, 190, 255});
  const json& desc0 = jsonnum::at(q, "desc0");
  // Any string in "desc0" takes precedence, even an empty one; otherwise "desc" is used.
  const std::string desc = desc0.is_string() ? desc0.get<std::string>() : jsonnum::str(q, "desc", "");
  const int lines = drawWrappedLines(desc, 182, 193, 280, kWhite, 18, 3);
  // What follows moves down with the number of lines drawn: one line gives 225, two give 243.
  const int y0 = 207 + 18 * lines;
  int ry;
  const json& need = jsonnum::at(q, "need");
  if (need.is_array() && !need.empty()) {
    const json& consume = jsonnum::at(q, "consume");
    // Items count as taken unless "consume" is exactly false, so a missing or malformed flag still
    // shows the warning label.
    const bool taken = !consume.is_boolean() || consume.get<bool>();
    gfx.text(taken ? kLabelNeedConsume : "Cần có:", 182, y0, 12, kPanelLabel);
    int y = y0 + 18;
    for (const json& r : need) {
      // A malformed entry is passed over without using up a row.
      if (!r.is_object()) continue;
      const json& name = jsonnum::at(r, "name");
      const std::string label = name.is_string() ? name.get<std::string>() : jsonnum::str(r, "id", "");
      const int64_t have = jsonnum::numI64(jsonnum::at(r, "have"), 0);
      // A need of at least 1 keeps the text sensible. The owned amount is capped in the text, so 7
      // of 5 reads 5 / 5.
      const int64_t n = std::max<int64_t>(jsonnum::numI64(jsonnum::at(r, "n"), 1), 1);
      outlined(label + ": " + std::to_string(std::min(have, n)) + " / " + std::to_string(n), 190, y, 12, 0, 272,
               have >= n ? kPanelCyan : kWhite, kPanelBlue);
      y += 16;
    }
    ry = y + 12;
  } else {
    gfx.text("Tiến độ:", 182, y0, 12, kPanelLabel);
    const int64_t target = std::max<int64_t>(jsonnum::numI64(jsonnum::at(q, "target"), 1), 1);
    const int64_t prog = std::min(jsonnum::numI64(jsonnum::at(q, "prog"), 0), target);
    // Measured with its trailing space and in the regular weight the label is drawn in, so the
    // bold figures start right behind it.
    const int W = gfx.textW("Tiến độ: ", 12, false);
    outlined(std::to_string(prog) + " / " + std::to_string(target) + " " + jsonnum::str(q, "unit", ""), 182 + W + 2, y0,
             12, 0, 210, jsonnum::flag(q, "done", false) ? kPanelCyan : kWhite, kPanelBlue);
    ry = y0 + 32;
  }
  gfx.text("Phần thưởng:", 182, ry, 12, kPanelLabel);
  std::string reward;
  const json& title = jsonnum::at(q, "title");
  // Title and reward text are both optional and are joined with a dot when both exist; the note on
  // ownership belongs to the title alone. With neither, a dash fills the line.
  if (title.is_string() && !title.get<std::string>().empty()) {
    reward = "Danh hiệu «" + title.get<std::string>() + "»";
    if (jsonnum::flag(q, "owned", false)) reward += " (đã có)";
  }
  const json& rtext = jsonnum::at(q, "rtext");
  if (rtext.is_string() && !rtext.get<std::string>().empty()) {
    if (!reward.empty()) reward += " · ";
    reward += rtext.get<std::string>();
  }
  if (reward.empty()) reward = "—";
  const int lines2 = drawWrappedLines(reward, 182, ry + 18, 280, kWhite, 18, 2);
  std::string state;
  if (jsonnum::flag(q, "claimed", false))
    state = jsonnum::flag(q, "once", false) ? "Đã nhận thưởng (nhận 1 lần)." : "Đã nhận thưởng hôm nay.";
  else
    state = jsonnum::flag(q, "done", false) ? "Đã hoàn thành! Bấm NHẬN để lấy thưởng." : "Tiến độ tính trong các trận online.";
  // Placed below the reward by its line count, while the reset time and the claim button stay at
  // fixed heights.
  drawWrappedLines(state, 182, ry + 18 * lines2 + 32, 280, kPanelLabel, 18, 2);
  gfx.text(questResetText(), 182, 439, 11, kPanelLabel);
  questClaimButton(q, 373, 433);
}

}  // namespace

void questDraw() {
  // Dim the screen and draw the frame.
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 150});
  panelLayoutX = false;
  panelLayoutY = false;
  if (gfx.frames("V/MyInfo/MP_Quest") > 0)
    gfx.drawPivot("V/MyInfo/MP_Quest", 0, 102, 31);
  else
    gfx.imageAt("game/ui/MyInfo/MP_Quest.png", 102, 31, 0, 0, 255);
  // Exit or Escape closes the panel.
  if (spriteButton("V/MyInfo/MP_BtExit", 156, 521) || in.escape) {
    // Clearing the key keeps later code in the frame from acting on the same press, and returning
    // at once avoids drawing a panel that was just closed.
    in.escape = false;
    closePanel();
    return;
  }
  // Until the quests arrive the list shows it is loading.
  gfx.drawPivot("V/MyInfo/MP_Back_Event_Event", 0, 364, 496);
  if (!quests.data.is_object()) {
    gfx.drawPivot("V/MyInfo/EventSelImg_Loading", 0, 531, 129);
    outlined("Đang tải…", 589, 138, 11, 1, 0, kWhite, kPanelBlue);
    return;
  }
  // The daily quests and which were seen.
  questSeenLoad();
  const json& daily = jsonnum::at(quests.data, "daily");
  // Being static, the empty list outlives the expression, so the reference below can bind to it or
  // to the real list without a copy.
  static const json kNone = json::array();
  const json& list = daily.is_array() ? daily : kNone;
  const int32_t n = static_cast<int32_t>(list.size());
  // Rounded up: 11 quests fill one page and 12 need two. An empty list still counts as one page,
  // because the clamp below needs an upper bound that is not below 0.
  const int32_t pages = std::max<int32_t>((n + kQuestRowsPerPage - 1) / kQuestRowsPerPage, 1);
  quests.page = std::clamp<int32_t>(quests.page, 0, pages - 1);
  // A selection left from a longer list goes back to the first quest. With an empty list it is 0
  // as well, which is why later steps still compare it with n before indexing.
  if (quests.selected >= n || quests.selected < 0) quests.selected = 0;
  // The page's rows.
  for (int i = 0; i < kQuestRowsPerPage; ++i) {
    const int32_t index = quests.page * kQuestRowsPerPage + i;
    if (index >= n) break;
    drawRow(list[index], index, i, quests.selected);
  }
  // Ids that would break the file's lines or lists are never stored.
  if (quests.selected < n) {
    const std::string id = jsonnum::str(list[quests.selected], "id", "");
    // Being selected is enough to count as seen, with no click needed. Testing questSeen first
    // means the file is written when an id is new and not on each frame.
    if (!id.empty() && !questSeen.count(id) && id.find_first_of(",\r\n") == std::string::npos) {
      questSeen.insert(id);
      writeSeen();
    }
  }
  // A "new" mark on the quests not seen yet.
  const int newFrames = std::max(gfx.frames("V/MyInfo/MP_Icon_New"), 1);
  // A second pass, after the selected quest was recorded, so its mark disappears in the same frame
  // and the marks lie on top of the rows.
  for (int i = 0; i < kQuestRowsPerPage; ++i) {
    const int32_t index = quests.page * kQuestRowsPerPage + i;
    if (index >= n) break;
    if (!questSeen.count(jsonnum::str(list[index], "id", "")))
      gfx.drawPivot("V/MyInfo/MP_Icon_New", static_cast<int>(nowTicks() / 120 % newFrames), 512,
                    static_cast<float>(123 + 34 * i));
  }
  // Page arrows.
  if (spriteButton("V/MyInfo/MP_BtEventLeft", 540, 510, quests.page > 0)) --quests.page;
  if (spriteButton("V/MyInfo/MP_BtEventRight", 592, 510, quests.page < pages - 1)) ++quests.page;
  // The chosen quest's card, with its art when the pack has it.
  if (quests.selected >= n) return;
  const json& q = list[quests.selected];
  const QuestArt* art = questArtOf(jsonnum::str(q, "id", ""));
  // Knowing the art is not enough: if its preview is not in the pack, the quest gets the plain
  // details.
  if (art && gfx.findPack(std::string("sprites/") + art->preview)) {
    drawQuestArt(q, *art, 163, 143);
    return;
  }
  drawPlainDetail(q);
}
