// Which art belongs to which character: portrait numbers, information
// images and the blocks that hide the old names baked into the newer ones.
#include "shop/char_tables.h"

#include <cstring>


namespace {

struct IdNo {
  const char* id;
  const char* no;
};

const IdNo kPortraitNo[] = {
    {"C00", "00"}, {"C01", "01"}, {"C02", "02"}, {"C03", "03"}, {"C04", "04"}, {"C05", "05"},
    {"C06", "06"}, {"C07", "07"}, {"C08", "14"}, {"C09", "15"}, {"C10", "10"}, {"C11", "11"},
    {"C12", "19"}, {"C13", "13"}, {"C18", "18"}, {"C19", "16"}, {"C20", "21"}, {"C21", "22"},
    {"C22", "23"}, {"C25", "24"}, {"C26", "26"}, {"C27", "27"}, {"C28", "28"}, {"C29", "29"},
};

const IdNo kInfoImageNo[] = {
    {"C00", "00"}, {"C01", "01"}, {"C03", "02"}, {"C05", "03"}, {"C04", "04"}, {"C06", "05"}, {"C02", "06"},
    {"C07", "07"}, {"C08", "08"}, {"C09", "09"}, {"C10", "10"}, {"C11", "11"}, {"C13", "13"}, {"C12", "19"},
    {"C17", "20"}, {"C18", "18"}, {"C19", "14"}, {"C20", "15"}, {"C21", "16"}, {"C22", "23"}, {"C25", "24"},
    {"C26", "26"}, {"C27", "27"}, {"C28", "28"}, {"C29", "29"},
};

const char* const kLargePortraits[] = {"00", "01", "02", "03", "04", "05", "06", "07", "10", "11", "13", "14", "15"};

// Two blocks per image: the upper one covers the old name's first line,
// the lower one its second.
const InfoPatchBlock kBlocks[] = {
    {14, 158, 26, 119, 29}, {14, 150, 56, 127, 23}, {18, 198, 28, 79, 29},  {18, 168, 57, 109, 22},
    {19, 180, 28, 97, 29},  {19, 170, 57, 107, 22}, {20, 180, 28, 97, 29},  {20, 158, 57, 119, 22},
    {15, 158, 28, 119, 29}, {15, 170, 58, 107, 21}, {16, 133, 26, 144, 30}, {16, 150, 56, 127, 23},
    {23, 208, 20, 69, 37},  {23, 170, 57, 107, 22}, {24, 180, 28, 97, 30},  {24, 160, 58, 117, 22},
    {26, 208, 23, 69, 35},  {26, 183, 58, 94, 21},  {27, 180, 28, 97, 29},  {27, 150, 57, 127, 22},
    {28, 180, 28, 97, 29},  {28, 165, 57, 112, 22}, {29, 180, 28, 97, 30},  {29, 158, 58, 119, 21},
};

// The first three characters of an id name the character ("C05~x" is C05).
const char* lookUp(const IdNo* table, size_t n, const std::string& id) {
  std::string key = id.substr(0, 3);
  for (size_t i = 0; i < n; ++i)
    if (key == table[i].id) return table[i].no;
  return nullptr;
}

}  // namespace

std::string charPortraitNo(const std::string& id) {
  const char* no = lookUp(kPortraitNo, std::size(kPortraitNo), id);
  return no ? no : "";
}

std::string charInfoImage(const std::string& id) {
  if (id.empty()) return "V/Etc/ChaInfo_Random";
  const char* no = lookUp(kInfoImageNo, std::size(kInfoImageNo), id);
  return no ? std::string("V/Etc/ChaInfo_Char") + no : "";
}

bool hasLargePortrait(const std::string& no) {
  for (const char* p : kLargePortraits)
    if (no == p) return true;
  return false;
}

std::vector<InfoPatchBlock> infoPatchBlocksOf(int image) {
  std::vector<InfoPatchBlock> out;
  for (const InfoPatchBlock& b : kBlocks)
    if (b.image == image) out.push_back(b);
  return out;
}
