// crease_assetgen: paints every 2D picture of Crease at build time.
//
// Writes into the output folder:
//   TEXTURES/<IMAGE_TYPE name>.png   every IMAGE_TYPE picture (buttons, flags, panels, boards, HUD,
//                                    effects, help pages, the title, ...), listed with kind and size in
//                                    catalogue.cpp
//   TEXTURES/Sprites/Loading.png     the loading spinner flip-book (3 by 3 frames)
//   TEXTURES/Sprites/BallCursor.png  the bowling length cursor flip-book (5 by 5 frames)
//   FontSkin/FontSkin.json           the label skin, with its pictures and DejaVuSans-Bold.ttf
//
// Everything is drawn from shapes and the bold font with antialiasing, so the output is the same on
// every run. Pictures are painted in parallel; the order of work does not change any file.
//
// Usage: crease_assetgen --font <DejaVuSans-Bold.ttf> --out <dir> [--contact-sheet <file.png>] [--threads N]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <stb_image_write.h>

#include "contact_sheet.h"
#include "jobs.h"

namespace fs = std::filesystem;
using namespace crease::assetgen;

namespace {

struct Options {
  std::string font, out, contactSheet;
  unsigned threads = 0;  // 0: one per core
};

bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    if (arg == "--font")
      o.font = argv[++i];
    else if (arg == "--out")
      o.out = argv[++i];
    else if (arg == "--contact-sheet")
      o.contactSheet = argv[++i];
    else if (arg == "--threads")
      o.threads = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    else
      return false;
  }
  return !o.font.empty() && !o.out.empty();
}

bool writeText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parseArgs(argc, argv, opt)) {
    fmt::print(stderr,
               "usage: crease_assetgen --font <ttf> --out <dir> [--contact-sheet <png>] [--threads N]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  // The "up" filter on every row and a shorter match search halve the encoding time against stb's
  // defaults for about 3 % larger files. Set once, before the painting threads start.
  stbi_write_force_png_filter = 2;
  stbi_write_png_compression_level = 5;
  Font font;
  if (!font.load(opt.font)) {
    fmt::print(stderr, "crease_assetgen: cannot read the font {}\n", opt.font);
    return 1;
  }
  const fs::path out(opt.out);
  std::error_code ec;
  for (const char* dir : {"TEXTURES/Sprites", "FontSkin"}) fs::create_directories(out / dir, ec);
  if (ec) {
    fmt::print(stderr, "crease_assetgen: cannot create {}: {}\n", out.string(), ec.message());
    return 1;
  }

  std::vector<PictureJob> jobs = catalogueJobs();
  for (const std::vector<PictureJob>& more : {spriteJobs(), skinJobs()})
    jobs.insert(jobs.end(), more.begin(), more.end());
  // Largest first, so that the threads finish together.
  std::vector<size_t> order(jobs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return jobs[a].width * jobs[a].height > jobs[b].width * jobs[b].height;
  });

  std::vector<Image> sheetImages(opt.contactSheet.empty() ? 0 : jobs.size());
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex logMutex;
  auto worker = [&] {
    for (size_t k = next++; k < order.size(); k = next++) {
      const PictureJob& job = jobs[order[k]];
      Image img(job.width, job.height);
      job.paint(img, font);
      if (!img.writePng((out / job.path).string())) {
        const std::lock_guard lock(logMutex);
        fmt::print(stderr, "crease_assetgen: cannot write {}\n", (out / job.path).string());
        ++failures;
      }
      if (!sheetImages.empty()) sheetImages[order[k]] = thumbnail(img, 228);
    }
  };
  const unsigned threads = opt.threads > 0 ? opt.threads : std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();

  if (!writeText(out / "FontSkin/FontSkin.json", skinJson())) ++failures;
  fs::copy_file(opt.font, out / "FontSkin/DejaVuSans-Bold.ttf", fs::copy_options::overwrite_existing, ec);
  if (ec) {
    fmt::print(stderr, "crease_assetgen: cannot copy the font: {}\n", ec.message());
    ++failures;
  }
  if (!opt.contactSheet.empty() && !writeContactSheet(opt.contactSheet, jobs, sheetImages, font)) {
    fmt::print(stderr, "crease_assetgen: cannot write the contact sheet {}\n", opt.contactSheet);
    ++failures;
  }

  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fmt::print("crease_assetgen: {} pictures in {:.2f} s on {} threads\n", jobs.size(), secs, threads);
  return failures == 0 ? 0 : 1;
}
