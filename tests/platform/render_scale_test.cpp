#include <gtest/gtest.h>

#include <vector>

#include "platform/render/render_scale.h"

namespace crease {
namespace {

// Windows of frame times (every frame of a window takes the same time) and the scale after each.
struct WindowRun {
  const char* what;
  std::vector<double> windowMs;
  std::vector<float> scales;
};

TEST(RenderScale, StepsDownWhenFramesMissTheBudgetAndUpWhenTheLargerViewWouldFit) {
  const WindowRun runs[] = {
      {"frames within the budget keep full resolution", {10, 15, 15.5}, {1, 1, 1}},
      {"a missed window steps down once", {17, 10}, {0.7f, 0.7f}},
      {"missing again and again ends at the lowest step", {20, 19, 17, 17}, {0.7f, 0.5f, 0.5f, 0.5f}},
      // At 0.7, 8 ms would be 16.3 ms at full resolution: over the room kept (12.5 ms), so it stays.
      {"back up only with room to spare", {17, 8, 6, 6}, {0.7f, 0.7f, 1, 1}},
      {"from the bottom it climbs one step a window", {20, 17, 15, 3, 3, 3}, {0.7f, 0.5f, 0.5f, 0.7f, 1, 1}},
      // The GUI or the copy to the window costs, not the view: both steps down saved less than a tenth.
      {"frames no smaller view makes cheaper go back to full, which then waits before trying again",
       std::vector<double>(13, 20),
       {0.7f, 0.5f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.7f}},
  };

  for (const WindowRun& run : runs) {
    RenderScale scale = RenderScale::automatic(16.7);
    ASSERT_EQ(run.windowMs.size(), run.scales.size()) << run.what;
    for (size_t w = 0; w < run.windowMs.size(); ++w) {
      for (int f = 0; f < RenderScale::kWindow; ++f) {
        EXPECT_FLOAT_EQ(scale.current(), w == 0 ? 1.0f : run.scales[w - 1]) << run.what << ", window " << w;
        scale.frameDrawn(run.windowMs[w]);
      }
      EXPECT_FLOAT_EQ(scale.current(), run.scales[w]) << run.what << ", after window " << w;
    }
  }
}

TEST(RenderScale, OneSlowFrameInAWindowDoesNotMoveIt) {
  RenderScale scale = RenderScale::automatic(16.7);
  for (int f = 0; f < RenderScale::kWindow; ++f) scale.frameDrawn(f == 3 ? 120 : 9);
  EXPECT_FLOAT_EQ(scale.current(), 1.0f);
}

TEST(RenderScale, AFixedScaleNeverMoves) {
  for (const float asked : {1.0f, 0.7f, 0.5f, 0.1f}) {
    RenderScale scale = RenderScale::fixed(asked);
    for (int f = 0; f < 4 * RenderScale::kWindow; ++f) scale.frameDrawn(f % 2 ? 50 : 1);
    EXPECT_FLOAT_EQ(scale.current(), std::max(asked, 0.25f));
    EXPECT_FALSE(scale.isAutomatic());
  }
}

}  // namespace
}  // namespace crease
