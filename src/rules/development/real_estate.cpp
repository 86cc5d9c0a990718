/*
 * Buys, sells and values the buildings that companies own, and keeps a short offer of buildings
 * for sale. Worth is the table price scaled by one shared index, so each draw of a new offer also
 * reprices the buildings already owned. A purchase marks the entry of the offer as sold and copies
 * it into the owned list; a sale erases that copy and pays its company. The daily step charges
 * upkeep first and then draws again if a week has passed. The tables have to be loaded before a
 * building can be checked, drawn or valued.
 */
#include "rules/development/real_estate.h"

#include <algorithm>
#include <iterator>

#include "core/numbers.h"
#include "rules/development/licences.h"
#include "rules/development/offers.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/economy/player_packet.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

using StateData::BuildData;

// The index is the percentage added to the table price, so a new game starts at twice that price.
constexpr int kFirstIndex = 100;

// Here a building is worth a tenth of its table price. Much lower, and buying one would pay the buyer.
constexpr int kLowestIndex = -90;

// An index of 20 gives 1.2, 0 gives the plain table price and -50 gives half of it.
float PriceFactor(int index) { return static_cast<float>(index) * 0.01f + 1; }

// Adds up a figure over the buildings of one company.
double SumOver(const std::vector<BuildData>& buildings, std::string_view com, const auto& figureOf) {
  // A double holds whole rooms and upkeep exactly and also takes the fractions of a worth. A
  // company without buildings gets 0.
  double sum = 0;
  for (const BuildData& build : buildings) {
    if (build.Com == com) sum += figureOf(build);
  }
  return sum;
}

}  // namespace

BulidManage::BulidManage(PlayerInfo& play) : BulidManage(play, {}) {
  // This draw moves the index as well, so both indexes are set afterwards. In the other order a
  // new game would start off its first index and show a price change that no one has lived
  // through.
  InitShowBuild();
  buildData_.TodayFee = buildData_.LastTodayFee = kFirstIndex;
}

BulidManage::BulidManage(PlayerInfo& play, StateData::BuildManageData data) : play_(play), buildData_(std::move(data)) {
  // The checks below look up house types and address lists, so these have to be filled first.
  LoadConfig();
  CheckOptionalDate(buildData_.Time);
  for (const BuildData& build : buildData_.BuyID) CheckBuilding(build);
  for (const BuildData& build : buildData_.ShowID) CheckBuilding(build);
  // A loaded index gets the same floor as a drawn one, which keeps every price factor at 0.1 or
  // more.
  buildData_.TodayFee = std::max(buildData_.TodayFee, kLowestIndex);
  buildData_.LastTodayFee = std::max(buildData_.LastTodayFee, kLowestIndex);
}

void BulidManage::LoadConfig() {
  namespace Value = ConfigField::DefaultValue;
  addressCity_ = DefaultValue(Value::address_city).List();
  addressRoad_ = DefaultValue(Value::address_road).List();
  addressMaxNum_ = DefaultValue(Value::address_maxnum).Int();
  indexStep_ = DefaultValue(Value::house_range).IntRange();
  houseFee_ = DefaultValue(Value::house_fee).Int();

  namespace Column = ConfigField::House;
  for (const Row& row : XmlData(ConfigName::House)) {
    // The values stand in the order of the members of HouseType: icon, room, price, maintenance.
    houses_.Set(row.Key(),
                {row[Column::icon], row.Int(Column::room), row.Int(Column::price), row.Int(Column::maintenance)});
  }
}

void BulidManage::CheckBuilding(const BuildData& build) const {
  // Called only for its failure on an unknown house type; the result is not needed.
  GetHouse(build);
  if (build.City < 0 || build.City >= std::ssize(addressCity_)) Fail("there is no city {}", build.City);
  if (build.Road < 0 || build.Road >= std::ssize(addressRoad_)) Fail("there is no road {}", build.Road);
}

// SellBuildData and Account use the owner of a building without testing for null, so a building
// whose company does not exist has to be stopped here.
void BulidManage::CheckCompanies() const {
  for (const BuildData& build : buildData_.BuyID) {
    if (!play_.myPLine->GetComById(build.Com)) Fail("the building at {} has no owner", GetAddressString(build));
  }
}

const HouseType& BulidManage::GetHouse(const BuildData& build) const {
  if (const HouseType* house = houses_.Find(build.Id)) return *house;
  Fail("there is no house \"{}\"", build.Id.c_str());
}

int BulidManage::GetMaintenanceById(std::string_view id) const {
  if (const HouseType* house = houses_.Find(id)) return house->maintenance;
  Fail("there is no house \"{}\"", id);
}

std::string BulidManage::GetAddressString(const BuildData& build) const {
  // City and Road are positions in the address lists, not names. A record that passed
  // CheckBuilding is within both.
  return fmt::format("{}{}{}号", addressCity_.at(build.City), addressRoad_.at(build.Road), build.HouseNum);
}

float BulidManage::GetValue(const BuildData& build) const {
  return static_cast<float>(GetHouse(build).price) * PriceFactor(buildData_.TodayFee);
}

// Only the index differs from GetValue, so the gap between the two is what the last draw changed.
// With a table price of 1000, a move from 20 to 30 takes the worth from 1200 to 1300.
float BulidManage::GetLastValue(const BuildData& build) const {
  return static_cast<float>(GetHouse(build).price) * PriceFactor(buildData_.LastTodayFee);
}

std::vector<BuildData> BulidManage::GetAllComBuild(std::string_view com) const {
  std::vector<BuildData> buildings = buildData_.BuyID;
  std::erase_if(buildings, [&](const BuildData& build) { return build.Com != com; });
  return buildings;
}

int BulidManage::GetComBuildNum(std::string_view com) const {
  return Trunc(SumOver(buildData_.BuyID, com, [](const BuildData&) { return 1; }));
}

int BulidManage::GetCanStaff(std::string_view com) const {
  return Trunc(SumOver(buildData_.BuyID, com, [&](const BuildData& build) { return GetHouse(build).room; }));
}

double BulidManage::GetMaintenanceWithCom(std::string_view com) const {
  return SumOver(buildData_.BuyID, com, [&](const BuildData& build) { return GetMaintenanceById(build.Id); });
}

double BulidManage::GetValueWithCom(std::string_view com) const {
  return SumOver(buildData_.BuyID, com, [&](const BuildData& build) { return GetValue(build); });
}

// A copy, since callers hand in an element of the list that this changes.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool BulidManage::BuyBuildData(BuildData build, std::string_view comid) {
  Company* company = play_.myPLine->GetComById(comid);
  if (!company) return false;
  // All refusals come before the first change, so a refused purchase leaves the money, the offer
  // and the owned list as they were.
  if (GetComBuildNum(comid) >= company->GetBuildMaxNum()) return play_.shell.Refuse("该公司分店已达上限，无法购买");
  const auto offer = std::ranges::find(buildData_.ShowID, build);
  if (offer == buildData_.ShowID.end() || offer->IsSell) return play_.shell.Refuse("该房已售出，不可购买");
  if (company->GetAllMoney() < GetValue(build)) return play_.shell.Refuse("公司资金不足无法购买");

  // The owner is written into the offer before it is copied, since the sums per company and the
  // daily upkeep find a building's company through this field.
  offer->Com = comid;
  offer->IsSell = true;
  buildData_.BuyID.push_back(*offer);
  company->UseMoney(GetValue(build));
  // Raised after the building is stored and paid for, so the count includes it. It covers the
  // buildings of all companies, not just the buyer's.
  OnJudgeBuildNum.Raise(static_cast<int>(buildData_.BuyID.size()));
  OnJudgeBuildRoomNum.Raise(GetHouse(build).room);
  return true;
}

// A copy, since callers hand in an element of the list that this changes.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool BulidManage::SellBuildData(BuildData build) {
  const auto owned = std::ranges::find(buildData_.BuyID, build);
  if (owned == buildData_.BuyID.end()) return false;
  buildData_.BuyID.erase(owned);
  // The company gets the present worth less the fee: a worth of 1000 at a fee of 5 percent brings
  // in 950. The offer is not touched, so a building sold back does not return to the market.
  play_.myPLine->GetComById(build.Com)->GetMoney(GetValue(build) * 0.01f * static_cast<float>(100 - houseFee_));
  return true;
}

bool BulidManage::CheckInvitation() const {
  return play_.GetCollectNum(Unit::refeshBuild) >= 1 || play_.shell.Refuse("商铺邀请函不足,可从拍卖行购得", "系统提示");
}

// The licence is only looked for, not used up. A company type without an entry in kBranchLicences
// is refused with the same message as one whose licence is missing.
bool BulidManage::CheckLicence(std::string_view com) const {
  const auto licence = std::ranges::find(kBranchLicences, com, &BranchLicence::company);
  if (licence != kBranchLicences.end() && play_.GetCollectNum(licence->item) > 0) return true;
  return play_.shell.Refuse("尚未获得该公司分店许可证,可从拍卖行购得", "系统提示");
}

void BulidManage::InitShowBuild() {
  // Has to come before the index moves, or GetLastValue would equal GetValue.
  buildData_.LastTodayFee = buildData_.TodayFee;
  // Added in 64 bits, so that a large index plus its step cannot overflow before it is cut back to
  // the range of an int and then to the floor.
  buildData_.TodayFee = std::max(Saturate(int64_t{buildData_.TodayFee} + indexStep_.Draw()), kLowestIndex);
  buildData_.ShowID.clear();
  // Without house types there is no position to draw, and the offer stays empty.
  if (houses_.empty()) return;
  for (int place = 0; place < Offers::kPerDraw; ++place) {
    // Each place is drawn on its own, so one house type can fill several of them.
    buildData_.ShowID.push_back(InitBuild(std::next(houses_.begin(), Offers::DrawIndex(houses_))->first));
  }
}

BuildData BulidManage::InitBuild(std::string_view id) const {
  // The remaining fields keep their defaults until BuyBuildData fills in the owner and the sold
  // mark.
  return {.Id = id,
          .City = Offers::DrawIndex(addressCity_),
          .Road = Offers::DrawIndex(addressRoad_),
          .HouseNum = RandomTool::GetRandom(1, addressMaxNum_)};
}

// Time is left alone, so a paid draw does not put off the weekly one. The index moves here too,
// and with it the worth of all owned buildings.
bool BulidManage::RefeshBuild() {
  if (!CheckInvitation()) return false;
  play_.collect->UseItem(Unit::refeshBuild, 1);
  InitShowBuild();
  play_.shell.Notice("系统提示", "刷新成功");
  return true;
}

void BulidManage::Account() {
  for (const BuildData& build : buildData_.BuyID) {
    play_.myPLine->GetComById(build.Com)->UseMoney(GetMaintenanceById(build.Id));
  }
  // With no draw recorded yet, one is due at once. After a draw on day 3 the next comes on day 10.
  if (!Offers::IsDrawDue(buildData_.Time, play_.GameTime())) return;
  play_.message->addMessage("新的楼盘开售了", MessageType::House, ConfigId::Message::build);
  buildData_.Time = ToolExent::toSaveTime(play_.GameTime());
  InitShowBuild();
}

}  // namespace jiaye
