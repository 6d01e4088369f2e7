#pragma once
// Umpire: every ball ends with his signal. The parts that judge a ball hand him their verdict as an
// UMPIRE_DECISION; he turns the match to his decision, applies it to the score (runs, extras, balls faced,
// no-ball and free-hit flags), saves the running totals, and when his signal ends chains the follow-up
// signal or hands the match on to the next ball or the batsman's exit.

#include "platform/component.h"
#include "platform/shared_instance.h"
#include "players/clip_list.h"
#include "players/umpire_decision.h"

namespace crease {

class Animation;

class Umpire : public Component, public HasSharedInstance<Umpire> {
 public:
  // At every reset of the field: his material, the clip player, IDLE, on the ground.
  void UmpireStart();
  // Gives a decision at once.
  void setUmpireDecisionTo(UMPIRE_DECISION decision);
  // Gives it after `seconds` unless cancelled (stopCoroutine); the match is in his decision at once.
  void setUmpireDecisionAfter(UMPIRE_DECISION decision, float seconds);
  // The running totals into the store.
  void Save_UmpireRuns();

  UMPIRE_DECISION currentDecision = UMPIRE_DECISION::IDLE;
  ClipList animationClip;
  Animation* animaton = nullptr;
  float animationSpeed = 0.8f;
  float idleAnimationSpeed = 1;
  bool showFreeHitDecision = false;
  bool showFourDecision = false;
  bool showSixDecision = false;
  bool ShoulderNoBall = false;
  bool freeHitAfterOutDecision = false;
  bool stopCoroutine = false;
  std::string umpireMaterial = "Materials/Cricket_Umpire_01";
  std::string umpireTexture = "TEXTURES/CricketTeamTextures/Cricket_Umpire_01";

  void configure(const nlohmann::json& fields) override;
  void awake() override;

 private:
  Routine delayedDecision(UMPIRE_DECISION decision, float seconds);
  // Starts a completion routine: every 0.1 s until the signal clip has ended, then `act` once.
  void whenSignalEnds(const char* name, void (Umpire::*act)());
  bool signalPlaying() const;
  void scoreBoundary(int runs);
  void OnIdleDecisionComplete();
  void SixFourDecisionComplete();
  void WideBallDecisionComplete();
  void NoBallDecisionComplete();
  void OutDecisionComplete();
  void onNoddingDecisionComplete();
  void OnFreeHitDecisionComplete();
};

}  // namespace crease
