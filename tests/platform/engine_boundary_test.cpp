// Only the engine (src/platform/) touches SDL, GL, Bullet, SQLite and SDL_mixer: no file of the game, nor
// of the game's tests, includes their headers. (The engine's own tests and benchmarks may.)

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace crease {
namespace {

namespace fs = std::filesystem;

// The header an #include line names ("SDL.h"), or empty for another line.
std::string_view includedHeader(std::string_view line) {
  const auto hash = line.find_first_not_of(" \t");
  if (hash == std::string_view::npos || line[hash] != '#') return {};
  line.remove_prefix(hash + 1);
  // When only blanks follow the hash the search returns npos. The minimum turns that into the
  // remaining length, since removing more than the view holds is undefined.
  line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
  if (!line.starts_with("include")) return {};
  const auto open = line.find_first_of("<\"");
  // Without an opening mark, close takes over npos and the result is empty. Otherwise the header
  // is what lies between the marks: "#  include <bullet/x.h>" gives "bullet/x.h".
  const auto close = open == std::string_view::npos ? open : line.find_first_of(">\"", open + 1);
  return close == std::string_view::npos ? std::string_view{} : line.substr(open + 1, close - open - 1);
}

// An #include of a header of one of the engine's libraries.
bool includesALibrary(std::string_view line) {
  // Prefixes of the path as written, case-sensitive: "SDL" covers SDL.h, SDL_mixer.h and
  // SDL2/SDL_mixer.h, while glm/glm.hpp matches none.
  static constexpr std::string_view kLibraryHeaders[] = {"SDL",
                                                         "GL/",
                                                         "GLES",
                                                         "EGL/",
                                                         "KHR/",
                                                         "bullet/",
                                                         "btBullet",
                                                         "BulletCollision",
                                                         "BulletDynamics",
                                                         "LinearMath/",
                                                         "sqlite3"};
  const std::string_view header = includedHeader(line);
  for (std::string_view prefix : kLibraryHeaders)
    if (header.starts_with(prefix)) return true;
  return false;
}

// Lists each offending line under root as "path:line: text", with the path starting at root's own
// folder name. Files below engine are skipped.
std::vector<std::string> libraryIncludes(const fs::path& root, const fs::path& engine) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
    // Compares whole path components, so a sibling such as platform_extra would still be searched.
    // Both paths have to be built from the same root for the prefix to match.
    if (std::mismatch(engine.begin(), engine.end(), p.begin()).first == engine.end()) continue;
    std::ifstream in(p);
    int line = 0;
    for (std::string text; std::getline(in, text);) {
      ++line;
      if (includesALibrary(text))
        found.push_back(fs::relative(p, root.parent_path()).string() + ":" + std::to_string(line) + ": " +
                        text);
    }
  }
  return found;
}

TEST(EngineBoundary, OnlyTheEngineIncludesTheLibrariesHeaders) {
  const fs::path source = CREASE_SOURCE_DIR;
  for (const char* folder : {"src", "tests"}) {
    const fs::path root = source / folder;
    // If the folder were missing, the exclusion would match nothing; this stops the test with a
    // clear reason instead.
    ASSERT_TRUE(fs::is_directory(root / "platform")) << root;
    // Each hit is a failure of its own, so one run shows the complete list.
    for (const std::string& line : libraryIncludes(root, root / "platform")) ADD_FAILURE() << line;
  }
}

// Guards against a check that passes because it recognises nothing. The commented-out include must
// not count: its first character is a slash, not a hash.
TEST(EngineBoundary, TheCheckSeesEachLibrarysHeaders) {
  for (const char* line :
       {"#include <SDL.h>", "#include <SDL2/SDL_mixer.h>", "#include <GLES3/gl3.h>", "#include <EGL/egl.h>",
        "#include <btBulletDynamicsCommon.h>", "#  include <bullet/LinearMath/btVector3.h>",
        "#include <sqlite3.h>", "#include \"SDL_mixer.h\""})
    EXPECT_TRUE(includesALibrary(line)) << line;
  for (const char* line : {"#include \"platform/physics/physics.h\"", "#include <glm/glm.hpp>",
                           "// #include <SDL.h> is the engine's", "#include <stb_image.h>"})
    EXPECT_FALSE(includesALibrary(line)) << line;
}

}  // namespace
}  // namespace crease
