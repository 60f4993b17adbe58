// The texts and figures of the ladder pages, kept apart from the drawing.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"

namespace ladpage {

// "08/2026 – 10/2026" for season code 202608.
std::string seasonRange(int64_t code);
// A whole number member, def when missing or not a number.
int64_t num(const json& j, const char* key, int64_t def);
// The progress bar's text: points toward the next grade, or the top grade.
std::string barText(int64_t grade, int64_t wp, int64_t next);
// The progress bar's filled width out of 288.
int barWidth(int64_t wp, int64_t prev, int64_t next);
// The end-of-season reward of a grade from info's "rewards", 0 when none.
int64_t seasonReward(const json& info, int64_t grade);
// "Vàng: thắng +… · thua -…" with the grade's defaults when info has none.
std::string goldLine(const json& info, int64_t grade);
// Pages of 7 entries of the top list.
int topPages(int64_t entries);
// The win rate "33.3%", or "—" without games.
std::string winRate(int64_t w, int64_t l, int64_t d);

// The ladder page's right-hand views: the season's top list or the results.
void drawTopList(const json& lad);
void drawResults(const json& lad);
// The season page: the ended seasons, four to a page.
void drawSeasons();

}  // namespace ladpage
