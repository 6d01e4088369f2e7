/*
 * Packs a player's figures into one text and reads part of them back. The encoder writes its
 * arguments in a fixed order and the decoder picks them by position, so the two lists and
 * kPlayerRecordFields have to change together. Decoding runs in two stages: the numbers are parsed
 * into locals first, and the player is written only when they have all passed.
 */
#include "match/player_record.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "shell/player_details.h"
#include "shell/teams.h"

namespace crease {

namespace {
const char* boolText(bool b) {
  return b ? "True" : "False";
}

// Succeeds only when the whole text is one number that fits an int: "12" passes, while "", "12a"
// and " 12" fail.
bool toInt(const std::string& s, int& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Overs and over counts only ever hold whole values; a fraction is read as its whole part.
bool toWhole(const std::string& s, int& out) {
  float f = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), f);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  out = static_cast<int>(f);
  return true;
}
}  // namespace

std::string encodePlayerRecord(const Player_Details& p) {
  return fmt::format("{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}",
                     enumName(p.batsManType), p.PlayerId, p.BatsmanRuns, p.Centuries, p.Half_Centuries,
                     p.Fours, p.Sixes, p.BallsPlayed, boolText(p.isOut), boolText(p.isAvailable), p.Name,
                     p.outStatus, p.BatsmanTypeLabel, p.Run_Rate, boolText(p.isRightHanded_Batsman),
                     enumName(p.BowlerBowlingType), p.BowlerBowlingTypeLabel, p.Wickets, p.Maidens,
                     p.BowlerExtras, p.BowlerRuns, p.goodBallsThrown, p.Overs, p.Bowler_average, p.OverCount,
                     boolText(p.isBowlerAvailable));
}

bool decodePlayerRecord(const std::string& text, Player_Details& p) {
  // Positions count from 0: f[2] is BatsmanRuns, the third value encodePlayerRecord writes, and
  // f[17] is Wickets, the eighteenth.
  const std::vector<std::string> f = splitFields(text, '-');
  if (f.size() != kPlayerRecordFields) return false;
  int runs = 0, fours = 0, sixes = 0, balls = 0, wickets = 0, maidens = 0, bowlerRuns = 0, good = 0,
      overs = 0, overCount = 0;
  if (!toInt(f[2], runs) || !toInt(f[5], fours) || !toInt(f[6], sixes) || !toInt(f[7], balls) ||
      !toInt(f[17], wickets) || !toInt(f[18], maidens) || !toInt(f[20], bowlerRuns) || !toInt(f[21], good) ||
      !toWhole(f[22], overs) || !toWhole(f[24], overCount))
    return false;
  p.BatsmanRuns = runs;
  p.Fours = fours;
  p.Sixes = sixes;
  p.BallsPlayed = balls;
  // A flag cannot fail the record: text other than exactly "True" reads as false.
  p.isOut = f[8] == "True";
  p.isAvailable = f[9] == "True";
  p.Name = f[10];
  p.outStatus = f[11];
  // An unknown bowling type name becomes NONE and does not reject the record.
  p.BowlerBowlingType = enumFromName<BOWLER_TYPE>(f[15]).value_or(BOWLER_TYPE::NONE);
  p.Wickets = wickets;
  p.Maidens = maidens;
  p.BowlerRuns = bowlerRuns;
  p.goodBallsThrown = good;
  p.Overs = static_cast<float>(overs);
  p.OverCount = static_cast<float>(overCount);
  p.isBowlerAvailable = f[25] == "True";
  return true;
}

}  // namespace crease
