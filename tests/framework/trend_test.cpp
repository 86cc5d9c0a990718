/*
 * Runs a table of changes through TrendColor and TrendSuffix and compares colour and rich-text
 * suffix, printing the change when a case fails. The size comes in already formatted and without a
 * sign, so sign, brackets and colour tag are the suffix's own.
 */
#include "framework/trend.h"

#include <gtest/gtest.h>

namespace jiaye {
namespace {

TEST(Trend, ARiseIsRedAFallGreenAndAFallTooSmallToShowHasNoMinus) {
  using namespace ConfigColor;
  const struct {
    double change;
    // The minus depends on these digits: -0.4 shown as "0" gives (0), while a rise shown as "0.0"
    // keeps its plus.
    std::string_view size;
    Color color;
    std::string_view suffix;
  } cases[] = {
      {3, "3", red, "<color=#bf4342>(+3)</color>"},
      {-2, "2", greenColor, "<color=#358c21>(-2)</color>"},
      {-2e5, "20.00万", greenColor, "<color=#358c21>(-20.00万)</color>"},
      {0, "0", Black, ""},
      {-0.0, "0", Black, ""},
      {0.00004, "0.0", red, "<color=#bf4342>(+0.0)</color>"},
      {-0.4, "0", greenColor, "<color=#358c21>(0)</color>"},
      {-0.004, "0.00", greenColor, "<color=#358c21>(0.00)</color>"},
  };
  for (const auto& [change, size, color, suffix] : cases) {
    EXPECT_EQ(TrendColor(change), color) << change;
    EXPECT_EQ(TrendSuffix(change, size), suffix) << change;
  }
}

}  // namespace
}  // namespace jiaye
