#pragma once
// Banners: the television-style plate that slides up from the bottom with the dismissed batsman's name,
// how he was out, his runs, balls, fours and sixes, stays a moment and slides back down.

#include "platform/component.h"
#include "platform/enum_table.h"
#include "platform/shared_instance.h"

namespace crease {

#define CREASE_BANNERS(X)                \
  X(NONE, 0)                             \
  X(BANNER_OPENING_BATSMEN, 1)           \
  X(BANNER_BATSMAN_DETAILS, 2)           \
  X(BANNER_BOWLER_TO_BATSMAN_DETAILS, 3) \
  X(BANNER_BOWLER_DETAILS, 4)            \
  X(BANNER_UMPIRE_DETAILS, 5)            \
  X(BANNER_QUICKMATCH, 6)                \
  X(BANNERS_TOURNAMENT, 7)
CREASE_ENUM(BANNERS, CREASE_BANNERS)

class Banners : public Component, public HasSharedInstance<Banners> {
 public:
  // The plate holds this long at the top.
  static constexpr float kHoldSeconds = 1.4f;
  // How far it moves per second (the plate's slide is timed, not counted in GUI passes).
  static constexpr float kSlidePerSecond = 180;

  void DisplayBanner(BANNERS banner);
  void BannersGUI();

  BANNERS currentBanner = BANNERS::NONE;
  bool showBanner = false;
  float PlateMovement = 99;
  float playerPlateOffset = 0;
  float StartTime = 0;
  bool reverse = false;

 private:
  void batsmanDetails();
};

}  // namespace crease
