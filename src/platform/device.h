#pragma once
// The device: screen size, quitting, opening an address, and network reachability.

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
  // Opens an address in the desktop's browser (xdg-open with an argument vector, never a shell).
  // Only http and https addresses are opened. Returns whether a program was started.
  static bool openUrl(const std::string& url);
  // There is no network at run time.
  static bool isNetworkReachable() { return false; }
  // Headless runs never open anything; they log instead.
  static void setHeadless(bool on) { headless_ = on; }

 private:
  static inline bool quitRequested_ = false;
  static inline bool headless_ = false;
};

}  // namespace crease
