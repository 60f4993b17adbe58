/*
 * Lists an account's daily quests and pays out their claims from a fixed table, in which progress
 * is constant and does not follow play. What varies per account is the set of claimed ids and the
 * attendance state, both guarded by one mutex. list builds the screen's entries from table and
 * account, while claim checks the same data, marks the quest and describes the reward in the
 * reply. The attendance and feather quests depart from the table's general rules in both methods.
 */
#include "demo/player/demo_quests.h"

namespace ts {

namespace {

// Unused texts must be "" and not null, because the code tests them by reading their first
// character.
struct DemoDaily {
  const char* id;
  const char* name;
  int prog, target;
  const char* unit;
  const char* desc;
  const char* rtext;  // shown reward
  int64_t gold, xu;   // granted on the claim
  const char* item;   // an item granted, or ""
  const char* itemName;
  int itemQty;
  const char* title;  // a title granted, or ""
};

// Rows are listed in this order. A quest can be claimed when its first number reaches the second:
// 3 of 3 can, 2 of 3 cannot.
constexpr DemoDaily kDaily[] = {
    {"d_login", "Điểm danh mỗi ngày", 0, 1, "", "Chơi đủ giờ rồi bấm Điểm danh để nhận quà từng ô.", "", 0, 0, "", "", 0, ""},
    {"d_practice", "Luyện tập với máy", 1, 1, "trận", "Chơi một trận luyện tập cùng máy.",
     "300 vàng", 300, 0, "", "", 0, ""},
    {"d_play3", "Chơi 3 trận", 2, 3, "trận", "Chơi đủ ba trận online với người chơi khác trong hôm nay.", "20 Xu", 0,
     20, "", "", 0, ""},
    {"d_win1", "Thắng 1 trận Quái vật", 0, 1, "trận", "Thắng một trận ở chế độ Quái vật cùng đồng đội.", "500 vàng",
     500, 0, "", "", 0, ""},
    {"d_win3", "Thắng 3 trận", 3, 3, "trận", "Thắng ba trận bất kỳ.", "Vé Mây Bay x1", 0, 0, "item:cloudticket",
     "Vé Mây Bay", 1, ""},
    {"d_bomb30", "Đặt 30 quả bom", 30, 30, "quả", "Đặt đủ ba mươi quả bom trong các trận online.", "", 0, 0,
     "", "", 0, "Thợ Phá Bom"},
    {"d_box40", "Phá 40 thùng gỗ", 12, 40, "thùng", "Phá bốn mươi thùng gỗ rải rác trên bản đồ.", "Kim x2", 0, 0,
     "item:kim", "Kim", 2, ""},
    {"d_item15", "Nhặt 15 vật phẩm", 7, 15, "món", "Nhặt đủ 15 vật phẩm rơi ra trong trận.", "1000 vàng", 1000, 0, "",
     "", 0, ""},
    {"d_trap3", "Gài 3 cái bẫy", 1, 3, "bẫy", "Gài ba cái bẫy trúng đối thủ ở chế độ Quái vật.", "10 Xu", 0, 10, "",
     "", 0, ""},
    {"d_kill2", "Hạ 2 quái vật", 2, 2, "con", "Hạ hai quái vật lớn ở chế độ Quái vật.", "Vé Số Mây x1", 0, 0,
     "item:bbticket", "Vé Số Mây", 1, ""},
    {"d_feather", "Góp lông vũ", 0, 1, "", "Mang lông vũ xanh đến cho bác thợ rèn ở quảng trường.", "50 Xu", 0, 50,
     "", "", 0, ""},
};

// The pointer leads into the constant table, so it stays valid and needs no lock; null means an
// unknown id.
const DemoDaily* dailyOf(const std::string& id) {
  for (const DemoDaily& d : kDaily)
    if (id == d.id) return &d;
  return nullptr;
}

// The twenty cells of the attendance card.
json attendanceRewards() {
  static const char* const ids[] = {"item:3778",      "item:3787",  "item:bbticket", "prem:lucci50:1",
                                    "cons:radar",     "item:egghammer", "cons:ginseng",  "prem:exp50:1",
                                    "item:3897"};
  static const char* const names[] = {"Phi Tiêu",   "Lò Xo",     "Vé Số Mây",   "Bùa Vàng x2", "Ra-đa",
                                      "Búa Đập Trứng", "Nhân Sâm", "Bùa Kinh Nghiệm x2", "Hộp Quà Mây"};
  json rewards = json::array();
  for (int i = 0; i < 20; ++i) {
    // The 9 must match the length of both arrays, whose entries pair up by position. Cell index 10
    // gives k = 1 and qty = 2, so "Lò Xo" x2, with `show` true because the quantity is above one.
    const int k = i % 9;
    const int qty = 1 + i % 3;
    rewards.push_back({{"id", ids[k]}, {"name", names[k]}, {"qty", qty}, {"show", qty > 1}});
  }
  return rewards;
}

}  // namespace

bool DemoDailyQuests::isDaily(const std::string& id) { return dailyOf(id) != nullptr; }

json DemoDailyQuests::list(const std::string& user) {
  std::lock_guard<std::mutex> hold(mu);
  // Creates the account on first sight, with the attendance card at its starting step.
  const Account& a = accounts[user];
  json daily = json::array();
  for (const DemoDaily& d : kDaily) {
    const std::string id = d.id;
    json q = {{"id", id},     {"name", d.name},  {"prog", d.prog}, {"target", d.target}, {"unit", d.unit},
              {"desc", d.desc}, {"done", d.prog >= d.target}, {"claimed", a.claimed.count(id) > 0}};
    if (*d.rtext) q["rtext"] = d.rtext;
    if (*d.title) q["title"] = d.title;
    // The table row says 0 of 1, so `done` is forced on, and `claimed` comes from attendedToday
    // because attendance is not kept in the claimed set.
    if (id == "d_login") {
      q["done"] = true;
      q["claimed"] = a.attendedToday;
      q["stamp"] = {{"step", a.step},      {"need", 60},   {"mins", 75}, {"today", a.attendedToday},
                    {"all", false},        {"bonus", false}, {"rewards", attendanceRewards()}};
    }
    // This quest shows required items, 2 held of 3, in place of a progress count, so both count
    // members are removed.
    if (id == "d_feather") {
      q["need"] = json::array({{{"name", "Lông Vũ Xanh"}, {"id", "item:feather"}, {"have", 2}, {"n", 3}}});
      q.erase("prog");
      q.erase("target");
    }
    daily.push_back(q);
  }
  return daily;
}

// `gold` is zeroed once the id is known, so later refusals leave it at 0, but BAD_REQUEST leaves
// it untouched.
std::string DemoDailyQuests::claim(const std::string& user, const std::string& id, json& reply, int64_t& gold) {
  const DemoDaily* d = dailyOf(id);
  if (!d) return "BAD_REQUEST";
  gold = 0;
  std::lock_guard<std::mutex> hold(mu);
  Account& a = accounts[user];
  // Must come before the progress test, which would refuse attendance for its 0 of 1 row.
  if (id == "d_login") {
    if (a.attendedToday) return "QUEST_CLAIMED";
    // Steps count from 1 and cells from 0: step 3 reads index 2, which is "Vé Số Mây" x3.
    const json cell = attendanceRewards()[static_cast<size_t>(a.step - 1)];
    a.attendedToday = true;
    reply["got"] = json::array({{{"day", a.step}, {"name", cell["name"]}, {"qty", cell["qty"]}}});
    return "";
  }
  if (d->prog < d->target || id == "d_feather") return "QUEST_NOT_DONE";
  // insert tests and marks in one step under the lock, so a second claim is refused. It follows
  // the progress test, so an unfinished quest is not marked as claimed.
  if (!a.claimed.insert(id).second) return "QUEST_CLAIMED";
  if (*d->title) reply["title"] = d->title;
  json rgot = json::array();
  if (d->gold > 0) rgot.push_back({{"gold", d->gold}});
  if (d->xu > 0) rgot.push_back({{"xu", d->xu}});
  if (*d->item) rgot.push_back({{"id", d->item}, {"name", d->itemName}, {"qty", d->itemQty}});
  // Left out when empty, as for "d_bomb30", whose only reward is a title.
  if (!rgot.empty()) reply["rgot"] = rgot;
  // Gold is also handed back as a number for the caller; xu and items appear only in the reply.
  gold = d->gold;
  return "";
}

}  // namespace ts
