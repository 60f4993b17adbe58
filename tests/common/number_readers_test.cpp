// The saturating readers of numbers from outside: JSON members and the
// leading integers of a text.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json_num.h"
#include "text_num.h"

namespace {

// The ends of the two signed types, where numbers out of range must stop instead of wrapping.
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max(), kI64Min = std::numeric_limits<int64_t>::min();
constexpr int32_t kI32Max = std::numeric_limits<int32_t>::max(), kI32Min = std::numeric_limits<int32_t>::min();

// 9223372036854775808 is parsed as an unsigned integer; read as signed it would wrap to a negative
// number, so it must be looked at as unsigned first. A negative number gives 0 in the unsigned
// reader, fractions are cut toward zero (-2.9 gives -2), and text, null and booleans give the
// default 7.
TEST(NumberReaders, JsonNumbersSaturateAndReadUnsignedFirst) {
  struct Case {
    const char* text;
    int64_t i64;
    int32_t i32;
    uint64_t u64;
  } cases[] = {
      {"1e300", kI64Max, kI32Max, std::numeric_limits<uint64_t>::max()},
      {"-1e300", kI64Min, kI32Min, 0},
      {"9223372036854775808", kI64Max, kI32Max, uint64_t{1} << 63},
      {"18446744073709551615", kI64Max, kI32Max, std::numeric_limits<uint64_t>::max()},
      {"-9223372036854775809.0", kI64Min, kI32Min, 0},
      {"3e9", 3000000000, kI32Max, 3000000000},
      {"0.5", 0, 0, 0},
      {"-1", -1, -1, 0},
      {"-2.9", -2, -2, 0},
      {"\"12\"", 7, 7, 7},
      {"null", 7, 7, 7},
      {"true", 7, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const json v = json::parse(c.text);
    EXPECT_EQ(jsonnum::numI64(v, 7), c.i64);
    EXPECT_EQ(jsonnum::numI(v, 7), c.i32);
    EXPECT_EQ(jsonnum::numU64(v, 7), c.u64);
    // The same value read as a member of an object must come out as it does when read directly,
    // defaults included.
    const json obj{{"k", v}};
    EXPECT_EQ(jsonnum::atI64(obj, "k", 7), c.i64);
    EXPECT_EQ(jsonnum::atI(obj, "k", 7), c.i32);
  }
  // An array has no member "k", and the `at` readers answer that with the default where the
  // `value` readers below throw.
  EXPECT_EQ(jsonnum::atI(json::array(), "k", 7), 7);
  // The arguments after the value are the default, the low end and the high end: 1e300 stops at
  // 380 and -5 at 0.
  EXPECT_EQ(jsonnum::numIn(json(1e300), 0, 0, 380), 380);
  EXPECT_EQ(jsonnum::numIn(json(-5), 0, 0, 380), 0);
}

// `value` keeps the library's type error for a member of another kind, so a
// malformed event still ends in the dispatcher's guard, but numbers saturate.
TEST(NumberReaders, ValueReadsLikeTheLibraryButSaturates) {
  EXPECT_EQ(jsonnum::valueI(json{{"count", 1e300}}, "count", 0), kI32Max);
  EXPECT_EQ(jsonnum::valueI64(json::parse(R"({"secs":9223372036854775808})"), "secs", 0), kI64Max);
  EXPECT_EQ(jsonnum::valueI(json::object(), "count", 4), 4);
  // A boolean counts as a number here, true giving 1, as in the library; the readers tested above
  // give their default for it.
  EXPECT_EQ(jsonnum::valueI(json{{"count", true}}, "count", 0), 1);
  EXPECT_THROW(jsonnum::valueI(json{{"count", "x"}}, "count", 0), json::type_error);
  EXPECT_THROW(jsonnum::valueI(json::array(), "count", 0), json::type_error);
}

// No reader hands NaN or an infinity on, whether it came parsed or was put
// in the value by a decoder of the binary link.
TEST(NumberReaders, FloatsAreNeverNaNNorInfinite) {
  // JSON text has no way to write these two, so they are put into the values directly.
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  constexpr float kFMax = std::numeric_limits<float>::max();
  struct Case {
    json v;
    float f;
    double d;
  } cases[] = {
      {json(inf), kFMax, std::numeric_limits<double>::max()},
      {json(-inf), -kFMax, -std::numeric_limits<double>::max()},
      {json(nan), 7, 7},
      {json::parse("1e300"), kFMax, 1e300},
      {json(2.5), 2.5f, 2.5},
      {json("3"), 7, 7},
  };
  // An infinity has a sign and goes to the largest finite number on its side; NaN has no side and
  // becomes the default 7. 1e300 fits a double but not a float, so just the float result is cut.
  for (const Case& c : cases) {
    // The library dumps NaN and the infinities as "null", so the first three cases look alike in a
    // failure message.
    SCOPED_TRACE(c.v.dump());
    EXPECT_EQ(jsonnum::numF(c.v, 7), c.f);
    EXPECT_EQ(jsonnum::numD(c.v, 7), c.d);
    EXPECT_EQ(jsonnum::atF(json{{"k", c.v}}, "k", 7), c.f);
  }
  // The readers for one kind follow the same rule: NaN gives the default 3, while the infinities
  // stop at the ends of the kind's own range.
  EXPECT_EQ(jsonnum::cellF(json(nan), 3), 3);
  EXPECT_EQ(jsonnum::pxF(json(inf), 0), jsonnum::range::kMapPx + jsonnum::range::kPxMargin);
  EXPECT_EQ(jsonnum::seconds(json(-inf), 1), 0);
}

// One flag for every reply: a bool as it stands, a number by whether it is
// zero, anything else (text, null, NaN, a missing member) the default.
TEST(NumberReaders, OneFlagWithOneMeaning) {
  const json o = json::parse(R"({"t":true,"f":false,"one":1,"zero":0,"half":0.5,"s":"true","n":null})");
  EXPECT_TRUE(jsonnum::flag(o, "t", false));
  EXPECT_FALSE(jsonnum::flag(o, "f", true));
  EXPECT_TRUE(jsonnum::flag(o, "one", false));
  EXPECT_FALSE(jsonnum::flag(o, "zero", true));
  EXPECT_TRUE(jsonnum::flag(o, "half", false));
  // Both defaults are tried for each key, so a reader that ignored the default and gave a fixed
  // answer would fail one of the two checks.
  for (const char* key : {"s", "n", "absent"}) {
    EXPECT_FALSE(jsonnum::flag(o, key, false)) << key;
    EXPECT_TRUE(jsonnum::flag(o, key, true)) << key;
  }
  EXPECT_TRUE(jsonnum::flag(json{{"k", std::numeric_limits<double>::quiet_NaN()}}, "k", true));
  EXPECT_TRUE(jsonnum::flag(json::array({1}), "k", true));
  // `at` hands back null for a member it cannot find, even in an array, so calls can be nested
  // without checking the kind first.
  EXPECT_TRUE(jsonnum::at(json::array({1}), "k").is_null());
}

// Each kind of value is held to the range in which the game can use it.
TEST(NumberReaders, KindsHoldTheirRanges) {
  using namespace jsonnum;
  EXPECT_EQ(cell(json(1e300), 0), range::kCells);
  // A cell may go down to -1, while a count of cells, checked below with -3, stops at 0.
  EXPECT_EQ(cell(json(-1e300), 0), -1);
  EXPECT_EQ(cell(json(12), 0), 12);
  EXPECT_EQ(cells(json(-3), 1), 0);
  EXPECT_EQ(cells(json(50000), 1), range::kCells);
  EXPECT_EQ(px(json(-1e9), 0), -range::kPxMargin);
  EXPECT_EQ(ms(json(1e300), 0), range::kDayMs);
  // A number below the range gives the low end 0, not the default 9. The default is for what is no
  // number, such as the text in the next check.
  EXPECT_EQ(ms(json(-5), 9), 0);
  EXPECT_EQ(ms(json("x"), 9), 9);
  EXPECT_EQ(within(json(5000), 0, 0, 1000), 1000);
  // NaN compares false with both ends, so a plain clamp could let it through; the default 0.5 has
  // to come back.
  EXPECT_EQ(withinF(json(std::numeric_limits<double>::quiet_NaN()), 0.5f, 0, 1), 0.5f);
  EXPECT_EQ(speed(json(1e300), 0), range::kSpeedPx);
  EXPECT_EQ(speed(json(-40), 7), 0);
  EXPECT_EQ(speed(json(250.5), 0), 250.5f);
  EXPECT_EQ(viewCells(json(1e300), 1), range::kViewCols);
  EXPECT_EQ(viewCells(json(-2), 1), 0);
  EXPECT_EQ(viewCells(json(3), 1), 3);
}

TEST(NumberReaders, SumsAndProductsStickAtTheEnds) {
  EXPECT_EQ(jsonnum::addSat(kI64Max, 1), kI64Max);
  EXPECT_EQ(jsonnum::addSat(kI64Min, -1), kI64Min);
  EXPECT_EQ(jsonnum::subSat(kI64Min, 5), kI64Min);
  // 5 minus the lowest value is 5 + 2^63, which is past the top. Negating the lowest value first
  // would itself overflow, so the subtraction cannot be done as an addition of the negative.
  EXPECT_EQ(jsonnum::subSat(5, kI64Min), kI64Max);
  EXPECT_EQ(jsonnum::mulSat(kI64Max, 100), kI64Max);
  EXPECT_EQ(jsonnum::mulSat(kI64Min, 5), kI64Min);
  EXPECT_EQ(jsonnum::mulSat(-3, 4), -12);
  EXPECT_EQ(jsonnum::toI32(kI64Min), kI32Min);
}

// `end` is the index after the last digit, with blanks and sign counted: "   12" gives 5. With no
// digit it is 0, even for " -". Too many digits are still all passed over, so the 23-digit text
// gives 23.
TEST(NumberReaders, LeadingIntegerOfAText) {
  struct Case {
    const char* text;
    int64_t value;
    // `digits` tells a real 0 from no number at all. `fits` tells the true maximum from one cut
    // down to it: the texts ending in 807 and 808 give the same value and differ here.
    bool digits, fits;
    size_t end;
  } cases[] = {
      {"200 OK", 200, true, true, 3},
      {"   12", 12, true, true, 5},
      {"-7x", -7, true, true, 2},
      {"+3", 3, true, true, 2},
      {"abc", 0, false, true, 0},
      {"", 0, false, true, 0},
      {" -", 0, false, true, 0},
      {"9223372036854775807", kI64Max, true, true, 19},
      {"9223372036854775808", kI64Max, true, false, 19},
      {"-9223372036854775808", kI64Min, true, true, 20},
      {"-9223372036854775809", kI64Min, true, false, 20},
      {"99999999999999999999999", kI64Max, true, false, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const textnum::Lead l = textnum::leadI64(c.text);
    EXPECT_EQ(l.value, c.value);
    EXPECT_EQ(l.digits, c.digits);
    EXPECT_EQ(l.fits, c.fits);
    EXPECT_EQ(l.end, c.end);
  }
  // 4294967496 is 2^32 + 200, so keeping the low 32 bits would give a harmless-looking 200; the
  // reader must give the maximum.
  EXPECT_EQ(textnum::atoI("4294967496"), kI32Max);
  EXPECT_EQ(textnum::atoI("-4294967496"), kI32Min);
}

// Reading stops at the first thing that is no number: "7 x 9" gives one value and the 9 is not
// reached. 4294967296 is 2^32, which would become 0 if cut to 32 bits, and must saturate instead.
TEST(NumberReaders, IntegersOfATextAsScanfReadsThem) {
  struct Case {
    const char* text;
    int got;
    std::vector<int32_t> values;
  } cases[] = {
      {"0 1 1\n", 3, {0, 1, 1}},
      {"30 0", 2, {30, 0}},
      {"12-3", 2, {12, -3}},  // a sign ends the number before it
      {"4294967296 1", 2, {kI32Max, 1}},
      {" -99999999999\t7", 2, {kI32Min, 7}},
      {"7 x 9", 1, {7}},
      {"- 1", 0, {}},
      {"abc", 0, {}},
      {"", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No case contains -5, so a slot that still holds it was not written.
    int32_t out[3] = {-5, -5, -5};
    ASSERT_EQ(textnum::scanI(c.text, 3, out), c.got);
    for (int i = 0; i < c.got; ++i) EXPECT_EQ(out[i], c.values[static_cast<size_t>(i)]) << i;
    if (c.got < 3) {
      EXPECT_EQ(out[c.got], -5) << "nothing past the last number";
    }
  }
  // The array has room for just the two numbers asked for; a third one stored would land past its
  // end.
  int32_t two[2];
  EXPECT_EQ(textnum::scanI("1 2 3", 2, two), 2) << "no more than asked";
}

// Blanks may stand before either number but not before the separator: " 7/ -3" is read and "12 /5"
// is not. 4294967297 is 2^32 + 1 and must give the maximum, not 1.
TEST(NumberReaders, TwoIntegersJoinedAsScanfReadsThem) {
  struct Case {
    const char* text;
    bool read;
    int32_t a, b;
  } cases[] = {
      {"12/5", true, 12, 5},          {" 7/ -3", true, 7, -3},  {"4294967297/5", true, kI32Max, 5},
      {"1/-99999999999", true, 1, kI32Min}, {"12 /5", false, 0, 0}, {"12/", false, 0, 0},
      {"/5", false, 0, 0},            {"12", false, 0, 0},      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    // After a failed read both must still be 0, even for "12/", whose first number is good by
    // itself.
    int32_t a = 0, b = 0;
    EXPECT_EQ(textnum::pairI(c.text, '/', a, b), c.read) << c.text;
    EXPECT_EQ(a, c.a) << c.text;
    EXPECT_EQ(b, c.b) << c.text;
  }
}

// A kept record's lists are cut at every depth; what is shorter, and every
// other member, copies as sent.
TEST(NumberReaders, HeldCopyCutsEveryListAndKeepsTheRest) {
  const json ordinary = json::parse(R"({"a":[1,2],"b":{"c":["x"],"d":null},"e":"t"})");
  // No list here is longer than 2, so the copy must equal the original, null and text members
  // included.
  EXPECT_EQ(jsonnum::heldCopy(ordinary, 2), ordinary);
  // With a limit of 2 the list under "c" first loses its 5, and then the list inside it loses its
  // 3: [[1,2,3],4,5] becomes [[1,2],4]. The number under "e" is no list and is not cut, although
  // it is above the limit.
  const json held = jsonnum::heldCopy(json::parse(R"({"a":[1,2,3],"b":{"c":[[1,2,3],4,5]},"e":5})"), 2);
  EXPECT_EQ(held, json::parse(R"({"a":[1,2],"b":{"c":[[1,2],4]},"e":5})"));
  EXPECT_EQ(jsonnum::heldCopy(json::array({1, 2, 3}), 0), json::array());
}

}  // namespace
