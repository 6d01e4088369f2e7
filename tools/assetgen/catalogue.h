#pragma once

#include <span>
#include <string_view>

#include "icons.h"
#include "widgets.h"

namespace crease::assetgen {

// What a picture is; each kind has one painter.
enum class Kind {
  Flag,         // small national flag
  FlagPlate,    // large flag on a banner with the team name
  NameSheet,    // eight team-name strips of 24 units
  Background,   // the full-screen stadium background
  Dimmer,       // translucent black full-screen overlay
  Frame,        // pop-up frame / panel
  Button,       // word (and optional icon) on a shaded plate
  MenuTile,     // tall main-menu button with an illustration
  RoundButton,  // icon on a round plate
  IconTile,     // icon above a small word on a square plate
  Option,       // selectable plate; Look::Selected marks the choice
  OversBadge,   // round overs badge, selectable
  Tab,          // tab plate, selectable
  TitleCorner,  // screen title ribbon in the top-left corner
  TitleWide,    // screen title ribbon centred in a full-width strip
  Heading,      // small heading text on a pill
  CoinHud,      // coin counter plate
  LoadingStrip,
  PointsTable,
  SelectionBar,  // points-table highlight of the player's row
  MatchupPanel,  // panel behind the two large flags
  MatchOptions,  // panel behind ground, overs and difficulty
  Ground,        // picture of the tournament ground
  TossWon,
  TossLost,
  SideToggle,  // bowling-side toggle
  HudStrip,    // in-match score strip
  HudScore,    // compact score plate
  TranslucentPlate,
  IndicatorBg,
  IndicatorLevel,
  IndicatorLine,
  SpinArrows,
  BoardBg,       // line-up / innings board
  ScoreBoardBg,  // pause-menu score board
  RowLines,      // row stripe with column dividers
  RowHighlight,  // striker / non-striker / bowler plate
  RowUnavailable,
  PlayerStrip,
  InningsTopBar,
  HeaderBar,
  TeamBar,
  DismissalPlate,
  StoreBg,
  PriceButton,  // buy plate with a coin; the price is drawn over it by the game
  StoreLock,
  Strip,  // plain coloured strip
  HelpPage,
  Tutorial,
  EffectWord,
  DuckSheet,
  Result,
  DailyBonusBg,
  DailyCard,
  DailyStamp,
  PowerUp,
  ShotButton,
  GlowSprite,
  TapToPlay,
  // the game's additions
  GameTitle,    // the game's name on the main menu
  Switch,       // on/off switch; Look::Selected is on
  VideoScreen,  // the rewarded video's window
  ProgressTrack,
  ProgressFill,
};

enum class Look { Normal, Pressed, Selected, Unselected };

struct PictureSpec {
  std::string_view name;
  Kind kind;
  int width, height;        // pixels
  std::string_view text{};  // word, title or caption
  Tint tint = Tint::Orange;
  Look look = Look::Normal;
  Icon icon = Icon::None;
  int index = 0;  // team, variant or direction, by kind
};

// Every IMAGE_TYPE picture, in value order: the 252 of the catalogue, then the game's additions.
std::span<const PictureSpec> catalogue();

}  // namespace crease::assetgen
