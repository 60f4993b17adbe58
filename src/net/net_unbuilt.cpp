// Least bodies of the network facade until the transport is built.
#include "net/net.h"

std::vector<PendingCall> pendingCalls;
Net net;

Net::Net() = default;  // TODO(unbuilt): endpoint settings, BNet
Net::~Net() = default;

// TODO(unbuilt): REST over the lobby link and HTTPS requests; until then
// the last requests are kept for tests.
std::deque<json> netRequestLog;
std::shared_ptr<HttpJob> Net::request(const std::string& method, const std::string& url, const json& body) {
  netRequestLog.push_back({{"method", method}, {"url", url}, {"body", body}});
  if (netRequestLog.size() > 64) netRequestLog.pop_front();
  auto job = std::make_shared<HttpJob>();
  job->result = {{"ok", false}, {"error", "NET_ERROR"}, {"detail", "offline"}};
  job->done = true;
  return job;
}

// TODO(unbuilt): until the links exist, the placeholder keeps the last
// messages it was handed so tests can see what a handler sent.
std::deque<json> netSentLog;
bool Net::send(const json& msg) {
  netSentLog.push_back(msg);
  if (netSentLog.size() > 64) netSentLog.pop_front();
  return false;
}
bool Net::poll(json&) { return false; }        // TODO(unbuilt)
void Net::wsConnect() {}                       // TODO(unbuilt)
void Net::wsClose() { connected = false; }     // TODO(unbuilt)

// TODO(unbuilt): queued calls are drained by the frame loop's network step.
void apiRequest(const std::string& method, const std::string& path, const json& body,
                std::function<void(const json&)> callback) {
  pendingCalls.push_back({net.request(method, path, body), std::move(callback)});
}

// TODO(unbuilt): Net::download's worker must honour `cancel` (refuse every
// further piece, close the file, end without touching the job's outcome) and
// must not open a target while a cancelled worker of the same target still
// holds it open.
void releaseDownload(std::shared_ptr<DlJob>& job) {
  if (job) job->cancel = true;
  job.reset();
}
