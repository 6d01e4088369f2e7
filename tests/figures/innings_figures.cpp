// The innings figures: plays whole matches headless with the test player and prints, per 100 balls, what a
// follower of the game would count: runs, dots, fours, sixes, extras, wickets and how they fell, for the
// player's innings and the computer's apart. Also what the deliveries did (where they pitched against the
// cursor, how high they passed the stumps) and what the strokes did (how often the bat met the ball, how
// hard and how far it went).
//
//   crease_figures [--matches N] [--overs 3|5|10|20] [--difficulty 0|1|2] [--seed N] [--bowl-first]
//                  [--shots DIR] [--size WxH]   (pictures of each delivery's moments, views and banners)
//                  [--mix WAV]   (the real sound mix of the first match)
//   (CREASE_FIGURES_BALLS=1 lists every delivery too; CREASE_FIGURES_SOUNDS=1 the pictures shown and the
//   sounds started during each)

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "support/match_driver.h"

using crease::testing::DeliverySeen;
using crease::testing::MatchDriver;

namespace {

// Sums over any number of innings for one side. Only raw counts are kept and the rates are worked
// out when printing, so a long innings weighs more than a short one.
struct Totals {
  int balls = 0, runs = 0, dots = 0, fours = 0, sixes = 0, extras = 0, wickets = 0;
  std::map<std::string, int> dismissals;
  void add(const nlohmann::json& in) {
    // Overs and odd balls become one count: 4 overs and 3 balls add 27.
    balls += in["overs"].get<int>() * 6 + in["balls"].get<int>();
    runs += in["runs"].get<int>();
    dots += in["dots"].get<int>();
    fours += in["fours"].get<int>();
    sixes += in["sixes"].get<int>();
    extras += in["extras"].get<int>();
    wickets += in["wickets"].get<int>();
    // A kind not seen before starts at zero. The map keeps the kinds sorted, so they print in
    // alphabetical order.
    for (const auto& [kind, n] : in["dismissals"].items()) dismissals[kind] += n.get<int>();
  }
  void print(const std::string& who, int innings) const {
    // The factor that turns a count into a rate: 150 runs off 120 balls is 150 times 0.833, or
    // 125. With no balls the factor is 0, which avoids a division by zero.
    const double per = balls > 0 ? 100.0 / balls : 0;
    std::cout << fmt::format(
        "{} ({} innings, {} balls): per 100 balls {:.0f} runs, {:.0f} dots, {:.1f} fours, "
        "{:.1f} sixes, {:.1f} extras, {:.1f} wickets (",
        who, innings, balls, runs * per, dots * per, fours * per, sixes * per, extras * per, wickets * per);
    bool first = true;
    for (const auto& [kind, n] : dismissals) {
      std::cout << (first ? "" : ", ") << kind << " " << n;
      first = false;
    }
    std::cout << ")\n";
  }
};

// Groups one side's deliveries by length and prints the averages of each group. A length that was
// not bowled gets no row.
void deliveryFigures(const std::vector<DeliverySeen>& seen, bool playerBatting) {
  // Indexed by the delivery's length number, so the order here must match the numbering of the
  // lengths.
  static const char* kLengths[] = {"yorker", "full", "good", "short", "bouncer"};
  struct Row {
    int n = 0, hits = 0, strokes = 0;
    double pitchError = 0, stumpsHeight = 0, bounceTop = 0, hitSpeed = 0, carry = 0, farthest = 0;
    int passed = 0;
  };
  std::map<int, Row> rows;
  for (const DeliverySeen& d : seen) {
    // A negative length marks a delivery with no length to file it under, and it is left out of
    // the counts.
    if (d.playerBatting != playerBatting || d.length < 0) continue;
    Row& r = rows[d.length];
    ++r.n;
    // The miss is measured along the ground, without height: 0.3 across and 0.4 along is 0.5 from
    // the cursor.
    r.pitchError += std::hypot(d.pitchedAt.x - d.cursorX, d.pitchedAt.z - d.cursorZ);
    r.bounceTop += d.bounceTopY;
    // A negative height means there is none to average, so these balls are skipped and passed
    // keeps its own count as the divisor.
    if (d.heightAtStumps >= 0) {
      r.stumpsHeight += d.heightAtStumps;
      ++r.passed;
    }
    if (d.stroke != crease::BATSMAN_STATES::NONE) ++r.strokes;
    if (d.hit) {
      ++r.hits;
      r.hitSpeed += d.hitSpeed;
      r.carry += d.carry;
      r.farthest += d.farthest;
    }
  }
  for (const auto& [length, r] : rows) {
    // Speed, carry and distance are summed over hits alone and so divided by hits. With no hits
    // the sums are 0, and the divisor of 1 prints them as 0.
    const double n = std::max(1, r.n), hits = std::max(1, r.hits);
    // The two percentages have different bases: 20 balls with 10 strokes and 4 hits print 50%
    // strokes, of which the bat met 40%.
    std::cout << fmt::format(
        "  {:8} {:4} balls: pitched {:.1f} from the cursor, rose to {:.1f}, passed the stumps at {:.1f} "
        "({}); "
        "strokes {:.0f}%, bat met {:.0f}% of them, off the bat {:.0f}/s, landed {:.0f} out, went {:.0f}\n",
        kLengths[length], r.n, r.pitchError / n, r.bounceTop / n, r.passed ? r.stumpsHeight / r.passed : 0.0,
        r.passed, 100.0 * r.strokes / n, r.strokes ? 100.0 * r.hits / r.strokes : 0.0, r.hitSpeed / hits,
        r.carry / hits, r.farthest / hits);
  }
}

}  // namespace

// Returns 2 for arguments it cannot use and 0 otherwise, even when a match stalled.
int main(int argc, char** argv) {
  MatchDriver::Plan plan;
  int matches = 4;
  std::string shots;  // a folder: the moments of every delivery photographed
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the following argument and steps past it. A missing or non-numeric value reads as 0.
    auto next = [&]() -> int { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
    // The options that take text or a size check for a following argument in their own condition,
    // so one given last falls through to the usage message. A size must parse as two numbers, and
    // only then is its argument stepped over.
    if (a == "--matches")
      matches = next();
    else if (a == "--overs") {
      const int overs = next();
      // Any number is rounded down to a match length on offer, so 7 plays 5 overs; anything below
      // 5 plays 3.
      plan.overIndex = overs >= 20 ? 3 : overs >= 10 ? 2 : overs >= 5 ? 1 : 0;
    } else if (a == "--difficulty")
      plan.difficulty = next();
    else if (a == "--seed")
      plan.seed = static_cast<uint64_t>(next());
    else if (a == "--bowl-first")
      plan.batWhenWinningToss = false;
    else if (a == "--shots" && i + 1 < argc)
      shots = argv[++i];
    else if (a == "--mix" && i + 1 < argc)
      plan.mixFile = argv[++i];
    else if (a == "--size" && i + 1 < argc &&
             std::sscanf(argv[i + 1], "%dx%d", &plan.screenWidth, &plan.screenHeight) == 2)
      ++i;
    else {
      std::cerr << "usage: crease_figures [--matches N] [--overs 3|5|10|20] [--difficulty 0|1|2] [--seed N] "
                   "[--bowl-first] [--shots DIR] [--size WxH] [--mix WAV]\n";
      return 2;
    }
  }
  // Named by the first seed, before the loop advances it. The folder is emptied first so that
  // nothing from an earlier run carries over, and each match gets a numbered folder inside it.
  const auto dir = std::filesystem::temp_directory_path() / fmt::format("crease_figures_{}", plan.seed);
  std::filesystem::remove_all(dir);
  Totals player, computer;
  int playerInnings = 0, computerInnings = 0;
  std::vector<DeliverySeen> seen;
  for (int k = 0; k < matches; ++k) {
    MatchDriver driver(dir / std::to_string(k), plan, {},
                       shots.empty() ? "" : shots + "/" + std::to_string(k));
    if (!shots.empty()) driver.photographMoments(0);
    // The plan now moves on for the next match: seed 5 with 4 matches plays seeds 5 to 8.
    plan.seed += 1;
    // Steps of 3 through 8 teams meet every team before one repeats: 0, 3, 6, 1, 4, 7, 2, 5.
    plan.team = (plan.team + 3) % 8;
    // Cleared after the first match so that later ones do not record over its sound mix.
    plan.mixFile.clear();
    // A stall is reported but does not end the run: whatever innings and deliveries the driver
    // holds are still counted.
    if (!driver.playMatches(1, 20'000'000))
      std::cerr << "match " << k << " stalled: " << driver.describe() << "\n";
    for (const auto& m : driver.matches())
      for (const auto& in : m["innings"]) {
        // An innings belongs to the player when the batting team is his, whichever side batted
        // first.
        const bool playerSide = in["team"] == m["player_team"];
        (playerSide ? player : computer).add(in);
        ++(playerSide ? playerInnings : computerInnings);
        std::cout << fmt::format("  {} {}/{} in {}.{}\n", in["team"].get<std::string>(),
                                 in["runs"].get<int>(), in["wickets"].get<int>(), in["overs"].get<int>(),
                                 in["balls"].get<int>());
      }
    // Copied out because the driver, and its list with it, is gone at the end of this pass.
    seen.insert(seen.end(), driver.deliveries().begin(), driver.deliveries().end());
    // Only the variable's presence is tested, so setting it to 0 also turns the listing on.
    if (std::getenv("CREASE_FIGURES_BALLS"))
      for (const DeliverySeen& d : driver.deliveries())
        std::cout << fmt::format(
            "    {} len {} bowler {} cursor ({:.1f},{:.1f}) pitched ({:.1f},{:.1f}) stumps y {:.1f} x {:.1f} "
            "stroke {} t{} hit {} speed {:.0f} carry {:.0f} far {:.0f} runs {}{}\n",
            d.playerBatting ? "P" : "C", d.length, d.bowlerType, d.cursorX, d.cursorZ, d.pitchedAt.x,
            d.pitchedAt.z, d.heightAtStumps, d.lateralAtStumps, crease::enumName(d.stroke), d.timing, d.hit,
            d.hitSpeed, d.carry, d.farthest, d.runs, d.wicket ? " W" : "");
    if (std::getenv("CREASE_FIGURES_SOUNDS"))
      for (const DeliverySeen& d : driver.deliveries()) {
        std::cout << fmt::format("    at {:.1f}: runs {}{}, pictures [{}]\n", d.startedAt, d.runs,
                                 d.wicket ? " W" : "", fmt::join(d.effects, " "));
        for (const std::string& s : d.sounds) std::cout << "      " << s << "\n";
      }
  }
  player.print("player batting", playerInnings);
  deliveryFigures(seen, true);
  computer.print("computer batting", computerInnings);
  deliveryFigures(seen, false);
  std::filesystem::remove_all(dir);
  return 0;
}
