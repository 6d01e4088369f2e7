#include "platform/render/render_scale.h"

#include <algorithm>
#include <iterator>

#include <spdlog/spdlog.h>

namespace crease {

namespace {
// Step down when the middle frame of a window misses this share of the budget; step up only when the
// larger view, whose cost grows with its pixels, is expected within the smaller share.
constexpr double kMissAt = 0.95, kRoomAt = 0.75;
// Steps down pay when the middle frame is this share of the one that missed, or less.
constexpr double kPaidAt = 0.9;
constexpr int kLastStep = static_cast<int>(std::size(RenderScale::kSteps)) - 1;
}  // namespace

RenderScale RenderScale::fixed(float scale) {
  RenderScale r;
  r.scale_ = std::clamp(scale, 0.25f, 1.0f);
  return r;
}

RenderScale RenderScale::automatic(double budgetMs) {
  RenderScale r;
  r.budgetMs_ = budgetMs;
  return r;
}

void RenderScale::frameDrawn(double ms) {
  if (!isAutomatic()) return;
  window_.push_back(ms);
  if (static_cast<int>(window_.size()) < kWindow) return;
  std::nth_element(window_.begin(), window_.begin() + kWindow / 2, window_.end());
  const double middle = window_[kWindow / 2];
  window_.clear();
  const bool misses = middle > budgetMs_ * kMissAt;
  const bool paid = missedStep_ < 0 || middle < missedMs_ * kPaidAt;
  if (holdWindows_ > 0) --holdWindows_;
  if (misses && !paid && step_ == kLastStep) {
    spdlog::debug("smaller 3D views made frames no cheaper ({:.1f} ms, {:.1f} ms before them): back up",
                  middle, missedMs_);
    step_ = missedStep_;
    missedStep_ = -1;
    holdWindows_ = kHoldWindows;
  } else if (misses && step_ < kLastStep && holdWindows_ == 0) {
    if (missedStep_ < 0) missedStep_ = step_, missedMs_ = middle;
    ++step_;
  } else if (!misses && step_ > 0) {
    missedStep_ = -1;
    const double grow = static_cast<double>(kSteps[step_ - 1]) / static_cast<double>(kSteps[step_]);
    if (middle * grow * grow < budgetMs_ * kRoomAt) --step_;
  }
  if (kSteps[step_] != scale_)
    spdlog::debug(
        "3D view at {:.0f} % of the screen: the middle of the last {} frames took {:.1f} ms, the budget is "
        "{:.1f} ms",
        kSteps[step_] * 100, kWindow, middle, budgetMs_);
  scale_ = kSteps[step_];
}

}  // namespace crease
