/*
 * Slides a plate up, holds it and slides it down again, one small step for each call of
 * BannersGUI. DisplayBanner starts the cycle from below, even if a plate is already up, and
 * BannersGUI ends it by asking for NONE.
 */
#include "overlays/banners.h"

#include <fmt/format.h>

#include "platform/time.h"
#include "players/batsman_script.h"
#include "ui/ui.h"

namespace crease {

void Banners::DisplayBanner(BANNERS banner) {
  currentBanner = banner;
  playerPlateOffset = 0;
  reverse = false;
  showBanner = banner != BANNERS::NONE;
}

void Banners::BannersGUI() {
  if (!showBanner || currentBanner == BANNERS::NONE) return;
  ui::BeginGroup(312, 640 - playerPlateOffset, 645, 81);
  ui::DrawTexture(0, 0, 645, 81, IMAGE_TYPE::WC_TEX_HUD_PLAYER_DETAIL_BOARD);
  if (currentBanner == BANNERS::BANNER_BATSMAN_DETAILS) batsmanDetails();
  ui::EndGroup();
  // Rise, hold, sink: timed by the clock, so the slide looks the same at any frame rate.
  const float step = kSlidePerSecond * Time::unscaledDeltaTime();
  if (!reverse) {
    // The plate's top edge starts at 640 and rises a little over 99 at 180 a second, about 0.55
    // seconds, before the hold begins.
    if (playerPlateOffset <= PlateMovement) {
      playerPlateOffset += step;
    } else {
      reverse = true;
      StartTime = Time::unscaledTime();
    }
  } else if (Time::unscaledTime() - StartTime >= kHoldSeconds) {
    playerPlateOffset -= step;
    if (playerPlateOffset < 0) DisplayBanner(BANNERS::NONE);
  }
}

void Banners::batsmanDetails() {
  const BatsmanScript* b = BatsmanScript::SharedInstance();
  const Player_Details* p = b ? b->BatsmanObject.get() : nullptr;
  // With no batsman the plate still slides, only without text.
  if (!p) return;
  ui::Label(18, -3, 695, 104, p->Name, 26, Color::white());
  ui::Label(385, -3, 695, 104, fmt::format("{}   {}({})", p->outStatus, p->BatsmanRuns, p->BallsPlayed), 24,
            Color::white());
  ui::Label(18, 38, 695, 104, fmt::format("4's : {}                 6's : {}", p->Fours, p->Sixes), 22,
            Color::white());
}

}  // namespace crease
