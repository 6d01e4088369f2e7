// crease_texgen3d: paints the textures of the 3D scenes at build time.
//
// Writes into the output folder:
//   TEXTURES/Stadium/*.png                           grass, pitch, rope, boards, stands, crowds, floodlights
//   TEXTURES/SkyBox/Sunny3.png, StarryNight.png      equirectangular skies
//   TEXTURES/CricketTeamTextures/Team/<TEAM>.png     each team's shirt and trousers
//   TEXTURES/CricketTeamTextures/Props/<TEAM>.png    each team's pads, gloves and helmet
//   TEXTURES/CricketTeamTextures/Cricket_Umpire_01.png
//   TEXTURES/CricketTeamTextures/Heads.png           the figures' faces, skin and hair
//
// Everything is painted from seeded noise and shapes, so every run writes the same files.
//
// Usage: crease_texgen3d --font <DejaVuSans-Bold.ttf> --out <dir>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "painters.h"

namespace fs = std::filesystem;
using namespace crease::texgen3d;

// Gathers the pictures as a list of jobs, then paints and writes them on several threads. Returns
// 2 when no output folder is given, 1 when the font or a picture fails, and 0 otherwise.
int main(int argc, char** argv) {
  std::string font, out;
  // Arguments are read in pairs: an unknown option is skipped with its value, and a last one
  // without a value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--font")
      font = argv[i + 1];
    else if (a == "--out")
      out = argv[i + 1];
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: crease_texgen3d --font <ttf> --out <dir>\n");
    return 2;
  }
  // A missing --font leaves the name empty and is caught by the ok() check.
  const TextPainter text(font);
  if (!text.ok()) {
    std::fprintf(stderr, "crease_texgen3d: cannot read the font %s\n", font.c_str());
    return 1;
  }
  const fs::path root = fs::path(out) / "TEXTURES";
  // The folders must exist before the workers start, because writing a PNG does not create them.
  for (const char* d : {"Stadium", "SkyBox", "CricketTeamTextures/Team", "CricketTeamTextures/Props"})
    fs::create_directories(root / d);

  struct Job {
    // Path below root without its extension; the worker adds ".png".
    std::string file;
    std::function<Image()> paint;
  };
  // The board jobs hold text by reference, which works because the workers are joined before main
  // returns.
  std::vector<Job> jobs = {
      {"Stadium/Grass", paintGrass},
      {"Stadium/Pitch", paintPitch},
      {"Stadium/Rope", paintRope},
      {"Stadium/Boards_A", [&] { return paintBoards(text, 0); }},
      {"Stadium/Boards_B", [&] { return paintBoards(text, 1); }},
      {"Stadium/Boards_C", [&] { return paintBoards(text, 2); }},
      {"Stadium/Crowd_Oval",
       [] {
         return paintCrowd({hex(0x27456e), hex(0x8d8a84), hex(0xffffff), 101, 0.78f});
       }},
      {"Stadium/Crowd_Edgbaston",
       [] {
         return paintCrowd({hex(0xa3202a), hex(0x77736e), hex(0x2f6fde), 202, 0.88f});
       }},
      {"Stadium/Crowd_Swalec",
       [] {
         return paintCrowd({hex(0x1f6b45), hex(0x8f8c86), hex(0xe23b3b), 303, 0.7f});
       }},
      {"Stadium/Facade_Brick", [] { return paintFacade(hex(0x9b4a32), hex(0xe9e1cf), true); }},
      {"Stadium/Facade_Modern", [] { return paintFacade(hex(0xd9d9d6), hex(0xa3202a), false); }},
      {"Stadium/Facade_Green", [] { return paintFacade(hex(0xc9c6bd), hex(0x1f6b45), false); }},
      {"Stadium/Roof_White", [] { return paintRoof(hex(0xe8e8e4)); }},
      {"Stadium/Roof_Red", [] { return paintRoof(hex(0x8f2329)); }},
      {"Stadium/Floodlight", paintFloodlight},
      {"Stadium/Concrete", paintConcrete},
      {"SkyBox/Sunny3", paintSunnySky},
      {"SkyBox/StarryNight", paintStarrySky},
      {"CricketTeamTextures/Cricket_Umpire_01", paintUmpire},
      {"CricketTeamTextures/Heads", paintHeads},
  };
  for (const TeamColours& t : teams()) {
    // t refers to an element of the static list in teams(), so the reference captured here
    // outlives this loop.
    jobs.push_back({"CricketTeamTextures/Team/" + t.name, [&t] { return paintKit(t); }});
    jobs.push_back({"CricketTeamTextures/Props/" + t.name, [&t] { return paintProps(t); }});
  }

  // One int per job lets threads write neighbouring entries without a lock; vector<bool> packs its
  // flags into shared words, so those writes would race.
  std::vector<int> failed(jobs.size(), 0);
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0 when the count is unknown; the outer max still leaves one
  // worker.
  const unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  // w is captured by value since the loop goes on changing it while the threads run.
  for (unsigned w = 0; w < n; ++w)
    workers.emplace_back([&, w] {
      // Each worker strides through the list from its own index, so no job is taken twice: with 8
      // workers, worker 3 takes jobs 3, 11, 19 and so on.
      for (size_t i = w; i < jobs.size(); i += n) {
        const fs::path file = root / (jobs[i].file + ".png");
        if (!jobs[i].paint().writePng(file.string())) failed[i] = 1;
      }
    });
  // The flags may be read only after every worker has finished. Reporting afterwards also keeps
  // the messages in job order, and one failed picture doesn't stop the others.
  for (auto& t : workers) t.join();
  int bad = 0;
  for (size_t i = 0; i < jobs.size(); ++i)
    if (failed[i]) {
      std::fprintf(stderr, "crease_texgen3d: could not write %s\n", jobs[i].file.c_str());
      ++bad;
    }
  return bad ? 1 : 0;
}
