/*
 * Runs one frame from input to scene load and times its parts, and registers and resets the
 * engine's shared pieces around it. Physics time not yet used up is carried to the next frame in
 * the FrameLoop object, which resetEngineStatics does not reach.
 */
#include "platform/frame.h"

#include <chrono>

#include "platform/anim/anim_module.h"
#include "platform/audio/audio.h"
#include "platform/device.h"
#include "platform/engine_modules.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/render/render_components.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/time.h"

namespace crease {

using Clock = std::chrono::steady_clock;

static double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

FrameTimes FrameLoop::run(Scene& scene, float dt, Vec2 screenPixels, Renderer* renderer, const Hooks& hooks) {
  const auto t0 = Clock::now();
  // 1-2.
  Input::beginFrame(static_cast<int>(screenPixels.y), Time::unscaledTime() + dt);
  Time::beginFrame(dt);
  if (hooks.beforeUpdates) hooks.beforeUpdates();

  // 3. physics
  physicsAccumulator_ += Time::deltaTime();
  int steps = 0;
  // With steps of 0.01 s, a 0.016 s frame runs one step and keeps 0.006; the next such frame has
  // 0.022 and runs two.
  while (physicsAccumulator_ >= Time::kFixedDeltaTime && steps < 8) {
    Time::setInFixedStep(true);
    scene.fixedUpdate();
    modules::physicsStep(Time::kFixedDeltaTime);
    Time::setInFixedStep(false);
    physicsAccumulator_ -= Time::kFixedDeltaTime;
    ++steps;
  }
  if (steps == 8) physicsAccumulator_ = 0;  // a long stall is not caught up

  // 4-8.
  scene.update();
  Scheduler::instance().tick();
  modules::animate(Time::deltaTime());
  scene.lateUpdate();
  modules::updateAudio(Time::unscaledDeltaTime());
  Adverts::tick(Time::unscaledTime());
  InAppPurchases::tick();

  // 9. 3D
  const auto t1 = Clock::now();
  if (renderer) {
    renderer->beginFrame(screenPixels);
    renderer->renderScene(scene);
  }
  const auto t2 = Clock::now();

  // 10. GUI
  Gui::beginPass(screenPixels);
  scene.onGUI();
  Gui::endPass();
  const auto t3 = Clock::now();
  // Has to follow endPass, which makes this pass's list the one drawList returns.
  if (renderer) renderer->renderGui(Gui::drawList());
  if (hooks.afterGui) hooks.afterGui();
  const auto t4 = Clock::now();

  // 11.
  const bool loading = scene.isLoading();
  // The loading flag is read beforehand because this call carries out the load.
  scene.endOfFrame();
  const auto t5 = Clock::now();
  // The afterGui hook, and so presenting, counts as rendering time.
  return {ms((t1 - t0) + (t3 - t2) + (t5 - t4)), ms((t2 - t1) + (t4 - t3)), loading};
}

void registerEngineComponents() {
  static bool modulesDone = false;
  if (!modulesDone) {
    modulesDone = true;
    registerAudioComponents();
    registerAnimComponents();
    registerPhysicsComponents();
  }
  // Repeated on each call, unlike the modules above, because the settings readers belong to the
  // current scene.
  registerRenderComponents();  // per scene
  Scene::current().addSettingsReader(&modules::readPhysicsSettings);
}

void resetEngineStatics() {
  Time::reset();
  Input::reset();
  Gui::reset();
  Scheduler::instance().clear();
  modules::resetPhysics();
  modules::resetAnimation();
  modules::resetAudio();
  Adverts::reset();
  InAppPurchases::reset();
  Device::clearQuit();
}

}  // namespace crease
