#pragma once
// The calls the frame loop makes into the physics, animation and audio modules (see Engine::runFrame).

namespace crease::modules {

// One fixed physics step: moves the bodies and dispatches the contacts of the step.
void physicsStep(float fixedDt);
// Advances every clip player by the frame's game time.
void animate(float dt);
// Advances sound sources (and their simulated clocks when no audio device is open).
void updateAudio(float unscaledDt);
// Each module drops its world state (engine shut-down, tests).
void resetPhysics();
void resetAnimation();
void resetAudio();

}  // namespace crease::modules
