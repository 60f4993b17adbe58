// The guild: its panel, dialogs, requests and events.
#pragma once
#include <cstdint>
#include <string>

#include "records/records.h"
#include "ui/ui.h"

// The guild panel's chat line, member search and new notice.
extern TextField guildChatField, guildMemberSearchField, guildNoticeField;

// The guild panel at (x, y): Panel::Guild or the personal info screen's guild tab.
void drawGuild(int x, int y, bool embedded);
// Panel::Guild's entry: the guild panel at (122, 73).
void drawGuildPanel();
// The frames of Dialog::GuildCreate (founding a guild), Dialog::GuildRename
// and Dialog::GuildSearch.
void guildMakeDraw();
void drawGuildRename();
void guildSearchDraw();
// Opens the rename dialog for the master; anyone else gets a notice.
void guildRenameOpen();
// The emblem editor's two rows (frame, symbol) at x, editing mark in place.
void guildMarkEditor(json& mark, int x, int frameY, int symbolY);
// How many guild rename cards the bag holds.
int64_t hasGuildNameCard();
// The player's guild role: master or officer; master alone.
bool isGuildStaff();
bool isGuildMaster();
// A member action button laid right to left: moves x left by width + 3.
bool guildBtnLeft(int& x, int y, const std::string& label, int style, int width);
// Member count of each capacity tier.
extern const int32_t kGuildTierCaps[4];

// Opens the guild tab of the personal-info panel (logged in only).
void guildOpen();
// Asks for the player's guild; stamps guildInfoAt in every case.
void guildInfoRequest();
// Reloads a viewed profile and the friend list after a social change.
void socialRefresh();

// "chat" with scope "guild": the guild log and a tagged copy for the chat shown.
void onGuildChat(const json& ev);
// Server events of the guild:
void onGuild(const json& ev);         // "guild": the player's guild record and chat history
void onGuildList(const json& ev);     // "guild_list": guild search results
void onGuildOk(const json& ev);       // "guild_ok": an own guild operation succeeded

// The guild tab's body with its own exit button.
void guildTabPass();

// Makes msg a guild message with this op (msg keeps the change) and sends it.
void guildSend(const std::string& op, json& msg);
// Opens the guild-create dialog (Dialog::GuildCreate) unless the player has a guild.
void guildMakeOpen();
// Opens the guild search dialog (Dialog::GuildSearch) and sends the search.
void guildSearch();
