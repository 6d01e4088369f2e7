#include "match/match_record.h"

#include <cctype>

#include <nlohmann/json.hpp>

namespace crease {

nlohmann::json InningsRecord::toJson() const {
  nlohmann::json d = nlohmann::json::object();
  for (const auto& e : EnumTable<DISMISSAL>::entries) {
    std::string name(e.name);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    d[name] = dismissals[static_cast<size_t>(e.value)];
  }
  return {{"team", team},     {"runs", runs},   {"wickets", wickets},   {"overs", overs},
          {"balls", balls},   {"dots", dots},   {"fours", fours},       {"sixes", sixes},
          {"extras", extras}, {"wides", wides}, {"no_balls", no_balls}, {"dismissals", d}};
}

void MatchRecord::beginInnings(const std::string& team) {
  if (current_ >= 1) return;
  ++current_;
  now() = InningsRecord{};
  now().team = team;
  ballLive_ = false;
}

void MatchRecord::delivery(bool noBall, int inningsRuns) {
  ballLive_ = true;
  ballLegal_ = !noBall;
  runsAtBallStart_ = inningsRuns;
  if (noBall) ++now().no_balls;
}

void MatchRecord::lastDeliveryCalled(bool wide) {
  if (!ballLive_) return;
  if (ballLegal_) {  // a legal ball turned into an extra
    ballLegal_ = false;
    ++(wide ? now().wides : now().no_balls);
  }
}

void MatchRecord::boundary(int runs) {
  ++(runs == 6 ? now().sixes : now().fours);
}

void MatchRecord::dismissal(DISMISSAL kind) {
  ++now().dismissals[static_cast<size_t>(kind)];
}

void MatchRecord::ballEnded(int inningsRuns) {
  if (!ballLive_) return;
  ballLive_ = false;
  if (ballLegal_ && inningsRuns == runsAtBallStart_) ++now().dots;
}

void MatchRecord::closeInnings(int runs, int wickets, int overs, int balls, int extras) {
  if (current_ < 0) return;
  InningsRecord& r = now();
  r.runs = runs;
  r.wickets = wickets;
  r.overs = overs;
  r.balls = balls;
  r.extras = extras;
}

nlohmann::json MatchRecord::inningsJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i <= current_ && i < 2; ++i) list.push_back(innings(i).toJson());
  return list;
}

}  // namespace crease
