#pragma once
// CrowdSwell: the stands roar over the ground's steady loop when a boundary, a milestone or a wicket is
// shown. It sits on an object of its own, so the roar never cuts the loop or the commentator short.

#include "overlays/effects.h"
#include "platform/component.h"
#include "platform/shared_instance.h"

namespace crease {

class CrowdSwell : public Component, public HasSharedInstance<CrowdSwell> {
 public:
  // Whether the crowd rises for this effect.
  static bool liftsTheCrowd(EFFECTS effect);
  // Called as an effect is shown: the roar (CROWD_HIGH) starts from the beginning for the effects that
  // lift the crowd; nothing happens without a crowd in the scene.
  static void react(EFFECTS effect);
};

}  // namespace crease
