#include "ball/stroke_contact.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"

namespace crease {

namespace {

using A = SHOT_ACCURACY;

// The aimed direction turned by `yaw` degrees about the vertical, its climb raised by `lift` degrees.
Vec3 turned(const Vec3& aimed, float yaw, float lift) {
  const float flat = std::hypot(aimed.x, aimed.z);
  const float heading = flat > 1e-4f ? std::atan2(aimed.x, aimed.z) : 0.0f;
  const float climb = std::atan2(aimed.y, std::max(flat, 1e-4f));
  const float h = heading + glm::radians(yaw);
  const float c = std::clamp(climb + glm::radians(lift), glm::radians(-8.0f), glm::radians(55.0f));
  return {std::sin(h) * std::cos(c), std::sin(c), std::cos(h) * std::cos(c)};
}

// Off the edge: fine behind the wicket on the side the stroke was played to (the keeper straight behind
// at 0 degrees, the slips at 10 to 25, third man and fine leg wider), a little up.
StrokeContact edged(const Vec3& aimed, float offSide) {
  const float side = std::abs(aimed.x) > 0.2f ? (aimed.x > 0 ? 1.0f : -1.0f) : offSide;
  const float a = glm::radians(Random::range(4.0f, 60.0f));
  const float c = glm::radians(Random::range(-1.0f, 9.0f));
  StrokeContact k;
  k.power = Random::range(0.35f, 0.55f);
  k.direction = {side * std::sin(a) * std::cos(c), std::sin(c), std::cos(a) * std::cos(c)};
  k.edge = true;
  return k;
}

StrokeContact played(const Vec3& aimed, float power, float yawSpread, float lift = 0) {
  StrokeContact k;
  k.power = power;
  k.direction = turned(aimed, Random::range(-yawSpread, yawSpread), lift);
  return k;
}

}  // namespace

bool timingMisses(SHOT_ACCURACY timing) {
  return timing == A::VERY_EARLY || timing == A::VERY_LATE;
}

StrokeContact strokeContact(SHOT_ACCURACY timing, float acrossBat, const Vec3& aimed, float offSide) {
  if (acrossBat > 0.75f) return edged(aimed, offSide);
  StrokeContact k;
  switch (timing) {
    case A::PERFECT:
      k = played(aimed, Random::range(0.92f, 1.0f), 4);
      break;
    case A::EARLY:
      // Through the stroke too soon: chipped in the air off the face, or checked and mistimed.
      k = Random::value() < 0.5f ? played(aimed, Random::range(0.55f, 0.75f), 15, Random::range(12.0f, 28.0f))
                                 : played(aimed, Random::range(0.5f, 0.7f), 20);
      break;
    case A::LATE:
      if (Random::value() < 0.6f) return edged(aimed, offSide);
      k = played(aimed, Random::range(0.5f, 0.7f), 25);
      break;
    default:  // the good side of either and a stroke whose timing was not taken
      k = played(aimed, Random::range(0.7f, 0.9f), 10);
      break;
  }
  if (acrossBat > 0.45f) {  // towards the end of the bat: less of it
    k.power *= 0.8f;
    k.direction = turned(k.direction, Random::range(-12.0f, 12.0f), 0);
  }
  return k;
}

SHOT_ACCURACY computerTiming(int difficulty, int length) {
  // Shares in a hundred of early, good early, perfect, good late and late strokes; the rest miss.
  static constexpr int kShares[3][5] = {{22, 18, 20, 18, 22}, {18, 20, 24, 20, 18}, {14, 20, 32, 20, 14}};
  // Strokes in a hundred, by length from the yorker, that are too late to meet the ball at all.
  static constexpr int kBeaten[5] = {14, 5, 2, 2, 0};
  static constexpr A kTimings[5] = {A::EARLY, A::GOOD_LEFT, A::PERFECT, A::GOOD_RIGHT, A::LATE};
  const int d = std::clamp(difficulty, 0, 2);
  const int beaten = kBeaten[std::clamp(length, 0, 4)] * (3 - d) / 3;
  int draw = Random::range(0, 100);
  if (draw < beaten) return A::VERY_LATE;
  draw = Random::range(0, 100);
  for (int i = 0; i < 5; ++i) {
    if (draw < kShares[d][i]) return kTimings[i];
    draw -= kShares[d][i];
  }
  return A::PERFECT;
}

}  // namespace crease
