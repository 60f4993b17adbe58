// A player's card and the pieces every profile view draws: the slot
// preview, the win-loss line, the action button and the couple partner's
// record.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "records/records.h"
#include "ui/ui.h"

// A user record's worn decorations ("deco" strings, pet entries normalised).
std::vector<std::string> userLook(const json& user);
// A player's room-slot decoration preview at (x, y), from a user record.
void drawUserSlotPreview(const json& user, int x, int y);
// Joins the room a player is in: by the password prompt when it needs one.
void joinPlayerRoom(const std::string& code, bool needsPassword);
// "Thắng W[ Hòa D] Thua L".
std::string winDrawLossText(int64_t wins, int64_t draws, int64_t losses, bool withDraws);
// The profile's 70 x 22 action button; true on the press inside it.
bool profileButton(int x, int y, const std::string& label, Color fill, Color hoverFill);

// The partner of the couple page being viewed: its record, once fetched.
struct PartnerView {
  std::string name;  // the partner whose record is cached or being fetched
  json user;         // the partner's user record; null until its reply
  bool loading = false;
};
extern PartnerView partnerView;
// The reply to the partner request sent for `name`: taken only while that
// name is still the one being viewed.
void onPartnerReply(const std::string& name, const json& reply);

// What the controls of the player's own card do; the personal-info screen
// hands its own, another player's card has none.
struct OwnCardActions {
  void (*editName)();                                              // the name row: the rename dialog
  void (*editBirthday)(const std::string& stored);                 // the birthday row: the birthday dialog
  void (*saveInfo)(const json& fields, const std::string& notice); // a gender chip: saves the field
};
// A player's card: slot preview, name plate, grade or emblem, level and the
// table of name, birthday, gender, level (and, on the own card, guild).
void myInfoDetail(const std::string& name, const std::string& cid, std::vector<std::string> layers,
                  const json& profile, const json& guildMark, int level, double winRate, const std::string& birthday,
                  const std::string& gender, const std::string& guildName, const OwnCardActions* own,
                  const std::string& previewKey);
