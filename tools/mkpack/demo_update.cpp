// The demo art of the data updater's screen: its panel, texts and bar are
// drawn shapes; its buttons use the wide button skin.
#include "json.h"
#include "mkpack/mkpack.h"

namespace mkpack {

void addUpdateArt(std::vector<Entry>& out, json& manifest) {
  json frames;
  out.push_back({"sprites/V/Etc/BtOk.png", buttonSheet({36, 110, 200, 255}, frames)});
  manifest["V/Etc/BtOk"] = {{"frames", frames}};
}

}  // namespace mkpack
