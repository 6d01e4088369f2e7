// The computer batsman's stroke: looked up once per delivery, when the ball enters the accuracy zone, from
// the length and spin the bowler chose and how far across the pitch the cursor lies (mirrored for a
// left-hander); some entries are weighted draws between two strokes.

#include <array>
#include <initializer_list>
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
constexpr bool kKeep = true;     // the ball is moved to the bat point at contact

Interval one(float from, B stroke, bool keep = false) {
  return {from, stroke, 100, stroke, keep};
}
Interval either(float from, B first, int percent, B second, bool keep = false) {
  return {from, first, percent, second, keep};
}
Interval above(float from, B stroke, bool keep = false) {
  return {from, stroke, 100, stroke, keep, true};
}

using Row = std::vector<Interval>;

// The spin-free rows of the full lengths (yorker, full, good length share their shape).
Row fullNoSpin(int legGlance, bool glanceFirst) {
  return {one(kBelow, B::SQUARE_CUT),
          one(-3, B::LATE_CUT),
          one(-2.4f, B::COVER_DRIVE),
          one(-1.5f, B::OFF_DRIVE),
          one(-0.6f, B::STRAIGHT_DRIVE, kKeep),
          one(-0.1f, B::ON_DRIVE),
          one(0.6f, B::BIG_SHOT),
          one(1.5f, B::PULL),
          one(2.4f, B::HOOK),
          glanceFirst ? either(3, B::LEG_GLANCE, legGlance, B::BYE_AREA, kKeep)
                      : either(3, B::BYE_AREA, 100 - legGlance, B::LEG_GLANCE, kKeep)};
}

Row join(std::initializer_list<Row> parts) {
  Row row;
  for (const Row& p : parts) row.insert(row.end(), p.begin(), p.end());
  return row;
}

// The drives and leg-side strokes of a full length spun into the batsman (+1 or +2): the ball drifts to
// leg, so each stroke is played from further outside off.
Row spunInMiddle(int spin) {
  const bool more = spin == 2;
  return {one(more ? -3.2f : -2.7f, B::COVER_DRIVE),
          one(-1.8f, B::OFF_DRIVE),
          one(more ? -1.2f : -0.8f, B::STRAIGHT_DRIVE, kKeep),
          one(more ? -0.1f : -0.3f, B::ON_DRIVE),
          one(more ? 0.4f : 0.8f, B::BIG_SHOT),
          one(1.7f, B::PULL),
          one(2.6f, B::HOOK)};
}

// Rows by length (yorker to bouncer) and spin (-2 to +2), a as the interval bounds.
const std::array<std::array<Row, 5>, 5>& strokeTable() {
  static const std::array<std::array<Row, 5>, 5> table = [] {
    std::array<std::array<Row, 5>, 5> t;
    // Spun away (-2, -1) the yorker and the full ball have the same bounds; their draws differ.
    auto spunAway = [](int spin, Interval cutOrDrive, Interval lateOrOff, Interval fineLeg) {
      const bool more = spin == -2;
      return Row{one(kBelow, B::SKIP_SHOT, kKeep),
                 cutOrDrive,
                 lateOrOff,
                 one(more ? 0.4f : 0.1f, B::BIG_SHOT),
                 one(more ? 1.5f : 1, B::PULL),
                 one(more ? 2.8f : 2.2f, B::HOOK),
                 fineLeg};
    };
    auto& yorker = t[0];
    yorker[0] = spunAway(-2, either(-4, B::COVER_DRIVE, 51, B::SQUARE_CUT),
                         either(-2.5f, B::OFF_DRIVE, 51, B::LATE_CUT),
                         either(3.5f, B::LEG_GLANCE, 69, B::BYE_AREA, kKeep));
    yorker[1] = spunAway(-1, either(-4, B::SQUARE_CUT, 64, B::COVER_DRIVE),
                         either(-2.1f, B::LATE_CUT, 64, B::OFF_DRIVE),
                         either(3, B::BYE_AREA, 51, B::LEG_GLANCE, kKeep));
    yorker[2] = fullNoSpin(49, false);
    yorker[3] = join({{either(kBelow, B::SQUARE_CUT, 74, B::COVER_DRIVE, kKeep),
                       either(-3, B::LATE_CUT, 74, B::OFF_DRIVE, kKeep)},
                      spunInMiddle(1),
                      {either(3.2f, B::LEG_GLANCE, 64, B::BYE_AREA, kKeep)}});
    yorker[4] = join({{either(kBelow, B::SQUARE_CUT, 59, B::COVER_DRIVE, kKeep),
                       either(-4, B::LATE_CUT, 59, B::OFF_DRIVE, kKeep)},
                      spunInMiddle(2),
                      {either(3.2f, B::LEG_GLANCE, 74, B::BYE_AREA, kKeep)}});

    auto& full = t[1];
    full[0] = spunAway(-2, either(-4, B::SQUARE_CUT, 69, B::COVER_DRIVE),
                       either(-2.5f, B::LATE_CUT, 69, B::OFF_DRIVE),
                       either(3.5f, B::LEG_GLANCE, 69, B::BYE_AREA, kKeep));
    full[1] = spunAway(-1, either(-4, B::SQUARE_CUT, 69, B::COVER_DRIVE),
                       either(-2.1f, B::LATE_CUT, 69, B::OFF_DRIVE),
                       either(3, B::LEG_GLANCE, 69, B::BYE_AREA, kKeep));
    full[2] = fullNoSpin(49, false);
    full[3] = join({{one(kBelow, B::SQUARE_CUT, kKeep), one(-3, B::LATE_CUT, kKeep)},
                    spunInMiddle(1),
                    {either(3.2f, B::BYE_AREA, 51, B::LEG_GLANCE, kKeep)}});
    full[4] = join({{one(kBelow, B::SQUARE_CUT, kKeep), one(-4, B::LATE_CUT, kKeep)},
                    spunInMiddle(2),
                    {either(3.2f, B::LEG_GLANCE, 69, B::BYE_AREA, kKeep)}});

    // A good length spun away is cut rather than driven.
    auto& good = t[2];
    good[0] = spunAway(-2, one(-4, B::SQUARE_CUT), one(-2.5f, B::LATE_CUT),
                       either(3.5f, B::LEG_GLANCE, 69, B::BYE_AREA, kKeep));
    good[1] = spunAway(-1, one(-4, B::SQUARE_CUT), one(-2.1f, B::LATE_CUT),
                       either(3, B::BYE_AREA, 51, B::LEG_GLANCE, kKeep));
    good[2] = fullNoSpin(59, true);
    good[3] = full[3];
    good[3].back() = either(3.2f, B::LEG_GLANCE, 59, B::BYE_AREA, kKeep);
    good[4] = full[4];

    auto& shortBall = t[3];
    shortBall[0] = {one(kBelow, B::SKIP_SHOT, kKeep),
                    one(-3.8f, B::SQUARE_CUT_BOUNCE, kKeep),
                    one(0.2f, B::LATE_CUT_BOUNCE, kKeep),
                    one(1.4f, B::BIG_SHOT, kKeep),
                    one(1.8f, B::HOOK, kKeep),
                    one(3.5f, B::BYE_AREA, kKeep)};
    shortBall[1] = {one(kBelow, B::SKIP_SHOT, kKeep),
                    one(-3.8f, B::SQUARE_CUT_BOUNCE, kKeep),
                    one(0.2f, B::LATE_CUT_BOUNCE, kKeep),
                    one(1.4f, B::BIG_SHOT, kKeep),
                    one(1.8f, B::HOOK, kKeep),
                    above(2.2f, B::PULL, kKeep)};
    shortBall[2] = {one(kBelow, B::SKIP_SHOT, kKeep),  one(-3.8f, B::SQUARE_CUT_BOUNCE, kKeep),
                    one(-1.2f, B::COVER_DRIVE, kKeep), one(0.2f, B::ON_DRIVE, kKeep),
                    one(1.4f, B::BIG_SHOT, kKeep),     one(1.8f, B::LEG_GLANCE, kKeep),
                    above(3, B::PULL, kKeep)};
    shortBall[3] = {one(kBelow, B::SKIP_SHOT, kKeep),
                    one(-4, B::SQUARE_CUT_BOUNCE, kKeep),
                    one(-3.5f, B::LATE_CUT_BOUNCE, kKeep),
                    one(-3, B::COVER_DRIVE, kKeep),
                    one(0.2f, B::STRAIGHT_DRIVE, kKeep),
                    one(1, B::BIG_SHOT, kKeep),
                    one(1.8f, B::HOOK, kKeep),
                    above(3, B::PULL, kKeep)};
    shortBall[4] = {one(kBelow, B::SKIP_SHOT, kKeep),
                    one(-4, B::SQUARE_CUT_BOUNCE, kKeep),
                    one(-3.5f, B::COVER_DRIVE, kKeep),
                    one(-3, B::OFF_DRIVE),
                    one(-2, B::ON_DRIVE),
                    one(0, B::BIG_SHOT),
                    one(1, B::HOOK),
                    above(2, B::PULL)};

    // Bouncers: every stroke is left alone in 21 % of the draws (69 % at the far leg side).
    auto orLeave = [](float from, B stroke) { return either(from, stroke, 79, B::SKIP_SHOT, kKeep); };
    auto mostlyLeave = [](float from) { return either(from, B::SKIP_SHOT, 69, B::LEG_GLANCE_BOUNCE, kKeep); };
    auto& bouncer = t[4];
    bouncer[0] = {one(kBelow, B::SKIP_SHOT, kKeep),   orLeave(-4, B::SQUARE_CUT_BOUNCE),
                  orLeave(-0.3f, B::LATE_CUT_BOUNCE), orLeave(1.7f, B::PULL_BOUNCE),
                  orLeave(2.5f, B::HOOK_BOUNCE),      orLeave(3.5f, B::LEG_GLANCE_BOUNCE)};
    bouncer[1] = {one(kBelow, B::SKIP_SHOT, kKeep),   orLeave(-4, B::SQUARE_CUT_BOUNCE),
                  orLeave(-0.5f, B::LATE_CUT_BOUNCE), orLeave(1.2f, B::PULL_BOUNCE),
                  orLeave(2.2f, B::HOOK_BOUNCE),      mostlyLeave(3.4f)};
    bouncer[2] = {one(kBelow, B::SKIP_SHOT, kKeep),   orLeave(-4, B::SQUARE_CUT_BOUNCE),
                  orLeave(-1.5f, B::LATE_CUT_BOUNCE), orLeave(-0.6f, B::PULL_BOUNCE),
                  orLeave(2, B::HOOK_BOUNCE),         mostlyLeave(3.2f)};
    bouncer[3] = {one(kBelow, B::SKIP_SHOT, kKeep),   orLeave(-4, B::SQUARE_CUT_BOUNCE),
                  orLeave(-3.2f, B::LATE_CUT_BOUNCE), orLeave(-1.8f, B::PULL_BOUNCE),
                  orLeave(2.3f, B::HOOK_BOUNCE),      mostlyLeave(3.2f)};
    bouncer[4] = {one(kBelow, B::SKIP_SHOT, kKeep),   orLeave(-4, B::SQUARE_CUT_BOUNCE),
                  orLeave(-3.8f, B::LATE_CUT_BOUNCE), orLeave(-2.1f, B::PULL_BOUNCE),
                  orLeave(0.4f, B::HOOK_BOUNCE),      mostlyLeave(3)};
    return t;
  }();
  return table;
}

const Row* rowFor(BALL_LENGTH_TYPES length, int spin) {
  const int l = static_cast<int>(length);
  if (spin < -2 || spin > 2 || l < 0 || l > 4) return nullptr;  // the dial's rare 3: no stroke
  return &strokeTable()[static_cast<size_t>(l)][static_cast<size_t>(spin + 2)];
}

const Interval& intervalAt(const Row& row, float a) {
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
  const Row* row = rowFor(ind->ballLenghtType, spin);
  if (!row) return;
  const Interval& e = intervalAt(*row, a);
  const B stroke = Random::range(0, 100) < e.percent ? e.first : e.second;
  setCurrentStateTo(stroke);
  if (!e.keepBatPos)
    if (BallScript* b = BallScript::SharedInstance()) b->isUsedBatPos = false;
}

}  // namespace crease
