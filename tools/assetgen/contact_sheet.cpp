/*
 * Lays thumbnails out on captioned grid pages and writes the pages as PNG files. thumbnail scales
 * one picture to fit a square; writeContactSheet then places pictures at their own size, so they
 * must already fit a cell. Entry i of jobs names entry i of images, so the two lists must run in
 * step.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <filesystem>

#include "widgets.h"

namespace crease::assetgen {

namespace {
constexpr int kCell = 240, kCaption = 28, kCols = 8, kRows = 5, kInner = kCell - 12;
}  // namespace

Image thumbnail(const Image& img, int side) {
  const float k = std::min(static_cast<float>(side) / static_cast<float>(img.width()), static_cast<float>(side) / static_cast<float>(img.height()));
  // A very thin picture would round down to zero pixels: 1000 by 2 at side 228 gives a height of
  // 0.456, raised here to 1.
  Image t(std::max(1, static_cast<int>(static_cast<float>(img.width()) * k)), std::max(1, static_cast<int>(static_cast<float>(img.height()) * k)));
  t.draw(img, t.bounds());
  return t;
}

bool writeContactSheet(const std::string& path, const std::vector<PictureJob>& jobs, const std::vector<Image>& images,
                       const Font& font) {
  // A checkerboard tile shows transparency behind each thumbnail.
  Image checker(kInner, kInner);
  {
    Mask light(kInner, kInner), dark(kInner, kInner);
    for (int py = 0; py < kInner; ++py)
      for (int px = 0; px < kInner; ++px) ((px / 19 + py / 19) % 2 == 0 ? dark : light).ref(px, py) = 1;
    checker.fill(light, hex(0x9A9A9A));
    checker.fill(dark, hex(0x6A6A6A));
  }
  // Pages of kCols by kRows pictures: path.png, path_2.png, ...
  const std::filesystem::path base(path);
  constexpr size_t kPerPage = kCols * kRows;
  bool ok = true;
  for (size_t first = 0, page = 1; first < images.size(); first += kPerPage, ++page) {
    Image sheet(kCols * kCell, kRows * (kCell + kCaption));
    sheet.clear(hex(0x202020));
    for (size_t i = first; i < std::min(images.size(), first + kPerPage); ++i) {
      const int slot = static_cast<int>(i - first);
      // Slot 10 lands in column 2 of row 1, so x is 480 and y is 268.
      const float x = static_cast<float>(slot % kCols * kCell);
      const float y = static_cast<float>(slot / kCols * (kCell + kCaption));
      const Rect cell{x + 6, y + 6, static_cast<float>(kInner), static_cast<float>(kInner)};
      sheet.draw(checker, cell);
      const Image& img = images[i];
      const auto tw = static_cast<float>(img.width()), th = static_cast<float>(img.height());
      sheet.draw(img, {cell.cx() - tw / 2, cell.cy() - th / 2, tw, th});
      TextStyle t;
      t.outlineEm = 0;
      t.shadowEm = 0;
      t.options.maxEm = 16;
      drawText(sheet, font, std::filesystem::path(jobs[i].path).stem().string(), {x + 4, y + kCell, kCell - 8.0F, kCaption - 6.0F}, t);
    }
    std::filesystem::path file = base;
    // With 41 pictures, sheet.png is followed by sheet_2.png in the same folder.
    if (page > 1) file.replace_filename(base.stem().string() + "_" + std::to_string(page) + base.extension().string());
    // writePng stands before ok so that later pages are still written after one has failed.
    ok = sheet.writePng(file.string()) && ok;
  }
  // With no images the loop never runs, so nothing is written and the result is true.
  return ok;
}

}  // namespace crease::assetgen
