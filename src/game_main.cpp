/*
 * Turns the command line into a running game: runGame parses the options, fills a GameDefinition
 * with hooks and hands both to the Engine, whose run() gives the process's exit code. An autoplay
 * run adds an AutoPlayer that is called before frames, decides when the run is finished and adds
 * its own part to the report. The report is read from shared instances that may not exist yet, so
 * those reads have fallbacks.
 */
#include "game_main.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <iostream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "audio/comentary_sounds.h"
#include "audio/crowd_swell.h"
#include "audio/my_sound_manager.h"
#include "autoplay/auto_player.h"
#include "autoplay/screen_view.h"
#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "ball/throw_ball.h"
#include "camera/camera_manager.h"
#include "input/swipe_control.h"
#include "match/ground_looks.h"
#include "match/in_game_controller.h"
#include "overlays/banners.h"
#include "overlays/effects.h"
#include "overlays/figure_look.h"
#include "overlays/scene_props.h"
#include "platform/audio/audio.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/frame.h"
#include "platform/gui.h"
#include "platform/scene_data.h"
#include "platform/ui_layout.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "players/fielder.h"
#include "players/runner.h"
#include "players/umpire.h"
#include "players/wicket_keeper.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/match_report.h"
#include "shell/teams.h"
#include "store/ad_manager_hub.h"
#include "store/in_app_integration.h"
#include "store/store.h"
#include "ui/image_textures.h"
#include "ui/sprite_gui_loading.h"
#include "ui/ui.h"

namespace crease {

// The strings are the keys that scene files use, so renaming a class here is harmless while
// changing its string is not. A new component type needs its own line before a scene can refer to
// it.
void registerGameComponents() {
  ComponentRegistry::add<GameManager>("GameManager");
  ComponentRegistry::add<MySoundManager>("MySoundManager");
  ComponentRegistry::add<Store>("Store");
  ComponentRegistry::add<AdManagerhub>("AdManagerhub");
  ComponentRegistry::add<InAppIntegration>("InAppIntegration");
  ComponentRegistry::add<SpriteGUILoading>("SpriteGUILoading");
  // The match scene.
  ComponentRegistry::add<InGamecontroller>("InGamecontroller");
  ComponentRegistry::add<GroundLooks>("GroundLooks");
  ComponentRegistry::add<BallScript>("BallScript");
  ComponentRegistry::add<BallIndicatorScript>("BallIndicatorScript");
  ComponentRegistry::add<BallCursor>("BallCursor");
  ComponentRegistry::add<Ball_Cursor_Animate>("Ball_Cursor_Animate");
  ComponentRegistry::add<ThrowBall>("ThrowBall");
  ComponentRegistry::add<BatsmanScript>("BatsmanScript");
  ComponentRegistry::add<BowlerScript>("BowlerScript");
  ComponentRegistry::add<Runner>("Runner");
  ComponentRegistry::add<Fielder>("Fielder");
  ComponentRegistry::add<WicketKeeper>("WicketKeeper");
  ComponentRegistry::add<Stumps>("Stumps");
  ComponentRegistry::add<CatchSound>("CatchSound");
  ComponentRegistry::add<Umpire>("Umpire");
  ComponentRegistry::add<TapControl>("TapControl");
  ComponentRegistry::add<SwipeTrail>("SwipeTrail");
  ComponentRegistry::add<CameraManager>("CameraManager");
  ComponentRegistry::add<CameraturnOff>("CameraturnOff");
  ComponentRegistry::add<Effects>("Effects");
  ComponentRegistry::add<EffectHandler>("EffectHandler");
  ComponentRegistry::add<Banners>("Banners");
  ComponentRegistry::add<CheerGirls>("CheerGirls");
  ComponentRegistry::add<FadeIN>("FadeIN");
  ComponentRegistry::add<CubeRotate>("CubeRotate");
  ComponentRegistry::add<Toss_Coin>("Toss_Coin");
  ComponentRegistry::add<FigureLook>("FigureLook");
  ComponentRegistry::add<comentarysounds>("comentarysounds");
  ComponentRegistry::add<CrowdSwell>("CrowdSwell");
}

// Static state outlives scenes and engine runs, so a new static in the game that must not leak
// from one test to the next needs its reset here too.
void resetGameStatics() {
  resetEngineStatics();
  GameStateHandler::reset();
  ui::reset();
  ImageTextures::ReleaseAllImages();
  MatchReport::reset();
  // Match flags held as class statics: left set, they would make the next match begin as if a
  // fielding play or a six were still going on.
  Fielder::fieldingActivated = false;
  Fielder::MoveBowlerTowardBall = false;
  Effects::is6 = false;
}

void fillGameReport(nlohmann::json& report) {
  report["game_state"] = gameStateName(GameStateHandler::currentState());
  const InGamecontroller* match = InGamecontroller::SharedInstance();
  // Outside a match there is no controller, and the field then reads as the name of NONE instead
  // of being left out.
  report["ingame_state"] = enumName(match ? match->currentState : INGAME_STATES::NONE);
  report["coins"] = Engine::store().getInt("TotalCoinsEarned");
  report["matches"] = MatchReport::all();
  const GameManager* gm = GameManager::SharedInstance();
  // False also when no GameManager exists.
  report["loading"] = gm && gm->isLoading;
  report["gui"] = ScreenView(Gui::drawList(),
                             Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())))
                      .describe();
  report["sounds_started"] = Audio::startsByClip();
  nlohmann::json played = nlohmann::json::array();
  // Times are rounded to hundredths of a second to keep the report short: 12.3456 becomes 12.35.
  for (const Audio::Played& p : Audio::playedLately())
    played.push_back({{"t", std::round(p.seconds * 100) / 100}, {"sound", p.clip}, {"volume", p.volume}});
  report["sounds_played"] = std::move(played);
}

int runGame(int argc, char** argv) {
  RunOptions options;
  // A value here means the run ends before any engine is made, with that value as the exit code.
  if (auto code = parseOptions(argc, argv, options)) return *code;
  GameDefinition game;
  game.firstScene = "MainMenu";
  game.registerComponents = registerGameComponents;
  game.fillReport = fillGameReport;
  // The result tells the engine whether the game dealt with the failed scene; without a
  // GameManager the answer is false.
  game.sceneLoadFailed = [](const std::string& scene) {
    GameManager* gm = GameManager::SharedInstance();
    return gm && gm->leaveFailedScene(scene);
  };
  // Stays null in a normal run, and the autoplay hooks below are then not set. It is declared
  // before the engine so that it is destroyed after it, since those hooks refer to it.
  std::unique_ptr<AutoPlayer> player;
  if (options.autoplay) {
    AutoplaySettings settings;
    settings.tournaments = options.tournaments;
    // A run without a seed plays the same as one with seed 0.
    settings.seed = options.seed.value_or(0);
    settings.fixed.overs = options.overs;
    settings.fixed.difficulty = options.difficulty;
    // An empty name leaves settings.fixed.team at its default. Otherwise a copy is upper-cased for
    // the lookup, so "india" and "India" search alike, and the error message can still show the
    // name as it was typed.
    if (!options.team.empty()) {
      std::string name = options.team;
      // Taking the character as unsigned char matters: toupper is undefined for negative values,
      // which a plain char may hold for non-ASCII bytes.
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
      const int team = teamIndexOf(name);
      if (team < 0) {
        std::cerr << "--team: no team is called '" << options.team
                  << "' (the teams: " << fmt::format("{}", fmt::join(teamTables().TEAMS, ", ")) << ")\n";
        return kExitUsage;
      }
      settings.fixed.team = team;
    }
    player = std::make_unique<AutoPlayer>(settings);
    game.beforeFrame = [&] { player->frame(); };
    game.finished = [&] { return player->done(); };
    game.exitStatus = [&] { return player->exitStatus(); };
    // Replaces the plain report hook set above, so it has to call fillGameReport itself before
    // adding the autoplay part.
    game.fillReport = [&](nlohmann::json& report) {
      fillGameReport(report);
      report["autoplay"] = player->report();
    };
  }
  // Both objects are moved away here, so anything needed from options must be read earlier.
  Engine engine(std::move(options), std::move(game));
  return engine.run();
}

}  // namespace crease
