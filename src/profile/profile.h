// Personal info, profile and pets.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "json.h"
#include "ui/ui.h"
#include "profile/account_dialogs.h"  // the new-account and forgotten-password dialogs

// The sub-page key of the personal-info screen; "lad" opens its ladder page.
extern std::string myInfoPage;
// The bio edit box of the personal-info screen.
extern TextField bioField;

// ---- profile edits ------------------------------------------------------------

// POST "/api/profile/info" with some profile fields; `notice` on success.
void infoSave(const json& fields, const std::string& notice);
// Opens the rename dialog (Dialog::RenameCharacter); guests get a notice instead.
void openNickDialog();
// Opens the birthday dialog (Dialog::Birthday) at a stored "DD/MM" birthday.
void openBirthdayDialog(const std::string& stored);
// The rename dialog's answers to its confirmation: send the new name, or
// go back to the dialog.
void renameConfirmed(const std::string& newName);
void renameCancelled();
// POST "/api/password"; the dialog closes on success.
void passwordChange(const std::string& oldPassword, const std::string& newPassword);
// A 29 x 22 arrow button: true once on a click and repeatedly while held.
bool repeatButton(int x, int y, const std::string& sheet);

// ---- the screen ------------------------------------------------------------------

// The personal-info screen, Panel::MyInfo.
void drawMyInfo();
// When the screen last drew (coming back after a pause is a new visit) and
// the sub-tab it showed then (a change drops the bag's selection).
extern uint32_t myInfoLastFrameAt;
extern std::string myInfoLastSubTab;

// The character column: the try-on preview and the character chooser.
struct StagePreview {
  std::string cid;
  std::vector<std::string> deco;
  json slots;
};
extern bool chooserOpen;
extern int32_t chooserScroll;
// The emote the stage preview last played, so that it starts only once.
extern std::string lastPreviewEmote;
// The character, look and slot decorations the stage shows this frame.
StagePreview stagePreview();
// The button under the stage that opens the chooser (drawn while closed).
void chooserOpener();
// The open chooser, drawn over the screen in a turn of its own: it takes the
// pointer over its box, and the keys.
void drawChooser();
bool charChooserShown();
SDL_Rect charChooserRect();
// A chooser cell's portrait number, the overrides applied.
std::string chooserPortraitNo(const std::string& cid);

// ---- parts of the screen drawn by later pages -----------------------------------

// The bag's selection.
extern json bagSelItem;
extern std::string bagSelKey;
// The pending pet question (null = none) and the open pet skin dialog: while
// either is up it lies over the screen and takes the frame's input.
extern json petAsk;
extern bool petSkinOpen;
// A pet question or the pet skin dialog lies over the screen.
bool petDialogOpen();
// The pet column and its tooltip.
void petPanel(int x, int y, const json& pets, const std::string& equippedId);
void petTipDraw();
// The pet question and the pet skin dialog, drawn over the screen after it
// in a turn of their own.
void petAskDraw();
// The pages of the two tabs, the bag and its action bar.
void infoPagePass();
void equipPagePass();
// False when a locked block sent the player to the shop on this frame.
bool quickSlotPagePass();
void premPagePass();
// The premium cards page's list: one entry per card kind with the summed
// count in "_n", and its time-left text for the seconds a card has left.
json premCardList(const json& items);
std::string premTimeText(int64_t seconds);
void slotDecoPagePass();
void drawEmotionPage(int x, int y);
// The titles page of the info page, origin (x, y).
void drawTitlePage(int x, int y);
// The reply to a saved emote slot: the new profile and a notice.
void emoSlotReply(int32_t slot, const json& result);
void bagPass();
void bagActionBarPass();
// A bar of sub-tabs (key, label) bound to the caller's selection.
void drawSubTabBar(const std::vector<std::pair<std::string, std::string>>& tabs, std::string& selected);
// The owned items by "id", for the items pages; valid for the frame.
extern std::map<std::string, const json*> myItemsById;
// Fills myItemsById from myInfo.items; the screen does it at the start of
// each frame of the items tab.
void rebuildItemsById();
// The dialogs' fields the screen's openers prepare.
extern TextField nickField, findField, pwOldField, pwNewField, pwNew2Field;
// The held arrow of the dialogs' steppers and its repeat clock: one record
// for every arrow, since only one can be held at a time.
struct ArrowRepeat {
  uint32_t start = 0, last = 0;
  int x = 0, y = 0;
  bool repeated = false;
};
extern ArrowRepeat arrowRepeat;
extern int32_t birthDay, birthMonth;

// ---- pets ------------------------------------------------------------------------

// The pet column's grid page, clamped to the entries every frame.
extern int32_t petPage;
// The pet under the mouse in the grid this frame (null = none) and its cell;
// petTipDraw draws and forgets it.
extern json petTip;
extern SDL_Rect petTipRect;
// The browsed option of the pet skin dialog: 0 no skin, i the pet i - 1;
// out of range (the opener sets -1) starts again from the skin in use.
extern int32_t petSkinIdx;
// A pet record drawn with its body centred on (x, y), with its upgrade glow.
void drawPetFigure(const json& pet, int frame, float x, float y, float scale);
// The six pet items: unseal key, limitless key, three upgrade tickets, food.
bool isPetItem(const json& item);
// The upgrade question for a pet (op "up") and the unseal question (op
// "inf" when limitless, else "key").
json petUpgradeAsk(const json& pet, const std::string& id);
json petUnsealAsk(const std::string& id, const std::string& name, bool limitless);
// Uses a pet item on the pet taken along: asks, feeds or explains why not.
void usePetItem(const json& item);
// The panel's feed button: POST "/api/pet/feed" for the pet, then the profile.
void petFeed(const std::string& petId, const std::string& name);
// The last pet of `pets` (array, object or a single record) with that "id";
// null when none.
json petById(const json& pets, const std::string& id);
// The "name" of the first pet with that "id", "" when none.
std::string petNameOf(const json& pets, const std::string& id);
// The pet skin dialog, drawn by petAskDraw while no question is pending.
void drawPetSkinDialog();
// Removes the pet skin, or shows the pet `id` in place of the one taken along.
void spClear();
void spChoose(const std::string& id, const std::string& name);
// "còn ..." of a card with `seconds` left; "" below one second.
std::string petSkinTimeLeft(int64_t seconds);

// ---- item helpers and new-item marks -----------------------------------------------

// The icon of a quick-slot value ("emo:" + emote, or a match item key)
// fitted into the box; nothing for any other value.
void drawSlotValueIcon(const std::string& value, SDL_Rect box);
// The display name of a quick-slot value.
std::string slotValueName(const std::string& value);
// How many of a quick-slot value the player owns.
int64_t consumableCount(const std::string& value);
// The items-tab sub-tab an item is listed under; "" = listed nowhere.
std::string itemSubTab(const json& item);
// Premium-use mode is on, and a premium card can be used now.
bool premUseOn();
bool premCardUsable(const json& item);
// The item's "active" as an integer, 1 for a running card; a JSON bool
// counts as 0 or 1.
int64_t itemActive(const json& item);
// The player has seen every owned item of this tag; writes the tag file
// only when the tag was new.
void markTagSeen(const std::string& tag);
// The tag counts as new for the player whose tag file is loaded.
bool isNewTag(const std::string& tag);
// A bag cell's "new" badge; a press on the cell marks the tag seen.
void drawItemNewMark(const json& item, SDL_Rect cell);
// The member as a 32-bit integer, -1 unless `j` holds it as an integer.
int32_t jsonIntMember(const json& j, const char* key);


// ---- the bag ------------------------------------------------------------------------

// Multi-select mode, the "id"s of the marked entries and the sub-tab of the
// previous frame (a change ends marking).
extern bool bagMultiSelect;
extern std::set<std::string> bagMarks;
extern std::string bagLastSubTab;
// The entry under the pointer this frame, its cell and its column (for the
// tooltip drawn after the grid).
extern json bagHover;
extern SDL_Rect bagHoverCell;
extern int bagHoverCol;
// The shown entries, sorted and filtered, and the inputs they were built from.
extern std::vector<json> bagList;
extern std::string bagListKey;
// Forgets the shown list, its key, the selection, the marks and multi-select.
void forgetBagView();
// The items page's one-line help, emptied every frame; later writers win.
extern std::string bagHint;
// An item a page left under the pointer for the bag's tooltip, and its cell.
extern json slotTipItem;
extern SDL_Rect slotTipRect;

// Uses an item: premium card, bomb list, rename, sign, megaphone, gold cap or
// anything opened on the server.
void useBagItem(const json& item);
void usePremCard(const json& item);
// The bag's equip-or-use action and its take-off action.
void bagEquip(const json& item);
void bagUnequip(const json& item);
// Deletes one item, or the marked items, after a question.
void bagDiscard(const json& item);
void bagBulk(const std::string& act, const std::vector<json>& items);
// Puts a value into quick slot idx (empty clears it), shown at once.
void itemSlotSet(int32_t idx, const std::string& value);
// The profile's water-bomb list: exactly ten ids, "" for an empty place.
std::vector<std::string> bombListIds();
// A copy of the item equipped under the slot, null when none.
json equippedItem(const std::map<std::string, const json*>& byId, const std::string& slot);
// The item sits on a quick slot or is worn, so it cannot be deleted.
bool itemInUse(const json& item);
// The item can be worn (and so taken off).
bool itemWearable(const json& item);
// The flat button of the action bar; true on its click.
bool bagActionButton(int x, int y, int w, int h, const std::string& label, bool enabled, Color colour);

// The description box of an item under the pointer, the time mark of a cell
// and the short time left of the water-bomb list.
void drawItemTooltip(const json& item, int x, int y, int w, int h, int column);
void drawItemTimeBadge(const json& item, int x, int y, int w, int h);
std::string remainText(int64_t seconds);
// The description's lines (text, colour) of a non-pet item.
std::vector<std::pair<std::string, Color>> itemTipLines(const json& item);

// The entry key ("_k", else "id") and the bag's order.
std::string bagEntryKey(const json& entry);
bool inventoryOrderLess(const json& a, const json& b, const std::string& cid);
// Rebuilds bagList when its inputs changed.
void bagBuildList();
// The bag's page count: 15 at least.
int bagPageCount();
// Finds the selected entry on any page and publishes it as bagSelItem.
void bagResolveSelection();
// The bag's closing steps after the action bar: empty-filter line, buy
// button, hint line, tooltip and drag.
void bagFinish();
// Multi-select marking of one cell.
void bagMarkCell(const json& entry, SDL_Rect cell);

// ---- the pet appearance tooltip ----------------------------------------------

// The pet panel's appearance control while hovered, and the ticks of the
// panel's last hover report (0 = never).
extern SDL_Rect petLookTipRect;
extern uint32_t petLookTipAt;

// The pet appearance tooltip, while the pet panel reports the hover.
void drawPetLookTip();


// ---- opening the screen ---------------------------------------------------------

// Opens the personal-info screen on a tab (0 = first).
void openMyInfo(int tab);

// ---- the water-bomb list (Dialog::BombList) --------------------------------

// Offers to buy the bomb-slot card in place of the dialog.
void blAskCard();
extern bool blBusy;           // a list change is under way; further ones are dropped
extern int32_t blSel;         // selected slot 0-9, -1 none
extern int32_t blPage;        // page of the bomb grid
extern int32_t blDrag;        // slot being dragged, -1 none
extern int32_t blDragX, blDragY;  // where the drag began
extern bool blHelpOpen;       // the help box is shown
// Opens the water-bomb list with a slot preselected (-1 = none chosen).
void blLoadInv(int32_t slot);
// Sends one change of the list; dropped while another is under way.
void blCall(const json& body);
// The first listed item with that id; null for "" or none.
const json* blFindItem(const std::string& id);
// The inventory answer: the bombs and the cards, cards first.
void blInventoryReply(const json& reply);
extern json blItems;          // the player's bombs and bomb-slot cards, cards first
// Orders the bomb-slot card before everything else.
bool bombSlotItemFirst(const json& a, const json& b);
// Dialog::BombList, one frame.
void bombListDraw();
// Its help box over it, while open: a click closes it.
void bombListHelpDraw();
// The profile's inventory holds a bomb-slot card, active or not.
bool hasBombSlotCard();
