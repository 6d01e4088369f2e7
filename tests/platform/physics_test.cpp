/*
 * Runs small scenes, built from JSON text, through the physics step and checks what comes out:
 * contact and trigger calls, resting places, velocities, ray hits and load errors. In the fixture
 * tests build() adds an object, steps() advances frames, and ContactLog turns callbacks into
 * strings that are compared afterwards. The physics module, component registry and Time are shared
 * by the whole process, so a loop that builds a fresh scene per case clears the scene first and
 * then resets physics. The last test drives a headless Engine instead, because steps() hands
 * physics a fixed time and takes no account of the time scale.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/engine_modules.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_data.h"
#include "platform/time.h"

namespace crease {
namespace {

// Writes every contact call its object receives, as "enter Tag", "exit Tag", "trigger-enter Tag", ...
class ContactLog : public Component {
 public:
  // Kept in order of arrival. Comparing the whole list also catches stray calls with other text,
  // which count() on one string would miss.
  std::vector<std::string> calls;
  Collision lastEnter;
  // Taken inside the callback, because a moving object has gone on by the time a test looks: a bat
  // at 5 units per second is 2 units from its start after 40 steps of 0.01 s.
  Vec3 positionAtEnter{0};
  void onCollisionEnter(const Collision& c) override {
    calls.push_back("enter " + c.tag());
    // The collision is copied so its contacts can be read after the stepping is over. A later
    // enter overwrites it.
    lastEnter = c;
    positionAtEnter = transform().position();
  }
  void onCollisionExit(const Collision& c) override { calls.push_back("exit " + c.tag()); }
  void onTriggerEnter(Collider& other) override { calls.push_back("trigger-enter " + other.tag()); }
  void onTriggerExit(Collider& other) override { calls.push_back("trigger-exit " + other.tag()); }
  int count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

// Destroys whatever enters its trigger, from inside the handler.
class Destroyer : public Component {
 public:
  void onTriggerEnter(Collider& other) override { Scene::current().destroy(&other.gameObject()); }
};

// Takes the renderer's place in templates while no renderer is registered.
class MeshStandIn : public Component {};

// Moves its object by transform every physics step, as game code moves bats and fielders.
class Mover : public Component {
 public:
  Vec3 perSecond{0};
  // Relies on steps() marking the fixed step, so that the delta is the fixed 0.01 s: 120 per
  // second then gives 1.2 units per step.
  void fixedUpdate() override { transform().translate(perSecond * Time::deltaTime(), true); }
};

// Gives each test its own scene and a reset physics module. GoogleTest constructs the fixture anew
// for each TEST_F but not for each case of a loop inside one, so such loops repeat the clearing by
// hand.
struct PhysicsTest : ::testing::Test {
  Scene scene;
  PhysicsTest() {
    // Component types have to be registered before the first build(), since scene entries name
    // them by these strings.
    registerPhysicsComponents();
    ComponentRegistry::add<ContactLog>("ContactLog");
    ComponentRegistry::add<Mover>("Mover");
    ComponentRegistry::add<Destroyer>("Destroyer");
    modules::resetPhysics();
    Time::reset();
  }
  ~PhysicsTest() override {
    // This body runs before the scene member is destroyed. Without the explicit clear, the objects
    // would be torn down after the physics had already been reset.
    scene.clear();
    modules::resetPhysics();
  }
  // One object from a scene-file entry; returns it by its name.
  GameObject* build(const std::string& entry) {
    const Json j = Json::parse(entry);
    // The entry is wrapped as a scene file with one object. Calls add up, so a test can build the
    // ground first and then a ball above it.
    scene.buildFromJson(Json{{"objects", Json::array({j})}}, "physics_test.json");
    // The lookup goes by name, so objects in one scene need different names to be told apart. An
    // entry without a name makes at() throw.
    return scene.findIncludingInactive(j.at("name").get<std::string>());
  }
  // Steps the way the frame loop does: fixed updates, the physics step, then the end of the frame.
  void steps(int n) {
    // Each pass is one frame with exactly one fixed step, and no real clock is involved. The fixed
    // updates come before the physics step so that the same step sees what a Mover did to its
    // transform.
    for (int i = 0; i < n; ++i) {
      Time::setInFixedStep(true);
      scene.fixedUpdate();
      modules::physicsStep(Time::kFixedDeltaTime);
      Time::setInFixedStep(false);
      scene.endOfFrame();
    }
  }
  // The box is 1 high and centred at y = -0.5, so its top lies at y = 0 and a height in a test
  // reads directly as height above the ground.
  GameObject* ground(float bounciness = 0) {
    return build(R"({"name": "Ground", "tag": "Ground", "position": [0, -0.5, 0], "components": [
      {"type": "BoxCollider", "size": [60, 1, 60], "material": {"bounciness": )" +
                 std::to_string(bounciness) + R"(}}, {"type": "ContactLog"}]})");
  }
};

// A bounce keeps the fraction e of the speed, and height goes with speed squared, so the apex is e
// * e * drop. From 10 units, 0.5 gives 2.5, 0.8 gives 6.4 and 0.6 gives 3.6.
TEST_F(PhysicsTest, ADroppedBallBouncesToTheHeightOfItsRestitutionAndComesToRest) {
  struct Case {
    float bounciness;
    // With "Maximum" the ball's own value wins over the ground's 0, so the ground can stay at its
    // default.
    const char* combine;
  };
  for (const Case c : {Case{0.5f, "Maximum"}, Case{0.8f, "Maximum"}, Case{0.6f, "Average"}}) {
    SCOPED_TRACE(c.bounciness);
    scene.clear();
    modules::resetPhysics();
    // With "Average" the ground shares the ball's bounciness, so both modes meet the same value.
    ground(std::string(c.combine) == "Average" ? c.bounciness : 0);
    const float drop = 10;
    // The centre starts one radius above the drop height, so the ball's lowest point falls exactly
    // 10 units.
    GameObject* ball =
        build(R"({"name": "Ball", "tag": "Ball", "position": [0, )" + std::to_string(drop + 0.35f) +
              R"(, 0], "components": [{"type": "SphereCollider", "radius": 0.35, "material":
                             {"bounciness": )" +
              std::to_string(c.bounciness) + R"(, "bounceCombine": ")" + c.combine +
              R"("}}, {"type": "Rigidbody", "mass": 0.16}]})");
    auto* rb = ball->getComponent<Rigidbody>();
    float lastVy = 0, apex = 0;
    int phase = 0;  // 0 falling, 1 rising after the first bounce, 2 past the apex
    // The step limit ends the loop for a ball that does not bounce; the phase check after it then
    // reports the failure.
    for (int i = 0; i < 600 && phase < 2; ++i) {
      steps(1);
      const float vy = rb->velocity().y;
      // Needs a falling step followed by a rising one. lastVy starts at 0, so the very first step
      // cannot pass for a bounce.
      if (phase == 0 && lastVy < 0 && vy > 0) phase = 1;
      if (phase == 1) {
        // The radius is taken off to measure the underside, the same point the drop height is
        // measured from.
        apex = std::max(apex, ball->transform().position().y - 0.35f);
        if (vy < 0) phase = 2;
      }
      lastVy = vy;
    }
    ASSERT_EQ(phase, 2) << "no bounce";
    const float expected = c.bounciness * c.bounciness * drop;
    // The tolerance is a tenth of the expected height, so it scales with the case: 0.25 for an
    // apex of 2.5, 0.64 for 6.4.
    EXPECT_NEAR(apex, expected, 0.1f * expected);
    // Another 20 seconds let the smaller bounces die out. At rest the centre lies one radius above
    // the ground.
    steps(2000);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
    EXPECT_NEAR(ball->transform().position().y, 0.35f, 0.05f);
  }
}

// The ball covers 1.2 units per step while the box is 0.2 thick, so positions checked once per
// step could fall on either side of it without an overlap. Continuous detection has to find the
// hit in between.
TEST_F(PhysicsTest, AFastBallHitsAThinKinematicBoxOnceAndDoesNotPassThrough) {
  struct Case {
    float boxSpeed;  // along z, by transform every step
    bool onChild;    // the box is a moving child of the kinematic body (a bat in a batsman's hands)
  };
  for (const Case c : {Case{0, false}, Case{-5, false}, Case{5, false}, Case{5, true}}) {
    // Adding 100 for the child case makes its trace read 105, apart from the plain case with the
    // same speed of 5.
    SCOPED_TRACE(c.boxSpeed + (c.onChild ? 100 : 0));
    scene.clear();
    modules::resetPhysics();
    // The text stops inside the components array on purpose. One branch closes it and wraps it as
    // a child of the kinematic body, the other appends a Rigidbody to the same object before
    // closing.
    const std::string batBox = R"({"name": "BatBox", "tag": "Bat", "position": [0, 0, 10], "components": [
      {"type": "BoxCollider", "size": [2, 2, 0.2]}, {"type": "Mover"}, {"type": "ContactLog"})";
    GameObject* bat = nullptr;
    if (c.onChild) {
      build(
          R"({"name": "Batsman", "components": [{"type": "Rigidbody", "isKinematic": true}], "children": [)" +
          batBox + "]}]}");
      bat = scene.find("Batsman/BatBox");
    } else {
      bat = build(batBox + R"(, {"type": "Rigidbody", "isKinematic": true}]})");
    }
    ASSERT_NE(bat, nullptr);
    bat->getComponent<Mover>()->perSecond = Vec3(0, 0, c.boxSpeed);
    GameObject* ball = build(R"({"name": "Ball", "tag": "Ball", "components": [
      {"type": "SphereCollider", "radius": 0.1, "material": {"bounciness": 0.5}},
      {"type": "Rigidbody", "useGravity": false, "collisionDetection": "Continuous", "velocity": [0, 0, 120]},
      {"type": "ContactLog"}]})");
    // 40 steps would carry an unhindered ball 48 units, far past a box that starts 10 away, so a
    // ball that went through would show up behind it.
    steps(40);
    auto* ballLog = ball->getComponent<ContactLog>();
    auto* batLog = bat->getComponent<ContactLog>();
    // The size check keeps front() from being called on an empty vector, which would be undefined
    // behaviour; a missing call fails as a plain mismatch.
    EXPECT_EQ(ballLog->calls.size() > 0 ? ballLog->calls.front() : "", "enter Bat");
    EXPECT_EQ(ballLog->count("enter Bat"), 1);
    EXPECT_EQ(batLog->count("enter Ball"), 1);
    EXPECT_LT(ball->transform().position().z, bat->transform().position().z);
    EXPECT_LT(ball->getComponent<Rigidbody>()->velocity().z, 0) << "the ball bounces back";
    ASSERT_GT(ballLog->lastEnter.contacts.size(), 0u);
    const ContactPoint& contact = ballLog->lastEnter.contacts[0];
    // Seen from the ball, the normal points back along -z, against its flight.
    EXPECT_LT(contact.normal.z, -0.9f) << "away from the box";
    // The near face lies half the thickness, 0.1, before the box's centre. At 5 units per second
    // the box moves 0.05 per step, so the 0.06 tolerance allows for about one step of difference.
    EXPECT_NEAR(contact.point.z, batLog->positionAtEnter.z - 0.1f, 0.06f)
        << "on the box's face where it is now";
    // This is the approach speed before the bounce: 120 against a still box, 115 when the box
    // moves away at 5 and 125 when it comes closer at 5.
    EXPECT_GT(ballLog->lastEnter.relativeVelocity.z, 100);
  }
}

TEST_F(PhysicsTest, ATriggerReportsOneEnterAndOneExitAsABodyPassesThrough) {
  struct Case {
    float speed;
    float thickness;
  };
  // At 120 units per second the ball jumps the thin zone, and ends one step inside the deeper one.
  for (const Case c : {Case{10, 2}, Case{120, 0.2f}, Case{120, 0.8f}}) {
    SCOPED_TRACE(c.speed);
    scene.clear();
    modules::resetPhysics();
    GameObject* zone = build(R"({"name": "Zone", "tag": "Zone", "position": [0, 0, 5], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [3, 3, )" +
                             std::to_string(c.thickness) + R"(]},
      {"type": "ContactLog"}]})");
    GameObject* ball = build(R"({"name": "Ball", "tag": "Ball", "components": [{"type": "SphereCollider",
      "radius": 0.1}, {"type": "Rigidbody", "useGravity": false, "collisionDetection": "Continuous"},
      {"type": "ContactLog"}]})");
    // The speed is set on the body after building, so one JSON text serves all the cases.
    ball->getComponent<Rigidbody>()->setVelocity(Vec3(0, 0, c.speed));
    steps(150);
    // Comparing both whole lists shows that each side hears the pair once, with no repeated enter
    // during the slow passage and no collision call.
    EXPECT_EQ(zone->getComponent<ContactLog>()->calls,
              (std::vector<std::string>{"trigger-enter Ball", "trigger-exit Ball"}));
    EXPECT_EQ(ball->getComponent<ContactLog>()->calls,
              (std::vector<std::string>{"trigger-enter Zone", "trigger-exit Zone"}));
    // 150 steps are 1.5 s, so the ball should be at 15 or 180 units. The tolerance, a hundredth of
    // the speed, is one step of travel.
    EXPECT_NEAR(ball->transform().position().z, c.speed * 1.5f, 0.01f * c.speed)
        << "a trigger does not stop it";
  }
}

TEST_F(PhysicsTest, ABallMovedByItsTransformMeetsWhatLiesOnItsPathWithContinuousDetection) {
  // A delivery's aimed flight: 1.2 units per step by transform. The steps put the 0.2-radius ball at
  // z = 4.8 and 6.0, either side of the obstacle at 5.5, so a ball that is only put there meets nothing.
  const std::string thinZone = R"({"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 0.1]})";
  // This zone spans z = 5.1 to 5.9. The ball at 4.8 reaches 5.0 and misses it, but at 6.0 it
  // reaches back to 5.8 and overlaps, so the exit comes a step after the enter.
  const std::string deepZone = R"({"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 0.8]})";
  // A kinematic box from z = 5.4 to 5.6, which the ball clears on both sides: its edge is at 5.0
  // before the jump and at 5.8 after it.
  const std::string bat = R"({"type": "BoxCollider", "size": [2, 2, 0.2]}, {"type": "Rigidbody",
    "isKinematic": true})";
  const std::vector<std::string> through = {"trigger-enter AccuracyZone", "trigger-exit AccuracyZone"};
  const std::string continuous = R"("collisionDetection": "Continuous")";
  const std::string discrete = R"("collisionDetection": "Discrete")";
  const std::string kinematic = continuous + R"(, "isKinematic": true)";  // a ball on a lob
  struct Case {
    std::string ball;  // its rigidbody's fields
    const char* tag;
    std::string obstacle;  // its components
    // Units moved by transform each step. 12 in one step is expected to count as being put
    // somewhere else, so the zone at 5.5 stays silent although it lies between 0 and 12.
    float perStep;
    std::vector<std::string> heard;  // by the ball
    bool enterAndExitInOneStep;
  };
  const Case cases[] = {
      {continuous, "AccuracyZone", thinZone, 1.2f, through, true},
      {continuous, "AccuracyZone", deepZone, 1.2f, through, false},
      {continuous, "Bat", bat, 1.2f, {"enter Bat"}, false},
      {continuous, "AccuracyZone", thinZone, 12, {}, false},  // a placement, not a move
      {kinematic, "AccuracyZone", thinZone, 1.2f, through, true},
      {discrete, "AccuracyZone", thinZone, 1.2f, {}, false},
      {discrete, "Bat", bat, 1.2f, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ball + " " + c.obstacle + " " + std::to_string(c.perStep));
    scene.clear();
    modules::resetPhysics();
    GameObject* obstacle = build(std::string(R"({"name": "Obstacle", "tag": ")") + c.tag +
                                 R"(", "position": [0, 0, 5.5], "components": [)" + c.obstacle +
                                 R"(, {"type": "ContactLog"}]})");
    GameObject* ball = build(R"({"name": "Ball", "tag": "Ball", "components": [
      {"type": "SphereCollider", "radius": 0.2}, {"type": "Rigidbody", "useGravity": false, )" +
                             c.ball + R"(}, {"type": "Mover"}, {"type": "ContactLog"}]})");
    // Mover multiplies by the step time again, so dividing here gives exactly perStep units: 1.2 /
    // 0.01 is 120 per second.
    ball->getComponent<Mover>()->perSecond = Vec3(0, 0, c.perStep / Time::kFixedDeltaTime);
    auto* log = ball->getComponent<ContactLog>();
    std::vector<size_t> heardBy;  // calls heard by the end of each step
    for (int i = 0; i < 20; ++i) {
      steps(1);
      heardBy.push_back(log->calls.size());
    }
    EXPECT_EQ(log->calls, c.heard);
    // The sizes are compared, not the texts, because the obstacle's calls carry the ball's tag.
    EXPECT_EQ(obstacle->getComponent<ContactLog>()->calls.size(), c.heard.size()) << "both sides hear it";
    if (c.heard.size() == 2) {
      // If some step ended with a total of one call, the enter was heard before the exit's step. A
      // jump from 0 to 2 means both came in the same step.
      const bool enterHeardAlone = std::count(heardBy.begin(), heardBy.end(), 1u) > 0;
      EXPECT_EQ(!enterHeardAlone, c.enterAndExitInOneStep);
    }
    const float z = ball->transform().position().z;
    if (c.heard == std::vector<std::string>{"enter Bat"}) {
      // The Mover pushes 1.2 units further in each of the 20 steps, yet the centre has to stay one
      // radius before the face: 5.4 - 0.2 = 5.2.
      EXPECT_NEAR(z, 5.4f - 0.2f, 0.01f) << "stopped at the bat's face, however far it is pushed";
      const Collision& hit = log->lastEnter;
      ASSERT_FALSE(hit.contacts.empty());
      EXPECT_LT(hit.contacts[0].normal.z, -0.9f);
      EXPECT_NEAR(hit.contacts[0].point.z, 5.4f, 0.02f);
      // The body is given no velocity of its own here. The speed has to come from the move itself,
      // 1.2 units in 0.01 s, which is 120.
      EXPECT_GT(hit.relativeVelocity.z, 100) << "the move counts as the ball's motion";
    } else {
      // An unhindered ball covers 20 steps of 1.2, so 24 units; the 12-unit case goes to 240.
      EXPECT_GT(z, 20) << "nothing holds it up";
    }
  }
}

// Leaving by deactivation, by a disabled collider or by destruction has to end an overlap just as
// moving out does. The ball is kinematic, so it stays at the centre of the zone and nothing else
// can cause the exit.
TEST_F(PhysicsTest, ABodyLeavingTheWorldInsideATriggerSendsTheExit) {
  enum class How { Deactivate, DisableCollider, Destroy };
  for (const How how : {How::Deactivate, How::DisableCollider, How::Destroy}) {
    SCOPED_TRACE(static_cast<int>(how));
    scene.clear();
    modules::resetPhysics();
    GameObject* zone = build(R"({"name": "Zone", "tag": "Zone", "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}, {"type": "ContactLog"}]})");
    GameObject* ball = build(R"({"name": "Ball", "tag": "Ball", "components": [{"type": "SphereCollider",
      "radius": 0.35}, {"type": "Rigidbody", "isKinematic": true}]})");
    steps(3);
    // The log sits on the zone, which outlives the ball in all three cases, so the pointer stays
    // usable after the destroy.
    auto* log = zone->getComponent<ContactLog>();
    ASSERT_EQ(log->calls, std::vector<std::string>{"trigger-enter Ball"});
    if (how == How::Deactivate) ball->setActive(false);
    if (how == How::DisableCollider) ball->getComponent<Collider>()->setEnabled(false);
    if (how == How::Destroy) scene.destroy(ball);
    steps(3);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"trigger-enter Ball", "trigger-exit Ball"}));
    // A destroyed ball cannot come back, and its pointer must not be used below.
    if (how == How::Destroy) continue;
    // Back in the world, still inside: a new enter.
    if (how == How::Deactivate) ball->setActive(true);
    if (how == How::DisableCollider) ball->getComponent<Collider>()->setEnabled(true);
    steps(3);
    EXPECT_EQ(log->calls,
              (std::vector<std::string>{"trigger-enter Ball", "trigger-exit Ball", "trigger-enter Ball"}));
  }
}

// Both balls share a tag and a path, and the zone's Destroyer removes each one on entry. The log
// on the same zone still has to get the enter with the tag, and later an exit for each ball
// although its object is gone.
TEST_F(PhysicsTest, AHandlerMayDestroyTheOtherObjectAndStillHearsItsExit) {
  GameObject* zone = build(R"({"name": "Zone", "tag": "Zone", "position": [0, 0, 3], "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 1]}, {"type": "Destroyer"}, {"type": "ContactLog"}]})");
  for (const char* name : {"Ball1", "Ball2"})
    build(std::string(R"({"name": ")") + name + R"(", "tag": "Ball", "components": [{"type": "SphereCollider",
      "radius": 0.2}, {"type": "Rigidbody", "useGravity": false, "velocity": [0, 0, 20]}]})");
  // At 0.2 units per step the balls need about 12 steps to reach the zone, whose near face is at
  // 2.5, so 30 leave time for the exits.
  steps(30);
  EXPECT_EQ(zone->getComponent<ContactLog>()->calls,
            (std::vector<std::string>{"trigger-enter Ball", "trigger-enter Ball", "trigger-exit Ball",
                                      "trigger-exit Ball"}));
  EXPECT_EQ(scene.findIncludingInactive("Ball1"), nullptr);
  EXPECT_EQ(scene.findIncludingInactive("Ball2"), nullptr);
}

TEST_F(PhysicsTest, ARigidbodyAddedLaterTakesOverItsObjectsColliders) {
  GameObject* crate =
      build(R"({"name": "Crate", "position": [0, 5, 0], "components": [{"type": "BoxCollider"}]})");
  steps(10);
  // Exact equality holds because nothing may write to a static object's transform, not even
  // rounding.
  EXPECT_EQ(crate->transform().position().y, 5) << "static without a body";
  auto* rb = crate->addComponent<Rigidbody>();
  steps(10);
  EXPECT_LT(crate->transform().position().y, 4.9f);
  // The collider existed before the body, so adding the body has to hand it over. Disabling the
  // body below has to release it again, which leaves no attached body.
  EXPECT_EQ(crate->getComponent<Collider>()->attachedRigidbody(), rb);
  rb->setEnabled(false);
  // Read after the body is disabled, so any later change would mean that it still moves.
  const float y = crate->transform().position().y;
  steps(10);
  EXPECT_EQ(crate->transform().position().y, y) << "static again";
  EXPECT_EQ(crate->getComponent<Collider>()->attachedRigidbody(), nullptr);
}

// A figure's zone standing in the turf is not paired with it while nobody listens; a listener that
// comes later, on either side, still hears the zone enter.
TEST_F(PhysicsTest, AnUnheardTriggerPairFormsOnceSomeoneListens) {
  for (const bool onTheZonesSide : {true, false}) {
    SCOPED_TRACE(onTheZonesSide);
    scene.clear();
    modules::resetPhysics();
    // Built by hand and not through ground(), which would add a ContactLog and so a listener from
    // the start.
    GameObject* turf = build(R"({"name": "Turf", "tag": "Ground", "position": [0, -0.5, 0], "components": [
      {"type": "BoxCollider", "size": [60, 1, 60]}]})");
    // The capsule is 2 high around the origin, so its lower half stands in the turf, whose top is
    // at y = 0. The two overlap from the first step.
    GameObject* figure = build(R"({"name": "Figure", "tag": "Zone", "components": [
      {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.5, "height": 2},
      {"type": "Rigidbody", "isKinematic": true}]})");
    steps(5);
    // The listener joins an overlap that already exists. Nothing moves afterwards, so the enter
    // has to come from the listener's arrival alone.
    auto* log = (onTheZonesSide ? figure : turf)->addComponent<ContactLog>();
    steps(5);
    EXPECT_EQ(log->calls,
              (std::vector<std::string>{onTheZonesSide ? "trigger-enter Ground" : "trigger-enter Zone"}));
  }
}

// A static zone is placed again when its transform or one of its ancestors' moves, and only then.
TEST_F(PhysicsTest, AStaticZoneMovedWithItsParentMeetsWhatItIsMovedOnto) {
  // The zone has no position of its own and no body, so it stands at the holder's x = 10, spanning
  // 9 to 11, clear of the post at the origin.
  GameObject* holder = build(R"({"name": "Holder", "position": [10, 0, 0], "children": [
    {"name": "Zone", "tag": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
      {"type": "ContactLog"}]}]})");
  build(R"({"name": "Post", "tag": "Post", "components": [{"type": "SphereCollider", "radius": 0.5},
    {"type": "Rigidbody", "isKinematic": true}]})");
  auto* log = holder->getComponentInChildren<ContactLog>();
  steps(3);
  EXPECT_TRUE(log->calls.empty());
  // Only the parent is moved. The static zone has to notice the change through its ancestor and be
  // placed anew around the post.
  holder->transform().setPosition(Vec3(0));
  steps(3);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"trigger-enter Post"}));
}

// All three colliders overlap at the origin and none has a Rigidbody. The log on each trigger
// covers a trigger with a solid collider and a trigger with another trigger.
TEST_F(PhysicsTest, StaticCollidersNeverReportToEachOther) {
  GameObject* zone = build(R"({"name": "Zone", "tag": "Zone", "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}, {"type": "ContactLog"}]})");
  build(R"({"name": "Post", "tag": "Post", "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]})");
  GameObject* other = build(R"({"name": "Other", "tag": "Other", "components": [
    {"type": "SphereCollider", "isTrigger": true}, {"type": "ContactLog"}]})");
  steps(5);
  EXPECT_TRUE(zone->getComponent<ContactLog>()->calls.empty());
  EXPECT_TRUE(other->getComponent<ContactLog>()->calls.empty());
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheNearestBodyAndItsObjectHearsTheirContacts) {
  ground();
  // The body's only collider sits on a child, 1 unit below and to the side of the body's origin.
  GameObject* body = build(R"({"name": "Fielder", "tag": "Fielder", "position": [0, 5, 0], "components": [
    {"type": "Rigidbody", "freezeRotation": true}, {"type": "ContactLog"}],
    "children": [{"name": "Foot", "tag": "Foot", "position": [1, -1, 0], "scale": [1, 2, 1], "components": [
      {"type": "BoxCollider", "size": [1, 1, 1]}]}]})");
  steps(300);
  // The foot's centre is 1 below the body and half its scaled height is another 1, so the body
  // comes to rest with its origin at y = 2.
  EXPECT_NEAR(body->transform().position().y, 2, 0.05f) << "rests on the child's box, 2 high by its scale";
  EXPECT_NEAR(body->transform().position().x, 0, 0.01f);
  EXPECT_EQ(body->getComponent<ContactLog>()->count("enter Ground"), 1);
  // The ground hears the tag of the collider that touched it, "Foot", not the tag "Fielder" of the
  // body that carries it.
  EXPECT_EQ(scene.find("Ground")->getComponent<ContactLog>()->count("enter Foot"), 1);
  Collider* foot = scene.find("Foot")->getComponent<Collider>();
  EXPECT_EQ(foot->attachedRigidbody(), body->getComponent<Rigidbody>());
}

TEST_F(PhysicsTest, TeleportingADynamicBodyIsTakenOverAndAKinematicOneFollowsItsTransform) {
  ground();
  GameObject* ball = build(R"({"name": "Ball", "tag": "Ball", "position": [0, 3, 0], "components": [
    {"type": "SphereCollider", "radius": 0.35}, {"type": "Rigidbody"}]})");
  steps(10);
  // A transform written by game code has to win over the position physics holds. One step later x
  // and z are unchanged, and y has dropped a little from 8 because the ball goes on falling from
  // there.
  ball->transform().setPosition(Vec3(5, 8, -3));
  steps(1);
  EXPECT_NEAR(ball->transform().position().x, 5, 1e-4f);
  EXPECT_NEAR(ball->transform().position().z, -3, 1e-4f);
  EXPECT_LT(ball->transform().position().y, 8);
  EXPECT_GT(ball->transform().position().y, 7);

  // Switching to kinematic stops the ball; it then stays where game code puts it.
  auto* rb = ball->getComponent<Rigidbody>();
  rb->setKinematic(true);
  ball->transform().setPosition(Vec3(1, 4, 1));
  steps(20);
  EXPECT_EQ(ball->transform().position(), Vec3(1, 4, 1));
  rb->setKinematic(false);
  steps(1);
  // One step of gravity from rest gives a small downward speed; the bound of -1 rules out a large
  // leftover from the fall before the switch.
  EXPECT_LT(rb->velocity().y, 0);
  EXPECT_GT(rb->velocity().y, -1) << "starts again from rest";
}

// Force and Acceleration are multiplied by the 0.01 s step, Force and Impulse are divided by the
// mass of 2. An input of 10 so gives 0.05, 0.1, 5 and 10 in the order of the cases.
TEST_F(PhysicsTest, ForceModesChangeTheVelocityByTheirRules) {
  struct Case {
    ForceMode mode;
    float expectedVx;  // after one step, mass 2, input 10 along x
  };
  const float dt = Time::kFixedDeltaTime;
  for (const Case c : {Case{ForceMode::Force, 10 / 2.0f * dt}, Case{ForceMode::Acceleration, 10 * dt},
                       Case{ForceMode::Impulse, 10 / 2.0f}, Case{ForceMode::VelocityChange, 10}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    scene.clear();
    modules::resetPhysics();
    GameObject* o = build(R"({"name": "Box", "components": [{"type": "BoxCollider"},
      {"type": "Rigidbody", "mass": 2, "useGravity": false}]})");
    auto* rb = o->getComponent<Rigidbody>();
    steps(1);
    rb->addForce(Vec3(10, 0, 0), c.mode);
    steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedVx, 1e-4f);
    // A second step without a new addForce() must leave the speed as it is. If the force were
    // kept, the Force case would go from 0.05 to 0.1.
    steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedVx, 1e-4f) << "a force acts for one step only";
  }
}

TEST_F(PhysicsTest, ARayHitsOnlyTheLayersOfItsMaskAndSkipsTriggersUnlessAsked) {
  build(R"({"name": "Near", "layer": 3, "position": [0, 0, 5], "components": [{"type": "BoxCollider"}]})");
  build(R"({"name": "Far", "layer": 9, "position": [0, 0, 10], "components": [{"type": "BoxCollider"}]})");
  build(R"({"name": "Zone", "layer": 9, "position": [0, 0, 2], "components": [
    {"type": "BoxCollider", "isTrigger": true}]})");
  struct Case {
    // One bit per layer: 1u << 9 lets the ray meet objects on layer 9 only.
    uint32_t mask;
    QueryTriggers triggers;
    const char* hit;  // nullptr: nothing
    float distance;
  };
  // Distances run to the near face of a box 1 unit wide, so a centre at z = 5 gives 4.5. The Zone
  // is nearest of all, so the cases that ignore triggers show that the ray passes on through it.
  const Case cases[] = {
      {Physics::kAllLayers, QueryTriggers::Ignore, "Near", 4.5f},
      {1u << 9, QueryTriggers::Ignore, "Far", 9.5f},
      {1u << 3, QueryTriggers::Ignore, "Near", 4.5f},
      {1u << 9, QueryTriggers::Collide, "Zone", 1.5f},
      {1u << 7, QueryTriggers::Collide, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    RaycastHit hit;
    // No step runs between build() and the ray, so colliders have to be found as soon as they are
    // built.
    const bool any = Physics::raycast(Vec3(0), Vec3(0, 0, 1), 100, c.mask, &hit, c.triggers);
    ASSERT_EQ(any, c.hit != nullptr);
    if (!any) continue;
    EXPECT_EQ(hit.gameObject()->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  }
  // The nearest solid face is at 4.5, beyond the reach of 4. The trigger at 1.5 is within reach,
  // so this also checks that triggers are skipped by default.
  EXPECT_FALSE(Physics::raycast(Vec3(0), Vec3(0, 0, 1), 4, Physics::kAllLayers)) << "too short";
  const auto all =
      Physics::raycastAll(Vec3(0), Vec3(0, 0, 1), 100, Physics::kAllLayers, QueryTriggers::Collide);
  // The hits are expected in order of distance, with the nearest first.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject()->name(), "Zone");
  EXPECT_EQ(all[2].gameObject()->name(), "Far");
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
  Physics::ignoreLayerCollision(8, 10);
  build(R"({"name": "Ground", "layer": 10, "position": [0, -0.5, 0], "components": [
    {"type": "BoxCollider", "size": [20, 1, 20]}]})");
  GameObject* ball = build(R"({"name": "Ball", "layer": 8, "position": [0, 1, 0], "components": [
    {"type": "SphereCollider", "radius": 0.35}, {"type": "Rigidbody"}]})");
  steps(100);
  EXPECT_LT(ball->transform().position().y, -5);
  // Passing false makes the pair of layers collide again.
  Physics::ignoreLayerCollision(8, 10, false);
  ball->transform().setPosition(Vec3(0, 1, 0));
  // The speed of the first fall is wiped, so the second drop starts from rest like the first.
  ball->getComponent<Rigidbody>()->setVelocity(Vec3(0));
  steps(100);
  EXPECT_NEAR(ball->transform().position().y, 0.35f, 0.05f);
}

TEST_F(PhysicsTest, TheStumpsTemplateStopsAFastBallWithItsThinStumps) {
  // The roots are shared by the process. They are put back right after the template is loaded and
  // before the first ASSERT, whose early return would otherwise leave them changed for later
  // tests.
  const auto savedRoots = Resources::roots();
  Resources::setRoots({std::filesystem::path(CREASE_BINARY_DIR) / "data"});
  if (!ComponentRegistry::has("MeshRenderer")) ComponentRegistry::add<MeshStandIn>("MeshRenderer");
  GameObject* stumps = scene.instantiate("Prefabs/Stumps", Vec3(0, 0, 29.5f), Quat(1, 0, 0, 0));
  Resources::setRoots(savedRoots);
  ASSERT_NE(stumps, nullptr);
  EXPECT_EQ(stumps->getComponentsInChildren<Collider>().size(), 5u);
  // Aimed at the middle stump, 120 units per second.
  GameObject* ball = build(R"({"name": "Ball", "tag": "Ball", "position": [0, 1, 0], "components": [
    {"type": "SphereCollider", "radius": 0.1}, {"type": "Rigidbody", "useGravity": false,
     "collisionDetection": "Continuous", "velocity": [0, 0, 120]}, {"type": "ContactLog"}]})");
  // The ball needs about 25 steps to reach z = 29.5 and would be at 48 after 40, so a miss ends
  // well behind the stumps.
  steps(40);
  EXPECT_EQ(ball->getComponent<ContactLog>()->count("enter Stumps"), 1);
  EXPECT_LT(ball->transform().position().z, 29.5f);
}

TEST_F(PhysicsTest, BadComponentDataIsRejectedNamingTheField) {
  struct Case {
    const char* component;
    // Text the error message has to contain: the field at fault, or the missing file's name in the
    // last case.
    const char* mentions;
  };
  const Case cases[] = {
      {R"({"type": "Rigidbody", "mass": 0})", "mass"},
      {R"({"type": "Rigidbody", "constraints": ["FreezeEverything"]})", "constraints"},
      {R"({"type": "Rigidbody", "collisionDetection": "Sometimes"})", "collisionDetection"},
      {R"({"type": "SphereCollider", "radius": -1})", "radius"},
      {R"({"type": "CapsuleCollider", "direction": 3})", "direction"},
      {R"({"type": "BoxCollider", "material": {"bounciness": 2}})", "bounciness"},
      {R"({"type": "BoxCollider", "material": {"frictionCombine": "Sum"}})", "frictionCombine"},
      {R"({"type": "BoxCollider", "material": "PhysicMaterials/Missing"})", "Missing"},
  };
  for (const Case& c : cases) {
    try {
      build(std::string(R"({"name": "Bad", "components": [)") + c.component + "]}");
      // Reached only when build() returns normally, so data that is wrongly accepted fails the
      // test while the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.component;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

TEST(PhysicsLoopTest, TimeScaleZeroFreezesTheBall) {
  // The engine gets an empty data folder of its own; the scene is built from text below.
  const auto dir = std::filesystem::temp_directory_path() / "crease_physics_loop_test";
  std::filesystem::create_directories(dir);
  RunOptions options;
  options.headless = true;
  options.dataDir = dir.string();
  GameDefinition game;
  game.registerComponents = registerPhysicsComponents;
  Engine engine(options, game);
  std::string error;
  ASSERT_TRUE(engine.start(&error)) << error;
  engine.scene().buildFromJson(Json::parse(R"({"objects": [{"name": "Ball", "position": [0, 10, 0],
    "components": [{"type": "SphereCollider", "radius": 0.35},
                   {"type": "Rigidbody", "velocity": [3, 0, 20]}]}]})"),
                               "loop_test.json");
  GameObject* ball = engine.scene().find("Ball");
  ASSERT_NE(ball, nullptr);
  // A few frames first, so that the ball is already moving when time is stopped.
  for (int i = 0; i < 5; ++i) engine.runFrame();
  Time::setTimeScale(0);
  // Position and velocity are both compared exactly later: a frozen ball must neither move nor
  // gather speed from gravity.
  const Vec3 held = ball->transform().position();
  const Vec3 velocity = ball->getComponent<Rigidbody>()->velocity();
  for (int i = 0; i < 30; ++i) engine.runFrame();
  EXPECT_EQ(ball->transform().position(), held);
  EXPECT_EQ(ball->getComponent<Rigidbody>()->velocity(), velocity);
  Time::setTimeScale(1);
  for (int i = 0; i < 6; ++i) engine.runFrame();
  // Six frames are taken as about 0.1 s, so at 20 units per second the ball moves on by about 2.
  // The 0.5 margin is two and a half fixed steps of 0.2, for frames that do not line up with
  // steps.
  EXPECT_NEAR(ball->transform().position().z - held.z, velocity.z * 0.1f, 0.5f);
  engine.shutdown();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace crease
