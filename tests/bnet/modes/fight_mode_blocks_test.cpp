// The survival, dark-hero, time-bomb, seal, captain, hedgehog, NPC-captain
// and zombie blocks from their bytes, through the mode dispatcher.
#include <gtest/gtest.h>

#include <string>

#include "bnet/modes/modes.h"
#include "bnet/hex.h"

namespace {

// Each case pairs an opcode and a hex record with the JSON text that bnet::mode_view must return
// for it. Records may end between fields, leaving defaults, but a set flag whose value is missing,
// a count past its limit or a string longer than the bytes left makes the whole view null. Limits
// are probed by padding a list with empty rows. Two further tests cover the zombie player bytes,
// which change an existing player object, and the rule that translators leave other opcodes alone.
// The cases hold plain pointers, so built-up hex and JSON strings must outlive the call that
// checks them.
struct ModesOneCase {
  uint16_t op;
  const char* hex;
  const char* want;  // JSON text, "null" for a bad record
};

// Returns hex text with a space before each byte, so it can be joined straight onto a hex head and
// decoded later in one go.
std::string rep(const char* hexByte, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += std::string(" ") + hexByte;
  return s;
}

// Compared as text: an integer where a float belongs (or the other way)
// compares equal as JSON values but is a different number kind on the wire.
void expectViews(const std::vector<ModesOneCase>& cases) {
  for (const ModesOneCase& c : cases)
    EXPECT_EQ(bnet::mode_view(c.op, unhex(c.hex)).dump(), json::parse(c.want).dump())
        << std::hex << c.op << ": " << c.hex;
}

// Serves both a record with no bytes and one whose six leading fields are all zero, since the two
// must look the same.
const char* kSurvEmpty = R"({"surv":1,"left":0,"k":{},"d":{},"rv":{},"pr":[],"lead":null,"kl":[]})";

TEST(ModesOne, SurvivalBlocks) {
  // Hex 11 is 17 entries in the first list, and the 07 in kl7 follows six zero fields to reach the
  // last list. Both fill their count with real bytes, so only the limit can refuse them.
  const std::string k17 = "00 11" + rep("00", 17), kl7 = "00 00 00 00 00 00 07" + rep("00", 7);
  // An empty row yields the key "" with 0, and a repeated id keeps the later count. In the long
  // record 09 is zigzag -5, and F4 03 is 250 hundredths, shown as 2.5.
  expectViews({
      {0x2100, "", kSurvEmpty},
      {0x2100, "14", R"({"surv":1,"left":10,"k":{},"d":{},"rv":{},"pr":[],"lead":null,"kl":[]})"},
      {0x2100, "00 00 00 00 00 01 03", R"({"surv":1,"left":0,"k":{},"d":{},"rv":{},"pr":[],"lead":3,"kl":[]})"},
      {0x2100, "00 00 00 00 00 00", kSurvEmpty},
      {0x2100, "00 00 00 00 00 01", "null"},  // a lead flag without its byte
      {0x2100, k17.c_str(), "null"},
      {0x2100, kl7.c_str(), "null"},
      {0x2100, "00 05 00 00 00 00", "null"},  // five entries, four bytes
      {0x2100, "00 01 00", R"({"surv":1,"left":0,"k":{"":0},"d":{},"rv":{},"pr":[],"lead":null,"kl":[]})"},
      {0x2100, "00 02 03 01 61 02 03 01 61 04",
       R"({"surv":1,"left":0,"k":{"a":2},"d":{},"rv":{},"pr":[],"lead":null,"kl":[]})"},
      {0x2100, "00 00 01 03 01 62 09 01 06 01 61 02 03 F4 03 02 01 61 01 62 00 01 07 07 01 61 01 62 02 00",
       R"({"surv":1,"left":0,"k":{},"d":{"b":-5},"rv":{"a":[2,3,2.5]},"pr":["a","b"],"lead":null,
           "kl":[[7,"a","b",1,0]]})"},
  });
}

TEST(ModesOne, DarkHeroBlocks) {
  // Five leading bytes cover the clock, an empty npc, two clear flags and the set flag for res;
  // the sixth is the string length, one over or exactly at the limit of eight.
  const std::string res9 = "00 00 00 00 01 09" + rep("61", 9), res8 = "00 00 00 00 01 08" + rep("61", 8);
  // The survival members are present but empty although these records go straight from the clock
  // to the npc string. The text ends in a comma, so it is valid JSON only with one of the tails
  // below.
  const std::string head = R"({"surv":1,"dh":1,"left":0,"k":{},"d":{},"rv":{},"pr":[],"lead":null,"kl":[],)";
  const std::string empty = head + R"("npc":"","key":null,"drop":null,"res":null})";
  const std::string drop = head + R"("npc":"","key":null,"drop":[5,0],"res":null})";
  const std::string key = R"({"surv":1,"dh":1,"left":7,"k":{},"d":{},"rv":{},"pr":[],"lead":null,"kl":[],)"
                          R"("npc":"n","key":"","drop":null,"res":"aaaaaaaa"})";
  // The flag after the npc name is set and followed by a zero length, so key must be "" and not
  // null: a present but empty string differs from an absent one.
  const std::string keyHex = "0E 01 6E 01 00 00 01 08" + rep("61", 8);
  expectViews({
      {0x2150, "", empty.c_str()},
      {0x2150, res9.c_str(), "null"},
      {0x2150, "00 00 00 01 01 05", drop.c_str()},
      {0x2150, keyHex.c_str(), key.c_str()},
  });
  EXPECT_EQ(bnet::mode_view(0x2150, unhex(res8))["res"], "aaaaaaaa");
}

TEST(ModesOne, TimeBombBlocks) {
  const std::string ph9 = "09" + rep("61", 9);
  // In the third case the flag 01 with length 00 makes cur an empty string, and the closing 01 is
  // zigzag -1 for e. A set bx flag with an empty row gives [0,0], not null.
  expectViews({
      {0x2110, "", R"({"tb":1,"ph":"","cur":null,"h":null,"e":0,"np":0,"nb":0,"bx":null})"},
      {0x2110, "04 73 70 69 6E", R"({"tb":1,"ph":"spin","cur":null,"h":null,"e":0,"np":0,"nb":0,"bx":null})"},
      {0x2110, "04 73 70 69 6E 01 00 00 01",
       R"({"tb":1,"ph":"spin","cur":"","h":null,"e":-1,"np":0,"nb":0,"bx":null})"},
      {0x2110, ph9.c_str(), "null"},
      {0x2110, "00 00 01 01 61 00 04 06 01 00", R"({"tb":1,"ph":"","cur":null,"h":"a","e":0,"np":2,"nb":3,"bx":[0,0]})"},
      {0x2110, "00 00 01 01", "null"},  // a holder longer than the bytes left
  });
}

TEST(ModesOne, SealBlocks) {
  // Eight zeros step over every field before the nukes, and hex 21 is 33 entries, one more than
  // the padding of 32 would be.
  const std::string nukes33 = "00 00 00 00 00 00 00 00 21" + rep("00", 33);
  // The cd values are tenths: 1E is 30, zigzag 15, so 1.5, and 54 gives 4.2; a third one is
  // refused. The cdm pair is the same in each view with no byte for it in these records. In a nuke
  // row both numbers are plain, and a missing r is 0.
  expectViews({
      {0x21E0, "", R"({"seal":1,"sid":null,"hp":0,"mx":0,"left":0,"cd":[],"cdm":[10.0,6.0],"tr":0,"a":"",)"
                   R"("inv":false,"nukes":[],"scores":{}})"},
      {0x21E0, "00 00 00 00 02 1E 54", R"({"seal":1,"sid":null,"hp":0,"mx":0,"left":0,"cd":[1.5,4.2],)"
                                       R"("cdm":[10.0,6.0],"tr":0,"a":"","inv":false,"nukes":[],"scores":{}})"},
      {0x21E0, "00 00 00 00 03 02 02 02", "null"},
      {0x21E0, nukes33.c_str(), "null"},
      {0x21E0, "01 01 61 0A 14 3C 00 02 00 01", R"({"seal":1,"sid":"a","hp":5,"mx":10,"left":30,"cd":[],)"
                                                R"("cdm":[10.0,6.0],"tr":1,"a":"","inv":true,"nukes":[],"scores":{}})"},
      {0x21E0, "01 00 00 00 00 00 00 04 72 6F 6C 6C 00 02 01 04 02 05 06 01 03 01 61 06",
       R"({"seal":1,"sid":"","hp":0,"mx":0,"left":0,"cd":[],"cdm":[10.0,6.0],"tr":0,"a":"roll","inv":false,)"
       R"("nukes":[{"c":4,"r":0},{"c":5,"r":6}],"scores":{"a":3}})"},
  });
}

TEST(ModesOne, CaptainAndHedgehogBlocks) {
  const std::string caps9 = "09" + rep("00", 9), h16 = "10" + rep("00", 16), h17 = "11" + rep("00", 17);
  // The six hedgehog lists follow one another without flags, so a zero count is needed to step
  // over rb and reach st.
  expectViews({
      {0x2130, "", R"({"capt":1,"caps":[],"popped":null})"},
      {0x2130, "02 01 61 01 62 01 00", R"({"capt":1,"caps":["a","b"],"popped":""})"},
      {0x2130, caps9.c_str(), "null"},
      {0x2120, "", R"({"hg":1,"h":[],"rb":[],"st":[],"sp":[],"fk":[],"wh":[]})"},
      {0x2120, "01 01 61 00 01 01 62", R"({"hg":1,"h":["a"],"rb":[],"st":["b"],"sp":[],"fk":[],"wh":[]})"},
      {0x2120, h17.c_str(), "null"},
      {0x2120, "00 00 00 00 00 01 11", "null"},  // a 17-byte id in the last list
  });
  json h = bnet::mode_view(0x2120, unhex(h16));
  ASSERT_TRUE(h.is_object());
  // Sixteen zero lengths are sixteen real, empty ids; they must be kept and not skipped.
  EXPECT_EQ(h["h"], json(std::vector<std::string>(16)));
}

TEST(ModesOne, NpcCaptainBlocks) {
  // This part has no opening brace or left member, so the views below add both around it.
  const std::string survPart = R"("surv":1,"k":{},"d":{},"rv":{},"pr":[],"lead":null,"kl":[])";
  const std::string empty = "{" + survPart + R"(,"left":0,"ncap":1,"npc":[],"st":[]})";
  const std::string undecided = "{" + survPart + R"(,"left":0,"ncap":1,"npc":[],"st":[],"win":null,"rw":{}})";
  const std::string decided = "{" + survPart + R"(,"left":10,"ncap":1,"npc":["a","b"],"st":[0,1],"win":1,"rw":{"a":1}})";
  // The first byte is the length of an embedded survival block: hex 13 is 19 bytes, made of the
  // clock, the count 17 and 17 empty rows. The inner list over its limit spoils the outer record
  // too.
  const std::string kills17 = "13 00 11" + rep("00", 17);
  // After the survival block come the npc list, the team states, an over flag, then a win flag
  // with its value and the rewards. While over is 0 the win and rw members stay out of the view,
  // even if their bytes are there; with over set and no winner, win is null.
  expectViews({
      {0x2140, "", empty.c_str()},
      {0x2140, kills17.c_str(), "null"},
      {0x2140, "00 00 00 01 00", undecided.c_str()},
      {0x2140, "00 00 00 00 01 01 01 03 01 61 02", empty.c_str()},  // not over: no decision
      {0x2140, "00 00 00 01 01", "null"},
      {0x2140, "00 03 00 00 00", "null"},
      {0x2140, "00 00 03 00 00 00", "null"},  // three teams
      {0x2140, "01 14 02 01 61 01 62 02 00 01 01 01 01 01 03 01 61 02", decided.c_str()},
  });
}

TEST(ModesOne, ZombieBlocks) {
  const std::string zs16 = "00 10" + rep("00", 16), zs17 = "00 11" + rep("00", 17);
  // The row length 0C is 12: the id takes two bytes, the inner length one and the text nine. bo8
  // shortens both lengths together, so only the text limit separates the two.
  const std::string bo9 = "00 00 00 00 01 0C 01 61 09" + rep("67", 9);
  const std::string bo8 = "00 00 00 00 01 0B 01 61 08" + rep("67", 8);
  const char* empty = R"({"zomb":1,"left":0,"zs":{},"zi":{},"st":[],"bo":{},"nh":0,"bc":{}})";
  // Sixteen empty zs rows share the id "" and leave a single key. The zs values are plain, so 02
  // stays 2, while zi holds signed tenths: 31 is 49, zigzag -25, so -2.5.
  expectViews({
      {0x2160, "", empty},
      {0x2160, "14", R"({"zomb":1,"left":10,"zs":{},"zi":{},"st":[],"bo":{},"nh":0,"bc":{}})"},
      {0x2160, zs16.c_str(), R"({"zomb":1,"left":0,"zs":{"":0},"zi":{},"st":[],"bo":{},"nh":0,"bc":{}})"},
      {0x2160, zs17.c_str(), "null"},
      {0x2160, "00 02 02 01 61 03 01 62 02", R"({"zomb":1,"left":0,"zs":{"a":0,"b":2},"zi":{},"st":[],"bo":{},"nh":0,"bc":{}})"},
      {0x2160, "00 00 01 03 01 70 31", R"({"zomb":1,"left":0,"zs":{},"zi":{"p":-2.5},"st":[],"bo":{},"nh":0,"bc":{}})"},
      {0x2160, bo9.c_str(), "null"},
      {0x2160, bo8.c_str(), R"({"zomb":1,"left":0,"zs":{},"zi":{},"st":[],"bo":{"a":"gggggggg"},"nh":0,"bc":{}})"},
      {0x2160, "00 00 00 01 01 61 00 06 02 03 01 61 02 03 01 61 04",
       R"({"zomb":1,"left":0,"zs":{},"zi":{},"st":["a"],"bo":{},"nh":3,"bc":{"a":2}})"},
  });
}

TEST(ModesOne, ZombiePlayerBytesSetCharacterAndTeam) {
  // The base team is 1, so a record without a team byte shows that team is reset to 0, not kept.
  const json base = {{"id", "p1"}, {"cid", "C03"}, {"team", 1}};
  struct PCase {
    const char* hex;
    json want;
  } cases[] = {
      {"03 5A 30 31", {{"id", "p1"}, {"cid", "Z01"}, {"team", 0}}},
      {"03 5A 30 31 02 FF", {{"id", "p1"}, {"cid", "Z01"}, {"team", 2}}},
      {"00 05", base},     // an empty id changes nothing
      {"05 5A 30", base},  // cut short
  };
  for (const PCase& c : cases) {
    // Each case starts from a fresh copy, because mode_player edits the object in place.
    json p = base;
    bnet::mode_player(0x2160, unhex(c.hex), p);
    EXPECT_EQ(p, c.want) << c.hex;
  }
}

TEST(ModesOne, OtherOpcodesAreLeftAlone) {
  using View = bool (*)(uint16_t, std::string_view, json&);
  const std::pair<View, uint16_t> views[] = {
      {bnet::view_survival, 0x2100}, {bnet::view_darkhero, 0x2150}, {bnet::view_timebomb, 0x2110},
      {bnet::view_iamboss, 0x21E0},  {bnet::view_captain, 0x2130},  {bnet::view_hedgehog, 0x2120},
      {bnet::view_npccaptain, 0x2140}, {bnet::view_zombie, 0x2160},
  };
  for (const auto& [view, op] : views) {
    // Starting from a string makes an unwanted write visible, and the second call must then
    // replace it with null.
    json out = "untouched";
    EXPECT_FALSE(view(static_cast<uint16_t>(op + 1), "", out)) << std::hex << op;
    EXPECT_EQ(out, "untouched");
    EXPECT_TRUE(view(op, "\xFF", out)) << std::hex << op;  // a bad record is still claimed
    EXPECT_TRUE(out.is_null()) << std::hex << op;
  }
  json p = {{"cid", "C01"}};
  // One opcode past zombie, with bytes that would otherwise set Z01, must change nothing.
  EXPECT_FALSE(bnet::pmx_zombie(0x2161, unhex("03 5A 30 31"), p));
  EXPECT_EQ(p["cid"], "C01");
  std::vector<json> events;
  // This goes through the dispatcher, which must report no translation and add no events for the
  // zombie opcode with no bytes.
  EXPECT_FALSE(bnet::from_mode(0x2160, "", events));
  EXPECT_TRUE(events.empty());
}

}  // namespace
