// The scripted match of the demo server: a room's start becomes a match on
// this listener. Its people get a ticket (0x0316), join the match link
// (0x2030), hear the match start (0x2001) and then twenty states a second
// (0x2003) from a small world that walks them where their clients say. The
// client's match frames are decoded and logged. The match link can be
// dropped (the clients come back with the same ticket) and the match ended
// with "match_over" (0x2031). A match that runs out of time, or is ended
// by "!tran het", first sends its result (0x2019) on everyone's lobby link.
// In the room's chat "!tran rot N" drops the
// link N seconds into the next match and "!tran het N" ends it after N
// seconds (N defaults to 10 and 30); typed in a match, they time that one; "!tran choi" starts the match of the
// room the player sits in, host or not; "!tran rong" makes the next match a
// 40-column map that the room's people watch from outside.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "demo/rooms/demo_match_items.h"
#include "demo/rooms/demo_match_world.h"
#include "demo/rooms/demo_rooms_state.h"
#include "link/link.h"

namespace ts {

// One client match frame as the demo read it.
struct MatchInput {
  uint16_t opcode = 0;
  std::string pid;
  int dx = 0, dy = 0;
  bool hasQ = false;
  int64_t q = 0, f = 0;
  double x = 0, y = 0;
  bool hasSts = false;
  double sts = 0;
  bool hit = false;
  std::string cid;  // "use"
  int n = 0;        // "skill"; the direction code of "use"
};

// Decodes one client match frame (0x2010-0x2014, 0x2021); false when it is
// none of them or is cut short.
bool readMatchInput(uint16_t opcode, const std::string& payload, MatchInput& out);
// One log line of a decoded frame.
std::string describeMatchInput(const MatchInput& in);

class DemoMatch {
 public:
  using Log = std::function<void(const std::string&)>;
  DemoMatch(std::function<int()> port, Log log);
  ~DemoMatch();
  DemoMatch(const DemoMatch&) = delete;
  DemoMatch& operator=(const DemoMatch&) = delete;

  // The room's start: a match for everyone in it. Called with the rooms locked.
  void start(DemoRooms& s, const DemoRoom& r, Peer& p);
  // Frames of the match link and the chat commands; true when taken.
  bool onFrame(Peer& p, const Frame& f);
  // Closes every match link now; the clients join again.
  void dropLink();
  // Ends every running match with this reason (0x2031).
  void over(const std::string& reason);
  // Stops the clock; nothing is sent afterwards.
  void stop();
  // The rooms whose starts it plays, for "!tran choi".
  void setRooms(std::shared_ptr<DemoRooms> rooms) { rooms_ = std::move(rooms); }

  // Observations for tests.
  std::vector<MatchInput> inputs();
  int joins();
  int matches();
  // The position of a player in the newest match; false when unknown.
  bool playerAt(const std::string& pid, float& x, float& y, bool& trapped);

 private:
  struct Match {
    std::string id;
    DemoWorld world;
    std::map<std::string, std::string> ticketPid;  // ticket -> player id
    std::map<int, std::string> peerPid;            // match link -> player id
    std::vector<int> lobbyPeers;                   // the people's lobby links
    std::vector<std::string> started;              // players that heard 0x2001
    std::map<std::string, DemoItems> items;        // player id -> use items carried
    double dropAt = -1, overAt = -1;               // seconds into the match; -1 none
    bool ended = false;
  };
  void loop();
  void tick(double dt);
  Match* matchOfTicket(const std::string& ticket);
  Match* matchOfPeer(int peer);
  void takeInput(Peer& p, Match& m, const std::string& pid, const MatchInput& in);
  bool command(Peer& p, const Frame& f);

  std::weak_ptr<DemoRooms> rooms_;
  std::function<int()> port_;
  Log log_;
  PostFn post_;
  std::mutex mu;
  std::vector<std::unique_ptr<Match>> live;
  std::vector<MatchInput> inputs_;
  int joins_ = 0, count_ = 0;
  double armDrop = -1, armOver = -1;
  bool armWide = false;  // "!tran rong": the next match is the wide map
  bool stopping = false;
  std::thread clock;
};

// The result of a finished demo match: the first team standing (the
// people's) wins, with plausible kills, experience and gold per player.
bnet::ResultRec demoMatchResult(const DemoWorld& w);

// Hooks the scripted match into a responder's options, in front of any
// `before` hook already set: give the result to addDemoRooms. `port` names
// the listener's port (the match runs on it); `log` receives one line per
// decoded client frame.
std::shared_ptr<DemoMatch> addDemoMatch(ProtocolOptions& opts, std::function<int()> port,
                                        DemoMatch::Log log = {});

}  // namespace ts
