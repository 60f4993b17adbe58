#include "screens/maps/map_dialogs.h"

std::string selMapKey;
std::unordered_set<std::string> selMapOpen;
int32_t selMapScroll = 0;
bool selMapAll = false;
bool selMapMon = false;
bool selMapRpg = false;
bool selMapJump = false;

bool pickForCreate = false;
bool terrainView = false;
int32_t terrainSel = -1;
int32_t omapFamSel = -1;
int32_t omapFamPage = 0, omapMapPage = 0;

std::string createOfam, createOmap;
int32_t createTerrain = 0, createLayout = -1;
