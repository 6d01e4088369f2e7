// The commentary player: one line at a time, never interrupted and never queued, and silent only through
// the settings' commentary switch. The build's catalogue sounds stand in for the spoken lines, so these
// tests hold without the speaker too.

#include <gtest/gtest.h>

#include "audio/comentary_sounds.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "screens/menu_fixture.h"

namespace crease {
namespace {

constexpr const char* kLongLine = "SOUNDS/CROWD_MEDIUM";  // 3 s
constexpr const char* kShortLine = "SOUNDS/BALL_HIT";     // a quarter of a second

struct CommentaryTest : testing::MenuFixture {
  comentarysounds* commentary = nullptr;
  void SetUp() override {
    MenuFixture::SetUp();
    GameObject* box = scene->createObject("Commentary");
    commentary = box->addComponent<comentarysounds>();
    commentary->MatchStart = {Resources::load<AudioClip>(kLongLine)};
    commentary->four = {Resources::load<AudioClip>(kShortLine)};
    commentary->batsdisapointing = Resources::load<AudioClip>(kShortLine);
    ASSERT_TRUE(commentary->MatchStart[0] && commentary->four[0]) << "the build's sounds are missing";
    frame();
  }
  static int started(const char* clip) {
    const auto& starts = Audio::startsByClip();
    const auto it = starts.find(clip);
    return it == starts.end() ? 0 : it->second;
  }
};

TEST_F(CommentaryTest, ALineAskedForWhileOneIsSpokenIsDroppedNotQueued) {
  commentary->MatchStartftn();
  ASSERT_TRUE(commentary->isSpeaking());
  frames(30);
  commentary->fourftn();  // the four comes while the welcome is still being spoken
  EXPECT_EQ(started(kShortLine), 0) << "the welcome is not interrupted";
  frames(60 * 4);  // well past the end of the welcome
  EXPECT_FALSE(commentary->isSpeaking());
  EXPECT_EQ(started(kLongLine), 1);
  EXPECT_EQ(started(kShortLine), 0) << "and the four is not spoken later";

  commentary->fourftn();  // once the commentator is quiet, the next line is spoken
  EXPECT_EQ(started(kShortLine), 1);
}

TEST_F(CommentaryTest, OnlyTheCommentarySwitchStopsTheLines) {
  auto* sound = MySoundManager::SharedInstance();
  ASSERT_NE(sound, nullptr);
  sound->setCommentaryMode(false);
  commentary->fourftn();
  EXPECT_EQ(started(kShortLine), 0) << "commentary switched off in the settings";
  sound->setCommentaryMode(true);

  // All sound off: the line is still started and the master volume of 0 keeps it unheard.
  sound->setSoundMode(false);
  commentary->fourftn();
  EXPECT_EQ(started(kShortLine), 1);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
}

TEST_F(CommentaryTest, TheBatsmansDisappointmentHasItsLineAndAnEmptySlotPlaysNothing) {
  commentary->disftn();
  EXPECT_EQ(started(kShortLine), 1);
  frames(60);
  commentary->six.clear();
  commentary->sixftn();
  commentary->tossftn();  // no toss line in this scene
  EXPECT_FALSE(commentary->isSpeaking());
}

}  // namespace
}  // namespace crease
