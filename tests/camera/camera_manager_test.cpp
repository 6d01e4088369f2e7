// The camera director's cuts: which scene cameras each view switches on and off (starting from all of
// them on, so a camera a view should leave alone is seen to stay on), the stadium view's guard while the
// ball is held, and the nearest stadium camera point.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "ball/ball_script.h"
#include "camera/camera_manager.h"
#include "platform/render/camera.h"
#include "players/wicket_keeper.h"
#include "screens/menu_fixture.h"

namespace crease {
namespace {

// The director's scene cameras by their field names; the object of each is named the same.
const char* const kSceneCameras[] = {
    "EntireGroundViewCamera", "UmpireDecisionCamera", "WK_RH_StumpingCamera",
    "WK_LH_StumpingCamera",   "DissapointCamera",     "ExitCamera",
    "BatsmanEnteringCamera",  "CheerGirlsCamera",     "TossCamera",
    "FieldViewCamera",        "BatsManRunningCamera", "BowlerReturnBackCamera",
    "ShotAccuracyCamera"};

// A scene holding the director on the main camera and one object for each scene camera, each with
// a Camera and an Animation. The pointers in cams only refer to objects created through the scene.
struct CameraDirectorTest : testing::MenuFixture {
  GameObject* main = nullptr;
  CameraManager* director = nullptr;
  std::map<std::string, GameObject*> cams;

  void SetUp() override {
    // The base set-up comes first, because everything below creates its objects in the scene it
    // provides.
    MenuFixture::SetUp();
    main = scene->createObject("Main Camera");
    main->setTag("MainCamera");
    main->addComponent<Camera>();
    main->addComponent<Animation>();
    director = main->addComponent<CameraManager>();
    nlohmann::json links;
    for (const char* name : kSceneCameras) {
      GameObject* o = scene->createObject(name);
      o->addComponent<Camera>();
      o->addComponent<Animation>();
      cams[name] = o;
      // The key is the director's field and the value is the object to find, and both are the same
      // word here. The links are handed over only after the loop, when every named object exists.
      links[name] = name;
    }
    director->configure(links);
    frame();
    CameraManager::setSharedInstance(director);
  }
  // Switches on both the object and its Camera, since a view may turn a camera off by either one
  // and on() requires both.
  void allOn() {
    main->getComponent<Camera>()->setEnabled(true);
    for (auto& [name, o] : cams) {
      o->setActive(true);
      o->getComponent<Camera>()->setEnabled(true);
    }
  }
  static bool on(const GameObject* o) { return o->activeSelf() && o->getComponent<Camera>()->enabled(); }
  // The cameras that are on, the main camera as "Main".
  std::set<std::string> camerasOn() const {
    std::set<std::string> out;
    // The main camera counts by its Camera component alone, while the others must also have an
    // active object.
    if (main->getComponent<Camera>()->enabled()) out.insert("Main");
    for (const auto& [name, o] : cams)
      if (on(o)) out.insert(name);
    return out;
  }
};

TEST_F(CameraDirectorTest, EachViewSwitchesTheRightCamerasOnAndOff) {
  using C = CAMERA_TYPES;
  // The field map and the running camera are left alone except where a view names them.
  const std::set<std::string> untouched = {"Main", "FieldViewCamera", "BatsManRunningCamera"};
  // Main and all the scene cameras: what stays on when a view switches nothing off.
  std::set<std::string> every = {"Main"};
  for (const char* name : kSceneCameras) every.insert(name);
  // Both helpers take the set by value, so the base sets stay unchanged from row to row.
  auto with = [](std::set<std::string> s, std::initializer_list<const char*> more) {
    for (const char* m : more) s.insert(m);
    return s;
  };
  auto without = [](std::set<std::string> s, std::initializer_list<const char*> less) {
    for (const char* m : less) s.erase(m);
    return s;
  };
  // The keeper's side matters to the two stumping rows, which differ in nothing else: true expects
  // the RH camera, false the LH one. A new view needs a row with the full set left on, not just
  // the camera it adds.
  const struct {
    CAMERA_TYPES view;
    bool keeperStumpsRight;
    std::set<std::string> on;
  } cases[] = {
      {C::SHOW_ENTIRE_GROUND_VIEW, false, {"Main", "FieldViewCamera", "EntireGroundViewCamera"}},
      {C::SHOW_PITCH, false, {"Main", "FieldViewCamera"}},
      {C::SMOOTH_LOOK_AT_BALL, false, every},
      {C::FOLLOW_BOWLER, false, every},
      {C::SMOOTH_FOLLOW_BALL, false, every},
      {C::JUST_LOOK_AT_BALL, false, every},
      {C::SWITCH_TO_NEAREST_STADIUM_CAMERA, false, untouched},
      {C::SHOW_UMPIRE_DECISION, false, without(every, {"FieldViewCamera", "BatsManRunningCamera"})},
      {C::STEADY, false, every},
      {C::WK_STUMPING_CAMERA, true, with(untouched, {"WK_RH_StumpingCamera"})},
      {C::WK_STUMPING_CAMERA, false, with(untouched, {"WK_LH_StumpingCamera"})},
      {C::DISSAPOINTMENT_Camera, false, without(every, {"Main", "FieldViewCamera", "BatsManRunningCamera"})},
      {C::EXIT_GROUND_CAMERA, false, {"ExitCamera"}},
      {C::BATSMAN_ENTRING_GROUND_CAMERA, false, with(untouched, {"BatsmanEnteringCamera"})},
      {C::TOSS_CAMERA, false, {"FieldViewCamera", "BatsManRunningCamera", "TossCamera"}},
      {C::BOWLER_RETURN_BACK, false, with(untouched, {"BowlerReturnBackCamera"})},
      {C::SHOW_CHEERS_GIRLS, false, with(untouched, {"CheerGirlsCamera"})},
  };
  GameObject* keeperObject = scene->createObject("Keeper");
  WicketKeeper* keeper = keeperObject->addComponent<WicketKeeper>();
  WicketKeeper::setSharedInstance(keeper);
  for (const auto& c : cases) {
    // The order in this loop matters. The reset to SHOW_PITCH switches cameras off itself, so
    // allOn comes after it, and the keeper's side is set before the view that reads it.
    director->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_PITCH);  // a view whose routine guards nothing
    allOn();
    keeper->stumpRightSide = c.keeperStumpsRight;
    director->setCurrentCameraTypeTo(c.view);
    EXPECT_EQ(director->cameraType, c.view);
    // The whole set is compared, so a camera left on by mistake fails the row just as one wrongly
    // switched off does.
    EXPECT_EQ(camerasOn(), c.on) << enumName(c.view);
  }
}

TEST_F(CameraDirectorTest, TheStadiumCameraDoesNotTakeOverFromABallAlreadyTaken) {
  // STEADY stands for the ball being held. The stadium view asked for next must be refused,
  // leaving both the view type and the cameras as they were.
  director->setCurrentCameraTypeTo(CAMERA_TYPES::STEADY);
  allOn();
  director->setCurrentCameraTypeTo(CAMERA_TYPES::SWITCH_TO_NEAREST_STADIUM_CAMERA);
  EXPECT_EQ(director->cameraType, CAMERA_TYPES::STEADY);
  // An accepted switch would have turned this camera off, as the stadium row of the table above
  // shows, so finding it on proves the refusal came before any switching.
  EXPECT_TRUE(on(cams["UmpireDecisionCamera"])) << "nothing was switched off";
}

TEST_F(CameraDirectorTest, TheNearestStadiumPointWinsAndATieKeepsTheFirst) {
  GameObject* ball = scene->createObject("Ball");
  ball->addComponent<BallScript>();
  // The director is given no ball directly, so the test's ball is made the shared instance before
  // the nearest point is asked for.
  BallScript::setSharedInstance(ball->getComponent<BallScript>());
  ball->transform().setPosition({10, 0, 0});
  auto point = [&](const char* name, Vec3 at) {
    GameObject* p = scene->createObject(name);
    p->transform().setPosition(at);
    return p;
  };
  GameObject* west = point("West", {0, 0, 0});
  GameObject* east = point("East", {20, 0, 0});  // as far from the ball as West
  GameObject* far = point("Far", {100, 0, 0});
  // Far stands first so that returning the first entry would fail. With the ball at x 10 the
  // distances are 90, 10 and 10, and West wins the tie by coming before East.
  director->Cameras = {far, west, east};
  EXPECT_EQ(director->GetNearestStadiumCamera(), west);
  // At x 19 the distances are 81, 19 and 1, so East wins although it is last in the list.
  ball->transform().setPosition({19, 0, 0});
  EXPECT_EQ(director->GetNearestStadiumCamera(), east);
  // With no points to choose from the answer is null.
  director->Cameras.clear();
  EXPECT_EQ(director->GetNearestStadiumCamera(), nullptr);
}

}  // namespace
}  // namespace crease
