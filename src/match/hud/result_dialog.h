// The result dialog that ends every match (Dialog::MatchResult): the table of up to
// eight players, the own character with its rewards, the countdown back to
// the room; and the number pictures it is drawn with.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// One frame of the dialog (nothing before resultShowAt). It draws the
// countdown; leaving is the modal host's (leaveRoomAfterResult).
void drawMatchResult();
// Closes the dialog and leaves the finished match: to the lobby when the room
// is gone, else to the waiting room; then refreshes the profile.
void leaveRoomAfterResult();

// Number pictures of "V/Game/ResultImg"; big selects the own row's digit set.
void drawResultDigits(int64_t value, int minDigits, int x, int y, bool big);
void drawResultCount(int64_t value, bool big, bool withSign, float x, float y);
void drawResultGold(int64_t value, float x, float y);
void drawResultNumber(int64_t value, int minDigits, float rightX, float y, float scale);
void drawResultMinus(float x, float y, float scale);
// The experience gauge (tenths of a percent, 1000 = a full level).
void drawExpGauge(int64_t exp, int y, bool big);
// The grade 0-5 of a result row (0 best), -1 for none.
int bossGradeOf(const nlohmann::json& row);
int arenaGradeOf(const nlohmann::json& row);

// What the dialog reads of a row, with the row table's defaults; a row that
// is not an object gives the defaults.
int64_t resultInt(const nlohmann::json& row, const char* key, int64_t def);
std::string resultText(const nlohmann::json& row, const char* key);
// The width of a sheet's frame, `missing` when the sheet lacks it.
int resultFrameW(const char* sheet, int frame, int missing);
