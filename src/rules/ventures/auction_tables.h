#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"
#include "data/xml_data.h"

namespace jiaye {

// Anything that the collection can hold, whether it is ever auctioned or not.
struct Collectible {
  enum class Sold { Never, Ordinary, Treasure };

  std::string id;
  std::string name;
  std::string desc;
  std::string icon;
  int price = 0;
  int addcharm = 0;
  int raisePercent = 0;  // What each bid adds, in percent of the start price.
  Sold sold = Sold::Never;
  bool usable = false;

  // A description, with the charm of one piece on a line of its own.
  std::string Caption(const std::string& text) const { return text + "\n魅力值:" + std::to_string(addcharm); }
};

// A kind of rival bidder.
struct RivalRow {
  static constexpr std::string_view kFollowsPrice = "1";
  static constexpr std::string_view kMagnate = "2";

  std::string id;
  std::string type;
  std::vector<std::string> icons;
  Range<float> addvalue;  // A magnate has one value, in `from`.
};

// All that the auction house reads from the tables.
struct AuctionTables {
  AuctionTables();

  // Throws for an unknown id.
  const Collectible& GetItem(std::string_view id) const;

  OrderedMap<Collectible> items;
  std::vector<RivalRow> rivals;
  Range<int> priceDrift;    // In percentage points per sale, both ends included.
  Range<int> raiseLimit;    // How many bids the rivals go along with.
  Range<float> replyDelay;  // In seconds. The longest is also the time until the hammer falls.
};

}  // namespace jiaye
