#pragma once
// A match in a test's hands with the ball and the players at the crease on a bare pitch: the ball (its body,
// surfaces and controller as the match scene has them), the pitch that ends its aimed flight, the length
// cursor with the five length markers, the delivery selector, the bowler's hand, the striker at his guard,
// the keeper's gloves point, the umpire, and tagged colliders for the wide zone, the boundary, the stumps
// and the crease (those a test hands to a contact handler stand off the ball's path). Frames are one
// physics step long, so a test sees the ball step by step.

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "match/match_phase_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "players/umpire.h"

namespace crease::testing {

struct CreaseFixture : MatchPhaseFixture {
  BallScript* ball = nullptr;
  BallIndicatorScript* indicator = nullptr;
  BowlerScript* bowler = nullptr;
  BatsmanScript* striker = nullptr;
  Umpire* umpire = nullptr;

  void startAtTheCrease(bool playerBats) {
    frameSeconds = Time::kFixedDeltaTime;
    startMatch(playerBats);
    scene->buildFromJson(nlohmann::json::parse(kCrease), "crease_fixture.json");
    frame();
    ball = BallScript::SharedInstance();
    indicator = BallIndicatorScript::SharedInstance();
    bowler = BowlerScript::SharedInstance();
    striker = BatsmanScript::SharedInstance();
    umpire = Umpire::SharedInstance();
    ASSERT_TRUE(ball && indicator && bowler && striker && umpire);
    striker->objSwipe = std::make_unique<SwipeControl>(true);
  }

  // A new delivery with nothing left over from the last: no pending calls or routines, no power-ups,
  // the match at the ball in play.
  void freshBall() {
    for (Component* c : std::initializer_list<Component*>{ball, umpire, match, striker}) {
      c->stopAllRoutines();
      c->cancelAllInvokes();
    }
    match->currentState = INGAME_STATES::READY_TO_PLAY;
    match->isFreeHit = false;
    match->use_Power_BatMadUmpire = match->use_Power_BallMadUmpire = match->use_Power_FireBall = false;
    umpire->currentDecision = UMPIRE_DECISION::IDLE;
    umpire->showFourDecision = umpire->showSixDecision = false;
    indicator->isNoBall = false;
    striker->isBatsManOut = false;
    ball->resetBallVariables();
  }

  Collider& tagged(const std::string& name) { return *scene->find(name)->getComponent<Collider>(); }
  Rigidbody& body() { return *ball->body(); }

  // The bowler's hand lets the ball go at the cursor, as his release does.
  void release(const Vec3& cursor, BOWLER_TYPE type = BOWLER_TYPE::FAST_BOWLER) {
    bowler->SetBowlerType(type);
    scene->find("BallCursor")->transform().setPosition(cursor);
    indicator->ballLenghtType = indicator->GetBallLengthType();
    bowler->CreateBall();
  }
  // Frames until the test holds, at most `limit`; whether it came.
  template <class Until>
  bool stepUntil(Until until, int limit = 500) {
    for (int i = 0; i < limit; ++i) {
      if (until()) return true;
      frame();
    }
    return until();
  }

  static constexpr const char* kCrease = R"({"objects": [
    {"name": "Ground", "tag": "Ground", "position": [0, -1, 0],
     "components": [{"type": "BoxCollider", "size": [400, 2, 400], "material": "PhysicMaterials/Outfield"}]},
    {"name": "PitchCollider", "tag": "Ground", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "size": [10, 1, 66]}]},
    {"name": "BallCursor", "tag": "Ball_Cursor", "position": [0, 0, 16.5], "children": [{"name": "Marker"}]},
    {"name": "YORKER", "position": [-0.3, 0, 26.6]}, {"name": "FULL_PITCHED", "position": [-0.3, 0, 21.5]},
    {"name": "GOOD_LENGTH", "position": [-0.3, 0, 16.5]}, {"name": "SHORT_PITCHED", "position": [-0.3, 0, 12.5]},
    {"name": "BOUNCER", "position": [-0.3, 0, 8.5]},
    {"name": "Delivery", "components": [{"type": "BallIndicatorScript",
      "BallLengthTypes": ["YORKER", "FULL_PITCHED", "GOOD_LENGTH", "SHORT_PITCHED", "BOUNCER"],
      "bowlingMaxSpeed": 120, "bowlingMinSpeed": 80}]},
    {"name": "Gloves", "position": [0, 2, 40]},
    {"name": "AccuracyMarker", "position": [0, 1, -29.46]},
    {"name": "Ball", "tag": "Ball", "layer": 8, "position": [-1.6, 6.5, -26],
     "components": [{"type": "SphereCollider", "radius": 0.14, "material": "PhysicMaterials/Ball"},
                    {"type": "Rigidbody", "mass": 0.16, "drag": 0.2, "angularDrag": 0.45, "isKinematic": true,
                     "collisionDetection": "Continuous"},
                    {"type": "BallScript", "BallCursor": "BallCursor", "PitchCollider": "PitchCollider",
                     "Accuracy_Ball": "AccuracyMarker", "WicketKeeperGlovesPosition": "Gloves"}]},
    {"name": "Bowler", "position": [-1.6, 0, -26], "children": [{"name": "Hand", "position": [0, 6.5, 0]}],
     "components": [{"type": "BowlerScript", "ball": "Ball", "BallReleasePosition": "./Hand"}]},
    {"name": "Striker", "position": [1, 0, 26.6], "rotation": [0, 270, 0],
     "components": [{"type": "BatsmanScript", "BallCursor": "BallCursor"}],
     "children": [{"name": "Collider - PULL", "tag": "Bat", "position": [-1.4, 1.5, -0.8],
                   "components": [{"type": "BoxCollider", "size": [1.4, 3, 5.6], "isTrigger": true}]},
                  {"name": "Collider - PULL_BOUNCE", "tag": "Bat", "position": [-1.4, 3.4, -0.2],
                   "components": [{"type": "BoxCollider", "size": [1.4, 5.2, 5.6], "isTrigger": true}]}]},
    {"name": "Umpire", "position": [0, 0, -34.5], "components": [{"type": "Umpire"}]},
    {"name": "WideZone", "tag": "Wide", "position": [6.4, 4, 29.2],
     "components": [{"type": "BoxCollider", "size": [7, 8, 1.6], "isTrigger": true}]},
    {"name": "Rope", "tag": "StadiumBoundary", "position": [0, 150, 193],
     "components": [{"type": "BoxCollider", "size": [30, 300, 6], "isTrigger": true}]},
    {"name": "Wicket", "tag": "Stumps", "position": [30, 1, 29.5],
     "components": [{"type": "BoxCollider", "size": [0.9, 2.1, 0.2]}]},
    {"name": "CreaseLine", "tag": "CreaseLine_WK", "position": [30, 3, 25.9],
     "components": [{"type": "BoxCollider", "size": [14, 6, 0.8], "isTrigger": true}]},
    {"name": "CreaseEnd", "tag": "CreaseEnd", "position": [30, 3, 27.5],
     "components": [{"type": "BoxCollider", "size": [14, 6, 0.6], "isTrigger": true}]}]})";
};

}  // namespace crease::testing
