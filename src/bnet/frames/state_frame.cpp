// The match state frame: a snapshot of players, traps, bombs, blasts and
// items, changes to map objects, the tile grid and the game mode's state,
// decoded into one "state" event. It arrives every tick, so the event is
// built straight from the record, moving its strings where it can.
#include <type_traits>

#include "bnet/frames/frames.h"
#include "bnet/codec/codec.h"
#include "bnet/frames/frame_records.h"
#include "bnet/modes/modes.h"
#include "json_num.h"

namespace bnet {

// ---- records --------------------------------------------------------------

bool read_state_player(StatePlayer& p, Reader& r) {
  return Fields(r)
      .str(p.id, 16)
      .zigzag(p.x)
      .zigzag(p.y)
      .byte(p.facing)
      .varint(p.flags)
      .byte(p.maxBombs)
      .byte(p.power)
      .byte(p.speed)
      .varint(p.mpx)
      .str(p.ride, 12)
      .varint(p.shT)
      .varint(p.jump)
      .opt_zigzag(p.aq)
      .str(p.cur, 8)
      .opt_fixed(p.slip)
      .varint(p.rad)
      .byte(p.se)
      .bytes(p.extra, 512)
      .varint(p.jt)
      .ok();
}

bool read_state_trap(StateTrap& t, Reader& r) {
  return Fields(r).byte(t.c).byte(t.r).str(t.text1, 8).str(t.text2, 16).str(t.text3, 2).ok();
}

bool read_state_bomb(StateBomb& b, Reader& r) {
  return Fields(r)
      .varint(b.id)
      .byte(b.c)
      .byte(b.r)
      .byte(b.pw)
      .varint(b.flags)
      .strs(b.st, 8, 16)
      .str(b.sk, 64)
      .str(b.hb, 16)
      .zigzag(b.x)
      .zigzag(b.y)
      .byte(b.tc)
      .byte(b.tr)
      .fixed(b.ft)
      .zigzag(b.spx)
      .zigzag(b.spy)
      .varint(b.spt)
      .varint(b.bst)
      .ok();
}

bool read_state_blast(StateBlast& b, Reader& r) {
  return Fields(r).byte(b.c).byte(b.r).fixed(b.t).byte(b.k).byte(b.d).byte(b.flags).str(b.sk, 64).ok();
}

namespace {

bool read_item_fx(StateItemFx& f, Reader& r) { return Fields(r).zigzag(f.x).zigzag(f.y).varint(f.n).ok(); }
bool read_item_ex(StateItemEx& e, Reader& r) { return Fields(r).byte(e.a).zigzag(e.b).zigzag(e.c).ok(); }

}  // namespace

bool read_state_item(StateItem& i, Reader& r) {
  return Fields(r).byte(i.c).byte(i.r).fixed(i.kind).opt_sub(i.fx, read_item_fx).opt_sub(i.ex, read_item_ex).ok();
}

bool read_state_label(StateLabel& l, Reader& r) { return Fields(r).byte(l.c).byte(l.r).str(l.text, 96).ok(); }

namespace {

// Elements of a list kept as records.
template <class T>
struct KeepAll {
  std::vector<T>& out;
  bool (*rec)(T&, Reader&);
  size_t next = 0;
  void start(uint64_t n) { out.assign(n, T{}); }
  bool read(Reader& sub) { return rec(out[next++], sub); }
};

// The fields of the state frame, the bomb, blast and item lists given to
// sinks: the record reader keeps them, the event builder turns each into
// its object as soon as it is read.
template <class Bombs, class Blasts, class Items>
bool read_state_fields(StateFrame& s, Reader& r, Bombs&& bombs, Blasts&& blasts, Items&& items) {
  return Fields(r)
      .fixed(s.ts)
      .zigzag(s.tl)
      .subs(s.players, 8, read_state_player)
      .subs(s.traps, jsonnum::range::kStateTraps, read_state_trap)
      .each(jsonnum::range::kStateBombs, bombs)
      .each(jsonnum::range::kStateBlasts, blasts)
      .each(jsonnum::range::kStateItems, items)
      .bytes(s.moves, 1024)  // a list of bytes is laid out like a string
      .bytes(s.pops, 1024)
      .subs(s.labels, 256, read_state_label)
      .opt_bytes(s.grid, 4096)
      .fixed(s.mode)
      .bytes(s.modeData, 32768)
      .ok();
}

}  // namespace

bool read_state(StateFrame& s, Reader& r) {
  return read_state_fields(s, r, KeepAll<StateBomb>{s.bombs, read_state_bomb},
                           KeepAll<StateBlast>{s.blasts, read_state_blast}, KeepAll<StateItem>{s.items, read_state_item});
}

namespace {

bool bit(uint64_t flags, int n) { return (flags >> n) & 1; }

// Positions travel in tenths of a pixel, durations in milliseconds.
double tenths(int64_t v) { return static_cast<double>(v) / 10.0; }
double hundredths(uint64_t v) { return static_cast<double>(v) / 100.0; }
double thousandths(uint64_t v) { return static_cast<double>(v) / 1000.0; }

const char* facing_name(uint8_t f) {
  switch (f) {
    case 0: return "Left";
    case 1: return "Up";
    case 2: return "Right";
    default: return "Down";
  }
}

// Player flag bits and their keys.
struct FlagKey {
  int bit;
  const char* key;
};
// Booleans every player object has.
constexpr FlagKey kAlways[] = {{0, "moving"}, {1, "trapped"}, {2, "alive"}, {3, "dead"},
                               {4, "kick"},   {5, "punch"},   {6, "inv"},   {7, "shield"}};
// The key 1, present only while the bit is set. Bit 8 ("hg") is always
// there as 0 or 1; bit 17 ("eat") is the shark's and goes with the ride.
constexpr FlagKey kSetOnly[] = {
    {9, "gh"},   {10, "dev"},  {11, "hid"},  {12, "root"}, {13, "slw"}, {14, "gin"},  {15, "sup"},
    {16, "thr"}, {18, "dri"},  {19, "chg"},  {20, "gof"},  {21, "mw"},  {22, "camo"}, {23, "dive"},
    {28, "tg"},
};

// Name, character and team come from the match start; a player it did not
// announce plays with the default character.
void add_identity(json& o, const MatchCache& cache, const std::string& id) {
  static const json kUnknown;  // looks up as null whatever the key
  auto it = cache.players.find(id);
  const json& info = it == cache.players.end() ? kUnknown : it->second;
  const json& cid = jsonnum::at(info, "cid");
  const json& name = jsonnum::at(info, "name");
  const json& team = jsonnum::at(info, "team");
  o["cid"] = cid.is_string() ? cid : json("C00");
  o["name"] = name.is_string() ? name : json("");
  o["team"] = team.is_number_integer() ? team.get<int64_t>() : int64_t{0};
}

json player_json(StatePlayer& p, uint16_t mode, const MatchCache& cache) {
  json o = json::object();
  add_identity(o, cache, p.id);
  const uint64_t f = p.flags;
  o["x"] = tenths(p.x);
  o["y"] = tenths(p.y);
  o["facing"] = facing_name(p.facing);
  for (const FlagKey& k : kAlways) o[k.key] = bit(f, k.bit);
  o["maxBombs"] = p.maxBombs;
  o["power"] = p.power;
  o["speed"] = p.speed;
  o["mpx"] = hundredths(p.mpx);
  o["shT"] = p.shT;
  o["jump"] = hundredths(p.jump);
  o["jt"] = hundredths(p.jt);
  o["aq"] = p.aq ? json(*p.aq) : json(nullptr);
  o["hg"] = static_cast<int64_t>(bit(f, 8));

  for (const FlagKey& k : kSetOnly)
    if (bit(f, k.bit)) o[k.key] = 1;
  if (!p.cur.empty()) o["cur"] = std::move(p.cur);
  if (p.slip) {
    // The code is (dx + 1) * 3 + (dy + 1); C++ division truncates toward 0.
    int v = *p.slip;
    o["slip"] = {v / 3 - 1, v % 3 - 1};
  }
  if (p.rad != 0) o["rad"] = p.rad;
  if (p.ride == "shark") {
    o["se"] = p.se;
    if (bit(f, 17)) o["eat"] = 1;
  }
  o["ride"] = p.ride.empty() ? json(nullptr) : json(std::move(p.ride));
  o["id"] = std::move(p.id);

  // Mode members replace the player's own, so they go last.
  mode_player(mode, p.extra, o);
  return o;
}

json trap_json(StateTrap& t) {
  json a = json::array();
  a.get_ref<json::array_t&>().reserve(5);
  a.push_back(t.c);
  a.push_back(t.r);
  a.push_back(std::move(t.text1));
  a.push_back(std::move(t.text2));
  a.push_back(std::move(t.text3));
  return a;
}

// An object filled member by member in key order: each member goes in at
// the end of the map without a search, its value built in place. Members
// out of order still land in the right place, only more slowly.
class Members {
 public:
  Members() : o(json::value_t::object), m(o.get_ref<json::object_t&>()) {}
  template <class V>
  Members& add(std::string_view key, V&& value) {
    m.emplace_hint(m.end(), key, std::forward<V>(value));
    return *this;
  }
  json take() { return std::move(o); }

 private:
  json o;
  json::object_t& m;
};

// The values of an object copied from another of the same keys, put in
// member by member in key order over the copied ones.
class Refill {
 public:
  explicit Refill(json& o) : it(o.get_ref<json::object_t&>().begin()) {}
  // A number goes straight into the copied number, which is of the kind the
  // JSON type gives a value of this type; anything else is assigned whole.
  template <class V>
  Refill& add(std::string_view, V&& value) {
    using T = std::remove_cvref_t<V>;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      using Slot = std::conditional_t<std::is_unsigned_v<T>, json::number_unsigned_t, json::number_integer_t>;
      put<Slot>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      put<json::number_float_t>(value);
    } else {
      it->second = std::forward<V>(value);
    }
    ++it;
    return *this;
  }
  // A text goes into the copied string, which holds one already.
  Refill& add(std::string_view, std::string&& text) {
    it->second.get_ref<std::string&>() = std::move(text);
    ++it;
    return *this;
  }

 private:
  template <class Slot, class V>
  void put(V value) {
    if (Slot* slot = it->second.get_ptr<Slot*>())
      *slot = static_cast<Slot>(value);
    else
      it->second = value;
  }

  json::object_t::iterator it;
};

// Objects of a list that share their keys. A tick holds hundreds of blasts,
// bombs and items but only a few sets of keys among them: the first object
// of each set is built key by key, the others copy it, which takes its tree
// as it is, without comparing keys or balancing, and then put their own
// values in. The first of a set is found again by its place in the list,
// which was sized for all elements before the first was added.
class Shapes {
 public:
  // The shape of an object that is always built on its own.
  static constexpr uint32_t kOwn = ~0u;

  // Appends the object of `e` to `out`; `shape` tells its set of keys.
  template <class T, class Fill>
  void add(json::array_t& out, uint32_t shape, T& e, Fill fill) {
    for (size_t i = 0; i < count && shape != kOwn; ++i)
      if (known[i].shape == shape) {
        json& o = out.emplace_back(out[known[i].index]);
        Refill values(o);
        fill(values, e);
        return;
      }
    Members o;
    fill(o, e);
    out.push_back(o.take());
    if (shape != kOwn && count < kShapes) known[count++] = {shape, out.size() - 1};
  }

 private:
  static constexpr size_t kShapes = 16;
  struct Known {
    uint32_t shape;
    size_t index;
  };
  Known known[kShapes];
  size_t count = 0;
};

// Three numbers as one array, sized once.
template <class A, class B, class C>
json triple(A a, B b, C c) {
  json t(json::value_t::array);
  auto& v = t.get_ref<json::array_t&>();
  v.reserve(3);
  v.emplace_back(a);
  v.emplace_back(b);
  v.emplace_back(c);
  return t;
}

// The keys of a bomb object, as bits; a bomb with an "st" list has an
// array among its values and is always built on its own.
uint32_t bomb_shape(const StateBomb& b) {
  if (!b.st.empty()) return Shapes::kOwn;
  const uint64_t f = b.flags;
  const bool flight = bit(f, 3);
  return (b.bst != 0 ? 1u : 0u) | (flight ? 2u : 0u) | (flight && bit(f, 12) ? 4u : 0u) |
         (!b.hb.empty() ? 8u : 0u) | (!flight && bit(f, 13) ? 0x10u : 0u) | (bit(f, 5) ? 0x20u : 0u) |
         (bit(f, 0) ? 0x40u : 0u) | (bit(f, 1) ? 0x80u : 0u) | (!b.sk.empty() ? 0x100u : 0u) |
         (bit(f, 4) ? 0x200u : 0u) | (bit(f, 2) ? 0x400u : 0u);
}

template <class Out>
void bomb_members(Out& o, StateBomb& b) {
  const uint64_t f = b.flags;
  const bool flight = bit(f, 3);
  const bool kick = !flight && bit(f, 13);
  const bool slide = bit(f, 4);
  if (b.bst != 0) o.add("bst", b.bst);
  o.add("c", b.c);
  if (flight) {
    o.add("fc", b.tc);
    if (bit(f, 12)) {
      // Each direction is sent plus one, in two bits.
      o.add("fdx", static_cast<int64_t>((f >> 8) & 3) - 1);
      o.add("fdy", static_cast<int64_t>((f >> 10) & 3) - 1);
    }
    o.add("fr", b.tr);
    o.add("ft", thousandths(b.ft));
  }
  if (!b.hb.empty()) o.add("hb", std::move(b.hb));
  o.add("id", b.id);
  if (kick) {
    // A bomb in flight has no kick target.
    o.add("kc", b.tc);
    o.add("kr", b.tr);
  }
  if (bit(f, 5)) o.add("mb", 1);
  o.add("pw", b.pw);
  o.add("r", b.r);
  if (bit(f, 0)) o.add("rm", 1);
  if (bit(f, 1)) o.add("s2", 1);
  if (!b.sk.empty()) o.add("sk", std::move(b.sk));
  if (slide) {
    o.add("spt", thousandths(b.spt));
    o.add("spx", b.spx);
    o.add("spy", b.spy);
  }
  if (!b.st.empty()) o.add("st", std::move(b.st));
  if (bit(f, 2)) {
    o.add("x", tenths(b.x));
    o.add("y", tenths(b.y));
  }
}

// The keys of a blast object, as bits.
uint32_t blast_shape(const StateBlast& b) {
  const bool hit = b.flags & 4;
  return (b.flags & 0xFu) | (hit && !b.sk.empty() ? 0x10u : 0u);
}

template <class Out>
void blast_members(Out& o, StateBlast& b) {
  const bool hit = b.flags & 4;
  o.add("c", b.c);
  if (hit) {
    o.add("d", b.d);
    o.add("k", b.k);
  }
  if (b.flags & 8) o.add("mf", 1);
  if (b.flags & 2) o.add("nt", 1);
  o.add("r", b.r);
  if (hit && !b.sk.empty()) o.add("sk", std::move(b.sk));
  o.add("t", hundredths(b.t));
  if (b.flags & 1) o.add("tb", 1);
}

// The keys of an item object, as bits; an item in flight or with extra
// values has arrays among its values and is always built on its own.
uint32_t item_shape(const StateItem& i) { return i.fx || i.ex ? Shapes::kOwn : 0u; }

template <class Out>
void item_members(Out& o, StateItem& i) {
  o.add("c", i.c);
  if (i.ex) o.add("ex", triple(i.ex->a, i.ex->b, i.ex->c));
  if (i.fx) o.add("fx", triple(tenths(i.fx->x), tenths(i.fx->y), i.fx->n));
  o.add("kind", i.kind);
  o.add("r", i.r);
}

// A JSON array of `items`, each built by `build`, sized once.
template <class T, class F>
json array_of(std::vector<T>& items, F build) {
  json a = json::array();
  auto& v = a.get_ref<json::array_t&>();
  v.reserve(items.size());
  for (T& x : items) v.push_back(build(x));
  return a;
}

// Groups of `n` cell bytes as arrays of unsigned numbers; a last, partial
// group is dropped.
json cell_groups(const std::string& bytes, size_t n) {
  json a = json::array();
  auto& v = a.get_ref<json::array_t&>();
  v.reserve(bytes.size() / n);
  for (size_t i = 0; i + n <= bytes.size(); i += n) {
    json& g = v.emplace_back(json::value_t::array);
    auto& cells = g.get_ref<json::array_t&>();
    cells.reserve(n);
    for (size_t k = 0; k < n; ++k) cells.emplace_back(static_cast<uint8_t>(bytes[i + k]));
  }
  return a;
}

// Elements of a list read one at a time into a record of their own and
// built straight into the event's array by `build(array, record)`.
template <class T, class Build>
struct BuildEach {
  json::array_t& out;
  bool (*rec)(T&, Reader&);
  Build build;
  void start(uint64_t n) { out.reserve(static_cast<size_t>(n)); }
  bool read(Reader& sub) {
    T e;
    if (!rec(e, sub)) return false;
    build(out, e);
    return true;
  }
};
template <class T, class Build>
BuildEach<T, Build> build_each(json& array, bool (*rec)(T&, Reader&), Build build) {
  return {array.get_ref<json::array_t&>(), rec, build};
}

}  // namespace

void state_frame(std::string_view payload, const MatchCache& cache, std::vector<json>& events) {
  // Bombs, blasts and items are the bulk of the frame: they go into the
  // event as they are read, with no list of records in between. A frame
  // that fails part way gives no event.
  StateFrame s;
  json bombs(json::value_t::array), blasts(json::value_t::array), items(json::value_t::array);
  Shapes bombShapes, blastShapes, itemShapes;
  auto addBomb = [&](json::array_t& out, StateBomb& b) {
    bombShapes.add(out, bomb_shape(b), b, [](auto& o, StateBomb& e) { bomb_members(o, e); });
  };
  auto addBlast = [&](json::array_t& out, StateBlast& b) {
    blastShapes.add(out, blast_shape(b), b, [](auto& o, StateBlast& e) { blast_members(o, e); });
  };
  auto addItem = [&](json::array_t& out, StateItem& i) {
    itemShapes.add(out, item_shape(i), i, [](auto& o, StateItem& e) { item_members(o, e); });
  };
  Reader r = reader(payload);
  if (!read_state_fields(s, r, build_each(bombs, read_state_bomb, addBomb),
                         build_each(blasts, read_state_blast, addBlast), build_each(items, read_state_item, addItem)))
    return;

  json ev = json::object();
  ev["t"] = "state";
  ev["ts"] = thousandths(s.ts);
  if (s.tl >= 0) ev["tl"] = s.tl;
  // Players wait for the mode, which comes after them.
  ev["players"] = array_of(s.players, [&](StatePlayer& p) { return player_json(p, s.mode, cache); });
  ev["traps"] = array_of(s.traps, trap_json);
  ev["bombs"] = std::move(bombs);
  ev["blasts"] = std::move(blasts);
  ev["items"] = std::move(items);
  if (!s.moves.empty()) ev["mv"] = cell_groups(s.moves, 4);
  if (!s.pops.empty()) ev["pb"] = cell_groups(s.pops, 2);
  if (!s.labels.empty())
    ev["bh"] = array_of(s.labels, [](StateLabel& l) {
      json a = json::array();
      a.push_back(l.c);
      a.push_back(l.r);
      a.push_back(std::move(l.text));
      return a;
    });
  if (s.grid) ev["grid"] = grid_json(*s.grid, cache.w, cache.h);
  // An unclaimed mode still says "boss": null, so the match knows it has one.
  if (s.mode != 0) ev["boss"] = mode_view(s.mode, s.modeData);
  events.push_back(std::move(ev));
}

}  // namespace bnet
