// The demo accounts' egg basket (frame 0x0B01): baskets, hammer kinds, five
// eggs whose prizes follow a fixed round, gold turns, the basket event and
// the coupon shop, kept per account.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "json.h"
#include "link/link.h"

namespace ts {

class DemoBasket {
 public:
  // One operation of `user`; `code` is the refusal, "" on success.
  json op(const std::string& user, const std::string& op, int idx, const std::string& itemId, const std::string& to,
          std::string& code);
  // The basket event (one hammer smashes twice) for every account.
  void setEvent(bool on) { event_ = on; }
  // The next request of any account is refused with `code`.
  void failNext(const std::string& code) { failNext_ = code; }
  // Tests: the account's state as the client sees it.
  json state(const std::string& user) { return basketOf(acct(user)); }

  std::function<bool(const std::string&)> hasAccount;

 private:
  struct Egg {
    bool broken = false;
    json got;
  };
  struct Account {
    int64_t baskets = 3, coupons = 12, breaks = 0, goldLeft = 0, eventHits = 0;
    bool paid = false, gold = false;
    json hlist;
    Egg eggs[5];
    std::map<std::string, bool> owned;
  };
  Account& acct(const std::string& user);
  json basketOf(const Account& a) const;
  json shopOf(const Account& a) const;
  json breakEgg(Account& a, int idx, const std::string& itemId, std::string& code);
  static void newEggs(Account& a);

  std::map<std::string, Account> accounts_;
  bool event_ = false;
  std::string failNext_;
};

// Hooks the basket into a responder's options.
void addDemoBasket(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                   std::shared_ptr<DemoBasket> basket);

}  // namespace ts
