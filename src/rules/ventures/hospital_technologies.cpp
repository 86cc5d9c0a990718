/*
 * Runs the hospital's upgrades from payment to effect. AddUpdata checks the conditions, takes the
 * money and puts an entry into the record's list of running upgrades. RefreshTime, called at the
 * end of each nightly settlement, removes the finished ones and hands them to UpdataByID. That
 * raises the level, changes the father's figures in the shared record and raises the matching fee,
 * which HospitalBills reads from there. The chance of making a pill depends on all the levels and
 * is worked out again after each change.
 */
#include "rules/ventures/hospital_technologies.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/text.h"
#include "data/xml_data.h"
#include "rules/economy/player_packet.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"
#include "rules/ventures/hospital_bills.h"

namespace jiaye {

using StateData::HospitalSkill;
using StateData::UpdateSATDate;

namespace {

constexpr int kLevelsPerCharmStep = 5;

// At this level a technology gives half of its weight to the chance of making a pill.
constexpr float kHalfWeightLevel = 100;

// Read afresh on each call, because FirstLevels needs the table before there is an object that
// could keep it.
std::vector<TechnologySpec> ReadTechnologies() {
  namespace column = ConfigField::Hostech;
  std::vector<TechnologySpec> table;
  for (const Row& row : XmlData(ConfigName::Hostech)) {
    table.push_back({.id = row[column::id],
                     .name = row[column::name],
                     .desc = FillIn(row[column::desc], {row[column::value]}),
                     .price = row.Int(column::price),
                     .grow = row.Int(column::grow),
                     .days = row.Int(column::time),
                     .value = row.Int(column::value),
                     .medpct = row.Int(column::medpct)});
  }
  return table;
}

}  // namespace

std::vector<HospitalSkill> HospitalTechnologies::FirstLevels() {
  return TechnologyList::FirstLevels(ReadTechnologies());
}

HospitalTechnologies::HospitalTechnologies(PlayerInfo& play, StateData::HospitalData& data, const HospitalBills& bills)
    : play_(play),
      data_(data),
      bills_(bills),
      list_(ReadTechnologies(), data.SkillItem),
      charmStep_(DefaultValue(ConfigField::DefaultValue::hospital_meili).Int()) {
  for (const UpdateSATDate& upgrade : data.Update) {
    list_.CheckUpgrade(upgrade);
    // The lookup by id returns the first match only, so a second entry for the same technology
    // would stay hidden behind it.
    if (std::ranges::count(data.Update, upgrade.Id, &UpdateSATDate::Id) > 1) Fail("a hospital upgrade runs twice");
  }
  // The chance is not taken from the record, so it has to be derived from the loaded levels.
  CaculMakeRatio();
}

std::vector<HospitalSkill> HospitalTechnologies::Offered() const {
  // A copy, so that dropping pill making leaves the record alone.
  std::vector<HospitalSkill> offered = data_.SkillItem;
  std::erase_if(offered, [](const HospitalSkill& skill) { return skill.Id == kPillMaking; });
  return offered;
}

int HospitalTechnologies::CharmNeeded(std::string_view id) const {
  // The level being bought decides, in whole steps. From level 3 the division 4 / 5 gives 0 and no
  // charm is needed; from level 4 it gives 1, so one step is needed, and from level 9 two.
  return Saturate(int64_t{charmStep_} * ((GetDataById(id).Lv + 1) / kLevelsPerCharmStep));
}

// The pointer leads into the list of running upgrades and must not be kept across AddUpdata or
// RefreshTime, which add to and erase from it.
const UpdateSATDate* HospitalTechnologies::GetUpdateSATDate(std::string_view id) const {
  const auto upgrade = std::ranges::find(data_.Update, Text(id), &UpdateSATDate::Id);
  return upgrade == data_.Update.end() ? nullptr : &*upgrade;
}

std::optional<int> HospitalTechnologies::DaysLeft(std::string_view id) const {
  const UpdateSATDate* upgrade = GetUpdateSATDate(id);
  if (!upgrade) return std::nullopt;
  return UpgradeDaysLeft(*upgrade, play_.GameTime());
}

bool HospitalTechnologies::AddUpdata(std::string_view id) {
  // The first three tests refuse without a word. RequirePaid comes last because it speaks to the
  // player.
  if (!list_.Has(id) || id == kPillMaking || GetUpdateSATDate(id) || !bills_.RequirePaid()) return false;
  if (play_.GetCharm() < CharmNeeded(id)) {
    return play_.shell.Refuse("魅力值未达到要求\n(魅力值可以通过拍卖行和机器人大赛获得)");
  }
  // The price is taken at the present level, and nothing is paid or recorded until charm and cash
  // have both passed.
  const float price = GetDataById(id).Money;
  if (play_.GetAllUseMoney() < price) return play_.RefuseShortOfCash();
  play_.UseMoney(price);
  data_.Update.push_back(list_.BeginUpgrade(id, play_.GameTime()));
  return true;
}

Obituary HospitalTechnologies::ChooseObituary() const {
  const std::vector<HospitalSkill> offered = Offered();
  // Rounded down: levels 10, 20 and 31 average 20. Pill making does not count, and an average
  // equal to a limit earns the better ending.
  const int average = offered.empty() ? 0 : SumOfLevels(offered) / static_cast<int>(offered.size());
  if (average < Unit::GameOver2) return Obituary::Standstill;
  return average < Unit::GameOver1 ? Obituary::Progress : Obituary::Breakthrough;
}

void HospitalTechnologies::RefreshTime() {
  // The loop runs over a copy because finished upgrades are erased from the original on the way.
  // The copy also keeps the id alive for UpdataByID after its entry has gone.
  const std::vector<UpdateSATDate> running = data_.Update;
  for (const UpdateSATDate& upgrade : running) {
    if (UpgradeDaysLeft(upgrade, play_.GameTime()) > 0) continue;
    std::erase(data_.Update, upgrade);
    UpdataByID(upgrade.Id);
  }
}

void HospitalTechnologies::UpdataByID(std::string_view id) {
  list_.LevelUp(id);
  const int64_t value = Describe(id).value;
  if (id == kWard) {
    AddTo(data_.Hosdown, -value);
    // Counts one more rise, which makes the next ward day dearer. The other two fees follow the
    // same pattern.
    ++data_.DeMoney;
  } else if (id == kSurgery) {
    AddTo(data_.Hossurgery, value);
    ++data_.OpMoney;
  } else if (id == kMedicine) {
    AddTo(data_.HosMedcine, value);
    ++data_.MedMoney;
  } else if (id == kPillMaking) {
    TryToMakePill();
  }
  CaculMakeRatio();
}

void HospitalTechnologies::TryToMakePill() {
  // The chance is handed over in hundredths of a percent, so 7 percent becomes 700.
  const bool isMade = RandomTool::GetRandom(Saturate(int64_t{makeMedratio_} * 100));
  const std::string_view text =
      isMade ? ConfigId::Message::hospital_tachLifeSu : ConfigId::Message::hospital_tachLifeDef;
  play_.message->addMessage(play_.message->GetMessageBuyID(text), MessageType::Hospital);
  if (isMade) play_.collect->AddItem(Unit::hpMed, 1);
}

// The price of making a pill follows its chance, and not its own growth.
void HospitalTechnologies::CaculMakeRatio() {
  // Each level counts for more, but with shrinking gains. With a weight of 30, level 100 gives 100
  // / 200 * 30 = 15 and level 300 gives 22.5, and 30 itself is never exceeded. The sum is rounded
  // down to whole percents.
  float ratio = 0;
  for (const TechnologySpec& technology : list_.table()) {
    const auto level = static_cast<float>(GetDataById(technology.id).Lv);
    ratio += level / (level + kHalfWeightLevel) * static_cast<float>(technology.medpct);
  }
  makeMedratio_ = Trunc(std::floor(ratio));
  // The factor is at least 1, so a chance of 0 does not make the price 0.
  list_.Skill(kPillMaking).Money =
      static_cast<float>(int64_t{Describe(kPillMaking).price} * std::max(makeMedratio_, 1));
}

}  // namespace jiaye
