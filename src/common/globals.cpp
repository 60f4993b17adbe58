// The ground's global state (scene, dialog, panel, notices, session, paths)
// with its defaults.
#include "common/common.h"

Scene scene = Scene::Login;

namespace {
// Written only by the calls below; everyone else sees them through `modal`
// and `panel`, which are read-only.
Dialog openModal = Dialog::None;
Panel openPanelId = Panel::None;
uint64_t dialogOpenings = 1;

void setModal(Dialog d) {
  if (d == openModal) return;
  openModal = d;
  ++dialogOpenings;
}
}  // namespace

const Dialog& modal = openModal;
const Panel& panel = openPanelId;

void openDialog(Dialog d) { setModal(d); }

void closeDialog() { setModal(Dialog::None); }

uint64_t dialogOpening() { return dialogOpenings; }

void switchDialog(Dialog d) {
  if (d == Dialog::None)
    closeDialog();
  else
    openDialog(d);
}

void openPanel(Panel p) { openPanelId = p; }

void closePanel() { openPanelId = Panel::None; }

void switchPanel(Panel p) {
  if (p == Panel::None)
    closePanel();
  else
    openPanel(p);
}

bool overlayOpen = false;
SDL_Rect hoverRect{}, hoverRectPrev{};
Dialog lastModal = Dialog::None;
std::string eventMsg;
bool loggedIn = false;
std::string myName = "Khách";
std::string myCid = "C00";
std::string myPid;
int32_t winMode = 5, lastWindowMode = 5;
SDL_Rect canvasRect{0, 0, 800, 600};
bool showNames = true, showMyName = true, showDeco = true;
bool quitForUpdate = false;
bool running = true;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
std::string windowPath, volumePath, loaTranPath, keymapPath, padmapPath, macroPath, macCtrlPath,
    seasonFxPath, sessionPath;
std::string packDir;
bool mainPackOk = true;
std::string packErrors;
bool speakerLines = false;
bool seasonFxOff = false;

// Monster-pen maps whose difficulty is above the default level 1.
std::unordered_map<std::string, int32_t> mapLevels = [] {
  std::unordered_map<std::string, int32_t> m;
  m.max_load_factor(1.0f);
  m.insert({{"MonPen07", 3}, {"MonPen10", 3}, {"MonPen13", 5}, {"MonPen16", 3},
            {"MonPen19", 5}, {"MonPen22", 3}, {"MonPen25", 5}, {"MonPen28", 5}});
  return m;
}();

int mapLevelOf(const std::string& map) {
  auto it = mapLevels.find(map);
  return it == mapLevels.end() ? 1 : it->second;
}

bool panelLayoutX = false, panelLayoutY = false;
