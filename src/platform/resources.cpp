/*
 * Finds resource files under the content roots and holds the shared state behind the load
 * template: the roots, the cache and the stamps of failed loads. A load looks in the cache first,
 * then resolves and stamps the file, and skips it if that stamp matches its last failure.
 */
#include "platform/resources.h"

#include <fstream>
#include <sstream>

#include <spdlog/spdlog.h>

namespace crease {

// Built on first call, so it is ready even for code that runs during static initialisation.
static std::vector<std::filesystem::path>& rootList() {
  static std::vector<std::filesystem::path> r;
  return r;
}

void Resources::setRoots(std::vector<std::filesystem::path> roots) { rootList() = std::move(roots); }
const std::vector<std::filesystem::path>& Resources::roots() { return rootList(); }

std::unordered_map<std::string, std::shared_ptr<Resource>>& Resources::cache() {
  static std::unordered_map<std::string, std::shared_ptr<Resource>> c;
  return c;
}

std::unordered_map<std::string, Resources::FileStamp>& Resources::failures() {
  static std::unordered_map<std::string, FileStamp> f;
  return f;
}

// A missing file gives an empty path and a default time, so two misses in a row compare equal. The
// error code keeps a failed time read from throwing.
Resources::FileStamp Resources::stampOf(const std::filesystem::path& file) {
  std::error_code ec;
  return {file,
          file.empty() ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(file, ec)};
}

void Resources::warnMissing(const char* kind, const std::string& path,
                            const std::vector<std::string>& extensions) {
  std::string files, folders;
  for (const auto& extension : extensions) files += (files.empty() ? "" : " or ") + path + extension;
  for (const auto& root : rootList()) folders += (folders.empty() ? "" : ", ") + root.string();
  spdlog::warn("{} {} is missing: no file {} in {}", kind, path, files,
               folders.empty() ? "any content folder" : folders);
}

std::filesystem::path Resources::resolve(const std::string& path,
                                         const std::vector<std::string>& extensions) {
  // A resource path never climbs out of its root.
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return {};
  std::error_code ec;
  // Roots are the outer loop: a .txt in the first root wins over a .json in the second.
  for (const auto& root : rootList()) {
    for (const auto& ext : extensions) {
      auto f = root / (path + ext);
      if (std::filesystem::is_regular_file(f, ec)) return f;
    }
  }
  return {};
}

size_t Resources::unloadUnused() {
  size_t n = 0;
  for (auto it = cache().begin(); it != cache().end();) {
    // A count of 1 is the cache's own reference. A resource held by another cached one counts as
    // used until its holder is dropped.
    if (it->second.use_count() == 1) {
      it = cache().erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

void Resources::clear() {
  cache().clear();
  // Forgetting failures lets the next load try again and warn again.
  failures().clear();
}

std::shared_ptr<TextAsset> TextAsset::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream ss;
  // An empty file adds nothing here and yields an asset with empty text, not nullptr.
  ss << in.rdbuf();
  auto t = std::make_shared<TextAsset>();
  t->text_ = ss.str();
  return t;
}

}  // namespace crease
