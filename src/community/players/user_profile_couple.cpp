// The couple page of another player's profile: both partners side by side
// with their ring, or, for a single player, the proposal message and the
// buttons to propose and to read how couples work.
#include <algorithm>
#include <string>
#include <vector>

#include "community/cards/cards.h"
#include "community/couple/couple.h"
#include "community/players/players.h"
#include "community/players/user_profile_parts.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// Draws the couple tab from userView.user, choosing the couple or the single layout by whether a
// partner's name is found. For a couple, fetchPartner requests the partner's record once and the
// page is drawn with placeholders meanwhile; the reply goes to onPartnerReply, and later draws
// read partnerView. For a single player, the proposal button checks the viewer's own state in PROF
// before opening a dialog.
constexpr Color kLightBlue{106, 235, 255, 255};
constexpr Color kDefaultInk{120, 160, 210, 255};
constexpr const char* kPartnerDefault = "Hãy khoe về người ấy ở đây nhé~";
constexpr int64_t kDaySeconds = 86400;

// One partner request at a time; a name asked for once is not asked again.
void fetchPartner(const std::string& partner) {
  // drawCouple calls this on every draw, so the check keeps it to one request. A different partner
  // also waits while loading is set, and is asked for on a later draw.
  if (partnerView.name == partner || partnerView.loading) return;
  partnerView.name = partner;
  // Emptied with the name change, so the previous partner's record cannot appear under the new
  // name.
  partnerView.user = nullptr;
  partnerView.loading = true;
  apiRequest("GET", "/api/user?name=" + urlEscape(partner), nullptr,
             [partner](const json& reply) { onPartnerReply(partner, reply); });
}

void nameAndLevel(int64_t level, const std::string& name, int iconX, int textX) {
  // Clamped before the narrowing to int, so a huge level cannot wrap and a zero or negative one is
  // drawn as 1.
  drawLevelIcon(static_cast<int>(std::clamp<int64_t>(level, 1, INT32_MAX)), iconX, 257);
  gfx.text(name, textX, 244, 12, kWhite, true, 0, 150, true);
}

void noteLine(const std::string& who, const std::string& text, int y) {
  gfx.text("[" + who + "]", 449, y, 11, kLightBlue, true, 0, 230, true);
  if (text.empty())
    drawTextWrapped(kPartnerDefault, 451, y + 17, 236, 1, kDefaultInk, 11);
  else
    drawTextWrapped(text, 451, y + 17, 236, 1, kWhite, 11);
}

// A couple: both partners and the couple's grade.
void drawCouple(const ProfileFacts& f, const json& cpv, const std::string& partner) {
  const json& user = userView.user;
  fetchPartner(partner);
  // partnerView may still belong to another profile's partner, so the name must match as well.
  // Until the record is there, the partner shows level 1, no preview and the default note.
  const bool cached = partnerView.name == partner && partnerView.user.is_object();
  // Grades 1 to 15 map to ring frames 0 to 14: a missing grade gives frame 0, and a grade of 20 is
  // held at 15, frame 14.
  const int64_t grade = std::clamp<int64_t>(jsonnum::atWholeI64(cpv, "grade", 1), 1, 15);
  gfx.drawPivot("V/Couple/CC_CoupleRing", static_cast<int>(grade - 1), 432, 140);
  const std::string ring = jsonnum::str(cpv, "rname");
  if (!ring.empty()) gfx.text(ring, 626, 148, 13, {255, 156, 245, 255}, true, 1, 200, true);
  const int64_t since = jsonnum::atWholeI64(cpv, "since", 0);
  if (since > 0) {
    // The first day counts as day 1: 86399 seconds after the start still gives 1, and 86400 gives
    // 2. A missing or zero start leaves the line out.
    const int64_t days = jsonnum::subSat(nowUnix(), since) / kDaySeconds + 1;
    gfx.text("Tình yêu của chúng tôi đã được " + std::to_string(days) + " ngày~", 522, 174, 11, kLightBlue, true, 0,
             214, true);
  }
  drawUserSlotPreview(user, 458, 270);
  if (!f.name.empty()) nameAndLevel(f.level, f.name, 478, 493);
  if (cached) drawUserSlotPreview(partnerView.user, 617, 270);
  nameAndLevel(cached ? jsonnum::atWholeI64(partnerView.user, "level", 1) : 1, partner, 637, 652);
  noteLine(f.name, jsonnum::str(cpv, "note"), 422);
  noteLine(partner, cached ? jsonnum::str(jsonnum::object(partnerView.user, "cpv"), "msg") : "", 465);
}

// Single: the player's message and the button to ask him.
void drawSingle(const ProfileFacts& f, const json& cpv) {
  const std::string msg = jsonnum::str(cpv, "msg");
  drawTextWrapped(msg.empty() ? "Chào bạn! Kết đôi với mình nhé?" : msg, 493, 186, 188, 4, {10, 45, 87, 255}, 11);
  if (spriteButton("V/Couple/CC_BtRequestCouple", 525, 329)) {
    // This is the viewer's own couple record, not that of the profile shown. Login is checked
    // first, then an existing partner; after that a ring value below 1, or none, opens dialog 2
    // and any other opens dialog 1.
    const json& mine = jsonnum::object(PROF, "couple");
    if (!loggedIn)
      showNotice("Hãy đăng nhập để kết đôi.");
    else if (!jsonnum::str(mine, "partner").empty())
      showNotice("Bạn đã có người yêu rồi.");
    else
      openCoupleDlg(jsonnum::atWholeI64(mine, "ring", 0) < 1 ? 2 : 1, f.name);
  }
  gfx.text(f.name + " chưa có người yêu.", 447, 422, 11, kWhite, true, 0, 280, true);
  gfx.text("Kết đôi là gì? Bấm HƯỚNG DẪN để xem!", 444, 473, 11, kLightBlue, true, 0, 290, true);
  if (spriteButton("V/Etc/BtAdvice", 633, 497)) {
    openCoupleList({"Mua Nhẫn đôi ở Cửa hàng > Nhân vật > Kết đôi rồi bấm CẦU HÔN",
                    "ở thẻ Kết Đôi trong Trang người chơi của người ấy.",
                    "Người yêu cùng trận: thưởng EXP/vàng theo cấp nhẫn, Kim đôi, Khiên đôi.",
                    "Kỷ niệm 100/200/365/730 ngày có quà."});
    couple.name.clear();
    clickTaken = true;
  }
}

}  // namespace

void drawCoupleUser(const ProfileFacts& f) {
  const json& user = userView.user;
  // The partner, from the couple record or the profile.
  const json& cpv = jsonnum::object(user, "cpv");
  std::string partner = jsonnum::str(cpv, "partner");
  // When only the profile names the partner, cpv may lack the other details; drawCouple then uses
  // grade 1 and leaves out the ring name and the day count.
  if (partner.empty() && f.has) partner = jsonnum::str(user, "couple");
  // The backdrop, single or couple.
  const int back = partner.empty() ? 0 : 1;
  if (gfx.frames("V/Couple/CC_BackUserinfoCouple") > 0)
    gfx.drawPivot("V/Couple/CC_BackUserinfoCouple", back, 422, 130);
  else
    gfx.imageAt("game/ui/MyInfo/MP_Back_Empty.png", 423, 126, 0, 0, 255);
  // Nothing more until the record arrives.
  if (!f.has) return;
  if (!partner.empty())
    drawCouple(f, cpv, partner);
  else
    drawSingle(f, cpv);
}
