#include <gtest/gtest.h>

#include "screens/menu_fixture.h"

namespace crease {
namespace {

using CoinCounterTest = testing::MenuFixture;

// The counter counts up from the old balance to the new one and then shows the balance as stored;
// coins that arrive while others are still counting join them.
TEST_F(CoinCounterTest, ArrivingCoinsCountUpAndJoinTheOnesStillCounting) {
  EXPECT_EQ(CoinCounter::shownBalance(1200), 1200) << "nothing arriving";
  CoinCounter::coinsArrived(200);
  EXPECT_EQ(CoinCounter::shownBalance(1200), 1000) << "it starts from the old balance";
  EXPECT_EQ(CoinCounter::arrivingText(), "+200");
  frames(30);
  const int halfway = CoinCounter::shownBalance(1200);
  EXPECT_GT(halfway, 1000);
  EXPECT_LT(halfway, 1200);
  CoinCounter::coinsArrived(200);
  EXPECT_EQ(CoinCounter::arrivingText(), "+400");
  EXPECT_EQ(CoinCounter::shownBalance(1400), halfway) << "the count goes on from where it stood";
  frames(30);
  EXPECT_GT(CoinCounter::shownBalance(1400), halfway);
  frames(static_cast<int>(CoinCounter::kShowSeconds * 60) + 1);
  EXPECT_EQ(CoinCounter::shownBalance(1400), 1400);
  EXPECT_EQ(CoinCounter::arrivingText(), "");
  CoinCounter::coinsArrived(0);
  EXPECT_EQ(CoinCounter::arrivingText(), "") << "nothing paid, nothing shown";
}

}  // namespace
}  // namespace crease
