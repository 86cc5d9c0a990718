/*
 * Hands the three fields as text to DemoStockTest. A returned refusal is displayed and the dialog
 * stays, otherwise it closes. InitShow empties the fields and the last refusal.
 */
#include "screens/sandbox/date_dialog.h"

#include "rules/stock/sandbox_market.h"

namespace jiaye {

void StockDemoPanel::Init() {
  OnClick("ok", [this] { Jump(); });
  OnClick("back", [this] { HideView(); });
  OnClickMaskCallback([this] { HideView(); });
}

void StockDemoPanel::InitShow() {
  for (const InputField& field : {year_, month_, day_}) field.SetText("");
  refusal_.SetText("");
  ShowView();
}

void StockDemoPanel::Jump() {
  const auto refusal = StockListDemoClass::getMe().DemoStockTest(year_.Text(), month_.Text(), day_.Text());
  if (refusal) return refusal_.SetText(*refusal);
  HideView();
}

}  // namespace jiaye
