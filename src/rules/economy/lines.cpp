/*
 * Runs a company's production and sales lines step by step. SetStaffsWorkNum computes the speed
 * from staff, product and bonuses, and OnFarem turns it into progress kept in Lastplan, from which
 * whole units are taken as they fall due. A production line checks and buys materials, then spends
 * stock and funds; a market spends stock and books the income. AettleAccounts recomputes the
 * speed, which is how a line picks up new speed bonuses while its staff and product stay the same.
 */
#include "rules/economy/lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numbers.h"
#include "rules/development/research.h"
#include "rules/economy/company.h"
#include "rules/economy/item_prices.h"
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

// The product and the slot are looked up from data_, as the argument has been moved from; this
// relies on data_ being declared before them.
Industry::Industry(Company& company, StateData::IndustryData data)
    : com(company),
      player_(company.play),
      data_(std::move(data)),
      product_(&player_.catalog->Item(data_.Proudctid)),
      stock_(*player_.packet, product_->id) {
  CheckRecord(data_, com);
  data_.Staffs->Wages = IsMarket() ? com.type.sellWages : com.type.makeWages;
}

void Industry::SetProductId(std::string_view id) {
  product_ = &player_.catalog->Item(id);
  data_.Proudctid = product_->id;
  stock_ = PlayerPacket::Slot(*player_.packet, product_->id);
  // Makes the next HaveBonusesChanged return true, so that the cached factor is not carried over
  // to the new product. The speed comes last because it reads product_.
  levelsSeen_ = kUnseen;
  FindProduct();
  SetStaffsWorkNum();
}

bool Industry::HaveBonusesChanged() const {
  const int levels = player_.SatManage->LevelsCompleted();
  return std::exchange(levelsSeen_, levels) != levels;
}

void Industry::SetStaffs(int num) {
  // Runs before Num is overwritten, since GetStaffNum still has to give the old count. With 5 idle
  // and 3 on the line, asking for 6 leaves 2 idle. The sum is done in 64 bits so that it cannot
  // overflow.
  com.SetStaffs(Saturate(int64_t{com.staffs().Num} + GetStaffNum() - num));
  data_.Staffs->Num = num;
  SetStaffsWorkNum();
}

void Industry::SetStaffsWorkNum() {
  const int staff = GetStaffNum();
  // With a base of 10, a factor of 1 and an effect of 0.1, three workers give 10 * (1 + 0.2) = 12.
  // Without staff this term would be negative, so 0 is handled apart.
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
    // Tested when the answer comes, as the line or the funds may have changed since the question.
    // IsOpen stands first so that a line already closing is not charged again.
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
  FindProduct();
  SetStaffsWorkNum();
}

void ProductLine::FindProduct() {
  materials_.clear();
  for (const MakeNeedItem& need : needitem()) {
    materials_.push_back({&need, &player_.catalog->Item(need.Id), PlayerPacket::Slot(*player_.packet, need.Id)});
  }
}

// A raw material has no recipe, and would otherwise be made out of nothing.
float ProductLine::BaseSpeed() const { return needitem().empty() ? 0 : product_->makeSpeed; }

float ProductLine::SpeedFactor() const { return player_.GetMakeSpeedAddition(productId(), com.typeid_()); }

float ProductLine::CostFactor() const {
  // HaveBonusesChanged reports a change once, so a second caller would take it away from this one.
  // The floor of 0 keeps production from earning money.
  if (HaveBonusesChanged()) costFactor_ = std::max(player_.GetMakeCostAddition(productId(), com.typeid_()), 0.0f);
  return costFactor_;
}

void ProductLine::SetStaffs(int num) {
  const auto base = static_cast<float>(com.type.lineMaintenance);
  // Four workers on a base of 1000 cost 3 * 0.03 * 1000 + 1000 = 1090; none or one cost just the
  // base.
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
    // Takes off the units that were due, not those made: progress of 3.7 with material for 2 makes
    // 2 and keeps 0.7.
    data_.Lastplan -= std::floor(progress);
  }
}

int ProductLine::JudgeCanMakeNum(int wanted, bool buysAutomatically) {
  int units = wanted;
  for (Material& material : materials_) {
    const auto unitsInStock = [&] { return Trunc(material.stock.Num() / static_cast<float>(material.need->Num)); };
    int covered = unitsInStock();
    if (covered < wanted && buysAutomatically && material.item->buyPrice) {
      // A batch that the funds cannot pay halts the whole step, even if the stock would cover some
      // of the units.
      if (!BuyBatch(material)) return 0;
      covered = unitsInStock();
    }
    units = std::min(units, covered);
  }
  // Asked after the loop, because the batches bought there have already lowered the funds.
  return std::min(units, Trunc(MoneyCanMake()));
}

bool ProductLine::BuyBatch(Material& material) {
  const float batch = std::min(static_cast<float>(com.manager().AutoProcurementNum), com.FreeCapacity());
  const float cost = batch * player_.GetItemBuyPrice(material.item->id, com.typeid_());
  if (com.GetAllMoney() < cost) return false;
  material.stock.Add(batch, com.typeid_());
  com.Book(-cost);
  return true;
}

float ProductLine::MoneyCanMake() const {
  if (product_->makeCost <= 0) return kUnlimited;
  if (com.GetAllMoney() <= 0) return 0;
  const float unitCost = product_->makeCost * CostFactor();
  // A bonus can bring the unit cost to 0, which must not be divided by. A cost of 50 with a factor
  // of 0.8 and funds of 1000 allows 25 units.
  return unitCost > 0 ? static_cast<float>(com.GetAllMoney()) / unitCost : kUnlimited;
}

void ProductLine::ProductNum(int units) {
  const auto made = static_cast<float>(units);
  for (Material& material : materials_) {
    // Beyond what single precision counts exactly, the product can round to a hair more than the stock.
    const float use = std::min(static_cast<float>(material.need->Num) * made, material.stock.Num());
    material.stock.Use(use);
  }
  com.Book(-(product_->makeCost * made * CostFactor()));
  stock_.Add(made, com.typeid_());
}

Market::Market(Company& company, StateData::IndustryData data) : Industry(company, std::move(data)) {
  SetStaffsWorkNum();
}

// What has no selling price would be sold at a loss of 1 a piece.
float Market::BaseSpeed() const { return product_->sellPrice ? product_->sellSpeed : 0; }

float Market::SpeedFactor() const { return player_.GetMarketSellSpeedAddition(productId(), com.typeid_()); }

void Market::OnFarem(float nowPlan) {
  if (!IsOpen() || speed_ <= 0) return;
  const float stock = Stock();
  if (stock <= 0) return;

  data_.Lastplan += speed_ * nowPlan;
  if (data_.Lastplan <= 1) return;
  // With 3.4 due and 2 in stock, 2 are sold and 0.4 is kept; the third is not made up later.
  const float due = std::floor(data_.Lastplan);
  const float sold = std::min(due, stock);
  stock_.Use(sold);
  com.Book(SellPrice() * sold);
  data_.Lastplan -= due;
  iswork = true;
}

// As PlayerInfo::GetItemSellPrice.
float Market::SellPrice() {
  if (!price_) price_ = &player_.itemPrices->GetItem(productId());
  if (HaveBonusesChanged()) priceFactor_ = player_.GetMarketSellPriceAddition(productId(), com.typeid_());
  return price_->SellPrice * priceFactor_;
}

}  // namespace jiaye
