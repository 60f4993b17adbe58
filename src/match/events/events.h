// The match's server messages: the match start, the state frames, and the
// events outside them (the item bar's loadout and answers, darts and scans,
// event codes, the end of a match or the loss and return of its link, the
// results of matches and stages, and emotes).
#pragma once
#include "json.h"
#include "match/events/match_start.h"  // the clean slate of a match start and its intro pan

// Match messages from the server:
// "match_start": the new match world, then the match scene.
void matchStartApply(const json& ev);
// "state": one server state of the running match.
void stateApply(const json& ev);
// "pfix": the server's forced position fix of the local player.
void pfixApply(const json& ev);
// The "boss" block of a match start or state: the mode handler its first
// mode key names, or the tower boss when it names none.
void bossBlockApply(const json& boss);

// Match events outside the state frames:
void onLoadout(const json& ev);       // "loadout": the player's items for this match
void onDart(const json& ev);          // "dart": a dart in flight
void onScan(const json& ev);          // "scan": cells revealed by a scanner
void onUseres(const json& ev);        // "useres": answer to an item use
void onMatchEvent(const json& ev);    // "event": a match event code
void onMatchOver(const json& ev);     // "match_over": the match ended or was lost
void onMatchLink(const json& ev);     // "match_link": the match link went down or came back
void onMatchResult(const json& ev);   // "match_result": the match's result
void onStageResult(const json& ev);   // "stage_result": a monster stage part ended
void onRpgMap(const json& ev);        // "rpg_map": the next part of a multi-part stage
void onRpgResult(const json& ev);     // "rpg_result": an adventure stage ended
void onBonusResult(const json& ev);   // "bonus_result": a bonus stage ended
void onTowerResult(const json& ev);   // "tower_result": a tower floor was cleared
void onEmote(const json& ev);         // "emote": a player shows an emote
