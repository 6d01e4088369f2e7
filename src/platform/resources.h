#pragma once
// Loads content by resource path ("TEXTURES/WC_TEX_COMMON_BG"), caches it, and unloads what nothing uses.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace crease {

// Base of every loaded resource. A kind names the file extensions it is stored with.
class Resource {
 public:
  virtual ~Resource() = default;
  const std::string& path() const { return path_; }
  // A kind that names itself here ("picture") is warned about when one is missing; the others are
  // reported by their callers, with more to say.
  static constexpr const char* kKindName = nullptr;

 private:
  friend class Resources;
  std::string path_;
};

class Resources {
 public:
  // Folders searched in order: the generated content, then the data folder.
  static void setRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& roots();

  // T provides: static std::vector<std::string> extensions(); static std::shared_ptr<T> loadFile(path).
  // Returns nullptr when the file is missing, unreadable or of another kind (also when cached as another
  // kind). A failed load is tried again only once its file has changed (turned up, or been written), so a
  // missing or broken file is said once, when first asked for, not every time something draws or plays
  // it: loadFile says what is wrong with a broken one, kinds with a kKindName are said missing here.
  template <class T>
  static std::shared_ptr<T> load(const std::string& path) {
    auto it = cache().find(path);
    if (it != cache().end()) return std::dynamic_pointer_cast<T>(it->second);
    const auto file = resolve(path, T::extensions());
    const FileStamp stamp = stampOf(file);
    const auto failed = failures().find(path);
    if (failed != failures().end() && failed->second == stamp) return nullptr;
    std::shared_ptr<T> r = file.empty() ? nullptr : T::loadFile(file);
    if (!r) {
      if (file.empty() && T::kKindName && failed == failures().end())
        warnMissing(T::kKindName, path, T::extensions());
      failures()[path] = stamp;
      return nullptr;
    }
    if (failed != failures().end()) failures().erase(failed);
    r->path_ = path;
    cache()[path] = r;
    ++loadCount_;
    return r;
  }

  // The file that holds the resource, or an empty path.
  static std::filesystem::path resolve(const std::string& path, const std::vector<std::string>& extensions);
  static bool exists(const std::string& path, const std::vector<std::string>& extensions) {
    return !resolve(path, extensions).empty();
  }
  // Drops every cached resource that nothing outside the cache holds. Returns how many were dropped.
  static size_t unloadUnused();
  static size_t cachedCount() { return cache().size(); }
  static bool isCached(const std::string& path) { return cache().count(path) > 0; }
  // Loads performed since start (tests use it to see caching at work).
  static size_t loadCount() { return loadCount_; }
  static void clear();

 private:
  struct FileStamp {
    std::filesystem::path file;  // empty: there was none
    std::filesystem::file_time_type written;
    bool operator==(const FileStamp&) const = default;
  };
  static FileStamp stampOf(const std::filesystem::path& file);
  static std::unordered_map<std::string, std::shared_ptr<Resource>>& cache();
  static std::unordered_map<std::string, FileStamp>& failures();
  static void warnMissing(const char* kind, const std::string& path,
                          const std::vector<std::string>& extensions);
  static inline size_t loadCount_ = 0;
};

// A text or JSON file of the data folder.
class TextAsset : public Resource {
 public:
  static std::vector<std::string> extensions() { return {".json", ".txt", ""}; }
  static std::shared_ptr<TextAsset> loadFile(const std::filesystem::path& file);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace crease
