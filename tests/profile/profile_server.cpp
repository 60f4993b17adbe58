/*
 * Assembles a loopback server from the demo services, links the client to it and logs an account
 * in. The services register in the options before the server is built from them, and they share
 * one profile book, pet store and bag. stop() takes the link down before the server it points at.
 */
#include "profile_server.h"

#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "net/net.h"
#include "profile/profile.h"
#include "records/records.h"
#include "support/server_link.h"

namespace zt {

bool ProfileServer::start(const std::filesystem::path& settings) {
  std::filesystem::create_directories(settings);
  sessionPath = (settings / "session.txt").string();
  ts::ProtocolOptions opts;
  auto book = std::make_shared<ts::DemoProfiles>();
  // The callbacks look proto_ up on each call because it is created last; until then they report
  // an empty user and no account.
  auto userOf = [this](int peer) { return proto_ ? proto_->userOf(peer) : std::string(); };
  auto exists = [this](const std::string& user) { return proto_ && proto_->hasAccount(user); };
  pets_ = std::make_shared<ts::DemoPets>();
  ts::addDemoPets(opts, pets_, userOf);
  auto bag = std::make_shared<ts::DemoBag>();
  // The later services take the profileOf returned here, so the wardrobe comes first.
  auto profileOf = ts::addDemoWardrobe(
      opts, userOf, exists, [book](const std::string& user, json& p) { book->overlay(user, p); },
      ts::withDemoBag(ts::petHooks(pets_), bag));
  ts::addDemoBag(opts, userOf, profileOf, bag);
  ts::addDemoProfile(
      opts, userOf, profileOf, [](const std::string&) { return std::string("secret1"); }, exists, book);
  ts::addDemoEmoSlots(opts, userOf, profileOf, book);
  ts::addDemoInfoPage(opts, userOf, profileOf, book);
  ts::addDemoTitles(opts, userOf, profileOf, book, std::make_shared<ts::DemoTitles>());
  proto_ = std::make_unique<ts::Protocol>(opts);
  proto_->addAccount("lanvi", "secret1", ts::wardrobeProfile("lanvi", "C00"));
  proto_->addAccount("tuyet", "secret1", ts::wardrobeProfile("tuyet", "C00"));
  linkTo(*proto_);
  // A failed login leaves the link up, so stop() is still needed.
  if (!logInAs("lanvi", "secret1")) return false;
  myName = "lanvi";
  return true;
}

void ProfileServer::stop() {
  unlink();
  proto_.reset();
}

bool settleCalls() {
  return pumpUntil([] {
    finishCalls();
    return pendingCalls.empty();
  });
}

}  // namespace zt
