#include "bot/care.h"

#include <algorithm>
#include <limits>

#include "bot/desk.h"
#include "rules/player_info.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"

namespace jiaye::Bot {
namespace {

// Below this share of full health a surgery is due, even if some of its effect is wasted.
constexpr double kLowHealth = 0.6;

// Medicine is renewed at leisure below the first potency, and at any price below the second.
constexpr int kAmplePotency = 6;
constexpr int kScantPotency = 3;

// While a surgery lasts for so many days, the ward and the surgeons are left as they are.
constexpr double kRestfulDays = 24;

// The days of income that an upgrade may cost while a surgery lasts for just that long. It rises steeply from there.
constexpr double kDaysForComfort = 1;

constexpr double kRobotShareOfIncome = 0.35;
constexpr double kAnyPrice = std::numeric_limits<double>::infinity();

bool Upgrade(Desk& desk, std::string_view id, double priceLimit) {
  HospitalTechnologies& technologies = desk.play.hospital->technologies();
  const double price = technologies.GetDataById(id).Money;
  if (price > priceLimit || technologies.DaysLeft(id) || desk.play.GetCharm() < technologies.CharmNeeded(id)) {
    return false;
  }
  return desk.RaiseCash(price) && technologies.AddUpdata(id);
}

// Taking the five in turn keeps the prices lowest and the robot best for the race.
bool ResearchCheapest(Desk& desk, double dailyLimit) {
  RobotResearch& research = desk.play.robotManage->research();
  if (!desk.IsOpen(ConfigId::UnLock::robotTech) || research.GetNowUpdata()) return false;
  const auto rank = [&](const auto& skill) { return std::pair(research.IsAtLastLevel(skill.Id), skill.Money); };
  const StateData::HospitalSkill skill = std::ranges::min(research.Skills(), {}, rank);
  if (skill.Money > dailyLimit * research.Describe(skill.Id).days) return false;
  return desk.RaiseCash(skill.Money) && research.AddUpdata(skill.Id);
}

}  // namespace

bool TreatFather(Desk& desk) {
  using enum IllnessState;
  HospitalManage& hospital = *desk.play.hospital;
  if (!hospital.bills().isPay()) return false;
  if (hospital.State() == Worsened || hospital.State() == SurgeryFailed) {
    return hospital.hosMedcine() > 0 && hospital.UseMedcine();
  }
  const double dueAt = std::max<double>(hospital.MaxHp() - hospital.hosSurgery(), kLowHealth * hospital.MaxHp());
  return hospital.State() == Stable && hospital.hosSurgery() > 0 && hospital.hosHp() <= dueAt && hospital.UseOpeation();
}

bool ProvideForBills(Desk& desk) { return desk.FreeCash() < 0 && desk.CoverBills(); }

bool UpgradeHospital(Desk& desk) {
  const HospitalManage& hospital = *desk.play.hospital;
  if (!hospital.bills().isPay()) return false;
  if (hospital.hosMedcine() < kAmplePotency) {
    const double limit = hospital.hosMedcine() < kScantPotency ? kAnyPrice : kDaysForComfort * desk.income;
    if (Upgrade(desk, HospitalTechnologies::kMedicine, limit)) return true;
  }

  const double strain = kRestfulDays * hospital.hosDown() / std::max(hospital.hosSurgery(), 1);
  if (strain <= 1) return false;
  const double limit = kDaysForComfort * desk.income * strain * strain;
  return Upgrade(desk, HospitalTechnologies::kWard, limit) ||
         Upgrade(desk, HospitalTechnologies::kSurgery, limit / strain);
}

bool ResearchRobotInStep(Desk& desk) { return ResearchCheapest(desk, kRobotShareOfIncome * desk.income); }
bool ResearchRobot(Desk& desk) { return ResearchCheapest(desk, kAnyPrice); }

}  // namespace jiaye::Bot
