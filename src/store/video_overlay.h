#pragma once
// VideoOverlay: while a rewarded video plays, the screen shows that it is playing: the advert's window,
// a bar that runs over its length, and the coins it pays at the end. The frame dispatcher draws it over
// every screen; the screen beneath waits and the back key does not skip the advert.

namespace crease {

class VideoOverlay {
 public:
  static bool showing();
  static void draw();
};

}  // namespace crease
