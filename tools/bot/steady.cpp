#include "bot/steady.h"

#include <algorithm>

#include "bot/care.h"
#include "bot/growth.h"
#include "bot/workshop.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"

namespace jiaye::Bot {
namespace {

// The newest company earns the most, so it is seen to first.
bool ForAnyCompany(Desk& desk, bool errand(Desk&, Company&)) {
  const auto& companies = desk.play.myPLine->productLine;
  return std::any_of(companies.rbegin(), companies.rend(), [&](const auto& company) { return errand(desk, *company); });
}

}  // namespace

void Steady::Act(PlayerInfo& play) {
  if (!bidder_.IsBidding() && --busySeconds_ > 0) return;
  Desk desk(play, habits_);
  if (bidder_.IsBidding()) return bidder_.BidForOneSecond(desk);

  // Looking round and finding nothing to do takes as long as an errand.
  RunErrand(desk);
  busySeconds_ = (Desk::kErrandSeconds + desk.seconds()) * habits_.slowness;
}

bool Steady::RunErrand(Desk& desk) {
  if (TreatFather(desk) || ProvideForBills(desk) || UpgradeHospital(desk)) return true;
  if (habits_.charm && EnterRace(desk)) return true;
  if (ResearchRobotInStep(desk)) return true;
  for (const auto errand : {TopUpFunds, SwitchToBestProduct, BuyMaterials, StaffLines}) {
    if (ForAnyCompany(desk, errand)) return true;
  }
  if (habits_.auctions && (UseCards(desk) || bidder_.Attend(desk))) return true;
  const std::optional<Investment> investment = ChooseInvestment(desk);
  return investment ? Invest(desk, *investment) : ResearchRobot(desk);
}

}  // namespace jiaye::Bot
