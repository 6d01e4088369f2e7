#pragma once

#include "catalogue.h"

namespace crease::assetgen {

// What a painter needs: the picture's entry, its canvas (already sized) and the bold font.
struct Art {
  const PictureSpec& spec;
  Image& img;
  const Font& font;
  [[nodiscard]] int w() const { return img.width(); }
  [[nodiscard]] int h() const { return img.height(); }
  [[nodiscard]] float fw() const { return static_cast<float>(img.width()); }
  [[nodiscard]] float fh() const { return static_cast<float>(img.height()); }
};

// Paints one catalogue picture onto its (transparent) canvas.
void paintPicture(const Art& art);

// Plates: buttons, tabs, options, badges and other pressable pictures.
void paintButton(const Art& a);
void paintMenuTile(const Art& a);
void paintRoundButton(const Art& a);
void paintIconTile(const Art& a);
void paintOption(const Art& a);
void paintOversBadge(const Art& a);
void paintTab(const Art& a);
void paintPriceButton(const Art& a);
void paintStoreLock(const Art& a);
void paintStrip(const Art& a);
void paintSideToggle(const Art& a);
void paintTapToPlay(const Art& a);
void paintCoinHud(const Art& a);
void paintPowerUp(const Art& a);
void paintShotButton(const Art& a);
// The art of a store item (`STORE` value), shared by the power-up buttons and the store pages.
void drawPowerUpArt(Image& img, int item, const Rect& box);

// Titles, headings and big words.
void paintTitleCorner(const Art& a);
void paintTitleWide(const Art& a);
void paintHeading(const Art& a);
void paintLoadingStrip(const Art& a);
void paintTossWon(const Art& a);
void paintTossLost(const Art& a);
void paintEffectWord(const Art& a);
void paintResult(const Art& a);

// Flags and team names.
void paintFlag(const Art& a);
void paintFlagPlate(const Art& a);
void paintNameSheet(const Art& a);
// Draws team t's flag filling the rectangle.
void drawFlag(Image& img, int team, const Rect& r);

// Backgrounds, frames, boards and strips.
void paintBackground(const Art& a);
void paintDimmer(const Art& a);
void paintFrame(const Art& a);
void paintBoardBg(const Art& a);
void paintScoreBoardBg(const Art& a);
void paintRowLines(const Art& a);
void paintRowHighlight(const Art& a);
void paintRowUnavailable(const Art& a);
void paintPlayerStrip(const Art& a);
void paintInningsTopBar(const Art& a);
void paintHeaderBar(const Art& a);
void paintTeamBar(const Art& a);
void paintSelectionBar(const Art& a);
void paintTranslucentPlate(const Art& a);

// Screen-specific layouts.
void paintPointsTable(const Art& a);
void paintMatchupPanel(const Art& a);
void paintMatchOptions(const Art& a);
void paintGround(const Art& a);
void paintStoreBg(const Art& a);
void paintDailyBonusBg(const Art& a);
void paintDailyCard(const Art& a);
void paintDailyStamp(const Art& a);

// The in-match display.
void paintHudStrip(const Art& a);
void paintHudScore(const Art& a);
void paintIndicatorBg(const Art& a);
void paintIndicatorLevel(const Art& a);
void paintIndicatorLine(const Art& a);
void paintSpinArrows(const Art& a);
void paintDismissalPlate(const Art& a);
void paintGlowSprite(const Art& a);
void paintDuckSheet(const Art& a);

// The game's additions: title, switches, the rewarded video's window and bar.
void paintGameTitle(const Art& a);
void paintSwitch(const Art& a);
void paintVideoScreen(const Art& a);
void paintProgressTrack(const Art& a);
void paintProgressFill(const Art& a);

// Help pages and tutorials.
void paintHelpPage(const Art& a);
void paintTutorial(const Art& a);

}  // namespace crease::assetgen
