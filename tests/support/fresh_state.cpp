// Every test starts from the client's state as it stood before main: the
// values the global initialiser gave are copied once, before the first
// test, and put back before each test. A whole test binary then runs as one
// process just as each test does alone.
//
// A test binary started with --fresh-state-names lists what is kept: each
// copied value by its address, each variable a call puts back by its
// library and name. After every build scripts/fresh-state-check.sh finds,
// through the link map, which variable of which library and object lies at
// each address, and compares the list with the writable variables in the
// libraries' symbol tables, so a global no test support knows of stops the
// run instead of leaking from one test into the next. An object that cannot
// be copied whole is kept field by field; tests/support/fresh_state_fields.cpp
// gives the check its type, so a field added to it is named as well.
#include "support/fresh_state.h"

#include "support/fixture.h"

#include <atomic>
#include <functional>
#include <vector>

#include "adventure/adventure.h"
#include "bnet/codec/translators.h"
#include "bnet/modes/mode_views.h"
#include "match/state/boss_map.h"
#include "modals/settings_dialogs.h"
#include "plaza/plaza_scene.h"
#include "profile/account_dialogs.h"
#include "profile/title_page.h"
#include "screens/lobby/lobby_internal.h"
#include "shop/try_on_walk.h"
#include "community/community.h"
#include "records/records.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "screens/maps/map_dialogs.h"
#include "modals/modals.h"
#include "screens/room/room_settings.h"
#include "net/bnet_client.h"
#include "net/bnet_client_frames.h"
#include "net/http.h"
#include "net/net.h"
#include "net/tls.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/frame_pace.h"
#include "platform/keystate.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "plaza/plaza.h"
#include "screens/entry/entry.h"
#include "screens/entry/tutorial.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "screens/maps/room_map.h"
#include "screens/room/room_panels.h"
#include "screens/room/room_layouts.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "bnet/features/features.h"
#include "screens/maps/maps.h"
#include "demo/rooms/rooms.h"

namespace zt {
namespace {

std::vector<std::function<void()>> restorers;
// The globals the restorers put back, as the symbol tables name them.
std::vector<std::string> keptNames;
// Stands in for the machine's /sys, /proc and /etc.
std::string deviceRoot;

template <class T>
void keepValue(T& global) {
  restorers.push_back([&global, initial = global] { global = initial; });
}

template <class T>
void keepValue(std::atomic<T>& global) {
  restorers.push_back([&global, initial = global.load()] { global = initial; });
}

template <class T, size_t N>
void keepValue(T (&globals)[N]) {
  for (T& g : globals) keepValue(g);
}

// The comma-separated names of a keep() list, as written.
std::vector<std::string> splitNames(const char* list) {
  std::vector<std::string> out;
  std::string names(list);
  size_t at = 0;
  while (at <= names.size()) {
    size_t end = names.find(',', at);
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(at, end - at);
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    out.push_back(name);
    at = end + 1;
  }
  return out;
}

// Each kept value is listed by its address, so the check finds the variable
// the linker placed there, whatever its name: "at ADDRESS NAME-AS-WRITTEN".
// A name written with a "." keeps one field of an object.
void noteAddress(const void* where, const std::string& written) {
  char at[32];
  std::snprintf(at, sizeof at, "%#zx", reinterpret_cast<size_t>(where));
  keptNames.push_back(std::string("at ") + at + " " + written);
}

template <class... T>
void keepNamed(const char* names, T&... globals) {
  const std::vector<std::string> written = splitNames(names);
  size_t i = 0;
  ((noteAddress(&globals, written[i++]), keepValue(globals)), ...);
}

// Keeps each global given and records where it lies, so the list of what
// is restored cannot drift from what is restored.
#define keep(...) keepNamed(#__VA_ARGS__, __VA_ARGS__)

// An object kept whole that the threads of a test may still use: put back
// under its locks, and listed by its address like any kept value.
template <class T, class... M>
void keepUnder(const char* written, T& value, M&... locks) {
  noteAddress(&value, written);
  restorers.push_back([&value, &locks..., initial = value] {
    std::scoped_lock hold(locks...);
    value = initial;
  });
}

// Names a variable this file cannot take the address of (a file-local one),
// with the library that defines it: "in LIBRARY NAME".
void noteNames(const char* library, const char* list) {
  for (const std::string& name : splitNames(list)) keptNames.push_back(std::string("in ") + library + " " + name);
}

// A variable put back by a call of its own rather than by copying its value.
void restoredBy(const char* library, const char* name, std::function<void()> restore) {
  noteNames(library, name);
  restorers.push_back(std::move(restore));
}

// A field put back by a call of its own rather than by copying its value.
void fieldRestoredBy(const void* where, const char* written, std::function<void()> restore) {
  noteAddress(where, written);
  restorers.push_back(std::move(restore));
}

// The ground's state: scene, dialog, panel, notices, session and paths.
void keepGround() {
  // The open dialog and panel are written only through their calls.
  restoredBy("common", "(anonymous namespace)::openModal", closeDialog);
  restoredBy("common", "(anonymous namespace)::openPanelId", closePanel);
  keep(scene, overlayOpen, hoverRect, hoverRectPrev, lastModal, toastText, toastUntil,
       eventMsg, loggedIn, myName, myCid, myPid, winMode, lastWindowMode, canvasRect);
  keep(showNames, showMyName, showDeco, mapLevels, quitForUpdate, running, window, renderer, crashPath,
       bootPath, windowPath, volumePath, loaTranPath, keymapPath, padmapPath, macroPath, macCtrlPath,
       seasonFxPath, sessionPath);
  keep(packDir, mainPackOk, autoLoginJob, packErrors, speakerLines, seasonFxOff, canvasTex, upscaleTex,
       linkUpAt, reconnecting, retryAt, retryCount, endReasonText, endReasonUntil, leaveToLobby, sceneFrames, errorTexts);
  keep(framePrevTicks, loopPace);
}

void keepUi() {
  // The focus and the drag change only through their calls.
  restoredBy("input", "(anonymous namespace)::focusFrozen, (anonymous namespace)::focusNow", [] {
    freezeFocus(false);
    setFocus(nullptr);
  });
  restoredBy("input", "(anonymous namespace)::held", dragForget);
  keep(imeRectOwner, imeRectPos, uiSoundLatch, clickSoundOverride, clickTaken, skinAltOnce,
       scrollHeldId, scrollStep, scrollRepeatAt, scrollDragId, scrollDragOffset, confirmTitle,
       confirmText, confirmLabel, onConfirm, onCancel, confirmOpenedAt, exitAskOpen);
  keep(bonusOffer, lastSfxVol, lastMusicVol, quitAt, quitSlowFade, cursorState, cursorLastPos,
       mouseStillSince);
}

void keepInput() {
  keep(in, keyPresses, padPresses, pressX, pressY, pressAt, pressOwner, pressOwned, inputLayerNow, fieldLayers, quitNoticeAt, touchDirX, touchDirY, touchTookFinger, touchMouseSwallowed, keyMap, keyCaptureRow,
       keyCaptureSlot, macros, macroFields);
  keep(pads, padActive, padCentred, lastPadId, padButtons, padLayout, padOff, padBtnDown, padDpad,
       padStick, padDirHeld, padAxisX, padAxisY, padItemStep, padCaptureRow);
  keep(keyForcedUp, keyDownWithCmd, realKeyCheck, cgKeyFn, cgKeyTried, cgFlagsFn, cgFlagsTried,
       ctrlClickPending, ctrlArrowAt, ctrlArrowLosses, ctrlNoticeDue, ctrlNoticeShown, ctrlNoticeOff,
       hotKeyMode, cgsConnFn, cgsHotKeyFn, cgsTried, displayFlagsLoaded);
  keep(imeText, keyEcho, keyEchoValid, keySinceText, lastKeyChar, lastKeyBackspace, textSwaps, dropText,
       dropTextUntil, imeNoticeShown, lastFocus, textRestarts, textMisses, missedText, textOffLogged,
       pumpKeyText, pumpFallbackText, pumpKeyCount, pumpTextSeen);
}

void keepSession() {
  keep(PROF, profileSeen, ping, pingValid, channel, chTab, rpgChannel, channels, roomList, channelUsers,
       channelUserCount, room, pendingJoinCode, practiceAfterJoin, chatLobby, chatRoom, blockedNames,
       megaQueue);
  keep(bnet::friend_cache, pendingCalls, netSentLog, netRequestLog, templates, templatesTried);
  keep(net.host, net.port, net.tls, net.cookie, net.userAgent, net.token, net.events, net.connected,
       net.linkLost, net.linkUp, net.stop, net.replyMax);
  // A test points the protocol client at its own server; the next one
  // starts with a client of the settings' endpoint, as the program does.
  fieldRestoredBy(&net.bnet, "net.bnet", [] { net.bnet = std::make_unique<BNet>(net, defaultEndpoint()); });
}

void keepScreens() {
  keep(guildState, userView, roomPwField, roomCodeField, joinCode, SQS, fishing, boxScroll, rqState, rqHero,
       rqView, hcgState);
  keep(giftcodeField, giftcodeFocused, ctrlNoticeCheck, ctrlNoticeScroll, panelDraws);
  // The new-item marks and whose tag file they came from.
  keep(newTags, newTagsNow, newTagsUser, newTagsOk, newTagsGen);
  keep(inDx, inDy, pred, csdOpen, shopPending, giftPending, roomNameField, chatField,
       roomModeFilter, roomListPage, loginUserField, loginPwField, TUT);
  keep(createMode, createDlgKind, createKind, createVillage, chatViews, giftAskedFor, eventMenuOpen, eventTab,
       waitingOnly, modeMenuOpen, dailyClaimable, SHOPS, shopRpgMode, eggBasket, bearState, bingState,
       couponFromBing);
  keep(shopBusy, shopAgain, shopRetryAt, rpgCatReady, rpgCatAskedAt, rpgUseDone, rpgUseList, slotFanfareName,
       slotFanfareAt, shopHover, goldCap, goldCapN, goldCapMax, buyQty, payXu, itemPopup);
}

void keepSocial() {
  keep(friendsState, friendDlg, pmTo, notes, brState, couple, ladder, guildNameField, guildIntroField,
       guildSearchField, guildRenameField, blockListAsked, blockRepOn);
  keep(pmLog, pmUnread, pmFrom, invite, pendingGifts, luckyCard, myInfoPage, sideTab, friendPage, memberPage,
       usersPage, lobbyLadderLook);
}

void keepLobbyPeriphery() {
  keep(plantGame, careGame, marble, eventGame, carePhase, careExitOk, carePopupShown, carePopupAt,
       eventWidgetSel, questSeen, questSeenKey, quests, rankBoard, bxJob, bxJobAt, bxhHost, bxhPort);
}

void keepAppUpdate() {
  keep(appUpdState, appUpdRequested, appUpdCheckJob, appUpdVersion, appUpdUrl, appUpdSha256, appUpdNotes, appUpdSize,
       appUpdForce, appUpdAppPath, appUpdCanInstall, appUpdMessage, appUpdDlJob, appUpdDir, appUpdDmg, appUpdRunDir);
}

void keepRoomEvents() {
  keep(startAfterJoin, queueCount, vmapAskAt, vmapAsked, vmapBefore, vmapAskRoom, mapsCat, omapsCat, gtxMaps,
       aibxMaps, emoteShow, emoteSfx);
  keep(roomArrivalAt, roomArrivalShown, roomSeenIds, partnerRoomCode, partnerSeenIds, bossTb);
}

// The waiting room, each piece of it in its own group.
void keepRoomScene() {
  keep(roomInfoShown, autoReady, autoReadyAt, npcPickFor, npcPickX, npcPickY, npcPickAt, roomMenuFor);
  keep(emoteBar, emotePanelRect, inviteWebAddress, roomSetMode, roomSetCap, roomSetLocked, roomInfoManner);
}
void keepRoomMap() {
  keep(omapsAsked, mapFavorites, favoritesLoaded, towerInfo, mapStars, rqCatInFlight);
  keep(selMapKey, selMapOpen, selMapScroll, selMapAll, selMapMon, selMapRpg, selMapJump, pickForCreate, terrainView,
       terrainSel, omapFamSel, omapFamPage, omapMapPage, createOfam, createOmap, createTerrain, createLayout,
       mapsAsked);
}
void keepRoomPanels() {
  keep(charCatalog, charAbility, charCatalogLoaded, charCatalogTry, charGridScroll, equipBusy, hoverCharKey,
       hoverCharName, roomMenuName, roomMenuKick, roomMenuInfo, roomMenuX, roomMenuY);
}
void keepRoomLayouts() {
  keep(ladderAutoReadyAt, rpgAutoReadyAt, specialIdx, createWay, sfView, sfKind, sfSpecial);
}
void keepRoomCreate() {
  keep(roomManner, ladderCreate, ladderDlgTick, createType, createCap, monKind, bossPick, monStage, monMapSel,
       rpgChapterSel, rpgDiffSel, towerStage, towerPage, towerLastChapter, towerChapterTop, practiceTipHide, practiceTipRead);
}

// The match world.
void keepMatchWorld() {
  keep(W, trapReleases, rescuedAt, longShieldIds, briIds, itemTakenFx, blockBreakAt, serverTs, lastStateAt,
       relinkAt, startFx, startFxT, startFxN, partBanner, stageClearBanner, airStrikes);
  keep(omapState, objStates, vanishList, objSynced, brokenAnims, omapAnimDoc, omapAnimLoaded);
  keep(posHist, stillHold, clockSamples, clockOffset, interpOn, posFix, pfixCount, fixNo, ackSeq, forcePos,
       remoteUseTicks, remoteBombIds, moveSamples, mountTicks, fxList, comboList, bossMap);
}

void keepMatchFlow() {
  keep(matchLostAt, leaveDelayMs, matchLostMsg, matchStartAt, chainCount, countdownEnd, countdownShown, countdownOn,
       countdownNext, countdownPart, holdUntil, introPan, gridW, gridH, rpgStage, monS2Stage, itemPanelOpen,
       itemPanelCell);
  keep(preloadQueue, preloadDelay, petByPid, trailPoints, trailTicks, trailMarks, trailCell, trailMarkCount);
}
// The match start, its events and results.
void keepMatchStart() {
  keep(towerBoss, SFG, stageState, stagePart, partBannerNo, resultFx, slotKeys, lastFseq, useNotice, useNoticeUntil,
       darts, scanCells, scanUntil, reviveOffered, reviveKind, reviveUntil, revivePick, revivePick2, revivePick3,
       revivePickAt, ghosts, spinAt, dashUntil);
  keep(resultTextByPid, matchResult, rpgResult, resultTitle, matchOutcome, matchPractice, resultAt, resultShowAt,
       loadout, itemPick, itemPick2, itemPick3, itemSel, usePanelPicked, itemSlots);
}
// The match scene: frame, input, sending and prediction.
void keepMatchScene() {
  keep(lastMouseMoveAt, lastMouseX, lastMouseY, lastPingAt, animPhase);
  keep(keyStuckSince, keyStuckLogged, stuckKeyCount, inputSeq, dirPressOrder, lastPosTicks, lastSentX,
       lastSentY, lastHitTicks, shieldUseTicks, matchLeaveCount);
  keep(bombWasDown, bombPressTicks, bombCellCol, bombCellRow, bombCellTicks, bombCellSeen, bombAutoTicks,
       bombHoldBlocked, remoteFireTicks, s2BombTicks);
  keep(pendingBombs, flyOver, slipDone, devDx, devDy, lastPickupCell, flowState, tankSoundTicks, trapSnapCount,
       trapSnapSum, trapSnapMax);
  keep(bossSeal, bossKart);
}
// Animation, layered figures, items, bombs and fire.
void keepMatchFigures() {
  keep(idleAnims, idleRandom, motionPrefix, glowTex, glowRenderer, tileFx, bombFirstSeen, lastBlastSound);
  keep(darkRewardCells, rewardRows, bossZomb, bossSnowf, sightFog);
}
// The first overlays: room extras, lucky card, friend window, invitations.
void keepOverlaysFirst() { keep(roomSeenAt, roomSince, stageArtEv); }
// The second overlays: loudspeaker line, bonus keys, stars, pet tip, title.
void keepOverlaysSecond() { keep(bonusKeyMsg, bonusKeyMsgAt, petLookTipRect, petLookTipAt); }
// The seasonal feed, particles and touch controls.
void keepSeasonFeed() {
  keep(seasonDoc, seasonFeedJob, seasonNextFetch, seasonActive, seasonToday, seasonTodayAt, seasonMode);
  keep(seasonFlakes, seasonTarget, seasonArea, seasonStepAcc, seasonLastTick, seasonStepCount, seasonSprite,
       seasonVariants, seasonTipAt, seasonWasInRoom);
  keep(touchButtons, touchSeen, pictureTouch, touchStickOn, touchStickFinger, touchStickBase, touchStickPos,
       touchDeviceType);
}
// Survival, dark hero, time bomb, seal, captain, hedgehog, NPC captain, zombie.
void keepModesOne() { keep(bossSurv, bossCapt, bossNcap); }
// Rabbit, bula, clover, lava nest, snowball fight, kart.
void keepModesTwo() { keep(bossRabb, bossBula, bossClov, bossMagn); }
// Boss-map, wriggle, adventure and stage views, bonus keys, stage changes.
void keepBossViews() { keep(bossWrig, pickupFx, rqBoxAsked); }
// Match key actions, use items, the item panel and emotes.
void keepKeyActions() {
  keep(ITEM_SPRITES, pickMemory, matchCam, itemPanelMoved, itemPanelHeld, itemPanelOpenedAt, itemPanelEnter,
       emotePanelSeen);
}
// The match figures and the scene's visual helpers.
void keepSceneVisuals() {
  keep(emoteQueue, bannerOrigin);
  keep(myInfo, hitMarks, layerPreloadQueue, layerPreloadT, layerPreloadSeen, layerPreloadGen, emoteSeen, cloneGuard);
}
// The camera and the world pass: view, origin, shake, the map-object
// watcher, sparks, monster head points and loop sounds.
void keepWorldPass() {
  keep(worldView, worldOrigin, screenShake, trapFlashes, webShots, petSpeech, lastCellOf, watchLastRun, webCells,
       trapCells, worldSparks, monHeadAt, monLoops, towerBossDrawn, monPreloadedKinds, monCheerResultAt);
}

// The boss stage overlay and the boss-map records it reads.
void keepBossOverlay() {
  keep(bossOverlay, keysCustom, bossShakeRand, shotFx, shotSeen, s2Intro, mazeStartAt, monHeadAt);
}

// The screen HUD, the item bar and the banner origin.
void keepMatchHud() {
  keep(timerTickChannel, s2UsersOpen, s2CardFn, itemShown, itemFlash, itemFlashAt, itemSwapStep, itemSwapAt);
}

// The calls handed up and down at start-up, and the panels' layout.
void keepHooks() {
  keep(up, panelLayoutX, panelLayoutY, padIdentity, bnet::qel_s2_pmx, bnet::qel_s2_view, sqRand);
}

// The entry screens: login, registration, the updater and the channel list.
void keepEntry() {
  keep(loginJob, loginAltPassword, loginSentUser, nameCheckJob, regCheckedName, regMsg, regMsgColor,
       regUserField, regPwField, regPw2Field, hcMode, channelPage, channelListAt, modeSwitchAt);
  keep(updState, updTotal, updDone, updIndex, updRetries, updRetryAt, updRelative, updStartTick, updCheckDone,
       updDlJob, updManifestJob, updPartCheck, updFileCheck, updNewVersion, updBase, updError, updStatus, updFiles, updList);
}

// The lobby's room list and its prompts.
void keepLobby() {
  keep(roomSel, roomHover, roomJoinFocusFor, roomNoField, lastMouse, modeMenuRect, usersPollAt, menuPressTaken,
       menuToggledThisFrame, createdlg::enterInField);
}

// The bag, the bomb list, the pet and the account's own dialogs.
void keepProfile() {
  keep(bagList, bagListKey, bagSelItem, bagSelKey, bagHint, bagLastSubTab, bagMarks, bagMultiSelect, myItemsById,
       slotTipItem, slotTipRect, petTip, petTipRect, petAsk, petPage, petSkinIdx, petSkinOpen);
  keep(blItems, blBusy, blHelpOpen, blDrag, blDragX, blDragY, blPage, blSel, chooserOpen, chooserScroll, birthDay,
       birthMonth, bioField, nickField, findField, pwOldField, pwNewField, pwNew2Field, emoWords, emoWordsField,
       TT, titleQuestsAskedAt);
  keep(bagHover, bagHoverCell, bagHoverCol, myInfoLastFrameAt, myInfoLastSubTab, lastPreviewEmote, arrowRepeat);
}

// The community windows' fields, tabs and the partner view.
void keepCommunity() {
  keep(partnerView, blockAddField, reportNoteField, coupleNameField, coupleLetterField, ringNameField,
       coupleIntroField, coupleNoteField, guildChatField, guildMemberSearchField, guildNoticeField, pmField,
       questClaimableAch, recordTab, bxhLimitMs, rankCache, rankStores);
}

// The shop's character dialog and the try-on walk.
void keepShop() {
  keep(csdAsked, csdFilter, csdScroll, csdList, csdSel, SW_, walkDemoLeft, walkKeyAt, qtyField, qtyLastId);
}

// The event games, the plaza and the adventure.
void keepEventsPlaza() {
  keep(bigBox, hcgSel, bingShuffleSeed, bingShuffleSeeded, plazaChatField, signField, camX, camY, sqSelectGen,
       rqDelAsk, hcgIntroSoundPlayed, sqMenuGen);
}

// What the server's records hold: owned counts and consumable names.
void keepRecords() {
  keep(ownedCounts, ownedCountsVersion, consNames, invLoadedAt, towerAskedFirst, towerAskedSecond);
}

// The boss map's per-object records.
void keepBossState() { keep(bossAngry, bossMotion, bossObjMarks, bossSk, bossSkAt, bossPrevLeft); }

// The settings dialogs.
void keepModals() { keep(optionsState); }


// Keeps every global, once: the listener does it before the first test, and
// --fresh-state-names before it lists them.
void keepAll() {
  if (!keptNames.empty()) return;
  keepGround();
  keepUi();
  keepInput();
  keepSession();
  keepScreens();
  keepSocial();
  keepLobbyPeriphery();
  keepAppUpdate();
  keepRoomEvents();
  keepRoomScene();
  keepRoomMap();
  keepRoomPanels();
  keepRoomLayouts();
  keepRoomCreate();
  keepMatchWorld();
  keepMatchFlow();
  keepMatchStart();
  keepMatchScene();
  keepMatchFigures();
  keepOverlaysFirst();
  keepOverlaysSecond();
  keepSeasonFeed();
  keepModesOne();
  keepModesTwo();
  keepBossViews();
  keepKeyActions();
  keepSceneVisuals();
  keepWorldPass();
  keepBossOverlay();
  keepMatchHud();
  keepHooks();
  keepEntry();
  keepLobby();
  keepProfile();
  keepCommunity();
  keepShop();
  keepEventsPlaza();
  keepRecords();
  keepBossState();
  keepModals();
  // Textures and fonts belong to a renderer an earlier test may have freed.
  restoredBy("gfx", "gfx", [] { gfx = Gfx(); });
  // The test clock's set times count only while the clock runs.
  restoredBy("platform", "(anonymous namespace)::g_fakeTicks", platform::clearTestClock);
  noteNames("platform", "(anonymous namespace)::g_fakeUnix, (anonymous namespace)::g_ticks, (anonymous namespace)::g_unix");
  restoredBy("platform", "platform::(anonymous namespace)::g_root", [] { platform::setDeviceRoot(deviceRoot); });
  keepUnder("bnet::device_identity()", bnet::device_identity(), bnet::device_login_mu(), bnet::device_hello_mu());
  // The friend list is kept for one account; before main it is for none.
  restoredBy("bnet_features", "bnet::(anonymous namespace)::friend_owner", bnet::forget_friends);
  // Tests shorten the web limits and name their own authority.
  keep(httpLimits().connectMs, httpLimits().handshakeMs, httpLimits().readMs);
  keepUnder("tls::extraCaChoice()", tls::extraCaChoice(), tls::extraCaMu());
  // The test server's own state: the tower's failures and keys, the
  // adventure stages' length and their reward boxes.
  keep(ts::towerFailures, ts::bonusKeys, ts::stageSeconds);
  keepUnder("ts::advBoxesTaken", ts::advBoxesTaken, ts::advBoxesMu);
  // The stand-ins a test puts in the platform's place.
  restoredBy("platform", "platform::(anonymous namespace)::messageBoxHook()::hook", [] { platform::setMessageBoxHook(nullptr); });
  restoredBy("platform", "platform::(anonymous namespace)::fileAccessHook()::hook", [] { platform::setFileAccessHook(nullptr); });
  restoredBy("platform", "platform::(anonymous namespace)::openUrlHook()::hook", [] { platform::setOpenUrlHook(nullptr); });
  restoredBy("platform", "platform::(anonymous namespace)::shellCommandHook()::hook",
             [] { platform::setShellCommandHook(nullptr); });
  restoredBy("platform", "platform::(anonymous namespace)::sleepHook()::hook", [] { platform::setSleepHook(nullptr); });
  restoredBy("platform", "platform::fakeDisplay", [] { platform::setTestDisplay(nullptr); });
  restoredBy("platform", "platform::testMouseFocus", [] { platform::setTestMouseFocus(std::nullopt); });
  restoredBy("platform", "platform::(anonymous namespace)::g_testFns", [] { platform::setMacKeyFnsForTest(nullptr); });
}

// Copies the initial values before the first test and puts them back before
// every test, ahead of the fixture's own set-up.
class FreshState : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest&) override { keepAll(); }
  void OnTestStart(const ::testing::TestInfo&) override { restoreInitialState(); }
};

}  // namespace

void restoreInitialState() {
  for (auto& restore : restorers) restore();
  // No test reaches the real update host: the application update check
  // goes out only where a test clears this itself.
  appUpdRequested = true;
  // Nor the real web host: a rankings download a test does not point at its
  // own server is refused at once by a closed loopback port.
  bxhHost = "127.0.0.1";
  bxhPort = 1;
  // The calls up to the screens, as the program's start-up hands them down.
  installApp();
}

const std::vector<std::string>& keptGlobalNames() {
  keepAll();
  return keptNames;
}

void installFreshState(const std::filesystem::path& runFolder) {
  std::filesystem::path root = runFolder / "device";
  writeText(root / "etc" / "machine-id", "0123456789abcdef0123456789abcdef\n");
  deviceRoot = root.string();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
}

}  // namespace zt
