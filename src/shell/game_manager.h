#pragma once
// GameManager: the one long-lived object of the game. It keeps the profile, the squads and configuration
// of the current match, the tournament and the result copy; it owns the screen routine of every
// menu-level state, the delayed state switch and the recorded time scale. Its member functions are
// defined by job: shell/ (start-up, profile, launch, match save), screens/ (menus and tournament).

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "shell/game_state.h"
#include "shell/player_details.h"
#include "shell/teams.h"

namespace crease {

enum class TOURNAMENT : int {
  KNOCK_OUT_ROUND1 = 0,
  KNOCK_OUT_ROUND2 = 1,
  KNOCK_OUT_ROUND3 = 2,
  SEMI_FINAL = 3,
  FINAL = 4
};
enum class GROUP_TABLE : int { WIN = 0, LOST = 1, TIED = 2, POINTS = 3 };

class GameManager : public Component {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static GameManager* SharedInstance();
  // The surviving game manager (a later copy made by a menu-scene load destroys itself).
  static GameManager* current() { return current_.get(); }

  // --- lifecycle (game_manager.cpp) ---
  void awake() override;
  void start() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;
  void configure(const nlohmann::json& fields) override;

  // --- states and time (game_manager.cpp) ---
  void RegisterGameStates();
  void setGameStateAfter(GAME_STATE state, float sec);
  void setTimeScale(float Value);

  // --- profile (profile.cpp) ---
  void setGameData();
  void updateTotalcoinsEarned(int coinsEarned);
  void SaveInGameData();
  static bool StringToBoolReturn(const std::string& Pprefs, bool nullreturn);
  static void stringtobool(const std::string& Pprefs, bool temp);
  static TimePoint ReadTimestamp(const std::string& key, TimePoint defaultValue);
  static void WriteTimestamp(const std::string& key, TimePoint time);

  // --- teams (profile.cpp) ---
  Squad GetTeamInfo(int TeamIndex) const { return crease::GetTeamInfo(TeamIndex); }

  // --- match launch (match_launch.cpp) ---
  void LoadLevel(const std::string& LevelName);
  void Loading();
  void ResetNormalMatchPrefs();
  void resetnormalPrefs(const std::string& append);
  // Returns to the menu scene after switching the menu-level state (no saving on the way).
  void loadMainMenuScene(GAME_STATE state);
  // A scene that could not be loaded: a match scene leads back to the main menu with a word to the
  // player (true); without the menu scene itself there is no way on (false).
  bool leaveFailedScene(const std::string& LevelName);

  // --- match save and resume (match_save.cpp) ---
  void SaveData();
  void GetData();
  void OnApplicationKill();
  void ResetMatchData();
  void GetTotal_Runs_InGame();
  void LoadSelectedPlayMode();
  // A complete save of an unfinished match is in the store, so the resume can be offered.
  bool hasResumableMatch() const;
  void GameDataSave_Popup();

  // --- daily bonus (screens/daily_bonus.cpp) ---
  void DailyBonus();
  void CheckTimeDuration();

  // --- tournament rules (screens/tournament_rules.cpp) ---
  void setTournamentParameters();
  int GetTournamentOpponentTeam(const std::string& Player);
  void selectFromPart1(int Group);
  void selectFromPart2(int Group);
  void selectFromFinalPart2();
  void SelectFromFinalPart1();
  void setGroupTablePoints();
  void updateTournamentWinCount();
  void updateTournamentRoundIndex();
  void setJumpToSemiFinal_From_Menu();
  void setJumpToSemiFinal_from_MatchEnd();
  void resetTournament();
  void ResetGroupsPointTable();
  void saveGroupTable();
  void getGroupTableData();
  void loadTournamentStanding();

  // --- screens (screens/*.cpp) ---
  void MainMenu();
  void settings();
  void help();
  void AboutUs();
  void Pause_Main_Menu();
  void PrivacyPolicy() {}
  void SelectTeam() {}
  void OtherSelectionGameMode() {}
  void Playmode() {}
  void SelectTeamTour();
  void GroupsPointTable();
  void Tour_Teams_Match();
  void Tournament_PopUp();
  // The tournament's next match: the mode keys, both team indices and fresh squads of both sides.
  void prepareTournamentSides();
  // The match-up's continue: configures the match and leaves for the match scene.
  void launchTournamentMatch();
  void GameDecision();
  void Tournament_Lose_PopUp();
  // "Back key will not work on this screen", shown while isbackkey is set.
  void backKeyPopUp();
  // Routines of the match's own screens and of the store, drawn by their code (match_screens.cpp).
  void InGame();
  void PauseMenu();
  void ScoreBoard();
  void InningsEnd();
  void StartBatsmanSelectScreen();
  void BatsmanSelectScreen();
  void BowlerSelectScreen();
  void store();
  void PopUp_Confirmation();
  void PopUP_Success();

  // ---------------------------------------------------------------------------------------------------
  // Time, loading and cancelling.
  float TimeScale = 1;
  bool isLoading = false;
  bool stopAllCoroutine = false;

  // Profile.
  int TotalCoinsEarned = 0;
  int Total_Coins = 0;
  int Total_Runs = 0;
  int Total_PowerUp = 0;
  int controlCount = 0;
  int soundCount = 1;
  int commentraryCount = 1;
  int cameraCount = 0;
  int GroundIndex = 0;
  bool isClosePremiumPurchaseScreen_AddOnePlayer = false;
  bool isClosePremiumPurchaseScreen_AddOneOver = false;
  bool isClosePremiumPurchaseScreen_AddTenRuns = false;
  bool isClosePremiumPurchaseScreen_PlayerWinToss = false;

  // Colours of the screens.
  Color myBlueColor{0.42f, 0.9058f, 0.9176f, 1};
  Color myOrangeColor{0.96f, 0.51f, 0.149f, 1};
  Color myYellowColor{0.85882354f, 0.7294118f, 0.2f, 1};
  Color myGrayColor{0.5294118f, 0.53333336f, 0.56078434f, 1};
  Color NewMenuCoinColor{1, 0.8666667f, 0.13333334f, 1};
  Color newPlayerFontColor{0.43137255f, 0.11372549f, 0.62352943f, 1};

  // Teams, squads and the current match.
  std::vector<std::string> TEAMS, Group_A, Group_B, GROUND;
  Squad PlayerTeam, OpponentTeam;
  int playerTeamIndex = 3;
  int opponentTeamIndex = 4;
  int BatsManIndex = 2;
  int RunnerIndex = 0;
  int BowlerIndex = 0;
  bool selectBatsman = true;
  bool selectBowler = true;
  bool selectOpener = true;
  // The line-up screens' highlight plates.
  float BatsMan_Selected_plate_y = 147, Runner_Selected_plate_y = 0, Bowler_Selected_plate_y = 147;
  std::string DataPrefix;
  bool IngameFlag = false;
  bool OverChange = false;
  bool isFunMode = false;
  bool isPlayingWeekly_Tournament = false;
  std::string lastPlayedString;

  // Match configuration.
  static constexpr std::array<int, 6> overs = {3, 5, 10, 20, 50, 3000};
  static constexpr std::array<int, 6> OversLimit = {1, 2, 3, 4, 10, 500};
  int OverIndex = 0;
  int DifficultyIndex = 0;
  int OverLimit = 2;
  bool isBattingOnly = false;
  bool isBowlingOnly = false;
  bool isBattingBowling = true;
  bool isPlayingTournament = false;
  bool isButtonMode = false;

  // Menus.
  // A menu panel is sliding when this is not -1 (the match's taps wait for it).
  int moveOut = -1;
  bool Tournament_PopUp_Flag = false;
  bool Help_batting_Tab = true;
  bool store_popup_success = false;
  bool store_popup_insufficient_coins = false;
  bool store_popup_Not_Succesfull = false;
  bool isbackkey = false;
  // Settings of the scene (its data may replace them).
  std::string moreGamesUrl = "https://crease.example/more-games";
  std::string ownershipNotice =
      "Crease is made and published by the Crease team. All rights reserved. The teams and players of this "
      "game are fictitious.";

  // The score board's page and snapshots, and the innings break's rankings (built at their first pass).
  bool battingScoreBoard = true;
  Squad TempBattingTeam, TempBowlingTeam, playerSortedBattingTeamList, playerSortedBowlingTeamList;

  // Result of the match just played.
  bool isMatchDraw = false;
  bool isPlayerTeamWin = false;
  bool isPlayerBatting = false;
  int CurrentMatchRuns = 0;
  int TargetRuns = 0;
  int WicketCount = 0;
  int CurrentCoinsEarned = 0;
  bool TournamentLoseFlag = false;

  // Daily bonus.
  static constexpr std::array<const char*, 7> Days = {"DAY 1", "DAY 2", "DAY 3", "DAY 4",
                                                      "DAY 5", "DAY 6", "DAY 7"};
  static constexpr std::array<int, 7> DailyCoins = {200, 400, 600, 800, 1000, 1200, 1400};
  int timerValue = 86400;
  TimePoint quorvelTimerEndTimestamp{};

  // Tournament.
  int TournamentplayerTeamIndex = 0;
  int TournamentOppenentTeamIndex = 0;
  int playerTournamentRoundIndex = 0;
  int playerTournamentWinCount = 0;
  bool isPlayerInGroupA = true;
  int playerTeamGroupIndex = 0;
  int opponentTeamGroupindex = 0;
  int otherGroupTeam_1 = 0;
  int otherGroupTeam_2 = 0;
  std::array<std::array<int, 4>, 4> GroupTable{};
  int TourGroundIndex = 0;
  int y1 = 72;
  int Country_Name_Diff = 325;
  int CountryNameDiff = 41;

 private:
  Routine StateDelay(GAME_STATE state, float sec);
  void readBonusTimer();
  void buildTeamTables();
  // The resume offer is made once, on the main menu after start-up.
  bool resumeOfferDue_ = false;
  static inline Ref<GameManager> current_;
  static inline Ref<GameManager> shared_;
};

}  // namespace crease
