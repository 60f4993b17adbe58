// The REST calls of the egg basket, the picture game and the ladder, each
// packed into one request frame that opens with the request id.
#include <gtest/gtest.h>

#include "bnet/hex.h"
#include "bnet/codec/translators.h"
#include "bnet/features/features.h"

namespace {

using RestFn = bool (*)(const std::string&, const std::string&, const json&, uint32_t, std::string&);

struct RequestCase {
  json body;
  std::string frame;  // hex of the whole frame, request id 1
};

void expectRequestFrames(RestFn rest, const std::string& path, std::initializer_list<RequestCase> cases) {
  for (const RequestCase& c : cases) {
    std::string out;
    ASSERT_TRUE(rest("POST", path, c.body, 1, out)) << path;
    EXPECT_EQ(hexOf(out), c.frame) << path << " " << c.body.dump();
  }
}

// A query string defeats the exact path, and the method is never looked at.
void expectExactPath(RestFn rest, const std::string& path) {
  std::string get, post, out = "untouched";
  ASSERT_TRUE(rest("GET", path, json::object(), 9, get));
  ASSERT_TRUE(rest("post", path, json::object(), 9, post));
  EXPECT_EQ(get, post);
  EXPECT_FALSE(rest("GET", path + "?op=info", json::object(), 9, out));
  EXPECT_FALSE(rest("GET", path + "/", json::object(), 9, out));
  EXPECT_FALSE(rest("GET", path.substr(0, path.size() - 1), json::object(), 9, out));
  EXPECT_EQ(out, "untouched");
}

TEST(BasketCall, Fields) {
  expectRequestFrames(bnet::rest_basket, "/api/basket",
               {
                   {json::object(), "10 00 00 00 01 0B 00 01 00 00 00 04 6F 70 65 6E 00 00 00 00"},
                   {nullptr, "10 00 00 00 01 0B 00 01 00 00 00 04 6F 70 65 6E 00 00 00 00"},
                   {{{"op", 5}}, "10 00 00 00 01 0B 00 01 00 00 00 04 6F 70 65 6E 00 00 00 00"},
                   // The empty op stays empty.
                   {{{"op", ""}}, "0C 00 00 00 01 0B 00 01 00 00 00 00 00 00 00 00"},
                   {{{"op", "cbuy"}, {"idx", 258}, {"itemId", "egg1"}, {"to", "Lan"}, {"msg", "hi"}},
                    "19 00 00 00 01 0B 00 01 00 00 00 04 63 62 75 79 02 04 65 67 67 31 03 4C 61 6E 02 68 69"},
                   {{{"op", "cgift-long"}, {"idx", -1}}, "14 00 00 00 01 0B 00 01 00 00 00 08 63 67 69 66 74 2D 6C 6F FF 00 00 00"},
                   {{{"op", "x"}, {"idx", 2.0}, {"itemId", 3}}, "0D 00 00 00 01 0B 00 01 00 00 00 01 78 00 00 00 00"},
               });
  expectExactPath(bnet::rest_basket, "/api/basket");
}

TEST(BasketCall, LongTextsAreCut) {
  std::string out;
  ASSERT_TRUE(bnet::rest_basket("POST", "/api/basket",
                                {{"itemId", std::string(70, 'i')}, {"to", std::string(65, 't')}, {"msg", std::string(500, 'm')}},
                                1, out));
  // id, "open", idx, itemId 64, to 64, then the message behind 90 03.
  EXPECT_EQ(out.size(), 7u + 4 + 5 + 1 + 65 + 65 + 2 + 400);
  EXPECT_EQ(hexOf(out.substr(out.size() - 402, 3)), "90 03 6D");
}

TEST(PictureGameCall, Fields) {
  expectRequestFrames(bnet::rest_hc, "/api/hc",
               {
                   {json::object(),
                    "18 00 00 00 01 09 00 01 00 00 00 04 69 6E 66 6F 00 00 00 00 00 00 00 00 00 00 00 00"},
                   {{{"op", ""}, {"gid", "12"}},
                    "18 00 00 00 01 09 00 01 00 00 00 04 69 6E 66 6F 00 00 00 00 00 00 00 00 00 00 00 00"},
                   {{{"op", 3}}, "18 00 00 00 01 09 00 01 00 00 00 04 69 6E 66 6F 00 00 00 00 00 00 00 00 00 00 00 00"},
                   {{{"op", "start"}, {"theme", 3}, {"stage", 258}},
                    "19 00 00 00 01 09 00 01 00 00 00 05 73 74 61 72 74 03 02 01 00 00 00 00 00 00 00 00 00"},
                   // Fractions are cut toward zero; negatives go out by their low bits.
                   {{{"op", "pic"}, {"gid", 70000}, {"pic", 1}, {"x", 312.7}, {"y", -1}},
                    "17 00 00 00 01 09 00 01 00 00 00 03 70 69 63 00 00 00 70 11 01 00 01 38 01 FF FF"},
                   {{{"op", "hint-and-more!"}, {"theme", 257.9}},
                    "20 00 00 00 01 09 00 01 00 00 00 0C 68 69 6E 74 2D 61 6E 64 2D 6D 6F 72 01 00 00 00 00 00 00 00 00 00 00 00"},
               });
  expectExactPath(bnet::rest_hc, "/api/hc");
}

TEST(LadderCall, Fields) {
  expectRequestFrames(bnet::rest_ladder, "/api/ladder",
               {
                   {json::object(), "0D 00 00 00 02 0E 00 01 00 00 00 04 69 6E 66 6F 00"},
                   {"not an object", "0D 00 00 00 02 0E 00 01 00 00 00 04 69 6E 66 6F 00"},
                   {{{"op", 2}}, "0D 00 00 00 02 0E 00 01 00 00 00 04 69 6E 66 6F 00"},
                   {{{"op", ""}}, "09 00 00 00 02 0E 00 01 00 00 00 00 00"},
                   {{{"op", "top"}, {"arg", -3}}, "0C 00 00 00 02 0E 00 01 00 00 00 03 74 6F 70 05"},
                   {{{"op", "top"}, {"arg", 1.5}}, "0C 00 00 00 02 0E 00 01 00 00 00 03 74 6F 70 00"},
                   {{{"op", "top"}, {"arg", "3"}}, "0C 00 00 00 02 0E 00 01 00 00 00 03 74 6F 70 00"},
                   {{{"op", "seasonal"}, {"arg", 64}}, "12 00 00 00 02 0E 00 01 00 00 00 08 73 65 61 73 6F 6E 61 6C 80 01"},
                   {{{"op", "seasonals"}}, "11 00 00 00 02 0E 00 01 00 00 00 08 73 65 61 73 6F 6E 61 6C 00"},
               });
  expectExactPath(bnet::rest_ladder, "/api/ladder");
}

TEST(RequestCalls, RequestIdOpensThePayload) {
  for (RestFn rest : {bnet::rest_basket, bnet::rest_hc, bnet::rest_ladder}) {
    for (const char* path : {"/api/basket", "/api/hc", "/api/ladder"}) {
      std::string out;
      if (!rest("GET", path, json::object(), 0xA1B2C3D4, out)) continue;
      EXPECT_EQ(hexOf(out.substr(7, 4)), "D4 C3 B2 A1") << path;
    }
  }
}

}  // namespace
