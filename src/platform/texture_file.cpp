/*
 * Builds mip chains in memory and moves them to and from .ctex files. fromStraightRgba() makes the
 * chain that writeTextureFile() stores; on the way back, checkHeader() must accept the header and
 * file length before readTextureFileBands() passes any rows to the sink. Writer, reader and length
 * check all rely on the same level sizes, so a change to levelCount() or chainBytes() changes the
 * file format as well.
 */
#include "platform/texture_file.h"

#include <array>
#include <cstring>
#include <fstream>

namespace crease {

namespace {

constexpr char kMagic[4] = {'C', 'T', 'E', 'X'};
constexpr uint32_t kVersion = 2;
// The 4 bytes of the magic and five 4-byte numbers.
constexpr size_t kHeaderBytes = 24;
constexpr uint32_t kOpaqueFlag = 1;
constexpr int kMaxSide = 16384;

// Put together byte by byte, so neither the machine's byte order nor the alignment of `p` matters:
// 2, 1, 0, 0 reads as 2 + 256 = 258.
uint32_t readLe(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

void writeLe(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The header's size when the header and the file's length agree with each other.
std::optional<TextureFileSize> checkHeader(const std::array<uint8_t, kHeaderBytes>& h, uintmax_t fileBytes) {
  if (std::memcmp(h.data(), kMagic, 4) != 0 || readLe(&h[4]) != kVersion) return std::nullopt;
  const uint32_t w = readLe(&h[8]), ht = readLe(&h[12]), levels = readLe(&h[16]);
  // Checked while still unsigned; the limit also makes the casts to int below lossless.
  if (w == 0 || ht == 0 || w > kMaxSide || ht > kMaxSide) return std::nullopt;
  const int iw = static_cast<int>(w), ih = static_cast<int>(ht);
  if (static_cast<int>(levels) != TextureImage::levelCount(iw, ih)) return std::nullopt;
  // A 4 by 2 picture has levels of 4x2, 2x1 and 1x1, which is 32 + 8 + 4 = 44 bytes, so its file
  // must be 68 bytes long. Both a cut file and one with extra bytes are refused.
  if (fileBytes != kHeaderBytes + TextureImage::chainBytes(iw, ih)) return std::nullopt;
  return TextureFileSize{iw, ih, (readLe(&h[20]) & kOpaqueFlag) != 0};
}

}  // namespace

int TextureImage::levelCount(int width, int height) {
  int n = 1;
  // The longer side decides, halved and rounded down: 5 by 3 goes 5, 2, 1 and has three levels.
  // The shorter side stays at 1 once it gets there.
  for (int side = std::max(width, height); side > 1; side >>= 1) ++n;
  return n;
}

size_t TextureImage::chainBytes(int width, int height, int levels) {
  size_t total = 0;
  const int all = levelCount(width, height);
  // Asking for more levels than the picture has gives the size of the whole chain.
  for (int l = 0, n = levels > 0 ? std::min(levels, all) : all; l < n; ++l)
    total += static_cast<size_t>(std::max(1, width >> l)) * static_cast<size_t>(std::max(1, height >> l)) * 4;
  return total;
}

bool TextureImage::allOpaque(const uint8_t* rgba, size_t texels) {
  for (size_t i = 0; i < texels; ++i)
    if (rgba[i * 4 + 3] != 255) return false;
  return true;
}

size_t TextureImage::levelOffset(int level) const {
  size_t offset = 0;
  // The sum of all larger levels: in a 4 by 2 picture level 2 starts at 32 + 8 = 40.
  for (int l = 0; l < level; ++l)
    offset += static_cast<size_t>(levelWidth(l)) * static_cast<size_t>(levelHeight(l)) * 4;
  return offset;
}

TextureImage TextureImage::fromStraightRgba(int width, int height, const uint8_t* rgba) {
  TextureImage img;
  // Bad input gives an image whose empty() is true, which writeTextureFile() refuses.
  if (width <= 0 || height <= 0 || !rgba) return img;
  img.width = width;
  img.height = height;
  img.data_.resize(chainBytes(width, height));
  // Premultiplied, so filtering never pulls the colour of clear texels into the edges of opaque ones.
  uint8_t* out = img.data_.data();
  const size_t texels = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < texels * 4; i += 4) {
    const unsigned a = rgba[i + 3];
    // Adding 127 before the division rounds to the nearest value: 201 at alpha 128 is 100.89 and
    // becomes 101.
    for (size_t c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
    out[i + 3] = static_cast<uint8_t>(a);
  }
  // Each level is made from the one before it, so they must be built in this order. The buffer
  // already has its full size, which keeps `src` and `dst` valid.
  for (int l = 1, n = img.levels(); l < n; ++l) {
    const int sw = img.levelWidth(l - 1), sh = img.levelHeight(l - 1);
    const int dw = img.levelWidth(l), dh = img.levelHeight(l);
    const uint8_t* src = img.data_.data() + img.levelOffset(l - 1);
    uint8_t* dst = img.data_.data() + img.levelOffset(l);
    for (int y = 0; y < dh; ++y) {
      // The limit takes effect when a side has shrunk to 1: a 4 by 1 level has no second row, so
      // row 0 is counted twice and the average stays right.
      const int y0 = std::min(2 * y, sh - 1), y1 = std::min(2 * y + 1, sh - 1);
      for (int x = 0; x < dw; ++x) {
        const int x0 = std::min(2 * x, sw - 1), x1 = std::min(2 * x + 1, sw - 1);
        const uint8_t* p[4] = {
            src + (static_cast<size_t>(y0) * sw + x0) * 4, src + (static_cast<size_t>(y0) * sw + x1) * 4,
            src + (static_cast<size_t>(y1) * sw + x0) * 4, src + (static_cast<size_t>(y1) * sw + x1) * 4};
        uint8_t* d = dst + (static_cast<size_t>(y) * dw + x) * 4;
        for (int c = 0; c < 4; ++c)
          d[c] = static_cast<uint8_t>((p[0][c] + p[1][c] + p[2][c] + p[3][c] + 2) / 4);
      }
    }
  }
  return img;
}

std::optional<TextureFileSize> readTextureFileSize(const std::filesystem::path& file) {
  std::error_code ec;
  const uintmax_t bytes = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::array<uint8_t, kHeaderBytes> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), kHeaderBytes)) return std::nullopt;
  return checkHeader(h, bytes);
}

void forEachBand(const TextureImage& image, const TextureBandSink& sink) {
  // The bands point straight into the image, so they are valid no longer than it is.
  for (int l = 0, n = image.levels(); l < n; ++l)
    sink({l, 0, image.levelHeight(l), image.levelWidth(l), image.pixels() + image.levelOffset(l)});
}

bool readTextureFileBands(const std::filesystem::path& file, size_t bandBytes, const TextureBandSink& sink) {
  std::error_code ec;
  const uintmax_t fileBytes = std::filesystem::file_size(file, ec);
  if (ec) return false;
  std::ifstream in(file, std::ios::binary);
  std::array<uint8_t, kHeaderBytes> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), kHeaderBytes)) return false;
  const auto size = checkHeader(h, fileBytes);
  if (!size) return false;
  std::vector<uint8_t> band;
  for (int l = 0, n = TextureImage::levelCount(size->width, size->height); l < n; ++l) {
    const int w = std::max(1, size->width >> l), rowsInLevel = std::max(1, size->height >> l);
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    // Rows 1024 texels wide take 4096 bytes, so a band of 1 MiB holds 256 of them. At least one
    // row is taken even when it is longer than `bandBytes`; with zero rows the loop below would
    // never advance.
    const int rowsPerBand =
        static_cast<int>(std::clamp<size_t>(bandBytes / rowBytes, 1, static_cast<size_t>(rowsInLevel)));
    band.resize(static_cast<size_t>(rowsPerBand) * rowBytes);
    for (int row = 0; row < rowsInLevel; row += rowsPerBand) {
      // The last band takes what is left: 600 rows in bands of 256 go out as 256, 256 and 88.
      const int rows = std::min(rowsPerBand, rowsInLevel - row);
      // Bands handed out before a failed read are not taken back, so the caller must discard them
      // when this returns false.
      if (!in.read(reinterpret_cast<char*>(band.data()), static_cast<std::streamsize>(rows * rowBytes)))
        return false;
      // The next read overwrites the buffer, so a sink that needs the pixels later must copy them
      // during the call.
      sink({l, row, rows, w, band.data()});
    }
  }
  return true;
}

bool writeTextureFile(const std::filesystem::path& file, const TextureImage& image) {
  if (image.empty()) return false;
  std::array<uint8_t, kHeaderBytes> h{};
  std::memcpy(h.data(), kMagic, 4);
  writeLe(&h[4], kVersion);
  writeLe(&h[8], static_cast<uint32_t>(image.width));
  writeLe(&h[12], static_cast<uint32_t>(image.height));
  writeLe(&h[16], static_cast<uint32_t>(image.levels()));
  // Worked out from the pixels at writing time, so readers learn it from the header without a
  // scan.
  writeLe(&h[20], image.opaque() ? kOpaqueFlag : 0);
  // Written beside and then renamed, so a reader never meets half a file.
  std::filesystem::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(h.data()), kHeaderBytes);
    out.write(reinterpret_cast<const char*>(image.pixels()), static_cast<std::streamsize>(image.bytes()));
    if (!out) return false;
  }
  std::error_code ec;
  // The block above has closed the stream, so the renamed file has its buffered bytes written out.
  std::filesystem::rename(part, file, ec);
  return !ec;
}

}  // namespace crease
