#pragma once
// The commentator's script: every slot of the commentary player with the lines spoken for it.

#include <string_view>
#include <vector>

namespace crease::soundgen {

// How worked up the commentator sounds; it sets the speaking rate and pitch.
enum class Delivery { Calm, Lively, Excited };

struct CommentarySlot {
  std::string_view name;  // the player's field name, also the file name stem
  bool single;            // a single clip rather than a set drawn at random
  Delivery delivery;
  std::vector<std::string_view> texts;
};

const std::vector<CommentarySlot>& commentarySlots();

}  // namespace crease::soundgen
