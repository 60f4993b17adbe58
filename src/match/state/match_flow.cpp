/*
 * Defines the match flow's shared variables with the values they hold until other code writes
 * them; it has no logic of its own.
 */
#include "match/state/match_flow.h"

uint32_t matchLostAt = 0;
int32_t leaveDelayMs = 12000;
std::string matchLostMsg;
uint32_t matchStartAt = 0;
int32_t chainCount = 0;

uint32_t countdownEnd = 0;
int32_t countdownShown = 0;
bool countdownOn = false;
bool countdownNext = false;
int32_t countdownPart = 0;
uint32_t holdUntil = 0;

IntroPan introPan;

// Until the scene first sets it, the view counts as 15 by 13 cells.
int32_t gridW = 15, gridH = 13;
bool rpgStage = false;
bool monS2Stage = false;

std::pair<int32_t, int32_t> itemPanelCell{0, 0};
bool itemPanelMoved = false;
bool itemPanelHeld = false;
uint32_t itemPanelOpenedAt = 0;
bool itemPanelEnter = false;
