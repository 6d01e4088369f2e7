/*
 * Holds no state of its own: on each call draw asks Adverts whether a video is playing and how far
 * it has run, then lays out the title, the advert window, the progress bar and the line with the
 * coins to be paid.
 */
#include "store/video_overlay.h"

#include <string>

#include "platform/services.h"
#include "store/ad_manager_hub.h"
#include "ui/pop_up.h"
#include "ui/ui.h"

namespace crease {

namespace {
constexpr Rect kScreen{320, 190, 320, 180};  // the advert's 16:9 window
constexpr Rect kBar{320, 392, 320, 24};
}  // namespace

bool VideoOverlay::showing() {
  return Adverts::isVideoPlaying();
}

void VideoOverlay::draw() {
  if (!showing()) return;
  const PopUp p;
  const Rect f = p.frame();
  ui::Label(f.x, f.y + 16, f.width, 44, "ADVERT PLAYING", 30, Color::white(), TextAnchor::MiddleCenter);
  ui::DrawTexture(kScreen.x, kScreen.y, kScreen.width, kScreen.height, IMAGE_TYPE::TEX_VIDEO_SCREEN);
  ui::DrawTexture(kBar.x, kBar.y, kBar.width, kBar.height, IMAGE_TYPE::TEX_PROGRESS_TRACK);
  // The fill is drawn whole and cut to the part played, so its rounded ends keep their shape.
  const float played = kBar.width * static_cast<float>(Adverts::videoProgress());
  if (played > 0) {
    // Inside the group coordinates start at the bar's corner, hence the fill at 0, 0. At progress
    // 0.25 the group is 80 of 320 wide and clips the rest.
    ui::BeginGroup(kBar.x, kBar.y, played, kBar.height);
    ui::DrawTexture(0, 0, kBar.width, kBar.height, IMAGE_TYPE::TEX_PROGRESS_FILL);
    ui::EndGroup();
  }
  ui::Label(f.x, 428, f.width, 40, std::to_string(AdManagerhub::kRewardedVideoCoins) + " coins when it ends",
            24, Color(1, 0.8666667f, 0.13333334f, 1), TextAnchor::MiddleCenter);
}

}  // namespace crease
