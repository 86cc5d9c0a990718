/*
 * Moves money for one errand between the companies and the player's own cash, and counts the
 * seconds this takes. Requests are measured against the free cash, which leaves out the money set
 * aside for bills and deals, and a shortfall is withdrawn from the companies. Money for one
 * company passes through the personal cash, so the withdrawal has to come before the transfer in.
 */
#include "bot/desk.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bot/books.h"
#include "core/numbers.h"
#include "rules/development/cooperation.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/economy/transfers.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "rules/ventures/hospital.h"

namespace jiaye::Bot {
namespace {

// From this day of the month on, the coming bill is put aside too.
constexpr int kSavingDay = 26;
constexpr double kDaysOfDealFees = 2;

// Going to the bank for every small sum would leave no time for anything else.
constexpr double kDaysOfIncomePerWithdrawal = 1.5;

// The share of its working capital that a company keeps when the hospital has to be paid.
constexpr double kBareCapital = 0.3;

int64_t UnitsFor(double amount, double perUnit) { return Trunc<int64_t>(std::ceil(amount / perUnit)); }

}  // namespace

Desk::Desk(PlayerInfo& player, const Habits& playerHabits)
    : play(player), habits(playerHabits), income(Income(player)) {}

bool Desk::IsOpen(std::string_view feature) const { return play.unLockManage->GetUnLockState(feature); }

double Desk::FreeCash() const {
  const HospitalBills& bills = play.hospital->bills();
  const double comingBill = DayOf(play.GameTime()) >= kSavingDay ? bills.totalMoney() : 0;
  const double dealFees = kDaysOfDealFees * play.coompManage->GetAllMaintenance();
  return play.flowMoney() - bills.lastTotalMoney() - comingBill - dealFees;
}

bool Desk::RaiseCash(double amount) { return Withdraw(amount - FreeCash(), nullptr, 1); }

// RaiseCash(0) asks for just the shortfall, and succeeds at once when the free cash is not
// negative. Only if that fails may the companies drop to 30% of their working capital.
bool Desk::CoverBills() { return RaiseCash(0) || Withdraw(-FreeCash(), nullptr, kBareCapital); }

bool Desk::RaiseFunds(Company& company, double amount) {
  // Rounded up to whole transfer units: a gap of 2.1 units moves 3. A company that can pay and
  // still keep its working capital needs none.
  const int64_t units = UnitsFor(amount + WorkingCapital(company) - company.GetAllMoney(), kTransferUnit);
  if (units <= 0) return true;
  if (!Withdraw(static_cast<double>(units) * kTransferUnit - FreeCash(), &company, 1)) return false;
  Spend(kExtraSeconds);
  return Transfer(company, TransferWay::Into, units);
}

// The richest companies go first.
bool Desk::Withdraw(double amount, const Company* spared, double capitalKept) {
  if (amount <= 0) return true;
  std::vector<std::pair<int64_t, Company*>> sources;
  int64_t available = 0;
  for (const auto& company : play.myPLine->productLine) {
    const auto units =
        Trunc<int64_t>((company->GetAllMoney() - capitalKept * WorkingCapital(*company)) / kTransferUnit);
    if (units <= 0 || company.get() == spared) continue;
    sources.emplace_back(units, company.get());
    available += units;
  }
  if (sources.empty()) return false;

  const double netPerUnit = QuoteTransfer(*sources.front().second, TransferWay::Out, 1).net;
  int64_t missing = UnitsFor(amount, netPerUnit);
  // Checked before the first transfer, so a refusal leaves all money where it was.
  if (available < missing) return false;

  const int64_t roundSum = UnitsFor(kDaysOfIncomePerWithdrawal * habits.slowness * income, netPerUnit);
  std::ranges::stable_sort(sources, std::greater(), [](const auto& source) { return source.first; });
  for (const auto& [spare, company] : sources) {
    // With 5 units missing, a round sum of 12 and spares of 4 and 3, the first company gives 4 and
    // the second 3, not just the 1 still missing.
    const int64_t units = std::min(spare, std::max(missing, roundSum));
    Transfer(*company, TransferWay::Out, units);
    Spend(kErrandSeconds);
    if ((missing -= units) <= 0) break;
  }
  return true;
}

}  // namespace jiaye::Bot
