// Payload writers of the match start, loadout and adventure map frames.
#include "frames/frames_match_start.h"

#include "frames/frames_put.h"

namespace ts {

namespace {

using bnet::put_byte;
using bnet::put_fixed;
using bnet::put_str;
using bnet::put_varint;
using bnet::put_zigzag;

}  // namespace

std::string write_start_player(const bnet::StartPlayerRec& p) {
  std::string b;
  put_str(b, p.id, 16);
  put_str(b, p.name, 32);
  put_str(b, p.cid, 16);
  put_strs(b, p.deco, 64);
  put_byte(b, p.team);
  put_byte(b, p.bot);
  put_str(b, p.bomb, 64);
  put_str(b, p.title, 64);
  // A bare count of 0 with no elements after it. It has to stay, as without it ccol would be read
  // as this list's count.
  put_varint(b, 0);  // the list the client reads past
  put_zigzag(b, p.ccol);
  put_zigzag(b, p.cgr);
  put_byte(b, p.lgrade);
  put_str(b, p.slad, 64);
  put_str(b, p.slvl, 32);
  return b;
}

std::string write_match_start(const bnet::MatchStartRec& m) {
  std::string b;
  put_str(b, m.theme, 24);
  put_byte(b, m.w);
  put_byte(b, m.h);
  put_str(b, m.grid, 4096);
  put_str(b, m.omap, 200000);
  put_fixed(b, m.cd);
  put_str(b, m.mode, 12);
  put_byte(b, m.chain);
  put_subs(b, m.players, write_start_player);
  // The mode number goes ahead of modeData, which is copied as one opaque string. A block built by
  // one of the mode writers goes in there and is cut past 32768 bytes, whatever record that falls
  // in.
  put_fixed(b, m.modeId);
  put_str(b, m.modeData, 32768);
  return b;
}

std::string write_rpg_map(const bnet::RpgMapRec& m) {
  std::string b;
  put_byte(b, m.w);
  put_byte(b, m.h);
  put_str(b, m.grid, 4096);
  put_str(b, m.omap, 200000);
  put_byte(b, m.part);
  put_byte(b, m.parts);
  put_fixed(b, m.cd);
  return b;
}

std::string write_loadout(const bnet::LoadoutRec& l) {
  std::string b;
  // Keys and counts are two separate lists, each with its own count, and are matched by position.
  // Nothing here compares their lengths.
  put_strs(b, l.keys, 16);
  put_u16s(b, l.counts);
  put_str(b, l.you, 16);
  put_strs(b, l.slots, 16);
  put_byte(b, l.hasSlots);
  put_str(b, l.field, 16);
  put_fixed(b, l.fseq);
  return b;
}

}  // namespace ts
