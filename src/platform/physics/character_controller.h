#pragma once
// CharacterController: the solid upright capsule a walking figure is, as the game's characters use it.
// It stands in for an engine's character controller as far as the game asks of one: other bodies meet
// it, and it is switched on and off with the figure (a batsman who cannot be run into, a fielder out of
// play). The figure itself moves by its transform; nothing here slides it along walls.
// Scene data: {"type": "CharacterController", "radius": 0.5, "height": 2, "center": [0, 1, 0]}.

#include "platform/physics/collider.h"

namespace crease {

class CharacterController : public CapsuleCollider {};

}  // namespace crease
