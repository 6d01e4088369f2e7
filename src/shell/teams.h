#pragma once
// The eight national sides, their squads, the grounds and the tournament fixtures: the game's built-in
// team tables, and GetTeamInfo's squad builder.

#include <map>
#include <string>
#include <vector>

#include "shell/player_details.h"

namespace crease {

inline constexpr int kTeamCount = 8;
inline constexpr int kSquadSize = 11;

struct TeamTables {
  std::vector<std::string> TEAMS;                          // team index -> name
  std::vector<std::string> Group_A;                        // names of teams 0 to 3
  std::vector<std::string> Group_B;                        // names of teams 4 to 7
  std::vector<std::string> CountryNames;                   // short codes of the match display, by team index
  std::map<std::string, std::string> Team;                 // name -> 11 display names joined by "#"
  std::map<std::string, std::string> BatsMan_Type;         // name -> 11 hand codes ("RH", "LH")
  std::map<std::string, std::string> Bowler_Bowling_Type;  // name -> 11 types ("Fast", ..., "No")
  std::vector<std::string> GROUND;                         // ground index -> name
  std::map<std::string, std::string> Matches;              // name -> 3 group opponents, 3 grounds
};

const TeamTables& teamTables();

// Splits at every separator; an empty text gives one empty field.
std::vector<std::string> splitFields(const std::string& text, char separator);

// A fresh squad of the team: names, hands and bowling types from the tables, clean figures. An index
// outside the tables gives an empty squad (logged).
Squad GetTeamInfo(int TeamIndex);

// The team's index, or -1 for a name that is no team.
int teamIndexOf(const std::string& name);

}  // namespace crease
