#pragma once

#include <cstdint>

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

// The balance that pays, in units. Only the whole ones can move.
double TransferLimit(const Company& company, TransferWay way);

TransferQuote QuoteTransfer(const Company& company, TransferWay way, int64_t units);

// Refuses when the paying side is short.
bool Transfer(Company& company, TransferWay way, int64_t units);

}  // namespace jiaye
