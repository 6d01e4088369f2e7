/*
 * Builds the team tables once, on first use, and turns one team's rows into a squad of player
 * objects. Each team's player data is kept as strings with "#" between the fields, and only the
 * position of a field ties a name to its batting hand and bowling type. GetTeamInfo goes from
 * index to team name, uses the name as the key into three maps, splits the strings and allocates a
 * new player per name. Callers share one constant copy of the tables, while each squad is their
 * own.
 */
#include "shell/teams.h"

#include <spdlog/spdlog.h>

namespace crease {

namespace {

TeamTables buildTables() {
  TeamTables t;
  t.TEAMS = {"INDIA",       "PAKISTAN", "SOUTH AFRICA", "SRI LANKA",
             "NEW ZEALAND", "ENGLAND",  "AUSTRALIA",    "BANGLADESH"};
  // Group membership follows from the order of TEAMS alone, so reordering that list regroups the
  // teams. CountryNames has to be reordered with it, because it is matched by position too.
  t.Group_A.assign(t.TEAMS.begin(), t.TEAMS.begin() + 4);
  t.Group_B.assign(t.TEAMS.begin() + 4, t.TEAMS.end());
  t.CountryNames = {"IND", "PAK", "SA", "SL", "NZ", "ENG", "AUS", "BAN"};
  // Display names in batting order; the captain's ends in " (c)".
  t.Team = {
      {"INDIA",
       "Arjun Malhotra#Vikram Joshi#Rohan Deshpande (c)#Karan Bhatia#Siddharth Nair#Anil Kulkarni#Pranav "
       "Iyer#Devendra Rawat#Manish Chauhan#Aakash Thakur#Harish Menon"},
      {"PAKISTAN",
       "Junaid Baig (c)#Usman Qadri#Bilal Siddiqui#Hamza Rana#Zeeshan Khokhar#Adeel Butt#Waqas Durrani#Saad "
       "Mirza#Imtiaz Gondal#Owais Jatoi#Farhan Lodhi"},
      {"SOUTH AFRICA",
       "Pieter van Wyk#Sipho Ndlovu#Ruan Venter#Thabo Mokoena (c)#Kyle Jacobs#Andile Dlamini#Gerhard "
       "Coetzer#Lwazi Mthembu#Brandon Pillay#Wian Snyman#Tshepo Maseko"},
      {"SRI LANKA",
       "Kasun Wijeratne#Nuwan Pathirage#Chamara Gunasekara#Ruwan Abeysekera#Tharindu Weerasinghe#Lahiru "
       "Samarakoon#Isuru Dissanayake#Dinesh Ranasinghe#Sahan Kulatunga#Pasindu Wickramasinghe#Janith "
       "Amarasekara"},
      {"NEW ZEALAND",
       "Liam Whitcombe (c)#Hamish Tait#Connor McAllister#Oliver Ngata#Tane Rawiri#Blake Harland#Finn "
       "Duggan#Sam Wairua#Jack Pennington#Matiu Hohaia#Corey Strand"},
      {"ENGLAND",
       "Oliver Ashworth (c)#Harry Pemberton#James Whitfield#Tom Hargreaves#George Lindley#Charlie "
       "Fenwick#Alfie Brampton#Will Oakes#Ben Thorley#Sam Kettering#Jack Holloway"},
      {"AUSTRALIA",
       "Mitch Calloway (c)#Lachlan Briggs#Cooper Hadley#Riley Dunstan#Jayden Forsyth#Brodie McKenna#Nathan "
       "Colquhoun#Josh Tremayne#Declan Fairweather#Tyson Bramwell#Zac Henley"},
      {"BANGLADESH",
       "Rakibul Hasan#Towhid Alam#Mahfuz Chowdhury (c)#Jahid Karim#Parvez Talukder#Nayeem Bhuiyan#Arif "
       "Mollah#Shakil Mridha#Rony Haque#Habib Khandaker#Tanvir Sikder"},
  };
  // Field i of a row belongs to name i of the same team in Team, so moving a player means editing
  // all three maps alike. For INDIA, field 2 is "RH" here and "Medium Fast" in the next map, both
  // for the captain.
  t.BatsMan_Type = {
      {"INDIA", "LH#RH#RH#LH#RH#RH#LH#RH#RH#RH#RH"},
      {"PAKISTAN", "RH#RH#RH#RH#LH#LH#RH#RH#LH#RH#RH"},
      {"SOUTH AFRICA", "RH#LH#RH#RH#LH#RH#LH#LH#RH#RH#RH"},
      {"SRI LANKA", "RH#LH#RH#LH#LH#RH#RH#RH#RH#LH#RH"},
      {"NEW ZEALAND", "RH#LH#RH#RH#LH#RH#RH#RH#LH#RH#LH"},
      {"ENGLAND", "LH#LH#RH#RH#RH#RH#RH#RH#LH#RH#RH"},
      {"AUSTRALIA", "RH#LH#RH#LH#LH#RH#RH#LH#RH#LH#RH"},
      {"BANGLADESH", "LH#RH#RH#RH#LH#RH#LH#LH#LH#RH#RH"},
  };
  // The spelling matters: bowlerTypeOf compares whole labels, and "No" is the entry for a player
  // who does not bowl.
  t.Bowler_Bowling_Type = {
      {"INDIA", "Spin#Spin#Medium Fast#Spin#No#Medium Fast#Spin#Spin#Medium Fast#Medium Fast#Medium Fast"},
      {"PAKISTAN", "No#Spin#Medium Fast#Spin#Medium Fast#Spin#Fast#Spin#Spin#Spin#No"},
      {"SOUTH AFRICA",
       "Medium Fast#No#Spin#Medium Fast#Spin#Medium Fast#Fast#Fast#Medium Fast#Medium Fast#Spin"},
      {"SRI LANKA", "Spin#No#Spin#Spin#No#Medium Fast#Medium Fast#No#Medium Fast#Spin#Spin"},
      {"NEW ZEALAND",
       "Spin#Medium Fast#Medium Fast#Spin#Medium Fast#Medium Fast#Medium Fast#Spin#Spin#No#Spin"},
      {"ENGLAND",
       "Medium Fast#Spin#Medium Fast#No#Medium Fast#Medium Fast#Fast#Fast#Medium Fast#Spin#Medium Fast"},
      {"AUSTRALIA",
       "Spin#Medium Fast#Medium Fast#Medium Fast#Spin#Spin#Spin#Fast#Medium Fast#Medium Fast#Medium Fast"},
      {"BANGLADESH", "No#Spin#Medium Fast#No#No#Spin#Spin#Fast#Medium Fast#Fast#Spin"},
  };
  t.GROUND = {"BRIT OVAL", "EDGBASTON", "SWALEC"};
  // Opponents of group rounds 1 to 3, then three ground names.
  t.Matches = {
      {"INDIA", "SOUTH AFRICA#SRI LANKA#PAKISTAN#SWALEC#BRIT OVAL#EDGBASTON"},
      {"PAKISTAN", "SRI LANKA#SOUTH AFRICA#INDIA#BRIT OVAL#EDGBASTON#EDGBASTON"},
      {"SOUTH AFRICA", "INDIA#PAKISTAN#SRI LANKA#SWALEC#EDGBASTON#SWALEC"},
      {"SRI LANKA", "PAKISTAN#INDIA#SOUTH AFRICA#BRIT OVAL#BRIT OVAL#SWALEC"},
      {"NEW ZEALAND", "ENGLAND#AUSTRALIA#BANGLADESH#EDGBASTON#EDGBASTON#BRIT OVAL"},
      {"ENGLAND", "NEW ZEALAND#BANGLADESH#AUSTRALIA#EDGBASTON#BRIT OVAL#SWALEC"},
      {"AUSTRALIA", "BANGLADESH#NEW ZEALAND#ENGLAND#SWALEC#EDGBASTON#SWALEC"},
      {"BANGLADESH", "AUSTRALIA#ENGLAND#NEW ZEALAND#SWALEC#BRIT OVAL#BRIT OVAL"},
  };
  return t;
}

// The match is exact and case-sensitive. "No", an empty field and an unknown label all end up as
// NONE, without a log entry.
BOWLER_TYPE bowlerTypeOf(const std::string& label) {
  if (label == "Fast") return BOWLER_TYPE::FAST_BOWLER;
  if (label == "Medium Fast") return BOWLER_TYPE::MEDIUM_FAST_BOWLER;
  if (label == "Spin") return BOWLER_TYPE::SPIN_BOWLER;
  return BOWLER_TYPE::NONE;
}

// Lets a hand or type row be shorter than the name row: a missing field reads as empty instead of
// being indexed past the end.
std::string fieldAt(const std::vector<std::string>& fields, size_t i) {
  return i < fields.size() ? fields[i] : std::string();
}

}  // namespace

const TeamTables& teamTables() {
  // A function-local static is initialised once even if several threads arrive together, and the
  // returned reference stays valid until the program exits.
  static const TeamTables tables = buildTables();
  return tables;
}

std::vector<std::string> splitFields(const std::string& text, char separator) {
  // Starting with one field makes n separators give n + 1 fields: "RH#" gives "RH" and an empty
  // field. Empty fields are kept so that later ones do not shift position.
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == separator)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

int teamIndexOf(const std::string& name) {
  const auto& teams = teamTables().TEAMS;
  for (size_t i = 0; i < teams.size(); ++i)
    if (teams[i] == name) return static_cast<int>(i);
  return -1;
}

Squad GetTeamInfo(int TeamIndex) {
  const TeamTables& t = teamTables();
  // The sign is tested before the cast to size_t below, which would turn -1 into a huge index.
  if (TeamIndex < 0 || TeamIndex >= static_cast<int>(t.TEAMS.size())) {
    spdlog::error("GetTeamInfo: no team with index {}", TeamIndex);
    return {};
  }
  const std::string& name = t.TEAMS[static_cast<size_t>(TeamIndex)];
  // at throws std::out_of_range for a missing key, so each name in TEAMS needs a row in all three
  // maps.
  const auto names = splitFields(t.Team.at(name), '#');
  const auto hands = splitFields(t.BatsMan_Type.at(name), '#');
  const auto types = splitFields(t.Bowler_Bowling_Type.at(name), '#');
  Squad squad;
  // The name row alone sets the squad's size; surplus hands or types are ignored.
  for (size_t i = 0; i < names.size(); ++i) {
    auto p = std::make_shared<Player_Details>();
    // The id is the zero-based place in the batting order, so it is unique only within one squad.
    p->PlayerId = static_cast<int>(i);
    p->Name = names[i];
    p->BatsmanTypeLabel = fieldAt(hands, i);
    p->batsManType = p->BatsmanTypeLabel == "RH" ? BATSMAN_TYPE::RH_BATSMAN : BATSMAN_TYPE::LH_BATSMAN;
    p->BowlerBowlingTypeLabel = fieldAt(types, i);
    p->BowlerBowlingType = bowlerTypeOf(p->BowlerBowlingTypeLabel);
    squad.push_back(std::move(p));
  }
  return squad;
}

}  // namespace crease
