/*
 * Checks the search for the opaque rectangle inside an RGBA picture, and the small text file that
 * stores it. The search tests draw pictures in memory; the file tests write into a folder of their
 * own and read back against a 64 by 64 picture.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/picture_solid_part.h"

namespace crease {
namespace {

namespace fs = std::filesystem;

// Straight RGBA8, transparent but for the opaque rectangle given.
std::vector<uint8_t> pictureWithOpaque(int w, int h, int x0, int y0, int x1, int y1) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
  // x1 and y1 are exclusive, as in the parts the tests expect back.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = 255;
  return rgba;
}

TEST(PictureSolidPart, IsTheOpaqueInsideOfAFramedPanel) {
  auto rgba = pictureWithOpaque(100, 80, 6, 5, 94, 75);
  rgba[(2 * 100 + 50) * 4 + 3] = 128;  // a shadow above it stays out
  const auto part = findSolidPart(100, 80, rgba.data());
  ASSERT_TRUE(part);
  EXPECT_EQ(part->x0, 6);
  EXPECT_EQ(part->y0, 5);
  EXPECT_EQ(part->x1, 94);
  EXPECT_EQ(part->y1, 75);
}

TEST(PictureSolidPart, NoneWhenTheMiddleShowsThroughOrThePartIsSmall) {
  auto ring = pictureWithOpaque(100, 100, 0, 0, 100, 100);
  // An alpha of 254 is already not opaque, so this hole rules out the middle.
  for (int y = 40; y < 60; ++y)
    for (int x = 40; x < 60; ++x) ring[(static_cast<size_t>(y) * 100 + x) * 4 + 3] = 254;
  EXPECT_FALSE(findSolidPart(100, 100, ring.data()));
  // One row fewer than the smallest side allowed.
  const auto thin = pictureWithOpaque(100, 100, 0, 45, 100, 45 + kMinSolidSide - 1);
  EXPECT_FALSE(findSolidPart(100, 100, thin.data()));
}

struct SolidPartFiles : ::testing::Test {
  // The process id keeps parallel test runs apart.
  fs::path dir = fs::temp_directory_path() / ("crease_solid_part_test-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void write(const std::string& text) { std::ofstream(dir / "P.solid") << text; }
};

TEST_F(SolidPartFiles, AWrittenPartIsReadBackBesideItsPicture) {
  EXPECT_EQ(solidPartFile(dir / "P.ctex"), dir / "P.solid");
  ASSERT_TRUE(writeSolidPart(dir / "P.solid", SolidPart{3, 4, 50, 60}));
  const auto part = readSolidPart(dir / "P.solid", 64, 64);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->x0, 3);
  EXPECT_EQ(part->y1, 60);
  // Writing no part must also do away with the earlier one.
  ASSERT_TRUE(writeSolidPart(dir / "P.solid", std::nullopt));
  EXPECT_FALSE(readSolidPart(dir / "P.solid", 64, 64));
}

TEST_F(SolidPartFiles, ABadFileIsNoPart) {
  EXPECT_FALSE(readSolidPart(dir / "missing.solid", 64, 64));
  // In order: empty, too few numbers, not numbers, beyond the picture's 64 rows, negative, and
  // zero width.
  for (const char* text : {"", "3 4 50", "a b c d", "3 4 50 65", "-1 0 10 10", "10 10 10 20"}) {
    write(text);
    EXPECT_FALSE(readSolidPart(dir / "P.solid", 64, 64)) << text;
  }
}

}  // namespace
}  // namespace crease
