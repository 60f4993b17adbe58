// Personal info, profile and pets.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "json.h"
#include "shell/ui/ui.h"

// The personal-info panel's state.
struct MyInfo {
  int32_t tab = 0;                 // the panel's tab; 2 is the guild tab
  int32_t page = 0;                // the tab's sub-page
  std::vector<std::string> lines;  // a string list of the open tab
  std::string text;                // a text of the open tab
  json user;                       // the player's own user page, from GET "/api/user"
  json items;                      // the owned items (array), from GET "/api/inventory"
};
extern MyInfo myInfo;
// The sub-page key of the personal-info screen; "lad" opens its ladder page.
extern std::string myInfoPage;
// The bio edit box of the personal-info screen.
extern TextField bioField;

// Asks for the inventory and the equipped items of the personal-info panel.
void myLoad();
// Keeps one shown pet in a look list: a pet skin replaces the pet and, when
// asked for, the real pet is kept as "PETREAL:".
void applyPetSkin(std::vector<std::string>& list);
// Letters, digits, "-", "." and "_" kept; every other byte as "%XX".
std::string urlEscape(const std::string& text);
