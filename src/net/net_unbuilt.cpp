// Least bodies of the network facade's parts not built yet: HTTPS requests
// to full URLs and downloads.
#include "net/net.h"

std::vector<PendingCall> pendingCalls;

// TODO(unbuilt): full URLs over HTTPS on a worker thread.
std::shared_ptr<HttpJob> Net::fetchUrl(const std::string&, const std::string&, const json&) {
  auto job = std::make_shared<HttpJob>();
  job->result = {{"ok", false}, {"error", "NET_ERROR"}, {"detail", "offline"}};
  job->done = true;
  return job;
}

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
