#include "support/match_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace crease::testing {

namespace {
// A ball takes at least one cycle. Between 1.2 s and 3.2 s of a cycle nothing is tapped: a one-off tap
// goes there.
constexpr double kCycle = 4.2;
constexpr const char* kPitch = "480 300";
constexpr const char* kSwipes[] = {"swipe 480 420 470 250 0.08", "swipe 600 360 360 300 0.08",
                                   "swipe 360 300 620 340 0.08"};
}  // namespace

std::string at(double seconds, const std::string& what) {
  std::ostringstream s;
  s << "at " << seconds << " " << what << "\n";
  return s.str();
}

MatchScript::MatchScript(HeadlessGame& game, MatchChoice choice) : game_(game), choice_(std::move(choice)) {
  args_ = {"--seed", choice_.seed};
  args_.insert(args_.end(), choice_.args.begin(), choice_.args.end());
}

nlohmann::json MatchScript::play(const std::string& script) {
  return game_.play(script, args_);
}

nlohmann::json MatchScript::runUntil(double quitAt, const std::string& extra) {
  game_.freshProfile();
  return play(script_ + extra + at(quitAt, "quit"));
}

bool MatchScript::tapNext(const std::string& picture, bool isPicture) {
  const nlohmann::json report = runUntil(clock_);
  const std::string where = isPicture ? pictureCentre(report, picture) : buttonCentre(report, picture);
  if (where.empty()) {
    ADD_FAILURE() << picture << " is not on the screen at " << clock_ << " s";
    return false;
  }
  script_ += at(clock_, "tap " + where);
  clock_ += 0.5;
  return true;
}

bool MatchScript::intoTheMatch() {
  // The daily bonus, the tournament, the team, the points table, then the match-up's choices.
  for (const char* picture : {"WC_BTN_DAILY_BONUS_CLAIM_NORMAL", "WC_BTN_TOURNAMENT_NORMAL",
                              "WC_BTN_CONTINUE_NORMAL", "WC_BTN_CONTINUE_NORMAL"})
    if (!tapNext(picture)) return false;
  for (const std::string& choice : {choice_.overs, choice_.difficulty})
    if (!choice.empty() && !tapNext(choice, true)) return false;
  // Continue stands in the same corner on every screen of the match that has one.
  continueAt_ = buttonCentre(runUntil(clock_), "WC_BTN_CONTINUE_NORMAL");
  if (!tapNext("WC_BTN_CONTINUE_NORMAL")) return false;  // into the match
  matchStart_ = clock_;
  return true;
}

std::string MatchScript::rhythm(double from, double to) const {
  std::string taps;
  int n = 0;
  for (double t = from; t + kCycle <= to; t += kCycle, ++n) {
    if (!tapToPlay_.empty()) taps += at(t, "tap " + tapToPlay_);
    taps += at(t + 0.35, std::string("tap ") + kPitch) + at(t + 0.55, std::string("tap ") + kPitch) +
            at(t + 0.75, std::string("tap ") + kPitch) + at(t + 1.1, "tap " + continueAt_) +
            at(t + 3.25, kSwipes[n % 3]);
  }
  return taps;
}

double MatchScript::freeSlotAfter(double t) const {
  const double cycles = std::ceil((t - matchStart_ - 1 - 2.0) / kCycle);
  return matchStart_ + 1 + cycles * kCycle + 2.0;
}

bool MatchScript::findMatchButtons() {
  // Without tap to play, the match waits at its first pitch view once the toss, the line-ups and the
  // walk-in are done.
  for (double after : {12.0, 30.0, 60.0, 90.0}) {
    const double end = matchStart_ + after;
    const nlohmann::json report = runUntil(end, rhythm(matchStart_ + 1, end) + tossTap_);
    if (tossTap_.empty()) {
      const std::string choice = buttonCentre(
          report, choice_.bowlFirst ? "WC_BTN_TOSS_BOWLING_NORMAL" : "WC_BTN_TOSS_BATTING_NORMAL");
      if (!choice.empty()) tossTap_ = at(freeSlotAfter(end), "tap " + choice);
    }
    tapToPlay_ = pictureCentre(report, "WC_TEX_TAP_TO_PLAY");
    if (!tapToPlay_.empty()) break;
  }
  if (tapToPlay_.empty()) ADD_FAILURE() << "no pitch view within 90 s of the match start";
  return !tapToPlay_.empty();
}

std::string MatchScript::upTo(double until) const {
  return script_ + tossTap_ + rhythm(matchStart_ + 1, until);
}

}  // namespace crease::testing
