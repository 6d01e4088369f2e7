#include "autoplay/play_style.h"

#include <array>

namespace crease {

PlayStyle::PlayStyle(uint64_t seed, FixedChoices fixed)
    // Its own stream: the player's choices do not shift the game's random draws.
    : rng_(seed ^ 0x5eed'c1ab'0f'ba11ULL), fixed_(fixed) {
  newTournament();  // a run that resumes a tournament plays it with these
}

double PlayStyle::uniform(double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng_);
}
double PlayStyle::normal(double mean, double sd) {
  return std::normal_distribution<double>(mean, sd)(rng_);
}
bool PlayStyle::chance(double p) {
  return uniform(0, 1) < p;
}
int PlayStyle::pick(int count) {
  return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(rng_);
}

void PlayStyle::newTournament() {
  // Short matches are the common choice; a long one now and then.
  static constexpr std::array<int, 10> kOvers = {3, 3, 3, 3, 5, 5, 5, 10, 10, 20};
  team_ = fixed_.team ? *fixed_.team : pick(8);
  overs_ = fixed_.overs ? *fixed_.overs : kOvers[static_cast<size_t>(pick(static_cast<int>(kOvers.size())))];
  difficulty_ = fixed_.difficulty ? *fixed_.difficulty : pick(3);
  tapControls_ = chance(0.35);
  soundOn_ = chance(0.7);
}

DeliveryPlan PlayStyle::planDelivery() {
  // Lengths by where they pitch: yorker, full, good length, short, bouncer.
  static constexpr std::array<float, 5> kLengthZ = {26.3f, 21.5f, 16.5f, 11.0f, 5.5f};
  static constexpr std::array<double, 5> kLengthOdds = {0.12, 0.28, 0.38, 0.14, 0.08};
  DeliveryPlan d;
  double r = uniform(0, 1);
  size_t length = 0;
  while (length + 1 < kLengthZ.size() && r >= kLengthOdds[length]) r -= kLengthOdds[length++];
  d.z = kLengthZ[length] + static_cast<float>(normal(0, 1.2));
  d.x = static_cast<float>(normal(-0.2, 0.5));
  if (chance(0.1)) d.x = static_cast<float>((chance(0.5) ? 1 : -1) * uniform(2.2, 3.6));  // a wayward line
  d.meter =
      static_cast<float>(chance(0.03) ? uniform(0.03, 0.12) : uniform(0.35, 0.95));  // now and then a no-ball
  const double s = uniform(0, 1);
  d.spin = s < 0.5 ? 0 : s < 0.85 ? (chance(0.5) ? 1 : -1) : (chance(0.5) ? 2 : -2);
  return d;
}

StrokePlan PlayStyle::planStroke() {
  // Sector middles that are strokes for either hand: drives, pulls, cuts and glances.
  static constexpr std::array<float, 9> kAngles = {176, 208, 240, 272, 304, 336, 16, 48, 144};
  StrokePlan p;
  p.angle = kAngles[static_cast<size_t>(pick(static_cast<int>(kAngles.size())))] +
            static_cast<float>(uniform(-9, 9));
  p.leave = chance(0.05);
  // Most strokes come within a few hundredths of a second; some are badly early or late.
  p.lateBy = static_cast<float>(chance(0.12) ? uniform(-0.18, 0.18) : normal(0.0, 0.03));
  return p;
}

double PlayStyle::reaction() {
  return uniform(0.3, 0.8);
}
double PlayStyle::tapLength() {
  return uniform(0.05, 0.12);
}

}  // namespace crease
