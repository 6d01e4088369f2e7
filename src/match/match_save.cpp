/*
 * Carries an unfinished match from the running game into the preference store and back. Saving
 * takes the score from the controller and the squads from the game manager, then copies them into
 * a checkpoint. Resuming has two steps: the menu side restores that checkpoint, rebuilds the
 * manager's squads and loads the match scene, and the match start then fills in the controller.
 * Many values have a plain key and a second "set" key, and the resume reads a mixture of the two,
 * so a value added to the save must go to the key that is read back.
 */
#include "match/match_save.h"

#include <algorithm>

#include "match/in_game_controller.h"
#include "match/match_checkpoint.h"
#include "match/match_keys.h"
#include "match/player_record.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"

namespace crease {

namespace mk = match_keys;

void InGamecontroller::SaveIngameMatchPrefs() {
  MatchSave::saveScore(*this);
}

void InGamecontroller::saveBall() {
  MatchSave::saveBall(*this);
}

void InGamecontroller::resumeMatchStart() {
  MatchSave::resumeMatch(*this);
}

// The checkpoint comes last because it copies what the store holds at that moment: squads, score
// and resume flag must be written before it.
void MatchSave::saveBall(InGamecontroller& m) {
  // Once the match is decided its checkpoint is discarded; a late call must not make a new one, or
  // a finished match could be offered for resuming.
  if (m.MatchEnd) return;
  if (GameManager* gm = GameManager::SharedInstance()) saveSquads(*gm);
  saveScore(m);
  // A match saved at a ball can be resumed, also after a resume (whose offer cleared the flag).
  MatchStore(prefs(), m.DataPrefix).setInt(mk::isShowGameSaveDataPopup, 1);
  match_checkpoint::take(prefs(), m.DataPrefix);
}

void MatchSave::matchDecided(InGamecontroller& m) {
  match_checkpoint::discard(prefs(), m.DataPrefix);
  prefs().flush();
}

void MatchSave::saveScore(InGamecontroller& m) {
  // The over's details are refreshed when all four objects exist. A save made without one of them
  // still writes the score, with the over as it last stood.
  const BowlerScript* bowler = BowlerScript::SharedInstance();
  if (bowler && bowler->BowlerObject && GameManager::SharedInstance() && BatsmanScript::SharedInstance())
    m.setOverDetails();  // the saved over is up to date
  MatchStore k = MatchStore::current();
  k.setSetInt(mk::isPlayerBatting, m.isPlayerBatting ? 1 : 0);
  k.setBoth(mk::TotalOversToPlay, m.TotalOversToPlay);
  k.setBoth(mk::CurrentMatchRuns, m.CurrentMatchRuns);
  k.setBoth(mk::TargetRuns, m.TargetRuns);
  k.setBoth(mk::WicketCount, m.WicketCount);
  k.setSetInt(mk::TotalWicketCount, m.WicketCount);
  k.setInt(mk::TotalGameExtras, m.TotalGameExtras);
  k.setInt(mk::NoOfOversDone, m.NoOfOversDone);
  k.setInt(mk::goodBallCnt, m.goodBallCnt);
  k.setInt(mk::NoOfBallsThrown, m.NoOfBallsThrown);
  k.setInt(mk::inningChange, m.inningChange ? 1 : 0);
  k.setInt(mk::OverExtras, m.OverExtras);
  k.setFloat(mk::RunRate, m.RunRate);
  k.setInt(mk::runsRequireToWin, m.runsRequireToWin);
  k.setInt(mk::ballsRemaining, m.ballsRemaining);
  // Copies the plain values written above to their "set" keys, so it has to follow those writes.
  // The resume takes the overs done from the "set" key but the runs still required from the plain
  // one.
  for (auto name : {mk::TotalGameExtras, mk::NoOfOversDone, mk::goodBallCnt, mk::NoOfBallsThrown,
                    mk::OverExtras, mk::runsRequireToWin})
    k.setSetInt(name, k.getInt(name));
  k.setSetFloat(mk::RunRate, k.getFloat(mk::RunRate));
  // The over is stored as one key per ball plus a count. A shorter over leaves old entries behind:
  // after seven balls and then two, entries 2 to 6 remain in the store, but the count of 2 stops
  // the resume before them.
  const int count = static_cast<int>(m.BallsTypeList.size());
  for (int i = 0; i < count; ++i)
    k.setInt(std::string(mk::BallsTypeListEntry) + std::to_string(i),
             static_cast<int>(m.BallsTypeList[static_cast<size_t>(i)]));
  k.setInt(mk::BallsTypeListCount, count);
  // For the mode flags just the "set" copies are written; the plain keys hold the choice that a
  // new match start reads.
  k.setSetInt(mk::isBattingOnly, m.isBattingOnly ? 1 : 0);
  k.setSetInt(mk::isBowlingOnly, m.isBowlingOnly ? 1 : 0);
  k.setSetInt(mk::isBattingBowling, m.isBattingBowling ? 1 : 0);
  // What a resume needs beyond the keys above: the innings' extra over and batsman, where the bowler's
  // over began (his runs and maidens), and what the report has recorded so far.
  k.setSetInt(mk::ExtraOvers, m.extraOvers);
  k.setSetInt(mk::ExtraWickets, m.extraWickets);
  k.setSetInt(mk::RunsAtStartOfOver, m.RunsAtStartOfOver);
  k.setSetInt(mk::BowlerRunsAtStartOfOver, bowler ? bowler->bowlerRunsAtStartOfOver : 0);
  k.setString(std::string(mk::MatchRecord) + "SET", m.record.saved());
}

void MatchSave::saveSquads(GameManager& gm) {
  MatchStore k(prefs(), gm.DataPrefix);
  prefs().setInt("isFunMode", 0);
  prefs().setInt("WisPlayingWeekly_TournamentSET", 0);
  prefs().setInt("soundONSET", gm.soundCount);
  prefs().setInt("cameraCountSET", gm.cameraCount);
  prefs().setInt("controlCountSET", gm.controlCount);
  prefs().setInt("commentaryONSET", gm.commentraryCount);
  prefs().setInt("PowerUp", gm.Total_PowerUp);
  prefs().setInt("Initial_coin", gm.Total_Coins);
  prefs().setInt("Total_Runs", gm.Total_Runs);
  // The two team indices are copied from their plain keys in the store, while the indices below
  // come from the manager's fields.
  k.setSetInt(mk::playerTeamIndex, prefs().getInt(k.key(mk::playerTeamIndex)));
  k.setSetInt(mk::opponentTeamIndex, prefs().getInt(k.key(mk::opponentTeamIndex)));
  k.setSetInt(mk::GroundIndex, gm.GroundIndex);
  k.setSetInt(mk::DifficultyIndexSaved, gm.DifficultyIndex);
  k.setSetInt(mk::BatsmanIndex, gm.BatsManIndex);
  k.setSetInt(mk::RunnerIndex, gm.RunnerIndex);
  k.setSetInt(mk::BowlerIndex, gm.BowlerIndex);
  k.setInt(mk::PlayerCount, static_cast<int>(gm.PlayerTeam.size()));
  k.setInt(mk::OpponentCount, static_cast<int>(gm.OpponentTeam.size()));
  // A player's record is keyed by his id and not by his place in the squad, so the resume finds it
  // whatever order the rebuilt squad has. Ids must therefore be unique within a side.
  for (const auto& p : gm.PlayerTeam)
    k.setString(std::string(mk::playerRecord) + std::to_string(p->PlayerId), encodePlayerRecord(*p));
  for (const auto& p : gm.OpponentTeam)
    k.setString(std::string(mk::opponentRecord) + std::to_string(p->PlayerId), encodePlayerRecord(*p));
  k.setInt(mk::OverChange, gm.OverChange ? 1 : 0);
}

void MatchSave::resumeFromMenu(GameManager& gm) {
  MatchStore k(prefs(), gm.DataPrefix);
  // The save as it stood after the last completed ball (a kill may have come in the middle of a ball).
  if (!match_checkpoint::restore(prefs(), gm.DataPrefix)) {
    // Without a restored checkpoint the offer is withdrawn and the flag stays off, so the next
    // match start takes the new-match path.
    k.setInt(mk::isShowGameSaveDataPopup, 0);
    gm.IngameFlag = false;
    return;
  }
  gm.controlCount = prefs().getInt("controlCount");
  // These two settings are stored the other way round from the counts: a stored 0 gives a count of
  // 1, any other value gives 0.
  gm.soundCount = prefs().getInt("soundON") == 0 ? 1 : 0;
  gm.commentraryCount = prefs().getInt("commentaryON") == 0 ? 1 : 0;
  gm.isBattingOnly = k.getSetInt(mk::isBattingOnly) != 0;
  gm.isBowlingOnly = k.getSetInt(mk::isBowlingOnly) != 0;
  gm.isBattingBowling = k.getSetInt(mk::isBattingBowling) != 0;
  gm.isPlayerBatting = k.getSetInt(mk::isPlayerBatting) != 0;
  gm.OverChange = k.getInt(mk::OverChange) == 1;
  // The plain key is brought in line with the saved side, because both the match side of the
  // resume and the controller's Init read the plain one.
  k.setInt(mk::isPlayerBatting, gm.isPlayerBatting ? 1 : 0);
  gm.isPlayingTournament = prefs().getInt(std::string(mk::isPlayingTournamentSET)) != 0;
  gm.isPlayingWeekly_Tournament = false;
  // The saved match's sides: the tournament's pair (the keys written by no launch are not relied on).
  if (gm.isPlayingTournament) {
    gm.playerTeamIndex = prefs().getInt("TournamentplayerTeamIndex");
    gm.opponentTeamIndex = prefs().getInt("TournamentOppenentTeamIndex");
    gm.TournamentplayerTeamIndex = gm.playerTeamIndex;
    gm.setTournamentParameters();
  } else {
    gm.playerTeamIndex = k.getSetInt(mk::playerTeamIndex);
    gm.opponentTeamIndex = k.getSetInt(mk::opponentTeamIndex);
  }
  // The team indices must be settled by now: the squads are built afresh from them, and the saved
  // records are then decoded onto those players.
  gm.PlayerTeam = GetTeamInfo(gm.playerTeamIndex);
  gm.OpponentTeam = GetTeamInfo(gm.opponentTeamIndex);
  gm.BatsManIndex = k.getSetInt(mk::BatsmanIndex);
  gm.RunnerIndex = k.getSetInt(mk::RunnerIndex);
  gm.BowlerIndex = k.getSetInt(mk::BowlerIndex);
  prefs().setInt("WisPlayingWeekly_TournamentSET", 0);
  for (const auto& p : gm.PlayerTeam)
    decodePlayerRecord(k.getString(std::string(mk::playerRecord) + std::to_string(p->PlayerId)), *p);
  for (const auto& p : gm.OpponentTeam)
    decodePlayerRecord(k.getString(std::string(mk::opponentRecord) + std::to_string(p->PlayerId)), *p);
  // Has to be set before the level loads, since the match start looks at this flag to choose
  // between resuming and starting anew.
  gm.IngameFlag = true;
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::INGAME);
  gm.LoadLevel("InGame");
}

void MatchSave::resumeMatch(InGamecontroller& m) {
  MatchStore k(prefs(), m.DataPrefix);
  GameManager* gm = GameManager::SharedInstance();
  m.isDisplayHud = false;
  if (gm) gm->GroundIndex = k.getSetInt(mk::GroundIndex);
  prefs().setInt(k.key(mk::GroundIndex), k.getSetInt(mk::GroundIndex));
  m.buildGround(k.getSetInt(mk::GroundIndex));
  // With any saved mode flag set, the modes and the batting side come from the plain keys.
  // Otherwise they come from the "set" copies, so the three modes are false, and the plain batting
  // key is updated for Init.
  const bool live =
      k.getSetInt(mk::isBowlingOnly) || k.getSetInt(mk::isBattingOnly) || k.getSetInt(mk::isBattingBowling);
  if (live) {
    m.isBowlingOnly = k.getInt(mk::isBowlingOnly) != 0;
    m.isBattingOnly = k.getInt(mk::isBattingOnly) != 0;
    m.isBattingBowling = k.getInt(mk::isBattingBowling) != 0;
    m.isPlayerBatting = k.getInt(mk::isPlayerBatting) != 0;
  } else {
    m.isBowlingOnly = k.getSetInt(mk::isBowlingOnly) != 0;
    m.isBattingOnly = k.getSetInt(mk::isBattingOnly) != 0;
    m.isBattingBowling = k.getSetInt(mk::isBattingBowling) != 0;
    m.isPlayerBatting = k.getSetInt(mk::isPlayerBatting) != 0;
    k.setInt(mk::isPlayerBatting, m.isPlayerBatting ? 1 : 0);
  }
  m.TotalOversToPlay = k.getSetInt(mk::TotalOversToPlay);
  m.TotalWicketCount = k.getSetInt(mk::TotalWicketCount);
  m.NoOfOversDone = k.getSetInt(mk::NoOfOversDone);
  m.TotalGameExtras = k.getSetInt(mk::TotalGameExtras);
  m.WicketCount = k.getSetInt(mk::WicketCount);
  m.RunRate = k.getSetFloat(mk::RunRate);
  m.NoOfBallsThrown = k.getSetInt(mk::NoOfBallsThrown);
  m.goodBallCnt = k.getInt(mk::goodBallCnt);
  m.OverExtras = k.getSetInt(mk::OverExtras);
  m.inningChange = k.getInt(mk::inningChange) != 0;
  m.MatchEnd = k.getInt(mk::MatchEnd) != 0;
  m.runsRequireToWin = k.getInt(mk::runsRequireToWin);
  m.ballsRemaining = k.getInt(mk::ballsRemaining);
  m.extraOvers = k.getSetInt(mk::ExtraOvers);
  m.extraWickets = k.getSetInt(mk::ExtraWickets);
  // A resumed over may be half bowled, so its starting figures cannot be taken from the present
  // totals: 40 at its start and 46 now means 6 came in this over.
  m.resumedOverStart = InGamecontroller::OverStart{k.getSetInt(mk::RunsAtStartOfOver),
                                                   k.getSetInt(mk::BowlerRunsAtStartOfOver)};
  m.record.restore(k.getString(std::string(mk::MatchRecord) + "SET"));
  if (gm) {
    // In a tournament the indices stay as the menu side took them from the tournament's own keys.
    if (!gm->isPlayingTournament) {
      gm->playerTeamIndex = k.getSetInt(mk::playerTeamIndex);
      gm->opponentTeamIndex = k.getSetInt(mk::opponentTeamIndex);
    }
    gm->BatsManIndex = k.getSetInt(mk::BatsmanIndex);
    gm->RunnerIndex = k.getSetInt(mk::RunnerIndex);
    gm->BowlerIndex = k.getSetInt(mk::BowlerIndex);
  }
  if (BatsmanScript* b = BatsmanScript::SharedInstance())
    b->isBatsManOut = k.getSetInt(mk::isBatsManOut) != 0;
  // A random target belongs to a batting-only match; a two-innings match keeps its own (and its difficulty).
  if (k.getSetInt(mk::TargetRuns) <= 0 && m.isBattingOnly) {
    // Levels below 6 give difficulty 0, 6 to 10 give 1 and 11 to 15 give 2; above 15 the stored
    // difficulty is left alone.
    const int level = prefs().getInt("Total_level");
    if (level < 6)
      prefs().setInt("DifficultyIndex", 0);
    else if (level <= 10)
      prefs().setInt("DifficultyIndex", 1);
    else if (level <= 15)
      prefs().setInt("DifficultyIndex", 2);
    static constexpr float kTargetRate[3][2] = {{7.4f, 8.5f}, {8.8f, 10}, {12, 18}};
    // The clamp keeps a stored difficulty outside 0 to 2 from reading past the table.
    const int d = std::clamp(prefs().getInt("DifficultyIndex"), 0, 2);
    const float rate = Random::range(kTargetRate[d][0], kTargetRate[d][1] + 1);
    // The fraction is cut off. At difficulty 0 the rate lies between 7.4 and 9.5, so a five-over
    // match gets a target from 37 to 47.
    m.TargetRuns = static_cast<int>(rate * static_cast<float>(k.getInt(mk::TotalOversToPlay)));
    // Stored under both keys at once, so a later resume finds a positive target and keeps it
    // instead of drawing another.
    k.setBoth(mk::TargetRuns, m.TargetRuns);
  } else {
    m.TargetRuns = k.getSetInt(mk::TargetRuns);
  }
  m.CurrentMatchRuns = k.getSetInt(mk::CurrentMatchRuns);
  m.loadFieldingPositions();
  m.loadFielderScripts();
  if (gm && gm->isPlayingTournament)
    m.TournamentWicketCount = prefs().getInt(k.setKey(mk::TournamentWicketCount));
  if (gm) gm->isLoading = false;
  m.StumpsObject.reset(Scene::current().find(m.stumpsName));
  m.WicketSequenceList.clear();
  m.shareWithGameManager();
  if (gm) gm->isButtonMode = gm->controlCount != 0;
  m.BallsTypeList.clear();
  const int count = k.getInt(mk::BallsTypeListCount);
  for (int i = 0; i < count; ++i) {
    const int v = k.getInt(std::string(mk::BallsTypeListEntry) + std::to_string(i));
    // A stored number that is no BALL_TYPE counts as a good ball, which keeps the list as long as
    // the saved count.
    m.BallsTypeList.push_back(isEnumValue<BALL_TYPE>(v) ? static_cast<BALL_TYPE>(v) : BALL_TYPE::GOOD_BALL);
  }
  // The state changes last, so that it begins with the restored score, field and over in place.
  m.setCurrentInGameStateTo(INGAME_STATES::SAVEDATA_GAMEMODE);
}

}  // namespace crease
