// The quest data: loading, the claimable counts, claiming rewards with the
// notices they earn, and the table of built-in illustrated daily quests.
#include "community/quests/quests.h"

#include <cstdio>

#include "gfx/gfx.h"
#include "json_num.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

// Keeps the last quest reply in one shared record and derives from it the counts of claimable
// rewards and the reset countdown. New data comes from questsLoad or from a claim's reply and
// passes through storeQuests, which replaces the record, restarts the countdown and recounts.
// Claims form a chain: claimQuests posts one id, and claimReply reports the result and hands the
// remaining ids back to claimQuests. Beside this stand a fixed table of illustrated quests, looked
// up by id, and helpers that draw the claim button and wrapped, outlined or fitted text.
QuestsState quests;
int32_t dailyClaimable = 0;
int32_t questClaimableAch = 0;

namespace {

// The most quests a kept list holds: the daily and achievement lists hold a
// few dozen; past that the panel would page through what no server sends,
// and the lists are looked through in every frame.
constexpr size_t kQuestMaxRows = 200;

// Stores a new quests object and restarts the reset countdown from now.
void storeQuests(const json& data) {
  quests.data = jsonnum::heldCopy(data, kQuestMaxRows);
  // The stamp must change together with the data, because questResetSeconds subtracts the time
  // since the stamp from this data's "resetIn".
  quests.stamp = nowTicks();
  // Recounting reads quests.data, so it has to come after the assignment.
  questCountClaimable();
}

std::string num(int64_t v) { return std::to_string(v); }

// The most reward entries put into one notice: the notice is one line, and
// an attendance calendar has at most a month of cells, so a longer list
// cannot show and would only cost its length in the frame it arrives.
constexpr size_t kNoticeMaxEntries = 40;

// "Điểm danh ô 3: Kim x2 · ô 4: …" from the attendance rewards.
std::string attendanceGot(const json& got) {
  std::string text;
  size_t shown = 0;
  for (const json& e : got) {
    // A malformed entry is passed over so that the rest of the reply still counts.
    if (!e.is_object()) continue;
    // Malformed entries were passed over before this count, so they do not use up the limit; the
    // 41st well-formed entry ends the text.
    if (++shown > kNoticeMaxEntries) break;
    text += text.empty() ? "Điểm danh ô " : " · ô ";
    text += num(jsonnum::numI64(jsonnum::at(e, "day"), 0)) + ": " + jsonnum::str(e, "name", "") + " x" +
            num(jsonnum::numI64(jsonnum::at(e, "qty"), 1));
    const int64_t coins = jsonnum::numI64(jsonnum::at(e, "coins"), 0);
    if (coins > 0) text += " (đã có -> +" + num(coins) + " vàng)";
  }
  return text;
}

// "500 vàng · 20 Xu · Kim x1" from the rewards not marked "skip".
std::string rewardsGot(const json& rgot) {
  std::string text;
  size_t shown = 0;
  for (const json& e : rgot) {
    // A skipped entry leaves no separator behind and does not count towards the limit.
    if (!e.is_object() || jsonnum::flag(e, "skip", false)) continue;
    if (++shown > kNoticeMaxEntries) break;
    const int64_t gold = jsonnum::numI64(jsonnum::at(e, "gold"), 0), xu = jsonnum::numI64(jsonnum::at(e, "xu"), 0);
    std::string piece;
    // Each entry yields one piece, and gold goes first: an entry with gold 500 and xu 20 reads
    // "500 vàng" only. The item form is used when both are below 1.
    if (gold >= 1)
      piece = num(gold) + " vàng";
    else if (xu >= 1)
      piece = num(xu) + " Xu";
    else {
      const json& name = jsonnum::at(e, "name");
      piece = (name.is_string() ? name.get<std::string>() : jsonnum::str(e, "id", "")) + " x" +
              num(jsonnum::numI64(jsonnum::at(e, "qty"), 1));
    }
    if (!text.empty()) text += " · ";
    text += piece;
  }
  return text;
}

// Handles the answer to one claim and starts the next. A refusal shows its error and returns, so
// the ids in rest are then not sent.
void claimReply(const json& r, const std::vector<std::string>& rest) {
  if (jsonnum::at(r, "ok") != true) {
    showNotice(errText(jsonnum::str(r, "error", "")));
    return;
  }
  if (r.is_object() && r.contains("quests")) storeQuests(r["quests"]);
  const json& got = jsonnum::at(r, "got");
  const std::string attended = got.is_array() ? attendanceGot(got) : "";
  // The title notice is tried only when no attendance text was built; the reward notice below is
  // independent and can follow either.
  if (!attended.empty())
    showNotice(attended + " — xem ở Túi đồ");
  else if (const json& t = jsonnum::at(r, "title"); t.is_string())
    showNotice("Nhận danh hiệu «" + t.get<std::string>() + "» — đổi ở Cá nhân");
  const json& rgot = jsonnum::at(r, "rgot");
  if (const std::string rewards = rgot.is_array() ? rewardsGot(rgot) : ""; !rewards.empty()) {
    showNotice("Nhận thưởng: " + rewards + " — xem ở Túi đồ");
    myLoad();
  }
  gfx.play("Win");
  claimQuests(rest);
}

// Each of these macros fills five QuestArt fields in a row, from listSprite to icon, with kind
// fixed at 1. The number must be a string literal, since it is joined to the path by literal
// concatenation.
#define NPC(n) "V/QuestArt/Quest_2009_06_18_Npc_List", "V/QuestArt/Quest_2009_06_18_Npc_Pre.jpg", 1, \
    "V/QuestArt/Quest_2009_06_18_Npc_Misson_" n ".jpg", "V/QuestArt/Quest_2009_06_18_Npc_Icon"
#define MON(n) "V/QuestArt/Quest_2009_06_18_Mon_List", "V/QuestArt/Quest_2009_06_18_Mon_Pre.jpg", 1, \
    "V/QuestArt/Quest_2009_06_18_Mon_Misson_" n ".jpg", "V/QuestArt/Quest_2009_06_18_Mon_Icon"
#define HERO(n) "V/QuestArt/Quest_2009_06_18_Tamo_List", "V/QuestArt/Quest_2009_06_18_Tamo_Pre.jpg", 1, \
    "V/QuestArt/Quest_2009_06_18_Tamo_Misson_" n ".jpg", "V/QuestArt/Quest_2009_06_18_Tamo_icon"

constexpr Color kNpcDesc{104, 76, 214, 255}, kNpcProg{56, 140, 30, 255};
constexpr Color kBlueDesc{20, 110, 205, 255}, kHeroProg{104, 170, 24, 255}, kMonProg{236, 92, 140, 255};

// stampCount must match the positions listed, at most five; unlisted slots are 0. The positions
// are centred on 251: one stamp stands there, two at 232 and 270, and five run from 213 to 289 in
// steps of 19. Rows of kind 2 and 3 have no mission picture, icon or stamps.
const QuestArt kQuestArts[] = {
    {"d_login", "V/QuestArt/Quest_2019_07_18_List", "V/QuestArt/Quest_2021_07_01_Back.jpg", 2, "", "", 0, {}, {}, {}},
    {"d_practice", NPC("001"), 1, {251}, kNpcDesc, kNpcProg},
    {"d_play3", HERO("002"), 3, {232, 251, 270}, kBlueDesc, kHeroProg},
    {"d_win1", MON("004"), 1, {251}, kBlueDesc, kMonProg},
    {"d_win3", HERO("006"), 3, {232, 251, 270}, kBlueDesc, kHeroProg},
    {"d_bomb30", HERO("001"), 5, {213, 232, 251, 270, 289}, kBlueDesc, kHeroProg},
    {"d_box40", HERO("003"), 5, {213, 232, 251, 270, 289}, kBlueDesc, kHeroProg},
    {"d_item15", "V/QuestArt/Quest_2015_04_02_List", "V/QuestArt/Quest_2019_04_01_Back.jpg", 3, "", "", 0, {}, {}, {}},
    {"d_trap3", MON("001"), 3, {232, 251, 270}, kBlueDesc, kMonProg},
    {"d_kill2", MON("005"), 2, {232, 270}, kBlueDesc, kMonProg},
};

#undef NPC
#undef MON
#undef HERO

}  // namespace

const char* const kQuestHeroName = "_Tamo_";

// Compares the text of the ids exactly. The result points into the constant table, so it stays
// valid and must not be freed.
const QuestArt* questArtOf(const std::string& id) {
  for (const QuestArt& a : kQuestArts)
    if (id == a.id) return &a;
  return nullptr;
}

void questsLoad() {
  if (!loggedIn) return;
  apiRequest("GET", "/api/quests", nullptr, [](const json& r) {
    // A reply that is not ok leaves the earlier data, stamp and counts in place.
    if (jsonnum::at(r, "ok") == true) storeQuests(jsonnum::at(r, "quests"));
  });
}

void questCountClaimable() {
  // Both counts are cleared before the data is tested, so data that is not an object leaves them
  // at 0 instead of at old values.
  dailyClaimable = 0;
  questClaimableAch = 0;
  if (!quests.data.is_object()) return;
  const auto count = [](const json& list, int32_t& counter) {
    if (!list.is_array()) return;
    for (const json& q : list)
      if (jsonnum::flag(q, "done", false) && !jsonnum::flag(q, "claimed", false)) ++counter;
  };
  count(jsonnum::at(quests.data, "daily"), dailyClaimable);
  count(jsonnum::at(quests.data, "ach"), questClaimableAch);
}

void claimQuests(const std::vector<std::string>& ids) {
  if (ids.empty()) return;
  // The callback captures this copy by value because it may run after the caller's list is gone.
  // With ids a, b, c, a is posted now and b, c wait for its reply; the empty list ends the chain.
  const std::vector<std::string> rest(ids.begin() + 1, ids.end());
  apiRequest("POST", "/api/quests/claim", json{{"id", ids.front()}},
             [rest](const json& r) { claimReply(r, rest); });
}

int64_t questResetSeconds() {
  // Unsigned subtraction gives the right elapsed time even when the tick counter has wrapped past
  // zero once since the stamp.
  const uint32_t since = nowTicks() - quests.stamp;
  const int64_t s = jsonnum::subSat(jsonnum::numI64(jsonnum::at(quests.data, "resetIn"), 0), since / 1000);
  return s < 0 ? 0 : s;
}

std::string questResetText() {
  const int64_t s = questResetSeconds();
  char buf[64];
  // Hours are not reduced to days, so 90061 seconds reads 25:01:01.
  std::snprintf(buf, sizeof buf, "Làm mới sau %02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
  return buf;
}

void questClaimButton(const json& q, int x, int y) {
  const bool claimable = jsonnum::flag(q, "done", false) && !jsonnum::flag(q, "claimed", false);
  const char* const sheet = "V/Lobby/Dlg_LB-PresentReceive_BtDown01";
  if (gfx.sheet(sheet)) {
    const bool hover = mouseIn({x, y, 87, 26});
    // Frame 2 is shown whenever the reward cannot be claimed, whatever the mouse does; otherwise 1
    // is held down, 3 hovered and 0 at rest.
    const int frame = !claimable ? 2 : hover && in.leftHeld ? 1 : hover ? 3 : 0;
    gfx.drawSprite(sheet, frame, x + 43.5f, static_cast<float>(y + 26), 0.85f);
    if (hover && claimable) hoverRect = {x, y, 87, 26};
    if (hover && claimable && in.leftPressed) {
      uiSound(1);
      clickTaken = true;
      claimQuests({jsonnum::str(q, "id", "")});
    }
    return;
  }
  // Used when the button sheet is not available. The test of claimable comes first, so an
  // unclaimable quest draws no button here.
  if (claimable && textButton({x, y, 87, 26}, "NHẬN", 5, 11, true, true)) claimQuests({jsonnum::str(q, "id", "")});
}

int drawWrappedLines(const std::string& text, int x, int y, int width, Color color, int lineStep, int maxLines) {
  // Must precede the cast to size_t below, which would turn a negative limit into a huge one.
  if (maxLines <= 0) return 0;
  WrapRule rule;
  rule.size = 12;
  rule.maxW = width;
  rule.maxLines = static_cast<size_t>(maxLines);
  const std::vector<std::string> lines = wrapLines(text, rule);
  for (size_t i = 0; i < lines.size(); ++i)
    gfx.text(lines[i], x, y + static_cast<int>(i) * lineStep, 12, color, false, 0, width);
  return static_cast<int>(lines.size());
}

void drawRingText(const std::string& text, int x, int y, int size, int ringR2, Color outline, Color fill, int align,
                  int maxW) {
  // The reach is the whole part of the ring's radius for the values 1, 2, 5 and 10. With ringR2 5
  // it is 2, and the distance test keeps 20 offsets, dropping corners such as (2, 2).
  const int reach = ringR2 >= 10 ? 3 : ringR2 >= 5 ? 2 : 1;
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= ringR2)
        gfx.text(text, x + dx, y + dy, size, outline, true, align, maxW);
  // The fill is drawn last so that it covers the outline copies overlapping the letters.
  gfx.text(text, x, y, size, fill, true, align, maxW);
}

int questFitSize(const std::string& text, int size, int maxW) {
  // Tries sizes downwards, so the first fit is the largest. The fallback 10 is not measured and
  // may still be wider than maxW.
  for (int s = size; s >= 11; --s)
    if (gfx.textW(text, s, true) <= maxW) return s;
  return 10;
}

void drawFittedText(const std::string& text, int x, int y, int size, int maxW, int ringR2, Color outline, Color fill,
                    int align) {
  // maxW only chooses the size here; it is not passed on to the drawing.
  drawRingText(text, x, y, questFitSize(text, size, maxW), ringR2, outline, fill, align);
}

void onQuestDone(const json& ev) {
  std::string names;
  const json& list = jsonnum::at(ev, "names");
  if (list.is_array())
    for (const json& n : list) {
      if (!n.is_string()) continue;
      if (!names.empty()) names += ", ";
      names += n.get<std::string>();
    }
  showNotice("Hoàn thành nhiệm vụ: " + names + " — mở NHIỆM VỤ để nhận thưởng!");
  // The event supplies only names to this handler, so the claimable counts change once the
  // reloaded list arrives.
  questsLoad();
}
