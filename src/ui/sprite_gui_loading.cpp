/*
 * Plays a sprite sheet by sliding the whole scaled sheet inside a group the size of one frame.
 * start() derives the scale from the sheet and the grid, update() advances the clock and picks the
 * offset, and onGUI() draws with it. configure() has to come before start(), which reads the path
 * and the grid.
 */
#include "ui/sprite_gui_loading.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/gui.h"
#include "platform/resources.h"
#include "platform/scene_data.h"
#include "ui/ui.h"

namespace crease {

void SpriteGUILoading::configure(const nlohmann::json& fields) {
  texturePath_ = data::getString(fields, "spriteTexture", texturePath_);
  rowCount = data::getInt(fields, "rowCount", rowCount);
  colCount = data::getInt(fields, "colCount", colCount);
  framePerSeconds = data::getInt(fields, "framePerSeconds", framePerSeconds);
  // Both counts are divisors later on, so zero is refused here.
  if (rowCount <= 0 || colCount <= 0) throw DataError("fields 'rowCount' and 'colCount' must be positive");
}

void SpriteGUILoading::start() {
  // The clock and frame number are static, so starting one spinner rewinds the others.
  waitTime = 0;
  index = 0;
  if (!spriteTexture) spriteTexture = Resources::load<Texture>(texturePath_);
  if (!spriteTexture) spdlog::warn("loading spinner: no sprite sheet at {}", texturePath_);
  totalcell = rowCount * colCount;
  width = spriteTexture ? static_cast<float>(spriteTexture->width()) : 0;
  height = spriteTexture ? static_cast<float>(spriteTexture->height()) : 0;
  // Centred just above the "LOADING..." band (y 480 to 537) rather than over its letters.
  DisplayCordSprite = kDisplayRect;
  size = Vec2(width / static_cast<float>(colCount), height / static_cast<float>(rowCount));
  // Without a sheet the frame size is zero and would be divided by below.
  if (size.x <= 0 || size.y <= 0) return;
  // Size the whole sheet so that one frame exactly fills the display rectangle.
  scaleFactor = Vec2(DisplayCordSprite.width / size.x, DisplayCordSprite.height / size.y);
  // A sheet 510 wide with 3 columns has frames of 170, scales by 1.5 and becomes 765 wide.
  width *= scaleFactor.x;
  height *= scaleFactor.y;
  size = Vec2(DisplayCordSprite.width, DisplayCordSprite.height);
}

int SpriteGUILoading::frameAt(float clock) const {
  const int cells = rowCount * colCount;
  if (cells <= 0 || totalcell <= 0) return 0;
  // At 50 frames per second a clock of 0.25 gives 12, which wraps to frame 3 of 9.
  return (static_cast<int>(clock * static_cast<float>(framePerSeconds)) % cells) % totalcell;
}

Vec2 SpriteGUILoading::offsetOf(int frame) const {
  // Frames run row by row: with 3 columns, frame 5 is column 2 of row 1.
  return {-size.x * static_cast<float>(frame % colCount), -size.y * static_cast<float>(frame / colCount)};
}

void SpriteGUILoading::update() {
  if (!PlayAnimation) return;
  waitTime += 0.01f;  // a fixed step per rendered frame
  index = frameAt(waitTime);
  offset = offsetOf(index);
}

void SpriteGUILoading::onGUI() {
  if (!spriteTexture) return;
  Gui::setDepth(-50);
  ui::setGUIScale();
  Gui::beginGroup(DisplayCordSprite);
  Gui::drawTexture(Rect(offset.x, offset.y, width, height), spriteTexture);
  Gui::endGroup();
}

}  // namespace crease
