/*
 * Decides what the bot spends on the robot race, on stored cards and at auctions. EnterRace and
 * UseCards finish within one call, while an auction spans many: Attend fixes a limit for each lot,
 * raises the money and opens the sale, and BidForOneSecond then advances it second by second. The
 * limits and the sale are the state they share, so BidForOneSecond needs a sale that Attend has
 * opened. It drops the sale once no lot worth bidding for remains.
 */
#include "bot/collecting.h"

#include <algorithm>
#include <numeric>

#include "bot/books.h"
#include "bot/desk.h"
#include "rules/development/licences.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "rules/ventures/auction.h"
#include "rules/ventures/auction_calendar.h"
#include "rules/ventures/auction_sale.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"
#include "rules/ventures/storeroom.h"

namespace jiaye::Bot {
namespace {

// No manager, partner or doctor asks for more.
constexpr int kEnoughCharm = 2000;
constexpr int kPillsKept = 2;

// What a lot may cost, in days of income.
constexpr double kDaysPerCharm = 0.15;
constexpr double kDaysForCollectible = 2.5;
constexpr double kDaysForPill = 2;
constexpr double kDaysForLicence = 4;  // Of the company that it is for.

// Charm is worth so many times as much while the father's medicine waits for it.
constexpr double kUrgency = 3;

// The rivals seldom let a lot go for less than the first multiple of its start price, or bid beyond the second.
constexpr double kCheapestHammer = 1.3;
constexpr double kDearestHammer = 1.9;

// Gives null for an item that is no branch licence, for a company that the lookup does not find,
// and for one with rooms enough.
Company* CompanyShortOfRooms(const PlayerInfo& play, std::string_view licenceId) {
  const auto licence = std::ranges::find(kBranchLicences, licenceId, &BranchLicence::item);
  Company* company = licence == kBranchLicences.end() ? nullptr : play.myPLine->GetComById(licence->company);
  return company && MissingRooms(*company) > 0 ? company : nullptr;
}

bool IsCharmShortForMedicine(const PlayerInfo& play) {
  return play.GetCharm() < play.hospital->technologies().CharmNeeded(HospitalTechnologies::kMedicine);
}

// Without the charm habit the goal is the highest charm that any offered hospital technology
// needs, or 0 when none is offered.
int CharmWanted(const Desk& desk) {
  if (desk.habits.charm) return kEnoughCharm;
  const HospitalTechnologies& technologies = desk.play.hospital->technologies();
  int needed = 0;
  for (const auto& skill : technologies.Offered()) needed = std::max(needed, technologies.CharmNeeded(skill.Id));
  return needed;
}

double Worth(const Desk& desk, const Collectible& item) {
  if (item.id == Unit::hpMed || item.id == Unit::littleHpMep) {
    return desk.play.GetCollectNum(item.id) < kPillsKept ? kDaysForPill * desk.income : 0;
  }
  // A licence whose company lacks no rooms falls through and is valued by its charm, like any
  // other item.
  if (const Company* company = CompanyShortOfRooms(desk.play, item.id)) {
    return desk.habits.branches ? kDaysForLicence * GrossProfit(*company) : 0;
  }
  if (desk.play.GetCharm() >= CharmWanted(desk)) return 0;
  // 10 charm are worth 1.5 days of income and 20 are capped at 2.5. The urgency applies after the
  // cap, so it can reach 7.5.
  const double days = std::min(kDaysPerCharm * item.addcharm, kDaysForCollectible);
  return days * desk.income * (IsCharmShortForMedicine(desk.play) ? kUrgency : 1);
}

}  // namespace

bool EnterRace(Desk& desk) {
  RobotManager& race = *desk.play.robotManage;
  if (race.RaceData().PhaseNum == 0 || race.nowSkip() != RaceStep::Registration || race.HasEntered()) return false;
  const Robots::Robot* third = race.OnPodium(Robots::kPodium - 1);
  if (!third) return false;
  race.CaculeRobotGraid(race.GetplayerData());
  if (race.GetplayerData().Grade < third->Grade) return false;

  const auto profit = [](const auto& company) { return GrossProfit(*company); };
  const Company& best = **std::ranges::max_element(desk.play.myPLine->productLine, {}, profit);
  return desk.RaiseCash(race.applyMoney()) && race.Enter(best.typeid_());
}

bool UseCards(Desk& desk) {
  for (const Storeroom::Entry& entry : Storeroom::List(desk.play)) {
    const bool isWanted = entry.id == Unit::angelmoney || CompanyShortOfRooms(desk.play, entry.id);
    if (isWanted && Storeroom::Use(desk.play, entry.id)) return true;
  }
  return false;
}

Bidder::Bidder() = default;
Bidder::~Bidder() = default;

bool Bidder::Attend(Desk& desk) {
  const Auction& house = *desk.play.auction;
  if (!desk.IsOpen(ConfigId::UnLock::auction) || !AuctionCalendar::IsOpen(desk.play.GameTime()) || house.WasHeld()) {
    return false;
  }
  limits_.clear();
  for (const StateData::AuctionitemData& lot : house.Data().Items) {
    const double worth = Worth(desk, house.GetItem(lot.Id));
    const double start = house.StartPrice(lot);
    // With a start price of 1000, a worth of 1200 gives 0, as 1300 is the least expected price,
    // and a worth of 2000 gives 1900. Unwanted lots get an entry too, so that the limits keep the
    // index of the lots.
    limits_.push_back(worth < kCheapestHammer * start ? 0 : std::min(worth, kDearestHammer * start));
  }
  // Enough to win every wanted lot at its limit. A sum of 0 means that none is wanted.
  const double budget = std::reduce(limits_.begin(), limits_.end());
  if (budget == 0 || !desk.RaiseCash(budget)) return false;

  sale_ = std::make_unique<AuctionSale>(desk.play);
  return sale_->Enter() == AuctionSale::Door::Open && sale_->Start();
}

void Bidder::BidForOneSecond(Desk& desk) {
  sale_->EndIfClosed();
  sale_->Advance(1);
  const StateData::AuctionitemData* lot = sale_->CurrentLot();
  const auto isWanted = [](double limit) { return limit > 0; };
  // Looks at the current lot and those after it, and leaves as soon as none has a limit.
  if (!lot || std::none_of(limits_.begin() + sale_->LotIndex(), limits_.end(), isWanted)) return sale_.reset();

  // Acts only while a rival leads, so the bot does not raise its own bid.
  if (StateOf(*lot) != LotState::RivalLeads) return;
  if (sale_->NextPrice() <= std::min(limits_[sale_->LotIndex()], desk.play.flowMoney())) {
    sale_->AddAuction();
  } else {
    sale_->PassAuction();
  }
}

}  // namespace jiaye::Bot
