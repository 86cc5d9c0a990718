/*
 * Runs transfers, share trades and journeys back in time through one dialog, by putting whatever
 * differs between them into a Mode. Each Show method builds a Mode for Open, which stores it,
 * fills in the texts and resets the stepper. From then on the stepper and OnRefresh call
 * showChoice, and the OK button passes the chosen units to confirm. The Mode has to be stored
 * before the stepper is reset, because the stepper's callbacks read it.
 */
#include "screens/economy/quantity_dialog.h"

#include <utility>

#include "core/number_text.h"
#include "core/numbers.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "rules/stock/stock_list.h"
#include "screens/shell/game_center.h"
#include "screens/ventures/auction_screen.h"

namespace jiaye {
namespace {

constexpr int kSharesPerStep = 100;

std::string TwoBalances(double funds, double cash) {
  return ToolExent::ToUnitString(funds) + '\n' + ToolExent::ToUnitString(cash);
}

}  // namespace

void ChangeValuePanel::Init() {
  OnClick("Cancel", [this] { HideView(); });
  OnClick("OK", [this] { OnConfirm(); });
}

void ChangeValuePanel::ShowTransfer(std::string_view typeId, TransferWay way) {
  Company* company = Player().myPLine->GetComById(typeId);
  if (!company) return;
  SetText("Commpany/name", company->name);
  // A transfer never writes this label, so text left by an earlier trade or time journey has to be
  // cleared here.
  SetText("Total", "");
  Open({.title = way == TransferWay::Into ? "转入" : "转出",
        .isTransfer = true,
        .limit = [company, way] { return TransferLimit(*company, way); },
        .showChoice = [this, company, way](int64_t units) { ShowTransferQuote(*company, way, units); },
        .confirm = [company, way](int64_t units) { Transfer(*company, way, units); }});
}

void ChangeValuePanel::ShowTransferQuote(const Company& company, TransferWay way, int64_t units) {
  const TransferQuote quote = QuoteTransfer(company, way, units);
  // The amount is shown in units of ten thousand: 25 units read as 25万, which is 250,000.
  SetText("Num", fmt::format("{}万", units));
  SetText("Commpany/now", TwoBalances(company.GetAllMoney(), Player().flowMoney()));
  SetText("Commpany/over", TwoBalances(quote.fundsAfter, quote.cashAfter));
  SetText("Commpany/ratio", fmt::format("{}%{}", quote.fee, quote.usesTaxCard ? "(减税卡生效中)" : ""));
}

void ChangeValuePanel::ShowRaw(std::string_view title, std::string_view stockId, bool isSell) {
  const Stock* stock = Player().stock->GetStockById(stockId);
  if (!stock) return;
  // The callbacks run after this call has returned, when the text behind the view may be gone, so
  // they keep their own copy.
  const std::string id(stockId);
  const auto show = [this, stock](int64_t shares) {
    // Read anew on each call, so that OnRefresh picks up a changed price. At a price of 12.5, 300
    // shares come to 3750.
    const double price = stock->sellPrice();
    SetText("Num", ToolExent::ToUnitString(static_cast<double>(shares)));
    SetText("Total", fmt::format("单价:{}\n总价:{}", Fixed(price, 2),
                                 ToolExent::ToUnitString(price * static_cast<double>(shares))));
  };
  Open({.title = std::string(title),
        .icon = "Ui/stock",
        .unit = "股",
        .smallStep = kSharesPerStep,
        .limit = [id, isSell] { return static_cast<double>(Player().stock->TradeLimit(id, isSell)); },
        .showChoice = show,
        .confirm = [id, isSell](int64_t shares) { Player().stock->Trade(id, shares, isSell); }});
}

void ChangeValuePanel::ShowSetBackTime(Action beforeGoingBack) {
  SetText("Total", "回溯天数:");
  Open({.title = "时间机器",
        .icon = "Ui/clock",
        .remark = "回到从前，此后发生的一切都将作废，\n买到和兑换来的道具除外。",
        .unit = "天",
        // A card pays for going back at least a day. The free journey of an advert may stay.
        .lowest = beforeGoingBack ? 1 : 0,
        .limit = [] { return Player().GetBankDays(); },
        .showChoice = [this](int64_t days) { SetText("Num", std::to_string(days)); },
        .confirm = [beforeGoingBack](int64_t days) { Player().UseTimeMachine(Saturate(days), beforeGoingBack); }});
}

void ChangeValuePanel::Open(Mode mode) {
  mode_ = std::move(mode);
  untilTimeBack_.Renew();
  Player().OnReloaded.Subscribe(untilTimeBack_, [this] {
    // The empty mode has a limit of 0 and callbacks that do nothing, so the stepper can still call
    // them after the old ones are dropped.
    mode_ = {};
    HideView();
  });

  SetText("title", mode_.title);
  // Set even when empty, so that a transfer doesn't keep the icon, remark or unit of the mode
  // before it.
  GetSceneObject().Set("icon", mode_.icon);
  GetSceneObject().Set("remark", mode_.remark);
  GetSceneObject().Set("unit", mode_.unit);
  ShowChild("Commpany", mode_.isTransfer);
  ShowChild("info", mode_.isTransfer);
  num_.Reset(mode_.lowest, mode_.smallStep, mode_.lowest);
  ShowView();
}

void ChangeValuePanel::OnRefresh() {
  // A transfer keeps its amount, because a company's funds dip and recover all day.
  if (!mode_.isTransfer) num_.HoldToLimit();
  mode_.showChoice(num_.Value());
}

void ChangeValuePanel::OnConfirm() {
  HideView();
  // Taken out first, since a time-back resets the mode.
  std::exchange(mode_, {}).confirm(num_.Value());
  Center().RefeshView();
}

void ChangeValuePanel::HideView() {
  // Without this check, a call while the dialog is already closed, such as one from the reload
  // handler, would release a running auction.
  if (!IsShow()) return;
  if (AuctionPanel* auction = Center().RunningAuction()) auction->ReleaseAuction();
  PopupUIbase::HideView();
}

}  // namespace jiaye
