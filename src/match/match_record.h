#pragma once
// MatchRecord: both innings of the match as the run report lists them: runs, wickets, overs and balls,
// dots, fours, sixes, extras (wides and no-balls among them), free hits and the dismissals by kind. The match
// feeds it at every delivery, every boundary and extra call and every wicket; at the match's end it becomes
// the report's entry.

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/enum_table.h"

namespace crease {

#define CREASE_DISMISSAL(X) \
  X(BOWLED, 0)              \
  X(CAUGHT, 1)              \
  X(RUN_OUT, 2)             \
  X(STUMPED, 3)
CREASE_ENUM(DISMISSAL, CREASE_DISMISSAL)

struct InningsRecord {
  std::string team;  // the batting side
  int runs = 0, wickets = 0, overs = 0, balls = 0;
  int dots = 0, fours = 0, sixes = 0, extras = 0, wides = 0, no_balls = 0, free_hits = 0;
  std::array<int, 4> dismissals{};
  nlohmann::json toJson() const;
};

class MatchRecord {
 public:
  // A new innings starts with this batting side.
  void beginInnings(const std::string& team);
  // The bowler let go of a ball with the innings at `inningsRuns` (its extra, if any, comes with it or
  // later from the umpire).
  void delivery(bool noBall, int inningsRuns);
  // The umpire turned the last delivery into a wide or a height no-ball.
  void lastDeliveryCalled(bool wide);
  void boundary(int runs);
  // The umpire signalled a free hit for the next ball.
  void freeHit();
  void dismissal(DISMISSAL kind);
  // The ball just ended with these innings runs: a legal ball that added nothing is a dot.
  void ballEnded(int inningsRuns);
  // The innings' totals as the score board shows them.
  void closeInnings(int runs, int wickets, int overs, int balls, int extras);

  int inningsIndex() const { return current_; }
  const InningsRecord& innings(int i) const { return innings_[static_cast<size_t>(i)]; }
  // Both innings as the report's list.
  nlohmann::json inningsJson() const;
  // The whole record as the match's save keeps it, and back (a text that is not such a record leaves an
  // empty record), so a resumed match reports what was played before the break.
  std::string saved() const;
  void restore(const std::string& text);

 private:
  InningsRecord& now() { return innings_[static_cast<size_t>(current_ < 0 ? 0 : current_)]; }
  std::array<InningsRecord, 2> innings_{};
  int current_ = -1;
  bool ballLive_ = false;
  bool ballLegal_ = true;
  int runsAtBallStart_ = 0;
};

}  // namespace crease
