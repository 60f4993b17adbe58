// The demo art of the data updater's screen: its panel, texts and bar are
// drawn shapes; its buttons use the wide button skin, which is also the OK
// button of every dialog and so carries its label.
#include "mkpack/art/art.h"
#include "json.h"
#include "mkpack/screens/entry/entry.h"

namespace mkpack {

void addUpdateArt(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  a.button("V/Etc/BtOk", "Đồng ý", 100, 34, {30, 140, 70}, 14);
}

}  // namespace mkpack
