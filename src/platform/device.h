#pragma once
// The device: screen size, quitting, opening an address, and network reachability.

#include <optional>
#include <string>

namespace crease {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void setSize(int w, int h) {
    width_ = w;
    height_ = h;
  }

 private:
  static inline int width_ = 960;
  static inline int height_ = 640;
};

class Device {
 public:
  // Ends the main loop after this frame.
  static void quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static void clearQuit() { quitRequested_ = false; }
  // Opens an address in the desktop's browser (through SDL, never a shell). Only http and https
  // addresses are opened. Returns whether the browser was asked to open it.
  static bool openUrl(const std::string& url);
  // Whether the machine has a route out (read from the system's routing tables; nothing is sent). The
  // game itself never uses the network; this only tells the player why an outside page cannot open.
  // Headless runs always answer no.
  static bool isNetworkReachable();
  // Headless runs never open anything; they log instead.
  static void setHeadless(bool on) { headless_ = on; }
  // Tests: a fixed answer for isNetworkReachable (nullopt: ask the system again).
  static void overrideNetwork(std::optional<bool> reachable) { networkOverride_ = reachable; }

 private:
  static inline bool quitRequested_ = false;
  static inline bool headless_ = false;
  static inline std::optional<bool> networkOverride_;
};

}  // namespace crease
