#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jiaye {

class PlayerInfo;

// The player's collection as the storeroom shows it, and the use of its items.
namespace Storeroom {

struct Entry {
  std::string id;
  std::string name;
  std::string icon;
  std::string description;  // With the charm of one piece on a line of its own.
  int count = 0;
  bool usable = false;
  bool isInForce = false;  // One has been used and is not yet spent, so the next has to wait.
};

// What is held, in the order of arrival.
std::vector<Entry> List(const PlayerInfo& play);

int CountPieces(const std::vector<Entry>& entries);

// Uses one piece and says so. False also when the item has only opened a choice of its own.
bool Use(PlayerInfo& play, std::string_view id);

}  // namespace Storeroom
}  // namespace jiaye
