/*
 * Picks a stroke for a ball and finds the swipe that plays it. lengthAt() turns the marker's z
 * into a row of kChoices, strokeForBall() makes a weighted draw from that row and the line, and
 * swipeAngleFor() searches SwipeControl's own mapping for the angle, so the two cannot drift
 * apart.
 */
#include "autoplay/stroke_choice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "input/swipe_control.h"
#include "platform/math.h"

namespace crease {

namespace {
using B = BATSMAN_STATES;
// Weights are relative within one list and need not add up to a fixed sum.
struct Option {
  B stroke;
  float weight;
};
// By length (yorker to bouncer) and line (off, at the stumps, leg).
const std::vector<Option> kChoices[5][3] = {
    {{{B::OFF_DRIVE, 2}, {B::COVER_DRIVE, 2}, {B::STRAIGHT_DRIVE, 1}},
     {{B::STRAIGHT_DRIVE, 3}, {B::ON_DRIVE, 2}, {B::OFF_DRIVE, 1}},
     {{B::ON_DRIVE, 2}, {B::LEG_GLANCE, 2}, {B::BIG_SHOT, 1}}},
    {{{B::COVER_DRIVE, 3}, {B::OFF_DRIVE, 2}, {B::SQUARE_CUT, 1}},
     {{B::STRAIGHT_DRIVE, 2}, {B::ON_DRIVE, 2}, {B::OFF_DRIVE, 1}, {B::BIG_SHOT, 1}},
     {{B::ON_DRIVE, 2}, {B::BIG_SHOT, 2}, {B::LEG_GLANCE, 1}}},
    {{{B::COVER_DRIVE, 2}, {B::SQUARE_CUT, 2}, {B::LATE_CUT, 1}, {B::OFF_DRIVE, 1}},
     {{B::OFF_DRIVE, 2}, {B::ON_DRIVE, 2}, {B::STRAIGHT_DRIVE, 1}, {B::BIG_SHOT, 1}},
     {{B::PULL, 1}, {B::LEG_GLANCE, 2}, {B::ON_DRIVE, 1}, {B::BYE_AREA, 1}}},
    {{{B::SQUARE_CUT, 3}, {B::LATE_CUT, 2}},
     {{B::PULL, 3}, {B::SQUARE_CUT, 1}, {B::BIG_SHOT, 1}},
     {{B::PULL, 3}, {B::HOOK, 2}, {B::LEG_GLANCE, 1}}},
    {{{B::SQUARE_CUT, 2}, {B::LATE_CUT, 2}, {B::NONE, 2}},
     {{B::PULL, 2}, {B::HOOK, 2}, {B::NONE, 2}},
     {{B::HOOK, 3}, {B::LEG_GLANCE, 1}, {B::NONE, 1}}},
};
// Where the length markers lie along the pitch, yorker to bouncer.
constexpr std::array<float, 5> kLengthZ = {26.6f, 21.5f, 16.5f, 12.5f, 8.5f};
}  // namespace

BATSMAN_STATES strokeForBall(int length, float line, double draw) {
  // The limits themselves, -1.0 and 1.2, count as at the stumps.
  const int side = line < -1.0f ? 0 : line > 1.2f ? 2 : 1;
  const auto& options = kChoices[std::clamp(length, 0, 4)][side];
  float total = 0;
  for (const Option& o : options) total += o.weight;
  float r = static_cast<float>(draw) * total;
  for (const Option& o : options) {
    if (r < o.weight) return o.stroke;
    r -= o.weight;
  }
  // Reached if float rounding carries r up to the total.
  return options.back().stroke;
}

// The nearest marker wins, and a tie keeps the fuller length: 14.5 lies midway between 16.5 and
// 12.5 and gives 2.
int lengthAt(float z) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(kLengthZ.size()); ++i)
    if (std::abs(z - kLengthZ[static_cast<size_t>(i)]) < std::abs(z - kLengthZ[static_cast<size_t>(best)]))
      best = i;
  return best;
}

std::optional<float> swipeAngleFor(BATSMAN_STATES stroke, bool rightHanded) {
  // The sector may wrap past 0 degrees: its middle is the mean direction of its angles.
  float x = 0, y = 0;
  for (float a = 1; a < 360; a += 2)
    if (SwipeControl::strokeForAngle(a, rightHanded) == stroke) {
      // Adding unit vectors handles the wrap: for a sector from 350 to 10 a plain average gives
      // 180, the vector sum 0.
      x += std::cos(glm::radians(a));
      y += std::sin(glm::radians(a));
    }
  if (x == 0 && y == 0) return std::nullopt;
  const float middle = glm::degrees(std::atan2(y, x));
  // atan2 gives -180 to 180, so -30 becomes 330.
  return middle < 0 ? middle + 360 : middle;
}

}  // namespace crease
