#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/xml_data.h"

namespace jiaye {

// Saved by number.
enum class Trend { Up, Down, Flat };

// A company whose stock can be listed.
struct StockRow {
  enum class Listed { Never, AtStart, OnDay, WithCompany };

  std::string id;
  std::string name;
  int sector = 0;
  Range<float> firstPrice;
  Range<float> trendStep;   // By how many percent each day of a trend is weaker than the day before.
  Range<float> trendTotal;  // How many percent a whole trend adds up to.
  int dailymax = 0;

  Listed listed = Listed::Never;
  int listingDay = 0;
  std::string listingCompany;
};

// A trend that a stock can draw.
struct TrendRow {
  Trend type = Trend::Flat;
  int days = 1;
  float chance = 0;
};

// All that moves prices by itself. The game and the sandbox each read their own.
struct StockTables {
  // Throws when the tables cannot carry a market.
  StockTables(std::string_view stockTable, std::string_view trendTable, std::string_view valueTable);

  // Throws for an unknown id.
  const StockRow& GetRow(std::string_view id) const;

  std::vector<StockRow> stocks;
  std::vector<TrendRow> trends;  // Up, down and flat, in this order.

  Range<int> jumpWait;
  Range<float> jumpPercent;

  float moodShare = 0;  // The percentage of the stocks that have to move one way to sway the rest.
  Range<float> moodPercent;

  Range<int> hotWait;
  int hotDays = 0;
  Range<float> hotPercent;
};

}  // namespace jiaye
