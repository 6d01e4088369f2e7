#pragma once
// The keys of the match configuration and of the unfinished match, in one catalogue. Every key is the
// match prefix (empty for every match the menus launch) followed by the name; many values are also kept
// under the name followed by "SET", the copy a resume reads. MatchStore reads and writes them under one
// prefix.

#include <string>
#include <string_view>

#include "platform/kvstore.h"

namespace crease {

namespace match_keys {
// The match configuration (written by the launch and the toss).
inline constexpr std::string_view DataPrefix = "DataPrefix";  // bare: the prefix itself
inline constexpr std::string_view isPlayerBatting = "isPlayerBatting";
inline constexpr std::string_view isBattingOnly = "isBattingOnly";
inline constexpr std::string_view isBowlingOnly = "isBowlingOnly";
inline constexpr std::string_view isBattingBowling = "isBattingBowling";
inline constexpr std::string_view GroundIndex = "GroundIndex";
inline constexpr std::string_view TotalOversToPlay = "TotalOversToPlay";
inline constexpr std::string_view DifficultyIndex = "DifficultyIndex";  // bare

// The score model (each with its "SET" copy unless noted).
inline constexpr std::string_view CurrentMatchRuns = "CurrentMatchRuns";
inline constexpr std::string_view TargetRuns = "TargetRuns";
inline constexpr std::string_view WicketCount = "WicketCount";
inline constexpr std::string_view TotalWicketCount = "TotalWicketCount";  // only the "SET" copy
inline constexpr std::string_view TotalGameExtras = "TotalGameExtras";
inline constexpr std::string_view NoOfOversDone = "NoOfOversDone";
inline constexpr std::string_view goodBallCnt = "goodBallCnt";
inline constexpr std::string_view NoOfBallsThrown = "NoOfBallsThrown";
inline constexpr std::string_view inningChange = "inningChange";  // no copy
inline constexpr std::string_view OverExtras = "OverExtras";
inline constexpr std::string_view RunRate = "RunRate";                    // float
inline constexpr std::string_view runsRequireToWin = "runsRequireToWin";  // no copy
inline constexpr std::string_view ballsRemaining = "ballsRemaining";      // no copy
inline constexpr std::string_view BallsTypeListCount = "BallsTypeList.Count";
inline constexpr std::string_view BallsTypeListEntry = "BallsTypeList.ToString()";  // + the index

// Other keys of the unfinished match.
inline constexpr std::string_view isBatsManOut = "isBatsManOut";  // only the "SET" copy
inline constexpr std::string_view MatchEnd = "MatchEnd";
inline constexpr std::string_view TournamentWicketCount = "TournamentWicketCount";
inline constexpr std::string_view isShowGameSaveDataPopup = "isShowGameSaveDataPopup";
inline constexpr std::string_view CoinsAdded = "CoinsAdded";
inline constexpr std::string_view OverChange = "OverChange";
inline constexpr std::string_view playerTeamIndex = "playerTeamIndex";
inline constexpr std::string_view opponentTeamIndex = "opponentTeamIndex";
inline constexpr std::string_view DifficultyIndexSaved = "DifficultyIndex";  // the "SET" copy of the launch's
inline constexpr std::string_view BatsmanIndex = "BatsmanIndex";
inline constexpr std::string_view RunnerIndex = "RunnerIndex";
inline constexpr std::string_view BowlerIndex = "BowlerIndex";
inline constexpr std::string_view PlayerCount = "PlayerCount";
inline constexpr std::string_view OpponentCount = "OpponentCount";
inline constexpr std::string_view playerRecord = "player";      // + PlayerId
inline constexpr std::string_view opponentRecord = "opponent";  // + PlayerId
// The match's own additions to the save (each only as its "SET" copy): what the premium power-ups add to
// the innings, the over's start for the bowler's figures, the report's record of both innings, and the
// copy of the whole save at the last completed ball (MatchCheckpoint).
inline constexpr std::string_view ExtraOvers = "ExtraOvers";
inline constexpr std::string_view ExtraWickets = "ExtraWickets";
inline constexpr std::string_view RunsAtStartOfOver = "RunsAtStartOfOver";
inline constexpr std::string_view BowlerRunsAtStartOfOver = "BowlerRunsAtStartOfOver";
inline constexpr std::string_view MatchRecord = "MatchRecord";
inline constexpr std::string_view MatchCheckpoint = "MatchCheckpoint";

// Every name above that holds a part of the unfinished match (with its "SET" copy, where it has one),
// but the per-delivery entries and the squads' records, which go by number.
inline constexpr std::string_view kSavedNames[] = {
    isPlayerBatting, isBattingOnly,     isBowlingOnly,         isBattingBowling,
    GroundIndex,     TotalOversToPlay,  CurrentMatchRuns,      TargetRuns,
    WicketCount,     TotalWicketCount,  TotalGameExtras,       NoOfOversDone,
    goodBallCnt,     NoOfBallsThrown,   inningChange,          OverExtras,
    RunRate,         runsRequireToWin,  ballsRemaining,        BallsTypeListCount,
    isBatsManOut,    MatchEnd,          TournamentWicketCount, OverChange,
    playerTeamIndex, opponentTeamIndex, DifficultyIndexSaved,  BatsmanIndex,
    RunnerIndex,     BowlerIndex,       PlayerCount,           OpponentCount,
    ExtraOvers,      ExtraWickets,      RunsAtStartOfOver,     BowlerRunsAtStartOfOver,
    MatchRecord};

// Written by the reset of an unfinished match only.
inline constexpr std::string_view FistSaveData = "FistSaveData";
inline constexpr std::string_view InningChangeReset = "InningChange";

// Bare keys (no prefix).
inline constexpr std::string_view WisBatsManOutSET = "WisBatsManOutSET";
inline constexpr std::string_view GroupNormal = "GroupNormal";
inline constexpr std::string_view TotalWicketCountBare = "TotalWicketCount";
inline constexpr std::string_view TournamentWicketCountBare = "TournamentWicketCount";
inline constexpr std::string_view TotalCoinsEarned = "TotalCoinsEarned";
inline constexpr std::string_view showBattingtutorial = "showBattingtutorial";
inline constexpr std::string_view showBowlingTutorial = "showBowlingTutorial";
inline constexpr std::string_view showFunModeTutorial = "showFunModeTutorial";
inline constexpr std::string_view isPlayingTournamentSET = "isPlayingTournamentSET";
inline constexpr std::string_view TisShowGameSaveDataPopup = "TisShowGameSaveDataPopup";
}  // namespace match_keys

// The store seen through one match prefix.
class MatchStore {
 public:
  MatchStore(KvStore& store, std::string prefix) : store_(store), prefix_(std::move(prefix)) {}
  // The prefix stored under "DataPrefix" by the launch.
  static MatchStore current();

  std::string key(std::string_view name) const { return prefix_ + std::string(name); }
  std::string setKey(std::string_view name) const { return key(name) + "SET"; }
  const std::string& prefix() const { return prefix_; }

  int getInt(std::string_view name) const { return store_.getInt(key(name)); }
  int getSetInt(std::string_view name) const { return store_.getInt(setKey(name)); }
  void setInt(std::string_view name, int v) { store_.setInt(key(name), v); }
  void setSetInt(std::string_view name, int v) { store_.setInt(setKey(name), v); }
  // Writes the value and its "SET" copy.
  void setBoth(std::string_view name, int v) {
    setInt(name, v);
    setSetInt(name, v);
  }
  float getFloat(std::string_view name) const { return store_.getFloat(key(name)); }
  float getSetFloat(std::string_view name) const { return store_.getFloat(setKey(name)); }
  void setFloat(std::string_view name, float v) { store_.setFloat(key(name), v); }
  void setSetFloat(std::string_view name, float v) { store_.setFloat(setKey(name), v); }
  std::string getString(std::string_view name) const { return store_.getString(key(name)); }
  void setString(std::string_view name, const std::string& v) { store_.setString(key(name), v); }
  void deleteKey(std::string_view name) { store_.deleteKey(key(name)); }
  // The striker is out and a new batsman is due: "WisBatsManOutSET", or prefix + "isBatsManOutSET" when
  // "GroupNormal" holds 1.
  void markBatsmanOut();

 private:
  KvStore& store_;
  std::string prefix_;
};

}  // namespace crease
