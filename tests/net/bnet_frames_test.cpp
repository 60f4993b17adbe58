// Handshake frames and the device identity, byte for byte.
#include <gtest/gtest.h>

#include "bnet/codec/fields.h"
#include "bnet/hex.h"
#include "net/bnet_client_frames.h"
#include "net/settings.h"
#include "net/tls.h"

namespace {

TEST(HandshakeFrames, MatchLinkHelloCarriesNoDevice) {
  EXPECT_EQ(hexOf(bnet::client_hello(false)),
            "1A 00 00 00 01 00 00 01 00 05 32 2E 39 2E 35 05 6D 61 63 6F 73 02 76 69 0F 00 00 00 00 00");
}

TEST(HandshakeFrames, LobbyHelloDropsATooLongDescriptionWhole) {
  std::string id = "mch-" + std::string(24, 'a');
  // The bare record is 23 bytes, so 246 - 23 - 28 = 195 bytes of description fit.
  EXPECT_EQ(bnet::hello_record(id, std::string(195, 'x')).description.size(), 195u);
  EXPECT_EQ(bnet::hello_record(id, std::string(196, 'x')).description, "");
  EXPECT_EQ(bnet::hello_record(id, "{}").deviceId, id);
  // A device id so long that nothing fits leaves no room at all.
  EXPECT_EQ(bnet::hello_record(std::string(230, 'i'), "{}").description, "");
}

TEST(HandshakeFrames, AuthFramesCutTheirFields) {
  std::string f = bnet::login_frame("an", std::string(200, 'p'), "mac-1");
  // u32 length, opcode 0x0101, flag, "an", then the password cut to 128 bytes.
  EXPECT_EQ(hexOf(f.substr(0, 13)), "8E 00 00 00 01 01 00 02 61 6E 80 01 70");
  EXPECT_EQ(f.size(), 7u + 3 + 2 + 128 + 1 + 5);
  EXPECT_EQ(hexOf(bnet::register_frame("a", "b", "").substr(4, 2)), "02 01");
  EXPECT_EQ(hexOf(bnet::resume_frame("tk", "d")), "08 00 00 00 03 01 00 02 74 6B 01 64");
  EXPECT_EQ(hexOf(bnet::cid_frame("C00")), "07 00 00 00 04 01 00 03 43 30 30");
  EXPECT_EQ(hexOf(bnet::name_check_frame(std::string(40, 'n')).substr(0, 8)), "24 00 00 00 07 01 00 20");
  EXPECT_EQ(hexOf(bnet::ping_frame(42)), "0B 00 00 00 04 00 00 2A 00 00 00 00 00 00 00");
  EXPECT_EQ(hexOf(bnet::join_frame("T")), "05 00 00 00 30 20 00 01 54");
  EXPECT_EQ(bnet::join_frame(std::string(500, 't')).size(), 7u + 2 + 384);
  EXPECT_EQ(hexOf(bnet::profile_request_frame()), "03 00 00 00 0D 02 00");
}

TEST(HandshakeFrames, ChallengeAnswerProvesWithTheSharedKey) {
  std::string challenge(32, '\x07');
  std::string device = "mac-" + std::string(70, 'd');  // cut to 64 bytes
  std::string f = bnet_hs::reply(challenge, device);
  ASSERT_EQ(hexOf(f.substr(4, 3)), "0B 00 00");
  bnet::Reader r = bnet::reader(std::string_view(f).substr(7));
  std::string tag, proof, platform, version, dev;
  uint32_t reserved = 9;
  ASSERT_TRUE(bnet::read_str(r, tag, 48) && bnet::read_bytes(r, proof, 32) && bnet::read_str(r, platform, 8) &&
              bnet::read_str(r, version, 16) && bnet::read_str(r, dev, 64) && bnet::read_fixed(r, reserved));
  EXPECT_TRUE(bnet::at_end(r));
  EXPECT_EQ(tag, netSettings().challengeTag);
  EXPECT_EQ(platform, "mac");
  EXPECT_EQ(version, "2.9.5");
  EXPECT_EQ(dev, device.substr(0, 64));
  EXPECT_EQ(reserved, 0u);
  std::string msg = challenge + dev + "\x1F" "2.9.5" "\x1F" "mac" "\x1F" + std::string(4, '\0');
  EXPECT_EQ(proof, tls::hmacSha256(netSettings().hmacKey, msg));
}

TEST(HandshakeFrames, ChallengeReadsAtMostThirtyTwoBytes) {
  struct Case {
    std::string payload;
    bool reads;
    size_t size;
  } cases[] = {
      {"\x20" + std::string(32, 'c') + "\x01", true, 32},
      {"\x20" + std::string(32, 'c'), true, 32},  // the trailing byte is optional
      {"\x1F" + std::string(31, 'c') + "\x01", true, 31},
      {"\x21" + std::string(33, 'c') + "\x01", false, 0},
      {"\x20" + std::string(20, 'c'), false, 0},  // runs past the payload
      {"", false, 0},
  };
  for (const Case& c : cases) {
    std::string got;
    EXPECT_EQ(bnet::read_challenge(c.payload, got), c.reads) << hexOf(c.payload);
    EXPECT_EQ(got.size(), c.size);
  }
}

TEST(HandshakeFrames, RecordsReadWithOptionalTails) {
  std::string err = unhex("03 42 41 44 02 68 69 07 00 00 00");
  bnet::ErrorRec e;
  ASSERT_TRUE(bnet::read_payload(err, e, bnet::read_error));
  EXPECT_EQ(e.code, "BAD");
  EXPECT_EQ(e.msg, "hi");
  EXPECT_EQ(e.extra, 7);
  bnet::ErrorRec shortOne;
  EXPECT_TRUE(bnet::read_payload(std::string_view("\x02OK"), shortOne, bnet::read_error));
  EXPECT_EQ(shortOne.code, "OK");
  EXPECT_EQ(shortOne.msg, "");
  bnet::ErrorRec tooLong;
  EXPECT_FALSE(bnet::read_payload("\x41" + std::string(65, 'x'), tooLong, bnet::read_error));

  bnet::RestReplyRec rep;
  ASSERT_TRUE(bnet::read_payload(unhex("05 00 00 00 01 00 02 7B 7D"), rep, bnet::read_rest_reply));
  EXPECT_EQ(rep.id, 5u);
  EXPECT_TRUE(rep.ok);
  EXPECT_EQ(rep.body, "{}");

  bnet::MatchAssignRec m;
  ASSERT_TRUE(bnet::read_payload(unhex("01 6D 01 68 10 27 02 74 6B"), m, bnet::read_match_assign));
  EXPECT_EQ(m.host, "h");
  EXPECT_EQ(m.port, 10000);
  EXPECT_EQ(m.ticket, "tk");
  bnet::MatchAssignRec cut;
  EXPECT_FALSE(bnet::read_payload(unhex("01 6D 01 68 10"), cut, bnet::read_match_assign));

  bnet::ServerHelloRec h;
  ASSERT_TRUE(bnet::read_payload(unhex("01 00 0F 00 01"), h, bnet::read_server_hello));
  EXPECT_TRUE(h.tooOld);
}

TEST(DeviceIdentity, CleanTextBlanksWhatJsonCannotCarry) {
  struct Case {
    std::string in;
    size_t n;
    std::string out;
  } cases[] = {
      {"MacBook\"Pro\"", 32, "MacBook Pro"},
      {"  Intel(R)\tCore\\i7  \n", 48, "Intel(R) Core i7"},
      {"caf\xC3\xA9 bar", 32, "caf bar"},
      {"abcdef", 3, "abc"},
      {"\x01\x02", 8, ""},
      {"ab    ", 3, "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(bnet::clean_text(c.in, c.n), c.out) << c.in;
}

TEST(DeviceIdentity, DescriptionKeepsOrderAndSkipsEmptyMembers) {
  EXPECT_EQ(bnet::device_description("Mac\"Mini", "M2", "14.1"), R"({"mdl":"Mac Mini","cpu":"M2","osv":"14.1"})");
  EXPECT_EQ(bnet::device_description("", "M2", ""), R"({"cpu":"M2"})");
  EXPECT_EQ(bnet::device_description("", "", ""), "{}");
  // Values are cut to 32, 48 and 12 bytes.
  EXPECT_EQ(bnet::device_description(std::string(40, 'm'), "", "1234567890123").size(),
            std::string(R"({"mdl":"","osv":""})").size() + 32 + 12);
}

TEST(DeviceIdentity, JsonFieldsStayWithinTheBudget) {
  std::string out = "{";
  bnet::append_json_field(out, "a", std::string(180, 'x'));  // 1 + 186 + 1 = 188
  EXPECT_EQ(out.size(), 187u);
  bnet::append_json_field(out, "b", "y");  // 187 + 8 + 1 > 190: left out
  EXPECT_EQ(out.size(), 187u);
  std::string small = "{";
  bnet::append_json_field(small, "k", "");
  EXPECT_EQ(small, "{");
}

TEST(DeviceIdentity, HelloIdPrefersARealSerial) {
  auto digest = [](const char* label, const std::string& data) {
    return tls::hex(tls::sha256(netSettings().digestPrefix + label + "|" + data)).substr(0, 24);
  };
  std::string uuid = "564D0A1B-1111-2222-3333-444455556666";
  struct Case {
    std::string serial;
    std::string want;
  } cases[] = {
      {"c02x-k1ab.jg5h", "mch-" + digest("serial", "C02XK1ABJG5H")},
      {"AB12", "mch-" + digest("serial", "AB12")},
      {"0000000", "mch-" + digest("uuid2", uuid)},  // one repeated character
      {"A-B-1", "mch-" + digest("uuid2", uuid)},    // fewer than 4 letters and digits
      {"", "mch-" + digest("uuid2", uuid)},
  };
  for (const Case& c : cases) EXPECT_EQ(bnet::hello_device_id_of(c.serial, uuid), c.want) << c.serial;
  EXPECT_EQ(bnet::hello_device_id_of("zzzz", ""), "");
  EXPECT_EQ(bnet::hello_device_id_of("C02XK1ABJG5H", "").size(), 28u);
}

TEST(DeviceIdentity, LoginIdHashesTheUuid) {
  std::string uuid = "564D0A1B-1111-2222-3333-444455556666";
  std::string id = bnet::login_device_id_of(uuid);
  EXPECT_EQ(id, "mac-" + tls::hex(tls::sha256(netSettings().digestPrefix + "uuid|" + uuid)).substr(0, 32));
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(bnet::login_device_id_of(""), "");
  EXPECT_EQ(bnet::device_digest("x", "y", 5).size(), 5u);
}

}  // namespace
