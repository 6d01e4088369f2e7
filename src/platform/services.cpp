/*
 * Keeps adverts, purchases and the clock as function-local static states that the static methods
 * read and change. Requests for a rewarded video or a purchase are just recorded; the matching
 * tick() carries them out and runs the callbacks, so without ticks nobody is called back. The
 * clock needs no tick: it adds the boot time elapsed since an anchor to the wall time stored with
 * that anchor, and open() picks the anchor.
 */
#include "platform/services.h"

#include <time.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace crease {

// --- adverts
// ------------------------------------------------------------------------------------------------

namespace {
struct AdState {
  bool banner = false;
  int interstitials = 0;
  bool videoPlaying = false;
  double videoEndsAt = 0;
  bool videoStartPending = false;
  double lastTick = 0;
  std::function<void(bool)> onVideoDone;
};
AdState& ads() {
  static AdState s;
  return s;
}
}  // namespace

void Adverts::showInterstitial() {
  ++ads().interstitials;
  spdlog::info("advert: interstitial requested (simulated, nothing shown)");
}

void Adverts::showRewardedVideo(std::function<void(bool)> onDone) {
  if (ads().videoPlaying || ads().videoStartPending) {
    spdlog::info("advert: a rewarded video is already playing");
    return;
  }
  spdlog::info("advert: rewarded video starts (simulated, {} s)", kVideoSeconds);
  // No time is known here, so the video waits for the next tick(), which sets its end from its own
  // `now`.
  ads().videoStartPending = true;
  ads().onVideoDone = std::move(onDone);
}

bool Adverts::isVideoPlaying() {
  // A pending start counts as playing, so there is no gap between the request and the first tick.
  return ads().videoPlaying || ads().videoStartPending;
}
double Adverts::videoProgress() {
  const AdState& s = ads();
  if (!s.videoPlaying) return 0;
  // Measured at the last tick, not at the call. A video started at 10.0 ends at 13.0, so after a
  // tick at 11.5 this gives 1 - 1.5 / 3 = 0.5.
  return std::clamp(1.0 - (s.videoEndsAt - s.lastTick) / kVideoSeconds, 0.0, 1.0);
}
void Adverts::showBanner() {
  ads().banner = true;
}
void Adverts::hideBanner() {
  ads().banner = false;
}
bool Adverts::isBannerShowing() {
  return ads().banner;
}
int Adverts::interstitialsShown() {
  return ads().interstitials;
}

void Adverts::tick(double now) {
  AdState& s = ads();
  s.lastTick = now;
  if (s.videoStartPending) {
    s.videoStartPending = false;
    s.videoPlaying = true;
    s.videoEndsAt = now + kVideoSeconds;
  }
  if (s.videoPlaying && now >= s.videoEndsAt) {
    s.videoPlaying = false;
    // The callback is taken out and the state settled before it runs, so it may itself call
    // showRewardedVideo() without being refused or having its new callback wiped.
    auto cb = std::move(s.onVideoDone);
    s.onVideoDone = nullptr;
    spdlog::info("advert: rewarded video completed");
    if (cb) cb(true);
  }
}

void Adverts::reset() {
  ads() = AdState{};
}

// --- in-app purchases
// ---------------------------------------------------------------------------------------

namespace {
struct IapState {
  bool initialized = false;
  std::vector<std::string> products;
  std::vector<std::pair<std::string, std::function<void(bool, const std::string&)>>> pending;
};
IapState& iap() {
  static IapState s;
  return s;
}
}  // namespace

void InAppPurchases::initialize(std::vector<std::string> productIds) {
  iap().products = std::move(productIds);
  iap().initialized = true;
}

bool InAppPurchases::isInitialized() {
  return iap().initialized;
}

void InAppPurchases::purchase(const std::string& productId,
                              std::function<void(bool, const std::string&)> onDone) {
  iap().pending.emplace_back(productId, std::move(onDone));
}

void InAppPurchases::tick() {
  // The list is moved out first: a callback that calls purchase() again adds to the fresh list,
  // which waits for the next tick and leaves this loop's vector untouched.
  auto pending = std::move(iap().pending);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  iap().pending.clear();
  for (auto& [id, cb] : pending) {
    spdlog::info("purchase of {} failed: the store cannot be reached", id);
    if (cb) cb(false, "The store cannot be reached.");
  }
}

void InAppPurchases::reset() {
  iap() = IapState{};
}

// --- tamper-resistant clock
// ---------------------------------------------------------------------------------

namespace {
using Micros = std::chrono::microseconds;

struct ClockState {
  std::filesystem::path file;
  std::string bootId;
  int64_t anchorWall = 0;  // unix microseconds at the anchor
  int64_t anchorBoot = 0;  // boot-clock microseconds at the anchor
  int64_t testOffset = 0;
  bool opened = false;
  bool saveFailed = false;  // said once; a read-only data folder refuses every save
};
ClockState& clk() {
  static ClockState s;
  return s;
}

// CLOCK_BOOTTIME also counts time spent suspended and does not follow changes to the system time,
// but it restarts at every boot. Its values can therefore be compared within one boot alone.
int64_t bootMicros() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

int64_t systemMicros() {
  return std::chrono::duration_cast<Micros>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string readBootId() {
  std::ifstream in("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(in, id);
  return id;
}

int64_t secureMicros() {
  const ClockState& s = clk();
  // With an anchor of wall 1000 s and boot 5 s, a boot clock of 8 s reads as 1003 s. The system
  // clock plays no part once the anchor is set.
  return s.anchorWall + (bootMicros() - s.anchorBoot) + s.testOffset;
}
}  // namespace

void SecureClock::open(const std::filesystem::path& stateFile) {
  ClockState& s = clk();
  // Drops everything from an earlier open(), including the test offset and the note that a save
  // failed.
  s = ClockState{};
  s.file = stateFile;
  s.bootId = readBootId();
  s.opened = true;
  int64_t lastShown = 0;
  std::string storedBoot;
  int64_t storedWall = 0, storedBootClock = 0;
  if (!stateFile.empty()) {
    std::ifstream in(stateFile);
    if (in) {
      try {
        nlohmann::json j = nlohmann::json::parse(in);
        storedBoot = j.value("boot_id", "");
        storedWall = j.value("anchor_wall", int64_t{0});
        storedBootClock = j.value("anchor_boot", int64_t{0});
        lastShown = j.value("last_shown", int64_t{0});
      } catch (const std::exception& e) {
        spdlog::warn("clock state {} unreadable ({}); starting again", stateFile.filename().string(),
                     e.what());
      }
    }
  }
  // The boot id shows that both boot-clock values count from the same start. An anchor later than
  // the present boot clock would make the elapsed time negative, so it is not taken.
  if (!storedBoot.empty() && storedBoot == s.bootId && storedBootClock <= bootMicros()) {
    s.anchorWall = storedWall;  // same boot: the system clock may have been moved since, ignore it
    s.anchorBoot = storedBootClock;
  } else {
    // After a reboot the time spent switched off is known from the system clock alone, with the
    // last time shown as the lower limit. If 500 s was shown last, a system clock at 300 s starts
    // at 500 s, and one at 900 s starts at 900 s.
    s.anchorWall = std::max(systemMicros(), lastShown);
    s.anchorBoot = bootMicros();
  }
  // Stores the chosen anchor at once, so another open() within this boot can continue from it.
  save();
}

SecureClock::TimePoint SecureClock::now() {
  // Without an explicit open() the clock runs from memory: the empty path means nothing is loaded
  // or saved.
  if (!clk().opened) open({});
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(Micros(secureMicros())));
}

void SecureClock::save() {
  const ClockState& s = clk();
  if (s.file.empty()) return;
  nlohmann::json j = {{"boot_id", s.bootId},
                      {"anchor_wall", s.anchorWall},
                      {"anchor_boot", s.anchorBoot},
                      {"last_shown", secureMicros()}};
  // Errors in making the folder are not checked here; a folder that is missing shows up when the
  // temporary file cannot be opened.
  std::error_code ec;
  std::filesystem::create_directories(s.file.parent_path(), ec);
  const auto tmp = s.file.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << j.dump();
    if (!out) {
      if (!clk().saveFailed) spdlog::warn("clock state {} cannot be written; it is not saved", tmp);
      clk().saveFailed = true;
      return;
    }
  }
  // The inner block has closed the stream by now, so its buffered text is written out before the
  // file takes its final name.
  std::filesystem::rename(tmp, s.file, ec);
}

void SecureClock::advanceForTesting(std::chrono::seconds sec) {
  if (!clk().opened) open({});
  clk().testOffset += std::chrono::duration_cast<Micros>(sec).count();
}

void SecureClock::reset() {
  clk() = ClockState{};
}

}  // namespace crease
