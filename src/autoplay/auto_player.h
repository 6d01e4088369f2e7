#pragma once
// AutoPlayer: the built-in test player of --autoplay. It plays the player's side as a person would: once
// a frame it reads what the last GUI pass drew (and the ball on screen) and acts only by taps, drags and
// swipes handed to the input layer. It never changes game state. It plays the tournaments it was asked
// for and then says it is done; a screen it does not understand, or one that does not change, for a
// minute of game time is a stuck state: reported with the screen's widgets, and the run fails.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "autoplay/gestures.h"
#include "autoplay/play_style.h"
#include "autoplay/turn.h"
#include "platform/options.h"

namespace crease {

struct AutoplaySettings {
  int tournaments = 1;
  uint64_t seed = 0;
  FixedChoices fixed;
};

class AutoPlayer {
 public:
  static constexpr double kStuckSeconds = 60;

  explicit AutoPlayer(const AutoplaySettings& settings);

  // Called once a frame before the scene's updates (GameDefinition::beforeFrame).
  void frame();
  // It has played its tournaments, or it is stuck.
  bool done() const { return done_; }
  // kExitOk, or kExitStuck when the run ended in a stuck state.
  int exitStatus() const { return stuck_.is_null() ? kExitOk : kExitStuck; }
  // The run report's "autoplay" entry: what it played and chose, and the stuck state if any.
  nlohmann::json report() const;

 private:
  void declareStuck(const ScreenView& screen, const std::string& why, double now);

  PlayStyle style_;
  Gestures finger_;
  Memory memory_;
  std::string lastSignature_;
  double changedAt_ = 0, understoodAt_ = 0;
  bool done_ = false;
  nlohmann::json stuck_;
  nlohmann::json choices_ = nlohmann::json::array();
};

}  // namespace crease
