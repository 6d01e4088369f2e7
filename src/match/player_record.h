#pragma once
// The text a saved match keeps for one squad member: 26 fields joined by single hyphens, in a fixed order
// (hand, id, batting figures, out flags, names and labels, bowling type and figures). The format has no
// escaping, so a name must not hold "-".

#include <string>

namespace crease {

struct Player_Details;

inline constexpr size_t kPlayerRecordFields = 26;

std::string encodePlayerRecord(const Player_Details& player);
// Restores the figures a resume takes back (runs, fours, sixes, balls, out and availability flags, name,
// out status, bowling type and figures); the other fields keep what the squad tables gave. A text with
// fewer or more than 26 fields, or a number field that is no number, changes nothing and gives false.
bool decodePlayerRecord(const std::string& text, Player_Details& player);

}  // namespace crease
