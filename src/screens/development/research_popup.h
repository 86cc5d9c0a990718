#pragma once

#include <string>
#include <string_view>

#include "framework/row_pool.h"
#include "screens/development/company_popup.h"

namespace jiaye {

struct Technology;

// The row of a technology whose prerequisites are met.
class SATInstanceItem : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void InitShow(const Technology& tech);
  void RefreshView() override;

 private:
  // An empty status leaves its place to the button.
  void ShowStatus(std::string_view status);
  void Start();

  std::string id_;
};

// A company's research, in two views: what can be researched, followed by what that leads to, and what is complete.
class ScienceAndTechnologyPanel : public CompanyPopup {
 public:
  using CompanyPopup::CompanyPopup;

  void Init() override;

  // The button for the completed view is the popup's own, so its holder opens the first.
  void InitShowScienceInfo(std::string_view kindid, bool isShowCompelet = false);

 private:
  // The completed view, which says so when nothing is complete.
  void InitShowPopup(std::string_view kindid);
  void Draw() override;
  void AddInstance(const Technology& tech);
  void AddLockedRow(const Technology& tech);

  ItemManage<SATInstanceItem> rows_{Child("Scroll View/Viewport/Content/SATItem")};
  ItemManage<> lockedRows_{Child("Scroll View/Viewport/Content/lockItem")};
  bool isShowCompelet_ = false;
};

}  // namespace jiaye
