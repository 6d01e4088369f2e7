#pragma once
// The share of the screen's resolution the 3D view is drawn at (the GUI always draws at the full one).
// Fixed, or chosen from the measured time of each frame: when frames take longer than the budget the
// view steps down, and when a step up would still fit the budget with room to spare it steps back up.
// A frame whose time is not the view's pixels (the GUI, the copy to the window) gets no cheaper with a
// smaller view: steps down that together saved less than a tenth are taken back, and it waits a while
// before it tries again.

#include <vector>

namespace crease {

class RenderScale {
 public:
  // The steps it moves between, full resolution first. Stretching the smaller view over the screen is
  // a full-screen pass of its own, so only steps that save much more than that are worth taking.
  static constexpr float kSteps[] = {1.0f, 0.7f, 0.5f};
  // Frames measured before each decision.
  static constexpr int kWindow = 30;
  // Windows it keeps the view where it was after steps down that did not pay.
  static constexpr int kHoldWindows = 10;

  // Full resolution, fixed.
  RenderScale() = default;
  // Always this share (clamped to 0.25..1).
  static RenderScale fixed(float scale);
  // Chosen to keep frames within `budgetMs`.
  static RenderScale automatic(double budgetMs);

  float current() const { return scale_; }
  bool isAutomatic() const { return budgetMs_ > 0; }
  // The time a frame took to draw (not counting a wait for the display's refresh).
  void frameDrawn(double ms);

 private:
  float scale_ = 1;
  int step_ = 0;
  double budgetMs_ = 0;
  // Since frames began to miss: the step they missed at and the middle frame there.
  int missedStep_ = -1;
  double missedMs_ = 0;
  int holdWindows_ = 0;
  std::vector<double> window_;
};

}  // namespace crease
