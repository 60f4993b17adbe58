// The catalogue request and the two map dialogs' openers.
#include <cctype>

#include "records/records.h"
#include "screens/maps/map_dialogs.h"
#include "net/net.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"

bool omapsAsked = false;

void sendOmaps() {
  // The catalogue does not change while the client runs: one request is enough.
  if (omapsAsked) return;
  omapsAsked = true;
  net.send({{"t", "omaps"}});
}

namespace {

bool hasId(const json& fam, const std::string& id) {
  const json& v = jsonnum::at(fam, "id");
  return v.is_string() && v.get_ref<const std::string&>() == id;
}

// The tower group that holds a choice key, so the dialog opens with it expanded.
std::string towerGroupOf(const std::string& key) {
  std::string fam;
  if (key.starts_with("MM:")) {
    fam = key.substr(3);
    while (!fam.empty() && std::isdigit(static_cast<unsigned char>(fam.back()))) fam.pop_back();
  } else if (key.starts_with("MR:")) {
    fam = key.substr(3, key.find(':', 3) == std::string::npos ? std::string::npos : key.find(':', 3) - 3);
  }
  if (fam.empty()) return {};
  return fam == "MonBig" ? "B" : "C:" + fam;
}

}  // namespace

const json* omapFamOf(const std::string& id) {
  if (!omapsCat.is_array()) return nullptr;
  for (const json& f : omapsCat)
    if (hasId(f, id)) return &f;
  return nullptr;
}

void openSelMap(bool tower, const std::string& key) {
  // The chooser opens at the top, on the available maps, with the current map marked.
  selMapMon = tower;
  selMapKey = key;
  selMapScroll = 0;
  selMapAll = false;
  selMapRpg = selMapJump = tower && rpgChannel;
  openDialog(Dialog::SelectMap);
  in.click = false;
  if (tower) {
    // The tower's list is asked for and the current map's group opened.
    requestTower();
    std::string group = towerGroupOf(key);
    if (!group.empty()) selMapOpen.insert(group);
    return;
  }
  // The current object map's family opens in the list.
  sendOmaps();
  if (!key.starts_with("M:") || !omapsCat.is_array()) return;
  for (const json& f : omapsCat) {
    if (!f.is_object()) continue;
    for (const json& m : jsonnum::array(f, "maps"))
      if (m.is_string() && "M:" + m.get<std::string>() == key) {
        selMapOpen.insert("F:" + jsonnum::str(f, "id"));
        break;
      }
  }
}

void chooseMapOpen(bool forCreate, const std::string& family) {
  // The chooser opens on the family list, first page.
  pickForCreate = forCreate;
  openDialog(Dialog::ChooseMap);
  terrainView = false;
  omapFamSel = -1;
  omapFamPage = omapMapPage = 0;
  terrainSel = -1;
  in.click = false;
  // The family asked for is preselected when the catalogue has it.
  if (!omapsCat.is_array()) return;
  for (size_t i = 0; i < omapsCat.size(); ++i)
    if (hasId(omapsCat[i], family)) {
      omapFamSel = static_cast<int32_t>(i);
      return;
    }
}
