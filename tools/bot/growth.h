#pragma once

#include <functional>
#include <optional>

namespace jiaye {

class Company;

namespace Bot {

class Desk;

// Something that money can buy, and a rough guess at what it brings.
struct Investment {
  Company* payer = nullptr;  // Null for the personal cash.
  double price = 0;
  double dailyGain = 0;
  std::function<bool()> buy;
};

// The new company, line, technology, branch, manager or deal that is saved up for and paid back the soonest.
// It has to be bought in the same errand, or not at all.
std::optional<Investment> ChooseInvestment(const Desk& desk);

// False while it is still being saved up for.
bool Invest(Desk& desk, const Investment& investment);

}  // namespace Bot
}  // namespace jiaye
