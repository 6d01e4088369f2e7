/*
 * Counts the events of up to two innings ball by ball and turns the counts into JSON. beginInnings
 * moves on to the next record, and the event methods add to it. delivery opens a ball,
 * lastDeliveryCalled may turn it into an extra, and ballEnded closes it and decides whether it was
 * a dot, so they must come in that order. closeInnings sets the final totals, and saved and
 * restore carry the record through a text.
 */
#include "match/match_record.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace crease {

nlohmann::json InningsRecord::toJson() const {
  nlohmann::json d = nlohmann::json::object();
  for (const auto& e : EnumTable<DISMISSAL>::entries) {
    std::string name(e.name);
    // The cast comes first because std::tolower is undefined for a negative char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    d[name] = dismissals[static_cast<size_t>(e.value)];
  }
  return {{"team", team},     {"runs", runs},   {"wickets", wickets},   {"overs", overs},
          {"balls", balls},   {"dots", dots},   {"fours", fours},       {"sixes", sixes},
          {"extras", extras}, {"wides", wides}, {"no_balls", no_balls}, {"free_hits", free_hits},
          {"dismissals", d}};
}

void MatchRecord::beginInnings(const std::string& team) {
  // A third call changes nothing, so the second innings keeps its counts.
  if (current_ >= 1) return;
  ++current_;
  now() = InningsRecord{};
  now().team = team;
  // A ball left open in the last innings must not end as a dot in this one.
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
  // A ball bowled as a no-ball was counted in delivery and is not legal, so it is not counted
  // again here; nor is a second call for the same ball.
  if (ballLegal_) {  // a legal ball turned into an extra
    ballLegal_ = false;
    ++(wide ? now().wides : now().no_balls);
  }
}

void MatchRecord::boundary(int runs) {
  ++(runs == 6 ? now().sixes : now().fours);
}

void MatchRecord::freeHit() {
  ++now().free_hits;
}

void MatchRecord::dismissal(DISMISSAL kind) {
  ++now().dismissals[static_cast<size_t>(kind)];
}

// With 45 runs at delivery, 45 here is a dot and 46 is not; a wide or no-ball is never one. A
// second call finds no live ball and counts nothing.
void MatchRecord::ballEnded(int inningsRuns) {
  if (!ballLive_) return;
  ballLive_ = false;
  if (ballLegal_ && inningsRuns == runsAtBallStart_) ++now().dots;
}

// The totals are set, not added, so a repeated call replaces them.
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
  // Lists only innings that have begun: none while current_ is -1, one at 0, two at 1.
  for (int i = 0; i <= current_ && i < 2; ++i) list.push_back(innings(i).toJson());
  return list;
}

}  // namespace crease

namespace crease {

std::string MatchRecord::saved() const {
  nlohmann::json innings = nlohmann::json::array();
  for (const InningsRecord& r : innings_) {
    nlohmann::json j = r.toJson();
    // Replaces the named counts from toJson with a list in enum order, the form restore reads.
    // Reordering DISMISSAL would shift the counts of older saves, as restore checks only the
    // length.
    j["dismissals"] = r.dismissals;
    innings.push_back(j);
  }
  return nlohmann::json{{"innings", innings},
                        {"current", current_},
                        {"ballLive", ballLive_},
                        {"ballLegal", ballLegal_},
                        {"runsAtBallStart", runsAtBallStart_}}
      .dump();
}

void MatchRecord::restore(const std::string& text) {
  *this = MatchRecord{};
  // Without exceptions, bad text parses to a discarded value, which is no object, so the record
  // stays empty.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  bool ok = j.is_object() && j.contains("innings") && j["innings"].is_array();
  // A missing or mistyped field reads as 0 and clears ok for good, so one bad field rejects the
  // whole save.
  auto number = [&ok](const nlohmann::json& o, const char* name) {
    const bool here = o.is_object() && o.contains(name) && o[name].is_number_integer();
    ok = ok && here;
    return here ? o[name].get<int>() : 0;
  };
  auto flag = [&ok](const nlohmann::json& o, const char* name) {
    const bool here = o.is_object() && o.contains(name) && o[name].is_boolean();
    ok = ok && here;
    return here && o[name].get<bool>();
  };
  if (!ok) return;
  // Filled aside, so a save that fails halfway leaves no partial record.
  MatchRecord r;
  const auto& innings = j["innings"];
  for (size_t i = 0; i < r.innings_.size() && i < innings.size(); ++i) {
    const auto& in = innings[i];
    InningsRecord& out = r.innings_[i];
    ok = ok && in.is_object() && in.contains("team") && in["team"].is_string() && in.contains("dismissals") &&
         in["dismissals"].is_array() && in["dismissals"].size() == out.dismissals.size();
    if (!ok) return;
    out.team = in["team"].get<std::string>();
    for (auto [field, name] : {std::pair{&InningsRecord::runs, "runs"},
                               {&InningsRecord::wickets, "wickets"},
                               {&InningsRecord::overs, "overs"},
                               {&InningsRecord::balls, "balls"},
                               {&InningsRecord::dots, "dots"},
                               {&InningsRecord::fours, "fours"},
                               {&InningsRecord::sixes, "sixes"},
                               {&InningsRecord::extras, "extras"},
                               {&InningsRecord::wides, "wides"},
                               {&InningsRecord::no_balls, "no_balls"}})
      out.*field = number(in, name);
    for (size_t d = 0; d < out.dismissals.size(); ++d) {
      ok = ok && in["dismissals"][d].is_number_integer();
      out.dismissals[d] = ok ? in["dismissals"][d].get<int>() : 0;
    }
  }
  // A saved 5 becomes 1, the second innings.
  r.current_ = std::clamp(number(j, "current"), -1, 1);
  r.ballLive_ = flag(j, "ballLive");
  r.ballLegal_ = flag(j, "ballLegal");
  r.runsAtBallStart_ = number(j, "runsAtBallStart");
  if (ok) *this = r;  // anything else is no record: the resumed match reports from here on
}

}  // namespace crease
