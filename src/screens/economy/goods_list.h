#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween.h"
#include "framework/row_pool.h"

namespace jiaye {

class Company;

// The order of the goods list. The materials go to the top as they come. The first product takes the second place, and
// later ones follow further down.
std::vector<std::string> InListOrder(std::span<const std::string> goods,
                                     const std::function<bool(std::string_view)>& isMaterial);

// One material or product on the company page: its stock, the day's price, and the company's discount on it.
class RawItem : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void InitMakeNeed(const std::string& id, const Company& company);

 private:
  std::string itemID_;
};

// The warehouse section of the company page: how full it is, and a list of the company's goods that folds away.
class GoodsList : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Open(const Company& company);
  void Refresh(const Company& company);
  void ToggleFold(Company& company);

 private:
  void RefreshRawList(const Company& company);
  void RefreshCapacity(const Company& company);

  std::vector<std::string> rawList_;  // In the order of the rows.
  ItemManage<RawItem> rawItems_{Child("RawContent/RawItem")};
  Tween folding_;
};

}  // namespace jiaye
