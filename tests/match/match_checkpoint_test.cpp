// The checkpoint of the unfinished match: what the resume starts from is the save as it stood at the last
// completed ball, whatever the ball in progress wrote since; and a save that cannot be restored is not
// complete (so it is not offered).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/match_checkpoint.h"
#include "platform/kvstore.h"

namespace crease {
namespace {

constexpr const char* kRecord =
    "RH_BATSMAN-0-23-0-0-2-0-17-False-False-Name-Not out-RH--True-NONE-No-0-0-0-0-0-0-0-0-True";

struct MatchCheckpoint : ::testing::Test {
  std::unique_ptr<KvStore> store = KvStore::open({});
  // A save as the match writes it after a ball: the score, the over so far and both squads.
  void writeSave(const std::string& prefix = "") {
    store->setInt(prefix + "CurrentMatchRunsSET", 23);
    store->setInt(prefix + "NoOfOversDoneSET", 1);
    store->setInt(prefix + "goodBallCnt", 2);
    store->setFloat(prefix + "RunRateSET", 17.25f);
    store->setInt(prefix + "BallsTypeList.Count", 2);
    store->setInt(prefix + "BallsTypeList.ToString()0", 0);
    store->setInt(prefix + "BallsTypeList.ToString()1", 2);
    for (int n = 0; n < 11; ++n) {
      store->setString(prefix + "player" + std::to_string(n), kRecord);
      store->setString(prefix + "opponent" + std::to_string(n), kRecord);
    }
  }
};

TEST_F(MatchCheckpoint, RestoreBringsBackTheSaveOfTheLastCompletedBall) {
  writeSave();
  match_checkpoint::take(*store, "");
  // The next ball is under way when the game is killed: its delivery and runs are already written.
  store->setInt("CurrentMatchRunsSET", 25);
  store->setInt("goodBallCnt", 3);
  store->setFloat("RunRateSET", 16.0f);
  store->setInt("BallsTypeList.Count", 3);
  store->setInt("BallsTypeList.ToString()2", 0);
  store->setString(
      "player4", "RH_BATSMAN-4-2-0-0-0-0-1-False-False-Other-Not out-RH--True-NONE-No-0-0-0-0-0-0-0-0-True");

  ASSERT_TRUE(match_checkpoint::restore(*store, ""));
  EXPECT_EQ(store->getInt("CurrentMatchRunsSET"), 23);
  EXPECT_EQ(store->getInt("goodBallCnt"), 2);
  EXPECT_FLOAT_EQ(store->getFloat("RunRateSET"), 17.25f) << "a float stays a float";
  EXPECT_EQ(store->getInt("BallsTypeList.Count"), 2) << "the third delivery is not part of it";
  EXPECT_EQ(store->getInt("BallsTypeList.ToString()1"), 2);
  EXPECT_EQ(store->getString("player4"), kRecord);
  EXPECT_EQ(store->getInt("NoOfOversDoneSET"), 1);
}

TEST_F(MatchCheckpoint, OnlyACheckpointWithBothSquadsWholeIsComplete) {
  using Change = std::function<void(KvStore&)>;
  const Change nothing = [](KvStore&) {};
  struct Case {
    const char* what;
    Change beforeTaking, afterTaking;
    bool complete;
  };
  const Case cases[] = {
      {"as taken", nothing, nothing, true},
      {"none taken", nothing, [](KvStore& s) { s.deleteKey("MatchCheckpoint"); }, false},
      {"not a checkpoint", nothing, [](KvStore& s) { s.setString("MatchCheckpoint", "[[\"player0\""); },
       false},
      {"a record cut short", [](KvStore& s) { s.setString("opponent10", "RH_BATSMAN-1"); }, nothing, false},
      {"a record missing", [](KvStore& s) { s.deleteKey("player3"); }, nothing, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store->deleteAll();
    writeSave();
    c.beforeTaking(*store);
    match_checkpoint::take(*store, "");
    c.afterTaking(*store);
    EXPECT_EQ(match_checkpoint::complete(*store, ""), c.complete);
    store->setInt("CurrentMatchRunsSET", 99);
    EXPECT_EQ(match_checkpoint::restore(*store, ""), c.complete);
    EXPECT_EQ(store->getInt("CurrentMatchRunsSET"), c.complete ? 23 : 99) << "nothing written when refused";
  }
}

TEST_F(MatchCheckpoint, KeepsToItsPrefixAndGoesWhenDiscarded) {
  writeSave("T");
  writeSave();
  match_checkpoint::take(*store, "T");
  EXPECT_TRUE(match_checkpoint::complete(*store, "T"));
  EXPECT_FALSE(match_checkpoint::complete(*store, "")) << "the other prefix's match has none";
  match_checkpoint::discard(*store, "T");
  EXPECT_FALSE(match_checkpoint::complete(*store, "T"));
}

}  // namespace
}  // namespace crease
