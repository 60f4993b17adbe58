// The demo accounts' couples as a server keeps them: POST "/api/couple" with
// its nine operations and their refusals, the couple record in every
// profile, the partner's whereabouts and anniversaries on "info", and the
// pushes that tell the other player. Thread-safe.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "json.h"
#include "link/link.h"

namespace ts {

class DemoCouples {
 public:
  // One operation for `user`; "" in `code` on success. `pushTo` and
  // `pushKind` name the other player to tell and what happened ("" = none).
  void apply(const std::string& user, const std::string& op, const std::string& name, const std::string& msg,
             const std::function<bool(const std::string&)>& exists, std::string& code, std::string& pushTo,
             std::string& pushKind);
  // Writes the account's couple record into a profile as "couple".
  void finish(const std::string& user, json& profile);
  // The record other players see ("cpv" of "/api/user").
  json publicView(const std::string& user);
  // The partner, "" when single.
  std::string partnerOf(const std::string& user);
  // Gives an account a couple ring of this grade (0 takes it away).
  void giveRing(const std::string& user, int64_t grade);
  // Every "info" of `user` carries this "anniv" object while the user has a partner.
  void setAnniversary(const std::string& user, json anniv);
  // The "anniv" of the user's "info", null when none.
  json anniversaryOf(const std::string& user);
  // Test hook: moves the couple's start (Unix seconds) for both partners.
  void setSince(const std::string& user, int64_t since);

 private:
  struct Account {
    std::string partner, rname, note, msg, outgoing;
    int64_t grade = 1, since = 0, ring = 0;
    std::vector<std::string> incoming;
    std::map<std::string, std::string> letters;  // proposer -> the letter
    bool refuse = false;
    json anniv;
  };
  Account& account(const std::string& user);  // under mu
  void dropProposal(const std::string& from, const std::string& to);  // under mu
  std::string propose(const std::string& user, const std::string& name, const std::string& msg,
                      const std::function<bool(const std::string&)>& exists);  // under mu
  std::string answer(const std::string& user, const std::string& name, bool yes);  // under mu
  std::string coupleEdit(const std::string& user, const std::string& op, const std::string& msg);  // under mu

  std::mutex mu;
  std::map<std::string, Account> accounts;
};

// Hooks POST "/api/couple" (0x0704) into a responder's options, in front of
// any `before` hook already set. Replies carry the caller's profile from
// `profileOf`; pushes go out through `post` to every link of the other
// player. `online` says whether a player has a link now.
void addDemoCouples(ProtocolOptions& opts, std::shared_ptr<DemoCouples> couples,
                    std::function<std::string(int peer)> userOf, std::function<bool(const std::string&)> exists,
                    std::function<json(const std::string& user)> profileOf,
                    std::function<void(std::function<void(Peer&)>)> post);

}  // namespace ts
