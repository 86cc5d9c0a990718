/*
 * Lets the player pick one stock for a card and passes its id to the caller's callback. CreatPanel
 * stores the callback and rebuilds the rows, a click on a row merely records the id and moves the
 * mark, and Confirm asks once more before the callback runs.
 */
#include "screens/stock/stock_chooser.h"

#include "framework/hint_panel.h"
#include "framework/trend.h"
#include "rules/player_info.h"
#include "rules/stock/stock_list.h"
#include "rules/ventures/auction.h"
#include "screens/shell/game_center.h"
#include "screens/stock/quotes.h"

namespace jiaye {

void chooseStockplanel::Init() {
  OnClick("btnCreate", [this] { Confirm(); });
  OnClick("btnCancel", [this] { HideView(); });
  OnClickMaskCallback([this] { HideView(); });
}

void chooseStockplanel::CreatPanel(const std::string& cardId, std::function<void(const std::string&)> action) {
  typetext_ = Player().auction->GetItem(cardId).name;
  action_ = std::move(action);
  // Without this, the choice made for an earlier card could be confirmed although no row is
  // marked.
  nowselect_.clear();
  ShowView();
  SetText("head", "选择要使用" + typetext_ + "的股票");

  listItem_.HideAll();
  for (const auto& stock : Player().stock->GetAllStock()) AddRow(*stock);
  ScrollView(Child("Scroll View")).ScrollToTop();
}

void chooseStockplanel::AddRow(const Stock& stock) {
  BaseGmManage& row = listItem_.Instantiate();
  const float rise = stock.GetRateOfRise();
  const Color color = TrendColor(rise);
  row.GetSceneObject().SetName("stock_" + stock.id());
  // Set explicitly because a pooled row may still carry the mark from its last use.
  row.ShowChild("choose", false);
  row.ShowChild("hadbuy", stock.haveNum() > 0);
  row.SetText("type", stock.name(), color);
  row.SetText("money", PriceText(stock.sellPrice()), color);
  row.SetText("up", RateText(rise, 1), color);
  row.SetText("tradenum", std::to_string(stock.Dailynum()), color);
  // The row keeps the id rather than the stock, so that Confirm looks the stock up afresh.
  row.OnClick([this, &row, id = stock.id()] {
    nowselect_ = id;
    // Goes over all active rows, which clears the old mark and sets the new one in a single pass.
    for (BaseGmManage* other : listItem_.ActiveRows()) other->ShowChild("choose", other == &row);
  });
}

void chooseStockplanel::Confirm() {
  const Stock* stock = Player().stock->GetStockById(nowselect_);
  // Stops here whenever the id leads to no stock, so the callback is not reached without one.
  if (!stock) return Hint().Notice("提示", "请选择要使用" + typetext_ + "的股票");
  // The id is copied into the callback, so the stock named in the question is the one used,
  // whatever happens to nowselect_ meanwhile.
  Hint().ShowDescribeHint("uiChooseStockcardPanel", {stock->name(), typetext_}, Bind([this, id = nowselect_] {
                            HideView();
                            action_(id);
                          }));
}

}  // namespace jiaye
