#pragma once
// Platform services behind small facades: adverts, in-app purchases and a tamper-resistant clock.
// Nothing here uses the network: adverts are simulated, purchases fail as an unreachable store does.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace crease {

class Adverts {
 public:
  static void showInterstitial();
  static bool isRewardedVideoReady() { return true; }
  // Simulates a video of a few seconds (unscaled time), then calls back with whether it was watched
  // to the end.
  static void showRewardedVideo(std::function<void(bool completed)> onDone);
  static bool isVideoPlaying();
  // How far the playing video is, 0 at its start to 1 at its end (0 while none plays).
  static double videoProgress();
  static void showBanner();
  static void hideBanner();
  static bool isBannerShowing();
  static int interstitialsShown();
  // Driven by the engine every frame.
  static void tick(double unscaledNow);
  static void reset();
  static constexpr double kVideoSeconds = 3.0;
};

class InAppPurchases {
 public:
  static void initialize(std::vector<std::string> productIds);
  static bool isInitialized();
  // Calls back on the next frame: with no reachable store every purchase fails with a reason.
  static void purchase(const std::string& productId,
                       std::function<void(bool ok, const std::string& why)> onDone);
  static void tick();
  static void reset();
};

// A wall-clock time that changing the system clock does not move: within one boot it runs on the
// boot-time clock from an anchor; across boots it never goes back before the last time it showed.
class SecureClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  // Loads (or starts) the clock's state file in the data folder; an empty path keeps it in memory.
  static void open(const std::filesystem::path& stateFile);
  static TimePoint now();
  // Writes the last time shown, so a later boot cannot go back before it.
  static void save();
  // Tests only: moves the clock on.
  static void advanceForTesting(std::chrono::seconds s);
  static void reset();
};

}  // namespace crease
