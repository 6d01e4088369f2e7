// An effect as the match shows it: boundaries and wickets lift the crowd over the ground's loop (on the
// crowd's own source, so the loop and the commentator go on), and the effect's commentary line follows.

#include <gtest/gtest.h>

#include "audio/comentary_sounds.h"
#include "audio/crowd_swell.h"
#include "overlays/effects.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "screens/menu_fixture.h"

namespace crease {
namespace {

constexpr const char* kRoar = "SOUNDS/CROWD_HIGH";
constexpr const char* kLine = "SOUNDS/BALL_HIT";  // stands in for every spoken line

int started(const char* clip) {
  const auto& starts = Audio::startsByClip();
  const auto it = starts.find(clip);
  return it == starts.end() ? 0 : it->second;
}

using CrowdSwellTest = testing::MenuFixture;

TEST_F(CrowdSwellTest, BoundariesAndWicketsLiftTheCrowdAndBringTheirLine) {
  GameObject* ground = scene->createObject("Ground loop");
  MySoundManager::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, ground, true);
  GameObject* crowd = scene->createObject("Crowd");
  crowd->addComponent<CrowdSwell>();
  Effects* effects = scene->createObject("Overlays")->addComponent<Effects>();
  comentarysounds* commentary = scene->createObject("Commentary")->addComponent<comentarysounds>();
  const auto line = Resources::load<AudioClip>(kLine);
  ASSERT_TRUE(line) << "the build's sounds are missing";
  commentary->oneRuns = commentary->four = commentary->six = commentary->Out = {line};
  commentary->wide = line;
  frame();

  const struct {
    EFFECTS effect;
    bool roars;
  } cases[] = {{EFFECTS::EFFECT_4_RUNS, true},
               {EFFECTS::EFFECT_6_RUNS, true},
               {EFFECTS::EFFECT_OUT, true},
               {EFFECTS::EFFECT_1_RUN, false},
               {EFFECTS::EFFECT_WIDE, false}};
  for (const auto& c : cases) {
    const int roars = started(kRoar), lines = started(kLine);
    effects->DisplayEffect(c.effect);
    Gui::beginPass(Vec2(960, 640));
    effects->EffectsGUI();  // the match's GUI pass shows the effect, which asks for its line
    Gui::endPass();
    EXPECT_EQ(started(kRoar) - roars, c.roars ? 1 : 0) << enumName(c.effect);
    EXPECT_EQ(started(kLine) - lines, 1) << enumName(c.effect);
    EXPECT_TRUE(ground->getComponent<AudioSource>()->isPlaying()) << "the ground's loop goes on";
    frames(60 * 4);  // past the line and the commentary window
    effects->DisplayEffect(EFFECTS::NONE);
  }
}

// A boundary's picture stays up through the umpire's signal, longer than the commentary window: it gets
// one line, not a second when the window closes; a picture shown inside the window of another gets none.
TEST_F(CrowdSwellTest, AnEffectSpeaksOnceHoweverLongItShows) {
  Effects* effects = scene->createObject("Overlays")->addComponent<Effects>();
  comentarysounds* commentary = scene->createObject("Commentary")->addComponent<comentarysounds>();
  const auto line = Resources::load<AudioClip>(kLine);
  ASSERT_TRUE(line) << "the build's sounds are missing";
  commentary->four = {line};
  commentary->freehit = line;
  frame();
  auto showFor = [&](int passes) {
    for (int i = 0; i < passes; ++i) {
      Gui::beginPass(Vec2(960, 640));
      effects->EffectsGUI();
      Gui::endPass();
      frame();
    }
  };
  const int lines = started(kLine);
  effects->DisplayEffect(EFFECTS::EFFECT_4_RUNS);
  showFor(60 * 5);
  EXPECT_EQ(started(kLine) - lines, 1) << "one line for the four, shown for 5 s";
  effects->DisplayEffect(EFFECTS::NONE);
  effects->DisplayEffect(EFFECTS::EFFECT_4_RUNS);
  showFor(30);
  effects->DisplayEffect(EFFECTS::EFFECT_FREE_HITS);
  showFor(60 * 5);
  EXPECT_EQ(started(kLine) - lines, 2) << "the free hit shown inside the four's window stays silent";
}

}  // namespace
}  // namespace crease
