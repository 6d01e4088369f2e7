#pragma once
// A menu scene for tests: a game manager with its sound manager and store on a fresh in-memory profile,
// the build's pictures, and frames run in the engine's order with taps and back presses in between.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/my_sound_manager.h"
#include "game_main.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/frame.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/time.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/match_report.h"
#include "shell/prefs.h"
#include "store/store.h"
#include "ui/coin_counter.h"
#include "ui/image_textures.h"
#include "ui/ui.h"

namespace crease::testing {

// The game's statics reset (one place: crease::resetGameStatics), then what a test run stands on: an
// empty in-memory profile, a fixed seed, no network, this screen size and the build's content.
inline void resetGameStatics(int width = 960, int height = 640) {
  crease::resetGameStatics();
  Engine::store().deleteAll();
  SecureClock::reset();
  SecureClock::open({});
  Device::setHeadless(true);  // nothing opens a browser; no network
  Device::overrideNetwork(std::nullopt);
  Random::seed(7);
  Screen::setSize(width, height);
  Resources::setRoots({std::string(CREASE_BINARY_DIR) + "/assets", std::string(CREASE_BINARY_DIR) + "/data"});
  registerGameComponents();  // the menu and match scenes name them
}

struct MenuFixture : ::testing::Test {
  std::unique_ptr<Scene> scene;
  GameManager* gm = nullptr;
  FrameLoop loop;
  float frameSeconds = 1.0f / 60.0f;
  int screenWidth = 960, screenHeight = 640;

  void SetUp() override {
    resetGameStatics(screenWidth, screenHeight);
    scene = std::make_unique<Scene>();
    registerEngineComponents();  // the match's templates name them
    prepareProfile();
    GameObject* go = scene->createObject("GameManager");
    gm = go->addComponent<GameManager>();
    go->addComponent<MySoundManager>();
    go->addComponent<Store>();
    frame();  // start-up runs in the first frame, as in the game
  }
  void TearDown() override {
    scene.reset();
    Scheduler::instance().clear();  // routines still waiting: their owners are gone with the scene
  }
  // Keys a test wants in the store before the game manager starts.
  virtual void prepareProfile() {}

  // One frame of the game (FrameLoop::run: input, clock, physics, updates, routines, animation, late
  // updates, services, the GUI pass, end of frame), `frameSeconds` long: a 60 Hz display unless a test
  // says otherwise.
  void frame() {
    loop.run(*scene, frameSeconds,
             Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // A finger down and up at a point of the 960 by 640 layout, then a pause so the next tap is a new one.
  void tap(float x, float y) { tapPixels(toPixels(x, y)); }
  void tapPixels(Vec2 p) {
    Input::queuePointerDown(p);
    frame();
    Input::queuePointerUp(p);
    frame();
    frames(20);
  }
  // Taps the middle of a rectangle.
  void tapRect(float x, float y, float w, float h) { tap(x + w / 2, y + h / 2); }
  void tapRect(const Rect& r) { tapRect(r.x, r.y, r.width, r.height); }
  // Taps the middle of the live button of the last pass that shows this picture, wherever it is drawn.
  void tapButton(const std::string& picture) {
    for (const auto& it : Gui::drawList().items)
      if (it.kind == GuiDrawItem::Kind::Button && it.enabled && it.normalPicture == "TEXTURES/" + picture) {
        tapPixels(Vec2(it.rect.x + it.rect.width / 2, it.rect.y + it.rect.height / 2));
        return;
      }
    ADD_FAILURE() << "no button " << picture << " on the screen";
  }
  // Taps the middle of the first picture of that name (toggles show their look as a picture).
  void tapButtonAtPicture(const std::string& picture) {
    for (const auto& it : Gui::drawList().items)
      if (it.kind == GuiDrawItem::Kind::Texture && it.texturePath == "TEXTURES/" + picture) {
        tapPixels(Vec2(it.rect.x + it.rect.width / 2, it.rect.y + it.rect.height / 2));
        return;
      }
    ADD_FAILURE() << "no picture " << picture << " on the screen";
  }
  void back() {
    Input::queueBackKey();
    frame();
  }
  // A point of the centred layout in pixels (widgets kept to an edge are found with tapButton instead).
  static Vec2 toPixels(float x, float y) { return ui::layout().toScreen(Vec2(x, y), UiEdge::Centre); }
  void go(GAME_STATE s) {
    GameStateHandler::SetCurrent_State_TO(s);
    frame();
  }
  GAME_STATE state() const { return GameStateHandler::currentState(); }

  // What the last GUI pass showed; wrapped lines are joined again with spaces.
  static std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const auto& it : Gui::drawList().items)
      if (it.kind == GuiDrawItem::Kind::Text) {
        std::string t = it.text;
        std::replace(t.begin(), t.end(), '\n', ' ');
        out.push_back(t);
      }
    return out;
  }
  static bool showsLabel(const std::string& text) {
    auto l = labels();
    return std::find(l.begin(), l.end(), text) != l.end();
  }
  static std::vector<std::string> pictures() {
    std::vector<std::string> out;
    for (const auto& it : Gui::drawList().items)
      if (it.kind == GuiDrawItem::Kind::Texture)
        out.push_back(it.texturePath.substr(it.texturePath.find('/') + 1));
    return out;
  }
  static bool showsPicture(const std::string& name) {
    auto p = pictures();
    return std::find(p.begin(), p.end(), name) != p.end();
  }
  static KvStore& prefs() { return crease::prefs(); }
};

}  // namespace crease::testing
