/*
 * Checks how a scene builds objects from JSON, runs their components through a frame and lets them
 * go. Probe components write each call they get to a log shared through g_log, so most tests
 * compare that log with the exact order expected. The tests play the frame loop themselves:
 * update, lateUpdate where it matters, then endOfFrame, which is when objects marked by destroy
 * really go. Lookups are checked on both sides of that point, and a last test covers the transform
 * arithmetic with no probes at all.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/scene.h"
#include "platform/scene_data.h"

namespace crease {
namespace {

// Probes are made by the scene or the registry, which have no log to hand them, so they reach it
// through this pointer. It is set by SceneTest::SetUp; a Probe used outside that fixture would
// write through null or to a log that is gone.
std::vector<std::string>* g_log = nullptr;

class Probe : public Component {
 public:
  std::string label = "probe";
  // The current label is the fallback, so an entry without the field keeps "probe".
  void configure(const Json& j) override { label = data::getString(j, "label", label); }
  void awake() override { g_log->push_back(label + ":awake"); }
  void start() override { g_log->push_back(label + ":start"); }
  void update() override { g_log->push_back(label + ":update"); }
  void onDestroy() override { g_log->push_back(label + ":destroy"); }
};

struct SceneTest : ::testing::Test {
  // Declared before the scene and therefore destroyed after it, so a probe that logs while the
  // scene is torn down still has a vector to write to.
  std::vector<std::string> log;
  Scene scene;
  void SetUp() override {
    g_log = &log;
    ComponentRegistry::add<Probe>("Probe");
  }
};

TEST_F(SceneTest, DataBuildsTheTreeAndAwakesAfterEverythingExists) {
  const Json doc = Json::parse(R"({"objects": [
    {"name": "Root", "tag": "Ground", "position": [1, 2, 3], "components": [{"type": "Probe", "label": "a"}],
     "children": [{"name": "Kid", "position": [0, 1, 0], "components": [{"type": "Probe", "label": "b"}]}]}]})");
  scene.buildFromJson(doc, "test.json");
  // Building alone awakes the components, parent before child; start waits for the first update.
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "b:awake"}));
  GameObject* kid = scene.find("Root/Kid");
  ASSERT_NE(kid, nullptr);
  // Root has no rotation or scale of its own here, so the world position is a plain sum: (1, 2, 3)
  // + (0, 1, 0) = (1, 3, 3).
  EXPECT_EQ(kid->transform().position(), Vec3(1, 3, 3));
  EXPECT_EQ(scene.findWithTag("Ground")->name(), "Root");
  scene.update();
  // Each phase finishes for all components before the next begins: both starts come before the
  // first update.
  EXPECT_EQ(log,
            (std::vector<std::string>{"a:awake", "b:awake", "a:start", "b:start", "a:update", "b:update"}));
}

TEST_F(SceneTest, ABadFileIsRejectedNamingTheFieldAndBuildsNothing) {
  struct Case {
    const char* doc;
    const char* mentions;
  };
  // In the "active" case a valid object A comes before the broken B, so a build that kept what it
  // had made before the error would leave A behind.
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "position": [1, 2]}]})", "position"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "Nope"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": 3}]}]})", "label"},
      {R"({"objects": [{"name": "A"}, {"name": "B", "active": "yes"}]})", "active"},
      {R"({"things": []})", "objects"},
  };
  for (const auto& c : cases) {
    try {
      scene.buildFromJson(Json::parse(c.doc), "bad.json");
      ADD_FAILURE() << "accepted " << c.doc;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    }
    // The frame is ended first, so the check holds whether a rejected build creates nothing or
    // marks what it created for destruction.
    scene.endOfFrame();
    EXPECT_TRUE(scene.objects().empty()) << c.doc;
  }
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
  GameObject* parent = scene.createObject("P");
  GameObject* child = scene.createObject("C", &parent->transform());
  child->addComponent<Probe>()->label = "c";
  // A Ref turns false once its object is gone, so it can be asked after the frame's end, when the
  // raw child pointer may no longer be used.
  Ref<GameObject> childRef(child);
  scene.destroy(parent);
  EXPECT_TRUE(childRef);  // still there during the frame
  EXPECT_EQ(scene.find("C"), nullptr);
  scene.endOfFrame();
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(scene.objects().empty());
  EXPECT_NE(std::find(log.begin(), log.end(), "c:destroy"), log.end());
}

TEST_F(SceneTest, InactiveObjectsWaitForActivationBeforeAwakeAndStart) {
  GameObject* go = scene.createObject("Later");
  // This must come before addComponent: on an active object awake runs inside that call, before
  // the label is set, and would be logged as "probe:awake".
  go->setActive(false);
  go->addComponent<Probe>()->label = "p";
  scene.update();
  EXPECT_TRUE(log.empty());
  go->setActive(true);
  scene.update();
  EXPECT_EQ(log, (std::vector<std::string>{"p:awake", "p:start", "p:update"}));
}

TEST_F(SceneTest, ExactTypeLookupSkipsSubclassesAndSeesDestructionAtFrameEnd) {
  struct Derived : Probe {};
  scene.createObject("d")->addComponent<Derived>();
  EXPECT_EQ(scene.findObjectOfExactType<Probe>(), nullptr);
  Probe* p = scene.createObject("p")->addComponent<Probe>();
  EXPECT_EQ(scene.findObjectOfExactType<Probe>(), p);
  Ref<Probe> ref(p);
  scene.destroy(&p->gameObject());
  EXPECT_EQ(scene.findObjectOfExactType<Probe>(), nullptr);  // marked objects are not found
  scene.endOfFrame();
  EXPECT_FALSE(ref);
}

// Each phase runs over the components whose class has the call, its own or inherited, in creation
// order; one made by a factory that does not say its type is called for everything.
TEST_F(SceneTest, EachPhaseReachesEveryComponentWithTheCallInCreationOrder) {
  struct Inherits : Probe {};
  struct LateOnly : Component {
    void lateUpdate() override { g_log->push_back("late:late"); }
  };
  ComponentRegistry::add("UntypedProbe", [] { return std::shared_ptr<Component>(new Probe); });
  // The cast is unchecked, so this may be given nothing but Probes or classes derived from it; the
  // LateOnly component is left out for that reason.
  auto probe = [](Component* c, const char* label) { static_cast<Probe*>(c)->label = label; };
  probe(scene.createObject("a")->addComponent<Probe>(), "a");
  Inherits* b = scene.createObject("b")->addComponent<Inherits>();
  probe(b, "b");
  scene.createObject("c")->addComponent<LateOnly>();
  probe(scene.createObject("d")->addComponent("UntypedProbe"), "d");
  // Drops the awakes logged while the components were added, so that the comparison below starts
  // with the first frame.
  log.clear();
  scene.update();
  scene.lateUpdate();
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "d:start", "a:update", "b:update",
                                           "d:update", "late:late"}));
  log.clear();
  scene.destroy(b);
  scene.endOfFrame();
  scene.update();
  scene.lateUpdate();
  // Here a and d are not started a second time: start belongs to a component's first update.
  // Removing b leaves the order of the rest as it was.
  EXPECT_EQ(log, (std::vector<std::string>{"b:destroy", "a:update", "d:update", "late:late"}));
}

// The type lookups keep their list between calls: it must follow components that come and go.
TEST_F(SceneTest, TypeLookupsSeeComponentsAddedOrDestroyedSinceTheLastLookup) {
  struct Derived : Probe {};
  Probe* a = scene.createObject("a")->addComponent<Probe>();
  EXPECT_EQ(scene.findObjectsOfType<Probe>(), (std::vector<Probe*>{a}));
  Probe* b = scene.createObject("b")->addComponent<Derived>();
  EXPECT_EQ(scene.findObjectsOfType<Probe>(), (std::vector<Probe*>{a, b}));
  scene.destroy(&a->gameObject());
  EXPECT_EQ(scene.findObjectOfType<Probe>(), b) << "a marked object is not found";
  scene.endOfFrame();
  Probe* c = scene.createObject("c")->addComponent<Probe>();
  // One Probe went and one came since the last full list, so there are two again; a kept list
  // checked by its length alone would still hold a.
  EXPECT_EQ(scene.findObjectsOfType<Probe>(), (std::vector<Probe*>{b, c}));
  c->gameObject().setActive(false);
  EXPECT_EQ(scene.findObjectsOfType<Probe>(), (std::vector<Probe*>{b}));
}

TEST_F(SceneTest, AFailedInstantiateLeavesTheRestOfTheFrameAlone) {
  GameObject* doomed = scene.createObject("Doomed");
  Ref<GameObject> doomedRef(doomed);
  scene.destroy(doomed);
  // Quat takes w first, so (1, 0, 0, 0) is no rotation. The failed call must not sweep the objects
  // already marked, which would take doomed too early.
  EXPECT_EQ(scene.instantiate("Prefabs/NoSuchTemplate", Vec3(0), Quat(1, 0, 0, 0)), nullptr);
  EXPECT_TRUE(doomedRef) << "objects destroyed earlier in the frame go at its end, not now";
  EXPECT_FALSE(scene.loadScene("NoSuchScene"));
  EXPECT_FALSE(scene.isLoading());
  scene.endOfFrame();
  EXPECT_FALSE(doomedRef);
}

TEST(Transform, WorldPoseSurvivesReparentingAndEulerRoundTrips) {
  Scene scene;
  GameObject* a = scene.createObject("a");
  GameObject* b = scene.createObject("b");
  a->transform().setPosition({10, 0, 0});
  a->transform().setEulerAngles({0, 90, 0});
  b->transform().setPosition({0, 0, 5});
  // With true the world pose is kept and the local one worked out anew: b's local position becomes
  // (-5, 0, -10). Had (0, 0, 5) stayed local, the parent's yaw and offset would have put b at (15,
  // 0, 0).
  b->transform().setParent(&a->transform(), true);
  EXPECT_NEAR(glm::distance(b->transform().position(), Vec3(0, 0, 5)), 0, 1e-4);
  // A positive yaw turns +z towards +x.
  const Vec3 f = a->transform().forward();
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);
  for (Vec3 e : {Vec3(10, 20, 30), Vec3(350, 45, 0), Vec3(0, 270, 10)}) {
    // Different angles can describe one rotation (350 and -10 degrees, say), so the rotations are
    // compared and not the angles. A quaternion and its negative are also the same rotation, hence
    // the absolute value of the dot product.
    const Vec3 back = quatToEuler(eulerToQuat(e));
    const Quat q1 = eulerToQuat(e), q2 = eulerToQuat(back);
    EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1, 1e-4) << e.x << " " << e.y << " " << e.z;
  }
}

}  // namespace
}  // namespace crease
