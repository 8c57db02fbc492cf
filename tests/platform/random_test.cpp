/*
 * Checks a seeded generator's integer and float ranges at their bounds, in both orders, and the
 * replay of one seed's sequence. The seeds are fixed, so the sets filled from thousands of draws
 * come out alike on each run.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"

namespace vx {
namespace {

TEST(RandomDraws, IntegersIncludeTheLowerBoundAndExcludeTheUpper) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.range(0, 6));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
  // With equal bounds no integer lies below the upper one, and the bound itself comes back.
  EXPECT_EQ(random.range(5, 5), 5);
}

TEST(RandomDraws, DescendingIntegerBoundsIncludeBothEnds) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 4000; ++i) seen.insert(random.range(-75, -145));
  EXPECT_EQ(*seen.begin(), -145);
  EXPECT_EQ(*seen.rbegin(), -75);
  // Both ends count, so 145 - 75 + 1 = 71 values.
  EXPECT_EQ(seen.size(), 71u);
}

TEST(RandomDraws, RealsStayWithinBothBoundsInEitherOrder) {
  Random random(3);
  for (int i = 0; i < 5000; ++i) {
    const float up = random.range(0.7f, 1.0f);
    const float down = random.range(1.0f, 0.7f);
    EXPECT_TRUE(up >= 0.7f && up <= 1.0f);
    EXPECT_TRUE(down >= 0.7f && down <= 1.0f);
  }
}

TEST(RandomDraws, TheSameSeedReplaysTheSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const auto x = a.next();
    EXPECT_EQ(x, b.next());
    differs = differs || x != c.next();
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace vx
