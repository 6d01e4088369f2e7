// The test player batting: he watches the ball come down the pitch (its approach to the striker as the
// camera shows it) and swipes, or presses a stroke button in tap mode, so the stroke meets it, a little
// early or late as his timing goes. Then he runs when the ball is far from the fielders on the field map,
// refuses when it is not, and now and then turns back.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "autoplay/rules.h"
#include "autoplay/scene_view.h"
#include "autoplay/stroke_choice.h"

namespace crease::rules {

namespace {

constexpr double kInputLag = 2 * Gestures::kFrame;
constexpr double kSwipeSeconds = 0.08;
// From the swipe's end the bat takes about this long to come down to the ball: a batsman who swipes as
// the ball reaches him is late and bowled.
constexpr double kBatSwing = 0.13;
constexpr float kSwipeLength = 110;
constexpr float kStumpsZ = 29.5f;  // either end of the pitch; the keeper's at +z
// Running: how often the field is looked at, what counts as the ball in a fielder's hand, at the
// stumps, or thrown in (units per second towards the keeper; a throw flies at 45 to 85), and how often,
// once a ball, a run is risked that should not be.
constexpr double kRunLookEvery = 0.25;
constexpr float kInHand = 2.5f, kAtTheStumps = 8, kThrowPace = 30;
constexpr double kRiskyCall = 0.03;
constexpr IMAGE_TYPE kStrokeButtons[] = {IMAGE_TYPE::BTN_LFT_TOP_NORMAL, IMAGE_TYPE::BTN_LFT_MID_NORMAL,
                                         IMAGE_TYPE::BTN_LFT_BTM_NORMAL, IMAGE_TYPE::BTN_RH_TOP_NORMAL,
                                         IMAGE_TYPE::BTN_RH_MID_NORMAL,  IMAGE_TYPE::BTN_RH_BTM_NORMAL};

std::vector<const SeenItem*> strokeButtons(const ScreenView& s) {
  std::vector<const SeenItem*> out;
  for (IMAGE_TYPE id : kStrokeButtons)
    if (const SeenItem* b = s.button(id)) out.push_back(b);
  return out;
}

void playStroke(Turn& t) {
  BallMemory& b = t.memory.ball;
  b.struck = true;
  ++t.memory.strokes;
  if (const auto buttons = strokeButtons(t.screen); !buttons.empty()) {
    t.tapAt(buttons[static_cast<size_t>(t.style.pick(static_cast<int>(buttons.size())))]->centre(), t.now);
    return;
  }
  const float a = b.stroke.angle * 3.14159265f / 180.0f;
  const Vec2 from(480, 330);
  // Screen y runs down; the swipe's angle is measured with y up.
  const Vec2 to = from + Vec2(std::cos(a), -std::sin(a)) * kSwipeLength;
  t.finger.swipe(from, to, t.now, kSwipeSeconds);
}

// The coins the head-up display shows, or -1.
int shownCoins(const ScreenView& s) {
  const SeenItem* purse = s.picture(IMAGE_TYPE::WC_TEX_COINS_HUD);
  if (!purse) return -1;
  for (const SeenItem& it : s.items()) {
    const Vec2 c = it.centre();
    if (it.kind == SeenItem::Kind::Text && !it.text.empty() && c.x >= purse->rect.x &&
        c.x <= purse->rect.xMax() && c.y >= purse->rect.y && c.y <= purse->rect.yMax() &&
        std::all_of(it.text.begin(), it.text.end(), [](unsigned char ch) { return std::isdigit(ch); }))
      return std::stoi(it.text.substr(0, 9));
  }
  return -1;
}

// While the bowler runs in his length marker shows where the ball will pitch: the stroke is chosen for
// that length and line, as a batsman picks the ball up from the bowler's hand.
void readTheBall(Turn& t) {
  BallMemory& b = t.memory.ball;
  if (b.ballRead) return;
  const auto marker = SceneView::lengthMarker();
  if (!marker) return;
  b.ballRead = true;
  const bool right = !SceneView::strikerLeftHanded();
  // Across the pitch from his side: a right-hander's off side is -x.
  const float line = right ? marker->x : -marker->x;
  const BATSMAN_STATES stroke = strokeForBall(lengthAt(marker->z), line, t.style.uniform(0, 1));
  if (stroke == BATSMAN_STATES::NONE) {
    b.stroke.leave = true;
    return;
  }
  if (const auto angle = swipeAngleFor(stroke, right))
    b.stroke.angle = *angle + static_cast<float>(t.style.uniform(-6, 6));
}

float groundDistance(const Vec3& a, const Vec3& b) {
  return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

bool batting(Turn& t) {
  BallMemory& b = t.memory.ball;
  if (b.playerBowls || b.struck || t.screen.shows(IMAGE_TYPE::WC_TEX_TAP_TO_PLAY) ||
      !t.screen.button(IMAGE_TYPE::WC_BTN_PAUSE_NORMAL) || t.finger.busy())
    return false;
  // Now and then a lofted stroke, paid for during the run-up, while the purse holds a few hundred.
  if (const SeenItem* loft = t.screen.button(IMAGE_TYPE::WC_BTN_LOFT_NORMAL); loft && !b.loftLooked) {
    b.loftLooked = true;
    if (shownCoins(t.screen) >= 300 && t.style.chance(0.08)) {
      ++t.memory.lofts;
      t.tap(*loft);
      return true;
    }
  }
  readTheBall(t);
  const auto ball = SceneView::ball();
  const auto bat = SceneView::strikePoint();
  if (!ball || !bat || ball->camera != bat->camera) return false;
  const float gap = bat->depth - ball->depth;
  if (b.seenThrough != ball->camera || b.lastSeen < 0 || t.now - b.lastSeen > 0.1) {  // a cut: look again
    b.seenThrough = ball->camera;
    b.lastGap = gap;
    b.lastSeen = t.now;
    return true;
  }
  const double speed = (b.lastGap - gap) / std::max(1e-3, t.now - b.lastSeen);
  b.lastGap = gap;
  b.lastSeen = t.now;
  if (speed < 10 || gap < -2) return true;  // not on its way yet, or gone past
  const double arrives = gap / speed;
  if (b.stroke.leave) {
    if (arrives < 0) {
      b.struck = true;
      ++t.memory.leftAlone;
    }
    return true;
  }
  const double lead = strokeButtons(t.screen).empty() ? kSwipeSeconds : t.style.tapLength();
  if (arrives + b.stroke.lateBy - lead - kInputLag - kBatSwing <= Gestures::kFrame) playStroke(t);
  return true;
}

bool runCalls(Turn& t) {
  const SeenItem* take = t.screen.button(IMAGE_TYPE::WC_BTN_TAKE_RUN_NORMAL);
  const SeenItem* turnBack = t.screen.button(IMAGE_TYPE::WC_BTN_CANCEL_RUN_NORMAL);
  if (!take && !turnBack) return false;
  BallMemory& b = t.memory.ball;
  if (t.finger.busy() || t.now < b.nextRunLook) return true;
  b.nextRunLook = t.now + kRunLookEvery;
  const auto ball = SceneView::ballOnMap();
  if (!ball) return true;
  float nearest = std::numeric_limits<float>::max();
  for (const Vec3& f : SceneView::fieldersOnMap()) nearest = std::min(nearest, groundDistance(f, *ball));
  // How far the ball is from the nearer set of stumps: a throw from there runs a batsman out.
  const float fromStumps =
      std::min(groundDistance(*ball, Vec3(0, 0, kStumpsZ)), groundDistance(*ball, Vec3(0, 0, -kStumpsZ)));
  // Once a fielder has the ball, or it is flying in to the keeper, it is no longer there to run to: a
  // throw is the one thing on the field that comes at the keeper's stumps quickly.
  const float fromKeeper = groundDistance(*ball, Vec3(0, 0, kStumpsZ));
  if (b.lastFromKeeper >= 0 && t.now > b.lastRunLook &&
      (b.lastFromKeeper - fromKeeper) / (t.now - b.lastRunLook) > kThrowPace)
    b.thrownIn = true;
  if (nearest < kInHand) b.fielded = true;
  b.lastFromKeeper = fromKeeper;
  b.lastRunLook = t.now;
  const bool loose = !b.fielded && !b.thrownIn && fromStumps > kAtTheStumps;
  if (take) {
    // The first run once the ball is well away and no fielder is close to it; another only while the
    // ball is deep and still loose. Once a ball, now and then, a quick single he should not have taken.
    const bool first = b.runsCalled == 0;
    const bool safe = loose && (first ? fromStumps > 20 && nearest > 6 : fromKeeper > 40 && nearest > 15);
    bool risky = false;
    if (!safe && loose && !b.riskWeighed && fromStumps > 12) {
      b.riskWeighed = true;
      risky = t.style.chance(kRiskyCall);
    }
    if (safe || risky) {
      ++b.runsCalled;
      ++t.memory.runsTaken;
      b.refused = false;
      b.lastCallAt = t.now;
      t.tap(*take);
    } else if (!b.refused) {
      b.refused = true;
      ++t.memory.runsRefused;
    }
    return true;
  }
  // Running: back when a fielder has the ball before the batsmen are a third of the way (about 0.4 s
  // of a run), mostly; now and then out of nerves.
  const bool pickedUpEarly = nearest < kInHand && t.now - b.lastCallAt < 0.4;
  if ((pickedUpEarly && t.style.chance(0.8)) || t.style.chance(0.002)) {
    ++t.memory.runsCancelled;
    t.tap(*turnBack);
  }
  return true;
}

}  // namespace crease::rules
