// The computer batsman's stroke: looked up once per delivery, when the ball enters the accuracy zone, from
// the length and spin the bowler chose and how far across the pitch the cursor lies (mirrored for a
// left-hander); some entries are weighted draws between two strokes.

#include <optional>
#include <vector>

#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "platform/random.h"
#include "players/batsman_script.h"

namespace crease {

namespace {
using B = BATSMAN_STATES;

// One interval of a row: from `from` (or above it, when `above`) up to the next interval's start, the
// stroke `first` with `percent` of the draws and `second` otherwise; `keepBatPos` marks the entries after
// which the ball is still moved to the bat point.
struct Interval {
  float from;
  B first;
  int percent;
  B second;
  bool keepBatPos;
  bool above = false;
};
constexpr float kBelow = -1e9f;  // the first interval: everything below the second's start

// The spin-free rows of each length. A spun ball is looked up in the spin-free row of its length until
// the rows for spin -2, -1, +1 and +2 are written.
const std::vector<Interval> kYorkerRow = {{kBelow, B::SQUARE_CUT, 100, B::SQUARE_CUT, false},
                                          {-3, B::LATE_CUT, 100, B::LATE_CUT, false},
                                          {-2.4f, B::COVER_DRIVE, 100, B::COVER_DRIVE, false},
                                          {-1.5f, B::OFF_DRIVE, 100, B::OFF_DRIVE, false},
                                          {-0.6f, B::STRAIGHT_DRIVE, 100, B::STRAIGHT_DRIVE, true},
                                          {-0.1f, B::ON_DRIVE, 100, B::ON_DRIVE, false},
                                          {0.6f, B::BIG_SHOT, 100, B::BIG_SHOT, false},
                                          {1.5f, B::PULL, 100, B::PULL, false},
                                          {2.4f, B::HOOK, 100, B::HOOK, false},
                                          {3, B::BYE_AREA, 51, B::LEG_GLANCE, true}};
const std::vector<Interval> kGoodLengthRow = {{kBelow, B::SQUARE_CUT, 100, B::SQUARE_CUT, false},
                                              {-3, B::LATE_CUT, 100, B::LATE_CUT, false},
                                              {-2.4f, B::COVER_DRIVE, 100, B::COVER_DRIVE, false},
                                              {-1.5f, B::OFF_DRIVE, 100, B::OFF_DRIVE, false},
                                              {-0.6f, B::STRAIGHT_DRIVE, 100, B::STRAIGHT_DRIVE, true},
                                              {-0.1f, B::ON_DRIVE, 100, B::ON_DRIVE, false},
                                              {0.6f, B::BIG_SHOT, 100, B::BIG_SHOT, false},
                                              {1.5f, B::PULL, 100, B::PULL, false},
                                              {2.4f, B::HOOK, 100, B::HOOK, false},
                                              {3, B::LEG_GLANCE, 59, B::BYE_AREA, true}};
const std::vector<Interval> kShortRow = {{kBelow, B::SKIP_SHOT, 100, B::SKIP_SHOT, true},
                                         {-3.8f, B::SQUARE_CUT_BOUNCE, 100, B::SQUARE_CUT_BOUNCE, true},
                                         {-1.2f, B::COVER_DRIVE, 100, B::COVER_DRIVE, true},
                                         {0.2f, B::ON_DRIVE, 100, B::ON_DRIVE, true},
                                         {1.4f, B::BIG_SHOT, 100, B::BIG_SHOT, true},
                                         {1.8f, B::LEG_GLANCE, 100, B::LEG_GLANCE, true},
                                         {3, B::PULL, 100, B::PULL, true, true}};
const std::vector<Interval> kBouncerRow = {{kBelow, B::SKIP_SHOT, 100, B::SKIP_SHOT, true},
                                           {-4, B::SQUARE_CUT_BOUNCE, 79, B::SKIP_SHOT, true},
                                           {-1.5f, B::LATE_CUT_BOUNCE, 79, B::SKIP_SHOT, true},
                                           {-0.6f, B::PULL_BOUNCE, 79, B::SKIP_SHOT, true},
                                           {2, B::HOOK_BOUNCE, 79, B::SKIP_SHOT, true},
                                           {3.2f, B::SKIP_SHOT, 69, B::LEG_GLANCE_BOUNCE, true}};

const std::vector<Interval>* rowFor(BALL_LENGTH_TYPES length, int spin) {
  if (spin < -2 || spin > 2) return nullptr;  // the dial's rare 3: no stroke
  switch (length) {
    case BALL_LENGTH_TYPES::YORKER:
    case BALL_LENGTH_TYPES::FULL_PITCHED:
      return &kYorkerRow;
    case BALL_LENGTH_TYPES::GOOD_LENGTH:
      return &kGoodLengthRow;
    case BALL_LENGTH_TYPES::SHORT_PITCHED:
      return &kShortRow;
    case BALL_LENGTH_TYPES::BOUNCER:
      return &kBouncerRow;
  }
  return nullptr;
}

const Interval& intervalAt(const std::vector<Interval>& row, float a) {
  size_t found = 0;
  for (size_t i = 1; i < row.size(); ++i)
    if (row[i].above ? a > row[i].from : a >= row[i].from) found = i;
  return row[found];
}
}  // namespace

void BatsmanScript::setopponentState() {
  const BallIndicatorScript* ind = BallIndicatorScript::SharedInstance();
  if (!ind) return;
  const bool left = batsManType == BATSMAN_TYPE::LH_BATSMAN;
  const int spin = left ? -ind->ballSpinDirection : ind->ballSpinDirection;
  const GameObject* cursor = BallCursor.get(*this);
  const float x = cursor ? cursor->transform().position().x : 0;
  const float a = left ? -x : x;
  const std::vector<Interval>* row = rowFor(ind->ballLenghtType, spin);
  if (!row) return;
  const Interval& e = intervalAt(*row, a);
  const B stroke = Random::range(0, 100) < e.percent ? e.first : e.second;
  setCurrentStateTo(stroke);
  if (!e.keepBatPos)
    if (BallScript* b = BallScript::SharedInstance()) b->isUsedBatPos = false;
}

}  // namespace crease
