// BNet: the client of the binary game protocol. It drives the lobby link
// (login handshake, REST calls with request ids, keep-alive) and the match
// link (join, retries) through one BIo, and turns server frames into JSON
// events for the main thread.
#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "bnet/codec/codec.h"
#include "json.h"
#include "net/bio.h"

class Net;
struct HttpJob;

// Where the protocol client connects. The defaults come from the settings;
// tests point it at their own server and shorten the open limit.
struct BNetEndpoint {
  std::string lobbyHost;
  int lobbyPort = 9760;
  std::string pin;  // server-key pin of both links
  std::chrono::milliseconds openLimit = BIo::kOpenLimit;
};

// The endpoint of the settings in force.
BNetEndpoint defaultEndpoint();

class BNet {
 public:
  // Builds the client bound to `net`; nothing is opened and no thread runs
  // until the first link is opened.
  BNet(Net& net, const BNetEndpoint& endpoint);
  // Stops the I/O thread before anything else goes.
  ~BNet();
  // Stops the I/O thread for good; links open now go without an event and
  // later calls open nothing.
  void shutdown();
  // Whether the I/O thread runs.
  bool running();
  BNet(const BNet&) = delete;
  BNet& operator=(const BNet&) = delete;

  // Asks for the lobby link (or re-announces one already past the hello).
  void wsConnect();
  // Closes both links, fails the waiting calls and resets the client; the
  // queued events go with the session.
  void wsClose();
  // The same after the lobby link was lost: of the queued events only the
  // reasons the session ended (errors, a kick) stay.
  void wsCloseAfterLoss();
  // Sends one client message; false when it was dropped.
  bool send(const json& message);
  // Runs the timers, then moves the oldest event into `out`.
  bool poll(json& out);
  // Starts a REST call over the lobby link; returns at once.
  std::shared_ptr<HttpJob> request(const std::string& method, const std::string& path, const json& body);
  // The I/O thread's sink.
  void on_event(BEvent&& ev);

  // Turns a REST call into its request frame; the feature translators by
  // default (tests stand in their own).
  using RestFn = std::function<bool(const std::string&, const std::string&, const json&, uint32_t, std::string&)>;
  void setRestTranslator(RestFn fn);

 private:
  // Everything below runs with `mu` held.
  // The links through the I/O thread, which the first open starts. Events
  // of a connection that has since been replaced or closed are dropped.
  void link_open(int link, const std::string& host, int port);
  void link_close(int link);
  void link_send(int link, std::string bytes);
  void push(json ev);
  void open_lobby();
  void fail_pending(const char* code);
  // What both closes share: the links, the waiting calls, the state.
  void close_links();
  void finish_auth(bool ok, json result);
  void emit_hello_ok();
  void on_lobby_frame(uint16_t opcode, const std::string& payload);
  void on_match_frame(uint16_t opcode, const std::string& payload);
  void lobby_closed(const std::string& reason);
  void match_closed(const std::string& reason);
  // Closes the match link (no event follows) and forgets the match.
  void drop_match();
  // Handshake (login, hello, challenge, name check).
  void auth_request(std::shared_ptr<HttpJob> job, std::string frame, bool resume);
  void name_check_request(std::shared_ptr<HttpJob> job, const json& body);
  void hello_message(const json& message);
  void hold_auth(std::string frame);
  bool held_password() const;
  void wipe_held_auth();
  void take_token();
  void on_server_hello(const std::string& payload);
  void on_lobby_error(const std::string& payload);
  void on_challenge(const std::string& payload);
  void on_login_ok(const std::string& payload);
  void on_name_check(const std::string& payload);
  // Requests.
  void general_request(const std::shared_ptr<HttpJob>& job, const std::string& method, const std::string& path,
                       const json& body);
  void on_reply(const std::string& payload);
  void on_profile(const std::string& payload);
  void on_match_assign(const std::string& payload);
  void on_match_error(const std::string& payload);
  static json error_event(const std::string& code, const std::string& msg);

  Net& net;
  const std::string lobbyHost;
  const std::string serverPin;
  const int lobbyPort;
  const std::chrono::milliseconds openLimit;
  std::unique_ptr<BIo> io;
  std::mutex mu;
  // The connection each link has now (0: none), as BIo::open numbered it.
  uint32_t linkConn[2] = {0, 0};

  std::deque<json> events;
  int state = 0;
  std::string pendingAuth;
  std::shared_ptr<HttpJob> authJob;
  bool tokenResume = false;
  std::shared_ptr<HttpJob> nameJob;
  std::string pendingName;
  bool lobbyWanted = false;
  bool helloAsked = false;
  // A token from a login ok, handed to Net::token on the main thread, which
  // owns it.
  std::string tokenIn;
  json helloOk;
  std::string cid = "C00";
  uint32_t nextId = 0;
  std::map<uint32_t, std::shared_ptr<HttpJob>> pending;
  std::deque<std::shared_ptr<HttpJob>> profileWait;
  bnet::MatchCache cache;
  std::string matchTicket;
  std::string matchHost;
  int matchPort = 0;
  bool matchUp = false;
  bool matchWanted = false;
  int matchRetries = 0;
  bool matchRetrying = false;
  // Timers in nowTicks() milliseconds; an unarmed timer has always passed.
  uint32_t matchRetryAt = 0;
  uint32_t nextPing = 0;
  bool pingArmed = false;
  RestFn rest;
  bool stopping = false;  // the destructor has begun
};

// Finishes a job: status, then result, then `done`.
void finishJob(HttpJob& job, int status, json result);
// Finishes a job without touching its status.
void finishJob(HttpJob& job, json result);
