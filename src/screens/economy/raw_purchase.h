#pragma once

#include <string>
#include <vector>

#include "framework/popup.h"
#include "framework/row_pool.h"
#include "framework/stepper.h"
#include "rules/economy/purchasing.h"

namespace jiaye {

// One material in the purchase popup: its price, the quantity chosen, and the batch in which a manager buys.
class BuyRawItem : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Init() override;
  void InitShowView(Company& company, const RawOrder& order);
  void RefreshView() override;

  RawOrder order() const;
  ButtonExtend& SmallStepButton() const { return ButtonAt("root/add1"); }

  // Takes the tutorial on from the small step button.
  Action OnGuide;

 private:
  int Limit() const;
  void SetTolta();
  void ContinueTutorial();
  void RefreshBatchMarks(const Company& company);

  Weak<Company> compay_;
  std::string id_;
  Stepper num_{
      Child("root"), [this] { return Limit(); }, [this] { SetTolta(); }, {"minus10", "minus1", "add1", "add10"}};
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

  // What the page that opened the purchase redraws after it.
  Action RefreshIndustryInfo;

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
