#pragma once
// Effects: the full-screen score and decision pictures over the match (runs, boundaries, out, not out,
// wide, no-ball, free hit) and the duck that walks along the bottom for a batsman out without scoring.
// The first pass of an effect starts its commentary line. EffectHandler owns the 3D effect objects the
// match keeps hidden.

#include "platform/component.h"
#include "platform/enum_table.h"
#include "platform/scene_link.h"
#include "platform/shared_instance.h"

namespace crease {

#define CREASE_EFFECTS(X)    \
  X(EFFECT_1_RUN, 0)         \
  X(EFFECT_2_RUNS, 1)        \
  X(EFFECT_3_RUNS, 2)        \
  X(EFFECT_4_RUNS, 3)        \
  X(EFFECT_6_RUNS, 4)        \
  X(EFFECT_50_RUNS, 5)       \
  X(EFFECT_100_RUNS, 6)      \
  X(EFFECT_FREE_HITS, 7)     \
  X(EFFECT_NO_BALL, 8)       \
  X(EFFECT_NOT_OUT, 9)       \
  X(EFFECT_OUT, 10)          \
  X(EFFECT_POWER_PLAY, 11)   \
  X(EFFECT_RUN_OUT, 12)      \
  X(EFFECT_WIDE, 13)         \
  X(MAIN_MENU_CHARACTER, 14) \
  X(DUCK_ANIMATION, 15)      \
  X(NONE, 16)
CREASE_ENUM(EFFECTS, CREASE_EFFECTS)

class Effects : public Component, public HasSharedInstance<Effects> {
 public:
  // Commentary is asked for at most once in this window.
  static constexpr float kCommentaryWindow = 3;

  void DisplayEffect(EFFECTS effect);
  // Shows it after `seconds` unless an effect is cleared meanwhile.
  void DisplayEffectAfter(EFFECTS effect, float seconds);
  // Every GUI pass of the match while an effect shows.
  void EffectsGUI();

  EFFECTS currentEffect = EFFECTS::NONE;
  bool showEffect = false;
  bool stopcoroutine = false;
  bool soundbreak = false;
  // A six is being shown (the head-up display hides its take-run button meanwhile).
  static inline bool is6 = false;
  int rowCount = 3, colCount = 3, framePerSeconds = 65, totalcell = 9, index = 0;
  float width = 0, height = 0, waitTime = 0, duck_X = 0;
  Vec2 size{0, 0}, offset{0, 0};

 private:
  enum class Bound { None, Picture, Duck };
  void pictureRoutine();
  void duckRoutine();
  void requestCommentary();
  Routine showAfter(EFFECTS effect, float seconds);
  Routine funRunsEnd();
  Bound routine_ = Bound::None;
  bool commentaryAsked_ = false;  // this effect has had its one chance of a line
};

class EffectHandler : public Component, public HasSharedInstance<EffectHandler> {
 public:
  // Whenever an effect is cleared: every 3D effect object hidden.
  void resetEffectVariables();
  SceneLink glowRight, glowLeft, EffectType, Yellow_Patch, BlurEffect, effectCamera;
  bool showEffect = false;
  void configure(const nlohmann::json& fields) override;
};

}  // namespace crease
