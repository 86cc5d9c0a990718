#pragma once

#include <string>
#include <vector>

#include "framework/popup.h"
#include "framework/row_pool.h"
#include "rules/economy/purchasing.h"

namespace jiaye {

// One material in the purchase popup: its price, the quantity chosen, and the batch in which a manager buys.
class BuyRawItem : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Init() override;
  void InitShowView(Company& company, RawOrder order);
  void RefreshView() override;

  const RawOrder& order() const { return order_; }
  ButtonExtend& SmallStepButton() const { return ButtonAt("root/add1"); }

  // Takes the tutorial on from the small step button.
  Action OnGuide;

 private:
  void SetNum(int dalte);
  void SetShareOfLimit(float share);
  void ContinueTutorial();
  void RefreshBatchMarks(const Company& company);

  Weak<Company> compay_;
  RawOrder order_;
  HoldToRepeat steps_;
  Slider& slider_ = Child("root/Scrollbar").As<Slider>();
};

// The popup in which a company buys all its raw materials in one go. While it is open it follows the day's prices and
// the company's funds by itself, and it closes when a time-back replaces the company.
class BuyRawPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void InitView(Company& company);
  void RefreshView() override;
  void Update() override { RefreshView(); }

 private:
  std::vector<RawOrder> Orders() const;
  void BuildRows(Company& company, const std::vector<RawOrder>& chosen);
  void RefreshSummary(const Company& company);
  void Buy();
  void StartTutorial();

  Weak<Company> company_;
  size_t nowcount_ = 0;  // The length of the company's list of goods when the rows were built.
  ItemManage<BuyRawItem> itemList_{Child("Scroll View/Viewport/Content/BuyRawItem")};
};

}  // namespace jiaye
