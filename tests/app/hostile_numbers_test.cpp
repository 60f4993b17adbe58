// Every number a server can send, made hostile: the messages the test
// server sends in the whole-client tests (recorded in hostile_corpus.jsonl,
// see record_hostile_corpus.sh) are replayed with each of their numbers
// replaced in turn by values no reader may convert blindly, each variant
// applied where the client applies it and the screen it met drawn once.
// Under the sanitizers an overflowing conversion stops the binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "adventure/adventure.h"
#include "community/community.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"
#include "shop/shop.h"
#include "support/client_frame.h"
#include "support/server_link.h"
#include "support/fixture.h"
#include "demo_entry.h"
#include "protocol.h"

namespace {

// One recorded message: a server event or the reply to a REST path, with
// the scene, dialog and panel that were up when it arrived.
struct Recorded {
  std::string kind, key;
  int32_t scene = 0, modal = 0, panel = 0;
  json msg;
};

std::vector<Recorded> hostileCorpus() {
  std::vector<Recorded> out;
  std::ifstream in(ZX_HOSTILE_CORPUS);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const json j = json::parse(line);
    Recorded r;
    r.kind = j.value("kind", "");
    r.key = r.kind == "event" ? j["msg"].value("t", "") : j.value("path", "");
    r.scene = j.value("scene", 0), r.modal = j.value("modal", 0), r.panel = j.value("panel", 0);
    r.msg = j["msg"];
    out.push_back(std::move(r));
  }
  return out;
}

// The JSON pointers of every number inside `j`.
void numberPointers(const json& j, const json::json_pointer& at, std::vector<json::json_pointer>& out) {
  if (j.is_number()) {
    out.push_back(at);
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) numberPointers(it.value(), at / it.key(), out);
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) numberPointers(j[i], at / i, out);
  }
}

// 1e300, −1e300, 2^63, −2^63−1 as a double, 2^64, one half and −1.
std::vector<json> hostileValues() {
  return {json(1e300),
          json(-1e300),
          json(uint64_t{1} << 63),
          json(-9223372036854775809.0),
          json::parse("18446744073709551616"),
          json(0.5),
          json(-1)};
}

// The sweep cut into this many tests, so the shards of the binary share it.
constexpr size_t kSweepParts = 48;
// At most this many of a message's numbers in one piece of work: the largest
// messages take half a minute whole, longer than a shard may run.
constexpr size_t kNumbersAPiece = 12;

// A piece of the sweep: numbers [from, to) of one message.
struct SweepPiece {
  size_t message = 0, from = 0, to = 0;
};

// The pieces of one part of the sweep. The messages are cut into pieces of
// at most kNumbersAPiece numbers, and the pieces dealt out the largest first,
// each to the part with the least work so far, so that every part takes
// about as long.
std::vector<SweepPiece> sweepPart(const std::vector<Recorded>& corpus, size_t part) {
  std::vector<std::pair<size_t, SweepPiece>> work;  // (cost, piece)
  for (size_t i = 0; i < corpus.size(); ++i) {
    std::vector<json::json_pointer> numbers;
    numberPointers(corpus[i].msg, json::json_pointer(), numbers);
    for (size_t from = 0; from < numbers.size(); from += kNumbersAPiece) {
      const size_t to = std::min(numbers.size(), from + kNumbersAPiece);
      // Entering a message's scene costs about as much as a few numbers.
      work.push_back({to - from + 3, SweepPiece{i, from, to}});
    }
  }
  std::stable_sort(work.begin(), work.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<size_t> load(kSweepParts, 0);
  std::vector<SweepPiece> mine;
  for (const auto& [cost, piece] : work) {
    const size_t least = static_cast<size_t>(std::min_element(load.begin(), load.end()) - load.begin());
    load[least] += cost;
    if (least == part) mine.push_back(piece);
  }
  std::sort(mine.begin(), mine.end(), [](const SweepPiece& a, const SweepPiece& b) {
    return a.message != b.message ? a.message < b.message : a.from < b.from;
  });
  return mine;
}

class HostileNumbers : public zt::ClientFrameTest, public ::testing::WithParamInterface<size_t> {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(serve());
    proto->addAccount("an", "secret1", R"({"username":"An","level":7,"gold":1200})");
    saveSession("an");
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    ASSERT_TRUE(zt::framesUntil([] { return loggedIn && net.connected; }, 8000));
  }

  // The request of a recorded reply, asked the way its screen asks it, for
  // the paths that entering the recorded scene does not ask for by itself:
  // the screen's own function, or its control pressed in a whole frame.
  void askLikeTheScreen(const Recorded& r) {
    const std::string& path = r.key;
    const json& msg = r.msg;
    // The value of one parameter of the path's query; empty when absent.
    const auto query = [&path](const std::string& name) {
      size_t at = path.find("?" + name + "=");
      if (at == std::string::npos) at = path.find("&" + name + "=");
      if (at == std::string::npos) return std::string();
      const size_t from = at + name.size() + 2;
      return path.substr(from, path.find('&', from) - from);
    };
    if (path == "/api/quests") {
      questsLoad();
    } else if (path == "/api/quests/claim") {
      claimQuests({"q-sweep"});
    } else if (path == "/api/block") {
      brLoad();
    } else if (path == "/api/ladder") {
      msg.contains("top") ? ladderTopReq() : ladderInfoReq();
    } else if (path == "/api/inventory") {
      myLoad();
    } else if (path == "/api/consumables") {
      consNames = json();  // asked once per run otherwise
      consumablesRequest();
    } else if (path == "/api/tower") {
      requestTower();
    } else if (path == "/api/hc") {
      hcgInfo(nullptr);
    } else if (path == "/api/notes") {
      noteReq({{"op", "list"}}, nullptr);
    } else if (path == "/api/shop?type=use&offset=0&limit=400") {
      fishCatalog();
    } else if (path == "/api/shop?type=character&limit=100") {
      charNameOf("C-sweep");
    } else if (path.rfind("/api/shop?type=", 0) == 0) {
      // A page of the shop's catalogue: its category, page and search.
      shopBusy = shopAgain = false;
      SHOPS.cat = query("type") == "featured" ? "special" : query("type");
      SHOPS.page = static_cast<int32_t>(std::stoi("0" + query("offset")) / 10);
      SHOPS.search = query("q");
      shopLoad();
    } else if (path == "/api/profile/info") {
      infoSave(json::object(), "");
    } else if (path == "/api/profile/nick") {
      renameConfirmed("Tên Thử");
    } else if (path == "/api/bomblist") {
      blCall({{"op", "list"}});
    } else if (path == "/api/gacha") {
      if (msg.contains("bear"))
        bearApi({{"game", "bear"}, {"op", "info"}}, nullptr);
      else
        mgApi("plant", {{"op", "info"}}, nullptr);
    } else if (path == "/api/basket") {
      eventGameOpen(0);
    } else if (path == "/api/couple") {
      if (msg.contains("anniv"))
        coupleInfo();
      else
        coupleSend("accept", "bo", "", [](const json&) {});
    } else if (path == "/api/emoslot") {
      // The words dialog of the first slot, saved with Enter.
      emoSlotOpen(0);
      pressKey(SDLK_RETURN);
    } else if (path == "/api/equip") {
      doEquip("character", "char:C01", nullptr);
    } else if (path == "/api/gifts") {
      // Asked once a session, when the player is in a channel.
      giftAskedFor.clear();
      if (!channel.is_object()) channel = json{{"id", 1}, {"name", "Kênh 1"}};
      ASSERT_TRUE(framePass());
    } else if (path == "/api/item/bulk") {
      bagBulk("del", {json{{"id", "item:sweep"}, {"name", "Món Thử"}}});
      const std::function<void()> yes = onConfirm;
      ASSERT_TRUE(yes);
      yes();
    } else if (path == "/api/item/use") {
      useBagItem(json{{"id", "item:goldcap"}, {"name", "Trần vàng"}, {"use", "goldcap"}});
    } else if (path == "/api/rpgbox") {
      // The chapter result with its boxes still to pick; the first box clicked.
      rqState.boxMsg = json{{"won", true}, {"boxes", json::array({json{{"pid", "p-sweep"}, {"name", "Bạn"}}})}};
      rqState.boxOpen = true;
      rqState.boxMine = -1;
      rqState.boxShownAt = 0;
      rqState.busy = false;
      clickSlow(200, 300);
    } else if (path == "/api/rpgeq") {
      rqState.busy = false;
      if (msg.contains("rpgq"))
        rqqEnter(0);
      else
        rqOp({{"op", "get"}}, nullptr);
    } else if (path == "/api/shop/buy") {
      doBuyNow(json{{"id", "deco:h01"}, {"name", "Mũ Thử"}, {"price", 800}}, 0);
    } else if (path.rfind("/api/user?name=", 0) == 0) {
      userView = UserView{};
      userView.name = query("name");
      playerLoad();
    }
  }

  // The callback the screen itself gives the request of a recorded reply:
  // the client enters the recorded scene, dialog and panel, and the screen's
  // request (asked on entering, or through screenRequests) is taken out of
  // the queue before its real reply arrives. Empty when no screen asks it.
  std::function<void(const json&)> ownCallback(const Recorded& r) {
    const auto take = [&r]() -> std::function<void(const json&)> {
      for (size_t i = 0; i < pendingCalls.size(); ++i)
        if (pendingCalls[i].path == r.key && pendingCalls[i].callback) {
          std::function<void(const json&)> cb = pendingCalls[i].callback;
          pendingCalls.erase(pendingCalls.begin() + static_cast<std::ptrdiff_t>(i));
          return cb;
        }
      return nullptr;
    };
    pendingCalls.clear();
    goScene(r.scene);
    modal = r.modal;
    panel = r.panel;
    if (auto cb = take()) return cb;
    askLikeTheScreen(r);
    return take();
  }

  // Applies one variant where the client applies it (an event to `handle`, a
  // reply to the callback of its request through the frame loop's reply
  // step), then draws one whole frame of the screen it met. An exception out
  // of the handler fails the test.
  void applyAndDraw(const Recorded& r, const json& variant, const std::function<void(const json&)>& callback) {
    scene = r.scene;
    modal = r.modal;
    panel = r.panel;
    if (r.kind == "event") {
      EXPECT_NO_THROW(handle(variant)) << variant.dump();
    } else {
      auto job = std::make_shared<HttpJob>();
      job->status = 200;
      job->result = variant;
      job->done = true;
      pendingCalls.push_back({job, callback, "", r.key});
    }
    ASSERT_TRUE(framePass());
  }

};

TEST_P(HostileNumbers, EveryNumberOfEveryRecordedMessage) {
  const std::vector<Recorded> corpus = hostileCorpus();
  ASSERT_FALSE(corpus.empty()) << "no corpus at " << ZX_HOSTILE_CORPUS;
  const std::vector<json> values = hostileValues();
  for (const SweepPiece& piece : sweepPart(corpus, GetParam())) {
    const Recorded& r = corpus[piece.message];
    SCOPED_TRACE(r.kind + " " + r.key);
    std::vector<json::json_pointer> numbers;
    numberPointers(r.msg, json::json_pointer(), numbers);
    const std::function<void(const json&)> callback = r.kind == "reply" ? ownCallback(r) : nullptr;
    if (std::getenv("ZX_SWEEP_REPORT") && r.kind == "reply")
      std::printf("reply %s: %s\n", r.key.c_str(), callback ? "own callback" : "shared step only");
    // Every screen's reply goes to the callback the screen gave; the
    // profile's own request has none: the shared step reads it.
    if (r.kind == "reply" && r.key != "/api/profile") EXPECT_TRUE(callback) << "no screen asked for " << r.key;
    for (size_t n = piece.from; n < piece.to; ++n)
      for (const json& v : values) {
        json variant = r.msg;
        variant[numbers[n]] = v;
        applyAndDraw(r, variant, callback);
        if (HasFatalFailure()) return;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, HostileNumbers, ::testing::Range<size_t>(0, kSweepParts));

// The corpus holds every event type the dispatcher routes.
TEST(HostileCorpus, CoversEveryRoutedEventType) {
  std::map<std::string, int> seen;
  for (const Recorded& r : hostileCorpus())
    if (r.kind == "event") ++seen[r.key];
  const char* const routed[] = {
      "hello_ok", "channel_ok", "ladder_wait", "ladder_stat", "channel_list", "room_list", "channel_users",
      "chat_history", "chat", "guild", "guild_list", "note_new", "lcard", "gift_notice", "guild_ok", "friends",
      "friend_event", "friend_ok", "pm", "mega", "profile", "omaps", "maps", "emote", "invite", "invite_ok",
      "room_joined", "queue_status", "queue_left", "match_found", "room_update", "match_start", "loadout", "dart",
      "scan", "useres", "pong", "state", "pfix", "event", "match_over", "match_link", "match_result", "quest_done",
      "stage_result", "rpg_map", "rpg_result", "rpg_boxes", "rpg_box_open", "bonus_key", "bonus_offer",
      "bonus_result", "tower_result", "kicked", "left", "error", "sq_join", "sq_user", "sq_move", "sq_fix",
      "sq_gone", "sq_counts", "sq_info", "sq_items", "sq_invite", "sq_err", "fish", "fish_box", "fish_rank"};
  for (const char* t : routed) EXPECT_TRUE(seen.count(t)) << t;
}

}  // namespace
