#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/owner.h"
#include "data/records/economy.h"
#include "rules/economy/catalog.h"
#include "rules/economy/player_packet.h"

namespace jiaye {

class Company;
class PlayerInfo;

constexpr std::string_view KindName(IndustryType kind) { return kind == IndustryType::Market ? "销售线" : "生产线"; }

// One line of a company, which makes or sells one product. A finished closing or a time-back destroys it, so from one
// frame to the next it is held as a Weak<Industry>. It runs in every logic step, so it finds its goods in the warehouse
// and its bonuses once, and again when its product or a research level changes. The warehouse, research and prices that
// it finds them in are replaced only together with the line.
class Industry : public Owner {
 public:
  static constexpr int kOpen = -1;
  static constexpr int kClosingDays = 3;

  virtual ~Industry() = default;

  const StateData::IndustryData& GetData() const { return data_; }
  bool IsMarket() const { return data_.IndutyType == IndustryType::Market; }
  const std::string& productId() const { return data_.Proudctid; }
  const ItemSpec& product() const { return *product_; }
  void SetProductId(std::string_view id);
  // The product in the warehouse.
  float Stock() const { return stock_.Num(); }

  int GetStaffNum() const { return data_.Staffs->Num; }
  // The difference comes from the company's idle staff or returns to it. No limit is tested here.
  virtual void SetStaffs(int num);
  // Recomputes the speed from the staff and the bonuses.
  void SetStaffsWorkNum();
  // Whole units per day.
  int GetStaffsMakeNum() const;

  // One logic step, which stands for the fraction `nowPlan` of a day.
  virtual void OnFarem(float nowPlan) = 0;
  void AettleAccounts();

  int RemainingDaysForClose() const { return data_.RemainingDaysForClose; }
  bool IsOpen() const { return RemainingDaysForClose() == kOpen; }
  // Asks first. Once the company has paid, the line stands still and is gone after kClosingDays settlements.
  void CloseIndustry(Action onComplete = {});
  // Cancels a closing. Nothing is refunded, and the line pays the base upkeep from then on.
  void Reopen();

  Company& com;
  bool iswork = true;     // The line worked in its last step.
  bool IsChange = false;  // Cleared whenever the line stands still. Its row sets it once it has shown why.

 protected:
  Industry(Company& company, StateData::IndustryData data);

  // Units per day of one worker, and the factor that the bonuses make of it.
  virtual float BaseSpeed() const = 0;
  virtual float SpeedFactor() const = 0;

  // What else a line finds anew for a new product.
  virtual void FindProduct() {}
  // True, once, after a research level has been completed or the product has changed.
  bool HaveBonusesChanged() const;

  void StandStill();

  PlayerInfo& player_;
  StateData::IndustryData data_;
  const ItemSpec* product_;
  PlayerPacket::Slot stock_;
  float speed_ = 0;  // Units per day.

 private:
  static constexpr int kUnseen = -1;

  mutable int levelsSeen_ = kUnseen;
};

// A line that turns materials from the warehouse and money from the funds into its product.
class ProductLine : public Industry {
 public:
  ProductLine(Company& company, StateData::IndustryData data);

  void SetStaffs(int num) override;
  void OnFarem(float nowPlan) override;

  const std::vector<MakeNeedItem>& needitem() const { return product_->recipe; }
  // The units that the funds can pay for.
  float MoneyCanMake() const;

 private:
  // An ingredient of the recipe, and its stock.
  struct Material {
    const MakeNeedItem* need;
    const ItemSpec* item;
    PlayerPacket::Slot stock;
  };

  float BaseSpeed() const override;
  float SpeedFactor() const override;
  void FindProduct() override;

  float CostFactor() const;
  int JudgeCanMakeNum(int wanted, bool buysAutomatically);
  bool BuyBatch(Material& material);
  void ProductNum(int units);

  std::vector<Material> materials_;
  mutable float costFactor_ = 0;
};

// A line that sells its product from the warehouse into the funds.
class Market : public Industry {
 public:
  Market(Company& company, StateData::IndustryData data);

  void OnFarem(float nowPlan) override;

 private:
  float BaseSpeed() const override;
  float SpeedFactor() const override;
  void FindProduct() override { price_ = nullptr; }

  float SellPrice();

  const StateData::ItemPrice* price_ = nullptr;  // Found at the first sale, which is when the product joins the market.
  float priceFactor_ = 0;
};

}  // namespace jiaye
