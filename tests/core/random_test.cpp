/*
 * Checks the ranges, chances and replay of the shared random generator. Each test seeds it first,
 * so that the outcome does not vary from run to run.
 */
#include "core/random.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

namespace jiaye {
namespace {

using RandomTool::GetRandom;

TEST(Random, DrawsCoverTheRangeWithoutItsUpperBound) {
  RandomTool::Seed(1);
  std::set<int> whole;
  std::set<long> hundredths;
  for (int i = 0; i < 2000; ++i) {
    whole.insert(GetRandom(-2, 2));
    hundredths.insert(std::lround(GetRandom(0.5f, 1.0f) * 100));
  }
  EXPECT_EQ(whole, (std::set{-2, -1, 0, 1}));
  // Hundredths from 0.50 to 0.99 make 50 values; a 100 among them would mean that draws come too
  // close to the upper bound.
  EXPECT_EQ(hundredths.size(), 50u);
  EXPECT_EQ(*hundredths.begin(), 50);
  EXPECT_EQ(*hundredths.rbegin(), 99);

  // An empty or reversed range gives its first argument.
  EXPECT_EQ(GetRandom(5, 5), 5);
  EXPECT_EQ(GetRandom(5, 3), 5);
  EXPECT_EQ(GetRandom(2.0f, 1.0f), 2.0f);
}

TEST(Random, AChanceIsCountedInTenThousandths) {
  RandomTool::Seed(2);
  // For a chance of 2500 the expected count is 2500 with a standard deviation of about 43, so 150
  // either way leaves ample room.
  const std::tuple<int, int, int> cases[] = {{-50, 0, 0}, {1, 0, 0}, {2500, 2350, 2650}, {10000, 9990, 10000}};
  for (const auto& [chance, fewest, most] : cases) {
    int hits = 0;
    for (int i = 0; i < 10000; ++i) hits += GetRandom(chance);
    EXPECT_GE(hits, fewest) << chance;
    EXPECT_LE(hits, most) << chance;
  }
}

TEST(Random, ASeedReplaysItsDraws) {
  const auto firstDraw = [](uint64_t seed) {
    RandomTool::Seed(seed);
    return GetRandom(INT32_MIN, INT32_MAX);
  };
  EXPECT_EQ(firstDraw(7), firstDraw(7));
  EXPECT_NE(firstDraw(7), firstDraw(8));
}

}  // namespace
}  // namespace jiaye
