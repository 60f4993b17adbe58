// Match start, adventure map and loadout frames, and the match cache they
// fill for the state frames that follow.
#include "bnet/frames/frames.h"
#include "bnet/codec/codec.h"
#include "bnet/modes/modes.h"

namespace bnet {

// ---- records --------------------------------------------------------------

bool read_start_player(StartPlayerRec& p, Reader& r) {
  std::vector<std::string> skipped;  // read past, never used
  return Fields(r)
      .str(p.id, 16)
      .str(p.name, 32)
      .str(p.cid, 16)
      .strs(p.deco, 24, 64)
      .byte(p.team)
      .flag(p.bot)
      .str(p.bomb, 64)
      .str(p.title, 64)
      .strs(skipped, 10, 64)
      .zigzag(p.ccol)
      .zigzag(p.cgr)
      .byte(p.lgrade)
      .str(p.slad, 64)
      .str(p.slvl, 32)
      .ok();
}

// w and h are read apart from the grid, whose limit of 4096 bytes covers for example 64 by 64
// cells. Nothing here compares them; grid_json copes with a mismatch. omap and modeData are still
// raw text at this point.
bool read_match_start(MatchStartRec& m, Reader& r) {
  return Fields(r)
      .str(m.theme, 24)
      .byte(m.w)
      .byte(m.h)
      .bytes(m.grid, 4096)
      .str(m.omap, 200000)
      .fixed(m.cd)
      .str(m.mode, 12)
      .byte(m.chain)
      .subs(m.players, 8, read_start_player)
      .fixed(m.modeId)
      .str(m.modeData, 32768)
      .ok();
}

bool read_rpg_map(RpgMapRec& m, Reader& r) {
  return Fields(r)
      .byte(m.w)
      .byte(m.h)
      .bytes(m.grid, 4096)
      .str(m.omap, 200000)
      .byte(m.part)
      .byte(m.parts)
      .fixed(m.cd)
      .ok();
}

// keys and counts are two parallel lists whose lengths are not compared here; counts_json pairs
// them up later.
bool read_loadout(LoadoutRec& l, Reader& r) {
  return Fields(r)
      .strs(l.keys, 64, 16)
      .u16s(l.counts, 64)
      .str(l.you, 16)
      .strs(l.slots, 24, 16)
      .flag(l.hasSlots)
      .str(l.field, 16)
      .fixed(l.fseq)
      .ok();
}

// ---- shared helpers -------------------------------------------------------

json grid_json(const std::string& cells, int w, int h) {
  // Turns the flat, row by row text into h arrays of w cells. With h 0 the result is an empty
  // array, and cells beyond w * h are ignored.
  json rows = json::array();
  for (int64_t r = 0; r < h; ++r) {
    json row = json::array();
    for (int64_t c = 0; c < w; ++c) {
      // With w 3, row 1 and column 2 give index 5. The cell goes through uint8_t because char may
      // be signed, and a kind of 200 would otherwise come out as -56.
      size_t i = static_cast<size_t>(r * w + c);
      // A short grid text is padded with cell kind 1.
      row.push_back(i < cells.size() ? static_cast<uint8_t>(cells[i]) : 1u);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Pairs the lists up to the shorter one, so keys a, b, c with counts 1, 2 give {"a":1,"b":2}. A
// repeated key keeps its last count, and empty lists give {} rather than null. Item use results
// are built with it too.
json counts_json(const std::vector<std::string>& keys, const std::vector<uint16_t>& counts) {
  json out = json::object();
  for (size_t i = 0; i < keys.size() && i < counts.size(); ++i) out[keys[i]] = counts[i];
  return out;
}

namespace {

// The object map's text; text that does not parse counts as no map.
json omap_json(const std::string& text) {
  json v;
  parse_json(text, v);
  return v;
}

// Durations travel as unsigned milliseconds, events carry seconds.
double seconds(int32_t ms) { return static_cast<uint32_t>(ms) / 1000.0; }

// Carries the full look of a player for the event; the cache keeps just name, cid and team under
// the player's id.
json player_json(const StartPlayerRec& p) {
  return {{"id", p.id},         {"name", p.name},   {"cid", p.cid},       {"deco", p.deco},
          {"team", p.team},     {"bot", p.bot},     {"bomb", p.bomb},     {"title", p.title},
          {"ccol", p.ccol},     {"cgr", p.cgr},     {"lgrade", p.lgrade}, {"slad", p.slad},
          {"slvl", p.slvl}};
}

// ---- frames ---------------------------------------------------------------

void match_start(std::string_view payload, MatchCache& cache, std::vector<json>& events) {
  MatchStartRec m;
  // The check stands before the first write to the cache, so a match start that fails to decode
  // leaves the earlier size and players in place.
  if (!read_payload(payload, m, read_match_start)) return;

  cache.w = m.w;
  cache.h = m.h;
  // Emptied first, or players of the previous match would stay beside the new ones. If two entries
  // share an id, the later one wins in the cache, while the event lists both.
  cache.players.clear();
  for (const StartPlayerRec& p : m.players) cache.players[p.id] = {{"name", p.name}, {"cid", p.cid}, {"team", p.team}};

  json players = json::array();
  for (const StartPlayerRec& p : m.players) players.push_back(player_json(p));
  events.push_back({{"t", "match_start"},
                    {"theme", m.theme},
                    {"grid", grid_json(m.grid, m.w, m.h)},
                    {"omap", omap_json(m.omap)},
                    {"cd", seconds(m.cd)},
                    {"mode", m.mode},
                    {"boss", mode_view(m.modeId, m.modeData)},
                    {"chain", m.chain},
                    {"players", std::move(players)}});
}

void rpg_map(std::string_view payload, MatchCache& cache, std::vector<json>& events) {
  RpgMapRec m;
  if (!read_payload(payload, m, read_rpg_map)) return;

  // The adventure keeps its party from the match start; only the map changes.
  cache.w = m.w;
  cache.h = m.h;

  json ev = {{"t", "rpg_map"}, {"grid", grid_json(m.grid, m.w, m.h)}, {"omap", omap_json(m.omap)}};
  // A parts value of 0 marks a map that is not split, and then both keys are left out.
  if (m.parts != 0) {
    ev["part"] = m.part;
    ev["parts"] = m.parts;
  }
  // A zero countdown is left out rather than sent as 0; 1500 ms becomes 1.5.
  if (m.cd != 0) ev["cd"] = seconds(m.cd);
  events.push_back(std::move(ev));
}

void loadout(std::string_view payload, std::vector<json>& events) {
  LoadoutRec l;
  if (!read_payload(payload, l, read_loadout)) return;

  // The frame has two shapes, told apart by you: when it is filled the event names it, and when it
  // is empty the event carries field and fseq instead.
  json ev = {{"t", "loadout"}, {"remaining", counts_json(l.keys, l.counts)}};
  if (!l.you.empty()) ev["you"] = l.you;
  // The flag keeps an empty slot list apart from no slot list: the first is sent as [], the second
  // leaves the key out.
  if (l.hasSlots) ev["slots"] = l.slots;
  if (l.you.empty()) {
    ev["field"] = text_or_null(l.field);
    // The cast keeps the sequence number unsigned in the event, so a stored -1 reads as
    // 4294967295.
    ev["fseq"] = static_cast<uint32_t>(l.fseq);
  }
  events.push_back(std::move(ev));
}

}  // namespace

// The loadout handler gets no cache because it changes none. The other two write the size that
// state_frame later reads, so they have to be decoded before the state frames of their match.
void start_frame(uint16_t opcode, std::string_view payload, MatchCache& cache, std::vector<json>& events) {
  if (opcode == op::MatchStart)
    match_start(payload, cache, events);
  else if (opcode == op::RpgMap)
    rpg_map(payload, cache, events);
  else if (opcode == op::Loadout)
    loadout(payload, events);
}

}  // namespace bnet
