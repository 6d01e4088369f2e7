#include <gtest/gtest.h>

#include <functional>

#include "platform/audio/audio_source.h"
#include "screens/menu_fixture.h"
#include "ui/notice.h"

namespace crease {
namespace {

// Draws what a test asks for in every GUI pass, after the dispatcher.
struct DrawHook : Component {
  std::function<void()> draw;
  void onGUI() override {
    ui::setGUIScale();
    if (draw) draw();
  }
};

struct UiTest : testing::MenuFixture {
  DrawHook* hook = nullptr;
  void SetUp() override {
    MenuFixture::SetUp();
    go(GAME_STATE::PLAY_MODE);  // a state whose routine draws nothing
    hook = scene->createObject("Hook")->addComponent<DrawHook>();
  }
  bool clickPlaying() const {
    const auto* source = gm->gameObject().getComponent<AudioSource>();
    return source && source->isPlaying();
  }
  void silence() {
    if (auto* source = gm->gameObject().getComponent<AudioSource>()) source->stop();
  }
  // A press and release at a virtual point; `fired` collects what the widget reported in both passes.
  bool tapWith(float x, float y, const std::function<bool()>& widget) {
    bool fired = false;
    hook->draw = [&] { fired |= widget(); };
    const Vec2 p = toPixels(x, y);
    Input::queuePointerDown(p);
    frame();
    Input::queuePointerUp(p);
    frame();
    hook->draw = nullptr;
    frames(20);
    return fired;
  }
};

// The back button's rectangle (20, 551, 130, 70) on screens of several shapes. At 3:2 the layout fills the
// screen; wider screens scale evenly by the height, centre the layout and let edge widgets move out; a
// taller screen scales by the width and centres the layout from top to bottom.
TEST(UiScale, TheLayoutIsScaledEvenlyAndEdgeWidgetsKeepToTheirEdge) {
  struct Case {
    int w, h;
    UiEdge edge;
    Rect pixels;
  } cases[] = {
      {960, 640, UiEdge::Centre, {20, 551, 130, 70}},
      {960, 640, UiEdge::Left, {20, 551, 130, 70}},
      {960, 640, UiEdge::Right, {20, 551, 130, 70}},
      {1920, 1280, UiEdge::Right, {40, 1102, 260, 140}},
      {1920, 1080, UiEdge::Centre, {183.75f, 929.8125f, 219.375f, 118.125f}},
      {1920, 1080, UiEdge::Left, {33.75f, 929.8125f, 219.375f, 118.125f}},
      {1920, 1080, UiEdge::Right, {333.75f, 929.8125f, 219.375f, 118.125f}},
      {2400, 1080, UiEdge::Centre, {423.75f, 929.8125f, 219.375f, 118.125f}},
      {2400, 1080, UiEdge::Left, {33.75f, 929.8125f, 219.375f, 118.125f}},
      {2400, 1080, UiEdge::Right, {813.75f, 929.8125f, 219.375f, 118.125f}},
      {960, 720, UiEdge::Left, {20, 591, 130, 70}},
  };
  for (const auto& c : cases) {
    testing::resetGameStatics(c.w, c.h);
    ui::setGUIScale();
    const ui::Anchor at(c.edge);
    const Rect r = ui::ScaleRect(Rect(20, 551, 130, 70));
    const std::string where =
        std::to_string(c.w) + "x" + std::to_string(c.h) + " edge " + std::to_string(static_cast<int>(c.edge));
    EXPECT_FLOAT_EQ(r.x, c.pixels.x) << where;
    EXPECT_FLOAT_EQ(r.y, c.pixels.y) << where;
    EXPECT_FLOAT_EQ(r.width, c.pixels.width) << where;
    EXPECT_FLOAT_EQ(r.height, c.pixels.height) << where;
    EXPECT_FLOAT_EQ(ui::vect3().x, ui::vect3().y) << where << ": round things stay round";
  }
}

TEST(UiScale, TheContinueButtonEndsAsFarFromTheRightEdgeAsOnTheLayout) {
  testing::resetGameStatics(2400, 1080);
  ui::setGUIScale();
  const ui::Anchor right(UiEdge::Right);
  const Rect r = ui::ScaleRect(Rect(800, 551, 130, 70));
  EXPECT_FLOAT_EQ(2400 - r.xMax(), 30 * 1.6875f);
}

// Drawing and touch tests go through one mapping: at every edge a picture is drawn exactly where its
// touch test looks, and the GUI transform of the pass says the same.
TEST(UiScale, DrawingAndTouchTestsAgreeAtEveryEdge) {
  for (const UiEdge edge : {UiEdge::Centre, UiEdge::Left, UiEdge::Right}) {
    testing::resetGameStatics(2400, 1080);
    Gui::beginPass({2400, 1080});
    ui::setGUIScale();
    Rect tested;
    {
      const ui::Anchor at(edge);
      ui::DrawTexture(710, 10, 247, 61, IMAGE_TYPE::WC_TEX_COINS_HUD);
      tested = ui::ScaleRect(Rect(710, 10, 247, 61));
    }
    EXPECT_EQ(ui::edge(), UiEdge::Centre) << "the anchor ends with its scope";
    Gui::endPass();
    ASSERT_EQ(Gui::drawList().items.size(), 1u);
    const Rect drawn = Gui::drawList().items[0].rect;
    EXPECT_NEAR(drawn.x, tested.x, 1e-3f);
    EXPECT_NEAR(drawn.y, tested.y, 1e-3f);
    EXPECT_NEAR(drawn.width, tested.width, 1e-3f);
    EXPECT_NEAR(drawn.height, tested.height, 1e-3f);
  }
}

TEST(UiScale, AFullScreenPictureCoversTheScreenKeepingItsShape) {
  for (const Vec2 size : {Vec2(960, 640), Vec2(2400, 1080), Vec2(960, 720)}) {
    testing::resetGameStatics(static_cast<int>(size.x), static_cast<int>(size.y));
    Gui::beginPass(size);
    ui::setGUIScale();
    ui::FillScreen(IMAGE_TYPE::WC_TEX_COMMON_BG);
    Gui::endPass();
    ASSERT_EQ(Gui::drawList().items.size(), 1u);
    const Rect r = Gui::drawList().items[0].rect;
    EXPECT_LE(r.x, 0);
    EXPECT_LE(r.y, 0);
    EXPECT_GE(r.xMax(), size.x);
    EXPECT_GE(r.yMax(), size.y);
    EXPECT_FLOAT_EQ(r.width / r.height, 1.5f);
    EXPECT_TRUE(r.x == 0 || r.y == 0) << "cut at two sides only";
  }
}

TEST(UiScale, TouchesAreFlippedAndEdgesFollowTheHalfOpenRule) {
  // (20, 551, 130, 70) of the centred layout on 1920 by 1080: x 183.75 to 403.125, y 929.8125 to 1047.9375.
  struct Case {
    Vec2 topLeftPixels;
    bool inside;
  } cases[] = {
      {{200, 980}, true},            // (200, 100) from the bottom-left
      {{183.75f, 929.8125f}, true},  // left and top edges are inside
      {{403.125f, 980}, false},      // the right edge is outside
      {{200, 1047.9375f}, false},   {{183.7f, 980}, false},
  };
  for (const auto& c : cases) {
    testing::resetGameStatics(1920, 1080);
    Input::queuePointerDown(c.topLeftPixels);
    Input::beginFrame(1080, 0.1);
    Input::queuePointerUp(c.topLeftPixels);
    Input::beginFrame(1080, 0.15);
    EXPECT_EQ(ui::Contains(20, 551, 130, 70), c.inside) << c.topLeftPixels.x << "," << c.topLeftPixels.y;
    EXPECT_EQ(ui::vect2(), c.topLeftPixels);
  }
}

TEST(UiTouch, OnlyASingleTapCountsWhileContainsPosTakesAnyTouch) {
  testing::resetGameStatics();
  const Rect r(100, 100, 100, 100);
  const Vec2 p(150, 150);
  double t = 1;
  auto step = [&] { Input::beginFrame(640, t += 0.05); };
  Input::queuePointerDown(p);
  step();
  EXPECT_FALSE(ui::Contains(r)) << "a touch that began";
  EXPECT_TRUE(ui::Contains_POS(r));
  step();
  EXPECT_FALSE(ui::Contains(r)) << "a touch still held";
  EXPECT_TRUE(ui::Contains_POS(r));
  Input::queuePointerUp(p);
  step();
  EXPECT_TRUE(ui::Contains(r)) << "a single tap that ended";
  Input::queuePointerDown(p);
  step();
  Input::queuePointerUp(p);
  step();
  EXPECT_FALSE(ui::Contains(r)) << "the second tap of a double tap";
  step();
  EXPECT_FALSE(ui::Contains_POS(r)) << "no touch at all";
}

TEST_F(UiTest, ImageButtonsUnderAPendingBackKey) {
  struct Case {
    IMAGE_TYPE normal;
    bool touchFallback, backPending, tapped;
    bool fires, flagAfter;
  } cases[] = {
      {IMAGE_TYPE::WC_BTN_OK_NORMAL, false, false, true, true, false},
      {IMAGE_TYPE::WC_BTN_OK_NORMAL, false, true, true, false, true},  // the click is ignored
      {IMAGE_TYPE::WC_BTN_OK_NORMAL, true, true, true, true, true},    // the touch fallback still fires
      {IMAGE_TYPE::BTN_BACK_NORMAL, false, true, false, true, false},  // fires by itself, takes the key
      {IMAGE_TYPE::BTN_BACK_RIGHT_NORMAL, false, true, false, true, false},
      {IMAGE_TYPE::BTN_YES_NORMAL, false, true, true, true, true},  // answers take clicks
      {IMAGE_TYPE::BTN_NO_NORMAL, false, true, true, true, true},
      {IMAGE_TYPE::BTN_NO_NORMAL, false, true, false, false, true},
      {IMAGE_TYPE::WC_BTN_BACK_NORMAL, false, true, false, false, true},  // an ordinary id
  };
  for (const auto& c : cases) {
    silence();
    const int id = static_cast<int>(c.normal);
    auto widget = [&] {
      ui::isBackKeyPressed = ui::isBackKeyPressed || c.backPending;
      return ui::Button(400, 300, 120, 60, c.normal, c.normal, c.touchFallback);
    };
    bool fired = false;
    if (c.tapped) {
      fired = tapWith(460, 330, [&] {
        const bool f = widget();
        if (f) {
          EXPECT_TRUE(clickPlaying()) << id;
        }
        return f;
      });
    } else {
      hook->draw = [&] { fired |= widget(); };
      frame();
      hook->draw = nullptr;
    }
    EXPECT_EQ(fired, c.fires) << id;
    EXPECT_EQ(ui::isBackKeyPressed, c.flagAfter) << id;
    ui::isBackKeyPressed = false;
  }
}

// Under a notice nothing beneath reacts, whichever component draws it: not a click, not the touch
// fallback, not a toggle's click sound.
TEST_F(UiTest, WidgetsBeneathANoticeDoNotReact) {
  auto button = [] {
    return ui::Button(400, 300, 120, 60, IMAGE_TYPE::WC_BTN_OK_NORMAL, IMAGE_TYPE::WC_BTN_OK_NORMAL, true);
  };
  Notice::show("Wait");
  EXPECT_FALSE(tapWith(460, 330, button));
  bool heard = false;
  tapWith(160, 595, [&] {
    ui::ToggleButton(125, 560, 71, 71, IMAGE_TYPE::WC_BTN_SOUND_OFF, IMAGE_TYPE::WC_BTN_SOUND_ON, false);
    heard |= clickPlaying();
    return false;
  });
  EXPECT_FALSE(heard);
  Notice::reset();
  EXPECT_TRUE(tapWith(460, 330, button));
}

TEST_F(UiTest, TextButtonsAreHiddenAndInertWhileABackKeyIsPending) {
  for (bool pending : {false, true}) {
    const bool fired = tapWith(460, 330, [&] {
      ui::isBackKeyPressed = pending;
      return ui::Button(400, 300, 120, 60, "", GuiStyle::none());
    });
    EXPECT_EQ(fired, !pending);
  }
  hook->draw = [] {
    ui::isBackKeyPressed = true;
    ui::Button(400, 300, 120, 60, "Play");
  };
  frame();
  for (const auto& it : Gui::drawList().items) EXPECT_NE(it.kind, GuiDrawItem::Kind::Button);
}

TEST_F(UiTest, ADoubleTapDoesNotPlayTheToggleClick) {
  bool flag = false, heard = false;
  // The click is short, so it is listened for in the pass that plays it.
  auto toggle = [&] {
    silence();
    flag =
        ui::ToggleButton(125, 560, 71, 71, IMAGE_TYPE::WC_BTN_SOUND_OFF, IMAGE_TYPE::WC_BTN_SOUND_ON, flag);
    heard |= clickPlaying();
    return false;
  };
  tapWith(160, 595, toggle);
  EXPECT_TRUE(flag);
  EXPECT_TRUE(heard);
  // A second tap right after the first is a double tap: the toggle flips, but no click is heard.
  hook->draw = toggle;
  const Vec2 p = toPixels(160, 595);
  for (int i = 0; i < 2; ++i) {
    heard = false;
    Input::queuePointerDown(p);
    frame();
    Input::queuePointerUp(p);
    frame();
  }
  EXPECT_FALSE(heard);
  EXPECT_TRUE(flag) << "two more flips";
}

TEST_F(UiTest, ButtonsShowTheirPressedPictureWhileHeld) {
  hook->draw = [] {
    ui::Button(400, 300, 120, 60, IMAGE_TYPE::WC_BTN_OK_NORMAL, IMAGE_TYPE::WC_BTN_OK_ACTIVE);
  };
  Input::queuePointerDown(toPixels(460, 330));
  frame();
  frame();
  EXPECT_TRUE(showsPicture("WC_BTN_OK_ACTIVE"));
  EXPECT_FALSE(showsPicture("WC_BTN_OK_NORMAL"));
  Input::queuePointerUp(toPixels(460, 330));
  frame();
  frame();
  EXPECT_TRUE(showsPicture("WC_BTN_OK_NORMAL"));
}

TEST_F(UiTest, LabelsShareOneStyleAndASingleWordIsNeverBroken) {
  hook->draw = [] {
    ui::Label(0, 0, 70, 30, "1000", 26, Color(0, 0, 1, 1), TextAnchor::MiddleCenter);
    ui::Label(0, 40, 100, 30, "kept size");
  };
  frame();
  std::vector<const GuiDrawItem*> texts;
  for (const auto& it : Gui::drawList().items)
    if (it.kind == GuiDrawItem::Kind::Text) texts.push_back(&it);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, "1000");
  EXPECT_EQ(texts[0]->color, Color(0, 0, 1, 1));
  EXPECT_EQ(texts[1]->fontPixels, texts[0]->fontPixels) << "the short form keeps the last font size";
  EXPECT_EQ(texts[1]->color, Color::white());
}

TEST(StringExt, TruncateKeepsTheFirstCharacters) {
  EXPECT_EQ(StringExt::Truncate("Sanjaya", 3), "San");
  EXPECT_EQ(StringExt::Truncate("Sanjaya", 7), "Sanjaya");
  EXPECT_EQ(StringExt::Truncate("Sanjaya", 20), "Sanjaya");
  EXPECT_EQ(StringExt::Truncate("Éric", 1), "É") << "characters, not bytes";
}

}  // namespace
}  // namespace crease
