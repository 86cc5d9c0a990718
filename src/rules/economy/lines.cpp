#include "rules/economy/lines.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "rules/economy/company.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

// Each worker after the first adds this share of the base upkeep to a production line.
constexpr float kUpkeepPerWorker = 0.03f;

// More units than any line can make in one step.
constexpr float kUnlimited = 2147483648.0f;

void CheckRecord(const StateData::IndustryData& data, const Company& company) {
  CheckDate(data.StartTime);
  const bool isSound = data.Typeid == company.typeid_() && data.Staffs->Num >= 0 && data.Lastplan >= 0 &&
                       AreModest(data.Staffs->Num, data.Lastplan) && IsAmount(data.Maintenance) &&
                       data.RemainingDaysForClose >= Industry::kOpen &&
                       data.RemainingDaysForClose <= Industry::kClosingDays;
  if (!isSound) Fail("a line of company {} makes no sense", company.typeid_());
}

}  // namespace

Industry::Industry(Company& company, StateData::IndustryData data)
    : com(company), player_(company.play), data_(std::move(data)), product_(&player_.catalog->Item(data_.Proudctid)) {
  CheckRecord(data_, com);
  data_.Staffs->Wages = IsMarket() ? com.type.sellWages : com.type.makeWages;
}

void Industry::SetProductId(std::string_view id) {
  product_ = &player_.catalog->Item(id);
  data_.Proudctid = product_->id;
  SetStaffsWorkNum();
}

void Industry::SetStaffs(int num) {
  com.SetStaffs(Saturate(int64_t{com.staffs().Num} + GetStaffNum() - num));
  data_.Staffs->Num = num;
  SetStaffsWorkNum();
}

void Industry::SetStaffsWorkNum() {
  const int staff = GetStaffNum();
  const float teamwork = com.type.effectForAddOneStaff * static_cast<float>(staff - 1);
  speed_ = staff == 0 ? 0 : BaseSpeed() * (SpeedFactor() + teamwork);
}

int Industry::GetStaffsMakeNum() const { return Trunc(speed_); }

void Industry::StandStill() {
  iswork = false;
  IsChange = false;
}

void Industry::AettleAccounts() {
  if (data_.RemainingDaysForClose > 0) --data_.RemainingDaysForClose;
  if (data_.Lastplan >= 1) data_.Lastplan -= 1;
  SetStaffsWorkNum();
}

void Industry::CloseIndustry(Action onComplete) {
  const int cost = com.type.costForShutLine;
  const auto close = [this, cost, onComplete = std::move(onComplete)] {
    if (!IsOpen() || !com.Pay(cost)) return;
    data_.RemainingDaysForClose = kClosingDays;
    if (onComplete) onComplete();
  };
  player_.shell.Ask("提示", fmt::format("是否消耗公司资金 {} 关闭{}", cost, KindName(data_.IndutyType)), Bind(close));
}

void Industry::Reopen() {
  if (IsOpen()) return;
  data_.RemainingDaysForClose = kOpen;
  data_.Maintenance = com.type.lineMaintenance;
}

ProductLine::ProductLine(Company& company, StateData::IndustryData data) : Industry(company, std::move(data)) {
  SetStaffsWorkNum();
}

// A raw material has no recipe, and would otherwise be made out of nothing.
float ProductLine::BaseSpeed() const { return needitem().empty() ? 0 : product_->makeSpeed; }

float ProductLine::SpeedFactor() const { return player_.GetMakeSpeedAddition(productId(), com.typeid_()); }

float ProductLine::CostFactor() const {
  return std::max(player_.GetMakeCostAddition(productId(), com.typeid_()), 0.0f);
}

void ProductLine::SetStaffs(int num) {
  const auto base = static_cast<float>(com.type.lineMaintenance);
  data_.Maintenance = static_cast<float>(std::max(num - 1, 0)) * kUpkeepPerWorker * base + base;
  Industry::SetStaffs(num);
}

void ProductLine::OnFarem(float nowPlan) {
  if (com.IsWarehouseFull()) return StandStill();
  if (!IsOpen()) return;
  if (speed_ <= 0) {
    data_.Lastplan = 0;
    return StandStill();
  }

  // Even between two units the line only moves on while it could make one.
  const float progress = speed_ * nowPlan + data_.Lastplan;
  const int units = JudgeCanMakeNum(std::max(Trunc(progress), 1), player_.setting.IsAuto || com.HasManager());
  if (units <= 0) return StandStill();

  iswork = true;
  data_.Lastplan = progress;
  if (progress > 1) {
    ProductNum(units);
    data_.Lastplan -= std::floor(progress);
  }
}

int ProductLine::JudgeCanMakeNum(int wanted, bool buysAutomatically) {
  int units = wanted;
  for (const MakeNeedItem& need : needitem()) {
    const auto unitsInStock = [&] { return Trunc(player_.packet->getNum(need.Id) / static_cast<float>(need.Num)); };
    int covered = unitsInStock();
    if (covered < wanted && buysAutomatically && player_.catalog->Item(need.Id).buyPrice) {
      if (!BuyBatch(need.Id)) return 0;
      covered = unitsInStock();
    }
    units = std::min(units, covered);
  }
  return std::min(units, Trunc(MoneyCanMake()));
}

bool ProductLine::BuyBatch(std::string_view material) {
  const float batch = std::min(static_cast<float>(com.manager().AutoProcurementNum), com.FreeCapacity());
  const float cost = batch * player_.GetItemBuyPrice(material, com.typeid_());
  if (com.GetAllMoney() < cost) return false;
  player_.packet->AddItem(material, batch, com.typeid_());
  com.Book(-cost);
  return true;
}

float ProductLine::MoneyCanMake() const {
  if (product_->makeCost <= 0) return kUnlimited;
  if (com.GetAllMoney() <= 0) return 0;
  const float unitCost = product_->makeCost * CostFactor();
  return unitCost > 0 ? static_cast<float>(com.GetAllMoney()) / unitCost : kUnlimited;
}

void ProductLine::ProductNum(int units) {
  const auto made = static_cast<float>(units);
  for (const MakeNeedItem& need : needitem()) {
    // Beyond what single precision counts exactly, the product can round to a hair more than the stock.
    const float use = std::min(static_cast<float>(need.Num) * made, player_.packet->getNum(need.Id));
    player_.packet->UseItem(need.Id, use);
  }
  com.Book(-(product_->makeCost * made * CostFactor()));
  player_.packet->AddItem(productId(), made, com.typeid_());
}

Market::Market(Company& company, StateData::IndustryData data) : Industry(company, std::move(data)) {
  SetStaffsWorkNum();
}

// What has no selling price would be sold at a loss of 1 a piece.
float Market::BaseSpeed() const { return product_->sellPrice ? product_->sellSpeed : 0; }

float Market::SpeedFactor() const { return player_.GetMarketSellSpeedAddition(productId(), com.typeid_()); }

void Market::OnFarem(float nowPlan) {
  if (!IsOpen() || speed_ <= 0) return;
  const float stock = player_.packet->getNum(productId());
  if (stock <= 0) return;

  data_.Lastplan += speed_ * nowPlan;
  if (data_.Lastplan <= 1) return;
  const float due = std::floor(data_.Lastplan);
  const float sold = std::min(due, stock);
  player_.packet->UseItem(productId(), sold);
  com.Book(player_.GetItemSellPrice(productId(), com.typeid_()) * sold);
  data_.Lastplan -= due;
  iswork = true;
}

}  // namespace jiaye
