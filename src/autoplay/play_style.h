#pragma once
// PlayStyle: the test player's character, drawn from the seed. The choices a person makes before a
// tournament (team, match length, difficulty, control mode, sound) unless the command line fixes them,
// and how well he plays: a fair club cricketer who reacts in a few tenths of a second, mistimes some
// balls and bowls some bad ones.

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace crease {

// How the player means to bowl the next ball: where it should pitch (scene units: z along the pitch from
// its middle, x across), where to stop the meter, the spin. Some are bad balls, on purpose or not.
struct DeliveryPlan {
  float z = 16.5f, x = 0;
  float meter = 0.6f;
  int spin = 0;
};

// How the player means to meet the next ball: the direction of the swipe (degrees, 0 to the right, 90 up),
// how late the stroke comes (seconds, negative: early), or a leave.
struct StrokePlan {
  float angle = 240;
  float lateBy = 0;
  bool leave = false;
};

struct FixedChoices {
  std::optional<int> overs;       // 3, 5, 10 or 20
  std::optional<int> difficulty;  // 0 easy, 1 medium, 2 hard
  std::optional<int> team;        // team index
};

class PlayStyle {
 public:
  PlayStyle(uint64_t seed, FixedChoices fixed);

  // Draws the choices of the next tournament (those the command line does not fix).
  void newTournament();
  int team() const { return team_; }
  int overs() const { return overs_; }
  int difficulty() const { return difficulty_; }
  bool tapControls() const { return tapControls_; }
  bool soundOn() const { return soundOn_; }

  double uniform(double lo, double hi);
  double normal(double mean, double sd);
  bool chance(double p);
  int pick(int count);  // 0 .. count - 1

  DeliveryPlan planDelivery();
  StrokePlan planStroke();

  // Seconds before acting on a screen that has just come up.
  double reaction();
  // How long a finger stays down for a tap (well under the 0.3 s of a quick tap).
  double tapLength();

 private:
  std::mt19937_64 rng_;
  FixedChoices fixed_;
  int team_ = 0, overs_ = 3, difficulty_ = 0;
  bool tapControls_ = false, soundOn_ = true;
};

}  // namespace crease
