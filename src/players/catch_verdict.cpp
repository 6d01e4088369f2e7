/*
 * Judges a catch from the match, the ball and the no-ball indicator as they stand, and carries the
 * result into the score. catchVerdict only reads that shared state; its answer is then handed to
 * catchPicture for the effect and to giveCatchVerdict for the umpire and the books. playCatchSound
 * does not take the verdict but makes its own test of the same flags.
 */
#include "players/catch_verdict.h"

#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "match/in_game_controller.h"
#include "match/match_keys.h"
#include "platform/scene.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "players/umpire.h"
#include "shell/game_manager.h"

namespace crease {

CatchVerdict catchVerdict() {
  const InGamecontroller* m = InGamecontroller::SharedInstance();
  const BallScript* b = BallScript::SharedInstance();
  const BallIndicatorScript* ind = BallIndicatorScript::SharedInstance();
  const bool batMad = m && m->use_Power_BatMadUmpire, ballMad = m && m->use_Power_BallMadUmpire;
  // The bat-mad power is tested first, so it wins even when the ball-mad power is also on.
  // Ball-mad skips the bat-contact and free-hit tests here and the no-ball test below: an
  // untouched no-ball on a free hit is still Out. With neither power, a missing ball counts as not
  // hit and gives NotOut.
  if (batMad || (!ballMad && (!(b && b->isHitToBat) || (m && m->isFreeHit)))) return CatchVerdict::NotOut;
  if (!(ind && ind->isNoBall) || ballMad) return CatchVerdict::Out;
  return CatchVerdict::NoBall;
}

EFFECTS catchPicture(CatchVerdict verdict) {
  return verdict == CatchVerdict::NotOut ? EFFECTS::EFFECT_NOT_OUT
         : verdict == CatchVerdict::Out  ? EFFECTS::EFFECT_OUT
                                         : EFFECTS::EFFECT_FREE_HITS;
}

void playCatchSound(const Vec3& at) {
  const InGamecontroller* m = InGamecontroller::SharedInstance();
  if (!m) return;
  const GameManager* gm = GameManager::SharedInstance();
  const BallIndicatorScript* ind = BallIndicatorScript::SharedInstance();
  const bool commentary = gm && gm->commentraryCount == 1;
  // The ball-mad power plays the sound whatever the commentary setting; otherwise commentraryCount
  // must be 1 and no bat-mad power, no-ball or free hit may apply.
  if (m->use_Power_BallMadUmpire ||
      (commentary && !m->use_Power_BatMadUmpire && !(ind && ind->isNoBall) && !m->isFreeHit))
    Scene::current().instantiate("Prefabs/caughtsound", at, Quat(1, 0, 0, 0));
}

void giveCatchVerdict(CatchVerdict verdict) {
  Umpire* u = Umpire::SharedInstance();
  // Without an umpire nothing at all is recorded, neither the wicket nor the dismissal.
  if (!u) return;
  if (verdict == CatchVerdict::NotOut) {
    u->setUmpireDecisionTo(UMPIRE_DECISION::NODDING);
    return;
  }
  if (verdict == CatchVerdict::NoBall) {
    u->setUmpireDecisionTo(UMPIRE_DECISION::NO_BALL);
    return;
  }
  InGamecontroller* m = InGamecontroller::SharedInstance();
  BatsmanScript* striker = BatsmanScript::SharedInstance();
  if (striker && striker->BatsmanObject) {
    striker->BatsmanObject->outStatus = "Caught out";
    striker->BatsmanObject->isOut = true;
  }
  if (m) {
    // Call this once per catch: each call with Out adds a wicket and subtracts RunningRuns again,
    // since that count is not cleared here.
    ++m->WicketCount;
    if (const BowlerScript* bowler = BowlerScript::SharedInstance(); bowler && bowler->BowlerObject)
      ++bowler->BowlerObject->Wickets;
    if (striker) {
      // The same runs leave both totals: with the side on 42, the batsman on 20 and RunningRuns at
      // 2, they become 40 and 18.
      m->CurrentMatchRuns -= striker->RunningRuns;
      if (striker->BatsmanObject) striker->BatsmanObject->BatsmanRuns -= striker->RunningRuns;
    }
    m->record.dismissal(DISMISSAL::CAUGHT);
  }
  if (striker) striker->isBatsManOut = true;
  MatchStore::current().markBatsmanOut();
  u->setUmpireDecisionTo(UMPIRE_DECISION::OUT);
}

}  // namespace crease
