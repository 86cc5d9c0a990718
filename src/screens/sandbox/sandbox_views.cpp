/*
 * Shows one stock's figures and chart, and lets the player tick unlisted stocks. The ticks live in
 * unlucks_: a row's click changes it, and ok unlocks its ids in order before raising OnDone, while
 * back raises OnDone alone.
 */
#include "screens/sandbox/sandbox_views.h"

#include "screens/stock/quotes.h"

namespace jiaye {

void DemoInfoPanel::RefreshView() {
  const Stock& stock = *StockListDemoClass::getMe().GetStockById(stockId);
  ShowFigures(*this, stock, "交易量");
  linePanel_.DrawWithExtremes(stock.Series(), content);
}

void ListingView::Init() {
  OnClick("back", [this] { OnDone.Raise(); });
  OnClick("ok", [this] {
    for (const std::string& id : unlucks_) StockListDemoClass::getMe().UnlockTock(id);
    OnDone.Raise();
  });
}

void ListingView::ShowUnluckView() {
  ShowView();
  unlucks_.clear();
  rows_.HideAll();
  for (const StockRow* stock : StockListDemoClass::getMe().GetUnlisted()) AddRow(*stock);
}

void ListingView::AddRow(const StockRow& stock) {
  BaseGmManage& row = rows_.Instantiate();
  row.GetSceneObject().SetName("item_" + stock.id);
  row.SetText("name", stock.name);
  row.ShowChild("choose", false);
  row.OnClick([this, &row, id = stock.id] {
    // The erase both tests and removes the tick. A stock that is unticked and ticked again
    // therefore moves to the end of the order.
    const bool wasTicked = std::erase(unlucks_, id) > 0;
    if (!wasTicked) unlucks_.push_back(id);
    row.ShowChild("choose", !wasTicked);
  });
}

}  // namespace jiaye
