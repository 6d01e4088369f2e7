/*
 * Follows the clip player from parsing a clip to the pose it leaves on an object. Most clips are
 * built in memory and slide or hold the root along x, so the position read back tells the clip's
 * time or its blend weight directly. Time moves only by the steps handed to modules::animate(),
 * which keeps the results independent of the machine's speed. The last two tests load clips from
 * disk instead, and put back the resource roots they replace.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/anim/anim_module.h"
#include "platform/anim/animation.h"
#include "platform/engine_modules.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_data.h"
#include "platform/time.h"

namespace crease {
namespace {

// Sits on the same object as the player and keeps the event names in the order they arrive, so a
// test can check order as well as number.
class EventLog : public Component {
 public:
  std::vector<std::string> calls;
  void onAnimationEvent(const std::string& function) override { calls.push_back(function); }
};

// A clip whose root slides along x from 0 to `to` over one second, with the given wrap mode and events.
std::shared_ptr<AnimationClip> slide(const std::string& name, const char* wrap, float to = 10,
                                     const Json& events = Json::array()) {
  // With the default `to`, x is ten times the normalised time: a quarter of the way through, the
  // root stands at 2.5.
  const Json doc = {{"length", 1.0},
                    {"wrapMode", wrap},
                    {"curves", {{{"path", ""},
                                 {"property", "localPosition"},
                                 {"interpolation", "linear"},
                                 {"keys", {{{"time", 0}, {"value", {0, 0, 0}}}, {{"time", 1}, {"value", {to, 0, 0}}}}}}}},
                    {"events", events}};
  // The file name given here is only a label for a hand-built document; a rejected clip names it
  // in its error.
  return AnimationClip::parse(doc, "test.json", name);
}

// A looping clip that holds the root at x.
std::shared_ptr<AnimationClip> hold(const std::string& name, float x) {
  // A single key holds its value for the whole clip. Between one clip held at 0 and another at 10,
  // x is therefore ten times the second one's weight.
  const Json doc = {{"length", 1.0},
                    {"wrapMode", "Loop"},
                    {"curves", {{{"property", "localPosition"}, {"keys", {{{"time", 0}, {"value", {x, 0, 0}}}}}}}}};
  return AnimationClip::parse(doc, "test.json", name);
}

// The raw pointers refer to objects that the scene owns, so they are valid only until the scene is
// cleared or destroyed.
struct AnimTest : ::testing::Test {
  Scene scene;
  GameObject* figure = nullptr;
  Animation* anim = nullptr;
  EventLog* log = nullptr;

  void SetUp() override {
    modules::resetAnimation();
    registerAnimComponents();
    figure = scene.createObject("Figure");
    anim = figure->addComponent<Animation>();
    log = figure->addComponent<EventLog>();
  }
  void TearDown() override {
    modules::resetAnimation();
    // Time is shared by the whole process; a time scale left at 0 by one test would freeze the
    // clocks of those after it.
    Time::reset();
  }
  // Animates for exactly `seconds`, cutting the last step to what is left: run(0.25f, 0.1f) makes
  // steps of 0.1, 0.1 and 0.05. The small margin in the loop's condition keeps rounding from
  // adding one more, almost empty step.
  void run(float seconds, float step = 1.0f / 60) {
    for (float t = 0; t < seconds - 1e-6f; t += step) modules::animate(std::min(step, seconds - t));
  }
  float x() const { return figure->transform().localPosition().x; }
};

TEST_F(AnimTest, SamplingAtANormalisedTimeGivesTheInterpolatedPose) {
  GameObject* arm = scene.createObject("Arm", &figure->transform());
  scene.createObject("Hand", &arm->transform());
  // "up" takes over "down" and changes only the arm; the hand's last position is written in the
  // key itself, over what the pose says.
  const Json doc = Json::parse(R"({
    "length": 2, "interpolation": "linear", "bones": {"Hand": "Arm/Hand"},
    "poses": {"down": {"Arm": {"rotation": [0, 0, 0]}, "Hand": {"position": [0, -1, 0]}},
              "up": {"from": "down", "Arm": {"rotation": [0, 90, 0]}}},
    "keys": [{"time": 0, "pose": "down"}, {"time": 1, "pose": "up", "Hand": {"position": [0, -3, 0]}}]})");
  anim->addClip(AnimationClip::parse(doc, "test.json", "raise"), "raise");
  ASSERT_TRUE(anim->play("raise"));
  // The key times here are fractions of the clip's length, so 0.25 means 0.5 s of 2 and also a
  // quarter of the way between the keys: the yaw is 90 * 0.25 = 22.5 degrees and the hand's y is
  // -1 - 2 * 0.25 = -1.5.
  anim->state("raise")->setNormalizedTime(0.25f);
  // Applies the pose at the written time without letting any time pass.
  anim->sample();
  EXPECT_NEAR(anim->state("raise")->time(), 0.5f, 1e-6f);
  const Quat yaw = arm->transform().localRotation();
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1; the
  // absolute value accepts both.
  EXPECT_NEAR(std::abs(glm::dot(yaw, eulerToQuat({0, 22.5f, 0}))), 1.0f, 1e-5f);
  EXPECT_NEAR(scene.find("Figure/Arm/Hand")->transform().localPosition().y, -1.5f, 1e-5f);

  // A smooth curve passes through its keys and eases between them.
  const Json smooth = Json::parse(R"({"length": 1, "curves": [{"property": "localPosition", "keys": [
    {"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [4, 0, 0]}, {"time": 1, "value": [0, 0, 0]}]}]})");
  const auto clip = AnimationClip::parse(smooth, "test.json", "bump");
  const ClipCurve& c = clip->curves().at(0);
  EXPECT_FLOAT_EQ(c.evaluate(0.5f).x, 4.0f);
  // The straight line from 0 to 4 over half a second would be at 4 * 0.125 / 0.5 = 1.
  EXPECT_LT(c.evaluate(0.125f).x, 1.0f);  // eases out of the start, below the straight line
  EXPECT_NEAR(c.evaluate(0.125f).x, c.evaluate(0.875f).x, 1e-5f);
}

TEST_F(AnimTest, WrapModesDecideWhatHappensAtTheEnd) {
  struct Case {
    const char* wrap;
    float speed, seconds;
    bool playing;
    float normalized, x;
  };
  // After 1.25 s a loop has wrapped to 0.25, while a ping-pong has turned at 1 and come back to 2
  // - 1.25 = 0.75. Speed multiplies the time: 0.25 s at speed 2 is 0.5. ClampForever stays at its
  // end and still counts as playing, unlike Once.
  const Case cases[] = {
      {"Loop", 1, 1.25f, true, 0.25f, 2.5f},
      {"Once", 1, 1.25f, false, 0.0f, 10.0f},  // stops, rewound, holding its last pose
      {"ClampForever", 1, 1.25f, true, 1.0f, 10.0f},
      {"PingPong", 1, 1.25f, true, 0.75f, 7.5f},
      {"Loop", 2, 0.25f, true, 0.5f, 5.0f},
      {"Once", 0.5f, 1.0f, true, 0.5f, 5.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.wrap) + " speed " + std::to_string(c.speed));
    anim->addClip(slide("s", c.wrap), "s");
    // The previous case left the figure wherever its clip ended, so it is put back before the next
    // one.
    figure->transform().setLocalPosition({0, 0, 0});
    ASSERT_TRUE(anim->play("s"));
    anim->state("s")->setSpeed(c.speed);
    run(c.seconds, 0.05f);
    EXPECT_EQ(anim->isPlaying("s"), c.playing);
    EXPECT_EQ(anim->isPlaying(), c.playing);
    EXPECT_NEAR(anim->state("s")->normalizedTime(), c.normalized, 1e-4f);
    EXPECT_NEAR(x(), c.x, 1e-3f);
    // The name "s" is used again by the next case, so the clip goes first; the count of 0 after
    // the loop confirms that each one went.
    anim->removeClip("s");
  }
  EXPECT_EQ(anim->getClipCount(), 0);
}

TEST_F(AnimTest, TimeScaleZeroFreezesClips) {
  anim->addClip(slide("s", "Loop"), "s");
  anim->play("s");
  Time::reset();
  Time::beginFrame(0.5f);
  // The step comes from Time and not from run(), because the time scale acts on Time::deltaTime()
  // and animate() simply takes the step it is given.
  modules::animate(Time::deltaTime());
  EXPECT_NEAR(x(), 5.0f, 1e-4f);
  Time::setTimeScale(0);
  for (int i = 0; i < 10; ++i) {
    Time::beginFrame(0.1f);
    modules::animate(Time::deltaTime());
  }
  EXPECT_NEAR(anim->state("s")->normalizedTime(), 0.5f, 1e-6f);
  EXPECT_NEAR(x(), 5.0f, 1e-4f);
}

TEST_F(AnimTest, CrossFadeMovesTheWeightsLinearly) {
  anim->addClip(hold("a", 0), "a");
  anim->addClip(hold("b", 10), "b");
  anim->play("a");
  ASSERT_TRUE(anim->crossFade("b", 0.4f));
  // Half of the 0.4 s fade: both weights are 0.5, and x is 0 * 0.5 + 10 * 0.5 = 5.
  run(0.2f, 0.05f);
  EXPECT_NEAR(anim->state("a")->weight(), 0.5f, 1e-4f);
  EXPECT_NEAR(anim->state("b")->weight(), 0.5f, 1e-4f);
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
  // At 0.45 s the fade is over, and the clip faded out has to be stopped, not left running with no
  // weight.
  run(0.25f, 0.05f);
  EXPECT_FALSE(anim->isPlaying("a"));
  EXPECT_NEAR(anim->state("b")->weight(), 1.0f, 1e-6f);
  EXPECT_NEAR(x(), 10.0f, 1e-4f);

  // From a stopped player the clip fades in from the pose the object was left in.
  anim->stop();
  EXPECT_FALSE(anim->isPlaying());
  figure->transform().setLocalPosition({2, 0, 0});
  anim->crossFade("a", 1.0f);
  // Half of the fade again: the pose left at 2 and the clip at 0 share the weight, giving 2 * 0.5
  // + 0 * 0.5 = 1.
  run(0.5f, 0.5f);
  EXPECT_NEAR(anim->state("a")->weight(), 0.5f, 1e-4f);
  EXPECT_NEAR(x(), 1.0f, 1e-3f);
  // An unknown clip name is reported by the return value.
  EXPECT_FALSE(anim->crossFade("nope", 0.2f));
}

TEST_F(AnimTest, AQueuedCrossFadeStartsWhenTheCurrentClipEnds) {
  anim->addClip(slide("swing", "Once"), "swing");
  anim->addClip(hold("idle", 0), "idle");
  anim->play("swing");
  ASSERT_TRUE(anim->crossFadeQueued("idle", 0.2f));
  // The swing lasts 1 s, so at 0.9 s the queued clip must still be waiting.
  run(0.9f, 0.1f);
  EXPECT_TRUE(anim->isPlaying("swing"));
  EXPECT_FALSE(anim->isPlaying("idle"));
  run(0.2f, 0.1f);
  EXPECT_FALSE(anim->isPlaying("swing"));
  EXPECT_TRUE(anim->isPlaying("idle"));
  // The idle clip is playing, but none of the 1.1 s has counted towards its own time.
  EXPECT_NEAR(anim->state("idle")->normalizedTime(), 0.0f, 1e-6f);

  // With nothing playing it starts at once; a play drops what was queued.
  anim->stop();
  anim->crossFadeQueued("swing", 0.1f);
  EXPECT_TRUE(anim->isPlaying("swing"));
  anim->crossFadeQueued("idle", 0.1f);
  anim->play("swing");
  // This outlasts the one-second swing; had the idle clip stayed queued, it would now be looping
  // and isPlaying() would be true.
  run(1.5f, 0.1f);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimTest, EventsFireOnceWhenPlaybackCrossesThem) {
  // The events are listed out of order on purpose: they have to fire by time, including one right
  // at the start and one at the very end, where the clip stops.
  const Json events = {{{"time", 0.5}, {"function", "ReleaseBall"}}, {{"time", 1.0}, {"function", "End"}},
                       {{"time", 0.0}, {"function", "Begin"}}};
  anim->addClip(slide("once", "Once", 10, events), "once");
  anim->play("once");
  run(1.5f, 0.1f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Begin", "ReleaseBall", "End"}));

  // Once per loop, also when a long frame crosses several loops.
  log->calls.clear();
  anim->addClip(slide("loop", "Loop", 10, Json::array({{{"time", 0.5}, {"function", "Step"}}})), "loop");
  anim->play("loop");
  run(3.0f, 0.1f);
  EXPECT_EQ(log->calls.size(), 3u);
  // One frame of 2 s passes the event at 0.5 twice, so the count goes from 3 to 5.
  modules::animate(2.0f);
  EXPECT_EQ(log->calls.size(), 5u);

  // A written time jumps over events; playing on from there fires the next one.
  log->calls.clear();
  anim->play("once");
  // Neither the event at 0 nor the one at 0.5 may fire for the jump. The next step reaches only
  // 0.8, and it takes the run after it to pass the end.
  anim->state("once")->setNormalizedTime(0.7f);
  modules::animate(0.1f);
  EXPECT_TRUE(log->calls.empty());
  run(0.3f, 0.1f);
  EXPECT_EQ(log->calls, std::vector<std::string>{"End"});
}

TEST_F(AnimTest, AMalformedClipIsRejectedNamingTheField) {
  struct Case {
    const char* doc;
    const char* field;
  };
  // Each document breaks one rule: a needed field absent, a value out of range or of the wrong
  // shape, key times that run backwards, or a misspelt field, which must not be ignored silently.
  // The last has two poses built on each other, which has to end in an error and not in endless
  // recursion.
  const Case cases[] = {
      {R"({"wrapMode": "Once"})", "length"},
      {R"({"length": -1})", "length"},
      {R"({"length": 1, "wrapMode": "Sometimes"})", "wrapMode"},
      {R"({"length": 1, "lenght": 2})", "lenght"},
      {R"({"length": 1, "keys": [{"time": 0, "pose": "missing"}]})", "keys[0].pose"},
      {R"({"length": 1, "poses": {"a": {"Arm": {"rotation": [1, 2]}}}, "keys": [{"time": 0, "pose": "a"}]})",
       "poses.a.Arm.rotation"},
      {R"({"length": 1, "keys": [{"time": 0.5, "Arm": {"position": [0, 0, 0]}}, {"time": 0.2}]})", "keys[1].time"},
      {R"({"length": 1, "keys": [{"time": 1.5}]})", "keys[0].time"},
      {R"({"length": 1, "curves": [{"property": "colour", "keys": [{"time": 0, "value": [0, 0, 0]}]}]})",
       "curves[0].property"},
      {R"({"length": 1, "curves": [{"property": "localScale", "keys": [{"time": 0, "value": 2}]}]})",
       "curves[0].keys[0].value"},
      {R"({"length": 1, "events": [{"time": 0.5}]})", "events[0].function"},
      {R"({"length": 1, "poses": {"a": {"from": "b"}, "b": {"from": "a"}}, "keys": [{"time": 0, "pose": "a"}]})",
       "from"},
  };
  for (const auto& c : cases) {
    // Only DataError is caught, so any other exception fails the test, as does a parse that
    // returns.
    try {
      AnimationClip::parse(Json::parse(c.doc), "clips/bad.json", "bad");
      ADD_FAILURE() << "accepted " << c.doc;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
      // The message must name the file as well as the field, since many clips are loaded together.
      EXPECT_NE(std::string(e.what()).find("clips/bad.json"), std::string::npos) << e.what();
    }
  }
}

TEST_F(AnimTest, ClipFilesLoadAsResourcesAndPlayFromSceneData) {
  // The process id keeps test runs that go on at the same time out of each other's directory.
  const auto root = std::filesystem::temp_directory_path() / ("crease_anim_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "clips");
  std::ofstream(root / "clips/wave.json") << R"({"length": 1, "wrapMode": "Loop", "curves": [{"property": "localPosition", "interpolation": "linear",
            "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [10, 0, 0]}]}]})";
  std::ofstream(root / "clips/broken.json") << R"({"length": "long"})";
  const auto savedRoots = Resources::roots();
  Resources::setRoots({root});
  // Clips already loaded from the old roots must not answer for the new ones.
  Resources::clear();

  auto wave = Resources::load<AnimationClip>("clips/wave");
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->name(), "wave");
  // Where parse() throws, loading through Resources gives null, so one bad file need not stop the
  // rest.
  EXPECT_EQ(Resources::load<AnimationClip>("clips/broken"), nullptr);

  scene.buildFromJson(Json::parse(R"({"objects": [{"name": "Cam", "components": [
      {"type": "Animation", "clips": ["clips/wave", "clips/broken"], "playAutomatically": "clips/wave"}]}]})"),
                      "test.json");
  GameObject* cam = scene.find("Cam");
  auto* player = cam->getComponent<Animation>();
  ASSERT_NE(player, nullptr);
  // The broken clip is left out and the good one still plays, under its file's name "wave" and not
  // its path.
  EXPECT_EQ(player->getClipCount(), 1);
  EXPECT_TRUE(player->isPlaying("wave"));
  run(0.5f, 0.25f);
  EXPECT_NEAR(cam->transform().localPosition().x, 5.0f, 1e-4f);

  // An inactive object is not animated; enabled again, it plays its default clip from the start.
  cam->setActive(false);
  run(0.25f, 0.25f);
  EXPECT_NEAR(cam->transform().localPosition().x, 5.0f, 1e-4f);
  cam->setActive(true);
  modules::animate(0.1f);
  // 0.1 s from the start gives 10 * 0.1 = 1; carrying on from where it was switched off would have
  // given 6.
  EXPECT_NEAR(cam->transform().localPosition().x, 1.0f, 1e-4f);

  scene.clear();
  // The cache holds clips from the directory about to be deleted, so it is emptied and the old
  // roots return before that.
  Resources::clear();
  Resources::setRoots(savedRoots);
  std::filesystem::remove_all(root);
}


// Figures are data: every shipped clip must load, and every bone a figure's clips name must be on it.
TEST(AnimContent, EveryFigureClipLoadsAndFindsItsBones) {
  struct PartStandIn : Component {};  // the figures' parts and the game's components need only exist here
  for (const char* type : {"MeshRenderer", "FigureLook", "Toss_Coin", "FadeIN"})
    if (!ComponentRegistry::has(type)) ComponentRegistry::add<PartStandIn>(type);
  registerAnimComponents();
  const std::filesystem::path data = std::filesystem::path(CREASE_BINARY_DIR) / "data";
  const auto savedRoots = Resources::roots();
  Resources::setRoots({data});

  int clips = 0;
  for (const auto& f : std::filesystem::directory_iterator(data / "clips")) {
    if (f.path().extension() != ".json") continue;
    EXPECT_NE(Resources::load<AnimationClip>("clips/" + f.path().stem().string()), nullptr) << f.path().filename();
    ++clips;
  }
  // A lower bound, so that an empty data directory cannot pass by giving the loop nothing to
  // check.
  EXPECT_GE(clips, 40);

  Scene scene;
  int figures = 0;
  for (const char* folder : {"Prefabs/Figures", "Toss"}) {
    for (const auto& f : std::filesystem::directory_iterator(data / folder)) {
      if (f.path().extension() != ".json") continue;
      const std::string path = std::string(folder) + "/" + f.path().stem().string();
      GameObject* figure = scene.instantiate(path, Vec3(0), Quat(1, 0, 0, 0));
      ASSERT_NE(figure, nullptr) << path;
      ++figures;
      // A figure may carry players on its child objects too, and a curve's path starts at its own
      // player's object. The bone is therefore looked up from there, an empty path meaning that
      // object itself.
      for (Animation* player : figure->getComponentsInChildren<Animation>()) {
        for (const AnimationState* st : player->states())
          for (const ClipCurve& c : st->clip().curves())
            EXPECT_TRUE(c.path.empty() || player->transform().find(c.path))
                << path << ": clip " << st->name() << " names the missing bone " << c.path;
      }
    }
  }
  EXPECT_GE(figures, 11);
  scene.clear();
  Resources::clear();
  Resources::setRoots(savedRoots);
}

}  // namespace
}  // namespace crease
