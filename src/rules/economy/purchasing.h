#pragma once

#include <string>
#include <string_view>
#include <vector>

// Buying raw materials for a company by hand.
namespace jiaye {

class Company;

struct RawOrder {
  std::string id;
  int num = 0;
};

// What a list of orders costs today, and the space that it takes.
struct RawQuote {
  double sum = 0;
  double count = 0;
};

// Refuses when the warehouse is full, before the player chooses anything.
bool CheckRoomToBuy(const Company& company);

// The materials on offer, in the order of the company's list of goods. Research adds to them.
std::vector<std::string> RawMaterials(const Company& company);

// The price of one unit for this company today, and of `num` units.
float RawPrice(const Company& company, std::string_view id);
float RawTotal(const Company& company, std::string_view id, int num);

// The most of one material that the funds and the free space allow.
int RawLimit(const Company& company, std::string_view id);

RawQuote QuoteRaw(const Company& company, const std::vector<RawOrder>& orders);

// Buys all of the orders at today's prices, or none of them.
bool BuyRaw(Company& company, const std::vector<RawOrder>& orders);

// The batch in which the company's manager buys what a line lacks.
void SetAutoProcurementNum(Company& company, int batch);

}  // namespace jiaye
