#pragma once
// One frame of the game, phase by phase. The engine's loop and the test fixtures both run their frames
// through FrameLoop::run, so a test frame is a game frame (physics, animation and late updates included).

#include <functional>

#include "platform/math.h"

namespace crease {

class Renderer;
class Scene;

// Wall-clock milliseconds of the frame's phases: logic (updates, GUI pass, end of frame) and rendering.
struct FrameTimes {
  double logicMs = 0;
  double renderMs = 0;
  bool loadedScene = false;  // the frame ended in a scene load (its logic includes building the scene)
};

class FrameLoop {
 public:
  struct Hooks {
    // After the clock, before the physics steps (the test player reads the last GUI pass and acts).
    std::function<void()> beforeUpdates;
    // After the GUI is drawn: presenting, and the screenshots due in this frame.
    std::function<void()> afterGui;
  };

  // The phases of one frame once its input events are queued, in this order:
  //  1. input: the queued events become this frame's touches, keys and pointer.
  //  2. clock: game time advances by dt times the time scale.
  //  3. physics: fixed steps of 0.01 s of game time; each runs every fixedUpdate, then moves the bodies
  //     and dispatches the contacts of that step. No step runs at time scale 0.
  //  4. frame updates: pending starts, then every update.
  //  5. delayed routines and repeating calls that are due.
  //  6. clip animation.
  //  7. late updates (the camera follows what moved).
  //  8. sound sources, adverts and purchases.
  //  9. 3D render of the enabled cameras (none without a renderer).
  // 10. the GUI pass: every started component's onGUI in creation order, then the GUI over the 3D view.
  // 11. end of frame: destroyed objects go, a requested scene load happens.
  FrameTimes run(Scene& scene, float dt, Vec2 screenPixels, Renderer* renderer, const Hooks& hooks);
  FrameTimes run(Scene& scene, float dt, Vec2 screenPixels) {
    return run(scene, dt, screenPixels, nullptr, {});
  }

 private:
  float physicsAccumulator_ = 0;
};

// Every component type of the engine that scene files may name. Once a scene exists: the render types
// also take that scene's settings block (sky, fog, ambient light).
void registerEngineComponents();

// Every static of the engine back to its state before the first frame: clocks, input, GUI, delayed
// routines, the physics, animation and audio worlds, the advert and purchase services, a requested quit.
void resetEngineStatics();

}  // namespace crease
