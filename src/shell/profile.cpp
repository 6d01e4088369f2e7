// The player's profile: first-run defaults, loading at start, the coin wallet and the store helpers.

#include <algorithm>
#include <cctype>

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "shell/coins.h"
#include "shell/game_manager.h"
#include "shell/prefs.h"
#include "shell/timestamp.h"
#include "ui/notice.h"

namespace crease {

void GameManager::setGameData() {
  // Coins are the player's money: a change reaches the disk at the end of its frame, together with
  // everything else written in that frame (a bonus claim's day and timer with its coins).
  prefs().flushChangesOf("TotalCoinsEarned");
  // A profile that cannot be written is played as it stands; the player is told once, at the start.
  if (!prefs().saves())
    Notice::show("Your profile is read-only:\nwhat you win or change now\nwill not be kept.");
  const bool firstRun = prefs().getInt("FirstLaunch") == 0;
  if (firstRun) {
    prefs().setInt("TempCurrentDate", -1);
    prefs().setInt("TotalCoinsEarned", 1000);
    prefs().setInt("FirstLaunch", 1);
  }
  if (prefs().getInt("FirstTime") == 0) {
    prefs().setInt("Initial_coin", 1000);
    prefs().setInt("FirstTime", 1);
  }
  BatsManIndex = 2;
  selectOpener = true;
  BowlerIndex = 0;
  myBlueColor = Color(0.42f, 0.9058f, 0.9176f, 1);
  myOrangeColor = Color(0.96f, 0.51f, 0.149f, 1);
  myYellowColor = Color(0.85882354f, 0.7294118f, 0.2f, 1);
  myGrayColor = Color(0.5294118f, 0.53333336f, 0.56078434f, 1);
  buildTeamTables();
  prefs().setInt("GroundIndex", GroundIndex);
  if (firstRun) {
    for (const char* key : {"TournamentplayerTeamIndex", "ShowTournamentTeamSelectScreen",
                            "playerTournamentRoundIndex", "playerTournamentWinCount"})
      prefs().setInt(key, 0);
    ResetGroupsPointTable();
    saveGroupTable();
  }
  loadTournamentStanding();
  TotalCoinsEarned = prefs().getInt("TotalCoinsEarned");
  if (TotalCoinsEarned < 0) {
    // Nothing the game does spends below zero: a damaged wallet, kept as empty rather than as a debt.
    spdlog::warn("stored coin total {} is below zero; the wallet is empty", TotalCoinsEarned);
    TotalCoinsEarned = 0;
    prefs().setInt("TotalCoinsEarned", 0);
  }
  if (!prefs().hasKey("controlCount")) prefs().setInt("controlCount", 0);
  controlCount = prefs().getInt("controlCount");
  soundCount = prefs().getInt("soundON") == 0 ? 1 : 0;
  commentraryCount = prefs().getInt("commentaryON") == 0 ? 1 : 0;
  Total_Coins = prefs().getInt("Initial_coin");
  Total_Runs = prefs().getInt("Total_Runs");
}

void GameManager::buildTeamTables() {
  const TeamTables& t = teamTables();
  TEAMS = t.TEAMS;
  Group_A = t.Group_A;
  Group_B = t.Group_B;
  GROUND = t.GROUND;
}

void GameManager::updateTotalcoinsEarned(int coinsEarned) {
  TotalCoinsEarned = addCoins(TotalCoinsEarned, coinsEarned);
  SaveInGameData();
  prefs().setInt("TotalCoinsEarned", TotalCoinsEarned);
}

void GameManager::SaveInGameData() {
  Total_Runs = prefs().getInt("Total_Runs");
  prefs().setInt("Initial_coin", Total_Coins);
  prefs().setInt("Total_PowerUp", Total_PowerUp);
  prefs().setInt("Total_Runs", Total_Runs);
  SaveData();
}

bool GameManager::StringToBoolReturn(const std::string& Pprefs, bool nullreturn) {
  std::string text = prefs().getString(Pprefs);
  if (text.empty()) return nullreturn;
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") return true;
  if (text == "false") return false;
  spdlog::warn("key {} holds '{}', which is no boolean; using {}", Pprefs, text, nullreturn);
  return nullreturn;
}

void GameManager::stringtobool(const std::string& Pprefs, bool temp) {
  prefs().setString(Pprefs, temp ? "True" : "False");
}

GameManager::TimePoint GameManager::ReadTimestamp(const std::string& key, TimePoint defaultValue) {
  const std::string text = prefs().getString(key, "0");
  std::optional<int64_t> value = parseInt64(text);
  if (!value) {
    // A damaged timer is not a first start: no free bonus, the day simply starts now.
    spdlog::warn("key {} holds '{}', which is no timestamp; the timer starts again", key, text);
    return defaultValue;
  }
  if (*value != 0) return deserialiseDateTime(*value);
  spdlog::info("Show Bonus Screen");
  prefs().setInt("GameFirstStart", 1);
  return defaultValue;
}

void GameManager::WriteTimestamp(const std::string& key, TimePoint time) {
  prefs().setString(key, std::to_string(serialiseDateTime(time)));
}

}  // namespace crease
