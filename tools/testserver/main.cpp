// zx_testserver: the loopback test server as a program. Prints its port and
// key pin, then logs every connection and frame until it is stopped.
//
//   zx_testserver [--port N] [--send HEX]... [--close] [--cert-out FILE]
//                 [--stall-tcp | --stall-tls]
//                 [--account USER:PASSWORD]... [--challenge]
//                 [--token-file FILE] [--account-token USER:FILE]...
//                 [--basket-event] [--care-cat]
//                 [--fixed-keys USER]
//                 [--update-dir DIR [--update-version V] [--ca-out FILE]
//                  [--update-ranges ranges|no-ranges|416] [--update-stall]
//                  [--update-pause MS] [--update-wrong-digest]
//                  [--app-version V [--app-force]]]
//
// --send bytes go to every client right after its handshake, exactly as
// given (so broken frames can be scripted); --close then drops the client.
// --account (or --challenge) answers the protocol: hello, login with these
// accounts (challenged first with --challenge), registration, resume,
// requests and the match link. --token-file lets the first account resume
// with the session token held on the first line of FILE (read from a file so
// that the token never shows in the process list); --account-token does the
// same for the account USER, so that a second client can log in as another
// account by itself. --basket-event runs the
// egg basket's event; --care-cat makes the pet care's pet a cat instead of a
// dog; --fixed-keys gives USER's adventure hero the older bar of five fixed
// skills and three item keys. --update-dir also starts
// the HTTPS update host (update_service.h) publishing the packs in DIR; it
// prints "WEB <port>" and writes its test authority to the --ca-out FILE.
// --app-version also announces an application build V at "/dl/mac.json".
// A room's start plays the scripted match of demo_match.h on the same
// listener; its log shows every match frame the client sends.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "demo/boards/boards.h"
#include "demo/entry/entry.h"
#include "demo/games/games.h"
#include "demo/player/player.h"
#include "demo/rooms/rooms.h"
#include "demo/social/social.h"
#include "json.h"
#include "link/link.h"
#include "web/web.h"

namespace {

std::atomic<bool> quit{false};

void onSignal(int) { quit = true; }

bool parseHex(const char* text, std::string& out) {
  std::string digits;
  for (const char* p = text; *p; ++p)
    if (!std::strchr(" :_-", *p)) digits += *p;
  if (digits.size() % 2) return false;
  for (size_t i = 0; i < digits.size(); i += 2) {
    char* end = nullptr;
    std::string pair = digits.substr(i, 2);
    long v = std::strtol(pair.c_str(), &end, 16);
    if (*end) return false;
    out += static_cast<char>(v);
  }
  return true;
}

int usage() {
  std::fputs("usage: zx_testserver [--port N] [--send HEX]... [--close] [--cert-out FILE] "
             "[--stall-tcp | --stall-tls] [--account USER:PASSWORD]... [--challenge] "
             "[--token-file FILE] [--account-token USER:FILE]... [--basket-event] [--care-cat] [--fixed-keys USER] [--update-dir DIR [--update-version V] [--ca-out FILE] "
             "[--update-ranges ranges|no-ranges|416] [--update-stall] [--update-pause MS] "
             "[--update-wrong-digest] [--app-version V [--app-force]]]\n",
             stderr);
  return 2;
}

ts::WardrobeHooks adventureHooks(ts::WardrobeHooks hooks, std::shared_ptr<ts::DemoAdventure> adventure) {
  hooks.adventure = std::move(adventure);
  return hooks;
}

// The first line of `path` without its line end and trailing blanks.
bool readToken(const std::string& path, std::string& token) {
  std::ifstream f(path);
  if (!f || !std::getline(f, token)) return false;
  while (!token.empty() && std::strchr(" \t\r", token.back())) token.pop_back();
  return !token.empty();
}

}  // namespace

int main(int argc, char** argv) {
  ts::Options opts;
  std::vector<std::string> sends;
  bool closeAfter = false;
  std::string certOut;
  std::vector<std::pair<std::string, std::string>> accounts;
  bool protocol = false;
  bool basketEvent = false;
  std::string tokenFile;
  std::vector<std::pair<std::string, std::string>> accountTokens;  // user, token file
  ts::ProtocolOptions popts;
  ts::UpdateOptions uopts;
  bool updateHost = false;
  std::string caOut;
  auto events = std::make_shared<ts::DemoEvents>();
  // The adventure heroes; an account named by --fixed-keys has the older
  // layout of five fixed skills and three item keys.
  auto adventure = std::make_shared<ts::DemoAdventure>();
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool more = i + 1 < argc;
    if (a == "--port" && more) {
      opts.port = std::atoi(argv[++i]);
    } else if (a == "--send" && more) {
      std::string bytes;
      if (!parseHex(argv[++i], bytes)) return usage();
      sends.push_back(bytes);
    } else if (a == "--close") {
      closeAfter = true;
    } else if (a == "--cert-out" && more) {
      certOut = argv[++i];
    } else if (a == "--stall-tcp") {
      opts.mode = ts::Mode::StallTcp;
    } else if (a == "--stall-tls") {
      opts.mode = ts::Mode::StallTls;
    } else if (a == "--account" && more) {
      std::string v = argv[++i];
      size_t colon = v.find(':');
      if (colon == std::string::npos || colon == 0) return usage();
      accounts.emplace_back(v.substr(0, colon), v.substr(colon + 1));
      protocol = true;
    } else if (a == "--token-file" && more) {
      tokenFile = argv[++i];
    } else if (a == "--account-token" && more) {
      std::string v = argv[++i];
      size_t colon = v.find(':');
      if (colon == std::string::npos || colon == 0) return usage();
      accountTokens.emplace_back(v.substr(0, colon), v.substr(colon + 1));
    } else if (a == "--basket-event") {
      basketEvent = true;
      protocol = true;
    } else if (a == "--care-cat") {
      events->useCat(true);
    } else if (a == "--fixed-keys" && more) {
      adventure->fixedKeys(argv[++i]);
    } else if (a == "--challenge") {
      popts.challenge = true;
      protocol = true;
    } else if (ts::updateArg(argc, argv, i, uopts, updateHost, caOut)) {
    } else {
      return usage();
    }
  }
  opts.log = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  opts.onConnect = [&](ts::Peer& p) {
    for (auto& s : sends) p.sendRaw(s);
    if (closeAfter) p.close();
  };
  signal(SIGINT, onSignal);
  signal(SIGTERM, onSignal);
  std::unique_ptr<ts::Protocol> proto;
  std::unique_ptr<ts::Server> plain;
  if (protocol) {
    popts.before = ts::channelService();
    // A room's start plays the scripted match on this listener.
    auto match = ts::addDemoMatch(
        popts, [&proto] { return proto ? proto->port() : 0; }, opts.log);
    auto layoutPeersOf = ts::addDemoRoomLayouts(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [&proto](int peer) { return proto ? proto->idOf(peer) : std::string(); }, match,
        [&proto](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); });
    ts::addDemoAdventureStage(popts);
    // Ahead of the rooms and the social hooks: a whisper reaches its addressee
    // before the sender's echo, and an invitation to a player who blocked the
    // sender goes no further.
    ts::addDemoMail(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [&proto](const std::string& user) { return proto && proto->hasAccount(user); },
        [&proto](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); });
    // Ahead of the social hooks, whose canned guild it replaces.
    ts::addDemoGuilds(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [&proto](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); });
    auto roomPeersOf = ts::addDemoRooms(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [&proto](int peer) { return proto ? proto->idOf(peer) : std::string(); },
        [&proto](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); }, match);
    // The accounts' profiles as the wardrobe keeps them, known once it is set up below.
    auto accountProfile = std::make_shared<std::function<json(const std::string& user)>>();
    // Gold a giftcode or a daily quest gives goes into the balance the shop
    // keeps; the account's profile as it then stands.
    auto payGold = [adventure, accountProfile](const std::string& user, int64_t gold) {
      if (adventure->addCoins) adventure->addCoins(user, gold);
      return *accountProfile ? (*accountProfile)(user) : json();
    };
    // The greeting brings a present, which the lobby shows in its dialog; a
    // giftcode's gold goes into the balance the shop keeps.
    auto relationOf = ts::addDemoSocial(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); }, true,
        [&proto](const std::string& user) { return proto && proto->hasAccount(user); },
        [&proto](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); }, payGold,
        [roomPeersOf, layoutPeersOf](int peer) { return !roomPeersOf(peer).empty() || !layoutPeersOf(peer).empty(); });
    ts::addDemoEvents(popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); }, events);
    auto basket = std::make_shared<ts::DemoBasket>();
    basket->hasAccount = [&proto](const std::string& user) { return proto && proto->hasAccount(user); };
    basket->setEvent(basketEvent);
    ts::addDemoBasket(popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); }, basket);
    ts::addDemoPictureGame(popts, std::make_shared<ts::DemoPictureGame>());
    ts::addDemoOverlaysFirst(popts);
    ts::addDemoTraining(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [](const std::string& user) { return ts::wardrobeProfile(user, "C00"); });
    ts::addDemoRoomMap(popts);
    auto profiles = std::make_shared<ts::DemoProfiles>();
    auto pets = std::make_shared<ts::DemoPets>();
    auto couples = std::make_shared<ts::DemoCouples>();
    auto bag = std::make_shared<ts::DemoBag>();
    auto bombLists = std::make_shared<ts::DemoBombLists>();
    ts::addDemoPets(popts, pets, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); });
    auto profileOf = ts::addDemoWardrobe(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [&proto](const std::string& user) { return proto && proto->hasAccount(user); },
        [profiles, couples](const std::string& user, json& profile) {
          profiles->overlay(user, profile);
          couples->finish(user, profile);
        },
        // The event goods' counts come before the bag takes its discards off.
        ts::withDemoBombLists(
            ts::withDemoBag(ts::withDemoEvents(adventureHooks(ts::petHooks(pets), adventure), events), bag),
            bombLists));
    events->setProfileOf(profileOf);
    *accountProfile = profileOf;
    ts::addDemoBag(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); }, profileOf, bag);
    ts::addDemoBombLists(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); }, profileOf,
        [&proto, match](int peer) {
          float x = 0, y = 0;
          bool trapped = false;
          return proto && match->playerAt(proto->idOf(peer), x, y, trapped);
        },
        bombLists);
    ts::addDemoProfile(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); }, profileOf,
        [&accounts](const std::string& user) {
          for (auto& [name, password] : accounts)
            if (name == user) return password;
          return user == "tanbinh" ? std::string("tanbinh1") : std::string();
        },
        [&proto](const std::string& user) { return proto && proto->hasAccount(user); }, profiles);
    ts::addDemoEmoSlots(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); }, profileOf, profiles);
    // Before the info page's service, so that "reveal" answers with the whole record.
    ts::addDemoLadder(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); }, profileOf, profiles);
    ts::addDemoInfoPage(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); }, profileOf, profiles);
    ts::addDemoTitles(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); }, profileOf, profiles,
        std::make_shared<ts::DemoTitles>(), payGold);
    ts::addDemoPlayers(popts, {[&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); },
                               [&proto](const std::string& user) { return proto && proto->hasAccount(user); },
                               profileOf, relationOf, [couples](const std::string& user) { return couples->publicView(user); }});
    ts::addDemoCouples(
        popts, couples, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [&proto](const std::string& user) { return proto && proto->hasAccount(user); }, profileOf,
        [&proto](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); });
    // "!quangtruong" in the lobby chat: the plaza, whose chat lines then stay there.
    ts::addDemoPlaza(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [&proto](int peer) { return proto ? proto->idOf(peer) : std::string(); },
        [&proto](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); }, opts.log);
    ts::addDemoChat(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [&proto](int peer) { return proto ? proto->idOf(peer) : std::string(); },
        [&proto](uint16_t opcode, std::string payload) {
          if (proto) proto->toLobby(opcode, std::move(payload));
        },
        [roomPeersOf, layoutPeersOf](int peer) {
          std::vector<int> peers = roomPeersOf(peer);
          return peers.empty() ? layoutPeersOf(peer) : peers;
        },
        [&proto](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); });
    ts::addDemoSpeaker(
        popts, [&proto](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [&proto](uint16_t opcode, std::string payload) {
          if (proto) proto->toLobby(opcode, std::move(payload));
        });
    proto = std::make_unique<ts::Protocol>(popts, opts);
    for (auto& [user, password] : accounts) {
      // The demo accounts may block and report: names in the chat open the player menu.
      json profile = json::parse(ts::wardrobeProfile(user, "C00"));
      profile["blockrep"] = true;
      events->overlay(user, profile);
      proto->addAccount(user, password, profile.dump());
    }
    if (!accounts.empty()) {
      // The first account holds the rose ring, whose name may be chosen, and
      // is greeted with its 100th day on the first look after marrying.
      couples->giveRing(accounts.front().first, 15);
      couples->setAnniversary(accounts.front().first,
                                {{"day", 100}, {"gift", {{{"name", "Hoa hồng xanh"}, {"n", 1}}, {{"name", "Kẹo tình yêu"}, {"n", 3}}}}});
    }
    // A new player: the novice course starts by itself.
    proto->addAccount("tanbinh", "tanbinh1", ts::trainingProfile(ts::wardrobeProfile("tanbinh", "C00")));
    if (!tokenFile.empty()) {
      std::string token;
      if (accounts.empty() || !readToken(tokenFile, token)) {
        std::fprintf(stderr, "--token-file needs an --account and a token on the file's first line\n");
        return 2;
      }
      proto->addToken(token, accounts.front().first);
    }
    for (const auto& [user, file] : accountTokens) {
      std::string token;
      if (!proto->hasAccount(user) || !readToken(file, token)) {
        std::fprintf(stderr, "--account-token needs an account of that name and a token on the file's first line\n");
        return 2;
      }
      proto->addToken(token, user);
    }
  } else {
    plain = std::make_unique<ts::Server>(opts);
  }
  ts::Server& server = proto ? proto->server() : *plain;
  if (!certOut.empty()) std::ofstream(certOut) << server.certPem();
  std::unique_ptr<ts::WebServer> web;
  if (updateHost && !(web = ts::startUpdateHost(uopts, caOut, opts.log))) return 1;
  if (web) ts::publishRankings(*web, opts.log);
  if (web) ts::publishSeasonFeed(*web, opts.log);
  std::printf("PORT %d\nPIN %s\n", server.port(), server.pin().c_str());
  std::fflush(stdout);
  while (!quit) pause();
  return 0;
}
