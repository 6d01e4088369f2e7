#pragma once
// MatchReport: the finished matches of this run, one entry each, as the run report lists them. The match's
// result code adds an entry when a match ends.

#include <nlohmann/json.hpp>

namespace crease {

class MatchReport {
 public:
  static void add(nlohmann::json entry) { entries().push_back(std::move(entry)); }
  static const nlohmann::json& all() { return entries(); }
  static void reset() { entries() = nlohmann::json::array(); }

 private:
  static nlohmann::json& entries() {
    static nlohmann::json list = nlohmann::json::array();
    return list;
  }
};

}  // namespace crease
