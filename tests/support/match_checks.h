#pragma once
// The rules every finished match of a run report keeps, whoever played it: the innings add up, the first
// innings lasts its overs unless the side is all out, the second stops at the target, and the result and
// the coins follow from the runs.

#include <nlohmann/json.hpp>

namespace crease::testing {

// Checks one entry of the report's "matches" (gtest failures name the teams).
void expectASoundMatch(const nlohmann::json& match, int overs);

// Legal balls of an innings as the report counts them.
int legalBalls(const nlohmann::json& innings);

}  // namespace crease::testing
