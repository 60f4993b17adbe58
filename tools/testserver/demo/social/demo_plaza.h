// The demo plaza: the lobby chat line "!quangtruong" puts the player into
// an area of the square, pushed as JSON events (0x0315) on the lobby link,
// and keeps it alive from the server's own clock: a few people walk their
// rounds with titles, pets and an electric sign, a passer-by comes and
// goes, someone talks now and then, the area counts change, a notice and
// an invitation arrive. While the player is there, a lobby chat line is
// the plaza's chat and comes back with the scope "square". The client's
// own plaza requests have no frame in this protocol, so the server learns
// that the player left only from the lobby's own requests (channels, room
// list, channel users, a room, the queue, a shop page other than the
// fishing catalogue) or from the connection going away. Each connection
// has a stay of its own: two clients never see each other there.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "json.h"
#include "link/link.h"

namespace ts {

class DemoPlaza {
 public:
  using Log = std::function<void(const std::string&)>;
  using PostFn = std::function<void(std::function<void(Peer&)>)>;
  DemoPlaza(std::function<std::string(int peer)> userOf, std::function<std::string(int peer)> idOf, PostFn post,
            Log log);
  ~DemoPlaza();
  DemoPlaza(const DemoPlaza&) = delete;
  DemoPlaza& operator=(const DemoPlaza&) = delete;

  // Every frame, first: notes the lobby requests that end a stay and
  // takes the chat frames that belong to the plaza; true when taken.
  bool onFrame(Peer& p, const Frame& f);
  void onClose(int peer);
  // Stops the clock; nothing is sent afterwards.
  void stop();
  // Whether the connection is in the plaza, for tests and the log.
  bool inPlaza(int peer);
  // How many connections are in the plaza.
  size_t visitors();
  // Whether the clock was started, for tests.
  bool ticking();

  // How often the people move, in milliseconds.
  static constexpr int kTickMs = 200;

 private:
  struct Walker {
    std::string id, name, title, pet;
    double x = 0, y = 0;
    std::string facing = "Down";
    std::vector<std::pair<double, double>> route;  // pixel centres, walked in a loop
    size_t next = 0;
    int rest = 0;       // ticks left standing at a corner
    bool moving = false;
    bool present = true;
  };
  struct Stay {
    uint64_t gen = 0;
    long tick = 0;
    std::vector<Walker> people;
    std::vector<std::string> replies;  // lines the people answer with on the next tick
  };
  void loop();
  void tick();
  void enter(Peer& p);
  std::vector<json> step(Stay& s);
  void sendLater(int peer, uint64_t gen, std::vector<json> events);

  std::function<std::string(int)> userOf_, idOf_;
  PostFn post_;
  Log log_;
  std::mutex mu;
  std::map<int, Stay> stays;     // lobby connection -> its stay
  std::map<int, bool> inRoom;    // lobby connection -> sits in a room (no plaza then)
  uint64_t gens = 0;
  bool stopping = false;
  std::thread clock;
};

// The "sq_join" of the demo area with its people where their rounds start.
json demoPlazaJoin();
// The walkers' rounds, the passer-by's last, as (column, row) corners; a
// walker goes from one corner to the next along the row first, then the
// column, and from the last back to the first.
std::vector<std::vector<std::pair<int, int>>> demoPlazaRounds();

// Hooks the demo plaza into a responder's options. Its hook looks at every
// frame before the hooks already set, so that the lobby requests that end
// a stay are seen even when another hook answers them.
std::shared_ptr<DemoPlaza> addDemoPlaza(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                                        std::function<std::string(int peer)> idOf, DemoPlaza::PostFn post,
                                        DemoPlaza::Log log = {});

}  // namespace ts
