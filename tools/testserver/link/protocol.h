// The protocol responder of the test server: the server side of the lobby
// and match handshakes, sessions and requests, on top of ts::Server. The
// lobby and the match server share one listener (so one key pin serves both
// links, as the client expects); a connection's role follows from what it
// sends. Tests script the rest: pushes, errors, drops, refused connections,
// and the `before` hook, which sees every frame first.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "link/server.h"

namespace ts {

// Payloads of the frames the server sends.
namespace wire {
std::string serverHello(bool tooOld);
std::string error(const std::string& code, const std::string& msg = {});
std::string challenge(const std::string& bytes);
std::string loginOk(const std::string& id, const std::string& token, const std::string& channel,
                    const std::string& profile);
std::string nameAnswer(const std::string& name, const std::string& status);
std::string reply(uint32_t id, bool ok, const std::string& code, const std::string& body);
std::string profile(const std::string& text);
std::string pong(uint64_t c);
std::string matchAssign(const std::string& matchId, const std::string& host, uint16_t port, const std::string& ticket);
std::string matchClosed(const std::string& matchId, const std::string& reason);
}  // namespace wire

// A client hello as the server read it.
struct ClientHello {
  int peer = 0;
  uint16_t kind = 0;
  std::string version, platform, language;
  uint32_t protocol = 0;
  std::string deviceId, description;
};

// The server's answer to one request frame.
struct Reply {
  bool ok = true;
  std::string code;
  std::string body = "{}";
  bool hold = false;  // send nothing
};

struct ProtocolOptions {
  // Challenge every auth frame and answer it only after a valid proof.
  bool challenge = false;
  // The server hello says the client is too old.
  bool tooOld = false;
  // Shared secrets of the challenge; empty takes the client's settings.
  std::string hmacKey;
  std::string challengeTag;
  std::string channel = "1";
  // Answers a request frame (opcode, request id, payload after the id);
  // unset answers ok with {"ok":true,"op":opcode}.
  std::function<Reply(uint16_t opcode, uint32_t id, std::string_view rest)> onRequest;
  // Sees every frame before the responder; true when it took the frame.
  std::function<bool(Peer&, const Frame&)> before;
  // Hears of every connection that went away, after the responder forgot it.
  std::function<void(int peer)> onClose;
  // Runs first when the responder goes, while its server still runs.
  std::function<void()> onStop;
};

class Protocol {
 public:
  explicit Protocol(ProtocolOptions opts = {}, Options server = {});
  ~Protocol();
  Protocol(const Protocol&) = delete;
  Protocol& operator=(const Protocol&) = delete;

  // Runs onStop and stops the server thread; no hook runs after it. The
  // destructor does it too; an owner whose hooks read the owner's pointer to
  // this responder calls it before letting the pointer go.
  void stop();

  Server& server() { return *srv; }
  int port() const { return srv->port(); }
  const std::string& pin() const { return srv->pin(); }

  // Accounts that can log in; `profile` is JSON text.
  void addAccount(const std::string& user, const std::string& password, const std::string& profile = {});
  // A token the server accepts for a resume.
  void addToken(const std::string& token, const std::string& user);
  // From now on every login and token resume of `user` is refused with
  // "BANNED" and `words`.
  void ban(const std::string& user, const std::string& words);

  // Scripting: each runs on the server thread at its next turn.
  void toLobby(uint16_t opcode, std::string payload);  // every lobby peer
  void toMatch(uint16_t opcode, std::string payload);  // every joined match peer
  // Assigns a match on this listener; `ticket` becomes valid for joins.
  void assignMatch(const std::string& ticket, const std::string& matchId = "m1");
  // Forgets every ticket: later joins are refused with TICKET_INVALID.
  void revokeTickets();
  void dropLobby();
  void dropMatch();
  // While set, every new connection is dropped right after its handshake.
  void refuseConnections(bool refuse);
  // While set, the server hello of every later client hello says the client
  // is too old, and the connection closes right after it.
  void refuseTooOld(bool refuse);

  // Observations.
  std::vector<ClientHello> hellos();
  int proofsOk();
  int proofsBad();
  int logins();  // login-ok frames sent
  int joins();   // match joins accepted
  // The account logged in on a lobby connection; "" for a guest or none.
  std::string userOf(int peer);
  // Whether an account of that name exists.
  bool hasAccount(const std::string& user);
  // The player id the login gave a lobby connection; "" before a login.
  std::string idOf(int peer);
  // Frames received with this opcode.
  std::vector<Frame> framesOf(uint16_t opcode);
  // Waits until `pred` holds; false on timeout.
  bool waitFor(const std::function<bool()>& pred, int ms = 5000) { return srv->waitFor(pred, ms); }

 private:
  void onConnect(Peer& p);
  void onFrame(Peer& p, const Frame& f);
  void onClose(int peer);
  void toPeers(bool match, uint16_t opcode, std::string payload);
  void drop(bool match);
  void auth(Peer& p, uint16_t opcode, const std::string& payload);
  void loginOk(Peer& p, const std::string& user, bool withToken);
  void answer(Peer& p, const std::string& payload);
  void join(Peer& p, const std::string& payload);
  void request(Peer& p, const Frame& f);

  ProtocolOptions opts;
  std::mutex mu;  // guards everything below; the hooks run on the server thread
  struct Account {
    std::string password, id, profile;
  };
  std::map<std::string, Account> accounts;
  std::map<std::string, std::string> tokens;  // token -> user
  std::map<std::string, std::string> banned;  // user -> the words of the refusal
  std::set<std::string> tickets;
  std::map<int, std::string> lobbyUser;  // peer -> logged-in user ("" for a guest)
  std::map<int, std::string> lobbyId;    // peer -> the player id its login gave
  std::set<int> lobbyPeers, matchPeers;
  std::map<int, std::pair<uint16_t, std::string>> heldAuth;  // peer -> auth waiting for its proof
  std::map<int, std::string> challenges;
  std::vector<ClientHello> hellos_;
  int proofsOk_ = 0, proofsBad_ = 0, logins_ = 0, joins_ = 0, nextUser = 1;
  bool refuse = false;
  bool refuseOld = false;
  bool stopped = false;  // the owner's thread only
  std::unique_ptr<Server> srv;  // last: its thread stops before the rest goes
};

}  // namespace ts
