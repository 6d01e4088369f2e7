#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine_modules.h"
#include "platform/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene.h"
#include "platform/scene_data.h"

namespace {

using crease::GameObject;
using crease::Json;
using crease::Vec3;

Json object(const std::string& name, Vec3 at, Json components, Json children = Json::array()) {
  return {{"name", name},
          {"position", {at.x, at.y, at.z}},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}

Json box(Vec3 size, bool trigger = false) {
  return {{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}, {"isTrigger", trigger}};
}

Json capsule(float radius, float height) {
  return {{"type", "CapsuleCollider"}, {"radius", radius}, {"height", height}};
}

const Json kKinematic = {{"type", "Rigidbody"}, {"isKinematic", true}};

// A match in play: ground, a ring of boundary boards, the field's zones, both sets of stumps, eleven
// fielders, the keeper and two batsmen (kinematic bodies with limbs and bats), and the ball in flight.
struct MatchWorld {
  crease::Scene scene;
  std::vector<GameObject*> movers;
  GameObject* ball = nullptr;

  MatchWorld() {
    crease::registerPhysicsComponents();
    crease::modules::resetPhysics();
    Json objects = Json::array();
    objects.push_back(object("Ground", {0, -0.5f, 0}, {box({400, 1, 400})}));
    for (int i = 0; i < 16; ++i) {
      const float a = static_cast<float>(i) * 6.2832f / 16;
      objects.push_back(object(fmt::format("Board{}", i), {150 * std::sin(a), 1, 150 * std::cos(a)},
                               {box({60, 2, 1}, true)}));
    }
    objects.push_back(object("AccuracyZone", {0, 2, 24}, {box({8, 6, 6}, true)}));
    objects.push_back(object("Wide", {4, 2, 26}, {box({2, 6, 6}, true)}));
    objects.push_back(object("Pitch", {0, -0.05f, 0}, {box({6, 0.1f, 60})}));
    for (const float z : {-29.5f, 29.5f}) {
      Json stumps = Json::array();
      for (int s = 0; s < 5; ++s)
        stumps.push_back(object(fmt::format("Stump{}", s), {0.14f * (s - 2), 1, 0}, {capsule(0.05f, 2.1f)}));
      objects.push_back(object(fmt::format("Stumps{}", z), {0, 0, z}, Json::array(), stumps));
    }
    // Fielders: body and a catch zone each.
    for (int f = 0; f < 11; ++f) {
      const float a = static_cast<float>(f) * 6.2832f / 11;
      objects.push_back(object(fmt::format("Fielder{}", f), {70 * std::sin(a), 0, 70 * std::cos(a)},
                               {kKinematic},
                               {object("Body", {0, 2, 0}, {capsule(0.6f, 4)}),
                                object("Catch", {0, 2, 1}, {box({3, 4, 2}, true)})}));
    }
    // Keeper and the two batsmen: body, two pads and a bat.
    for (const auto& [name, z] :
         {std::pair{"Keeper", 33.0f}, std::pair{"Striker", 30.0f}, std::pair{"Runner", -30.0f}}) {
      objects.push_back(object(name, {1.5f, 0, z}, {kKinematic},
                               {object("Body", {0, 2.5f, 0}, {capsule(0.6f, 4)}),
                                object("PadL", {-0.3f, 0.6f, 0}, {box({0.3f, 1.2f, 0.2f})}),
                                object("PadR", {0.3f, 0.6f, 0}, {box({0.3f, 1.2f, 0.2f})}),
                                object("Bat", {0.8f, 1, -0.5f}, {box({0.35f, 2.6f, 0.2f}, true)})}));
    }
    objects.push_back(
        object("Ball", {0, 1, -20},
               {{{"type", "SphereCollider"}, {"radius", 0.1f}},
                {{"type", "Rigidbody"}, {"mass", 0.16f}, {"collisionDetection", "Continuous"}}}));
    scene.buildFromJson({{"objects", objects}}, "physics_bench.json");
    for (const auto& o : scene.objects())
      if (o->getComponent<crease::Rigidbody>() && o->getComponent<crease::Rigidbody>()->isKinematic())
        movers.push_back(o.get());
    ball = scene.find("Ball");
    crease::modules::physicsStep(0.01f);  // places everything
  }
  ~MatchWorld() {
    scene.clear();
    crease::modules::resetPhysics();
  }

  // Every kinematic character moved by its transform, as animation and game code move them.
  void moveCharacters(float t) {
    for (GameObject* m : movers)
      m->transform().translate(Vec3(std::sin(t) * 0.05f, 0, std::cos(t) * 0.05f), true);
  }

  // A delivery's aimed flight: from the hand at the bowler's end, aimed again each step at a length on
  // the pitch and moved by transform 1.2 units towards it, through the accuracy zone; once it has
  // pitched it is bowled again.
  void keepBallDelivering(int step) {
    const Vec3 hand(0.5f, 2.5f, -27);
    const Vec3 length(0, 0, 25);
    const int flight = static_cast<int>(glm::length(length - hand) / 1.2f) + 3;
    if (step % flight == 0) {
      ball->transform().setPosition(hand);
      ball->getComponent<crease::Rigidbody>()->setVelocity(Vec3(0));
      return;
    }
    const Vec3 toLength = length - ball->transform().position();
    if (glm::length(toLength) > 1.2f) ball->transform().translate(glm::normalize(toLength) * 1.2f, true);
  }

  // The ball is struck out over the field again whenever it lands or leaves it.
  void keepBallFlying() {
    const Vec3 p = ball->transform().position();
    if (p.y < 0.5f || glm::length(p) > 140) {
      ball->transform().setPosition(Vec3(0, 1.5f, 28));
      ball->getComponent<crease::Rigidbody>()->setVelocity(Vec3(20, 25, -80));
    }
  }
};

// One physics step as the loop runs it during play: every kinematic character moved by its transform,
// the ball in flight.
void physicsStepDuringPlay(benchmark::State& state) {
  MatchWorld w;
  float t = 0;
  for (auto _ : state) {
    t += 0.01f;
    w.moveCharacters(t);
    w.keepBallFlying();
    crease::modules::physicsStep(0.01f);
  }
  state.counters["colliders"] = 0;
  for (const auto& o : w.scene.objects())
    state.counters["colliders"] += static_cast<double>(o->getComponents<crease::Collider>().size());
}
BENCHMARK(physicsStepDuringPlay)->Unit(benchmark::kMicrosecond);

// One physics step of a delivery: the characters moving, the ball in its aimed flight (each move swept).
void physicsStepDuringDelivery(benchmark::State& state) {
  MatchWorld w;
  int step = 0;
  for (auto _ : state) {
    w.moveCharacters(static_cast<float>(step) * 0.01f);
    w.keepBallDelivering(step++);
    crease::modules::physicsStep(0.01f);
  }
}
BENCHMARK(physicsStepDuringDelivery)->Unit(benchmark::kMicrosecond);

}  // namespace
