#pragma once

// The sums that a player does in the head. They go by the usual prices, which a few days of watching reveal.
namespace jiaye {

class Company;
class Industry;
class PlayerInfo;
struct ItemSpec;

namespace Bot {

// The batch that the help text recommends for a manager's purchases.
constexpr int kManagerBatch = 100;

// What the company pays for one unit of a material, gets for one unit of a product this month, and keeps of that.
double MaterialPrice(const Company& company, const ItemSpec& material);
double SellingPrice(const Company& company, const ItemSpec& product);
double UnitMargin(const Company& company, const ItemSpec& product);

// What a company makes is what its first line makes. The other lines follow that one.
const ItemSpec& MainProduct(const Company& company);

// Units a day: of all production or sales lines, and of the slower of the two.
double Output(const Company& company, bool ofMarkets);
double Throughput(const Company& company);

// Money a day: of one company before wages and upkeep, and of all companies after them.
double GrossProfit(const Company& company);
double Income(const PlayerInfo& play);

// The funds that keep a company running.
double WorkingCapital(const Company& company);

// The rooms that the company lacks to fill all its lines.
int MissingRooms(const Company& company);

}  // namespace Bot
}  // namespace jiaye
