/*
 * Moves money between the player's cash and a company's funds, less a fee. QuoteTransfer works out
 * the fee and both balances without changing anything, and Transfer acts on such a quote, so its
 * figures are fixed before any money moves.
 */
#include "rules/economy/transfers.h"

#include <algorithm>

#include "rules/economy/company.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

// The largest transfer out that the tax card covers.
constexpr double kTaxCardLimit = 100000;

}  // namespace

double TransferLimit(const Company& company, TransferWay way) {
  // A balance in debt gives 0 instead of a negative limit.
  return std::max(way == TransferWay::Into ? company.play.flowMoney() : company.GetAllMoney(), 0.0) / kTransferUnit;
}

TransferQuote QuoteTransfer(const Company& company, TransferWay way, int64_t units) {
  const PlayerInfo& play = company.play;
  const bool isInto = way == TransferWay::Into;
  TransferQuote quote;
  quote.total = kTransferUnit * static_cast<double>(std::max<int64_t>(units, 0));
  quote.usesTaxCard = !isInto && play.setting.Userevenue && quote.total <= kTaxCardLimit;
  quote.fee = isInto ? play.catalog->intoFee : quote.usesTaxCard ? company.GetCompanyOutFee() : play.catalog->outFee;
  // A total of 10000 at a fee of 5 gives 9500: the paying side loses 10000 and the other gains
  // 9500.
  quote.net = quote.total * (100 - quote.fee) / 100;
  quote.fundsAfter = company.GetAllMoney() + (isInto ? quote.net : -quote.total);
  quote.cashAfter = play.flowMoney() + (isInto ? -quote.total : quote.net);
  return quote;
}

bool Transfer(Company& company, TransferWay way, int64_t units) {
  PlayerInfo& play = company.play;
  const TransferQuote quote = QuoteTransfer(company, way, units);
  if (way == TransferWay::Into) {
    if (quote.total > 0 && !play.UseMoney(quote.total)) return play.RefuseShortOfCash();
    company.GetMoney(quote.net);
    return true;
  }

  // A transfer of 0 passes even when the funds are in debt, where the second test alone would
  // refuse it.
  if (quote.total > 0 && quote.total > company.GetAllMoney()) return play.shell.Refuse("公司资金不足，无法转出");
  company.UseMoney(quote.total);
  // The card covers one transfer, so the next quote falls back to outFee.
  if (quote.usesTaxCard) play.setting.Userevenue = false;
  play.GetMoney(quote.net);
  return true;
}

}  // namespace jiaye
