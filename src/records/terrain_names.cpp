// The terrains' display names.
#include "records/records.h"

// A table read by position: index 0 is "Làng" and index 34 "Đầm lầy", so inserting or reordering
// an entry gives other terrains the wrong name.
const char* const terrainNames[35] = {
    "Làng",      "Sa mạc",      "Băng",         "Rừng",      "Nhà máy",     "Xứ Kẹo",     "Hải tặc",
    "Hầm mỏ",    "Nghĩa địa",   "Lăng mộ",      "DidoVazo",  "Đại dương",   "VAV",        "Cỏ May Mắn",
    "Giáng Sinh", "Thây Ma",    "Golem Đá",     "Hải Cẩu",   "Rùa Biển",    "Robot",      "Đường Đua",
    "Mỏ Qurin",  "Mộ Rêu",      "Dodozuz",      "Doanh trại", "Thuyền Chiến", "Phế tích",  "Nông trại thỏ",
    "Làng tuyết", "Bắc cực",    "Võ đường",     "Rạp xiếc",  "Kim tự tháp", "Đảo hoang",  "Đầm lầy",
};
