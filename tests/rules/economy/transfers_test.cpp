/*
 * Checks moving money between the player's cash and a company's funds, in units of 10000.
 * QuoteTransfer foretells the balances without changing them, and Transfer must then arrive at the
 * same figures or refuse and explain why in a dialog.
 */
#include "rules/economy/transfers.h"

#include "rules/economy/company.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

using Transfers = TestGame;
using enum TransferWay;

TEST_F(Transfers, MoneyGoesIntoACompanyInWholeUnitsLessTheFee) {
  SetCash(25000);
  EXPECT_EQ(TransferLimit(Com(), Into), 2.5);
  EXPECT_FALSE(Transfer(Com(), Into, 3));
  EXPECT_EQ(shell.TakeText(), "个人资金不足，可从公司资金中转出到个人资金");

  // Two units take 20000 from the cash, and 19000 of it reaches the company, a fee of 5 percent.
  const TransferQuote quote = QuoteTransfer(Com(), Into, 2);
  EXPECT_TRUE(Transfer(Com(), Into, 2));
  EXPECT_EQ(std::pair(Com().GetAllMoney(), play->flowMoney()), std::pair(39000.0, 5000.0));
  EXPECT_EQ(std::pair(quote.fundsAfter, quote.cashAfter), std::pair(39000.0, 5000.0));
}

TEST_F(Transfers, TheTaxCardIsUsedUpByAnySmallTransferOut) {
  struct Case {
    bool hasCard;
    int units;
    double received;
    bool keepsCard;
  };
  for (const Case& c :
       {Case{false, 10, 80000, false}, {true, 10, 90000, false}, {true, 11, 88000, true}, {true, 0, 0, false}}) {
    SetCash(0);
    SetFunds(110000);
    play->setting.Userevenue = c.hasCard;
    EXPECT_EQ(QuoteTransfer(Com(), Out, c.units).cashAfter, c.received);
    EXPECT_TRUE(Transfer(Com(), Out, c.units));
    EXPECT_EQ(play->flowMoney(), c.received);
    EXPECT_EQ(Com().GetAllMoney(), 110000 - 10000 * c.units);
    EXPECT_EQ(play->setting.Userevenue, c.keepsCard);
  }
}

TEST_F(Transfers, NothingLeavesACompanyThatDoesNotHaveIt) {
  play->setting.Userevenue = true;
  SetFunds(-20000);
  // Negative funds give a limit of 0, not -2.
  EXPECT_EQ(TransferLimit(Com(), Out), 0);
  EXPECT_FALSE(Transfer(Com(), Out, 1));
  EXPECT_EQ(shell.TakeText(), "公司资金不足，无法转出");
  EXPECT_TRUE(play->setting.Userevenue);
  Transfer(Com(), Into, -1);
  EXPECT_EQ(std::pair(Com().GetAllMoney(), play->flowMoney()), std::pair(-20000.0, 100000.0));
}

}  // namespace
}  // namespace jiaye
