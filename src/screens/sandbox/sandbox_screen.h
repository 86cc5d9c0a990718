#pragma once

#include "screens/sandbox/sandbox_views.h"

namespace jiaye {

class StockDemoPanel;

// The sandbox's one screen. It runs the sandbox's clock, and shows in turn the index with the controls, the stock
// list, one stock, or the stocks that can still be listed.
class DemoInvestPanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  // Starts the sandbox, on a fresh market.
  static void Load();

  void Init() override;
  void FixedUpdate() override { market_.OnDayAccout(); }
  void RefreshView() override;

 private:
  enum class View { Buttons, List, Detail, Listing, DateDialog };

  void Show(View view);
  void GoBack();
  void SetSpeed(int speed);
  void BindWidening(std::string_view button, std::string_view field, float& widening);

  StockListDemoClass& market_ = StockListDemoClass::getMe();
  PriceChart linePanel_{Child("Buttons/BtnStock/chart")};
  Demopanel& stockpanel_ = Attach<Demopanel>(Child("StockPanel"));
  DemoInfoPanel& infopanel_ = Attach<DemoInfoPanel>(Child("StockInfoPanel"));
  ListingView& stockUnluck_ = Attach<ListingView>(Child("StockUnluck"));
  OnDemand<StockDemoPanel> stockDemoPanel_ = AsPopup();

  View view_ = View::Buttons;
  int speed_ = 1;
  float dapancontent_ = ChartScale::kUsualWidening;  // The widening of the index chart.
};

}  // namespace jiaye
