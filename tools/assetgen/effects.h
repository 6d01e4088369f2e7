#pragma once

#include "canvas.h"

namespace crease::assetgen {

// A Gaussian-like blur (three box passes) of the given radius in pixels.
Mask blurred(const Mask& m, float radius);
// The mask grown by `radius` pixels in every direction, with an antialiased rim.
Mask dilated(const Mask& m, float radius);
// A soft halo around the mask: grown by `spread`, then blurred by `blur`.
Mask halo(const Mask& m, float spread, float blur);

}  // namespace crease::assetgen
