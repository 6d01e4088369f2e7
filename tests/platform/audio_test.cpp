/*
 * Builds small WAV and Ogg files byte by byte in a temporary resource root, loads them as clips
 * and checks how audio sources time, pause, loop and release them. Tests that open no device see
 * playback as a clock: modules::updateAudio advances it in 1/60 s steps, and the checks read
 * isPlaying() and time(). Resources and audio settings are process-wide, so the fixture resets
 * both around each test. The device tests add an SDL output driver named by an environment
 * variable, which has to be set before the first play opens the device.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/engine_modules.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_data.h"

namespace crease {
namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, the order RIFF and Ogg use, whatever the host's own order: 8000 (0x1F40) goes
// out as 40 1F. Bits above the low 16 are dropped.
void put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void put64(Bytes& b, uint64_t v) {
  put32(b, static_cast<uint32_t>(v));
  put32(b, static_cast<uint32_t>(v >> 32));
}
// Copies four characters without looking for a terminator, so a three-letter literal contributes
// its closing zero as the fourth byte.
void putTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// The test cases fill this by position, so the order of the fields matters. The defaults make 800
// frames at 8000 Hz, 0.1 s.
struct WavShape {
  int rate = 8000;
  int channels = 1;
  int bits = 16;
  uint32_t frames = 800;
  uint16_t format = 1;          // PCM
  bool oddChunkFirst = false;   // a padded chunk before "fmt "
  uint32_t claimedExtra = 0;    // the data chunk claims more bytes than the file holds
};

Bytes wav(const WavShape& s) {
  // Bytes in one frame across the channels: two channels of 32 bits give 8. Zero channels give 0,
  // and so an empty data chunk.
  const uint32_t blockAlign = static_cast<uint32_t>(s.channels * s.bits / 8);
  const uint32_t dataBytes = s.frames * blockAlign;
  Bytes b;
  putTag(b, "RIFF");
  put32(b, 0);  // readers must not trust this either
  putTag(b, "WAVE");
  if (s.oddChunkFirst) {
    putTag(b, "LIST");
    // RIFF chunks start on even offsets and the pad is not counted in the size. A reader that
    // skips just these 3 bytes lands one byte short of "fmt ".
    put32(b, 3);
    putTag(b, "abc");  // three bytes and the pad
  }
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, s.format);
  put16(b, static_cast<uint32_t>(s.channels));
  put32(b, static_cast<uint32_t>(s.rate));
  put32(b, static_cast<uint32_t>(s.rate) * blockAlign);
  put16(b, blockAlign);
  put16(b, static_cast<uint32_t>(s.bits));
  putTag(b, "data");
  // Only dataBytes bytes follow, whatever is claimed: with 100000 extra, a 1600-byte chunk
  // announces 101600.
  put32(b, dataBytes + s.claimedExtra);
  b.resize(b.size() + dataBytes, 0x80);
  return b;
}

// An Ogg page; the checksum is left zero (only the positions are read without decoding).
void oggPage(Bytes& b, uint64_t granule, uint32_t serial, uint32_t sequence, const Bytes& payload) {
  putTag(b, "OggS");
  b.push_back(0);
  // The flag 2 marks the first page of a logical stream, which is the page with sequence 0.
  b.push_back(sequence == 0 ? 2 : 0);
  put64(b, granule);
  put32(b, serial);
  put32(b, sequence);
  put32(b, 0);
  // One segment carries the whole payload, so its length must stay below 255: a segment of 255
  // means the packet goes on in the next one. The payloads here are 30 and 40 bytes.
  b.push_back(1);
  b.push_back(static_cast<uint8_t>(payload.size()));
  b.insert(b.end(), payload.begin(), payload.end());
}

// The length a reader should find is lastSample over rate, taken from the last page of serial 7
// that has a real position. The pages around it are there to mislead a reader that takes the first
// or the last position it meets.
Bytes ogg(int rate, int channels, uint64_t lastSample) {
  Bytes id{1, 'v', 'o', 'r', 'b', 'i', 's'};
  put32(id, 0);
  id.push_back(static_cast<uint8_t>(channels));
  put32(id, static_cast<uint32_t>(rate));
  // The fields so far take 16 bytes; zeros fill the packet up to 30. With the 28 bytes of page
  // header, the first page is then 58 bytes long, a size the cut-off file in the tests relies on.
  id.resize(30, 0);
  Bytes b;
  oggPage(b, 0, 7, 0, id);
  oggPage(b, 1000, 7, 1, Bytes(40, 0));
  oggPage(b, ~uint64_t{0}, 7, 2, Bytes(40, 0));  // no packet ends on this page
  oggPage(b, lastSample, 7, 3, Bytes(40, 0));
  // Taking this position regardless of the serial would make the sound 5 samples long.
  oggPage(b, 5, 99, 0, Bytes(40, 0));  // another stream's page after the end is not ours
  return b;
}

struct AudioTest : ::testing::Test {
  std::filesystem::path root;
  Scene scene;

  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // files.
    root = std::filesystem::temp_directory_path() /
           ("crease_audio_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Opening an output file does not create its folder, so it has to exist before write() is
    // called.
    std::filesystem::create_directories(root / "SOUNDS");
    Resources::clear();
    Resources::setRoots({root});
    modules::resetAudio();
    registerAudioComponents();
  }
  void TearDown() override {
    // The sources go first, while the audio module and the cached clips they use are still in
    // place; the files go last.
    scene.clear();
    modules::resetAudio();
    Resources::clear();
    std::filesystem::remove_all(root);
  }

  // The name is relative to the temporary root. The stream closes on return, so a load straight
  // afterwards finds the complete file.
  void write(const std::string& name, const Bytes& bytes) {
    std::ofstream out(root / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A silent mono clip of the given length at 8 kHz, as SOUNDS/<name>.
  std::shared_ptr<AudioClip> clip(const std::string& name, double seconds) {
    WavShape s;
    // At 8000 Hz, 0.5 s becomes 4000 frames.
    s.frames = static_cast<uint32_t>(seconds * s.rate);
    write("SOUNDS/" + name + ".wav", wav(s));
    // Resource names carry no extension, unlike the file just written.
    return Resources::load<AudioClip>("SOUNDS/" + name);
  }
  // The scene owns the source; the pointer is good until the object is destroyed or the scene
  // cleared.
  AudioSource* source(const std::string& name = "Emitter") {
    return scene.createObject(name)->addComponent<AudioSource>();
  }
  // The loop's audio updates over `seconds` of real time, frame by frame.
  static void run(double seconds) {
    // The count is rounded to whole frames, so 0.15 s is 9 updates even if the product falls just
    // short of 9. Nothing waits: only the clocks advance.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) modules::updateAudio(1.0f / 60.0f);
  }
};

TEST_F(AudioTest, ALengthComesFromTheHeaderAlone) {
  struct Case {
    const char* what;
    WavShape shape;
    double seconds;
  };
  // The expected seconds are frames over rate, 11025 / 44100 = 0.25 for the float case. The last
  // case still expects 0.1 s, the 800 frames really present, not the size its header claims.
  const Case cases[] = {
      {"16-bit mono", {8000, 1, 16, 4000}, 0.5},
      {"8-bit stereo", {22050, 2, 8, 22050}, 1.0},
      {"float stereo", {44100, 2, 32, 11025, 3}, 0.25},
      {"padded chunk before the format", {8000, 1, 16, 2000, 1, true}, 0.25},
      {"data claimed beyond the end", {8000, 1, 16, 800, 1, false, 100000}, 0.1},
  };
  for (const auto& c : cases) {
    write("SOUNDS/case.wav", wav(c.shape));
    // The cases share one file name, so without this the cache could answer with the previous
    // case's clip.
    Resources::clear();
    auto clip = Resources::load<AudioClip>("SOUNDS/case");
    ASSERT_NE(clip, nullptr) << c.what;
    EXPECT_NEAR(clip->length(), c.seconds, 1e-6) << c.what;
    EXPECT_EQ(clip->frequency(), c.shape.rate) << c.what;
    EXPECT_EQ(clip->channels(), c.shape.channels) << c.what;
    EXPECT_FALSE(clip->hasSamples()) << c.what;  // nothing decoded without a device
  }
  write("SOUNDS/vorbis.ogg", ogg(44100, 2, 110250));
  auto vorbis = Resources::load<AudioClip>("SOUNDS/vorbis");
  ASSERT_NE(vorbis, nullptr);
  // 110250 / 44100 = 2.5, from the last page of the clip's own stream.
  EXPECT_NEAR(vorbis->length(), 2.5, 1e-6);
  EXPECT_EQ(vorbis->channels(), 2);
}

TEST_F(AudioTest, AFileThatIsNoSoundLoadsAsNothing) {
  WavShape compressed;
  compressed.format = 2;  // ADPCM without the sample count it needs
  WavShape noChannels;
  noChannels.channels = 0;
  Bytes noData = wav(WavShape{});
  // 12 bytes of RIFF header, 8 of chunk header and 16 of format make 36, so the cut falls exactly
  // where "data" would begin.
  noData.resize(36);  // ends after the format chunk
  Bytes vorbisWithoutEnd = ogg(44100, 1, 0);
  vorbisWithoutEnd.resize(58);  // the identification page alone: no sample position
  // The last entry is a well-formed WAV under an .ogg name, which must be refused as well.
  const std::pair<const char*, Bytes> files[] = {
      {"SOUNDS/empty.wav", {}},
      {"SOUNDS/text.wav", Bytes{'h', 'e', 'l', 'l', 'o'}},
      {"SOUNDS/compressed.wav", wav(compressed)},
      {"SOUNDS/nochannels.wav", wav(noChannels)},
      {"SOUNDS/nodata.wav", noData},
      {"SOUNDS/cut.ogg", vorbisWithoutEnd},
      {"SOUNDS/riff.ogg", wav(WavShape{})},
  };
  for (const auto& [file, bytes] : files) {
    write(file, bytes);
    const std::string path = std::filesystem::path(file).replace_extension().string();
    EXPECT_EQ(Resources::load<AudioClip>(path), nullptr) << file;
  }
}

TEST_F(AudioTest, AClipPlaysForItsLengthUnlessItLoops) {
  auto c = clip("BALL_HIT", 0.5);
  AudioSource* once = source("Once");
  AudioSource* looped = source("Looped");
  once->setClip(c);
  looped->setClip(c);
  looped->loop = true;
  once->play();
  looped->play();
  run(0.4);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_NEAR(once->time(), 0.4, 1e-3);
  // That makes 0.55 s, past the end of the 0.5 s clip; a finished source reports time 0, not its
  // length.
  run(0.15);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_EQ(once->time(), 0);
  // The looped source has now run 10.55 s, twenty-one passes of 0.5 s, and stands about 0.05 s
  // into the next.
  run(10.0);
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_LT(looped->time(), 0.5);  // it wraps
  // play() restarts from the beginning.
  looped->play();
  EXPECT_EQ(looped->time(), 0);
  // A loop switched off ends after its current pass.
  run(0.25);
  looped->loop = false;
  // 0.45 s into the pass, so clearing the flag has not cut it short; the 0.1 s after this carries
  // it over the end.
  run(0.2);
  EXPECT_TRUE(looped->isPlaying());
  run(0.1);
  EXPECT_FALSE(looped->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndStopEndsEverything) {
  auto hit = clip("BALL_HIT", 0.5);
  auto crowd = clip("CROWD_MEDIUM", 2.0);
  AudioSource* s = source();
  s->playOneShot(hit);
  run(0.3);
  s->playOneShot(hit, 0.5f);
  // At 0.6 s the first hit ended 0.1 s ago, while the second, started at 0.3 s, lasts until 0.8 s.
  // The check at 0.9 s finds both over.
  run(0.3);
  EXPECT_TRUE(s->isPlaying());  // the second is still under way after the first ended
  run(0.3);
  EXPECT_FALSE(s->isPlaying());

  s->setClip(crowd);
  s->play();
  s->playOneShot(hit);
  // One stop() has to end both the clip and the one-shot layered over it.
  s->stop();
  EXPECT_FALSE(s->isPlaying());
  run(0.1);
  EXPECT_FALSE(s->isPlaying());
  // A one-shot keeps playing when the clip is restarted or replaced.
  s->play();
  s->playOneShot(crowd);
  s->play();
  s->setClip(hit);
  EXPECT_EQ(s->time(), 0);
  // The 2 s one-shot alone is enough to make the source count as playing; the 2.1 s that follow
  // outlast it.
  EXPECT_TRUE(s->isPlaying());
  run(2.1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePlaceAndTheListenerPauseSparesSourcesThatIgnoreIt) {
  auto c = clip("CROWD_MEDIUM", 1.0);
  AudioSource* s = source();
  s->setClip(c);
  s->play();
  run(0.5);
  s->pause();
  EXPECT_FALSE(s->isPlaying());
  // Five times the clip's length, so a clock that kept running under pause() would have ended the
  // sound.
  run(5.0);
  s->unPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5, 1e-3);
  run(0.55);
  EXPECT_FALSE(s->isPlaying());

  // The held source waits at 0.5 s and needs the later 0.55 s to finish. The one that ignores the
  // pause runs through it and is over within those 2 s, which is why its time is not compared.
  for (bool ignores : {false, true}) {
    s->ignoreListenerPause = ignores;
    s->play();
    run(0.5);
    AudioListener::setPause(true);
    run(2.0);
    // A source held by the listener still counts as playing, at the same place.
    EXPECT_EQ(s->isPlaying(), !ignores) << ignores;
    if (!ignores) {
      EXPECT_NEAR(s->time(), 0.5, 1e-3);
    }
    // The pause belongs to the listener, not to the source, so it must be lifted before the next
    // round.
    AudioListener::setPause(false);
    run(0.55);
    EXPECT_FALSE(s->isPlaying()) << ignores;
  }
}

TEST_F(AudioTest, TheListenerVolumeScalesSourcesThatDoNotIgnoreIt) {
  AudioSource* music = source("Music");
  AudioSource* click = source("Click");
  music->volume = 0.4f;
  click->volume = 0.4f;
  click->ignoreListenerVolume = true;
  // What is heard is the source's volume times the listener's, 0.4 * 0.5 = 0.2, unless the source
  // ignores the listener.
  AudioListener::setVolume(0.5f);
  EXPECT_FLOAT_EQ(music->heardVolume(), 0.2f);
  EXPECT_FLOAT_EQ(click->heardVolume(), 0.4f);
  AudioListener::setVolume(0);
  EXPECT_FLOAT_EQ(music->heardVolume(), 0);
  EXPECT_FLOAT_EQ(click->heardVolume(), 0.4f);
  // Both values lie past the top of the range: the listener reports 1, and the source is heard at
  // 1 rather than 3.
  AudioListener::setVolume(7);
  music->volume = 3;
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
  EXPECT_FLOAT_EQ(music->heardVolume(), 1);
  modules::resetAudio();
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
}

// A null clip is accepted by setClip() and playOneShot(), and the calls that follow leave the
// source stopped at time 0.
TEST_F(AudioTest, AMissingClipPlaysNothing) {
  auto missing = Resources::load<AudioClip>("SOUNDS/NOT_THERE");
  EXPECT_EQ(missing, nullptr);
  AudioSource* s = source();
  s->setClip(missing);
  s->play();
  s->playOneShot(nullptr);
  s->pause();
  s->unPause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  run(0.1);
  EXPECT_FALSE(s->isPlaying());
  // A scene entry naming a missing sound builds a silent source.
  scene.buildFromJson(Json::parse(R"({"objects": [{"name": "Quiet", "components": [
      {"type": "AudioSource", "clip": "SOUNDS/NOT_THERE", "playOnAwake": true}]}]})"),
                      "quiet.json");
  AudioSource* quiet = scene.find("Quiet")->getComponent<AudioSource>();
  EXPECT_EQ(quiet->clip(), nullptr);
  EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioTest, SceneDataConfiguresTheSourceAndPlaysItOnAwake) {
  // The returned clip is dropped on purpose: the call is needed for the file it writes, which the
  // scene then loads by name.
  clip("INGAME_CROWD_MUSIC", 2.0);
  scene.buildFromJson(Json::parse(R"({"objects": [{"name": "Stand", "active": false, "components": [
      {"type": "AudioSource", "clip": "SOUNDS/INGAME_CROWD_MUSIC", "loop": true, "volume": 0.25,
       "playOnAwake": true}]}]})"),
                      "stand.json");
  // The object is built inactive, so the lookup has to include inactive ones. Its source is
  // already configured but starts only on activation.
  GameObject* stand = scene.findIncludingInactive("Stand");
  AudioSource* s = stand->getComponent<AudioSource>();
  ASSERT_NE(s->clip(), nullptr);
  EXPECT_TRUE(s->loop);
  EXPECT_FLOAT_EQ(s->volume, 0.25f);
  EXPECT_FALSE(s->isPlaying());
  stand->setActive(true);
  EXPECT_TRUE(s->isPlaying());
  // Deactivating or disabling stops it; a disabled source does not start.
  stand->setActive(false);
  EXPECT_FALSE(s->isPlaying());
  stand->setActive(true);
  s->setEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  s->play();
  EXPECT_FALSE(s->isPlaying());

  const char* bad[] = {R"({"type": "AudioSource", "volume": 1.5})", R"({"type": "AudioSource", "loop": "yes"})",
                       R"({"type": "AudioSource", "clip": 4})"};
  // Runs parallel to the array of bad components: entry i is the field whose value is wrong there
  // and which the error message has to name.
  const char* field[] = {"volume", "loop", "clip"};
  for (int i = 0; i < 3; ++i) {
    const std::string doc = std::string(R"({"objects": [{"name": "Bad", "components": [)") + bad[i] + "]}]}";
    // Another type of exception is not caught here and fails the test, so DataError is part of
    // what is checked.
    try {
      scene.buildFromJson(Json::parse(doc), "bad.json");
      ADD_FAILURE() << "accepted " << bad[i];
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(field[i]), std::string::npos) << e.what();
    }
  }
}

TEST_F(AudioTest, AClipStaysLoadedWhilePlayingAndUnloadsAfter) {
  AudioSource* s = source();
  // The temporary pointer is gone after this statement, which leaves the cache and the playing
  // voice as holders. unloadUnused() returns how many it dropped: 0 during the second of sound, 1
  // after it.
  s->playOneShot(clip("COMMENTARY", 1.0));
  EXPECT_EQ(Resources::unloadUnused(), 0u);
  EXPECT_TRUE(Resources::isCached("SOUNDS/COMMENTARY"));
  run(1.1);
  EXPECT_EQ(Resources::unloadUnused(), 1u);
  // A source being destroyed lets go of what it played.
  GameObject* gone = scene.createObject("Gone");
  gone->addComponent<AudioSource>()->playOneShot(clip("COMMENTARY", 1.0));
  scene.destroy(gone);
  scene.endOfFrame();
  // Well short of the clip's 1 s, so the clip is released because its source was destroyed and not
  // because the sound ran out.
  run(0.1);
  EXPECT_EQ(Resources::unloadUnused(), 1u);
}

TEST_F(AudioTest, TheCatchSoundTemplatePlaysOnceWhenBuilt) {
  const std::filesystem::path bin = CREASE_BINARY_DIR;
  // Replaces the temporary root with the built assets and data, since this test reads the real
  // template and its sound.
  Resources::setRoots({bin / "assets", bin / "data"});
  GameObject* caught = scene.instantiate("Prefabs/caughtsound", Vec3(0), Quat(1, 0, 0, 0));
  ASSERT_NE(caught, nullptr);
  AudioSource* s = caught->getComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->clip(), nullptr);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_GT(s->clip()->length(), 0.5f);
  run(s->clip()->length() + 0.1);
  EXPECT_FALSE(s->isPlaying());
}

// The device: SDL's "dummy" output mixes as a real device would, without sound hardware.
struct AudioDeviceTest : AudioTest {
  // The driver setting found before the test. It stays empty if there was none, and TearDown()
  // then removes the variable instead of setting it.
  std::string before;
  void SetUp() override {
    AudioTest::SetUp();
    if (const char* d = std::getenv("SDL_AUDIODRIVER")) before = d;
  }
  void TearDown() override {
    // The audio module is reset while the test's driver is still in the environment; the old value
    // comes back afterwards.
    AudioTest::TearDown();
    if (before.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", before.c_str(), 1);
  }
};

TEST_F(AudioDeviceTest, SilentUnlessChosenAndOpenedOnlyOnTheFirstPlay) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto c = clip("BALL_HIT", 0.5);
  AudioSource* s = source();
  s->setClip(c);
  s->play();
  EXPECT_FALSE(Audio::deviceOpen());
  EXPECT_FALSE(c->hasSamples());
  // Choosing the device does not open it. The next play() does, and the clip's samples are decoded
  // by then too.
  Audio::useDevice(true);
  EXPECT_FALSE(Audio::deviceOpen());
  s->play();
  EXPECT_TRUE(Audio::deviceOpen());
  EXPECT_TRUE(c->hasSamples());
  modules::resetAudio();
  EXPECT_FALSE(Audio::deviceOpen());
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioDeviceTest, SamplesOutliveTheirClipWhileAChannelPlaysThem) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio::useDevice(true);
  AudioSource* s = source();
  // The dummy output mixes in real time: a 20-second clip is still under way when this test ends.
  {
    auto c = clip("INGAME_CROWD_MUSIC", 20.0);
    s->playOneShot(c);
    ASSERT_TRUE(Audio::deviceOpen());
    // The local pointer and the clip's own hold on its samples both end in this block, so the
    // playing channel must keep the samples alive itself.
    c->releaseSamples();
  }
  EXPECT_EQ(Resources::unloadUnused(), 0u);  // the voice holds the clip
  run(0.1);
  EXPECT_TRUE(s->isPlaying());  // freed samples would have halted the channel
  s->stop();
  EXPECT_EQ(Resources::unloadUnused(), 1u);
  // Volumes, pauses and loops reach the channels without upsetting the clocks.
  s->setClip(clip("INGAME_CROWD_MUSIC", 20.0));
  s->loop = true;
  s->play();
  s->playOneShot(s->clip(), 0.5f);
  AudioListener::setVolume(0.3f);
  AudioListener::setPause(true);
  // The pause came before the first update, so time() stays 0. The 0.5 s checked at the end is
  // counted from the moment the pause is lifted.
  run(0.5);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  AudioListener::setPause(false);
  s->loop = false;
  run(0.5);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5, 1e-3);
}

TEST_F(AudioDeviceTest, ADeviceThatCannotOpenLeavesSoundsTimed) {
  // SDL has no driver of this name, so opening fails and the source falls back to its clock: after
  // 0.6 s the 0.5 s clip is over.
  setenv("SDL_AUDIODRIVER", "no_such_output", 1);
  Audio::useDevice(true);
  AudioSource* s = source();
  s->setClip(clip("BALL_HIT", 0.5));
  s->play();
  EXPECT_FALSE(Audio::deviceOpen());
  EXPECT_TRUE(s->isPlaying());
  run(0.6);
  EXPECT_FALSE(s->isPlaying());
  s->play();  // not tried again
  EXPECT_FALSE(Audio::deviceOpen());
}

}  // namespace
}  // namespace crease
