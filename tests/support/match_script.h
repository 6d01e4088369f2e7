#pragma once
// Plays a tournament match headless by an input script, as the scenario tests do. The buttons it taps are
// found by their pictures in the reports of short runs (the same seed replays the same game): the menus
// into the match (with the match-up's overs and difficulty), then the toss choice and tap to play. The
// match itself is played in a steady rhythm of taps and swipes that suits every phase: tap to play, the
// pitch for the bowling choices, continue for the line-ups and the innings break, and a swipe as a fast
// bowler's ball arrives.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/game_process.h"

namespace crease::testing {

struct MatchChoice {
  std::string seed = "5";
  std::vector<std::string> args;  // more arguments for the game (a --size)
  std::string overs;              // the match-up's picture for the length (empty: 3 overs)
  std::string difficulty;         // and for the difficulty (empty: easy)
  bool bowlFirst = false;         // the toss, when won: bowl (or bat)
};

// One line of an input script.
std::string at(double seconds, const std::string& what);

class MatchScript {
 public:
  MatchScript(HeadlessGame& game, MatchChoice choice);

  // Finds the way from a fresh profile into the match; false (with a test failure) when a button is
  // missing.
  bool intoTheMatch();
  // Finds the toss choice (when the toss is won) and tap to play; false when no pitch view comes.
  bool findMatchButtons();
  // Both.
  bool prepare() { return intoTheMatch() && findMatchButtons(); }
  // The script from the start with the match played until `until` (seconds of the game's clock).
  std::string upTo(double until) const;
  // The steady rhythm from `from` until `to`, for a match already under way (after a resume).
  std::string rhythm(double from, double to) const;
  // A run on a fresh profile: the script found so far, `extra`, and a quit at `quitAt`.
  nlohmann::json runUntil(double quitAt, const std::string& extra = {});
  nlohmann::json play(const std::string& script);

  double matchStart() const { return matchStart_; }
  const std::string& continueAt() const { return continueAt_; }
  const std::vector<std::string>& args() const { return args_; }

 private:
  bool tapNext(const std::string& picture, bool isPicture = false);
  double freeSlotAfter(double t) const;

  HeadlessGame& game_;
  MatchChoice choice_;
  std::vector<std::string> args_;
  std::string script_;  // what has been found to do so far
  double clock_ = 0.5;  // when the next scripted step happens
  double matchStart_ = 0;
  std::string continueAt_, tossTap_, tapToPlay_;
};

}  // namespace crease::testing
