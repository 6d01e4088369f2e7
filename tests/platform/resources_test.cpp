// Resource loading: a missing or broken picture or sound is said once, and found once it is mended.

#include "platform/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/audio_clip.h"
#include "platform/texture.h"
#include "support/log_capture.h"
#include "support/tiny_png.h"

namespace crease {
namespace {

namespace fs = std::filesystem;

// The root is named after the process id, so test processes running at the same time do not wipe
// each other's files. Tests within one process share the directory, which is why it is emptied
// both before and after each of them.
struct ResourcesTest : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("crease-resources-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(root);
    fs::create_directories(root / "TEXTURES");
    fs::create_directories(root / "SOUNDS");
    // Resources keeps its state outside the fixture, so whatever an earlier test loaded or failed
    // to load is dropped before the new root is set.
    Resources::clear();
    Resources::setRoots({root});
  }
  void TearDown() override {
    Resources::clear();
    fs::remove_all(root);
  }
  void write(const std::string& file, const std::string& bytes) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the caller loads them or reads their time.
    std::ofstream(root / file, std::ios::binary | std::ios::trunc) << bytes;
  }
};

template <class T>
size_t loads(const std::string& path, int times) {
  size_t found = 0;
  // Each result is dropped at once; the count is of loads that gave something, so 0 means that
  // every try failed.
  for (int i = 0; i < times; ++i) found += Resources::load<T>(path) ? 1 : 0;
  return found;
}

TEST_F(ResourcesTest, AMissingOrBrokenPictureOrSoundIsSaidOnceWhateverHowOftenItIsAskedFor) {
  write("TEXTURES/BROKEN.png", "no picture at all");
  write("SOUNDS/BROKEN.wav", "RIFF and nothing more");
  const struct {
    const char* path;
    size_t (*load)(const std::string&, int);
    const char* says;
  } cases[] = {
      {"TEXTURES/MISSING", loads<Texture>, "picture TEXTURES/MISSING is missing"},
      {"TEXTURES/BROKEN", loads<Texture>, "BROKEN.png is not a readable PNG"},
      {"SOUNDS/MISSING", loads<AudioClip>, "sound SOUNDS/MISSING is missing"},
      {"SOUNDS/BROKEN", loads<AudioClip>, "BROKEN.wav is not readable"},
  };
  for (const auto& c : cases) {
    testing::LogCapture log;
    EXPECT_EQ(c.load(c.path, 60), 0u) << c.path;
    const auto said = log.problems();
    // Sixty failed loads must leave one message. The capture is made anew for each case, and the
    // assertion stops the test before said[0] is read from an empty list.
    ASSERT_EQ(said.size(), 1u) << c.path;
    EXPECT_NE(said[0].find(c.says), std::string::npos) << said[0];
  }
}

TEST_F(ResourcesTest, AFileThatTurnsUpOrIsMendedLaterIsFound) {
  write("TEXTURES/LATE.png", "broken at first");
  EXPECT_EQ(loads<Texture>("TEXTURES/LATE", 2), 0u);
  EXPECT_EQ(loads<Texture>("TEXTURES/ABSENT", 2), 0u);
  // Written again (at a later time than the broken one), and written for the first time.
  const auto broken = fs::last_write_time(root / "TEXTURES/LATE.png");
  const std::string picture = testing::tinyPng();
  write("TEXTURES/LATE.png", picture);
  // Two writes in quick succession can carry the same file time, so the time is pushed on by a
  // second to make the change visible whatever the clock's resolution.
  fs::last_write_time(root / "TEXTURES/LATE.png", broken + std::chrono::seconds(1));
  write("TEXTURES/ABSENT.png", picture);
  EXPECT_EQ(loads<Texture>("TEXTURES/LATE", 1), 1u);
  EXPECT_EQ(loads<Texture>("TEXTURES/ABSENT", 1), 1u);
}

}  // namespace
}  // namespace crease
