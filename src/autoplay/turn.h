#pragma once
// Turn: what one rule of the test player works with in a frame: the screen as it was last drawn, the
// clock, the finger, the player's character and what he remembers. Rules (rules.h) read the screen, may
// plan gestures, and say whether they understood it.

#include <map>
#include <string>
#include <vector>

#include "autoplay/gestures.h"
#include "autoplay/play_style.h"
#include "autoplay/screen_view.h"

namespace crease {

class Camera;

// What the player keeps in mind about the current ball; forgotten at every pitch view.
struct BallMemory {
  bool playerBowls = false;
  bool fieldChanged = false;
  // Bowling: the plan, and how far it has gone.
  DeliveryPlan delivery;
  double dragStarted = -1, lastDragMove = -1;
  double confirmTapAt = -1;
  int confirmTaps = 0;
  float lastMeter = -1;
  int lastSpinShown = -10;
  double spinShownSince = 0;
  double dialSince = -1;
  // Batting: the ball's approach as seen (the gap in depth between ball and striker), and the stroke.
  StrokePlan stroke;
  const Camera* seenThrough = nullptr;
  float lastGap = 0;
  double lastSeen = -1;
  bool struck = false;
  bool ballRead = false;    // the stroke has been chosen for the length and line the marker showed
  bool loftLooked = false;  // the loft has been thought about for this ball
  // Running.
  double nextRunLook = 0;
  int runsCalled = 0;
  double lastCallAt = -1;
  double lastRunLook = -1;
  float lastFromKeeper = -1;  // the ball's distance from the keeper's stumps at the last look
  bool fielded = false;       // a fielder has had the ball
  bool thrownIn = false;      // it has come in fast towards the keeper
  bool riskWeighed = false;   // the one risky call of the ball has been thought about
  bool refused = false;       // the offered run has been turned down (counted once)
};

struct Memory {
  // The run so far.
  int tournamentsWanted = 1;
  int tournamentsFinished = 0;
  int matchesFinished = 0;
  int resumesAccepted = 0;
  // The score and overs the head-up display showed at the first ball after a resume.
  std::string resumedScore, resumedOvers;
  bool lookForResumedScore = false;
  int pauses = 0;
  int lofts = 0;  // lofted strokes paid for (100 coins each)
  int strokes = 0, leftAlone = 0;
  int deliveriesBowled = 0;
  int confirmRetries = 0;  // confirming taps on the length cursor that did not take
  int runsTaken = 0, runsRefused = 0, runsCancelled = 0;
  int bowlersChosen = 0, fieldChanges = 0;
  std::map<std::string, int> screens;     // how often each screen came up
  std::vector<double> residentAtResults;  // megabytes held when each result came up
  // The tournament under way.
  bool resultSeen = false;          // a match has ended since the main menu was last shown
  bool choicesDrawn = false;        // its team, length and difficulty are chosen
  bool tournamentPrepared = false;  // controls and sound are set for it
  int myTeam = -1;
  // The screen on show.
  std::string screen;      // the rule that understood it
  int visit = 0;           // counts every change of screen (rule), for once-a-visit choices
  double screenSince = 0;  // when its look last changed
  double reaction = 0.5;   // how long the player looks before acting on it
  double lastGestureEnd = -10;
  int visitActedOn = -1;  // the visit of the last once-a-visit choice
  // Pausing: what to look at before resuming.
  bool wantsScoreBoard = false;
  bool scoreBoardFlipped = false;
  BallMemory ball;
};

struct Turn {
  const char* rule;  // the rule looking at the screen now
  const ScreenView& screen;
  double now;
  Gestures& finger;
  PlayStyle& style;
  Memory& memory;

  // The screen has been on long enough for the player to have looked at it, and his last gesture has
  // had time to show its effect.
  bool settled() const {
    return now - memory.screenSince >= memory.reaction && now - memory.lastGestureEnd >= memory.reaction;
  }
  // A choice made once per visit of a screen (a visit begins when another rule than the last understands
  // the screen).
  int visit() const { return memory.screen == rule ? memory.visit : memory.visit + 1; }
  bool firstLookThisVisit() const { return memory.visitActedOn != visit(); }
  void markVisitActedOn() { memory.visitActedOn = visit(); }

  // Taps the button once the screen has been looked at; true (the screen is understood) either way.
  bool tapWhenSettled(const SeenItem* button) {
    if (button && settled()) tap(*button);
    return true;
  }
  void tap(Vec2 at) { tapAt(at, now); }
  void tap(const SeenItem& item) { tapAt(item.centre(), now); }
  void tapAt(Vec2 at, double when) {
    const double length = style.tapLength();
    finger.tap(at, when, length);
    memory.lastGestureEnd = when + length;
  }
};

}  // namespace crease
