// The demo accounts' own profile edits: the detailed inventory of the
// personal-info screen, the consumable names, the birthday, gender and bio
// switch, renames and password changes, kept per account as a real server
// keeps them.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "json.h"
#include "link/link.h"

namespace ts {

// What each account changed of its own profile. Thread-safe.
class DemoProfiles {
 public:
  // Lays the account's changes over a profile the other demo services built.
  void overlay(const std::string& user, json& profile);
  // POST "/api/profile/info": any of "birthday", "gender", "showBio"; "" in
  // `code` on success.
  void setInfo(const std::string& user, const json& fields, std::string& code);
  // Lays one profile member over what the other services built.
  void setField(const std::string& user, const std::string& key, json value);
  // POST "/api/profile/nick": the first change is free, later ones use a
  // rename card; `taken` tells whether a name belongs to another account.
  void rename(const std::string& user, const std::string& nick, const std::function<bool(const std::string&)>& taken,
              int64_t cards, std::string& code);
  // POST "/api/password" against `current` until the account changed it here.
  void changePassword(const std::string& user, const std::string& current, const std::string& oldPassword,
                      const std::string& newPassword, std::string& code);

 private:
  struct Edits {
    json fields = json::object();  // birthday, gender, showBio
    std::string nick;              // the new display name, "" = unchanged
    bool usedFreeRename = false;
    int64_t cardsUsed = 0;
    std::string password;  // "" = the one the account was made with
  };
  std::mutex mu;
  std::map<std::string, Edits> edits;
};

// The inventory reply of an account profile: one item per inventory key,
// with what the personal-info screen reads of it.
json demoInventoryReply(const json& profile);
// The consumable names the demo sells.
json demoConsumables();

// Hooks the inventory (0x0502), consumables (0x0503), profile info (0x050B),
// rename (0x0511) and password (0x050C) requests into a responder's options.
// `profileOf` gives an account's profile as it stands, `passwordOf` the
// password it was made with, `accountExists` whether a name is taken.
void addDemoProfile(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                    std::function<json(const std::string& user)> profileOf,
                    std::function<std::string(const std::string& user)> passwordOf,
                    std::function<bool(const std::string& user)> accountExists, std::shared_ptr<DemoProfiles> book);

}  // namespace ts
