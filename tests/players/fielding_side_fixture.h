#pragma once
// The fielding side and the verdicts on a small stage: the ball, the striker and the non-striker, the
// bowler, one fielder, the keeper (with his clips) and the umpire, with a match controller that only
// records the in-match states it is asked for. A test puts the ball where its case needs it and reads
// the score, the record and the umpire's signals as they come.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "match/in_game_controller.h"
#include "overlays/effects.h"
#include "platform/anim/animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "players/fielder.h"
#include "players/runner.h"
#include "players/umpire.h"
#include "players/wicket_keeper.h"
#include "screens/menu_fixture.h"

namespace crease::testing {

// The match's states are only recorded: the entry actions of the whole match are not the subject here.
struct StateRecordingMatch : InGamecontroller {
  std::vector<INGAME_STATES> states;
  void start() override {}
  void setCurrentInGameStateTo(INGAME_STATES s) override {
    currentState = s;
    states.push_back(s);
  }
};

struct FieldingSideFixture : MenuFixture {
  StateRecordingMatch* match = nullptr;
  BallIndicatorScript* indicator = nullptr;
  Effects* effects = nullptr;
  BallScript* ball = nullptr;
  BatsmanScript* striker = nullptr;
  Runner* runner = nullptr;
  BowlerScript* bowler = nullptr;
  WicketKeeper* keeper = nullptr;
  Umpire* umpire = nullptr;
  Fielder* fielder = nullptr;
  std::vector<std::string> signals;  // every decision the umpire gave, in order

  void SetUp() override {
    MenuFixture::SetUp();
    signals.clear();
    match = scene->createObject("MatchController")->addComponent<StateRecordingMatch>();
    InGamecontroller::setSharedInstance(match);
    indicator = match->gameObject().addComponent<BallIndicatorScript>();
    match->TotalOversToPlay = 3;
    match->currentState = INGAME_STATES::READY_TO_PLAY;
    match->FieldersAnimationClips.read(
        nlohmann::json{{"FieldersAnimationClips",
                        {"clips/field_idle", "clips/field_run", "clips/field_throw", "clips/field_walk",
                         "clips/field_catch_mid", "clips/field_catch_jump", "clips/field_appeal",
                         "clips/field_throw_near", "clips/field_catch", "clips/field_dive_left",
                         "clips/field_dive_right", "clips/field_underarm", "clips/field_wait"}}},
        "FieldersAnimationClips");
    effects = scene->createObject("Overlays")->addComponent<Effects>();

    GameObject* b = scene->createObject("Ball");
    b->setTag("Ball");
    b->addComponent<SphereCollider>()->setRadius(0.14f);
    b->addComponent<Rigidbody>()->setKinematic(true);
    b->transform().setPosition({0, 3, 60});  // with the striker, clear of everyone
    ball = b->addComponent<BallScript>();

    striker = scene->createObject("Batsman")->addComponent<BatsmanScript>();
    striker->BatsmanObject = std::make_shared<Player_Details>();
    striker->RunnerObject = std::make_shared<Player_Details>();
    striker->transform().setPosition({1, 0, 26.6f});
    runner = scene->createObject("Runner")->addComponent<Runner>();
    runner->transform().setPosition({2.4f, 0, -28.6f});
    bowler = scene->createObject("Bowler")->addComponent<BowlerScript>();
    bowler->BowlerObject = std::make_shared<Player_Details>();

    // The popping crease at the keeper's end, and the keeper with his clips on his figure's player.
    scene->createObject("CreaseLine_WK")->transform().setPosition({0, 3, 25.9f});
    GameObject* k = scene->createObject("Keeper");
    k->transform().setPosition({-1.2f, 0, 41});
    k->transform().setEulerAngles({0, 180, 0});
    withFigure(*k);
    keeper = k->addComponent<WicketKeeper>();
    keeper->configure(nlohmann::json{
        {"animationClip",
         {"clips/keep_idle", "clips/keep_catch_right", "clips/keep_catch_left", "clips/keep_dive_right",
          "clips/keep_dive_left", "clips/keep_stump_right", "clips/keep_stump_left", "clips/keep_pick_throw",
          "clips/keep_get_ready", "clips/keep_appeal", "clips/keep_sit_to_stand", "clips/keep_run",
          "clips/keep_catch_jump"}},
        {"PoppingCrease", "CreaseLine_WK"}});
    keeper->awake();

    // One fielder at the origin facing down the ball's line from a striker at z = 60, on a ground that
    // the ball bounces on.
    GameObject* ground = scene->createObject("Ground");
    ground->setTag("Ground");
    ground->transform().setPosition({0, -1, 0});
    ground->addComponent<BoxCollider>()->setSize({700, 2, 700});
    scene->createObject("SwipePoint")->transform().setPosition({0, 0, 60});
    GameObject* f = scene->createObject("Fielder 1");
    withFigure(*f);
    fielder = f->addComponent<Fielder>();
    fielder->configure(nlohmann::json{{"Swipe", "SwipePoint"}, {"NearPointToBall", "NearPoint"}});
    scene->createObject("NearPoint");
    auto* reach = f->addComponent<CapsuleCollider>();
    reach->setTrigger(true);
    reach->setRadius(2.6f);
    reach->setHeight(8);
    reach->setCenter({0, 3.6f, 0});
    f->addComponent<Rigidbody>()->setKinematic(true);
    umpire = scene->createObject("Umpire")->addComponent<Umpire>();  // no clips: each signal ends at once
    go(GAME_STATE::INGAME);
  }

  // A figure's clip player, as the characters find it: on their first child.
  void withFigure(GameObject& character) {
    scene->createObject("Body", &character.transform())->addComponent<Animation>();
  }

  // Frames for `seconds`, noting each new signal of the umpire.
  void play(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
      frame();
      const std::string now(enumName(umpire->currentDecision));
      if (match->currentState == INGAME_STATES::UMPIRE_DECISION && (signals.empty() || signals.back() != now))
        signals.push_back(now);
    }
  }
  // A ball into the umpire's hands with the score as it stands: runs, balls faced, the last delivery.
  void scoreBefore(int runs, int strikerRuns, int ranThisBall) {
    match->CurrentMatchRuns = runs;
    match->NoOfBallsThrown = 1;
    match->BallsTypeList = {BALL_TYPE::GOOD_BALL};
    striker->BatsmanObject->BatsmanRuns = strikerRuns;
    striker->BatsmanObject->BallsPlayed = 1;
    striker->RunningRuns = ranThisBall;
  }
};

}  // namespace crease::testing
