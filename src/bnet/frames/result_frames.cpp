// Match result and the single happenings of a match: event names, item use,
// position fixes, darts, scans and emotes.
#include "bnet/frames/frames.h"
#include "bnet/codec/codec.h"
#include "bnet/frames/frame_records.h"

namespace bnet {

// ---- records --------------------------------------------------------------

bool read_result_row(ResultRowRec& x, Reader& r) {
  // The opt_ fields record whether a value was present at all, which row_json needs to tell a
  // missing figure from a 0. They stand among the plain ones in payload order and cannot be
  // grouped.
  return Fields(r)
      .str(x.pid, 16)
      .str(x.name, 32)
      .byte(x.team)
      .str(x.res, 5)
      .fixed(x.kills)
      .fixed(x.saves)
      .fixed(x.lv)
      .flag(x.lvUp)
      .zigzag(x.gold)
      .fixed(x.gpts)
      .flag(x.bot)
      .str(x.cid, 16)
      .opt_zigzag(x.petGold)
      .opt_zigzag(x.petExp)
      .str(x.grade, 2)
      .str(x.gmark, 256)
      .str(x.sbadge, 48)
      .byte(x.rank)
      .zigzag(x.lwp)
      .zigzag(x.ldelta)
      .byte(x.lgrade)
      .zigzag(x.lgud)
      .fixed(x.combo)
      .opt_zigzag(x.cplExp)
      .opt_zigzag(x.cplGold)
      .str(x.slad, 64)
      .opt_zigzag(x.dexp)
      .opt_zigzag(x.bexp)
      .opt_zigzag(x.pexp)
      .ok();
}

// winner and winnerTeam are each optional on their own, so a result can carry either, both or
// neither.
bool read_result(ResultRec& x, Reader& r) {
  return Fields(r)
      .opt_str(x.winner, 32)
      .opt_byte(x.winnerTeam)
      .str(x.mode, 12)
      .subs(x.rows, 8, read_result_row)
      .flag(x.practice)
      .str(x.norew, 8)
      .ok();
}

bool read_event_names(std::vector<std::string>& names, Reader& r) { return Fields(r).strs(names, 128, 96).ok(); }

bool read_useres(UseResRec& x, Reader& r) {
  return Fields(r).flag(x.ok).str(x.cid, 16).strs(x.keys, 64, 16).u16s(x.counts, 64).ok();
}

// The values are a flat list of triples, so the limit of 3000 leaves room for 1000 cells.
bool read_scan(ScanRec& x, Reader& r) { return Fields(r).u16s(x.values, 3000).byte(x.secs).ok(); }

bool read_emote(EmoteRec& x, Reader& r) {
  return Fields(r).str(x.pid, 16).str(x.name, 32).str(x.code, 8).byte(x.st).str(x.words, 96).ok();
}

namespace {

// ---- events ---------------------------------------------------------------

json row_json(const ResultRowRec& x) {
  // Holds the keys that each row has; those that depend on the row are added below, so a receiver
  // must not count on them.
  json o = {{"pid", x.pid},
            {"name", x.name},
            {"team", x.team},
            {"res", x.res},
            {"kills", x.kills},
            {"saves", x.saves},
            {"lv", x.lv},
            {"lvUp", x.lvUp},
            {"gold", x.gold},
            {"gpts", x.gpts},
            {"bot", x.bot},
            {"cid", x.cid},
            {"grade", x.grade},
            {"gmark", mark_json(x.gmark)},
            {"sbadge", text_or_null(x.sbadge)},
            {"rank", x.rank},
            {"combo", x.combo}};
  // Tests presence, not value: a pet that earned 0 still gets petGold 0, while a missing field
  // leaves the key out.
  if (x.petGold) o["petGold"] = *x.petGold;
  if (x.petExp) o["petExp"] = *x.petExp;
  if (x.cplExp) o["cplExp"] = *x.cplExp;
  if (x.cplGold) o["cplGold"] = *x.cplGold;
  // Ladder figures mean something only for a player with a ladder grade.
  if (x.lgrade != 0) {
    o["lwp"] = x.lwp;
    o["ldelta"] = x.ldelta;
    o["lgrade"] = x.lgrade;
    o["lgud"] = x.lgud;
  }
  if (!x.slad.empty()) o["slad"] = x.slad;
  // The experience split is shown only beside the player's experience.
  if (x.pexp) {
    // With pexp 50 and no dexp or bexp, the row shows 0, 0 and 50. Without pexp all three keys are
    // left out, even if the other two were sent.
    o["dexp"] = x.dexp.value_or(0);
    o["bexp"] = x.bexp.value_or(0);
    o["pexp"] = *x.pexp;
  }
  return o;
}

// ---- frames ---------------------------------------------------------------

void result(std::string_view payload, std::vector<json>& events) {
  ResultRec x;
  if (!read_payload(payload, x, read_result)) return;
  // An explicit array, so that a result without rows is sent as [] and not as null.
  json rows = json::array();
  for (const ResultRowRec& row : x.rows) rows.push_back(row_json(row));
  // Both branches of the winner choices are wrapped in json because the conditional operator needs
  // one common type. A missing winner is an explicit null, so the key is there in each result,
  // unlike norew.
  json ev = {{"t", "match_result"},
             {"winner", x.winner ? json(*x.winner) : json(nullptr)},
             {"winnerTeam", x.winnerTeam ? json(*x.winnerTeam) : json(nullptr)},
             {"mode", x.mode},
             {"rows", std::move(rows)},
             {"practice", x.practice}};
  if (!x.norew.empty()) ev["norew"] = x.norew;
  events.push_back(std::move(ev));
}

void event_names(std::string_view payload, std::vector<json>& events) {
  std::vector<std::string> names;
  if (!read_payload(payload, names, read_event_names)) return;
  // One frame can yield several events, one for each name in payload order, and an empty list
  // yields none. The names are moved out, which is why the loop variable is not const.
  for (std::string& n : names) events.push_back({{"t", "event"}, {"name", std::move(n)}});
}

void useres(std::string_view payload, std::vector<json>& events) {
  UseResRec x;
  if (!read_payload(payload, x, read_useres)) return;
  events.push_back({{"t", "useres"}, {"ok", x.ok}, {"cid", x.cid}, {"remaining", counts_json(x.keys, x.counts)}});
}

void pfix(std::string_view payload, std::vector<json>& events) {
  PosFixRec x;
  if (!read_payload(payload, x, read_pfix)) return;
  // Positions travel in tenths, so 125 becomes 12.5; dividing by 10.0 rather than 10 keeps the
  // fraction.
  events.push_back({{"t", "pfix"}, {"f", x.f}, {"x", x.x / 10.0}, {"y", x.y / 10.0}});
}

// Six plain bytes: two cells of signed column and row, then u16
// milliseconds. Up to four bytes, the missing values are 0; five bytes cut
// the time in half and are refused.
void dart(std::string_view payload, std::vector<json>& events) {
  if (payload.size() == 5) return;
  // Zeroed first, because the loop below stops at the end of a short payload and leaves the
  // remaining cells untouched.
  int8_t cell[4] = {};
  // The cast to int8_t makes the byte FF a -1 on platforms with signed and unsigned char alike.
  for (size_t i = 0; i < 4 && i < payload.size(); ++i) cell[i] = static_cast<int8_t>(payload[i]);
  uint16_t ms = 0;
  // Low byte first: E8 03 gives 0x03E8, which is 1000 ms. Each byte goes through uint8_t before it
  // is combined, or a signed E8 would spread its sign over the upper bits. Bytes after the sixth
  // are ignored.
  if (payload.size() >= 6) ms = uint16_t(uint8_t(payload[4]) | uint8_t(payload[5]) << 8);
  events.push_back({{"t", "dart"}, {"c0", cell[0]}, {"r0", cell[1]}, {"c1", cell[2]}, {"r1", cell[3]}, {"ms", ms}});
}

void scan(std::string_view payload, std::vector<json>& events) {
  ScanRec x;
  if (!read_payload(payload, x, read_scan)) return;
  json cells = json::array();
  // Comparing i + 3 with the size avoids size() - 3, which would wrap around for a list shorter
  // than three. Seven values give two cells and the seventh is dropped.
  for (size_t i = 0; i + 3 <= x.values.size(); i += 3) cells.push_back({x.values[i], x.values[i + 1], x.values[i + 2]});
  events.push_back({{"t", "scan"}, {"cells", std::move(cells)}, {"secs", x.secs}});
}

void emote(std::string_view payload, std::vector<json>& events) {
  EmoteRec x;
  if (!read_payload(payload, x, read_emote)) return;
  events.push_back(
      {{"t", "emote"}, {"pid", x.pid}, {"name", x.name}, {"code", x.code}, {"st", x.st}, {"words", x.words}});
}

}  // namespace

// Every handler here works from its payload alone and needs no match cache; an opcode without a
// case appends nothing.
void result_frame(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  switch (opcode) {
    case op::EventNames: return event_names(payload, events);
    case op::UseRes: return useres(payload, events);
    case op::PosFix: return pfix(payload, events);
    case op::Dart: return dart(payload, events);
    case op::Scan: return scan(payload, events);
    case op::MatchResult: return result(payload, events);
    case op::Emote: return emote(payload, events);
  }
}

}  // namespace bnet
