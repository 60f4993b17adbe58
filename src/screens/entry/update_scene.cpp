// The data updater scene: fetches the data manifest, has the files
// checked, downloads what is stale, then hands over to the login screen.
#include <cstdio>

#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "common/common.h"
#include "json_num.h"

// Runs one step per frame from sceneUpdate, with updState choosing it: 0 waits for the manifest, 1
// for the file check, 2 downloads, and any other value shows the failure screen. The globals below
// carry progress between frames, so enterUpdater clears them through updaterReset before making
// the scene current. The steps that end without a download or an error go through finishUpdater,
// which needs mainPackOk to move on to login and otherwise switches to state 3. From there the
// player can start again from state 0.
int updState = 0;
std::shared_ptr<HttpJob> updManifestJob;
bool updRelative = false;
uint32_t updStartTick = 0;
std::string updNewVersion, updBase, updError, updStatus;
std::vector<UpdFile> updList;
std::vector<UpdFile> updFiles;
std::atomic<bool> updCheckDone{false};
std::shared_ptr<FileCheck> updFileCheck;
std::shared_ptr<DlJob> updDlJob;
std::shared_ptr<PartCheck> updPartCheck;
size_t updIndex = 0;
int64_t updTotal = 0, updDone = 0;
int updRetries = 0;
uint32_t updRetryAt = 0;

namespace {

const Color kLabel{234, 252, 255, 255};

// A manifest request older than this is given up.
constexpr uint32_t kManifestWaitMs = 8001;

void status(const std::string& text) { gfx.text(text, 400, 286, 14, kWhite, true, 1, 0, true); }

void toLogin() {
  scene = Scene::Login;
  gfx.bgm("StageLogin");
  reportPackError();
}

// The first attempt failed or timed out: the next frame asks the game link.
void manifestMissed() {
  if (!updRelative)
    updRelative = true;
  else
    finishUpdater();
}

// A reply of the wrong shape counts as a miss, just like a timeout, so it also moves on to the
// second source or ends the updater.
void manifestArrived(const json& m) {
  if (!m.is_object() || !jsonnum::at(m, "files").is_array()) return manifestMissed();
  if (!updateCheckNeeded(m)) return finishUpdater();
  takeManifest(m);
}

void fetchingManifest(uint32_t now) {
  if (!updManifestJob) {
    updManifestJob = net.request("GET", updRelative ? "/client/update/manifest.json" : updateHostUrl("/manifest.json"),
                                 nullptr);
    // Restarted with each request, so the second source gets a full wait of its own.
    updStartTick = now;
  }
  status("Đang kiểm tra bản mới…");
  if (updManifestJob->done) {
    // Copied before the reset, which gives up this scene's hold on the job that owns the result.
    json result = updManifestJob->result;
    updManifestJob.reset();
    return manifestArrived(result);
  }
  // Unsigned subtraction keeps the elapsed time right when the tick counter wraps. A reply that is
  // done is taken above, even on a late frame.
  if (now - updStartTick >= kManifestWaitMs) {  // no manifest in time: the other source, then play on
    updManifestJob.reset();
    manifestMissed();
  }
}

void checkingFiles() {
  bool intact = mainPackOk && packErrors.empty();
  status(intact ? "Có bản mới " + updNewVersion + " — đang kiểm tra file…" : "Đang kiểm tra file của app…");
  takeFileCheck();
  if (!updCheckDone.load()) return;
  if (updFiles.empty()) {
    // Nothing is stale. The marker is written only when the manifest came from the update host,
    // not from the relative path.
    if (!updRelative) writeUpdateMarker();
    return finishUpdater();
  }
  updTotal = 0;
  // Each size fits int64, their sum need not.
  for (const UpdFile& f : updFiles) updTotal = jsonnum::addSat(updTotal, f.size);
  updIndex = 0;
  updDone = 0;
  updState = 2;
}

void drawBar(double fraction, const std::string& label) {
  if (fraction < 0) fraction = 0;
  if (fraction > 1) fraction = 1;
  // The fill never gets narrower than 12 pixels, even at zero; a fraction of 0.5 gives 170 of the
  // 340.
  int w = std::max(12, static_cast<int>(fraction * 340));
  gfx.round({230, 314, 340, 16}, 6, Color{6, 18, 44, 255});
  gfx.round({230, 314, w, 16}, 6, Color{255, 181, 49, 255});
  gfx.text(label, 400, 338, 12, kLabel, false, 1, 360, true);
}

// With 40 bytes done, 10 received and a total of 100 this gives 0.5. A zero total gives 0 instead
// of a division by zero.
double fractionOf(int64_t received) {
  return updTotal == 0 ? 0.0 : static_cast<double>(jsonnum::addSat(received, updDone)) / static_cast<double>(updTotal);
}

// The first match wins: a retry hides the other reasons, then a missing main file, then a plain
// update of intact data.
std::string downloadTitle() {
  if (updRetries != 0) return "Mạng chập chờn, đang tải tiếp (lần " + std::to_string(updRetries) + ")";
  if (!fileExists(packDir + "taffo.dat")) return "Đang tải dữ liệu game";
  if (mainPackOk && packErrors.empty()) return "Đang tải bản " + updNewVersion;
  return "Đang tải lại file thiếu/hỏng";
}

void downloading(uint32_t now) {
  // Needs updIndex inside updFiles; checkingFiles enters state 2 only with a non-empty list and
  // index 0.
  const UpdFile& e = updFiles[updIndex];
  // Waiting to retry: the bar shows what the part file holds.
  if (!updDlJob && updRetryAt != 0 && now < updRetryAt) {
    int64_t part = std::max<int64_t>(0, fileSizeOf(packDir + e.name + ".part"));
    status(updStatus);
    drawBar(fractionOf(part), e.name + " · chờ tải tiếp…");
    return;
  }
  updDownloadStep(now);
  // The step may have left this scene or state, and then there is no download left to draw.
  if (scene != Scene::Update || updState != 2) return;
  const UpdFile& cur = updFiles[updIndex];  // the next file once one is verified
  status(downloadTitle() + " (" + std::to_string(updIndex + 1) + "/" + std::to_string(updFiles.size()) + ")");
  int64_t received = updDlJob ? updDlJob->received.load() : 0;
  char amounts[64];
  std::snprintf(amounts, sizeof amounts, "%.1f / %.1f MB", jsonnum::addSat(received, updDone) / 1048576.0,
                updTotal / 1048576.0);
  drawBar(fractionOf(received), cur.name + " · " + amounts);
}

void failed() {
  gfx.text("Chưa cập nhật được", 400, 280, 15, Color{255, 138, 138, 255}, true, 1, 0, true);
  gfx.text(updError, 400, 306, 12, kLabel, false, 1, 370, false);
  if (!packErrors.empty())
    gfx.text("Thiếu/hỏng: " + packErrors, 400, 322, 10, Color{255, 225, 138, 255}, false, 1, 370, false);
  // Returns at once, because enterUpdater has cleared the error and state this screen shows.
  if (textButton({220, 338, 115, 36}, "THỬ LẠI", 5, 13, true, false)) return enterUpdater();
  if (textButton({343, 338, 115, 36}, "TẢI TRÊN WEB", 1, 12, true, false))
    SDL_OpenURL(updateHostUrl("/client/").c_str());
  // Skipping is offered only when the main pack is usable; the web button leaves this screen open.
  if (mainPackOk && textButton({466, 338, 115, 36}, "BỎ QUA", 3, 12, true, false)) toLogin();
}

}  // namespace

void updaterReset() {
  updState = 0;
  updManifestJob.reset();
  // The download is let go through releaseDownload, while the other jobs are simply reset.
  releaseDownload(updDlJob);
  updPartCheck.reset();
  updRelative = false;
  updStartTick = 0;
  updNewVersion.clear();
  updBase.clear();
  updError.clear();
  updStatus.clear();
  updList.clear();
  updFiles.clear();
  // A true left from an earlier run would read as a finished check.
  updCheckDone = false;
  updFileCheck.reset();
  updIndex = 0;
  updTotal = updDone = 0;
  updRetries = 0;
  updRetryAt = 0;
}

void finishUpdater() {
  if (mainPackOk) return toLogin();
  updError = "Thiếu hoặc hỏng taffo.dat và chưa tải được bản mới.";
  updState = 3;
}

void sceneUpdate() {
  const uint32_t now = nowTicks();
  gfx.fill({0, 0, 800, 600}, Color{8, 36, 92, 255});
  drawSkyBackdrop();
  gfx.round({200, 210, 400, 180}, 14, Color{12, 30, 66, 240});
  gfx.rect({200, 210, 400, 180}, Color{120, 190, 255, 255});
  gfx.text("ZINDRA RAZUZI", 400, 226, 22, Color{255, 225, 138, 255}, true, 1, 0, true);
  gfx.text(std::string("Phiên bản ").append(kAppVersion), 400, 256, 11, Color{159, 196, 240, 255}, false, 1, 0, true);
  switch (updState) {
    case 0:
      // Without a data folder nothing can be checked or stored.
      if (packDir.empty()) return finishUpdater();
      return fetchingManifest(now);
    case 1:
      return checkingFiles();
    case 2:
      return downloading(now);
    default:
      return failed();
  }
}

void enterUpdater() {
  updaterReset();
  scene = Scene::Update;
}
