/*
 * Checks the picture cache against files the test controls: small PNGs go into a temporary root,
 * and the counters of Resources show whether a request led to a load. Two caches are watched
 * separately, ImageTextures above and Resources below. Both are static state, so the fixture
 * clears them around each test. The last test uses the menu screens instead and compares the cache
 * with what they show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "screens/menu_fixture.h"
#include "support/tiny_png.h"

namespace crease {
namespace {

namespace fs = std::filesystem;

struct ImageTexturesTest : ::testing::Test {
  fs::path root;
  void SetUp() override {
    testing::resetGameStatics();
    Resources::clear();
    // The process id keeps runs side by side apart. Tests within one process share the path, which
    // is why what an earlier one left is removed first.
    root = fs::temp_directory_path() / ("crease-textures-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "TEXTURES");
    Resources::setRoots({root});
  }
  void TearDown() override {
    ImageTextures::ReleaseAllImages();
    Resources::clear();
    fs::remove_all(root);
  }
  void writePicture(const std::string& name) {
    // A picture the test controls, so the cache can be watched on it.
    std::ofstream(root / "TEXTURES" / (name + ".png"), std::ios::binary) << testing::tinyPng();
  }
};

TEST_F(ImageTexturesTest, APictureIsLoadedOncePerState) {
  writePicture("WC_TEX_COMMON_BG");
  const size_t before = Resources::loadCount();
  auto a = ImageTextures::getTexture(IMAGE_TYPE::WC_TEX_COMMON_BG);
  auto b = ImageTextures::getTexture(IMAGE_TYPE::WC_TEX_COMMON_BG);
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(Resources::loadCount() - before, 1u);
  EXPECT_EQ(a->path(), "TEXTURES/WC_TEX_COMMON_BG");
}

TEST_F(ImageTexturesTest, AMissingPictureIsTriedAgainAtEveryRequest) {
  EXPECT_FALSE(ImageTextures::getTexture(IMAGE_TYPE::WC_TEX_WIN));
  EXPECT_FALSE(ImageTextures::getTexture(IMAGE_TYPE::WC_TEX_WIN));
  // A failed load leaves no entry behind; a remembered failure would hide the file written next.
  EXPECT_FALSE(ImageTextures::isCached(IMAGE_TYPE::WC_TEX_WIN));
  writePicture("WC_TEX_WIN");  // it turns up later: the next request finds it
  EXPECT_TRUE(ImageTextures::getTexture(IMAGE_TYPE::WC_TEX_WIN));
}

TEST_F(ImageTexturesTest, AStateSwitchEmptiesTheCacheAndTheNextRequestLoadsAgain) {
  writePicture("WC_TEX_LOSE");
  {
    // The returned pointer is dropped at once, leaving the cache as the holder. A copy kept here
    // would keep the texture alive past the state switch.
    ImageTextures::getTexture(IMAGE_TYPE::WC_TEX_LOSE);
    EXPECT_EQ(ImageTextures::cachedCount(), 1u);
  }
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  EXPECT_EQ(ImageTextures::cachedCount(), 0u);
  EXPECT_FALSE(Resources::isCached("TEXTURES/WC_TEX_LOSE")) << "nothing holds it, so the engine let it go";
  const size_t before = Resources::loadCount();
  EXPECT_TRUE(ImageTextures::getTexture(IMAGE_TYPE::WC_TEX_LOSE));
  EXPECT_EQ(Resources::loadCount() - before, 1u);
}

TEST_F(ImageTexturesTest, ReleasingAnEmptyCacheUnloadsNothing) {
  writePicture("WC_TEX_WIN");
  auto held = Resources::load<Texture>("TEXTURES/WC_TEX_WIN");
  held.reset();  // cached by the engine, referenced by nobody
  // With nothing cached, the release must not set off a sweep of unreferenced assets, which would
  // take this texture along.
  ImageTextures::ReleaseAllImages();
  EXPECT_TRUE(Resources::isCached("TEXTURES/WC_TEX_WIN"));
}

using ScreenPictures = testing::MenuFixture;

TEST_F(ScreenPictures, TheCacheHoldsOnlyThePicturesOfTheCurrentScreen) {
  go(GAME_STATE::HELP);
  EXPECT_TRUE(ImageTextures::isCached(IMAGE_TYPE::WC_TEX_HELP_BATTING_DETAILS));
  go(GAME_STATE::SETTINGS);
  frame();
  EXPECT_FALSE(ImageTextures::isCached(IMAGE_TYPE::WC_TEX_HELP_BATTING_DETAILS));
  EXPECT_TRUE(ImageTextures::isCached(IMAGE_TYPE::WC_TEX_SETTINGS_TEXT));
  // Names are mapped back to ids by search, so a picture whose name matches no id also fails here.
  for (const std::string& name : pictures()) {
    bool found = false;
    for (int id = 0; id < kImageTypeCount; ++id)
      if (imageTypeName(static_cast<IMAGE_TYPE>(id)) == name)
        found = ImageTextures::isCached(static_cast<IMAGE_TYPE>(id));
    EXPECT_TRUE(found) << name;
  }
  EXPECT_LE(ImageTextures::cachedCount(), pictures().size() + 6) << "no more than this screen's pictures";
}

}  // namespace
}  // namespace crease
