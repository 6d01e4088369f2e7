#include <gtest/gtest.h>

#include <unistd.h>

#include <stb/stb_image_write.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/display.h"
#include "platform/render/gles_renderer.h"
#include "platform/resources.h"
#include "platform/texture.h"
#include "platform/texture_file.h"
#include "support/offscreen_display.h"

namespace crease {
namespace {

namespace fs = std::filesystem;

// Every band a texture hands out, end to end.
std::vector<uint8_t> allBands(const Texture& t) {
  std::vector<uint8_t> out;
  t.readBands([&](const TextureBand& b) {
    out.insert(out.end(), b.pixels, b.pixels + static_cast<size_t>(b.rows) * b.width * 4);
  });
  return out;
}

struct TextureFiles : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("crease_texture_test-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::create_directories(root / "TEXTURES");
    Resources::setRoots({root});
  }
  void TearDown() override {
    Resources::clear();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // A picture of one colour, straight RGBA.
  static std::vector<uint8_t> filled(int w, int h, std::array<uint8_t, 4> c) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), c.begin(), c.end());
    return px;
  }
  void writePng(const std::string& name, int w, int h, std::array<uint8_t, 4> c) {
    const auto px = filled(w, h, c);
    stbi_write_png((root / "TEXTURES" / (name + ".png")).string().c_str(), w, h, 4, px.data(), w * 4);
  }
};

// Levels halve down to 1x1 (odd sides round down, never below 1), each texel the average of the four
// above it, all premultiplied, so clear texels lend no colour to their neighbours.
TEST(TextureImage, LevelsArePremultipliedAveragesDownToOneTexel) {
  // 2x2: an opaque red, a clear green and two half-clear whites.
  const std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 0, 255, 255, 255, 128, 255, 255, 255, 128};
  const TextureImage img = TextureImage::fromStraightRgba(2, 2, px.data());
  ASSERT_EQ(img.levels(), 2);
  const uint8_t* top = img.pixels() + img.levelOffset(1);
  EXPECT_EQ(std::vector<uint8_t>(top, top + 4), (std::vector<uint8_t>{128, 64, 64, 128}));
  const uint8_t* clear = img.pixels() + 4;
  EXPECT_EQ(std::vector<uint8_t>(clear, clear + 4), (std::vector<uint8_t>{0, 0, 0, 0}));

  const struct {
    int w, h, levels, lastW, lastH;
  } sides[] = {{1, 1, 1, 1, 1}, {8, 2, 4, 1, 1}, {5, 3, 3, 1, 1}, {1358, 690, 11, 1, 1}};
  for (const auto& s : sides) {
    const auto data = std::vector<uint8_t>(static_cast<size_t>(s.w * s.h * 4), 200);
    const TextureImage t = TextureImage::fromStraightRgba(s.w, s.h, data.data());
    EXPECT_EQ(t.levels(), s.levels) << s.w << "x" << s.h;
    EXPECT_EQ(t.levelWidth(t.levels() - 1), s.lastW);
    EXPECT_EQ(t.levelHeight(t.levels() - 1), s.lastH);
    EXPECT_EQ(t.bytes(), TextureImage::chainBytes(s.w, s.h));
    EXPECT_EQ(t.levelOffset(t.levels() - 1) + 4, t.bytes()) << "the last level is one texel at the end";
  }
}

TEST_F(TextureFiles, APackedPictureLoadsAsTheSamePictureItsPngIs) {
  writePng("Kit", 6, 4, {200, 100, 50, 128});
  auto fromPng = Resources::load<Texture>("TEXTURES/Kit");
  ASSERT_TRUE(fromPng);
  const std::vector<uint8_t> png = allBands(*fromPng);
  {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 6 * 4; ++i) rgba.insert(rgba.end(), {200, 100, 50, 128});
    ASSERT_TRUE(
        writeTextureFile(root / "TEXTURES" / "Kit.ctex", TextureImage::fromStraightRgba(6, 4, rgba.data())));
  }
  Resources::clear();

  auto packed = Resources::load<Texture>("TEXTURES/Kit");
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed->file().extension(), ".ctex") << "the packed file is preferred";
  EXPECT_EQ(packed->width(), 6);
  EXPECT_EQ(packed->height(), 4);
  EXPECT_EQ(allBands(*packed), png);
  EXPECT_EQ(png.size(), TextureImage::chainBytes(6, 4));
  EXPECT_EQ(png[0], 100) << "premultiplied: 200 at half cover";
  // Read in bands of a few rows, the picture is the same.
  std::vector<uint8_t> bands;
  ASSERT_TRUE(readTextureFileBands(packed->file(), 6 * 4 * 2, [&](const TextureBand& b) {
    EXPECT_LE(b.rows, 2);
    bands.insert(bands.end(), b.pixels, b.pixels + static_cast<size_t>(b.rows) * b.width * 4);
  }));
  EXPECT_EQ(bands, png);
}

// Whether a picture hides what it is drawn over is known at load, from whichever form it comes in: one
// texel short of full alpha and it is not opaque.
TEST_F(TextureFiles, APictureIsOpaqueOnlyWhenEveryTexelIs) {
  auto withCorner = [&](uint8_t alpha) {
    auto px = filled(5, 3, {40, 80, 120, 255});
    px[(5 * 3 - 1) * 4 + 3] = alpha;
    return px;
  };
  for (const uint8_t alpha : {uint8_t{255}, uint8_t{254}, uint8_t{0}}) {
    SCOPED_TRACE(static_cast<int>(alpha));
    const bool opaque = alpha == 255;
    const auto px = withCorner(alpha);
    EXPECT_EQ(Texture::fromPixels(5, 3, px)->opaque(), opaque) << "made in memory";
    ASSERT_TRUE(
        writeTextureFile(root / "TEXTURES" / "P.ctex", TextureImage::fromStraightRgba(5, 3, px.data())));
    Resources::clear();
    auto packed = Resources::load<Texture>("TEXTURES/P");
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->opaque(), opaque) << "packed";
  }
  // A PNG without an alpha channel is opaque; one with it is not looked into.
  const auto rgb = std::vector<uint8_t>(4 * 4 * 3, 90);
  stbi_write_png((root / "TEXTURES" / "Rgb.png").string().c_str(), 4, 4, 3, rgb.data(), 4 * 3);
  writePng("Rgba", 4, 4, {90, 90, 90, 255});
  EXPECT_TRUE(Resources::load<Texture>("TEXTURES/Rgb")->opaque());
  EXPECT_FALSE(Resources::load<Texture>("TEXTURES/Rgba")->opaque());
}

// A damaged or foreign .ctex is refused as a whole, with nothing of it taken for a picture.
TEST_F(TextureFiles, ADamagedPackedFileIsRefused) {
  const auto px = filled(4, 4, {1, 2, 3, 255});
  const TextureImage good = TextureImage::fromStraightRgba(4, 4, px.data());
  const fs::path file = root / "TEXTURES" / "Bad.ctex";
  ASSERT_TRUE(writeTextureFile(file, good));
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto withByte = [&](size_t at, char v) {
    std::string b = bytes;
    b[at] = v;
    return b;
  };
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"cut short", bytes.substr(0, bytes.size() - 1)},
      {"longer than its levels", bytes + "x"},
      {"another magic", withByte(0, 'X')},
      {"another version", withByte(4, 9)},
      {"a width of 0", withByte(8, 0)},
      {"a wrong level count", withByte(16, 2)},
      {"only a header", bytes.substr(0, 24)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
    Resources::clear();
    EXPECT_FALSE(readTextureFileSize(file)) << c.what;
    EXPECT_FALSE(readTextureFileBands(file, 1024, [](const TextureBand&) {})) << c.what;
    EXPECT_FALSE(Resources::load<Texture>("TEXTURES/Bad")) << c.what;
  }
}

// Uploads of pictures from files outlive their Textures in a pool under a byte budget: a screen that
// lets its pictures go and a later one that loads them again costs no second upload.
TEST_F(TextureFiles, AReleasedPictureComesBackFromThePoolWithoutAnUpload) {
  std::string error;
  auto display = testing::openOffscreen(64, 64, &error);
  if (!display) GTEST_SKIP() << "no offscreen GLES context here: " << error;
  GpuTextures gpu(2 * TextureImage::chainBytes(64, 64));  // room for two 64x64 pictures
  for (const char* name : {"A", "B", "C"}) writePng(name, 64, 64, {10, 20, 30, 255});
  auto draw = [&](const char* name) {
    auto t = Resources::load<Texture>(std::string("TEXTURES/") + name);
    EXPECT_NE(gpu.get(*t), 0u);
  };

  draw("A");
  EXPECT_EQ(gpu.stats().uploads, 1u);
  Resources::unloadUnused();  // as a screen lets its pictures go
  EXPECT_EQ(gpu.stats().pooledCount, 1u);
  EXPECT_EQ(gpu.stats().liveCount, 0u);
  draw("A");
  EXPECT_EQ(gpu.stats().uploads, 1u) << "A came back from the pool";
  EXPECT_EQ(gpu.stats().reuses, 1u);

  // Three released pictures in a pool for two: once the frame is done, the one released first goes.
  Resources::unloadUnused();
  gpu.frameDone();
  draw("B");
  Resources::unloadUnused();
  gpu.frameDone();
  draw("C");
  Resources::unloadUnused();
  gpu.frameDone();
  EXPECT_EQ(gpu.stats().pooledCount, 2u);
  EXPECT_LE(gpu.stats().pooledBytes, 2 * TextureImage::chainBytes(64, 64));
  draw("A");
  EXPECT_EQ(gpu.stats().uploads, 4u) << "A was the oldest in the pool and was let go";
  draw("C");
  EXPECT_EQ(gpu.stats().uploads, 4u) << "C was still pooled";

  // A picture made in memory has no file to be asked for again: it is freed, not pooled.
  const size_t pooled = gpu.stats().pooledCount;
  {
    auto made = Texture::fromPixels(2, 2, filled(2, 2, {1, 1, 1, 255}));
    gpu.get(*made);
  }
  EXPECT_EQ(gpu.stats().pooledCount, pooled);
}

// A screen change lets the last screen's pictures go and loads the next screen's in one frame: the
// pictures they share (the common background) are taken back even with no room in the pool, and what
// is not taken back goes when the frame is done.
TEST_F(TextureFiles, TheNextScreenTakesBackWhatItSharesWithTheLastInTheSameFrame) {
  std::string error;
  auto display = testing::openOffscreen(64, 64, &error);
  if (!display) GTEST_SKIP() << "no offscreen GLES context here: " << error;
  GpuTextures gpu(0);  // no room to pool anything across frames
  for (const char* name : {"Shared", "Last"}) writePng(name, 64, 64, {10, 20, 30, 255});
  gpu.get(*Resources::load<Texture>("TEXTURES/Shared"));
  gpu.get(*Resources::load<Texture>("TEXTURES/Last"));
  gpu.frameDone();
  Resources::unloadUnused();
  auto shared = Resources::load<Texture>("TEXTURES/Shared");
  EXPECT_EQ(gpu.bytesToUpload(*shared), 0u);
  gpu.get(*shared);
  EXPECT_EQ(gpu.stats().uploads, 2u) << "the shared picture did not go up again";
  EXPECT_EQ(gpu.stats().reuses, 1u);
  gpu.frameDone();
  EXPECT_EQ(gpu.stats().pooledCount, 0u) << "the last screen's own picture went with the frame";
  EXPECT_EQ(gpu.stats().pooledBytes, 0u);
}

// An opaque picture drawn in the 3D view goes up in 16 bits: half the bytes, every texel within a step
// of its colour and none the darker or lighter on average; a picture with a clear texel keeps 32.
TEST_F(TextureFiles, ACompactCopyTakesHalfTheBytesAndKeepsItsColoursWithinAStep) {
  std::string error;
  auto display = testing::openOffscreen(64, 64, &error);
  if (!display) GTEST_SKIP() << "no offscreen GLES context here: " << error;
  GpuTextures gpu;
  std::vector<uint8_t> px;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      px.insert(px.end(), {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4),
                           static_cast<uint8_t>(255 - x * 3), 255});
  const auto opaque = Texture::fromPixels(64, 64, px);
  const GLuint name = gpu.get(*opaque, 0, GpuTextures::Texels::Compact);
  const size_t whole = TextureImage::chainBytes(64, 64);
  EXPECT_EQ(gpu.stats().liveBytes, whole / 2);

  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
  std::vector<uint8_t> back(64 * 64 * 4);
  glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, back.data());
  glDeleteFramebuffers(1, &fbo);
  const int steps[3] = {255 / 31 + 1, 255 / 63 + 1, 255 / 31 + 1};
  for (int c = 0; c < 3; ++c) {
    double drift = 0;
    int worst = 0;
    for (size_t i = 0; i < 64 * 64; ++i) {
      const int d = back[i * 4 + c] - px[i * 4 + c];
      drift += d;
      worst = std::max(worst, std::abs(d));
    }
    EXPECT_LE(worst, steps[c]) << "channel " << c;
    EXPECT_LT(std::abs(drift / (64 * 64)), 1.5) << "channel " << c;
  }

  px[3] = 0;
  const auto clear = Texture::fromPixels(64, 64, px);
  gpu.get(*clear, 0, GpuTextures::Texels::Compact);
  EXPECT_EQ(gpu.stats().liveBytes, whole / 2 + whole) << "a clear texel keeps all 32 bits";
}

// A picture its screen still holds but has not drawn for a while (a match's tutorial, its scoreboard
// between overs) gives its GPU copy to the pool; drawn again, it gets the same copy back.
TEST_F(TextureFiles, APictureHeldButNotDrawnGoesToThePool) {
  std::string error;
  auto display = testing::openOffscreen(64, 64, &error);
  if (!display) GTEST_SKIP() << "no offscreen GLES context here: " << error;
  GpuTextures gpu(2 * TextureImage::chainBytes(64, 64));
  for (const char* name : {"Drawn", "Held"}) writePng(name, 64, 64, {10, 20, 30, 255});
  auto drawn = Resources::load<Texture>("TEXTURES/Drawn");
  auto held = Resources::load<Texture>("TEXTURES/Held");
  const auto made = Texture::fromPixels(2, 2, filled(2, 2, {1, 1, 1, 255}));
  gpu.get(*held);
  gpu.get(*made);
  for (uint64_t frame = 0; frame < GpuTextures::kIdleFrames - 1; ++frame) {
    gpu.get(*drawn);
    gpu.frameDone();
  }
  EXPECT_EQ(gpu.stats().liveCount, 3u) << "not idle long enough yet";
  gpu.get(*drawn);
  gpu.frameDone();
  EXPECT_EQ(gpu.stats().liveCount, 2u) << "the one drawn every frame and the one made in memory stay";
  EXPECT_EQ(gpu.stats().pooledCount, 1u);
  EXPECT_EQ(gpu.bytesToUpload(*held), 0u);
  EXPECT_NE(gpu.get(*held), 0u);
  EXPECT_EQ(gpu.stats().uploads, 3u) << "held came back from the pool";
  EXPECT_EQ(gpu.stats().reuses, 1u);
  EXPECT_EQ(gpu.stats().liveCount, 3u);
  held.reset();
  drawn.reset();
  Resources::unloadUnused();  // freeing a picture whose copy came back must free that copy once
  EXPECT_EQ(gpu.stats().liveCount, 1u);
  EXPECT_EQ(gpu.stats().pooledCount, 2u);
}

// The pool gives way to a screen that draws more than the live allowance: pooled copies go first.
TEST_F(TextureFiles, ThePoolShrinksUnderAScreenThatDrawsMoreThanTheAllowance) {
  std::string error;
  auto display = testing::openOffscreen(64, 64, &error);
  if (!display) GTEST_SKIP() << "no offscreen GLES context here: " << error;
  const size_t one = TextureImage::chainBytes(64, 64);
  GpuTextures gpu(2 * one, one);  // a pool for two, live copies beyond one taking its room
  for (const char* name : {"A", "B", "C", "D"}) writePng(name, 64, 64, {10, 20, 30, 255});
  auto a = Resources::load<Texture>("TEXTURES/A");
  gpu.get(*a);
  gpu.get(*Resources::load<Texture>("TEXTURES/B"));
  Resources::unloadUnused();
  EXPECT_EQ(gpu.stats().pooledCount, 1u) << "B waits: one live copy leaves the whole pool";
  auto c = Resources::load<Texture>("TEXTURES/C");
  gpu.get(*c);
  EXPECT_EQ(gpu.stats().pooledCount, 1u) << "two live copies leave room for one";
  auto d = Resources::load<Texture>("TEXTURES/D");
  gpu.get(*d);
  EXPECT_EQ(gpu.stats().pooledCount, 0u) << "three live copies leave none";
  EXPECT_EQ(gpu.stats().liveBytes, 3 * one);
  // Beyond the allowance the copies a frame did not draw go to the pool at once, not after a while.
  gpu.frameDone();
  gpu.get(*a);
  gpu.frameDone();
  EXPECT_EQ(gpu.stats().liveCount, 1u);
  EXPECT_EQ(gpu.stats().pooledCount, 2u);
  EXPECT_EQ(gpu.bytesToUpload(*c), 0u);
}

// A screen that must show its pictures at once over the moving 3D view (the match's) leaves the pool only
// what the live copies with its new ones leave of the allowance: memory peaks there.
TEST_F(TextureFiles, AScreenOverTheMovingViewLeavesThePoolWhatTheAllowanceHasLeft) {
  std::string error;
  auto display = testing::openOffscreen(64, 64, &error);
  if (!display) GTEST_SKIP() << "no offscreen GLES context here: " << error;
  const size_t one = TextureImage::chainBytes(64, 64);
  GpuTextures gpu(2 * one, 3 * one);
  for (const char* name : {"A", "B", "C"}) writePng(name, 64, 64, {10, 20, 30, 255});
  gpu.get(*Resources::load<Texture>("TEXTURES/A"));
  gpu.get(*Resources::load<Texture>("TEXTURES/B"));
  Resources::unloadUnused();
  gpu.frameDone();
  auto c = Resources::load<Texture>("TEXTURES/C");
  gpu.get(*c);
  gpu.makeRoom(one, false);
  EXPECT_EQ(gpu.stats().pooledCount, 2u) << "a menu's screen keeps the whole pool within the allowance";
  gpu.makeRoom(one, true);
  EXPECT_EQ(gpu.stats().pooledCount, 1u) << "one live, one coming: room for one of the three";
}

// A copy holds the mip levels its draws read: a picture drawn at its own size takes its largest level
// only. Read at a level it lacks, it goes up again whole, once; a pooled copy with too few levels is not
// handed out for more.
TEST_F(TextureFiles, ACopyHoldsTheLevelsReadAndGoesUpWholeWhenMoreAreRead) {
  std::string error;
  auto display = testing::openOffscreen(64, 64, &error);
  if (!display) GTEST_SKIP() << "no offscreen GLES context here: " << error;
  GpuTextures gpu(2 * TextureImage::chainBytes(64, 64));
  writePng("A", 64, 64, {10, 20, 30, 255});
  auto a = Resources::load<Texture>("TEXTURES/A");
  const size_t largest = 64 * 64 * 4, whole = TextureImage::chainBytes(64, 64);

  EXPECT_EQ(gpu.bytesToUpload(*a, 1), largest);
  const GLuint first = gpu.get(*a, 1);
  EXPECT_EQ(gpu.stats().liveBytes, largest);
  EXPECT_EQ(gpu.get(*a, 1), first);
  EXPECT_EQ(gpu.bytesToUpload(*a, 2), whole) << "a second level brings every level";
  gpu.get(*a, 2);
  EXPECT_EQ(gpu.stats().uploads, 2u);
  EXPECT_EQ(gpu.stats().liveBytes, whole);
  EXPECT_EQ(gpu.stats().liveCount, 1u);
  gpu.get(*a);  // all levels, as the 3D view asks
  gpu.get(*a, 1);
  EXPECT_EQ(gpu.stats().uploads, 2u) << "the whole copy serves any level";

  // Pooled with one level: drawn again at one level it comes back, asked for all it goes up again.
  writePng("B", 64, 64, {10, 20, 30, 255});
  gpu.get(*Resources::load<Texture>("TEXTURES/B"), 1);
  Resources::unloadUnused();
  EXPECT_EQ(gpu.stats().pooledBytes, largest);
  auto b = Resources::load<Texture>("TEXTURES/B");
  EXPECT_EQ(gpu.bytesToUpload(*b, 1), 0u);
  EXPECT_EQ(gpu.bytesToUpload(*b), whole);
  gpu.get(*b);
  EXPECT_EQ(gpu.stats().uploads, 4u);
  EXPECT_EQ(gpu.stats().reuses, 0u);
  EXPECT_EQ(gpu.stats().pooledCount, 0u) << "the smaller copy was let go, not pooled again";
}

// Room is made before a screen's pictures go up: copies nothing asked for this frame (the last
// screen's) give way, least lately drawn first, while the live copies would be beyond the allowance;
// this frame's copies and pictures made in memory stay.
TEST_F(TextureFiles, ANewScreensUploadsPushOutTheLastScreensCopiesFirst) {
  std::string error;
  auto display = testing::openOffscreen(64, 64, &error);
  if (!display) GTEST_SKIP() << "no offscreen GLES context here: " << error;
  const size_t one = TextureImage::chainBytes(64, 64);
  GpuTextures gpu(0, 4 * one);  // no pool: what gives way is let go
  for (const char* name : {"Older", "Old", "Drawn"}) writePng(name, 64, 64, {10, 20, 30, 255});
  auto older = Resources::load<Texture>("TEXTURES/Older");
  auto old = Resources::load<Texture>("TEXTURES/Old");
  auto drawn = Resources::load<Texture>("TEXTURES/Drawn");
  const auto made = Texture::fromPixels(64, 64, filled(64, 64, {1, 1, 1, 255}));
  gpu.get(*older);
  gpu.frameDone();
  gpu.get(*old);
  gpu.get(*made);
  gpu.frameDone();
  gpu.get(*drawn);  // this frame's

  gpu.makeRoom(one / 2, false);
  EXPECT_EQ(gpu.stats().liveCount, 3u) << "room for half a picture more takes one out";
  EXPECT_EQ(gpu.bytesToUpload(*older), one) << "the least lately drawn went";
  EXPECT_EQ(gpu.bytesToUpload(*old), 0u);
  gpu.makeRoom(10 * one, false);
  EXPECT_EQ(gpu.stats().liveCount, 2u) << "this frame's copy and the one made in memory stay";
  EXPECT_EQ(gpu.bytesToUpload(*drawn), 0u);
  EXPECT_EQ(gpu.bytesToUpload(*made), 0u);
}

}  // namespace
}  // namespace crease
