// The protocol responder: hello, login, registration, token resume, guest
// hello, challenge and proof, name check, keep-alive, profile, requests,
// match assignment, join and close.
#include "link/protocol.h"

#include <openssl/crypto.h>

#include <nlohmann/json.hpp>

#include "bnet/codec/bnet.h"
#include "net/settings.h"
#include "net/tls.h"

namespace ts {

namespace wire {

// The flag goes out as one byte, 1 for too old. It only informs the client; closing the connection
// is left to onFrame.
std::string serverHello(bool tooOld) {
  std::string b;
  bnet::put_fixed(b, uint16_t{1});
  bnet::put_fixed(b, uint16_t{15});
  bnet::put_byte(b, tooOld ? 1 : 0);
  bnet::put_str(b, "test lobby", 256);
  bnet::put_fixed(b, int64_t{0});
  bnet::put_str(b, "", 256);
  return b;
}

std::string error(const std::string& code, const std::string& msg) {
  std::string b;
  bnet::put_str(b, code, 64);
  bnet::put_str(b, msg, 256);
  bnet::put_fixed(b, int32_t{0});
  return b;
}

std::string challenge(const std::string& bytes) {
  std::string b;
  bnet::put_str(b, bytes, 255);
  bnet::put_byte(b, 0);
  return b;
}

std::string loginOk(const std::string& id, const std::string& token, const std::string& channel,
                    const std::string& profile) {
  std::string b;
  bnet::put_str(b, id, 16);
  bnet::put_str(b, token, 768);
  bnet::put_str(b, channel, 16);
  bnet::put_str(b, profile, 60000);
  return b;
}

std::string nameAnswer(const std::string& name, const std::string& status) {
  std::string b;
  bnet::put_str(b, name, 32);
  bnet::put_str(b, status, 64);
  return b;
}

// The id is the one request() read from the client's frame, so the client can pair each answer
// with its question.
std::string reply(uint32_t id, bool ok, const std::string& code, const std::string& body) {
  std::string b;
  bnet::put_fixed(b, id);
  bnet::put_byte(b, ok ? 1 : 0);
  bnet::put_str(b, code, 64);
  bnet::put_str(b, body, 4194000);
  return b;
}

std::string profile(const std::string& text) {
  std::string b;
  bnet::put_str(b, text, 60000);
  return b;
}

std::string pong(uint64_t c) {
  std::string b;
  bnet::put_fixed(b, c);
  return b;
}

std::string matchAssign(const std::string& matchId, const std::string& host, uint16_t port,
                        const std::string& ticket) {
  std::string b;
  bnet::put_str(b, matchId, 48);
  bnet::put_str(b, host, 64);
  bnet::put_fixed(b, port);
  bnet::put_str(b, ticket, 384);
  return b;
}

std::string matchClosed(const std::string& matchId, const std::string& reason) {
  std::string b;
  bnet::put_str(b, matchId, 48);
  bnet::put_str(b, reason, 16);
  return b;
}

}  // namespace wire

namespace {

// Strings in order from a client frame; false when one is cut short.
bool readStrs(std::string_view payload, std::vector<std::string*> outs, size_t max = 4096) {
  bnet::Reader r = bnet::reader(payload);
  // Strings missing from the end are accepted and stay as they were: a login payload holding just
  // user and password leaves device empty and still returns true. Only a string that starts and
  // cannot be read gives false.
  for (std::string* s : outs)
    if (!bnet::at_end(r) && !bnet::read_str(r, *s, max)) return false;
  return true;
}

// Unlike readStrs this needs all seven fields. They are read in wire order and the chain stops at
// the first failure, so h may be partly filled when it returns false.
bool readHello(std::string_view payload, ClientHello& h) {
  bnet::Reader r = bnet::reader(payload);
  return bnet::read_fixed(r, h.kind) && bnet::read_str(r, h.version, 4096) && bnet::read_str(r, h.platform, 4096) &&
         bnet::read_str(r, h.language, 4096) && bnet::read_fixed(r, h.protocol) &&
         bnet::read_str(r, h.deviceId, 4096) && bnet::read_str(r, h.description, 4096);
}

std::string randomBytes(size_t n) {
  std::string b(n, '\0');
  tls::randomBytes(b.data(), n);
  return b;
}

// The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both sides. Its
// running time does not depend on where the contents differ.
bool equalSecret(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

Protocol::Protocol(ProtocolOptions o, Options server) : opts(std::move(o)) {
  // An empty secret falls back to the client's own settings, so both ends compute the same proof
  // without a test setting anything.
  if (opts.hmacKey.empty()) opts.hmacKey = netSettings().hmacKey;
  if (opts.challengeTag.empty()) opts.challengeTag = netSettings().challengeTag;
  // The caller's hooks are copied out before the wrappers below replace them in server. Each
  // wrapper runs the caller's hook first, then the responder's own step.
  auto userConnect = server.onConnect;
  auto userFrame = server.onFrame;
  auto userClose = server.onClose;
  server.onConnect = [this, userConnect](Peer& p) {
    if (userConnect) userConnect(p);
    onConnect(p);
  };
  // This hook can only watch: the frame goes on to the responder whatever it does. To take a frame
  // away from the responder, use opts.before.
  server.onFrame = [this, userFrame](Peer& p, const Frame& f) {
    if (userFrame) userFrame(p, f);
    onFrame(p, f);
  };
  server.onClose = [this, userClose](int peer) {
    if (userClose) userClose(peer);
    onClose(peer);
  };
  // Built last, when the options are complete and all three hooks are wrapped, since the server
  // may call them from its own thread.
  srv = std::make_unique<Server>(std::move(server));
}

void Protocol::stop() {
  // Makes a second call harmless, so the destructor can call stop() again after an owner already
  // has.
  if (stopped) return;
  stopped = true;
  if (opts.onStop) opts.onStop();
  // The hooks may post to the server through server(): they stop while
  // srv still points at it.
  srv->halt();
}

Protocol::~Protocol() {
  stop();
  srv.reset();
}

// Adding a user who exists replaces the password and profile and gives a new id. The counter is
// shared with registrations and guests, so numbers do not repeat: if the first account gets p1, a
// guest logging in next gets G2.
void Protocol::addAccount(const std::string& user, const std::string& password, const std::string& profile) {
  std::lock_guard<std::mutex> hold(mu);
  Account& a = accounts[user];
  a.password = password;
  a.id = "p" + std::to_string(nextUser++);
  a.profile = profile.empty() ? "{\"name\":\"" + user + "\",\"gold\":100}" : profile;
}

bool Protocol::hasAccount(const std::string& user) {
  std::lock_guard<std::mutex> hold(mu);
  return accounts.count(user) > 0;
}

void Protocol::addToken(const std::string& token, const std::string& user) {
  std::lock_guard<std::mutex> hold(mu);
  tokens[token] = user;
}

// Bans are looked up in auth() only, so a connection already logged in keeps its session.
void Protocol::ban(const std::string& user, const std::string& words) {
  std::lock_guard<std::mutex> hold(mu);
  banned[user] = words;
}

// ---- scripting ------------------------------------------------------------

void Protocol::toPeers(bool match, uint16_t opcode, std::string payload) {
  // Membership is looked up when the callback runs, not when the push is asked for, so a peer that
  // enters the set in between still gets the frame. The lock is released before sending.
  srv->post([this, match, opcode, payload](Peer& p) {
    bool to;
    {
      std::lock_guard<std::mutex> hold(mu);
      to = (match ? matchPeers : lobbyPeers).count(p.id()) != 0;
    }
    if (to) p.send(opcode, payload);
  });
}

void Protocol::toLobby(uint16_t opcode, std::string payload) { toPeers(false, opcode, std::move(payload)); }

void Protocol::toMatch(uint16_t opcode, std::string payload) { toPeers(true, opcode, std::move(payload)); }

void Protocol::assignMatch(const std::string& ticket, const std::string& matchId) {
  {
    std::lock_guard<std::mutex> hold(mu);
    // The ticket is stored before the frame is posted, so even a client that joins at once finds
    // it valid.
    tickets.insert(ticket);
  }
  toLobby(op::MatchAssign, wire::matchAssign(matchId, "127.0.0.1", static_cast<uint16_t>(port()), ticket));
}

void Protocol::revokeTickets() {
  std::lock_guard<std::mutex> hold(mu);
  // Peers that already joined stay in matchPeers and keep receiving match pushes.
  tickets.clear();
}

void Protocol::drop(bool match) {
  srv->post([this, match](Peer& p) {
    bool to;
    {
      std::lock_guard<std::mutex> hold(mu);
      to = (match ? matchPeers : lobbyPeers).count(p.id()) != 0;
    }
    if (to) p.close();
  });
}

void Protocol::dropLobby() { drop(false); }

void Protocol::dropMatch() { drop(true); }

void Protocol::refuseConnections(bool r) {
  std::lock_guard<std::mutex> hold(mu);
  // Read only in onConnect, so open connections are not touched; dropLobby and dropMatch close
  // those.
  refuse = r;
}

void Protocol::refuseTooOld(bool r) {
  std::lock_guard<std::mutex> hold(mu);
  refuseOld = r;
}

// ---- observations ---------------------------------------------------------

std::vector<ClientHello> Protocol::hellos() {
  // Returns a copy made under the lock, because the server thread may append to the list at any
  // moment.
  std::lock_guard<std::mutex> hold(mu);
  return hellos_;
}

int Protocol::proofsOk() {
  std::lock_guard<std::mutex> hold(mu);
  return proofsOk_;
}

int Protocol::proofsBad() {
  std::lock_guard<std::mutex> hold(mu);
  return proofsBad_;
}

int Protocol::logins() {
  std::lock_guard<std::mutex> hold(mu);
  return logins_;
}

int Protocol::joins() {
  std::lock_guard<std::mutex> hold(mu);
  return joins_;
}

std::string Protocol::idOf(int peer) {
  std::lock_guard<std::mutex> hold(mu);
  auto u = lobbyId.find(peer);
  return u == lobbyId.end() ? std::string() : u->second;
}

std::string Protocol::userOf(int peer) {
  std::lock_guard<std::mutex> hold(mu);
  auto u = lobbyUser.find(peer);
  return u == lobbyUser.end() ? std::string() : u->second;
}

std::vector<Frame> Protocol::framesOf(uint16_t opcode) {
  std::vector<Frame> out;
  for (Frame& f : srv->frames())
    if (f.opcode == opcode) out.push_back(std::move(f));
  return out;
}

// ---- the responder (server thread) ----------------------------------------

void Protocol::onConnect(Peer& p) {
  bool r;
  {
    std::lock_guard<std::mutex> hold(mu);
    r = refuse;
  }
  if (r) p.close();
}

void Protocol::onClose(int peer) {
  {
    std::lock_guard<std::mutex> hold(mu);
    lobbyPeers.erase(peer);
    matchPeers.erase(peer);
    lobbyUser.erase(peer);
    lobbyId.erase(peer);
    heldAuth.erase(peer);
    challenges.erase(peer);
  }
  // Called after the lock is released, so the hook may use idOf, userOf and the like, which lock
  // mu themselves. By then they return empty strings for this peer.
  if (opts.onClose) opts.onClose(peer);
}

void Protocol::onFrame(Peer& p, const Frame& f) {
  // A true result ends handling here: nothing is recorded or answered by the responder, so the
  // hook must send any reply itself.
  if (opts.before && opts.before(p, f)) return;
  switch (f.opcode) {
    case op::ClientHello: {
      ClientHello h;
      h.peer = p.id();
      // A hello that cannot be read is not added to hellos_, and the connection stays open for
      // another try.
      if (!readHello(f.payload, h)) return p.send(op::Error, wire::error("BAD_HELLO"));
      bool old;
      {
        std::lock_guard<std::mutex> hold(mu);
        hellos_.push_back(h);
        old = refuseOld;
      }
      // The two switches differ: opts.tooOld only sets the flag in the hello, while refuseTooOld
      // also closes the connection after sending it.
      p.send(op::ServerHello, wire::serverHello(opts.tooOld || old));
      if (old) p.close();
      return;
    }
    case op::PasswordLogin:
    case op::Register:
    case op::TokenResume:
    case op::TokenlessHello: {
      {
        std::lock_guard<std::mutex> hold(mu);
        // The peer counts as a lobby peer from its first auth frame, before any check, so pushes
        // and dropLobby reach it even if the login is then refused.
        lobbyPeers.insert(p.id());
      }
      if (!opts.challenge) return auth(p, f.opcode, f.payload);
      std::string c = randomBytes(32);
      {
        std::lock_guard<std::mutex> hold(mu);
        // The whole auth frame waits here until answer() replays it. A second auth frame sent
        // before the proof overwrites both entries, so only the newest challenge can be answered.
        heldAuth[p.id()] = {f.opcode, f.payload};
        challenges[p.id()] = c;
      }
      return p.send(op::Challenge, wire::challenge(c));
    }
    case op::ChallengeAnswer:
      return answer(p, f.payload);
    // Works without a login. A name that is cut short gets no answer; an empty status in the
    // answer means the name is free.
    case op::NameCheck: {
      std::string name;
      if (!readStrs(f.payload, {&name})) return;
      bool taken;
      {
        std::lock_guard<std::mutex> hold(mu);
        lobbyPeers.insert(p.id());
        taken = accounts.count(name) != 0;
      }
      return p.send(op::NameCheckAnswer,
                    wire::nameAnswer(name, name.empty() ? "BAD_NAME" : taken ? "USERNAME_TAKEN" : ""));
    }
    // Echoes the client's 64-bit value, so it can match the pong to its ping.
    case op::Ping: {
      bnet::Reader r = bnet::reader(f.payload);
      uint64_t c = 0;
      bnet::read_fixed(r, c);
      return p.send(op::Pong, wire::pong(c));
    }
    case op::ProfileAsk: {
      std::string text;
      {
        std::lock_guard<std::mutex> hold(mu);
        auto u = lobbyUser.find(p.id());
        if (u == lobbyUser.end()) return p.send(op::Error, wire::error("NOT_LOGGED_IN"));
        auto a = accounts.find(u->second);
        // Guests are stored in lobbyUser under an empty name, so the lookup finds no account and
        // they get the guest profile.
        text = a == accounts.end() ? "{\"guest\":true}" : a->second.profile;
      }
      return p.send(op::Profile, wire::profile(text));
    }
    case op::MatchJoin:
      return join(p, f.payload);
    // Every opcode not listed above is treated as a request, so scripted features need no case of
    // their own.
    default:
      return request(p, f);
  }
}

// Runs straight from onFrame, or from answer() once the proof is good. A refusal sends one error
// and leaves the connection open.
void Protocol::auth(Peer& p, uint16_t opcode, const std::string& payload) {
  std::string user, password, token, device, cid;
  if (opcode == op::TokenResume) {
    if (!readStrs(payload, {&token, &device})) return p.send(op::Error, wire::error("BAD_FRAME"));
    std::string who;
    {
      // The lock must end with this block: loginOk() takes mu again, and a std::mutex locked twice
      // by one thread deadlocks. The block for logins below follows the same rule.
      std::lock_guard<std::mutex> hold(mu);
      auto t = tokens.find(token);
      if (t == tokens.end()) return p.send(op::Error, wire::error("TOKEN_INVALID", "Phiên đã hết hạn"));
      // The token is not used up. It stays valid beside the new one that loginOk() issues.
      who = t->second;
      auto b = banned.find(who);
      if (b != banned.end()) return p.send(op::Error, wire::error("BANNED", b->second));
    }
    return loginOk(p, who, true);
  }
  if (opcode == op::TokenlessHello) {
    readStrs(payload, {&cid});
    // Guests get no token, so they cannot resume a session later.
    return loginOk(p, "", false);
  }
  if (!readStrs(payload, {&user, &password, &device})) return p.send(op::Error, wire::error("BAD_FRAME"));
  {
    std::lock_guard<std::mutex> hold(mu);
    auto a = accounts.find(user);
    // An unknown user and a wrong password give the same answer. The end() test comes first
    // because a may only be dereferenced when the user was found.
    if (opcode == op::PasswordLogin && (a == accounts.end() || !equalSecret(a->second.password, password)))
      return p.send(op::Error, wire::error("BAD_LOGIN", "Sai tài khoản hoặc mật khẩu"));
    // Checked after the password, so a banned user who mistypes it sees BAD_LOGIN rather than
    // BANNED.
    auto b = banned.find(user);
    if (opcode == op::PasswordLogin && b != banned.end()) return p.send(op::Error, wire::error("BANNED", b->second));
    if (opcode == op::Register) {
      if (a != accounts.end()) return p.send(op::Error, wire::error("USERNAME_TAKEN"));
      // The size counts bytes, not letters: five ASCII characters are refused, while three
      // two-byte UTF-8 letters make 6 and pass.
      if (password.size() < 6) return p.send(op::Error, wire::error("WEAK_PASSWORD"));
      Account& n = accounts[user];
      n.password = password;
      n.id = "p" + std::to_string(nextUser++);
      // Built through the JSON library so that quotes or backslashes in the user name are escaped.
      n.profile = nlohmann::json{{"username", user}, {"gold", 0}}.dump();
    }
  }
  loginOk(p, user, true);
}

// Call without holding mu. An empty user means a guest, who gets a numbered id and a fixed profile
// instead of an account's.
void Protocol::loginOk(Peer& p, const std::string& user, bool withToken) {
  std::string id, token, profile;
  {
    std::lock_guard<std::mutex> hold(mu);
    if (user.empty()) {
      id = "G" + std::to_string(nextUser++);
      profile = "{\"guest\":true}";
    } else {
      const Account& a = accounts[user];
      // Copied while locked, because the account may be changed from another thread once mu is
      // released.
      id = a.id;
      profile = a.profile;
    }
    if (withToken) {
      // The token is tok- followed by 12 random bytes in hex, 24 digits. Earlier tokens of the
      // same user stay valid.
      token = "tok-" + tls::hex(randomBytes(12));
      tokens[token] = user;
    }
    // Recorded before the frame goes out, so a test that reacts to the login can already read
    // userOf and idOf. A second login on the same connection replaces the first.
    lobbyUser[p.id()] = user;
    lobbyId[p.id()] = id;
    lobbyPeers.insert(p.id());
    ++logins_;
  }
  p.send(op::LoginOk, wire::loginOk(id, token, opts.channel, profile));
}

// A proof is HMAC-SHA-256 under the shared key of the challenge, the device
// id, the version, the platform and the reserved field, as the client sent
// them.
void Protocol::answer(Peer& p, const std::string& payload) {
  bnet::Reader r = bnet::reader(payload);
  std::string tag, proof, platform, version, device;
  uint32_t reserved = 0;
  // A failed read does not return here: the result is kept so that a malformed answer still uses
  // up the challenge and counts as a bad proof. The proof is 32 bytes, the length of a SHA-256
  // digest.
  bool read = bnet::read_str(r, tag, 48) && bnet::read_bytes(r, proof, 32) && bnet::read_str(r, platform, 8) &&
              bnet::read_str(r, version, 16) && bnet::read_str(r, device, 64) && bnet::read_fixed(r, reserved);
  std::pair<uint16_t, std::string> held;
  std::string c;
  {
    std::lock_guard<std::mutex> hold(mu);
    auto h = heldAuth.find(p.id());
    auto ch = challenges.find(p.id());
    if (h == heldAuth.end() || ch == challenges.end()) return p.send(op::Error, wire::error("NO_CHALLENGE"));
    held = std::move(h->second);
    c = ch->second;
    // Both entries go before the proof is checked, so each challenge allows one attempt. After a
    // bad proof the client must send its auth frame again; another answer alone gets NO_CHALLENGE.
    heldAuth.erase(h);
    challenges.erase(ch);
  }
  // The order differs from the payload, where the platform comes first. The challenge needs no
  // separator because it is always 32 bytes. With device d1, version 1.0 and platform pc the
  // message is 32 + 3 + 4 + 3 bytes plus 4 for the reserved field, 46 in all.
  std::string msg = c + device + '\x1F' + version + '\x1F' + platform + '\x1F';
  bnet::put_fixed(msg, reserved);
  bool good = read && tag == opts.challengeTag && equalSecret(proof, tls::hmacSha256(opts.hmacKey, msg));
  {
    std::lock_guard<std::mutex> hold(mu);
    ++(good ? proofsOk_ : proofsBad_);
  }
  if (!good) return p.send(op::Error, wire::error("BAD_PROOF"));
  // A good proof only lets the held frame through; its password, token or ban can still fail.
  auth(p, held.first, held.second);
}

void Protocol::join(Peer& p, const std::string& payload) {
  std::string ticket;
  readStrs(payload, {&ticket}, 384);
  {
    std::lock_guard<std::mutex> hold(mu);
    if (!tickets.count(ticket)) {
      // A failed join also takes the peer out of a match it had joined before, so match pushes
      // stop.
      matchPeers.erase(p.id());
    } else {
      matchPeers.insert(p.id());
      ++joins_;
      // Success sends no reply; a test sees it through joins(). The ticket is kept, so a client
      // can join again with it after a drop.
      return;
    }
  }
  p.send(op::Error, wire::error("TICKET_INVALID"));
}

void Protocol::request(Peer& p, const Frame& f) {
  bnet::Reader r = bnet::reader(f.payload);
  uint32_t id = 0;
  {
    std::lock_guard<std::mutex> hold(mu);
    // Requests before a login are dropped without an error, so the client gets no reply at all.
    if (!lobbyUser.count(p.id())) return;  // requests need a session
  }
  if (!bnet::read_fixed(r, id)) return;
  Reply rep;
  // The hook gets the payload after the four-byte id, so a 10-byte payload passes on 6. The read
  // above succeeded, so substr(4) stays in range.
  if (opts.onRequest)
    rep = opts.onRequest(f.opcode, id, std::string_view(f.payload).substr(4));
  else
    rep.body = "{\"ok\":true,\"op\":" + std::to_string(f.opcode) + "}";
  // With hold set, whoever scripted the request can answer later using the same id, or let the
  // client time out.
  if (!rep.hold) p.send(op::RequestReply, wire::reply(id, rep.ok, rep.code, rep.body));
}

}  // namespace ts
