/*
 * Runs the sandbox screen from a single value, view_. Buttons, a click on a stock, the listing's
 * OnDone and the closing of the date dialog all end in Show, which switches the panels and
 * refreshes. FixedUpdate drives the market, and the market's OnChanged comes back to RefreshView,
 * which redraws the date and whatever the open view needs.
 */
#include "screens/sandbox/sandbox_screen.h"

#include <algorithm>

#include "core/number_text.h"
#include "data/bundles.h"
#include "engine/stage.h"
#include "screens/sandbox/date_dialog.h"
#include "screens/stock/quotes.h"

namespace jiaye {
namespace {

constexpr int kTopSpeed = 10;

// OnDayAccout runs once per stage step and is told no elapsed time, so both sides must agree on
// the step's length.
static_assert(StockListDemoClass::kFixedStep == Stage::kFixedStep);

}  // namespace

void DemoInvestPanel::Load() {
  LoadSandboxTables();
  // The panel binds market_ through getMe() while it is constructed, so the old market must go
  // before the scene loads.
  StockListDemoClass::Discard();
  Stage::LoadScene("Sandbox", [](SceneObject& scene) {
    LoadResourceByPath<DemoInvestPanel>(ResourcePath::UIPath, scene).ShowView();
  });
}

void DemoInvestPanel::Init() {
  OnClick("Bottom/Btnjia", [this] { SetSpeed(speed_ + 1); });
  OnClick("Bottom/Btnjian", [this] { SetSpeed(speed_ - 1); });
  OnClick("Bottom/Btnfuyuan", [this] { SetSpeed(1); });
  OnClick("Bottom/Back", [this] { GoBack(); });
  OnClick("StockInfoPanel/back", [this] { GoBack(); });

  BindWidening("Buttons/Btndapan", "Buttons/dapan", dapancontent_);
  BindWidening("Buttons/BtnXiangqing", "Buttons/stock", infopanel_.content);
  OnClick("Buttons/BtnStock", [this] { Show(View::List); });
  OnClick("Buttons/Btnunluck", [this] { Show(View::Listing); });
  OnClick("Buttons/BtnSetTime", [this] { Show(View::DateDialog); });

  stockpanel_.listPanel.OnStockClicked.Subscribe(*this, [this](const std::string& id) {
    // Set before Show, because Show refreshes the detail at once and that looks the stock up by
    // this id.
    infopanel_.stockId = id;
    Show(View::Detail);
  });
  stockUnluck_.OnDone.Subscribe(*this, [this] { Show(View::Buttons); });
  stockDemoPanel_->OnHideViewCallback(Bind([this] { Show(View::Buttons); }));
  market_.OnChanged.Subscribe(*this, [this] { RefreshView(); });
  Show(View::Buttons);
}

void DemoInvestPanel::Show(View view) {
  view_ = view;
  ShowChild("Buttons", view == View::Buttons);
  stockpanel_.SetActive(view == View::List);
  infopanel_.SetActive(view == View::Detail);
  view == View::Listing ? stockUnluck_.ShowUnluckView() : stockUnluck_.HideView();
  if (view == View::DateDialog) stockDemoPanel_->InitShow();
  // The listing and the date dialog have their own ways out, and Buttons has nowhere to go back
  // to.
  ButtonAt("Bottom/Back").SetInteractable(view == View::List || view == View::Detail);
  RefreshView();
}

void DemoInvestPanel::GoBack() { Show(view_ == View::Detail ? View::List : View::Buttons); }

void DemoInvestPanel::RefreshView() {
  const Date today = market_.time();
  SetText("date", fmt::format("{}年{}月{}日", YearOf(today), MonthOf(today), DayOf(today)));
  if (view_ == View::List) stockpanel_.RefreshView();
  if (view_ == View::Detail) infopanel_.RefreshView();
  if (view_ != View::Buttons) return;
  ShowIndex(*this, "Buttons/BtnStock/info/allnum", "Buttons/BtnStock/info/zhishu", market_);
  linePanel_.Draw(market_.Series(), dapancontent_);
}

void DemoInvestPanel::SetSpeed(int speed) {
  // At 10 another step up stays at 10, and at 1 a step down stays at 1.
  speed_ = std::clamp(speed, 1, kTopSpeed);
  market_.ChangADaySpeed(static_cast<float>(speed_));
  SetText("Bottom/speed", fmt::format("{}倍速", speed_));
}

// The click handler keeps a reference to widening, so pass a float that lives as long as this
// panel. The field is a percentage: 150 gives 1.5. An empty field leaves the old value.
void DemoInvestPanel::BindWidening(std::string_view button, std::string_view field, float& widening) {
  OnClick(button, [this, input = InputField(Child(field)), &widening] {
    if (input.Text().empty()) return;
    widening = static_cast<float>(MyConvert::StringToInt(input.Text())) / 100;
    RefreshView();
  });
}

}  // namespace jiaye
