#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"
#include "data/xml_data.h"

namespace jiaye {

// One ingredient of a recipe.
struct MakeNeedItem {
  std::string Id;
  int Num = 0;  // Needed for each unit made.
};

// A raw material or a product: one row of "Item".
struct ItemSpec {
  struct Season {
    int month = 0;
    Range<int> percent;
  };

  std::string id;
  std::string name;
  std::string icon;
  std::optional<Range<int>> buyPrice;  // Nothing for what cannot be bought.
  std::optional<Range<int>> sellPrice;
  std::vector<Season> seasons;
  std::vector<MakeNeedItem> recipe;  // Empty for a raw material.
  float makeSpeed = 0;               // Like sellSpeed, in units per day for one worker.
  float makeCost = 0;
  float sellSpeed = 0;
};

// A kind of company: one row of "Company".
struct CompanyType {
  std::string id;
  std::string name;  // Without "公司".
  std::string pre;   // The type that has to be owned first, or empty.
  std::vector<std::string> materials;
  std::string firstProduct;

  // What founding costs, and what the new company starts with.
  int minMoney = 0;
  int freeMoney = 0;
  int freeRoom = 0;
  int makeNum = 0;
  int sellNum = 0;
  int maxHouse = 0;
  int maxLine = 0;
  int maxCapacity = 0;
  int maxStaffsForProductLine = 0;
  int maxStaffsForMarket = 0;

  int newLine = 0;
  int costForShutLine = 0;
  int lineMaintenance = 0;
  int makeWages = 0;
  int sellWages = 0;
  float wagesRatio = 1;
  float effectForAddOneStaff = 0;
};

// The tables of the economy, parsed once for a whole game. Asking for an unknown id throws.
class Catalog {
 public:
  Catalog();

  const ItemSpec& Item(std::string_view id) const;
  const CompanyType& Type(std::string_view id) const;
  const OrderedMap<CompanyType>& Types() const { return types_; }

  // The charm of one unit of a collection item.
  int Charm(std::string_view id) const;

  // The fees of a transfer into and out of a company, in percent.
  const int intoFee;
  const int outFee;

 private:
  OrderedMap<ItemSpec> items_;
  OrderedMap<CompanyType> types_;
  OrderedMap<int> charms_;
};

}  // namespace jiaye
