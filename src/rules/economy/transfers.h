#pragma once

#include <cstdint>

#include "core/owner.h"

// Money moves between personal cash and a company's funds in whole units, less a fee.
namespace jiaye {

class Company;

constexpr double kTransferUnit = 10000;

enum class TransferWay { Into, Out };

// What a transfer would do at this moment.
struct TransferQuote {
  double total = 0;  // What leaves the one side.
  double net = 0;    // What reaches the other.
  int fee = 0;       // In percent.
  bool usesTaxCard = false;
  double fundsAfter = 0;
  double cashAfter = 0;
};

// The balance that pays, and the whole units in it.
double TransferSource(const Company& company, TransferWay way);
int64_t TransferLimit(const Company& company, TransferWay way);

TransferQuote QuoteTransfer(const Company& company, TransferWay way, int64_t units);

// If the cash is short and the player then asks for the angel fund, `onAngelFund` runs before the bar page opens.
bool Transfer(Company& company, TransferWay way, int64_t units, Action onAngelFund = {});

}  // namespace jiaye
