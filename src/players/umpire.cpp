/*
 * Turns a verdict into score changes, a played signal and the next step of the match.
 * setUmpireDecisionTo is the hub: it moves the match to its decision state, applies the decision
 * to score and flags, starts the clip and, for decisions that lead on, registers a completion
 * routine that polls until the clip has ended. Those routines either give a follow-up signal
 * through the hub or change the match state. What follows depends on flags kept between signals,
 * so a four off a no-ball can run NO_BALL, FOUR, FREE_HIT, IDLE.
 */
#include "players/umpire.h"

#include <nlohmann/json.hpp>

#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "camera/camera_manager.h"
#include "match/in_game_controller.h"
#include "match/match_keys.h"
#include "overlays/effects.h"
#include "platform/anim/animation.h"
#include "platform/render/material.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_data.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "shell/game_manager.h"
#include "shell/prefs.h"

namespace crease {

namespace {
using D = UMPIRE_DECISION;
using S = INGAME_STATES;

InGamecontroller* match() {
  return InGamecontroller::SharedInstance();
}
BallIndicatorScript* indicator() {
  return BallIndicatorScript::SharedInstance();
}
bool noBallPending() {
  const BallIndicatorScript* i = indicator();
  return i && i->isNoBall;
}
void clearNoBall() {
  if (BallIndicatorScript* i = indicator()) i->isNoBall = false;
}
bool funMode() {
  const GameManager* gm = GameManager::SharedInstance();
  return gm && gm->isFunMode;
}
void cameraOnUmpire() {
  if (funMode()) return;
  if (CameraManager* c = CameraManager::SharedInstance())
    c->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_UMPIRE_DECISION);
}
void effect(EFFECTS e) {
  if (Effects* fx = Effects::SharedInstance()) fx->DisplayEffect(e);
}
Player_Details* striker() {
  BatsmanScript* b = BatsmanScript::SharedInstance();
  return b ? b->BatsmanObject.get() : nullptr;
}
void takeBallFaced() {
  // A ball already counted as faced is taken back for an extra or a free hit, but not below zero.
  if (Player_Details* p = striker(); p && p->BallsPlayed > 0) --p->BallsPlayed;
}
// An extra of the bowler's: one to him, to the innings' extras and to the total; the last delivery retyped.
void chargeExtra(InGamecontroller& m, BALL_TYPE type) {
  // The newest delivery sits at NoOfBallsThrown - 1, so after 7 balls index 6 is retyped; the
  // bounds check covers a list shorter than the count.
  if (m.NoOfBallsThrown >= 1 && static_cast<size_t>(m.NoOfBallsThrown) <= m.BallsTypeList.size())
    m.BallsTypeList[static_cast<size_t>(m.NoOfBallsThrown - 1)] = type;
  if (BowlerScript* b = BowlerScript::SharedInstance(); b && b->BowlerObject) ++b->BowlerObject->BowlerExtras;
  ++m.TotalGameExtras;
  ++m.CurrentMatchRuns;
  m.record.lastDeliveryCalled(type == BALL_TYPE::WIDE_BALL);
}
}  // namespace

void Umpire::configure(const nlohmann::json& f) {
  animationClip.read(f, "animationClip");
  idleAnimationSpeed = data::getFloat(f, "idleAnimationSpeed", idleAnimationSpeed);
  umpireMaterial = data::getString(f, "umpireMaterial", umpireMaterial);
  umpireTexture = data::getString(f, "umpireTexture", umpireTexture);
}

void Umpire::awake() {
  if (transform().childCount() > 0) animaton = transform().child(0)->gameObject().getComponent<Animation>();
}

void Umpire::UmpireStart() {
  if (auto m = Resources::load<Material>(umpireMaterial)) m->setMainTexture(umpireTexture);
  if (!animaton && transform().childCount() > 0)
    animaton = transform().child(0)->gameObject().getComponent<Animation>();
  setUmpireDecisionTo(D::IDLE);
  Vec3 p = transform().position();
  transform().setPosition({p.x, 0, p.z});
}

// Asks about the clip of currentDecision, so a poll started for one signal watches whichever
// decision is current when it runs.
bool Umpire::signalPlaying() const {
  return animaton && animaton->isPlaying(animationClip.at(static_cast<int>(currentDecision))
                                             ? animationClip.at(static_cast<int>(currentDecision))->name()
                                             : std::string());
}

void Umpire::whenSignalEnds(const char* name, void (Umpire::*act)()) {
  const std::string n = name;
  // The first poll comes 0.1 s on, because setUmpireDecisionTo starts the clip only after
  // registering this routine; a poll at once could take the signal as ended.
  invokeRepeating(n, 0.1f, 0.1f, [this, n, act] {
    if (signalPlaying()) return;
    // Cancelled before the call, so the action runs once and may register a follow-up routine of
    // its own.
    cancelInvoke(n);
    (this->*act)();
  });
}

void Umpire::setUmpireDecisionAfter(UMPIRE_DECISION decision, float seconds) {
  InGamecontroller* m = match();
  // With the state already set here, setUmpireDecisionTo later skips its own switch and camera
  // cut; OUT, NO_BALL and NODDING call the camera themselves.
  if (decision != D::IDLE && m) m->setCurrentInGameStateTo(S::UMPIRE_DECISION);
  if (decision == D::OUT) {
    if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->isBatsManOut = true;
    MatchStore::current().markBatsmanOut();
  }
  stopCoroutine = false;
  startRoutine(delayedDecision(decision, seconds));
}

Routine Umpire::delayedDecision(UMPIRE_DECISION decision, float seconds) {
  co_await WaitForSeconds{seconds};
  // Read after the wait, so setting the flag at any moment of it drops the decision.
  if (!stopCoroutine) setUmpireDecisionTo(decision);
}

void Umpire::setUmpireDecisionTo(UMPIRE_DECISION decision) {
  currentDecision = decision;
  InGamecontroller* m = match();
  if (decision != D::IDLE && m && m->currentState != S::UMPIRE_DECISION) {
    m->setCurrentInGameStateTo(S::UMPIRE_DECISION);
    cameraOnUmpire();
  }
  const bool over = m && (m->currentState == S::INNING_END || m->currentState == S::MATCH_END);
  if (m && !over) m->spawnFielders();
  float speed = 0.8f;
  switch (decision) {
    case D::IDLE:
      speed = idleAnimationSpeed;
      // Only an idle reached while the match is in the decision state moves it on; in another
      // state IDLE merely poses him.
      if (m && m->currentState == S::UMPIRE_DECISION)
        whenSignalEnds("OnIdleDecisionComplete", &Umpire::OnIdleDecisionComplete);
      // A chase that has reached its target is checked when the chain of signals comes back to
      // IDLE, unless the innings or match has ended already.
      if (m && m->NoOfBallsThrown >= 2 && m->CurrentMatchRuns >= m->TargetRuns && !over) m->CheckGameStatus();
      break;
    case D::SIX:
    case D::FOUR:
      scoreBoundary(decision == D::SIX ? 6 : 4);
      whenSignalEnds("SixFourDecisionComplete", &Umpire::SixFourDecisionComplete);
      break;
    case D::OUT: {
      BallScript* ball = BallScript::SharedInstance();
      if (ball && ball->ishitToStump) {
        effect(EFFECTS::EFFECT_OUT);
        ball->setBallVelocitToZero();
      }
      if (funMode() && m) m->cancelDelayedSwitches();
      if (m) m->AIRunDecision = m->takeRunDecision = false;
      cameraOnUmpire();
      // A dismissal off a no-ball still runs as OUT but leaves showFreeHitDecision behind, which
      // makes OutDecisionComplete signal the free hit first. With ShoulderNoBall set no free hit
      // is added.
      if (noBallPending()) {
        clearNoBall();
        if (!ShoulderNoBall) showFreeHitDecision = true;
        Save_UmpireRuns();
      }
      whenSignalEnds("OutDecisionComplete", &Umpire::OutDecisionComplete);
      if (m) m->SaveIngameMatchPrefs();
      break;
    }
    case D::NO_BALL: {
      cameraOnUmpire();
      const BallScript* ball = BallScript::SharedInstance();
      if (ball && ball->ishitToStump) effect(EFFECTS::EFFECT_FREE_HITS);
      // The bowler's extra is charged here only with ShoulderNoBall; otherwise the signal leads to
      // a free hit.
      if (ShoulderNoBall) {
        if (m) chargeExtra(*m, BALL_TYPE::NO_BALL);
      } else {
        showFreeHitDecision = true;
      }
      if (Player_Details* p = striker()) p->outStatus = "Not out";
      takeBallFaced();
      Save_UmpireRuns();
      whenSignalEnds("NoBallDecisionComplete", &Umpire::NoBallDecisionComplete);
      break;
    }
    case D::WIDE:
      effect(EFFECTS::EFFECT_WIDE);
      // Charged before Save_UmpireRuns, or the stored total would miss the run.
      if (m) chargeExtra(*m, BALL_TYPE::WIDE_BALL);
      if (BallScript* ball = BallScript::SharedInstance()) ball->isWideBall = true;
      takeBallFaced();
      Save_UmpireRuns();
      whenSignalEnds("WideBallDecisionComplete", &Umpire::WideBallDecisionComplete);
      break;
    case D::NODDING: {
      speed = animationSpeed;
      cameraOnUmpire();
      if (noBallPending()) {
        clearNoBall();
        showFreeHitDecision = true;
        Save_UmpireRuns();
      }
      if (Player_Details* p = striker()) p->outStatus = "Not out";
      // The stumps stand again.
      if (m) {
        Scene& scene = Scene::current();
        // The old set is found by name and destroyed, so that the new one replaces it rather than
        // joining it.
        if (GameObject* old = scene.find(m->stumpsName)) scene.destroy(old);
        m->StumpsObject.reset(scene.instantiate(m->stumps, m->stumpsPosition, Quat(1, 0, 0, 0)));
      }
      whenSignalEnds("onNoddingDecisionComplete", &Umpire::onNoddingDecisionComplete);
      break;
    }
    // Like the four signals at the end of the switch, this registers no completion routine, so the
    // caller has to move the match on.
    case D::POWER_PLAY:
      speed = animationSpeed;
      effect(EFFECTS::EFFECT_POWER_PLAY);
      break;
    case D::FREE_HIT:
      // Cleared as the signal is given, or the completion routines would give it again.
      showFreeHitDecision = false;
      if (m) {
        m->isFreeHit = true;
        m->isResetFreeHitFlag = false;
        m->record.freeHit();
      }
      whenSignalEnds("OnFreeHitDecisionComplete", &Umpire::OnFreeHitDecisionComplete);
      break;
    case D::BYE:
    case D::LEG_BYE:
    case D::THIRD_UMPIRE:
    case D::NONE:
      speed = animationSpeed;
      break;
  }
  playStateClip(animaton, animationClip.at(static_cast<int>(decision)), speed);
  const GameManager* gm = GameManager::SharedInstance();
  if (decision != D::IDLE && m && !(gm && (gm->isFunMode || gm->isButtonMode))) m->isDisplayHud = false;
}

void Umpire::scoreBoundary(int runs) {
  InGamecontroller* m = match();
  BatsmanScript* b = BatsmanScript::SharedInstance();
  if (!m) return;
  const int ran = b ? b->RunningRuns : 0;
  // Runs already run are taken back before the boundary is added: at 50 with 2 run, a four gives
  // 50 - 2 + 4 = 52, and the striker's own score moves by the same amounts.
  m->CurrentMatchRuns -= ran;
  if (Player_Details* p = striker()) p->BatsmanRuns -= ran;
  if (b) b->RunningRuns = 0;
  m->CurrentMatchRuns += runs;
  Save_UmpireRuns();
  if (Player_Details* p = striker()) {
    p->BatsmanRuns += runs;
    ++(runs == 6 ? p->Sixes : p->Fours);
  }
  if (b) b->isStrikeChanged = false;
  m->record.boundary(runs);
}

void Umpire::Save_UmpireRuns() {
  const InGamecontroller* m = match();
  if (!m) return;
  const bool weekly =
      prefs().getInt("WisPlayingWeekly_TournamentSET") == 1 && prefs().getInt("GroupNormal") == 0;
  // Progress is kept apart by prefix: W for weekly play with GroupNormal at 0, otherwise the
  // stored DataPrefix.
  MatchStore k(prefs(), weekly ? "W" : prefs().getString("DataPrefix"));
  k.setSetInt(match_keys::CurrentMatchRuns, m->CurrentMatchRuns);
  k.setInt(match_keys::NoOfOversDone, m->NoOfOversDone);
  k.setInt(match_keys::goodBallCnt, m->goodBallCnt);
  k.setInt(match_keys::NoOfBallsThrown, m->NoOfBallsThrown);
  // The plain values just written are read back and stored through setSetInt too, so both copies
  // agree; CurrentMatchRuns goes only through setSetInt.
  for (auto name : {match_keys::NoOfOversDone, match_keys::goodBallCnt, match_keys::NoOfBallsThrown})
    k.setSetInt(name, k.getInt(name));
}

// --- completion routines
// -----------------------------------------------------------------------------------------

void Umpire::OnIdleDecisionComplete() {
  if (InGamecontroller* m = match()) m->setCurrentInGameStateTo(S::BOWLER_RETURN_BACK);
}

void Umpire::SixFourDecisionComplete() {
  if (showFreeHitDecision) {
    effect(EFFECTS::EFFECT_FREE_HITS);
    setUmpireDecisionTo(D::FREE_HIT);
  } else {
    setUmpireDecisionTo(D::IDLE);
  }
  // Cleared once the boundary is signalled, otherwise the next no-ball would lead to the same
  // boundary again.
  showFourDecision = showSixDecision = false;
}

void Umpire::WideBallDecisionComplete() {
  setUmpireDecisionTo(D::IDLE);
}

void Umpire::NoBallDecisionComplete() {
  // The boundary comes before the free hit because SixFourDecisionComplete looks at
  // showFreeHitDecision afterwards; the other order would leave the boundary unscored.
  if (showFourDecision) {
    setUmpireDecisionTo(D::FOUR);
  } else if (showSixDecision) {
    setUmpireDecisionTo(D::SIX);
  } else if (showFreeHitDecision) {
    setUmpireDecisionTo(D::FREE_HIT);
  } else if (ShoulderNoBall) {
    ShoulderNoBall = false;
    setUmpireDecisionTo(D::IDLE);
  }
  clearNoBall();
}

void Umpire::OutDecisionComplete() {
  InGamecontroller* m = match();
  if (showFreeHitDecision) {
    // Remembers that a batsman still has to leave, so OnFreeHitDecisionComplete goes to his exit
    // instead of IDLE.
    freeHitAfterOutDecision = true;
    takeBallFaced();
    setUmpireDecisionTo(D::FREE_HIT);
    effect(EFFECTS::EFFECT_FREE_HITS);
    return;
  }
  if (!m) return;
  m->CheckGameStatus();
  if (!m->MatchEnd) m->setCurrentInGameStateTo(S::BATSMAN_EXIT_GROUND);
}

void Umpire::onNoddingDecisionComplete() {
  if (showFreeHitDecision) {
    takeBallFaced();
    setUmpireDecisionTo(D::FREE_HIT);
    effect(EFFECTS::EFFECT_FREE_HITS);
  }
  if (InGamecontroller* m = match()) m->setCurrentInGameStateTo(S::BOWLER_RETURN_BACK);
  // Stops an idle poll left from an earlier signal, which would ask for the same return a second
  // time.
  cancelInvoke("OnIdleDecisionComplete");
}

void Umpire::OnFreeHitDecisionComplete() {
  if (freeHitAfterOutDecision) {
    freeHitAfterOutDecision = false;
    if (InGamecontroller* m = match()) m->setCurrentInGameStateTo(S::BATSMAN_EXIT_GROUND);
  } else {
    setUmpireDecisionTo(D::IDLE);
  }
}

}  // namespace crease
