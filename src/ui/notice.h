#pragma once
// Notice: a short pop-up that tells the player why a tap did nothing ("More Games needs an internet
// connection."), answered with OK or the back key. Any screen asks for one with show(); the frame
// dispatcher draws it over everything, and the screen beneath does not react while it is up.

#include <string>

namespace crease {

class Notice {
 public:
  // Replaces a notice that is already up.
  static void show(std::string text);
  static bool showing();
  static const std::string& text();
  // The pop-up with its OK; OK or a pending back key (which it takes) closes it.
  static void draw();
  static void reset();
};

}  // namespace crease
