// The tournament: the opponent of each round, the points table of the player's group, the weighted draw
// of the other pair, progression, the jump to the semi-final, and the reset. All of it lives in the
// profile store, so a tournament survives restarts.

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/random.h"
#include "shell/game_manager.h"
#include "shell/prefs.h"
#include "store/store.h"

namespace crease {

namespace {
int positionIn(const std::vector<std::string>& group, const std::string& name) {
  auto it = std::find(group.begin(), group.end(), name);
  return it == group.end() ? -1 : static_cast<int>(it - group.begin());
}

std::string cellKey(int row, int col) {
  return "GroupTable" + std::to_string(row) + std::to_string(col);
}

// A stored draw that is no position of a group (never drawn, or a damaged key) is drawn again.
bool isDrawnPosition(int v) {
  return v >= 0 && v <= 3;
}

int percentDraw() {
  return Random::range(0, 100);
}
}  // namespace

void GameManager::loadTournamentStanding() {
  getGroupTableData();
  TournamentplayerTeamIndex = prefs().getInt("TournamentplayerTeamIndex");
  if (TournamentplayerTeamIndex < 0 || TournamentplayerTeamIndex >= kTeamCount) {
    spdlog::warn("stored tournament team {} is no team; using team 0", TournamentplayerTeamIndex);
    TournamentplayerTeamIndex = 0;
  }
  playerTournamentRoundIndex = prefs().getInt("playerTournamentRoundIndex");
  isPlayerInGroupA = prefs().getInt("isPlayerInGroupA") == 0;
  playerTournamentWinCount = prefs().getInt("playerTournamentWinCount");
  // Three group rounds, the semi-final and the final: any other round is a damaged standing, and the
  // tournament starts again rather than playing a round that does not exist.
  if (playerTournamentRoundIndex < 0 || playerTournamentRoundIndex > 4) {
    spdlog::warn("stored tournament round {} is no round; the tournament starts again",
                 playerTournamentRoundIndex);
    resetTournament();
  }
}

void GameManager::setTournamentParameters() {
  playerTournamentRoundIndex = prefs().getInt("playerTournamentRoundIndex");
  playerTournamentWinCount = prefs().getInt("playerTournamentWinCount");
  if (TournamentplayerTeamIndex < 0 || TournamentplayerTeamIndex >= kTeamCount) TournamentplayerTeamIndex = 0;
  prefs().setInt("TournamentplayerTeamIndex", TournamentplayerTeamIndex);
  const std::string& name = teamTables().TEAMS[static_cast<size_t>(TournamentplayerTeamIndex)];
  const auto& groupA = teamTables().Group_A;
  isPlayerInGroupA = positionIn(groupA, name) >= 0;
  prefs().setInt("isPlayerInGroupA", isPlayerInGroupA ? 0 : 1);
  playerTeamGroupIndex = positionIn(isPlayerInGroupA ? groupA : teamTables().Group_B, name);
  TournamentOppenentTeamIndex = GetTournamentOpponentTeam(name);
  prefs().setInt(DataPrefix + "GroundIndex", TourGroundIndex);
  prefs().setInt("TournamentOppenentTeamIndex", TournamentOppenentTeamIndex);
}

int GameManager::GetTournamentOpponentTeam(const std::string& Player) {
  const TeamTables& t = teamTables();
  const auto& ownGroup = isPlayerInGroupA ? t.Group_A : t.Group_B;
  const auto& otherGroup = isPlayerInGroupA ? t.Group_B : t.Group_A;
  const int round = playerTournamentRoundIndex;
  if (round >= 0 && round <= 2) {
    TourGroundIndex = 0;
    auto it = t.Matches.find(Player);
    const auto fields = splitFields(it != t.Matches.end() ? it->second : std::string(), '#');
    auto field = [&](int i) {
      return static_cast<size_t>(i) < fields.size() ? fields[static_cast<size_t>(i)] : "";
    };
    opponentTeamGroupindex = positionIn(ownGroup, field(round));
    // The other pair of the group meets in the same round.
    static constexpr int kOtherPair[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    otherGroupTeam_1 = positionIn(ownGroup, field(kOtherPair[round][0]));
    otherGroupTeam_2 = positionIn(ownGroup, field(kOtherPair[round][1]));
    prefs().setInt("SemiFinalTeamIndex", -1);
    prefs().setInt("FinalTeamIndex", -1);
    return std::max(0, teamIndexOf(field(round)));
  }
  if (round == 3) {
    if (!isDrawnPosition(prefs().getInt("SemiFinalTeamIndex"))) {
      if (percentDraw() <= 50)
        selectFromPart1(0);
      else
        selectFromPart2(0);
    }
    TourGroundIndex = 0;
    return teamIndexOf(otherGroup[static_cast<size_t>(prefs().getInt("SemiFinalTeamIndex"))]);
  }
  if (round == 4) {
    TourGroundIndex = 0;
    if (!isDrawnPosition(prefs().getInt("FinalTeamIndex"))) {
      if (prefs().getInt("SemiFinalTeamIndex") <= 1)
        selectFromFinalPart2();
      else
        SelectFromFinalPart1();
    }
    return teamIndexOf(otherGroup[static_cast<size_t>(prefs().getInt("FinalTeamIndex"))]);
  }
  resetTournament();
  return 0;
}

// Semi-final opponents from the first half (positions 0, 1) or the second half (2, 3) of the other group.
void GameManager::selectFromPart1(int /*Group*/) {
  prefs().setInt("SemiFinalTeamIndex", percentDraw() > 50 ? 1 : 0);
}
void GameManager::selectFromPart2(int /*Group*/) {
  prefs().setInt("SemiFinalTeamIndex", percentDraw() > 50 ? 3 : 2);
}
// The final opponent comes from the other half of the other group than the semi-final opponent.
void GameManager::selectFromFinalPart2() {
  prefs().setInt("FinalTeamIndex", percentDraw() > 50 ? 3 : 2);
}
void GameManager::SelectFromFinalPart1() {
  prefs().setInt("FinalTeamIndex", percentDraw() > 50 ? 1 : 0);
}

void GameManager::setGroupTablePoints() {
  const int p = playerTeamGroupIndex, o = opponentTeamGroupindex;
  auto valid = [](int row) { return row >= 0 && row <= 3; };
  if (!valid(p) || !valid(o) || !valid(otherGroupTeam_1) || !valid(otherGroupTeam_2)) {
    spdlog::error("points table: group positions {} {} {} {} are not all set", p, o, otherGroupTeam_1,
                  otherGroupTeam_2);
    return;
  }
  auto cell = [this](int row, GROUP_TABLE col) -> int& {
    return GroupTable[static_cast<size_t>(row)][static_cast<size_t>(col)];
  };
  if (isMatchDraw) {
    ++cell(p, GROUP_TABLE::TIED);
    cell(p, GROUP_TABLE::POINTS) += 1;
    ++cell(o, GROUP_TABLE::TIED);
    cell(o, GROUP_TABLE::POINTS) += 1;
  } else if (isPlayerTeamWin) {
    ++cell(p, GROUP_TABLE::WIN);
    cell(p, GROUP_TABLE::POINTS) += 2;
    ++cell(o, GROUP_TABLE::LOST);
  } else {
    ++cell(p, GROUP_TABLE::LOST);
    ++cell(o, GROUP_TABLE::WIN);
    cell(o, GROUP_TABLE::POINTS) += 2;
  }
  // Each of the other pair is settled by itself: it wins only while it trails the player by 2 points.
  for (int team : {otherGroupTeam_1, otherGroupTeam_2}) {
    const bool wins =
        percentDraw() <= 59 && cell(p, GROUP_TABLE::POINTS) >= cell(team, GROUP_TABLE::POINTS) + 2;
    if (wins) {
      ++cell(team, GROUP_TABLE::WIN);
      cell(team, GROUP_TABLE::POINTS) += 2;
    } else {
      ++cell(team, GROUP_TABLE::LOST);
    }
  }
  saveGroupTable();
}

void GameManager::updateTournamentWinCount() {
  playerTournamentWinCount = prefs().getInt("playerTournamentWinCount") + 1;
  prefs().setInt("playerTournamentWinCount", playerTournamentWinCount);
}

void GameManager::updateTournamentRoundIndex() {
  playerTournamentRoundIndex = prefs().getInt("playerTournamentRoundIndex") + 1;
  prefs().setInt("playerTournamentRoundIndex", playerTournamentRoundIndex);
}

void GameManager::setJumpToSemiFinal_From_Menu() {
  playerTournamentWinCount = 3;
  playerTournamentRoundIndex = 3;
  prefs().setInt("playerTournamentWinCount", 3);
  prefs().setInt("playerTournamentRoundIndex", 3);
}

void GameManager::setJumpToSemiFinal_from_MatchEnd() {
  prefs().setInt("ShowTournamentTeamSelectScreen", 1);
  playerTournamentWinCount = 3;
  playerTournamentRoundIndex = 2;
  prefs().setInt("playerTournamentWinCount", 3);
  prefs().setInt("playerTournamentRoundIndex", 2);
  if (Store* s = Store::SharedInstance()) s->Lock(STORE::JUMP_TO_SEMIFINAL);
}

void GameManager::resetTournament() {
  prefs().setInt("TournamentplayerTeamIndex", 0);
  prefs().setInt("ShowTournamentTeamSelectScreen", 0);
  prefs().setInt("playerTournamentRoundIndex", 0);
  prefs().setInt("SemiFinalTeamIndex", -1);
  prefs().setInt("FinalTeamIndex", -1);
  prefs().setInt("playerTournamentWinCount", 0);
  playerTournamentRoundIndex = 0;
  playerTournamentWinCount = 0;
  ResetGroupsPointTable();
  saveGroupTable();
}

void GameManager::ResetGroupsPointTable() {
  for (auto& row : GroupTable) row.fill(0);
}

void GameManager::saveGroupTable() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      prefs().setInt(cellKey(r, c), GroupTable[static_cast<size_t>(r)][static_cast<size_t>(c)]);
}

void GameManager::getGroupTableData() {
  // No tournament gets near two digits; a damaged cell is held to them, so the count can neither wrap
  // round nor spill over its neighbour on the standings.
  constexpr int kMostInACell = 99;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      const int stored = prefs().getInt(cellKey(r, c));
      const int kept = std::clamp(stored, 0, kMostInACell);
      if (kept != stored)
        spdlog::warn("key {} holds {}, which no points table reaches; using {}", cellKey(r, c), stored, kept);
      GroupTable[static_cast<size_t>(r)][static_cast<size_t>(c)] = kept;
    }
  }
}

}  // namespace crease
