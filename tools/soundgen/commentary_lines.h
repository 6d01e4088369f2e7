#pragma once
// The commentator's script (data/commentary/script.json): every slot of the commentary player with the
// lines spoken for it, and how the speaker says them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace crease::soundgen {

// How worked up the commentator sounds: the speaker's rate, pitch, loudness and the gaps between words.
struct Delivery {
  int wordsPerMinute = 165;
  int pitch = 45;       // espeak-ng's 0..99
  int amplitude = 100;  // espeak-ng's 0..200
  int wordGap = 0;      // extra pause between words, in 10 ms
};

struct CommentarySlot {
  std::string name;     // the player's field name, also the file name stem
  bool single = false;  // a single clip rather than a set drawn at random
  Delivery delivery;
  std::vector<std::string> texts;
};

struct CommentaryScript {
  std::string voice;
  std::vector<CommentarySlot> slots;
};

// Reads the script; nullopt with `error` set (naming the field) when the file is missing or malformed.
std::optional<CommentaryScript> loadCommentaryScript(const std::filesystem::path& file, std::string& error);

}  // namespace crease::soundgen
