#pragma once
// The test player's rules: one per kind of screen. Each looks at the turn's screen, returns false when
// the screen is not its kind, and otherwise may plan gestures and returns true (understood, even when
// the right thing is to wait). The player tries them in the order of kRules (auto_player.cpp): pop-ups
// before the screens beneath them.

#include "autoplay/turn.h"

namespace crease::rules {

// Menus (menu_rules.cpp).
bool resumeOffer(Turn& t);
bool sameTeamOffer(Turn& t);
bool notice(Turn& t);
bool dailyBonus(Turn& t);
bool mainMenu(Turn& t);
bool settings(Turn& t);
bool teamChoice(Turn& t);
bool pointsTable(Turn& t);
bool matchUp(Turn& t);
bool result(Turn& t);

// The match around the balls (match_rules.cpp).
bool groundView(Turn& t);
bool tossChoice(Turn& t);
bool opponentWonToss(Turn& t);
bool tutorial(Turn& t);
bool lineUps(Turn& t);
bool inningsBreak(Turn& t);
bool pauseMenu(Turn& t);
bool scoreBoard(Turn& t);
bool skipScene(Turn& t);
bool pitchView(Turn& t);
bool watching(Turn& t);

// Bowling (bowling_rules.cpp).
bool lengthCursor(Turn& t);
bool speedMeter(Turn& t);
bool spinDial(Turn& t);

// Batting (batting_rules.cpp).
bool runCalls(Turn& t);
bool batting(Turn& t);

}  // namespace crease::rules
