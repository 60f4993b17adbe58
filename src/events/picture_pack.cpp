// The picture pack "hc.dat": loading it, checking it against the update
// manifest, and the download screen with resume, retries and the digest check.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "events/events.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

const char* const kPackName = "hc.dat";
const char* const kMarker = "V/SpotDiff/__hcpack";
constexpr Color kPackInk{255, 255, 255, 255};

// The name is appended as it is, so packDir has to end in its own separator.
std::string packPath() { return packDir + kPackName; }
// Built from the digest and size held at the time of the call, so it describes the pack only after
// manifestArrived has filled both in.
UpdFile packEntry() { return UpdFile{kPackName, hcgState.packSha, hcgState.packSize}; }

// hcPackEnsure tests this beside packLoaded, because the flag alone would not show that the pack's
// sprites have left gfx.spriteManifest.
bool markerLoaded() { return gfx.spriteManifest.is_object() && gfx.spriteManifest.contains(kMarker); }

// A digest as the manifest must publish it: 64 hexadecimal digits. Anything
// else would make the download URL and the ".part.sha" name say something else.
bool isDigest(const std::string& s) {
  // The digits are taken as unsigned char because isxdigit is undefined for negative values, which
  // a plain char can hold.
  return s.size() == 64 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// The sizes are compared first: this form of std::equal reads b for as long as a lasts. Letter
// case is ignored, so "AB" and "ab" count as the same digest.
bool sameDigest(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

void status(const std::string& text, int y) { gfx.text(text, 400, y, 13, kPackInk, true, 1, 0, true); }

void startDownload() {
  HcgState& g = hcgState;
  const int64_t offset = partResumeOffset(packEntry());
  g.dlJob = net.download(g.packBase + g.packSha, packPath() + ".part", offset);
}

void manifestArrived(const json& m) {
  HcgState& g = hcgState;
  // Cleared before the search, so a manifest without the pack leaves an empty digest that fails
  // isDigest instead of an earlier one that would pass.
  g.packSha.clear();
  g.packBase = jsonnum::str(m, "base", "/client/update/files/");
  const json& lazy = jsonnum::at(m, "lazy");
  if (lazy.is_array())
    for (const json& e : lazy)
      if (jsonnum::str(e, "name", "") == kPackName) {
        g.packSha = jsonnum::str(e, "sha256", "");
        // A negative size becomes 0, which drawProgress takes as unknown and shows as no progress.
        g.packSize = std::max<int64_t>(0, jsonnum::atI64(e, "size", 0));
      }
  if (!isDigest(g.packSha)) {  // the manifest does not offer the pack
    g.packError = "Máy chủ tải chưa có gói tranh Tìm điểm khác nhau. Hãy thử lại sau.";
    return;
  }
  // A pack on disk with the right digest needs no download.
  if (fileExists(packPath()) && sameDigest(sha256FileHex(packPath()), g.packSha) && hcPackEnsure())
    return hcgEnter();
  startDownload();
}

void drawProgress() {
  const HcgState& g = hcgState;
  const int64_t got = g.dlJob->received.load();
  // The guard avoids dividing by a zero size, and the clamp keeps the bar in its frame when more
  // bytes arrive than the manifest named.
  double p = g.packSize == 0 ? 0.0 : static_cast<double>(got) / static_cast<double>(g.packSize);
  p = std::clamp(p, 0.0, 1.0);
  status("Đang tải gói tranh…", 280);
  gfx.round({230, 306, 340, 16}, 6, Color{6, 18, 44, 255});
  // The fill is never narrower than 12 px, twice its corner radius. Half the pack gives 170 px,
  // while 1% would give 3 and is raised to 12.
  gfx.round({230, 306, std::max(12, static_cast<int>(p * 340)), 16}, 6, Color{255, 181, 49, 255});
  char mb[64];
  std::snprintf(mb, sizeof mb, "%.1f / %.1f MB", static_cast<double>(got) / 1048576.0,
                static_cast<double>(g.packSize) / 1048576.0);
  gfx.text(std::string(kPackName) + " · " + mb, 400, 328, 12, Color{234, 252, 255, 255}, false, 1, 360, true);
}

void downloadSucceeded() {
  HcgState& g = hcgState;
  releaseDownload(g.dlJob);
  const std::string part = packPath() + ".part";
  if (!sameDigest(sha256FileHex(part), g.packSha)) {
    clearPartFiles(packEntry());
    g.packError = "Gói tranh tải về bị hỏng. Hãy thử lại.";
    return;
  }
  gfx.dropExt(packPath());
  // With the flag still set, hcPackEnsure below could take its early return and never open the new
  // file.
  g.packLoaded = false;
  deleteFile(widen(packPath()));
  renamePath(widen(part), widen(packPath()));
  deleteFile(widen(part + ".sha"));
  if (hcPackEnsure())
    hcgEnter();
  else
    g.packError = "Không mở được gói tranh. Hãy thử lại.";
}

void downloadFailed(uint32_t now) {
  HcgState& g = hcgState;
  // Copied because the text belongs to the job, which is released before the function ends.
  const std::string err = g.dlJob->error;
  // An HTTP error ends the download at once, except 416, which refuses the requested byte range
  // and is retried like a network fault.
  const bool serverError = err.compare(0, 5, "HTTP_") == 0 && err != "HTTP_416";
  // Only hcPackFetch resets the count, so the eight retries cover the whole download and a ninth
  // failure shows the error.
  if (!serverError && g.dlRetries < 8) {
    g.dlRetries += 1;
    releaseDownload(g.dlJob);
    g.dlRetryAt = now + 2000;
    return;
  }
  clearPartFiles(packEntry());
  releaseDownload(g.dlJob);
  g.packError = std::string("Tải gói tranh lỗi (") + (serverError ? "máy chủ" : "mạng") +
                "). Kiểm tra mạng rồi thử lại.";
}

}  // namespace

bool hcPackEnsure() {
  HcgState& g = hcgState;
  if (g.packLoaded && markerLoaded()) return true;
  if (!fileExists(packPath())) {
    g.packLoaded = false;
    return false;
  }
  // A file that opens but does not bring the marker sprite counts as not loaded.
  g.packLoaded = gfx.loadExt(packPath(), "hc/manifest.json") && markerLoaded();
  return g.packLoaded;
}

// Starts over from the manifest with a fresh set of retries. It only sends the request;
// hcgPackDraw polls the job on later frames and moves on from there.
void hcPackFetch() {
  HcgState& g = hcgState;
  g.sub = 1;
  g.packError.clear();
  releaseDownload(g.dlJob);
  g.dlRetries = 0;
  g.dlRetryAt = 0;
  g.manifestJob = net.request("GET", updateHostUrl("/manifest.json"), nullptr);
}

// Called once per frame, it acts on the first state that applies: an error with its two buttons,
// the manifest request, the wait before a retry, then the running download.
void hcgPackDraw() {
  HcgState& g = hcgState;
  const uint32_t now = nowTicks();
  gfx.imageAt("game/bg/SelectServerStage/XKStage_Renew.jpg", 0, 0, 800, 600, 255);
  gfx.round({200, 210, 400, 180}, 14, Color{12, 30, 66, 240});
  gfx.rect({200, 210, 400, 180}, Color{120, 190, 255, 255});
  gfx.text("TÌM ĐIỂM KHÁC NHAU", 400, 226, 20, Color{255, 225, 138, 255}, true, 1, 0, true);
  gfx.text("Lần đầu chơi cần tải gói tranh (một lần).", 400, 256, 12, Color{159, 196, 240, 255}, false, 1, 0, true);
  if (!g.packError.empty()) {
    // The longest messages shrink two sizes at most, then the end is cut.
    gfx.text(g.packError, 400, 290, 12, Color{255, 138, 138, 255}, true, 1, 370, true);
    if (textButton({260, 338, 120, 36}, "THỬ LẠI", 5, 13, true, false)) return hcPackFetch();
    if (textButton({420, 338, 120, 36}, "QUAY LẠI", 3, 13, true, false)) {
      g.sub = 0;
      up.goScene(Scene::Channel);
    }
    return;
  }
  if (g.manifestJob) {  // the pack is checked against the manifest first
    status("Đang kiểm tra gói tranh…", 286);
    if (!g.manifestJob->done) return;
    // Copied before the reset, since the result belongs to the job.
    json m = g.manifestJob->result;
    g.manifestJob.reset();
    return manifestArrived(m);
  }
  if (!g.dlJob) {  // a failed download waits two seconds before it is tried again
    if (now < g.dlRetryAt) return status("Mạng chập chờn, 2 giây nữa tải tiếp…", 286);
    g.dlRetryAt = 0;
    startDownload();
  }
  drawProgress();
  // Cancel is handled before the done test, so a press on the frame the download ends still
  // cancels it, and the return keeps the released job from being read.
  if (textButton({340, 346, 120, 32}, "HUỶ", 3, 12, true, false)) {
    releaseDownload(g.dlJob);
    g.sub = 0;
    up.goScene(Scene::Channel);
    return;
  }
  if (!g.dlJob->done) return;
  if (g.dlJob->ok) return downloadSucceeded();
  downloadFailed(now);
}

void spotDiffPrepare() {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để chơi Tìm điểm khác nhau.");
    return;
  }
  if (scene != Scene::Picture) up.goScene(Scene::Picture);
  // Without its pack the game cannot draw; its scene shows the download.
  if (!hcPackEnsure()) {
    hcPackFetch();
    return;
  }
  hcgEnter();
}
