// The demo lobby's event mini-games, kept per account as a real server keeps
// them: the pet care (rice every ten minutes online, counted from the
// server's start), the plant tree (a fruit ripens every 20 s), the
// treasure-island board, the bear key game, the card lottery and the big
// luck box. Thread-safe.
#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "demo/player/player.h"
#include "json.h"
#include "link/link.h"

namespace ts {

class DemoEvents {
 public:
  DemoEvents();
  // The next mini-game request is answered with this error code.
  void failNext(const std::string& code);
  // The next mini-game request gets no answer at all.
  void holdNext();
  // The pet is a cat rather than a dog.
  void useCat(bool cat);
  // Lays the lottery tickets, luck boxes and bear keys over a profile's inventory.
  void overlay(const std::string& user, json& profile);
  // Adds `qty` bought units of one of those goods to the account's count;
  // false for any other item.
  bool receive(const std::string& user, const std::string& itemId, int64_t qty);
  // One request: the reply body, or null to send nothing.
  json answer(const std::string& user, const std::string& game, const std::string& op, int idx, int n,
              const std::string& itemId, int flag = 0);
  // The whole profile of an account, sent along with the replies of the
  // games that spend goods (the bear game, the lottery, the box) so that the
  // client's keys, tickets and boxes follow what is spent.
  void setProfileOf(std::function<json(const std::string& user)> f);
  json profileFor(const std::string& user);

 private:
  struct Tree {
    int st = 1, ripe = 0, got = 0;
    std::chrono::steady_clock::time_point plantedAt;
  };
  struct Bear {
    int gauge = 450, gmax = 500, mode = 0, hits = 0, pvLeft = 3, count = 6;
    bool blood = false, lucky = false;
    bool luckyOpen[12] = {};
    json luckyGot[12];
  };
  struct Board {
    int dice = 5, chests = 2, pos = 0, rounds = 0, played = 2, rolls = 0;
    bool nopop = true;
    int slots[3] = {0, 0, 0};
  };
  struct Account {
    Tree trees[2];
    Bear bear;
    Board board;
    int bearKeys = 12;
    int seeds = 1;
    int riceFed = 0, used = 0, cards = 0;
    int tickets = 7, goldTickets = 1, boxes = 2, coupons = 0;
    std::string sel = "item:bbticket";
    int round = 0;  // the prize rotation
  };
  Account& account(const std::string& user);
  static int* countOf(Account& a, const std::string& itemId);
  json plant(Account& a);
  json care(Account& a);
  json bing(Account& a);
  json plantOp(Account& a, const std::string& op, int idx);
  json careOp(Account& a, const std::string& op);
  json bingOp(Account& a, const std::string& op, int n, const std::string& itemId);
  json boxOp(Account& a, const std::string& op);
  json bear(Account& a);
  json luckyList(Account& a);
  void newLuckyBoard(Account& a);
  json bearOp(Account& a, const std::string& op, int idx, int flag);
  json marble(Account& a);
  json marbleOp(Account& a, const std::string& op, int idx);
  json prize(Account& a);

  std::mutex mu;
  std::map<std::string, Account> accounts;
  std::chrono::steady_clock::time_point since;
  std::string failCode;
  bool hold = false;
  bool cat = false;
  std::function<json(const std::string& user)> profileOf;
};

// The wardrobe's hooks with the event goods added: their counts laid over
// every profile it sends, and what its shop sells of them handed to the
// games. The games hold the wardrobe's profile maker, so the hooks hold
// them weakly.
WardrobeHooks withDemoEvents(WardrobeHooks hooks, std::weak_ptr<DemoEvents> events);

// Hooks the mini-game request (0x0F01) into a responder's options, in front
// of any request answerer already set.
void addDemoEvents(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                   std::shared_ptr<DemoEvents> events);

}  // namespace ts
