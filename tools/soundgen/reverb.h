#pragma once
// A small Schroeder room (damped combs into all-passes) that gives the music and the stadium some air.

#include <cstddef>
#include <vector>

namespace crease::soundgen {

class Reverb {
 public:
  // `size` scales the delay lines (1 = a mid-sized hall); `decay` is the comb feedback in [0, 0.95].
  Reverb(float size, float decay, float damping);
  // Returns the wet signal only; the caller mixes it with the dry one.
  float process(float input);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float low = 0;
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t at = 0;
  };
  std::vector<Comb> combs_;
  std::vector<AllPass> allPasses_;
  float decay_, damping_;
};

}  // namespace crease::soundgen
