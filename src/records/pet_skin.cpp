// A pet skin shows in place of the pet: the look list keeps one "PET:" entry,
// the skin, and the real pet only when the player asked to keep it visible.
#include <string>
#include <vector>

#include "records/records.h"
#include "text_util.h"

namespace {

}  // namespace

void applyPetSkin(std::vector<std::string>& list) {
  // Find the skin, and whether the real pet stays.
  std::string skin;
  bool keepReal = false;
  for (const std::string& e : list) {
    if (txt::startsWith(e, "PSKIN:")) skin = e.substr(6);
    if (e == "PSKINI") keepReal = true;
  }
  // No skin: drop the skin markers.
  if (skin.empty()) {
    std::erase_if(list, [](const std::string& e) { return txt::startsWith(e, "PSKIN"); });
    return;
  }
  // The list without the skin and real-pet markers.
  std::vector<std::string> out;
  std::string realPet;
  for (std::string& e : list) {
    if (txt::startsWith(e, "PSKIN") || txt::startsWith(e, "PETREAL:")) continue;
    if (txt::startsWith(e, "PET:")) {
      realPet = e.substr(4);
      continue;
    }
    out.push_back(std::move(e));
  }
  // The skin shows as the pet.
  out.push_back("PET:" + skin);
  // The real pet, when it stays and differs.
  if (keepReal && !realPet.empty() && realPet != skin) out.push_back("PETREAL:" + realPet);
  list = std::move(out);
}
