/*
 * Turns a chosen number into a staff change for one company. Open fixes the direction, Update
 * holds the number to the limit and rewrites the figures, and Confirm applies it. Limit and
 * figures both come from Quote, so hiring and dismissal share the same path.
 */
#include "screens/development/hiring.h"

#include <limits>

#include "core/number_text.h"
#include "core/numbers.h"
#include "rules/development/staffing.h"
#include "rules/economy/company.h"
#include "screens/shell/game_center.h"

namespace jiaye {

void ManageStaffPanel::Init() {
  OnClick("Cancel", [this] { HideView(); });
  OnClick("OK", [this] { Confirm(); });
}

void ManageStaffPanel::Open(Company& company, bool isHiring) {
  com_ = &company;
  isHiring_ = isHiring;
  GetSceneObject().Set("hiring", isHiring);
  // The stepper's callbacks read com_ and isHiring_ through Quote, so both are set before it is
  // reset.
  num_.Reset();
  ShowView();
}

// The day's end may lay people off while the player is still choosing.
void ManageStaffPanel::Update() {
  if (!com_) return HideView();
  if (!IsShow()) return;
  num_.HoldToLimit();
  ShowQuote();
}

StaffQuote ManageStaffPanel::Quote(int count) const {
  if (!com_) return {};
  return isHiring_ ? QuoteHire(*com_.Get(), count) : QuoteDismissal(*com_.Get(), count);
}

// Asks for the largest int and takes the count that the quote grants: a quote that stops at 12
// makes the limit 12.
int ManageStaffPanel::Limit() const { return Quote(std::numeric_limits<int>::max()).count; }

void ManageStaffPanel::ShowQuote() {
  const StaffQuote quote = Quote(Saturate(num_.Value()));
  SetText("Num", std::to_string(quote.count));
  SetText("Total", "中介费用:" + General(quote.fee));
  SetText("info/money", fmt::format("工资:{}/天\n工资:{}/天", ToolExent::ToUnitString(quote.wagesNow),
                                    ToolExent::ToUnitString(quote.wagesAfter)));
  SetText("info/staffs", fmt::format("当前:{}\n目标:{}", quote.staffNow, quote.staffAfter));
}

void ManageStaffPanel::Confirm() {
  HideView();
  const auto change = isHiring_ ? HireStaff : DismissStaff;
  if (com_ && change(*com_.Get(), Saturate(num_.Value()))) Center().RefeshView();
}

}  // namespace jiaye
