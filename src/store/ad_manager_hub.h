#pragma once
// AdManagerhub: the game's facade for adverts.

namespace crease {

class AdManagerhub {
 public:
  // Asks for an interstitial advert.
  static void shownormalad();
};

}  // namespace crease
