// What belongs to the logged-in account and must go with it at log-out, so
// that the next account sees nothing of the last one and the same account,
// logging in again, asks the server afresh.
#include "app/app.h"
#include "input/input.h"
#include "adventure/adventure.h"
#include "community/community.h"
#include "records/records.h"
#include "events/events.h"
#include "plaza/plaza.h"
#include "profile/profile.h"
#include "screens/lobby/lobby.h"
#include "shop/shop.h"

void forgetAccountRecords() {
  PROF = nullptr;
  myInfo = {};
  quests = {};
  dailyClaimable = 0;
  questClaimableAch = 0;
  // The event games' baskets, coupons and tickets are the account's too.
  eggBasket = {};
  bearState = {};
  marble = {};  // the treasure-island board: dice, horse and rewards
  bingState = {};
  guildState = {};
  couple = {};
  notes = {};
  noteResetWindow();  // the mail window's fields get their limits back
  giftAskedFor.clear();
  pendingGifts.clear();
  pmLog.clear();
  pmUnread.clear();
  pmFrom.clear();
  pmTo.clear();
  invite = nullptr;
  friendsState = {};
  friendDlg = {};
  brState = {};
  blockedNames.clear();
  blockListAsked = false;
  ladder = {};
  userView = {};
  partnerView = {};
  rankBoard.profileFromBoard = false;
  SQS.chat.clear();  // the plaza chat the account saw
  // The lobby's and the room's chat too: their lines were said to this
  // account, its whispers copied among them, and a history of the whole
  // world adds to what is there instead of replacing it.
  chatClear(chatLobby);
  chatClear(chatRoom);
  // The adventure hero, its quests and its bag's counts; the catalogue is
  // everyone's and stays.
  rqState.rpg = nullptr;
  // A request still on its way was the account's: its reply is dropped, and
  // the next account may ask at once.
  ++rqState.account;
  rqState.busy = false;
  rqState.msg.clear();
  rqState.selUid = 0;
  rqState.selSn = 0;
  rqState.selSlot = -1;
  rqState.delOpen = false;
  rqState.strengthenOpen = false;
  rqState.upUid = 0;
  rqState.upRes = nullptr;
  rqHero = RqHero{};
  newTagsNow.clear();
  // The bag's shown list, its selection and marks: the next account's
  // inventory starts again at version 0 and must not match the old key.
  forgetBagView();
  // Whatever the account typed, in every edit box there is (the chat line,
  // drafts of letters, whispers, reports, guild texts ...); the boxes keep
  // their limits.
  forgetTypedText();
}
