/*
 * Plays whole matches on the real engine, headless, by queueing pointer events as a finger would
 * and reading the game's objects to decide. The engine calls act() before a frame; it sends one
 * point of the gesture under way, notes state changes, lets watchBall() record the delivery and,
 * once no gesture is left, hands over to menus() or inMatch(), which goes on to bowl(), bat() and
 * run(). Taps and swipes join one queue, so a decision takes effect on later frames. Tests advance
 * all this through playUntil() or playMatches().
 */
#include "support/match_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "autoplay/stroke_choice.h"
#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "camera/camera_manager.h"
#include "game_main.h"
#include "match/in_game_controller.h"
#include "overlays/effects.h"
#include "platform/audio/audio.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/time.h"
#include "platform/ui_layout.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "players/fielder.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/match_report.h"

namespace crease::testing {

namespace {
using S = INGAME_STATES;
using G = GAME_STATE;
using B = BATSMAN_STATES;

// Positions along z, which grows as the ball travels from the bowler to the striker. Distances of
// a hit ball are measured from the first; the second is where the ball's height and line are read.
constexpr float kStrikerZ = 26.6f;
constexpr float kStumpsZ = 29.5f;

InGamecontroller* match() {
  return InGamecontroller::SharedInstance();
}
BallScript* ball() {
  return BallScript::SharedInstance();
}
float horizontalDistance(const Vec3& a, const Vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}
}  // namespace

// A finger's plan: where it is at each of the coming frames (pixels, top-left), down between the first
// and the last.
struct MatchDriver::Gesture {
  // One point is sent per frame, the first as the press and the last as the lift, so a path needs
  // at least two points to let go again.
  std::vector<Vec2> path;
  size_t next = 0;
};

// The driver's own generator is seeded from the plan, so the same plan and style draw the same
// choices. The report and the game state are static and outlive a driver, hence both are reset
// before the engine starts. The frame callback holds `this`, so the object must stay where it is
// while the engine lives.
MatchDriver::MatchDriver(const std::filesystem::path& dataDir, Plan plan, PlayerStyle style,
                         const std::filesystem::path& screenshotDir)
    : plan_(plan), style_(std::move(style)), rng_(plan.seed * 7919 + 17) {
  std::filesystem::create_directories(dataDir);
  RunOptions options;
  options.headless = true;
  options.dataDir = dataDir.string();
  options.seed = plan.seed;
  options.width = plan.screenWidth;
  options.height = plan.screenHeight;
  options.mixFile = plan.mixFile;
  options.screenshotDir = screenshotDir.string();
  options.frames = std::numeric_limits<int64_t>::max();  // the driver decides when to stop
  GameDefinition game;
  game.firstScene = "MainMenu";
  game.registerComponents = registerGameComponents;
  game.beforeFrame = [this] { act(); };
  MatchReport::reset();
  GameStateHandler::reset();
  engine_ = std::make_unique<Engine>(options, std::move(game));
  std::string error;
  if (!engine_->start(&error)) throw std::runtime_error("the engine did not start: " + error);
  Device::setHeadless(true);
}

MatchDriver::~MatchDriver() {
  engine_->shutdown();
  GameStateHandler::reset();
}

int64_t MatchDriver::frames() const {
  return Time::frameCount();
}

// One line on where the game stands, for a test that did not get as far as it meant to. The
// controller, ball and striker may each be absent, as in the menus, and their part is then left
// out.
std::string MatchDriver::describe() const {
  const InGamecontroller* m = match();
  std::string s = std::string(gameStateName(GameStateHandler::currentState())) + " / " +
                  std::string(enumName(m ? m->currentState : INGAME_STATES::NONE)) + "; buttons:";
  for (const GuiDrawItem& it : Gui::drawList().items)
    if (it.kind == GuiDrawItem::Kind::Button && it.enabled) s += " " + it.normalPicture;
  if (const BallScript* b = ball()) {
    const Vec3 p = b->transform().position();
    const Rigidbody* rb = b->body();
    const Vec3 v = rb ? rb->velocity() : Vec3(0);
    s += fmt::format("; ball at ({:.1f}, {:.1f}, {:.1f}) moving ({:.1f}, {:.1f}, {:.1f}){}{}{}{}{}{}{}", p.x,
                     p.y, p.z, v.x, v.y, v.z, b->isHitToBat ? " hit" : "", b->isHitToBody ? " body" : "",
                     b->isBallInFielderHand ? " in-hand" : "", b->isBallThrownAtWeeketKeeper ? " thrown" : "",
                     b->isBallAtWicketKeeper ? " keeper" : "", b->ishitToStump ? " stumps" : "",
                     b->isHitToBoundaryLine ? " boundary" : "");
    s += fmt::format("; fielding {}, bowler chasing {}, bowler made a fielder {}", Fielder::fieldingActivated,
                     Fielder::MoveBowlerTowardBall, b->isActivateBowlerAsFielder);
  }
  if (m)
    for (const Fielder* f : m->Fielders)
      if (f && f->gameObject().activeInHierarchy()) {
        const Vec3 at = f->transform().position();
        s += fmt::format("; {}{} {} at ({:.0f}, {:.0f})", f->gameObject().name(),
                         f->isBowlersDouble() ? " (bowler)" : "", enumName(f->currentState), at.x, at.z);
      }
  if (const BatsmanScript* bat = BatsmanScript::SharedInstance())
    s += fmt::format("; striker {} at z {:.1f}{}", enumName(bat->currentState), bat->transform().position().z,
                     bat->insideCrease ? " in" : " out");
  return s;
}

nlohmann::json MatchDriver::matches() const {
  return MatchReport::all();
}

// Returns true only when `until` holds after a frame. False covers three cases: the engine
// stopped, the game stalled, or maxFrames went by. The condition is tested before the stall, so a
// frame that meets it still counts.
bool MatchDriver::playUntil(const std::function<bool()>& until, int64_t maxFrames) {
  const int64_t end = Time::frameCount() + maxFrames;
  while (Time::frameCount() < end) {
    // Screenshots asked for during the last frame are handed over here, before the next one runs,
    // so a picture shows the frame after the one that asked for it.
    for (const std::string& name : shotsDue_) engine_->requestScreenshot(name);
    shotsDue_.clear();
    if (!engine_->runFrame()) return false;
    if (until()) return true;
    // A game that shows the same state for a long time (two minutes of game time) has stalled.
    if (Time::frameCount() - lastStateFrame_ > 7200) return false;
  }
  return false;
}

bool MatchDriver::playMatches(int matches, int64_t maxFrames) {
  // The report keeps growing over calls, so the goal is a running total: after 2 matches, a call
  // for 3 more waits for 5 entries. matchesEnded_ moves on only when the goal was reached.
  const int target = matchesEnded_ + matches;
  const bool ended =
      playUntil([&] { return static_cast<int>(MatchReport::all().size()) >= target; }, maxFrames);
  // Sounds are otherwise gathered when the next delivery starts, and the last one has no
  // successor.
  noteSoundsOfLastDelivery();
  return ended && (matchesEnded_ = target, true);
}

float MatchDriver::uniform(float a, float b) {
  return std::uniform_real_distribution<float>(a, b)(rng_);
}

// --- the finger
// ---------------------------------------------------------------------------------------------

void MatchDriver::tap(Vec2 p) {
  // Takes a point of the 960 by 640 layout and turns it into pixels for the current screen. The
  // same point three times makes a press, a move on the spot and a lift, spread over three frames.
  const Vec2 px =
      UiLayout::of(Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())))
          .toScreen(p, UiEdge::Centre);
  gestures_.push_back(std::make_unique<Gesture>(Gesture{{px, px, px}, 0}));
}

// Yields frames + 1 evenly spaced points with both ends included, in pixels. `frames` is the
// divisor and must be at least 1.
void MatchDriver::swipe(Vec2 from, Vec2 to, int frames) {
  auto g = std::make_unique<Gesture>();
  for (int i = 0; i <= frames; ++i)
    g->path.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  gestures_.push_back(std::move(g));
}

bool MatchDriver::busy() const {
  return !gestures_.empty();
}

// Looks through what the GUI last drew, whose rectangles are already in pixels, so no layout
// conversion is made. True means a tap was queued on the first enabled button with that picture;
// the press itself follows on the coming frames.
bool MatchDriver::tapButton(const std::string& picture) {
  for (const GuiDrawItem& it : Gui::drawList().items)
    if ((it.kind == GuiDrawItem::Kind::Button) && it.enabled && it.normalPicture == "TEXTURES/" + picture) {
      const Vec2 px(it.rect.x + it.rect.width / 2, it.rect.y + it.rect.height / 2);
      gestures_.push_back(std::make_unique<Gesture>(Gesture{{px, px, px}, 0}));
      return true;
    }
  return false;
}

Vec2 MatchDriver::screenOf(const Vec3& world) const {
  const Camera* cam = Camera::main();
  if (!cam) return Vec2(0);
  const Vec3 s = cam->worldToScreenPoint(world);
  // The camera counts y from the bottom and the pointer from the top: on a screen 640 high, 600
  // becomes 40.
  return {s.x, static_cast<float>(Screen::height()) - s.y};
}

// Runs before the scene's updates: the gesture under way moves on a frame, or the player decides.
void MatchDriver::act() {
  // Moves the front gesture on by one point. Once its last point is sent it leaves the queue, and
  // `g` must not be used after that.
  if (!gestures_.empty()) {
    Gesture& g = *gestures_.front();
    const Vec2 p = g.path[g.next];
    if (g.next == 0)
      Input::queuePointerDown(p);
    else if (g.next + 1 == g.path.size())
      Input::queuePointerUp(p);
    else
      Input::queuePointerMove(p);
    if (++g.next == g.path.size()) gestures_.erase(gestures_.begin());
  }
  const int state = static_cast<int>(GameStateHandler::currentState());
  const InGamecontroller* m = match();
  const int inGame = m ? static_cast<int>(m->currentState) : -1;
  // Both states are compared, as the in-game one changes many times within a single game state.
  // lastStateFrame_ is the clock for the pauses in the handlers and for the stall test in
  // playUntil(); -1 stands for having no controller.
  if (state != lastState_ || inGame != lastInGame_) {
    lastState_ = state;
    lastInGame_ = inGame;
    lastStateFrame_ = Time::frameCount();
  }
  // Comes before the busy test so that the ball is still recorded on frames where a gesture is
  // being played.
  watchBall();
  if (busy()) return;
  if (GameStateHandler::currentState() == G::INGAME && m)
    inMatch();
  else
    menus();
}

// --- around the match
// ---------------------------------------------------------------------------------------

void MatchDriver::menus() {
  // A pause between taps, as a person reads a screen.
  if (Time::frameCount() - lastStateFrame_ < 20 || Time::frameCount() % 15 != 0) return;
  GameManager* gm = GameManager::SharedInstance();
  const G state = GameStateHandler::currentState();
  // Skips the selection screens by writing their choices straight to the manager. The isLoading
  // test keeps a second launch from being made while a scene is loading.
  if (gm && !gm->isLoading && (state == G::MAIN_MENU || state == G::GROUP_POINTS_TABLE)) {
    // The tournament's match-up with the plan's choices (what its screens would set).
    gm->TournamentplayerTeamIndex = plan_.team;
    gm->OverIndex = plan_.overIndex;
    gm->DifficultyIndex = plan_.difficulty;
    gm->isButtonMode = plan_.buttonMode;
    gm->setTournamentParameters();  // the opponent, as the team screen finds him
    gm->launchTournamentMatch();
    return;
  }
  // The first picture found is tapped and the rest wait for a later turn, so the order of the list
  // is the order of preference.
  for (const char* picture :
       {"WC_BTN_DAILY_BONUS_CLAIM_NORMAL", "WC_BTN_CONTINUE_NORMAL", "WC_BTN_SKIP_NORMAL", "WC_BTN_OK_NORMAL",
        "BTN_CLOSE_NORMAL", "WC_BTN_CLOSE_NORMAL"})
    if (tapButton(picture)) return;
}

void MatchDriver::inMatch() {
  InGamecontroller& m = *match();
  const int64_t inState = Time::frameCount() - lastStateFrame_;
  switch (m.currentState) {
    case S::SHOW_ENTIRE_GROUND_VIEW:
    case S::BATSMAN_EXIT_GROUND:
    case S::BATSMAN_ENTERING_GROUND:
      // The second button is looked for only when the first is not on screen.
      if (inState > 30) tapButton("WC_BTN_INGAME_SKIP_NORMAL") || tapButton("WC_BTN_SKIP_NORMAL");
      break;
    case S::TOSS_RESULT:
      if (inState > 30 && m.playerWinToss)
        tapButton(plan_.batWhenWinningToss ? "WC_BTN_TOSS_BATTING_NORMAL" : "WC_BTN_TOSS_BOWLING_NORMAL");
      break;
    case S::TUTORIAL_BATTING:
    case S::TUTORIAL_BOWLING:
      if (inState > 20) tapButton("WC_BTN_SKIP_NORMAL");
      break;
    case S::SHOW_PITCH:
      // A new ball starts here, so what was decided for the last one is forgotten. Without this,
      // bowl() would place no second cursor and bat() would play no second stroke.
      ballDecided_ = swiped_ = loftDecided_ = cursorPlaced_ = cursorConfirmed_ = false;
      runsTapped_ = 0;
      // The first tap comes 40 frames into the state, the first multiple of 20 above 25, and is
      // repeated every 20 frames while the pitch is still shown.
      if (inState > 25 && inState % 20 == 0) tap({870, 515});  // tap to play
      break;
    case S::SET_BALL_CURSOR:
    case S::SET_BOWLING_SPEED:
    case S::SET_SPIN_DIR:
      if (!m.isPlayerBatting) bowl();
      break;
    case S::READY_TO_PLAY:
    case S::START_BOWLING:
      if (m.isPlayerBatting) {
        bat();
        run();
      }
      break;
    default:
      break;
  }
}

// --- bowling
// ------------------------------------------------------------------------------------------------

void MatchDriver::bowl() {
  // Works through one ball over three game states: drag the cursor and confirm it, stop the speed
  // meter, then pick the spin. The aims for the meter and the spin are drawn at the confirming
  // tap, so they are ready when those states come.
  InGamecontroller& m = *match();
  BallIndicatorScript* ind = BallIndicatorScript::SharedInstance();
  const GameObject* cursor = ind ? ind->BallCursorTrans.get(*ind) : nullptr;
  if (!ind || !cursor) return;
  const int64_t inState = Time::frameCount() - lastStateFrame_;
  if (m.currentState == S::SET_BALL_CURSOR) {
    if (inState < 20) return;
    if (!cursorPlaced_) {
      // Where he means to pitch it: a length by his habits (a spinner keeps it up), a line around the stumps.
      const BowlerScript* bowler = BowlerScript::SharedInstance();
      const bool spinner = bowler && bowler->bowlerType == BOWLER_TYPE::SPIN_BOWLER;
      std::vector<float> shares = style_.lengthShares;
      if (spinner) shares = {0.05f, 0.45f, 0.45f, 0.05f, 0};
      // Draws an index with the shares as weights; a spinner gets 1 or 2 nine times in ten and
      // never 4. The index picks a length marker, so there may be no more shares than markers.
      const int length = std::discrete_distribution<int>(shares.begin(), shares.end())(rng_);
      const GameObject* marker = ind->BallLengthTypes[static_cast<size_t>(length)].get(*ind);
      // The pitch lands within 1.2 of the marker; without one, between 15.3 and 17.7.
      const float z = (marker ? marker->transform().position().z : 16.5f) + uniform(-1.2f, 1.2f);
      const float x = std::clamp(std::normal_distribution<float>(0, style_.lineSpread)(rng_), -3.5f, 3.5f);
      cursorAim_ = Vec3(x, 0, z);
      // A drag from the cursor, in steps that follow where the cursor went, then a pause.
      const Vec3 at = cursor->transform().position();
      Vec2 p = screenOf(at);
      auto g = std::make_unique<Gesture>();
      g->path.push_back(p);
      const Vec2 goal = screenOf(cursorAim_);
      for (int i = 1; i <= 30; ++i) g->path.push_back(p + (goal - p) * (static_cast<float>(i) / 30.0f));
      for (int i = 0; i < 25; ++i) g->path.push_back(goal);
      // The path has 1 + 30 + 25 = 56 points, one per frame, so the confirming tap waits 81
      // frames: the drag, then 25 frames with the finger up.
      notBefore_ = Time::frameCount() + static_cast<int64_t>(g->path.size()) + 25;
      gestures_.push_back(std::move(g));
      cursorPlaced_ = true;
      return;
    }
    if (!cursorConfirmed_) {
      // The quick tap on the ground that confirms it, a moment after the drag and away from the cursor.
      if (Time::frameCount() < notBefore_) return;
      tap({480, 420});
      cursorConfirmed_ = true;
      // One ball in noBallOneIn, on average, aims at the bottom of the meter; with 20 that is 5
      // percent. The value must be at least 1.
      meterAim_ = std::uniform_int_distribution<int>(1, style_.noBallOneIn)(rng_) == 1 ? uniform(0.02f, 0.1f)
                                                                                       : uniform(0.3f, 0.95f);
      spinAim_ = std::uniform_int_distribution<int>(-2, 2)(rng_);
    }
    return;
  }
  if (m.currentState == S::SET_BOWLING_SPEED && inState > 10) {
    // The stop lands two frames after the press: aim a little ahead of the rising meter.
    if (std::abs(ind->indicatorCurrentValue - meterAim_) < 0.035f) tap({480, 300});
    return;
  }
  if (m.currentState == S::SET_SPIN_DIR && inState > 10 && ind->ballSpinDirection == spinAim_)
    tap({480, 300});
}

// --- batting
// ------------------------------------------------------------------------------------------------

// A batsman's choice from what he sees: the length and the line (off side, at him, leg side) of the ball.
BATSMAN_STATES MatchDriver::chooseStroke(int length, float line) {
  // A test's own choice comes first; when it returns nothing for this length, the style decides as
  // usual. NONE means the ball is left alone.
  if (strokeFor)
    if (auto s = strokeFor(length)) return *s;
  if (uniform(0, 1) < style_.leaveShare) return B::NONE;
  return strokeForBall(length, line, uniform(0, 1));
}

void MatchDriver::bat() {
  BallScript* b = ball();
  const BatsmanScript* striker = BatsmanScript::SharedInstance();
  const BallIndicatorScript* ind = BallIndicatorScript::SharedInstance();
  if (!b || !striker || !ind) return;
  const InGamecontroller& m = *match();
  // The loft is decided once per ball, whichever way the draw falls. After a tap the method
  // returns, and act() does not come back here until the finger is free.
  if (!loftDecided_ && m.showLaftButton) {
    loftDecided_ = true;
    if (uniform(0, 1) < style_.loftShare && tapButton("WC_BTN_LOFT_NORMAL")) return;
  }
  // useTranslate is 1 while the ball flies towards its bounce, so length, stroke and swipe point
  // are settled once, early in the flight.
  if (!ballDecided_ && b->useTranslate == 1) {
    ballDecided_ = true;
    // The line he reads, as seen from his own side (a left-hander's off side is +x).
    const GameObject* cursor = ind->BallCursorTrans.get(*ind);
    const float x = cursor ? cursor->transform().position().x : 0;
    // Flipping x for a left-hander makes negative mean the off side for both hands.
    stroke_ = chooseStroke(static_cast<int>(ind->ballLenghtType),
                           striker->batsManType == BATSMAN_TYPE::RH_BATSMAN ? x : -x);
    // Drawn even when swipeAtZ then supplies the point, so the hook does not shift the random
    // choices that follow.
    swipeZ_ = std::normal_distribution<float>(style_.swipeAtZ, style_.swipeSpread)(rng_);
    if (swipeAtZ)
      if (auto z = swipeAtZ()) swipeZ_ = *z;
  }
  if (!ballDecided_ || swiped_ || stroke_ == B::NONE) return;
  // The swipe ends seven frames after it begins (the press and the lift each reach the game a frame late):
  // it begins when the ball will be at the chosen point by then.
  const Rigidbody* rb = b->body();
  // Before the bounce a fixed 120 per second is assumed instead of asking the body; later its
  // velocity is used, or 70 without a body.
  const float vz = b->useTranslate == 1 ? 120.0f : (rb ? rb->velocity().z : 70.0f);
  // At 120 the lead is 120 * 7 / 60 = 14, so a swipe meant for z 26 begins once the ball reaches z
  // 12. At 60 the lead is only 7. A ball that hit the body is no longer swiped at.
  if (b->transform().position().z + vz * 7.0f / 60.0f < swipeZ_ || b->isHitToBody) return;
  // Set before the angle is looked up, so a stroke that has no angle is given up for this ball
  // rather than tried each frame.
  swiped_ = true;
  // The swipe's angle for the stroke, for this striker's hand.
  const bool right = striker->batsManType == BATSMAN_TYPE::RH_BATSMAN;
  const auto sector = swipeAngleFor(stroke_, right);
  if (!sector) return;
  const float angle = glm::radians(*sector);
  const Vec2 centre(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2);
  // Angles turn anticlockwise from the right while pixels count downwards, hence the minus: 90
  // degrees gives (0, -1), a swipe from 80 pixels below the centre to 80 above.
  const Vec2 d(std::cos(angle), -std::sin(angle));  // the swipe's up is the screen's up
  swipe(centre - d * 80.0f, centre + d * 80.0f, 5);
}

// A batsman's calling: he runs while the ball is far from the fielder who will field it, and turns back
// when it is picked up before he is a third of the way.
void MatchDriver::run() {
  InGamecontroller& m = *match();
  BallScript* b = ball();
  BatsmanScript* striker = BatsmanScript::SharedInstance();
  if (!b || !striker || !m.takeRunDecision || m.currentState != S::READY_TO_PLAY || b->isHitToBoundaryLine)
    return;
  const Vec3 at = b->transform().position();
  // Stays huge when no fielder is active, so the gap then never holds back a run.
  float fielderGap = 1e9f;
  for (const Fielder* f : m.Fielders)
    if (f && f->gameObject().activeInHierarchy())
      fielderGap = std::min(fielderGap, horizontalDistance(f->transform().position(), at));
  const bool fielded = b->isBallInFielderHand || b->isBallThrownAtWeeketKeeper || b->isBallAtWicketKeeper;
  if (!m.toggleRunButton && !striker->insideCrease) {
    // Running: back if the ball is in hand before he is a third of the way.
    const float done =
        std::abs(striker->transform().position().z - (striker->isBatsmanAtKeeperEnd ? -26 : 26)) / 52;
    // Measured from the end he set out from, over a run of 52: starting at z 26, he is a quarter
    // of the way at z 13 and turns back, but goes on from z 0. The raised count blocks both
    // another cancel and another run until the next SHOW_PITCH.
    if (fielded && done < 0.33f && runsTapped_ <= style_.maxRuns) {
      if (tapButton("WC_BTN_CANCEL_RUN_NORMAL")) runsTapped_ = style_.maxRuns + 1;  // no more this ball
    }
    return;
  }
  if (fielded || runsTapped_ >= style_.maxRuns || !m.toggleRunButton || !striker->insideCrease) return;
  const float away = horizontalDistance(at, Vec3(0, 0, kStrikerZ));
  const bool first = runsTapped_ == 0;
  // The first run needs the ball well away from the striker and from the nearest fielder; later
  // ones look only at the fielder. A run is counted only if its button was there to tap.
  const bool go = first ? away > style_.runWhenBallBeyond && fielderGap > style_.runWhenFielderFarther
                        : fielderGap > style_.againWhenFielderFarther;
  if (go && tapButton("WC_BTN_TAKE_RUN_NORMAL")) ++runsTapped_;
}

void MatchDriver::photograph(const std::string& moment, bool now) {
  // The insert comes last on purpose: a moment is marked as taken only when its picture is really
  // due, so calls with `now` false do not use it up. A negative photographFrom_ turns pictures
  // off.
  if (!now || photographFrom_ < 0 || static_cast<int>(deliveries_.size()) < photographFrom_ ||
      !photographed_.insert(moment).second)
    return;
  screenshot(fmt::format("d{:03}_{}", deliveries_.size(), moment));
}

// Every view the director cuts to once it has settled, and every picture over the match once it is up.
void MatchDriver::photographViewsAndPictures() {
  const int64_t frame = Time::frameCount();
  if (const CameraManager* c = CameraManager::SharedInstance()) {
    // Each cut restarts the count, and the picture is taken exactly 30 frames later, so a view
    // left sooner gets none.
    if (static_cast<int>(c->cameraType) != lastCamera_) {
      lastCamera_ = static_cast<int>(c->cameraType);
      cameraCutFrame_ = frame;
    }
    photograph(fmt::format("5_{}", enumName(c->cameraType)), frame - cameraCutFrame_ == 30);
  }
  const Effects* e = Effects::SharedInstance();
  // -1 stands for no effect. An effect is noted for the delivery on the frame it appears, and a
  // repeat counts again only if something else, or nothing, was shown between.
  const int effect = e && e->showEffect ? static_cast<int>(e->currentEffect) : -1;
  if (effect != lastEffect_) {
    lastEffect_ = effect;
    effectFrame_ = frame;
  }
  if (effect >= 0 && frame == effectFrame_ && !deliveries_.empty())
    deliveries_.back().effects.emplace_back(enumName(e->currentEffect));
  if (effect >= 0) photograph(fmt::format("6_{}", enumName(e->currentEffect)), frame - effectFrame_ == 20);
}

void MatchDriver::noteSoundsOfLastDelivery() {
  if (deliveries_.empty()) return;
  DeliverySeen& d = deliveries_.back();
  // Called both at the next ball and at the end of playMatches(), so a delivery that already has
  // its sounds is left as it is.
  if (!d.sounds.empty()) return;
  for (const Audio::Played& p : Audio::playedLately())
    if (p.seconds >= d.startedAt)
      d.sounds.push_back(fmt::format("{:.1f} {} {:.2f}", p.seconds, p.clip, p.volume));
}

// What the player saw of the ball, for the figures.
void MatchDriver::watchBall() {
  InGamecontroller* m = match();
  BallScript* b = ball();
  if (!m || !b) return;
  const Vec3 p = b->transform().position();
  // A delivery opens on the first frame of flight and stays open through watching_, so one ball
  // gives one entry.
  if (m->currentState == S::READY_TO_PLAY && b->useTranslate == 1 && !watching_) {
    watching_ = true;
    wasHit_ = false;
    DeliverySeen d;
    d.playerBatting = m->isPlayerBatting;
    if (const BallIndicatorScript* ind = BallIndicatorScript::SharedInstance()) {
      d.length = static_cast<int>(ind->ballLenghtType);
      if (const GameObject* c = ind->BallCursorTrans.get(*ind)) {
        d.cursorX = c->transform().position().x;
        d.cursorZ = c->transform().position().z;
      }
    }
    if (const BowlerScript* bowler = BowlerScript::SharedInstance())
      d.bowlerType = static_cast<int>(bowler->bowlerType);
    runsAtBallStart_ = m->CurrentMatchRuns;
    d.startedAt = Time::unscaledTime();
    // Must come before the push: the back of the list is still the previous ball, whose sounds are
    // being collected.
    noteSoundsOfLastDelivery();
    deliveries_.push_back(d);
    photographed_.clear();
  }
  // The run-up comes before its ball joins the list, so it bears the number of balls seen so far:
  // d003 for the fourth, whose flight is then d004.
  if (const BowlerScript* bowler = BowlerScript::SharedInstance();
      bowler && m->currentState == S::START_BOWLING)
    photograph("1_runup",
               bowler->currentState == BOWLER_STATES::RUNCYCLE && !watching_ && Time::frameCount() % 20 == 0);
  photographViewsAndPictures();
  if (!watching_ || deliveries_.empty()) return;
  DeliverySeen& d = deliveries_.back();
  // A zero vector means not yet pitched, so only the first frame after the flight is kept.
  if (b->useTranslate != 1 && d.pitchedAt == Vec3(0)) d.pitchedAt = p;  // within a frame of the bounce
  if (!b->isHitToBat && b->useTranslate == -1 && p.z < kStrikerZ) d.bounceTopY = std::max(d.bounceTopY, p.y);
  // A negative height means not yet measured; the first frame at or past the stumps fills it,
  // unless the bat touched the ball.
  if (!b->isHitToBat && d.heightAtStumps < 0 && p.z >= kStumpsZ && b->useTranslate != 1) {
    d.heightAtStumps = p.y;
    d.lateralAtStumps = p.x;
  }
  if (const BatsmanScript* s = BatsmanScript::SharedInstance(); s && isStroke(s->currentState))
    d.stroke = s->currentState;
  if (d.stroke != B::NONE && b->shotAccuracyType != SHOT_ACCURACY::NONE)
    d.timing = static_cast<int>(b->shotAccuracyType);
  photograph("2_flight", b->useTranslate == 1 && p.z > 0);
  if (b->isHitToBat && !wasHit_) {
    photograph("3_contact", true);
    wasHit_ = d.hit = true;
    if (const Rigidbody* rb = b->body()) d.hitSpeed = glm::length(rb->velocity());
  }
  if (d.hit) {
    const float away = horizontalDistance(p, Vec3(0, 0, kStrikerZ));
    d.farthest = std::max(d.farthest, away);
    // Carry is the distance at the first frame the hit ball is on the ground, while farthest goes
    // on growing as it rolls.
    if (d.carry == 0 && b->isBallGrounded) d.carry = away;
  }
  if (const BatsmanScript* s = BatsmanScript::SharedInstance())
    photograph("4_running", s->isRunRoutine() && std::abs(s->transform().position().z) < 12);
  // Worked out afresh each frame, so runs added late still count until the delivery closes. The
  // wicket flag, once set, stays.
  d.runs = m->CurrentMatchRuns - runsAtBallStart_;
  if (const BatsmanScript* s = BatsmanScript::SharedInstance(); s && s->isBatsManOut) d.wicket = true;
  // Closing the delivery here lets the next flight open a new one.
  if (m->currentState == S::SHOW_PITCH || m->currentState == S::BATSMAN_DISSAPOINTMENT_STATE ||
      m->currentState == S::INNING_END || m->currentState == S::MATCH_END)
    watching_ = false;
}

}  // namespace crease::testing
