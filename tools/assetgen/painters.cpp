/*
 * Turns the picture catalogue into a list of paint jobs and routes each picture to the painter for
 * its kind. A job carries an output path, a size and a callable; nothing is painted until that
 * callable is run with a canvas and a font. It then wraps both with the catalogue entry in a
 * short-lived Art and hands that to the dispatcher, so painters get all their parameters through
 * one argument.
 */
#include "painters.h"

#include <string>

#include "jobs.h"

namespace crease::assetgen {

// The switch has no default, so a kind without a case would leave the canvas untouched, and
// compilers that check switches over enums can report the missing one. A new kind needs its
// enumerator, a painter declaration and a case here.
void paintPicture(const Art& a) {
  switch (a.spec.kind) {
    case Kind::GameTitle:
      return paintGameTitle(a);
    case Kind::Switch:
      return paintSwitch(a);
    case Kind::VideoScreen:
      return paintVideoScreen(a);
    case Kind::ProgressTrack:
      return paintProgressTrack(a);
    case Kind::ProgressFill:
      return paintProgressFill(a);
    case Kind::Flag:
      return paintFlag(a);
    case Kind::FlagPlate:
      return paintFlagPlate(a);
    case Kind::NameSheet:
      return paintNameSheet(a);
    case Kind::Background:
      return paintBackground(a);
    case Kind::Dimmer:
      return paintDimmer(a);
    case Kind::Frame:
      return paintFrame(a);
    case Kind::Button:
      return paintButton(a);
    case Kind::MenuTile:
      return paintMenuTile(a);
    case Kind::RoundButton:
      return paintRoundButton(a);
    case Kind::IconTile:
      return paintIconTile(a);
    case Kind::Option:
      return paintOption(a);
    case Kind::OversBadge:
      return paintOversBadge(a);
    case Kind::Tab:
      return paintTab(a);
    case Kind::TitleCorner:
      return paintTitleCorner(a);
    case Kind::TitleWide:
      return paintTitleWide(a);
    case Kind::Heading:
      return paintHeading(a);
    case Kind::CoinHud:
      return paintCoinHud(a);
    case Kind::LoadingStrip:
      return paintLoadingStrip(a);
    case Kind::PointsTable:
      return paintPointsTable(a);
    case Kind::SelectionBar:
      return paintSelectionBar(a);
    case Kind::MatchupPanel:
      return paintMatchupPanel(a);
    case Kind::MatchOptions:
      return paintMatchOptions(a);
    case Kind::Ground:
      return paintGround(a);
    case Kind::TossWon:
      return paintTossWon(a);
    case Kind::TossLost:
      return paintTossLost(a);
    case Kind::SideToggle:
      return paintSideToggle(a);
    case Kind::HudStrip:
      return paintHudStrip(a);
    case Kind::HudScore:
      return paintHudScore(a);
    case Kind::TranslucentPlate:
      return paintTranslucentPlate(a);
    case Kind::IndicatorBg:
      return paintIndicatorBg(a);
    case Kind::IndicatorLevel:
      return paintIndicatorLevel(a);
    case Kind::IndicatorLine:
      return paintIndicatorLine(a);
    case Kind::SpinArrows:
      return paintSpinArrows(a);
    case Kind::BoardBg:
      return paintBoardBg(a);
    case Kind::ScoreBoardBg:
      return paintScoreBoardBg(a);
    case Kind::RowLines:
      return paintRowLines(a);
    case Kind::RowHighlight:
      return paintRowHighlight(a);
    case Kind::RowUnavailable:
      return paintRowUnavailable(a);
    case Kind::PlayerStrip:
      return paintPlayerStrip(a);
    case Kind::InningsTopBar:
      return paintInningsTopBar(a);
    case Kind::HeaderBar:
      return paintHeaderBar(a);
    case Kind::TeamBar:
      return paintTeamBar(a);
    case Kind::DismissalPlate:
      return paintDismissalPlate(a);
    case Kind::StoreBg:
      return paintStoreBg(a);
    case Kind::PriceButton:
      return paintPriceButton(a);
    case Kind::StoreLock:
      return paintStoreLock(a);
    case Kind::Strip:
      return paintStrip(a);
    case Kind::HelpPage:
      return paintHelpPage(a);
    case Kind::Tutorial:
      return paintTutorial(a);
    case Kind::EffectWord:
      return paintEffectWord(a);
    case Kind::DuckSheet:
      return paintDuckSheet(a);
    // One kind covers several scenes here: paintResult chooses between them by the spec's index,
    // so a new outcome needs no new case.
    case Kind::Result:
      return paintResult(a);
    case Kind::DailyBonusBg:
      return paintDailyBonusBg(a);
    case Kind::DailyCard:
      return paintDailyCard(a);
    case Kind::DailyStamp:
      return paintDailyStamp(a);
    case Kind::PowerUp:
      return paintPowerUp(a);
    case Kind::ShotButton:
      return paintShotButton(a);
    case Kind::GlowSprite:
      return paintGlowSprite(a);
    case Kind::TapToPlay:
      return paintTapToPlay(a);
  }
}

// Builds one job per catalogue entry, in catalogue order. The jobs borrow their entries, so the
// catalogue's storage must outlive the returned list.
std::vector<PictureJob> catalogueJobs() {
  std::vector<PictureJob> jobs;
  for (const PictureSpec& spec : catalogue()) {
    // The name becomes a std::string first because a literal can't be joined to a string view with
    // +. Capturing spec by reference binds to the catalogue entry and not to the loop variable, so
    // it stays usable after the iteration ends.
    jobs.push_back({"TEXTURES/" + std::string(spec.name) + ".png", spec.width, spec.height,
                    [&spec](Image& img, const Font& font) {
                      paintPicture(Art{spec, img, font});
                    }});
  }
  return jobs;
}

}  // namespace crease::assetgen
