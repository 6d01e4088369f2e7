// The test player around the balls of a match: the ground view, the toss, the line-ups (choosing the
// bowler of each over when his side bowls), tutorials and walk-ons, the innings break, the pitch view
// that starts every ball, pausing now and then, and watching the ball when there is nothing to do.

#include <algorithm>
#include <cctype>
#include <vector>

#include "autoplay/rules.h"

namespace crease::rules {

namespace {

// The player's side bowls this ball: the field-setting arrows (top left) or the bowling-side switch show.
bool playerBowlsNow(const ScreenView& s) {
  if (s.shows(IMAGE_TYPE::WC_BTN_RIGHT_SIDE_ACTIVE) || s.shows(IMAGE_TYPE::WC_BTN_LEFT_SIDE_ACTIVE))
    return true;
  for (const SeenItem& it : s.items())
    if (it.picture == imageTypeName(IMAGE_TYPE::WC_BTN_INGAME_RIGHT_ARROW_NORMAL) && it.rect.y < 220)
      return true;
  return false;
}

// "123/4": runs and wickets as the head-up display writes them.
bool isScore(const std::string& text) {
  const auto slash = text.find('/');
  auto digits = [](std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
  };
  return slash != std::string::npos && digits(std::string_view(text).substr(0, slash)) &&
         digits(std::string_view(text).substr(slash + 1));
}

// The rows of a line-up screen that the player may tap: the hit area of each listed player whose row
// carries no not-available mark.
std::vector<const SeenItem*> choosableRows(const ScreenView& s) {
  std::vector<const SeenItem*> rows;
  const std::string_view unavailable = imageTypeName(IMAGE_TYPE::WC_TEX_SCOREBOARD_PLAYER_NOT_AVAILABLE);
  for (const SeenItem* area : s.hitAreas()) {
    const float mid = area->rect.y + area->rect.height / 2;
    bool marked = false;
    for (const SeenItem& it : s.items())
      marked |= it.picture == unavailable && it.rect.y <= mid && it.rect.yMax() >= mid;
    if (!marked && area->rect.width > 600) rows.push_back(area);
  }
  return rows;
}

// A scene with a skip button: watched for up to `watchFor` seconds, or skipped at once.
bool watchThenSkip(Turn& t, IMAGE_TYPE skipLook, double watchFor) {
  const SeenItem* skip = t.screen.button(skipLook);
  if (!skip) return false;
  if (t.firstLookThisVisit()) {
    t.markVisitActedOn();
    t.memory.reaction += t.style.uniform(0, watchFor);
  }
  return t.tapWhenSettled(skip);
}

}  // namespace

bool groundView(Turn& t) {
  return watchThenSkip(t, IMAGE_TYPE::WC_BTN_INGAME_SKIP_NORMAL, 3);
}

bool tossChoice(Turn& t) {
  const SeenItem* bat = t.screen.button(IMAGE_TYPE::WC_BTN_TOSS_BATTING_NORMAL);
  const SeenItem* bowl = t.screen.button(IMAGE_TYPE::WC_BTN_TOSS_BOWLING_NORMAL);
  if (!bat || !bowl) return false;
  if (t.settled() && t.firstLookThisVisit()) {
    t.markVisitActedOn();
    t.tap(t.style.chance(0.5) ? *bat : *bowl);
  }
  return true;
}

bool opponentWonToss(Turn& t) {
  return t.screen.shows(IMAGE_TYPE::WC_TEX_TOSS_SCREEN_OPPONENT_WIN);
}

bool tutorial(Turn& t) {
  if (!t.screen.shows(IMAGE_TYPE::WC_TEX_TUTORIAL_BATTING) &&
      !t.screen.shows(IMAGE_TYPE::WC_TEX_TUTORIAL_BOWLING))
    return false;
  return t.tapWhenSettled(t.screen.button(IMAGE_TYPE::WC_BTN_SKIP_NORMAL));
}

bool lineUps(Turn& t) {
  if (!t.screen.shows(IMAGE_TYPE::WC_TEX_SCOREBOARD_BG)) return false;
  const SeenItem* next = t.screen.button(IMAGE_TYPE::WC_BTN_CONTINUE_NORMAL);
  if (!next || !t.settled()) return true;
  const auto rows = choosableRows(t.screen);
  if (t.firstLookThisVisit()) {
    t.markVisitActedOn();
    const bool choosingBowler = t.screen.text("SELECT BOWLER") != nullptr;
    // The bowler of every over is the player's own choice; the batting order now and then.
    if (!rows.empty() && (choosingBowler || t.style.chance(0.3))) {
      t.tap(*rows[static_cast<size_t>(t.style.pick(static_cast<int>(rows.size())))]);
      if (choosingBowler) ++t.memory.bowlersChosen;
      return true;
    }
    // When the computer's side chooses, the screen moves on by itself; sometimes the player hurries it.
    if (rows.empty() && t.style.chance(0.5)) return true;
  }
  t.tap(*next);
  return true;
}

bool inningsBreak(Turn& t) {
  if (!t.screen.text("Runs to Win")) return false;
  return t.tapWhenSettled(t.screen.button(IMAGE_TYPE::WC_BTN_CONTINUE_NORMAL));
}

bool pauseMenu(Turn& t) {
  const SeenItem* resume = t.screen.button(IMAGE_TYPE::WC_BTN_PAUSE_RESUME_NORMAL);
  if (!resume) return false;
  if (!t.settled()) return true;
  if (t.memory.wantsScoreBoard) {
    t.memory.wantsScoreBoard = false;
    return t.tapWhenSettled(t.screen.button(IMAGE_TYPE::WC_BTN_PAUSE_SCOREBOARD_NORMAL));
  }
  t.tap(*resume);
  return true;
}

bool scoreBoard(Turn& t) {
  if (!t.screen.shows(IMAGE_TYPE::WC_TEX_SCOREBOARD_BG_NEW)) return false;
  if (!t.settled()) return true;
  if (!t.memory.scoreBoardFlipped) {  // a look at the other page first
    t.memory.scoreBoardFlipped = true;
    const SeenItem* page = t.screen.button(IMAGE_TYPE::WC_BTN_ACHIEVEMENT_BOWLING_NORMAL);
    if (!page) page = t.screen.button(IMAGE_TYPE::WC_BTN_ACHIEVEMENT_BATTING_NORMAL);
    if (page) {
      t.tap(*page);
      return true;
    }
  }
  return t.tapWhenSettled(t.screen.button(IMAGE_TYPE::WC_BTN_BACK_NORMAL));
}

// The toss, a batsman walking in or out.
bool skipScene(Turn& t) {
  return watchThenSkip(t, IMAGE_TYPE::WC_BTN_SKIP_NORMAL, 2);
}

bool pitchView(Turn& t) {
  const SeenItem* play = t.screen.picture(IMAGE_TYPE::WC_TEX_TAP_TO_PLAY);
  if (!play) return false;
  Memory& m = t.memory;
  if (t.firstLookThisVisit()) {  // a new ball
    t.markVisitActedOn();
    m.ball = BallMemory{};
    m.ball.playerBowls = playerBowlsNow(t.screen);
    if (m.ball.playerBowls)
      m.ball.delivery = t.style.planDelivery();
    else
      m.ball.stroke = t.style.planStroke();
  }
  if (m.lookForResumedScore) {  // a person checks the score goes on where it stood
    m.lookForResumedScore = false;
    for (const SeenItem& it : t.screen.items())
      if (it.kind == SeenItem::Kind::Text && isScore(it.text)) m.resumedScore = it.text;
    if (const SeenItem* overs = t.screen.text("Overs  ")) m.resumedOvers = overs->text;
  }
  if (!t.settled()) return true;
  // Now and then a pause (and a look at the score board) before the ball.
  if (const SeenItem* pause = t.screen.button(IMAGE_TYPE::WC_BTN_PAUSE_NORMAL);
      pause && t.style.chance(0.03)) {
    ++m.pauses;
    m.wantsScoreBoard = t.style.chance(0.4);
    m.scoreBoardFlipped = false;
    t.tap(*pause);
    return true;
  }
  if (m.ball.playerBowls && !m.ball.fieldChanged) {
    m.ball.fieldChanged = true;
    if (t.style.chance(0.08)) {
      for (const SeenItem& it : t.screen.items())
        if (it.enabled && it.kind == SeenItem::Kind::Button &&
            it.picture == imageTypeName(IMAGE_TYPE::WC_BTN_INGAME_RIGHT_ARROW_NORMAL) && it.rect.y < 220) {
          ++m.fieldChanges;
          t.tap(it);
          return true;
        }
    }
  }
  t.tap(*play);
  return true;
}

bool watching(Turn& t) {
  // The ball is live, or a decision, a replay or a cut scene is on: nothing to press. The player's
  // watch on the screen's changes (auto_player.cpp) still notices a screen that never moves on.
  return t.screen.button(IMAGE_TYPE::WC_BTN_PAUSE_NORMAL) || !t.screen.anyLiveWidget();
}

}  // namespace crease::rules
