// crease_texpack: writes every PNG of the generated content again in the form the game uploads without
// decoding or filtering anything (premultiplied RGBA8 with every mip level, see texture_file.h), as
// NAME.ctex beside NAME.png. The game loads the .ctex file when there is one. A picture whose .ctex is
// newer than its PNG (and of the form this packer writes) is left alone, so a build in which nothing
// was painted again costs nothing. A picture that is not opaque all over also gets NAME.solid, the part of
// it that is (see picture_solid_part.h).
//
// Usage: crease_texpack <dir>

#include <stb/stb_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/picture_solid_part.h"
#include "platform/texture_file.h"

namespace fs = std::filesystem;

namespace {

// Newer than its PNG and of this version of the form (a packer of a new form packs everything again),
// with its solid part's file when it is not opaque all over.
bool upToDate(const fs::path& png, const fs::path& packed) {
  std::error_code ec;
  const auto pngTime = fs::last_write_time(png, ec);
  if (ec) return false;
  auto newer = [&](const fs::path& f) {
    std::error_code e;
    const auto t = fs::last_write_time(f, e);
    return !e && t >= pngTime;
  };
  const auto size = newer(packed) ? crease::readTextureFileSize(packed) : std::nullopt;
  return size && (size->opaque || newer(crease::solidPartFile(png)));
}

bool pack(const fs::path& png, const fs::path& packed) {
  int w = 0, h = 0, comp = 0;
  unsigned char* rgba = stbi_load(png.string().c_str(), &w, &h, &comp, 4);
  if (!rgba) return false;
  const crease::TextureImage image = crease::TextureImage::fromStraightRgba(w, h, rgba);
  const bool solidWritten =
      image.opaque() || crease::writeSolidPart(crease::solidPartFile(png), crease::findSolidPart(w, h, rgba));
  stbi_image_free(rgba);
  return solidWritten && crease::writeTextureFile(packed, image);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: crease_texpack <dir>\n");
    return 2;
  }
  std::vector<fs::path> todo;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(argv[1], ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".png") continue;
    fs::path packed = it->path();
    packed.replace_extension(".ctex");
    if (!upToDate(it->path(), packed)) todo.push_back(it->path());
  }
  if (ec) {
    std::fprintf(stderr, "crease_texpack: cannot read %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    for (size_t i; (i = next++) < todo.size();) {
      fs::path packed = todo[i];
      packed.replace_extension(".ctex");
      if (!pack(todo[i], packed)) {
        std::fprintf(stderr, "crease_texpack: cannot pack %s\n", todo[i].string().c_str());
        failed = true;
      }
    }
  };
  std::vector<std::thread> threads;
  const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  for (unsigned t = 0; t < n; ++t) threads.emplace_back(work);
  for (auto& t : threads) t.join();
  return failed ? 1 : 0;
}
