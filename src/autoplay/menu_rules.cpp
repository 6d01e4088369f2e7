// The test player on the menu side: the resume offer, notices, the daily bonus, the main menu and the
// settings it uses before a tournament, and the tournament's screens from the team choice to the result.

#include <algorithm>
#include <cctype>

#include "autoplay/rules.h"
#include "platform/process_memory.h"
#include "shell/teams.h"

namespace crease::rules {

namespace {

constexpr IMAGE_TYPE kOversLooks[4][2] = {
    {IMAGE_TYPE::WC_BTN_OVERS_3_NORMAL, IMAGE_TYPE::WC_BTN_OVERS_3_ACTIVE},
    {IMAGE_TYPE::WC_BTN_OVERS_5_NORMAL, IMAGE_TYPE::WC_BTN_OVERS_5_ACTIVE},
    {IMAGE_TYPE::WC_BTN_OVERS_10_NORMAL, IMAGE_TYPE::WC_BTN_OVERS_10_ACTIVE},
    {IMAGE_TYPE::WC_BTN_OVERS_20_NORMAL, IMAGE_TYPE::WC_BTN_OVERS_20_ACTIVE}};
constexpr IMAGE_TYPE kDifficultyLooks[3][2] = {
    {IMAGE_TYPE::WC_BTN_OVERS_EASY_NORMAL, IMAGE_TYPE::WC_BTN_OVERS_EASY_ACTIVE},
    {IMAGE_TYPE::WC_BTN_OVERS_MEDIUM_NORMAL, IMAGE_TYPE::WC_BTN_OVERS_MEDIUM_ACTIVE},
    {IMAGE_TYPE::WC_BTN_OVERS_HARD_NORMAL, IMAGE_TYPE::WC_BTN_OVERS_HARD_ACTIVE}};

// The row of kOversLooks for a match length: 10 gives 2, while 3 or an unlisted value gives 0, so
// the index stays inside the table.
int oversIndex(int overs) {
  switch (overs) {
    case 5:
      return 1;
    case 10:
      return 2;
    case 20:
      return 3;
    default:
      return 0;
  }
}

// Picks one of a row of options shown as pictures (the chosen one in its active look): taps the wanted
// one's picture until it shows active. True when it already does.
bool chooseOption(Turn& t, IMAGE_TYPE normal, IMAGE_TYPE active) {
  if (t.screen.shows(active)) return true;
  // A tap still answers false, because its effect shows in a later pass and the caller must look
  // again. settled() also counts from the last gesture, so the next tap waits for a reaction time.
  if (const SeenItem* option = t.screen.picture(normal); option && t.settled()) t.tap(*option);
  return false;
}

}  // namespace

bool resumeOffer(Turn& t) {
  if (!t.screen.text("Do You Want to Continue with")) return false;
  const SeenItem* yes = t.screen.button(IMAGE_TYPE::WC_BTN_YES_NORMAL);
  if (yes && t.settled()) {
    t.tap(*yes);
    // The tap on Yes may repeat while the offer stays up; the resume is counted once a visit.
    if (t.firstLookThisVisit()) {
      t.markVisitActedOn();
      ++t.memory.resumesAccepted;
      t.memory.lookForResumedScore = true;
    }
  }
  return true;
}

bool sameTeamOffer(Turn& t) {
  if (!t.screen.text("continue with same team")) return false;
  return t.tapWhenSettled(t.screen.button(IMAGE_TYPE::WC_BTN_YES_NORMAL));
}

bool notice(Turn& t) {
  const SeenItem* ok = t.screen.button(IMAGE_TYPE::WC_BTN_OK_NORMAL);
  if (!ok) return false;
  return t.tapWhenSettled(ok);
}

bool dailyBonus(Turn& t) {
  const SeenItem* claim = t.screen.button(IMAGE_TYPE::WC_BTN_DAILY_BONUS_CLAIM_NORMAL);
  if (!claim) return false;
  return t.tapWhenSettled(claim);
}

bool mainMenu(Turn& t) {
  const SeenItem* tournament = t.screen.button(IMAGE_TYPE::WC_BTN_TOURNAMENT_NORMAL);
  if (!tournament) return false;
  Memory& m = t.memory;
  // Clearing resultSeen counts the tournament once, however many looks the menu gets.
  if (m.resultSeen) {  // back on the menu after a match: the tournament is over (won, or out of it)
    m.resultSeen = false;
    m.choicesDrawn = m.tournamentPrepared = false;
    ++m.tournamentsFinished;
  }
  if (m.tournamentsFinished >= m.tournamentsWanted || !t.settled()) return true;
  if (!m.tournamentPrepared) {
    // Before each tournament: its choices, then the sound switch and the control mode as wanted.
    if (!m.choicesDrawn) {
      // Guarded by choicesDrawn because this rule runs again after the sound tap and the trip to
      // the settings; a new draw then would change what they aim for.
      t.style.newTournament();
      m.choicesDrawn = true;
    }
    // The prefix test accepts whatever follows WC_BTN_SOUND in the look's name. After a tap the
    // rule returns, and a later look moves on once the switch agrees with the style.
    for (const SeenItem& it : t.screen.items())
      if (it.kind == SeenItem::Kind::Toggle && it.enabled && it.picture.rfind("WC_BTN_SOUND", 0) == 0 &&
          it.on != t.style.soundOn()) {
        t.tap(it);
        return true;
      }
    if (const SeenItem* settings = t.screen.button(IMAGE_TYPE::WC_BTN_SETTINGS_NORMAL)) {
      t.tap(*settings);
      return true;
    }
  }
  t.tap(*tournament);
  return true;
}

bool settings(Turn& t) {
  if (!t.screen.shows(IMAGE_TYPE::WC_TEX_SETTINGS_TEXT)) return false;
  if (!t.settled()) return true;
  const bool tap = t.style.tapControls();
  if (!chooseOption(
          t, tap ? IMAGE_TYPE::WC_TEX_SETTINGS_TAPTOPLAY_NORMAL : IMAGE_TYPE::WC_TEX_SETTINGS_SWIPE_NORMAL,
          tap ? IMAGE_TYPE::WC_TEX_SETTINGS_TAPTOPLAY_ACTIVE : IMAGE_TYPE::WC_TEX_SETTINGS_SWIPE_ACTIVE))
    return true;
  // Set once the wanted control mode shows active, so mainMenu() starts the tournament instead of
  // opening the settings again.
  t.memory.tournamentPrepared = true;
  return t.tapWhenSettled(t.screen.button(IMAGE_TYPE::WC_BTN_BACK_NORMAL));
}

bool teamChoice(Turn& t) {
  if (!t.screen.shows(IMAGE_TYPE::WC_TEX_TOUR_SELECTTEAM_TEXT)) return false;
  if (!t.settled()) return true;
  const auto& teams = teamTables().TEAMS;
  const std::string& wanted = teams.at(static_cast<size_t>(t.style.team()));
  if (t.screen.text(wanted)) {
    t.memory.myTeam = t.style.team();
    return t.tapWhenSettled(t.screen.button(IMAGE_TYPE::WC_BTN_CONTINUE_NORMAL));
  }
  // Another team is on show: step right and compare the name again at the next settled look.
  return t.tapWhenSettled(t.screen.button(IMAGE_TYPE::WC_BTN_BLACK_RIGHTARROW_NORMAL));
}

bool pointsTable(Turn& t) {
  if (!t.screen.shows(IMAGE_TYPE::WC_TEX_TOURNAMENT_GROUP)) return false;
  return t.tapWhenSettled(t.screen.button(IMAGE_TYPE::WC_BTN_CONTINUE_NORMAL));
}

bool matchUp(Turn& t) {
  if (!t.screen.shows(IMAGE_TYPE::WC_TEX_SELECT_TEAM_OTHERSELCTION_BG)) return false;
  const auto& overs = kOversLooks[oversIndex(t.style.overs())];
  const auto& level = kDifficultyLooks[std::clamp(t.style.difficulty(), 0, 2)];
  // The || stops at the first row not yet right, so the overs come before the difficulty and one
  // look plans at most one tap.
  if (!chooseOption(t, overs[0], overs[1]) || !chooseOption(t, level[0], level[1])) return true;
  return t.tapWhenSettled(t.screen.button(IMAGE_TYPE::WC_BTN_CONTINUE_NORMAL));
}

bool result(Turn& t) {
  const SeenItem* skip = t.screen.button(IMAGE_TYPE::WC_BTN_SKIP_NORMAL);
  if (!skip || !(t.screen.shows(IMAGE_TYPE::WC_TEX_WIN) || t.screen.shows(IMAGE_TYPE::WC_TEX_LOSE) ||
                 t.screen.shows(IMAGE_TYPE::WC_TEX_MATCH_TIE)))
    return false;
  // The rule keeps running until Skip takes effect; the visit mark keeps the match and its memory
  // sample from being recorded again.
  if (t.firstLookThisVisit()) {
    t.markVisitActedOn();
    t.memory.resultSeen = true;
    ++t.memory.matchesFinished;
    t.memory.residentAtResults.push_back(residentMegabytes());
  }
  return t.tapWhenSettled(skip);
}

}  // namespace crease::rules
