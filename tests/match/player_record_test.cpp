// The saved text of one squad member: its field order, and what a resume takes back from it.

#include "match/player_record.h"

#include <gtest/gtest.h>

#include "shell/player_details.h"
#include "shell/teams.h"

namespace crease {
namespace {

// The five figures that the round trip compares all differ (23, 17, 2, 3 and 4), so two fields
// swapped between writing and reading would show up. No text here holds a hyphen, the separator.
Player_Details batsman() {
  Player_Details p;
  p.PlayerId = 4;
  p.Name = "Karan Bhatia";
  p.BatsmanRuns = 23;
  p.BallsPlayed = 17;
  p.outStatus = "Not out";
  p.BatsmanTypeLabel = "RH";
  p.BowlerBowlingType = BOWLER_TYPE::SPIN_BOWLER;
  p.BowlerBowlingTypeLabel = "Spin";
  p.Wickets = 2;
  p.OverCount = 3;
  p.goodBallsThrown = 4;
  return p;
}

TEST(PlayerRecord, TwentySixFieldsInTheirOrderJoinedBySingleHyphens) {
  const std::vector<std::string> f = splitFields(encodePlayerRecord(batsman()), '-');
  // Must stop the test on a wrong count, since the checks below index up to f[25].
  ASSERT_EQ(f.size(), kPlayerRecordFields);
  EXPECT_EQ(f[0], "RH_BATSMAN");
  EXPECT_EQ(f[1], "4");
  EXPECT_EQ(f[2], "23");
  EXPECT_EQ(f[3], "0");
  EXPECT_EQ(f[4], "0");
  EXPECT_EQ(f[7], "17");
  EXPECT_EQ(f[8], "False");
  EXPECT_EQ(f[10], "Karan Bhatia");
  EXPECT_EQ(f[15], "SPIN_BOWLER");
  EXPECT_EQ(f[22], "0") << "overs in general format";
  EXPECT_EQ(f[24], "3");
  EXPECT_EQ(f[25], "True");
}

TEST(PlayerRecord, AResumeTakesTheFiguresBackAndRefusesABrokenText) {
  Player_Details restored;
  // A name set beforehand shows that decoding overwrites it with the saved one.
  restored.Name = "from the squad tables";
  ASSERT_TRUE(decodePlayerRecord(encodePlayerRecord(batsman()), restored));
  EXPECT_EQ(restored.BatsmanRuns, 23);
  EXPECT_EQ(restored.BallsPlayed, 17);
  EXPECT_EQ(restored.Name, "Karan Bhatia");
  EXPECT_EQ(restored.BowlerBowlingType, BOWLER_TYPE::SPIN_BOWLER);
  EXPECT_EQ(restored.Wickets, 2);
  EXPECT_EQ(restored.OverCount, 3);
  EXPECT_EQ(restored.goodBallsThrown, 4);

  Player_Details untouched;
  untouched.BatsmanRuns = 9;
  // Three texts have the wrong number of fields: empty, 3, and 27. The last has all 26 but "x"
  // where the runs belong, so the count alone can't refuse it.
  const std::vector<std::string> broken = {
      "", "RH_BATSMAN-4-23", encodePlayerRecord(batsman()) + "-extra",
      "RH_BATSMAN-4-x-0-0-0-0-17-False-True-N-S-RH--True-NONE--0-0-0-0-0-0-0-0-True"};
  for (const std::string& bad : broken) EXPECT_FALSE(decodePlayerRecord(bad, untouched)) << bad;
  // Has to come before the successful decode below, which fills the same object.
  EXPECT_EQ(untouched.BatsmanRuns, 9);
  std::string unknownType = encodePlayerRecord(batsman());
  // Swaps only the type's name, leaving 26 fields, so the record still decodes.
  unknownType.replace(unknownType.find("SPIN_BOWLER"), 11, "LEG_SPINNER");
  ASSERT_TRUE(decodePlayerRecord(unknownType, untouched));
  EXPECT_EQ(untouched.BowlerBowlingType, BOWLER_TYPE::NONE) << "an unknown bowling type is no bowler";
}

}  // namespace
}  // namespace crease
