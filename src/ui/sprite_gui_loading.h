#pragma once
// SpriteGUILoading: the loading spinner, a looping flip-book of one sprite sheet (a grid of frames) drawn
// over the other GUI in a fixed rectangle of the 960 by 640 screen.

#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/texture.h"

namespace crease {

class SpriteGUILoading : public Component {
 public:
  void configure(const nlohmann::json& fields) override;
  void start() override;
  void update() override;
  void onGUI() override;

  // The frame for a clock value: whole part of waitTime x framePerSeconds, wrapped to the grid.
  int frameAt(float clock) const;
  // Where the sheet is drawn inside the frame rectangle so that frame `frame` shows.
  Vec2 offsetOf(int frame) const;

  // Where one frame shows, set at start.
  static constexpr Rect kDisplayRect{352.5f, 285, 255, 189};

  std::shared_ptr<Texture> spriteTexture;
  Rect DisplayCordSprite{465, 500, 180, 180};
  int rowCount = 3;
  int colCount = 3;
  int framePerSeconds = 50;
  int totalcell = 0;
  float width = 0;
  float height = 0;
  Vec2 size{0, 0};
  Vec2 scaleFactor{1, 1};
  Vec2 offset{0, 0};

  // One clock and one frame number for every spinner.
  static inline int index = 0;
  static inline bool PlayAnimation = true;
  static inline float waitTime = 0;

 private:
  std::string texturePath_ = "TEXTURES/Sprites/Loading";
};

}  // namespace crease
