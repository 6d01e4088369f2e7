// The sound manager behind every button's click (the widget layer's sound).

#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "screens/menu_fixture.h"

namespace crease {
namespace {

// The speaker starts without an AudioSource. The first playSound that gets through adds one, so
// source() is null until then and is looked up afresh at each call.
struct SoundManagerTest : testing::MenuFixture {
  GameObject* speaker = nullptr;
  MySoundManager* sound = nullptr;
  void SetUp() override {
    MenuFixture::SetUp();
    speaker = scene->createObject("Speaker");
    sound = MySoundManager::SharedInstance();
    ASSERT_NE(sound, nullptr);
  }
  AudioSource* source() const { return speaker->getComponent<AudioSource>(); }
};

TEST_F(SoundManagerTest, ALoopAlreadyPlayingIsNotRestartedButAOneShotIs) {
  MySoundManager::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, speaker, true);
  ASSERT_TRUE(source() && source()->isPlaying()) << "the build's sounds are missing";
  frames(30);
  // The loop has to be some way in before the second call, or a restart at 0 could not be told
  // from going on.
  const float into = source()->time();
  EXPECT_GT(into, 0);
  MySoundManager::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, speaker, true);
  EXPECT_GE(source()->time(), into) << "one uninterrupted loop";
  EXPECT_FLOAT_EQ(source()->volume, 0.1f);

  MySoundManager::playSound(SOUND_CLIP::BALL_HIT, speaker, false);
  frames(3);
  // No frame runs between this reading and the check below, so a smaller time can come from a
  // restart alone.
  const float hitInto = source()->time();
  MySoundManager::playSound(SOUND_CLIP::BALL_HIT, speaker, false);
  EXPECT_LT(source()->time(), hitInto) << "a second hit starts from the beginning";
  EXPECT_FALSE(source()->ignoreListenerPause);
}

TEST_F(SoundManagerTest, WithSoundOffNothingHappensAtAll) {
  sound->setSoundMode(false);
  // The stored flag is inverted: 1 means switched off.
  EXPECT_EQ(prefs().getInt("soundON"), 1);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
  MySoundManager::playSound(SOUND_CLIP::BUTTON_CLICK, speaker, false);
  EXPECT_EQ(source(), nullptr) << "not even a source is added";
  sound->setSoundMode(true);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
}

TEST_F(SoundManagerTest, AClickIsHeardWhilePaused) {
  sound->PauseSound();
  MySoundManager::playSound(SOUND_CLIP::BUTTON_CLICK, speaker, false);
  ASSERT_TRUE(source());
  // The listener is paused here, so the click's source has to opt out of the listener's pause as
  // well as its volume. The ball hit above keeps following the pause.
  EXPECT_TRUE(source()->ignoreListenerPause);
  EXPECT_TRUE(source()->ignoreListenerVolume);
  EXPECT_TRUE(source()->isPlaying());
  sound->ResumeSound();
  EXPECT_FALSE(AudioListener::pause());
}

TEST_F(SoundManagerTest, AStoppedClipIsLoadedAgainOnTheNextPlay) {
  MySoundManager::playSound(SOUND_CLIP::MAIN_MENU, speaker, true);
  ASSERT_TRUE(sound->clipCache().count(static_cast<int>(SOUND_CLIP::MAIN_MENU)));
  // Stopping works in two steps: playback and the cache entry end at once, while the source lets
  // go of its clip in a later frame. The replay below therefore has to load the clip and give it
  // to the source again.
  MySoundManager::StopSound(SOUND_CLIP::MAIN_MENU, speaker);
  EXPECT_FALSE(sound->clipCache().count(static_cast<int>(SOUND_CLIP::MAIN_MENU)));
  EXPECT_FALSE(source()->isPlaying());
  frames(2);
  EXPECT_EQ(source()->clip(), nullptr) << "its clip is released a frame later";
  MySoundManager::playSound(SOUND_CLIP::MAIN_MENU, speaker, true);
  EXPECT_TRUE(sound->clipCache().count(static_cast<int>(SOUND_CLIP::MAIN_MENU)));
  EXPECT_TRUE(source()->isPlaying());
}

TEST_F(SoundManagerTest, AMissingObjectOrClipPlaysNothing) {
  MySoundManager::playSound(SOUND_CLIP::BALL_HIT, nullptr, false);
  MySoundManager::playSound(SOUND_CLIP::UMPIRE_SIX, speaker, false);  // no such sound is made
  // Unlike with sound off, the source is added before the clip turns out to be missing. It stays
  // silent, and the failed load leaves no cache entry.
  ASSERT_TRUE(source());
  EXPECT_FALSE(source()->isPlaying());
  EXPECT_FALSE(sound->clipCache().count(static_cast<int>(SOUND_CLIP::UMPIRE_SIX)));
}

// Which clips each switch of the settings lets through.
TEST_F(SoundManagerTest, EachSwitchSilencesItsOwnKindOfSound) {
  // The first three flags are the switches as set, the last three what should be heard. The second
  // row, for example, has music off: effects and commentary pass, music does not.
  struct Case {
    bool sound, music, commentary;
    bool effects, musicPlays, commentaryPlays;
  } cases[] = {
      {true, true, true, true, true, true},     {true, false, true, true, false, true},
      {true, true, false, true, true, false},   {true, false, false, true, false, false},
      {false, true, true, false, false, false},  // the sound switch silences everything
  };
  for (const auto& c : cases) {
    // All three switches are set on each turn, so no row depends on the one before.
    sound->setSoundMode(c.sound);
    sound->setMusicMode(c.music);
    sound->setCommentaryMode(c.commentary);
    const std::string what = std::to_string(c.sound) + std::to_string(c.music) + std::to_string(c.commentary);
    EXPECT_EQ(MySoundManager::allowed(soundClipKind(SOUND_CLIP::BALL_HIT)), c.effects) << what;
    EXPECT_EQ(MySoundManager::allowed(soundClipKind(SOUND_CLIP::INGAME_CROWD_MUSIC)), c.musicPlays) << what;
    EXPECT_EQ(MySoundManager::commentaryAllowed(), c.commentaryPlays) << what;
    EXPECT_EQ(MySoundManager::allowed(soundClipKind(SOUND_CLIP::COMMENTARY_FOUR_ONE)), c.commentaryPlays)
        << what;
    // The preferences record the switch itself, not whether the sound is heard. In the last row
    // musicON is 0, meaning on, although the sound switch keeps music from playing.
    EXPECT_EQ(prefs().getInt("musicON"), c.music ? 0 : 1) << what;
    EXPECT_EQ(prefs().getInt("commentaryON"), c.commentary ? 0 : 1) << what;
  }
}

TEST_F(SoundManagerTest, MusicSwitchedOffStopsTheThemeAndKeepsItOff) {
  MySoundManager::playSound(SOUND_CLIP::MAIN_MENU, speaker, true);
  ASSERT_TRUE(source() && source()->isPlaying());
  // A second object gives the hit its own source, so stopping the theme can be told apart from
  // stopping everything.
  GameObject* other = scene->createObject("Other");
  MySoundManager::playSound(SOUND_CLIP::BALL_HIT, other, false);
  sound->setMusicMode(false);
  EXPECT_FALSE(source()->isPlaying()) << "the theme stops at once";
  // Checked before another frame runs, so the short hit cannot have ended by itself.
  EXPECT_TRUE(other->getComponent<AudioSource>()->isPlaying()) << "other sounds go on";
  MySoundManager::playSound(SOUND_CLIP::MAIN_MENU, speaker, true);
  EXPECT_FALSE(source()->isPlaying()) << "and does not start again";
  sound->setMusicMode(true);
  MySoundManager::playSound(SOUND_CLIP::MAIN_MENU, speaker, true);
  EXPECT_TRUE(source()->isPlaying());
}

}  // namespace
}  // namespace crease
