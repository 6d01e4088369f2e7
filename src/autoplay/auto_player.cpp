#include "autoplay/auto_player.h"

#include <algorithm>
#include <iostream>

#include <spdlog/spdlog.h>

#include "autoplay/rules.h"
#include "platform/device.h"
#include "platform/gui.h"
#include "platform/time.h"
#include "shell/game_state.h"
#include "shell/game_state_handler.h"

namespace crease {

namespace {

struct NamedRule {
  const char* screen;
  bool (*rule)(Turn&);
};

// Pop-ups first, then the screens they cover; within the match, the controls of the moment before the
// views they are drawn over; watching last.
constexpr NamedRule kRules[] = {
    {"resume offer", rules::resumeOffer},
    {"same team offer", rules::sameTeamOffer},
    {"notice", rules::notice},
    {"daily bonus", rules::dailyBonus},
    {"result", rules::result},
    {"pause menu", rules::pauseMenu},
    {"score board", rules::scoreBoard},
    {"settings", rules::settings},
    {"main menu", rules::mainMenu},
    {"team choice", rules::teamChoice},
    {"points table", rules::pointsTable},
    {"match-up", rules::matchUp},
    {"toss choice", rules::tossChoice},
    {"toss lost", rules::opponentWonToss},
    {"tutorial", rules::tutorial},
    {"line-up", rules::lineUps},
    {"innings break", rules::inningsBreak},
    {"ground view", rules::groundView},
    {"run calls", rules::runCalls},
    {"speed meter", rules::speedMeter},
    {"spin dial", rules::spinDial},
    {"length cursor", rules::lengthCursor},
    {"pitch view", rules::pitchView},
    {"skip scene", rules::skipScene},
    {"batting", rules::batting},
    {"watching", rules::watching},
};

}  // namespace

AutoPlayer::AutoPlayer(const AutoplaySettings& settings) : style_(settings.seed, settings.fixed) {
  memory_.tournamentsWanted = settings.tournaments;
  memory_.choicesDrawn = true;  // the style drew the first tournament's
}

void AutoPlayer::frame() {
  if (done_) return;
  const double now = Time::unscaledTime();
  finger_.feed(now);
  const ScreenView screen(Gui::drawList(),
                          Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
  if (std::string signature = screen.signature(); signature != lastSignature_) {
    lastSignature_ = std::move(signature);
    changedAt_ = memory_.screenSince = now;
    memory_.reaction = style_.reaction();
  }
  if (now - understoodAt_ > kStuckSeconds)
    return declareStuck(screen, "a screen it does not understand", now);
  if (now - changedAt_ > kStuckSeconds) return declareStuck(screen, "a screen that does not change", now);
  if (finger_.busy()) return;  // a gesture under way ends first

  for (const NamedRule& r : kRules) {
    Turn turn{r.screen, screen, now, finger_, style_, memory_};
    if (!r.rule(turn)) continue;
    if (memory_.screen != r.screen) {
      spdlog::debug("autoplay {:.2f}: {}", now, r.screen);
      memory_.screen = r.screen;
      ++memory_.visit;
      ++memory_.screens[r.screen];
    }
    understoodAt_ = now;
    break;
  }
  if (finger_.busy()) memory_.lastGestureEnd = std::max(memory_.lastGestureEnd, finger_.lastPlanned(now));
  if (memory_.screen == std::string("main menu") && memory_.tournamentsFinished >= memory_.tournamentsWanted)
    done_ = true;
  if (memory_.choicesDrawn &&
      (choices_.empty() || choices_.back()["tournament"] != memory_.tournamentsFinished))
    choices_.push_back({{"tournament", memory_.tournamentsFinished},
                        {"team", style_.team()},
                        {"overs", style_.overs()},
                        {"difficulty", style_.difficulty()},
                        {"controls", style_.tapControls() ? "tap" : "swipe"},
                        {"sound", style_.soundOn()}});
}

void AutoPlayer::declareStuck(const ScreenView& screen, const std::string& why, double now) {
  done_ = true;
  stuck_ = {{"why", why},
            {"after_seconds", kStuckSeconds},
            {"at_game_seconds", now},
            {"last_screen", memory_.screen},
            {"game_state", gameStateName(GameStateHandler::currentState())},
            {"screen", screen.describe()}};
  std::cerr << "crease --autoplay: stuck for " << kStuckSeconds << " s of game time on " << why << " (at "
            << now << " s of game time, after '" << memory_.screen << "', game state "
            << stuck_["game_state"].get<std::string>() << "). The screen:\n";
  for (const auto& [kind, items] : stuck_["screen"].items())
    for (const auto& it : items) std::cerr << "  " << kind << " " << it.dump() << "\n";
}

nlohmann::json AutoPlayer::report() const {
  return {{"tournaments_wanted", memory_.tournamentsWanted},
          {"tournaments_finished", memory_.tournamentsFinished},
          {"matches_finished", memory_.matchesFinished},
          {"choices", choices_},
          {"resumes_accepted", memory_.resumesAccepted},
          {"resumed_at", {{"score", memory_.resumedScore}, {"overs", memory_.resumedOvers}}},
          {"pauses", memory_.pauses},
          {"lofts", memory_.lofts},
          {"strokes", memory_.strokes},
          {"balls_left_alone", memory_.leftAlone},
          {"deliveries_bowled", memory_.deliveriesBowled},
          {"cursor_taps_repeated", memory_.confirmRetries},
          {"bowlers_chosen", memory_.bowlersChosen},
          {"field_changes", memory_.fieldChanges},
          {"runs_taken", memory_.runsTaken},
          {"runs_refused", memory_.runsRefused},
          {"runs_cancelled", memory_.runsCancelled},
          {"screens", memory_.screens},
          {"resident_mb_at_results", memory_.residentAtResults},
          {"stuck", stuck_}};
}

}  // namespace crease
