#pragma once
// The calls the frame loop makes into the physics, animation and audio modules (see Engine::runFrame).

#include <nlohmann/json_fwd.hpp>

namespace crease::modules {

// One fixed physics step: moves the bodies and dispatches the contacts of the step.
void physicsStep(float fixedDt);
// The "physics" part of a scene file's settings: {"layerTouches": {"11": [8]}} lets the colliders of
// layer 11 touch those of layer 8 only (zones only the ball reacts to need no test against the players).
// Each scene file's settings set the rules anew; without a "physics" part every layer touches every other.
void readPhysicsSettings(const nlohmann::json& sceneSettings);
// Advances every clip player by the frame's game time.
void animate(float dt);
// Advances sound sources (and their simulated clocks when no audio device is open).
void updateAudio(float unscaledDt);
// Each module drops its world state (engine shut-down, tests).
void resetPhysics();
void resetAnimation();
void resetAudio();

}  // namespace crease::modules
