// Frame layout and record primitives against the protocol's byte vectors.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "bnet/hex.h"

namespace {

// Checks the wire codec against byte strings written out by hand, from whole frames down to single
// varints and up again to records. The put functions append to a string and the read functions
// walk a Reader over such bytes: a good read moves pos past the value, a failed one returns false
// and sets bad. Fields chains these reads for a record, whose end may be missing but not cut
// inside a field. Inputs are built from numbers by bytes() where they hold zero bytes, at which a
// plain C string would end.
std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

// The length is four bytes, low byte first, and counts what follows it: two opcode bytes, one flag
// byte and the payload. An empty payload therefore gives 3, and "P123" with its count byte gives 5
// + 3 = 8.
TEST(Frames, WrittenExactly) {
  EXPECT_EQ(hexOf(bnet::make_frame(0x0201, "")), "03 00 00 00 01 02 00");
  std::string payload;
  bnet::put_str(payload, "P123", 16);
  EXPECT_EQ(hexOf(bnet::make_frame(0x030C, payload)), "08 00 00 00 0C 03 00 04 50 31 32 33");
}

TEST(Frames, CutFromStream) {
  struct Case {
    const char* name;
    std::string stream;
    // Need means that more bytes could still complete the frame, Bad that its length can never be
    // right. A length below 3 has no room for opcode and flag.
    bnet::Cut cut;
    uint16_t opcode;
    std::string payload;
  };
  // The largest payload allowed: the length limit of 8388608 also covers the opcode and the flag
  // byte, which take 3.
  std::string big(8388605, 'x');
  // The bytes 00 00 80 00 read as 0x800000, which is 8388608. The flag byte 09 must not show up in
  // the result.
  std::string maxFrame = bytes({0x00, 0x00, 0x80, 0x00, 0x34, 0x12, 0x09}) + big;
  std::vector<Case> cases = {
      {"empty payload", bytes({3, 0, 0, 0, 1, 2, 0}), bnet::Cut::Frame, 0x0201, ""},
      {"flag byte not delivered", bytes({8, 0, 0, 0, 0x0C, 3, 0x7F, 4, 'P', '1', '2', '3'}), bnet::Cut::Frame,
       0x030C, bytes({4, 'P', '1', '2', '3'})},
      {"short head", bytes({3, 0, 0, 0, 1, 2}), bnet::Cut::Need, 0, ""},
      {"body not complete", bytes({8, 0, 0, 0, 0x0C, 3, 0, 4, 'P'}), bnet::Cut::Need, 0, ""},
      {"length 2", bytes({2, 0, 0, 0, 1, 2, 0}), bnet::Cut::Bad, 0, ""},
      {"length 0", bytes({0, 0, 0, 0, 1, 2, 0}), bnet::Cut::Bad, 0, ""},
      {"length 8388609", bytes({0x01, 0x00, 0x80, 0x00, 1, 2, 0}), bnet::Cut::Bad, 0, ""},
      {"length 2^32-1", bytes({0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 0}), bnet::Cut::Bad, 0, ""},
      {"length 8388608 waits", bytes({0x00, 0x00, 0x80, 0x00, 1, 2, 0}), bnet::Cut::Need, 0, ""},
      {"length 8388608 whole", maxFrame, bnet::Cut::Frame, 0x1234, big},
  };
  // Taken by reference, as two of the strings hold over eight million bytes.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    bnet::FrameView f;
    ASSERT_EQ(bnet::cut_frame(c.stream, f), c.cut);
    // Without a whole frame there is nothing in the view to compare.
    if (c.cut != bnet::Cut::Frame) continue;
    EXPECT_EQ(f.opcode, c.opcode);
    EXPECT_EQ(f.payload, c.payload);
    // The size covers the four length bytes too, so an empty payload gives 7, not 3.
    EXPECT_EQ(f.size, c.stream.size());
  }
}

// A reader of the stream advances by the size of the frame just cut, here 8, 7 and 10 bytes. The
// lone byte at the end is too short for a head, so it ends the loop and stays for later data.
TEST(Frames, SeveralInOneStreamCutInOrder) {
  std::string stream = bnet::make_frame(1, "a") + bnet::make_frame(2, "") + bnet::make_frame(3, "xyz") + "\x05";
  std::vector<uint16_t> ops;
  std::string_view rest = stream;
  bnet::FrameView f;
  while (bnet::cut_frame(rest, f) == bnet::Cut::Frame) {
    ops.push_back(f.opcode);
    rest.remove_prefix(f.size);
  }
  EXPECT_EQ(ops, (std::vector<uint16_t>{1, 2, 3}));
  EXPECT_EQ(rest, "\x05");
}

// Seven bits go into each byte, lowest first, and the top bit says that more follow. 300 is 2 *
// 128 + 44, so it is written as AC (44 with the top bit set) and then 02. The largest 64-bit value
// needs ten bytes, the tenth holding a single bit.
TEST(Varint, WrittenShortest) {
  struct Case {
    uint64_t v;
    const char* hex;
  };
  for (auto c : std::vector<Case>{{0, "00"},
                                  {127, "7F"},
                                  {128, "80 01"},
                                  {300, "AC 02"},
                                  {400, "90 03"},
                                  {UINT64_MAX, "FF FF FF FF FF FF FF FF FF 01"}}) {
    std::string b;
    bnet::put_varint(b, c.v);
    EXPECT_EQ(hexOf(b), c.hex) << c.v;
    bnet::Reader r = bnet::reader(b);
    // Starts at a value other than the expected 0 of the first case, so a read that stores nothing
    // is noticed.
    uint64_t back = 1;
    EXPECT_TRUE(bnet::read_varint(r, back));
    EXPECT_EQ(back, c.v);
    EXPECT_EQ(r.pos, b.size());
  }
}

// Zigzag keeps small negative numbers short: v becomes 2v when it is not negative and -2v - 1 when
// it is. So -64 turns into 127 and fits one byte, while 64 turns into 128 and needs two.
TEST(Varint, ZigZag) {
  struct Case {
    int64_t v;
    const char* hex;
  };
  for (auto c : std::vector<Case>{{0, "00"},
                                  {-1, "01"},
                                  {1, "02"},
                                  {-2, "03"},
                                  {63, "7E"},
                                  {-64, "7F"},
                                  {64, "80 01"},
                                  {INT64_MAX, "FE FF FF FF FF FF FF FF FF 01"},
                                  {INT64_MIN, "FF FF FF FF FF FF FF FF FF 01"}}) {
    std::string b;
    bnet::put_zigzag(b, c.v);
    EXPECT_EQ(hexOf(b), c.hex) << c.v;
    bnet::Reader r = bnet::reader(b);
    // No case expects 7, so an untouched result cannot pass.
    int64_t back = 7;
    EXPECT_TRUE(bnet::read_zigzag(r, back));
    EXPECT_EQ(back, c.v);
  }
}

// Ten bytes are the limit. Nine of them carry 63 bits, so just the lowest bit of the tenth has a
// place; its other value bits are dropped, but a tenth byte that announces another fails.
TEST(Varint, ReadLimits) {
  struct Case {
    const char* name;
    std::string in;
    bool ok;
    uint64_t value;
  };
  std::vector<Case> cases = {
      {"ten bytes all continued", std::string(10, '\x80'), false, 0},
      {"tenth byte 7F adds only bit 63", std::string(9, '\x80') + "\x7F", true, 1ull << 63},
      {"tenth byte 01", std::string(9, '\xFF') + "\x01", true, UINT64_MAX},
      {"ends after 80 80", bytes({0x80, 0x80}), false, 0},
      {"empty", "", false, 0},
      {"non-shortest form still reads", bytes({0x80, 0x00}), true, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    bnet::Reader r = bnet::reader(c.in);
    uint64_t v = 0;
    EXPECT_EQ(bnet::read_varint(r, v), c.ok);
    EXPECT_EQ(r.bad, !c.ok);
    if (c.ok) {
      EXPECT_EQ(v, c.value);
    }
  }
}

// Short values are read inline and longer ones byte by byte: both must
// agree at the widths where one hands over to the other, whether the value
// ends the bytes or more follow, and every cut-short prefix must fail.
TEST(Varint, WidthBoundariesAndCutPrefixes) {
  // The neighbours 127 and 128, 16383 and 16384, and 2^21 - 1 and 2^21 each sit on both sides of a
  // step to one more byte. 2^63 takes the full ten.
  for (uint64_t v : {uint64_t{0}, uint64_t{1}, uint64_t{127}, uint64_t{128}, uint64_t{255}, uint64_t{16383},
                     uint64_t{16384}, (uint64_t{1} << 21) - 1, uint64_t{1} << 21, uint64_t{1} << 63}) {
    std::string enc;
    bnet::put_varint(enc, v);
    // The tails are themselves varints of one and two bytes, so a read that runs on past the value
    // would change the result or the position.
    for (const std::string& tail : {std::string(), std::string("\x05"), std::string("\x85\x01")}) {
      SCOPED_TRACE(testing::Message() << v << " followed by " << tail.size() << " bytes");
      std::string in = enc + tail;
      bnet::Reader r = bnet::reader(in);
      uint64_t got = 1;
      EXPECT_TRUE(bnet::read_varint(r, got));
      EXPECT_EQ(got, v);
      EXPECT_EQ(r.pos, enc.size());
      EXPECT_FALSE(r.bad);
    }
    // Cutting anywhere before the last byte leaves either nothing or a byte that announces
    // another, so each prefix must fail rather than give a smaller number.
    for (size_t cut = 0; cut < enc.size(); ++cut) {
      SCOPED_TRACE(testing::Message() << v << " cut to " << cut << " bytes");
      std::string in = enc.substr(0, cut);
      bnet::Reader r = bnet::reader(in);
      uint64_t got = 0;
      EXPECT_FALSE(bnet::read_varint(r, got));
      EXPECT_TRUE(r.bad);
    }
  }
  // A reader whose position starts past its size reads nothing.
  std::string one = "\x01\x01";
  // Size 1 and position 2. Working out the bytes left as an unsigned 1 - 2 would wrap to a huge
  // count and let the read through.
  bnet::Reader r{reinterpret_cast<const uint8_t*>(one.data()), 1, 2, false};
  uint64_t got = 0;
  EXPECT_FALSE(bnet::read_varint(r, got));
  EXPECT_TRUE(r.bad);
}

// A string is a varint count followed by its bytes. The count is held against both the maximum and
// the bytes really left, and the target changes only when the read succeeds.
TEST(Strings, ReadCapsAndBounds) {
  struct Case {
    const char* name;
    std::string in;
    size_t max;
    bool ok;
    std::string value;
  };
  std::string sixteen(16, 'a'), seventeen(17, 'b');
  // A hex escape takes in all hex digits after it, so the count and a text starting with a to f
  // stand in separate literals: "\x05abc" would be one escape.
  std::vector<Case> cases = {
      {"exactly the maximum", "\x10" + sixteen, 16, true, sixteen},
      {"one over the maximum with the bytes there", "\x11" + seventeen, 16, false, ""},
      {"count beyond the bytes left", "\x05" "abc", 16, false, ""},
      {"empty string", std::string(1, '\0'), 16, true, ""},
      {"count cut short", "\x80", 16, false, ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    bnet::Reader r = bnet::reader(c.in);
    std::string out = "unchanged";
    EXPECT_EQ(bnet::read_str(r, out, c.max), c.ok);
    EXPECT_EQ(r.bad, !c.ok);
    EXPECT_EQ(out, c.ok ? c.value : "unchanged");
  }
}

// A string read into one that already holds text ends up as exactly the
// bytes read, at every length a record string can have, whether the old
// text was longer, as long or shorter.
TEST(Strings, ReadIntoStringThatHoldsText) {
  // The range passes 128, where the count itself grows from one byte to two.
  for (size_t len = 0; len <= 140; ++len) {
    std::string text;
    // The letters repeat after 26, not after a power of two, so a block copied to the wrong place
    // shows up as wrong text.
    for (size_t i = 0; i < len; ++i) text += static_cast<char>('A' + i % 26);
    std::string in;
    bnet::put_str(in, text, 1000);
    in += "zzzz";  // bytes after the string must not leak into it
    // The old text is empty, half as long, as long, one longer, or longer than any text tried
    // here.
    for (size_t old : {size_t{0}, len / 2, len, len + 1, size_t{200}}) {
      SCOPED_TRACE(testing::Message() << len << " bytes over " << old);
      std::string out(old, '#');
      bnet::Reader r = bnet::reader(in);
      ASSERT_TRUE(bnet::read_str(r, out, 1000));
      EXPECT_EQ(out, text);
      // The text holds no zero byte, so strlen finds the terminator exactly at its end, with
      // nothing of a longer old text in front of it.
      EXPECT_EQ(std::strlen(out.c_str()), len);
      EXPECT_EQ(r.pos, in.size() - 4);
    }
  }
}

// A text is well-formed UTF-8 once read: whatever is not stands as U+FFFD,
// one for each broken-off start of a sequence; bytes that are not a text
// stay as they came.
TEST(Strings, TextsAreReadAsWellFormedUtf8AndBytesAsTheyAre) {
  // U+FFFD as it is written in UTF-8.
  const std::string bad = "\xEF\xBF\xBD";
  struct Case {
    const char* name;
    // The first is sent, the second expected. E1 BA before an x is one proper start cut short and
    // gives one mark, while neither byte of C0 80 can begin or continue a letter there, which
    // gives two.
    std::string in, text;
  } cases[] = {
      {"Vietnamese stays", "Người chơi", "Người chơi"},
      {"a four-byte letter stays", "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80"},
      {"stray continuation bytes", "\x80\xBF" "ab", bad + bad + "ab"},
      {"a lead cut short, then a letter", "\xE1\xBAx", bad + "x"},
      {"a lead at the end", "ab\xC3", "ab" + bad},
      {"an overlong form", "\xC0\x80", bad + bad},
      {"an encoded surrogate", "\xED\xA0\x80", bad + bad + bad},
      {"past U+10FFFF", "\xF4\x90\x80\x80", bad + bad + bad + bad},
      {"leads F5 and FF", "\xF5\xFF", bad + bad},
      {"the first and last letters of each length stay",
       "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
       "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      {"overlong three- and four-byte forms", "\xE0\x9F\xBF\xF0\x8F\xBF\xBF", bad + bad + bad + bad + bad + bad + bad},
      {"a four-byte letter cut short at the end", "ab\xF0\x9F\x98", "ab" + bad},
      {"a broken letter between whole ones", "ờ\xE1\xBBờ", "ờ" + bad + "ờ"},
      // Plain runs are read eight bytes at a time: letters and stray bytes
      // on either side of that step.
      {"letters at the ends of plain runs", "abcdefg\xC3\xA0" "bcdefgh\xE1\xBB\x9D" "12345678",
       "abcdefg\xC3\xA0" "bcdefgh\xE1\xBB\x9D" "12345678"},
      {"stray bytes after plain runs", "abcdefgh\x80" "abcdefg\xFF" "abcdefghijklmnop\xC3",
       "abcdefgh" + bad + "abcdefg" + bad + "abcdefghijklmnop" + bad},
      // From the first byte above 0x7F on, sixteen bytes are checked at
      // once: letters across that step, stray bytes just past it, the last
      // block shorter than sixteen, and the rarer letters after a clean block.
      {"a letter across sixteen bytes", "ờ" + std::string(12, 'a') + "ờx", "ờ" + std::string(12, 'a') + "ờx"},
      {"a letter just past sixteen bytes", "ờ" + std::string(13, 'a') + "àx", "ờ" + std::string(13, 'a') + "àx"},
      {"a lead cut short across sixteen bytes", "ờ" + std::string(12, 'a') + "\xE1\xBBx",
       "ờ" + std::string(12, 'a') + bad + "x"},
      {"a stray byte in a short last block", "ờ" + std::string(20, 'a') + "à\xFF", "ờ" + std::string(20, 'a') + "à" + bad},
      {"a lead at the end of a long text", "ờ" + std::string(13, 'a') + "\xC3", "ờ" + std::string(13, 'a') + bad},
      {"E0, ED and four-byte letters after a clean block", "ờờờờờờ\xE0\xA0\x80\xED\x9F\xBF\xF0\x9F\x98\x80",
       "ờờờờờờ\xE0\xA0\x80\xED\x9F\xBF\xF0\x9F\x98\x80"},
      {"C1 and E0 forms that are not letters, in a long text", "ờờờờờờ\xC1\xBF\xE0\x80\x80",
       "ờờờờờờ" + bad + bad + bad + bad + bad},
      {"a stray byte, then a long plain run and a letter", "\xFF" + std::string(17, 'a') + "\xC3\xA0",
       bad + std::string(17, 'a') + "\xC3\xA0"},
      {"a chat name of stray bytes", std::string(32, '\x9D'), [&] {
         std::string s;
         // The 32 bytes become 96, more than the limit of 64 passed below: the limit applies to
         // the bytes received, not to the repaired text.
         for (int i = 0; i < 32; ++i) s += bad;
         return s;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string in;
    // Writing cuts at 64 bytes, so a new case has to stay within that or its end is silently lost.
    bnet::put_str(in, c.in, 64);
    in += "\x01";
    std::string text = "old", raw;
    bnet::Reader r = bnet::reader(in);
    ASSERT_TRUE(bnet::read_str(r, text, 64));
    EXPECT_EQ(text, c.text);
    // One byte is left unread. The position follows the received length even where the repaired
    // text is longer.
    EXPECT_EQ(r.pos, in.size() - 1);
    // The same bytes through a fresh reader, this time as raw bytes, which must come back without
    // any replacement.
    bnet::Reader b = bnet::reader(in);
    ASSERT_TRUE(bnet::read_bytes(b, raw, 64));
    EXPECT_EQ(raw, c.in);
    // Through a record's fields as well.
    std::string field;
    bnet::Reader f = bnet::reader(in);
    EXPECT_TRUE(bnet::Fields(f).str(field, 64).ok());
    EXPECT_EQ(field, c.text);
  }
}

// Texts of many pieces, each read as it would be alone: wherever the pieces
// fall against the blocks the reader checks at once, the text comes out the
// same. A piece that ends in a broken lead is followed by a plain letter,
// which no lead takes.
TEST(Strings, TextsOfManyPiecesReadAsTheirPieces) {
  const std::string bad = "\xEF\xBF\xBD";
  struct Piece {
    std::string in, text;
    // Set for a piece that ends in an unfinished letter. Without the plain letter added after it,
    // C3 followed by the piece 80 would join into one whole letter, and the expected text would no
    // longer be the sum of the pieces.
    bool brokenEnd = false;
  };
  const Piece pieces[] = {{"a", "a"},
                          {"xin ", "xin "},
                          {"à", "à"},
                          {"ờ", "ờ"},
                          {"\xE0\xA0\x80", "\xE0\xA0\x80"},
                          {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                          {"\x80", bad},
                          {"\xC0\x80", bad + bad},
                          {"\xED\xA0\x80", bad + bad + bad},
                          {"\xFF", bad},
                          {"\xE1\xBB", bad, true},
                          {"\xC3", bad, true}};
  // A fixed seed gives the same texts in each run, so a failing round can be repeated.
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t below) {
    // Unsigned arithmetic wraps at 32 bits by definition, which the generator relies on.
    seed = seed * 1103515245u + 12345u;
    // The lowest bits of such a generator repeat after very few steps, so they are shifted out
    // before the remainder is taken. The bound must not be 0.
    return (seed >> 8) % below;
  };
  for (int round = 0; round < 2000; ++round) {
    std::string in, text;
    // Between 1 and 30 pieces of at most 4 bytes: 120 bytes at the longest, well under the limit
    // of 1000, so writing cuts nothing.
    const size_t count = 1 + next(30);
    for (size_t k = 0; k < count; ++k) {
      const Piece& piece = pieces[next(std::size(pieces))];
      in += piece.in;
      text += piece.text;
      if (piece.brokenEnd) {
        in += "b";
        text += "b";
      }
    }
    std::string frame, out;
    bnet::put_str(frame, in, 1000);
    bnet::Reader r = bnet::reader(frame);
    ASSERT_TRUE(bnet::read_str(r, out, 1000));
    ASSERT_EQ(out, text) << hexOf(in);
  }
}

// A text over the maximum is shortened, not refused, and the count written is that of the
// shortened text: 16 for the 20 letters here.
TEST(Strings, WriteCutsToMaximum) {
  std::string b;
  bnet::put_str(b, std::string(20, 'z'), 16);
  EXPECT_EQ(b, "\x10" + std::string(16, 'z'));
  b.clear();
  bnet::put_str(b, std::string(200, 'p'), 128);
  EXPECT_EQ(b.substr(0, 2), bytes({0x80, 0x01}));
  // Two count bytes, since 128 no longer fits seven bits, and 128 letters.
  EXPECT_EQ(b.size(), 130u);
}

// A list element takes at least one byte, so a count larger than the bytes left cannot be true and
// is refused before any element is read. That is why 50 fails with 10 bytes left although the
// maximum is 100, while 3 with exactly 3 left passes.
TEST(Lists, CountChecks) {
  struct Case {
    const char* name;
    std::string in;
    uint64_t max;
    bool ok;
    uint64_t count;
  };
  std::vector<Case> cases = {
      {"count above maximum though elements fit", "\x03" "abc", 2, false, 0},
      {"count zero", std::string(1, '\0'), 8, true, 0},
      {"count 50 with 10 bytes left", "\x32" + std::string(10, 'x'), 100, false, 0},
      {"count equal to bytes left", "\x03" "abc", 8, true, 3},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    bnet::Reader r = bnet::reader(c.in);
    uint64_t n = 0;
    EXPECT_EQ(bnet::read_len(r, n, c.max), c.ok);
    EXPECT_EQ(r.bad, !c.ok);
    if (c.ok) {
      EXPECT_EQ(n, c.count);
      EXPECT_EQ(r.pos, 1u);  // just after the count
    }
  }
}

// Fixed-width numbers are stored low byte first and without padding between them: 2 + 4 + 8 bytes.
// Negative ones are in two's complement, so -2 is FE FF FF FF.
TEST(Fixed, LittleEndianAndCutShort) {
  std::string b;
  bnet::put_fixed(b, uint16_t(0x1234));
  bnet::put_fixed(b, int32_t(-2));
  bnet::put_fixed(b, uint64_t(0x0102030405060708));
  EXPECT_EQ(hexOf(b), "34 12 FE FF FF FF 08 07 06 05 04 03 02 01");
  bnet::Reader r = bnet::reader(b);
  uint16_t a = 0;
  int32_t m = 0;
  uint64_t w = 0;
  EXPECT_TRUE(bnet::read_fixed(r, a) && bnet::read_fixed(r, m) && bnet::read_fixed(r, w));
  EXPECT_EQ(a, 0x1234);
  EXPECT_EQ(m, -2);
  EXPECT_EQ(w, 0x0102030405060708u);

  bnet::Reader one = bnet::reader("\x01");
  EXPECT_FALSE(bnet::read_fixed(one, a));
  EXPECT_TRUE(one.bad);
  // The single byte is not used up by the failed read.
  EXPECT_EQ(one.pos, 0u);
}

// A record of the common shape: string (max 16), u16, nested record
// {varint}, list of up to 4 strings (max 8). Defaults: "", 0, 0, {}.
struct Sample {
  std::string name;
  uint16_t level = 0;
  uint64_t inner = 0;
  std::vector<std::string> tags;
};

// Reads the nested record for sub(). It takes the one field it knows and still succeeds when more
// bytes follow.
bool readInner(uint64_t& inner, bnet::Reader& r) { return bnet::Fields(r).varint(inner).ok(); }

// Through the record-reading steps every production reader uses.
bool readSample(bnet::Reader& r, Sample& s) {
  // The order of the calls is the order of the bytes, so fields cannot be swapped here without
  // changing the format. The last call allows 4 strings of up to 8 bytes.
  return bnet::Fields(r).str(s.name, 16).fixed(s.level).sub(s.inner, readInner).strs(s.tags, 4, 8).ok();
}

// A record may end between two fields, and the fields after that keep their defaults. Ending
// inside a field is an error, though the fields read before it keep their values.
TEST(Records, OptionalTailAndCutFields) {
  struct Case {
    const char* name;
    std::string payload;
    bool ok;
    std::string nameField;
    uint16_t level;
    uint64_t inner;
    size_t tags;
  };
  // In the case with extra bytes, 5 0 is the level, 2 the nested length, 2A the inner value 42 and
  // EE the byte skipped; the list of one string "x" then starts at the right place.
  std::vector<Case> cases = {
      {"empty payload is all defaults", "", true, "", 0, 0, 0},
      {"ends after the first string", "\x02hi", true, "hi", 0, 0, 0},
      {"u16 with one byte left fails", "\x02hi\x05", false, "hi", 0, 0, 0},
      {"nested record extra bytes skipped", "\x02hi" + bytes({5, 0, 2, 0x2A, 0xEE, 1, 1, 'x'}), true, "hi",
       5, 42, 1},
      {"nested count past the end", "\x02hi" + bytes({5, 0, 9, 0x2A}), false, "hi", 5, 0, 0},
      {"error inside nested record", "\x02hi" + bytes({5, 0, 1, 0x80}), false, "hi", 5, 0, 0},
      {"list element cut short", "\x02hi" + bytes({5, 0, 1, 0x2A, 2, 1, 'x', 5, 'y'}), false, "hi", 5, 42, 2},
      {"trailing bytes ignored", "\x02hi" + bytes({5, 0, 1, 0x2A, 0, 0xFF, 0xFF}), true, "hi", 5, 42, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sample s;
    bnet::Reader r = bnet::reader(c.payload);
    EXPECT_EQ(readSample(r, s), c.ok);
    EXPECT_EQ(s.name, c.nameField);
    EXPECT_EQ(s.level, c.level);
    EXPECT_EQ(s.inner, c.inner);
    // Where the second string is cut short the list still has 2 entries, so after a failed read
    // its size does not say how many strings are good.
    EXPECT_EQ(s.tags.size(), c.tags);
  }
}

// Taking out a nested record moves the parent past all of it at once, here from 0 to 4, whether or
// not the nested reader is ever used. The parent's next byte is therefore 09.
TEST(Records, NestedRecordLeavesParentAfterItsBytes) {
  std::string p = bytes({3, 0x7F, 0x01, 0x02, 0x09});
  bnet::Reader r = bnet::reader(p);
  bnet::Reader sub;
  ASSERT_TRUE(bnet::read_sub(r, sub));
  EXPECT_EQ(sub.size, 3u);
  EXPECT_EQ(r.pos, 4u);
  uint8_t b = 0;
  EXPECT_TRUE(bnet::read_byte(r, b));
  EXPECT_EQ(b, 9);
  EXPECT_FALSE(bnet::read_byte(r, b));
}

// A middle optional field: a presence byte, then the value at once.
TEST(Records, MiddleOptionalField) {
  struct Case {
    const char* name;
    std::string payload;
    bool ok;
    // Stored as zigzag, so the byte 3 stands for -2 and 4 for 2. The presence mark is a plain
    // byte: read as a varint, 80 would have swallowed the 4 after it.
    std::optional<int64_t> value;
    // The byte behind the optional field shows that the read stopped in the right place. It stays
    // 0 where the record has already ended.
    uint8_t after;
  };
  std::vector<Case> cases = {
      {"absent", bytes({0, 7}), true, std::nullopt, 7},
      {"present", bytes({1, 3, 7}), true, -2, 7},
      {"any non-zero presence byte", bytes({0x80, 4}), true, 2, 0},
      {"announced, then the record ends", bytes({1}), false, 0, 0},
      {"empty record", "", true, std::nullopt, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<int64_t> v;
    uint8_t after = 0;
    bnet::Reader r = bnet::reader(c.payload);
    EXPECT_EQ(bnet::Fields(r).opt_zigzag(v).byte(after).ok(), c.ok);
    // After a failure neither value is part of what is checked.
    if (!c.ok) continue;
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(after, c.after);
  }
}

}  // namespace
