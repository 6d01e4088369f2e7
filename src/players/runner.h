#pragma once
// Runner: the non-striker at the bowler's end. He backs up at the release, runs when the striker runs
// (on the mirror image of the striker's position along the pitch), turns back when the striker does,
// grounds his bat when the striker does, and walks in with a new batsman. He holds the run speeds the
// striker uses too.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/shared_instance.h"
#include "players/batsman_states.h"

namespace crease {

class Animation;

class Runner : public Component, public HasSharedInstance<Runner> {
 public:
  // A batsman's sprint with his pads on: 8.8 m/s for the player's pair, 7.5 m/s for the computer's, so
  // a run between the creases takes about 2.1 s and 2.5 s, as a real single does once the batsmen are
  // going.
  static constexpr float kPlayerRunSpeed = 26;
  static constexpr float kComputerRunSpeed = 22;

  // For every ball, at the walk back and at the striker's dismissal: back to the start target.
  void StartRunner();
  // To the start target of the bowling side (3 for a left-side bowler, 2 otherwise).
  void spawnRunner();
  void setproperMesh();
  void setCurrentStateTo(BATSMAN_STATES state);
  // Runs the bound routine; called at the end of each of the striker's physics steps.
  void RunnerUpdate();

  BATSMAN_STATES currentState = BATSMAN_STATES::RUNNER_STAND;
  Animation* animation_Parent = nullptr;
  Animation* animation_Child = nullptr;
  float animationShotSpeed = 1;
  float idleAnimationSpeed = 1;
  float cancelAnimationSpeed = 1;
  float runAnimationspeed = 1.4f;
  float runMoveSpeed = kPlayerRunSpeed;
  int currentRunIndex = -1;
  Vec3 NormalAngle{0, 270, 0};
  Vec3 FlipAngle{0, 90, 0};

  void configure(const nlohmann::json& fields) override;
  void awake() override;

 private:
  enum class Bound { None, Run, Stand, Cancel, WalkIn };
  int startTarget() const;
  void placeAt(int runIndex);
  Bound routine_ = Bound::None;
};

}  // namespace crease
