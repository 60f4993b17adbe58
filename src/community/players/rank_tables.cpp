// The rankings document's data layer: what is stored of a download, the rows
// of a table, and a cached look-up by name.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "community/players/players.h"
#include "community/state/state.h"
#include "ui/ui.h"
#include "text_util.h"

// Reduces a parsed rankings download to two small tables and turns them into RankRow lists for
// drawing and searching. bxhTake passes the parsed file to rankSanitize, which writes
// rankBoard.data, and then raises rankStores. rankRows reads that stored data, or ladder.top when
// nothing is stored, and rankRowsCached keeps one built list per table in rankCache. rankFind
// searches that cached list.
RankCache rankCache[2];
// Raised by bxhTake after each stored download. It is compared only for inequality, so a file with
// the same date as the last one still causes a rebuild.
uint32_t rankStores = 0;

namespace {

// Indexed by table number: 0 is the ladder and 1 the levels. rankCache and rankRows use the same
// numbering, so the order must stay.
const char* const kRankTableKey[2] = {"sc", "lv"};
constexpr size_t kRankMaxRows = 200;

// Keeps the first six ASCII letters and digits and drops the rest, so "C-00/12" becomes "C0012".
// drawRankPortrait builds a sheet name from a cid, and no slash or dot from the download gets into
// it.
std::string rankCid(const std::string& s) {
  std::string out;
  for (const char c : s) {
    if (out.size() == 6) break;
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) out += c;
  }
  return out;
}

}  // namespace

// Drops control characters and malformed UTF-8 and stops after 32 characters, not bytes: 32
// two-byte letters give 64 bytes. Dropped bytes do not count towards the limit.
std::string cleanText(const std::string& text) {
  std::string out;
  int chars = 0;
  size_t i = 0;
  while (i < text.size() && chars < 32) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 32 || b == 127) {
      ++i;
      continue;
    }
    if (b < 128) {
      out += static_cast<char>(b);
      ++chars;
      ++i;
      continue;
    }
    const size_t n = txt::charLen(text, i);
    if (!txt::wellFormedAt(text, i)) {
      i += n;
      continue;
    }
    out.append(text, i, n);
    ++chars;
    i += n;
  }
  return out;
}

// The output is overwritten before the download is read, so the two arguments must be different
// objects.
void rankSanitize(const json& download, json& out) {
  // Only the date and the two tables survive, empty until filled.
  out = json{{"at", jsonnum::numIn(jsonnum::at(download, "at"), 0, 0, 4102444800000LL)},
             {"sc", {{"label", ""}, {"rows", json::array()}}},
             {"lv", {{"rows", json::array()}}}};
  // Each table's rows, cleaned and within bounds.
  for (int t = 0; t < 2; ++t) {
    const json& table = jsonnum::at(download, kRankTableKey[t]);
    if (!table.is_object()) continue;
    json& dst = out[kRankTableKey[t]];
    // The cut at 120 is in bytes and may split a character; cleanText then drops the broken tail.
    if (t == 0) dst["label"] = cleanText(jsonnum::str(table, "label", "").substr(0, 120));
    const json& rows = jsonnum::at(table, "rows");
    if (!rows.is_array()) continue;
    json& outRows = dst["rows"];
    for (const json& row : rows) {
      // The limit counts rows kept, so skipped entries do not use it up.
      if (outRows.size() >= kRankMaxRows) break;
      if (!row.is_object()) continue;
      std::string name = cleanText(jsonnum::str(row, "n", ""));
      if (name.empty()) continue;
      json r{{"n", std::move(name)}, {"c", rankCid(jsonnum::str(row, "c", ""))}, {"r", jsonnum::numIn(jsonnum::at(row, "r"), 0, 1, 100000)}};
      if (t == 0) {
        r["g"] = jsonnum::numIn(jsonnum::at(row, "g"), 0, 0, 200);
        r["wp"] = jsonnum::numIn(jsonnum::at(row, "wp"), 0, 0, 99999999);
        r["w"] = jsonnum::numIn(jsonnum::at(row, "w"), 0, 0, 9999999);
        r["l"] = jsonnum::numIn(jsonnum::at(row, "l"), 0, 0, 9999999);
      } else {
        r["lv"] = jsonnum::numIn(jsonnum::at(row, "lv"), 0, 0, 9999);
        r["exp"] = jsonnum::numIn(jsonnum::at(row, "exp"), 0, 0, 999999999999LL);
      }
      outRows.push_back(std::move(r));
    }
  }
}

// A stored download wins even when its table is empty; the server's list is not used to fill the
// gap.
std::vector<RankRow> rankRows(int table) {
  std::vector<RankRow> out;
  if (table < 0 || table > 1) return out;
  // The downloaded table when there is one.
  if (rankBoard.data.is_object()) {
    const json& rows = jsonnum::at(jsonnum::at(rankBoard.data, kRankTableKey[table]), "rows");
    if (!rows.is_array()) return out;
    int made = 0;
    for (const json& row : rows) {
      if (!row.is_object()) continue;
      RankRow r;
      const json& rk = jsonnum::at(row, "r");
      // Without a numeric rank the row takes its place among the object rows: after two of them,
      // the third gets 3. Nameless rows are left out but still use up a place.
      r.rank = rk.is_number() ? jsonnum::atI(row, "r", 0) : made + 1;
      ++made;
      r.name = jsonnum::str(row, "n", "");
      r.cid = jsonnum::str(row, "c", "C00");
      r.wp = jsonnum::atI64(row, "wp", 0);
      r.grade = jsonnum::atI(row, "g", 0);
      r.wins = jsonnum::atI(row, "w", 0);
      r.losses = jsonnum::atI(row, "l", 0);
      r.level = jsonnum::atI(row, "lv", 0);
      r.exp = jsonnum::atI64(row, "exp", 0);
      if (!r.name.empty()) out.push_back(std::move(r));
    }
    return out;
  }
  // Else the game server's own top list, for the ladder table only.
  const json& top = jsonnum::at(ladder.top, "top");
  if (table != 0 || !top.is_array()) return out;
  for (const json& row : top) {
    if (!row.is_object()) continue;
    RankRow r;
    r.rank = jsonnum::atI(row, "rk", 0);
    r.name = jsonnum::str(row, "name", "");
    r.wp = jsonnum::atI64(row, "wp", 0);
    r.grade = jsonnum::atI(row, "g", 101);
    r.wins = jsonnum::atI(row, "w", 0);
    r.losses = jsonnum::atI(row, "l", 0);
    if (!r.name.empty()) out.push_back(std::move(r));
  }
  return out;
}

// The reference points into rankCache, so a later rebuild of the same table replaces the rows
// behind it.
const std::vector<RankRow>& rankRowsCached(int table) {
  static const std::vector<RankRow> none;
  if (table < 0 || table > 1) return none;
  // What the rows were built from.
  const bool stored = rankBoard.data.is_object();
  // With nothing stored the key is -1, which no cleaned date can equal, so the first download
  // replaces rows built from the server's list.
  const int64_t keyAt = stored ? jsonnum::atI64(rankBoard.data, "at", 0) : -1;
  const json& top = jsonnum::at(ladder.top, "top");
  const int64_t keyTop = table == 0 && !stored && top.is_array() ? static_cast<int64_t>(top.size()) : 0;
  // Built again only when that changed.
  RankCache& c = rankCache[table];
  if (keyAt != c.keyAt || keyTop != c.keyTop || rankStores != c.keyStores) {
    c.rows = rankRows(table);
    c.keyAt = keyAt;
    c.keyTop = keyTop;
    c.keyStores = rankStores;
  }
  return c.rows;
}

// Names must match exactly, and the first match wins. The pointer lasts only until that table is
// rebuilt.
const RankRow* rankFind(int table, const std::string& name) {
  // The row of that name, if any.
  for (const RankRow& r : rankRowsCached(table))
    if (r.name == name) return &r;
  return nullptr;
}
