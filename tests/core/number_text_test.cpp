/*
 * Checks how numbers become text and text becomes numbers: rounding, money units, malformed input
 * and saturating cuts.
 */
#include "core/number_text.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/numbers.h"

namespace jiaye {
namespace {

TEST(NumberText, FixedRoundsHalvesAwayFromZeroAndHasNoNegativeZero) {
  // The double nearest to 1.005 lies slightly below it, yet 1.01 is expected: halves are judged by
  // the decimal as written, not by the binary value.
  const std::tuple<double, int, std::string_view> cases[] = {
      {0.5, 0, "1"},         {2.5, 0, "3"},  {-2.5, 0, "-3"},     {1.005, 2, "1.01"}, {9.995, 2, "10.00"},
      {-99.95, 1, "-100.0"}, {-0.4, 0, "0"}, {-0.004, 2, "0.00"}, {7, 2, "7.00"},     {1e-30, 1, "0.0"}};
  for (const auto& [value, decimals, text] : cases) EXPECT_EQ(Fixed(value, decimals), text);
  EXPECT_EQ(Fixed(1.005f, 2), "1.01");
  // 309 digits, the point and two decimals make 312 characters.
  EXPECT_EQ(Fixed(1e308, 2).size(), 312u);
}

TEST(NumberText, GeneralIsTheShortestTextWithoutAnExponent) {
  EXPECT_EQ(General(0.1f), "0.1");
  EXPECT_EQ(General(3.0), "3");
  EXPECT_EQ(General(-0.0), "0");
  EXPECT_EQ(General(1.25e9), "1250000000");
  EXPECT_EQ(General(-0.00001), "-0.00001");
}

TEST(NumberText, MoneyChangesItsUnitAtTheBounds) {
  // The unit is chosen before rounding: 99999999 is below 1e8, so it stays in 万 and prints as
  // 10000.00. A negative amount stays plain, as -250000 does.
  const std::pair<double, std::string_view> cases[] = {{99999.4, "99999"},  {100000, "10.00万"},
                                                       {123456, "12.35万"}, {99999999, "10000.00万"},
                                                       {1e8, "1.00亿"},     {-250000, "-250000"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ToolExent::ToUnitString(value), text);
  EXPECT_EQ(ToolExent::ToUnitString(123456, 1), "12.3万");
}

TEST(NumberText, AMalformedNumberReadsAsZero) {
  EXPECT_EQ(MyConvert::StringToInt(" +12 "), 12);
  EXPECT_EQ(MyConvert::StringToInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(MyConvert::StringToFloat("-1.5e2"), -150);
  // The whole text has to be a number that fits: `12a` does not read as 12, and 2147483648 is one
  // above the maximum.
  for (const char* text : {"", "1.5", "12a", "+-1", "2147483648"}) EXPECT_EQ(MyConvert::StringToInt(text), 0) << text;
  for (const char* text : {"", "1,5", "nan", "inf", "1e39"}) EXPECT_EQ(MyConvert::StringToFloat(text), 0) << text;
}

TEST(Numbers, CutsGoTowardZeroAndSaturate) {
  EXPECT_EQ(Trunc(-1.9), -1);
  EXPECT_EQ(Trunc(3e9), INT32_MAX);
  EXPECT_EQ(Trunc(std::nan("")), 0);
  // 0x1p63 is one more than INT64_MAX, so a plain cast would be undefined.
  EXPECT_EQ(Trunc<int64_t>(0x1p63), INT64_MAX);
  EXPECT_EQ(Saturate(INT64_MIN), INT32_MIN);
}

}  // namespace
}  // namespace jiaye
