// The client's match frames as the scripted match reads them: the walking
// direction, predicted positions and hits, bombs, item use, struggling and
// skills.
#include <cstdio>

#include "bnet/codec/bnet.h"
#include "demo/rooms/demo_match.h"

namespace ts {

namespace {

// Reads the byte as two's complement, so 0xFF arrives as -1 and 0x80 as -128. No range check
// happens here; worldInput clamps directions later.
bool readSigned8(bnet::Reader& r, int& out) {
  uint8_t b = 0;
  if (!bnet::read_byte(r, b)) return false;
  out = static_cast<int8_t>(b);
  return true;
}

// A nonzero byte of whatever value counts as set.
bool readFlag(bnet::Reader& r, bool& out) {
  uint8_t b = 0;
  if (!bnet::read_byte(r, b)) return false;
  out = b != 0;
  return true;
}

// x, y in tenths, direction, "q" when flagged, "f", "sts" in thousandths when
// flagged, the hit flag and a reserved byte.
bool readPos(bnet::Reader& r, MatchInput& m) {
  int64_t x = 0, y = 0;
  // The short-circuit chain reads in wire order and stops at the first failure. Fields read so far
  // stay in m, which readMatchInput then throws away.
  if (!bnet::read_zigzag(r, x) || !bnet::read_zigzag(r, y) || !readSigned8(r, m.dx) || !readSigned8(r, m.dy) ||
      !readFlag(r, m.hasQ))
    return false;
  // Without the flag the next number on the wire is already "f", so reading "q" regardless would
  // shift every later field.
  if (m.hasQ && !bnet::read_zigzag(r, m.q)) return false;
  if (!bnet::read_zigzag(r, m.f) || !readFlag(r, m.hasSts)) return false;
  if (m.hasSts) {
    int64_t sts = 0;
    if (!bnet::read_fixed(r, sts)) return false;
    m.sts = static_cast<double>(sts) / 1000.0;
  }
  // The reserved byte's value is ignored, but it must be there: a frame that ends before it is
  // refused.
  uint8_t reserved = 0;
  if (!readFlag(r, m.hit) || !bnet::read_byte(r, reserved)) return false;
  // A wire value of 1234 becomes 123.4 pixels.
  m.x = static_cast<double>(x) / 10.0;
  m.y = static_cast<double>(y) / 10.0;
  return true;
}

// The order differs from readPos: flag and "q" come first, then the position, then "f".
bool readBomb(bnet::Reader& r, MatchInput& m) {
  if (!readFlag(r, m.hasQ)) return false;
  if (m.hasQ && !bnet::read_zigzag(r, m.q)) return false;
  int64_t x = 0, y = 0;
  if (!bnet::read_zigzag(r, x) || !bnet::read_zigzag(r, y) || !bnet::read_zigzag(r, m.f)) return false;
  m.x = static_cast<double>(x) / 10.0;
  m.y = static_cast<double>(y) / 10.0;
  return true;
}

// A 64-bit value in tenths has at most 18 digits before the point, so 32 bytes are enough.
std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

}  // namespace

// Decodes into a local and copies it out only on success, so a cut or unknown frame leaves the
// caller's `out` untouched. No field carries the player, hence pid comes back empty.
bool readMatchInput(uint16_t opcode, const std::string& payload, MatchInput& out) {
  MatchInput m;
  m.opcode = opcode;
  bnet::Reader r = bnet::reader(payload);
  bool ok = false;
  switch (opcode) {
    case op::Input:
      ok = readSigned8(r, m.dx) && readSigned8(r, m.dy);
      break;
    case op::Pos:
      ok = readPos(r, m);
      break;
    case op::Bomb:
      ok = readBomb(r, m);
      break;
    case op::Use: {
      uint8_t dir = 0;
      ok = bnet::read_str(r, m.cid, 16) && bnet::read_byte(r, dir);
      m.n = dir;
      break;
    }
    // Has no fields to read, so it cannot be cut short.
    case op::Mash:
      ok = true;
      break;
    case op::Skill: {
      uint8_t n = 0;
      ok = bnet::read_byte(r, n);
      m.n = n;
      break;
    }
    default:
      return false;
  }
  if (ok) out = m;
  return ok;
}

std::string describeMatchInput(const MatchInput& m) {
  std::string who = m.pid.empty() ? "" : m.pid + " ";
  switch (m.opcode) {
    case op::Input:
      return who + "input dx " + std::to_string(m.dx) + " dy " + std::to_string(m.dy);
    case op::Pos: {
      std::string s = who + (m.hit ? "hit " : "pos ") + number(m.x) + "," + number(m.y) + " dx " +
                      std::to_string(m.dx) + " dy " + std::to_string(m.dy) + " f " + std::to_string(m.f);
      if (m.hasQ) s += " q " + std::to_string(m.q);
      if (m.hasSts) s += " sts " + number(m.sts);
      return s;
    }
    case op::Bomb:
      // The position is logged only along with "q".
      return who + "bomb" + (m.hasQ ? " q " + std::to_string(m.q) + " at " + number(m.x) + "," + number(m.y) : "");
    case op::Use:
      return who + "use " + m.cid + " dir " + std::to_string(m.n);
    case op::Mash:
      return who + "mash";
    case op::Skill:
      return who + "skill " + std::to_string(m.n);
    default:
      return who + "?";
  }
}

}  // namespace ts
