/*
 * Edits the staff number of one production line and lists the products it can switch to. The
 * number lives in the stepper until Confirm hands it to AssignStaff, while the product rows are
 * rebuilt on every Update from the line itself.
 */
#include "screens/development/line_staff.h"

#include <algorithm>
#include <limits>

#include "core/numbers.h"
#include "rules/development/staffing.h"
#include "rules/economy/company.h"
#include "screens/shell/game_center.h"

namespace jiaye {

void ManageIndustryStaffPanel::Init() {
  OnClick("Cancel", [this] { HideView(); });
  OnClick("OK", [this] { Confirm(); });
}

void ManageIndustryStaffPanel::ShowMakeStaff(Industry& line) {
  industry_ = &line;
  GetSceneObject().Set("title", line.GetData().Name);
  GetSceneObject().Set("selling", line.IsMarket());
  // Starts from the present staff, so the player adjusts that number and does not begin at
  // nothing.
  num_.Reset(line.GetStaffNum());
  InitProductions();
  ShowView();
}

void ManageIndustryStaffPanel::Update() {
  // RefreshProductions dereferences the line without a test of its own, so this one has to come
  // first.
  if (!industry_) return HideView();
  ShowStaff();
  RefreshProductions();
}

int ManageIndustryStaffPanel::Limit() const {
  return industry_ ? QuoteLineStaff(*industry_.Get(), std::numeric_limits<int>::max()).count : 0;
}

void ManageIndustryStaffPanel::ShowStaff() {
  if (!industry_) return;
  // The quote may be for fewer: a new line can start above its limit, and the idle can be laid off meanwhile.
  const int num = Saturate(num_.Value());
  const LineStaffQuote quote = QuoteLineStaff(*industry_.Get(), num);
  // Puts the granted count back among the idle, then takes off the number on show. With 3 idle
  // after a grant of 5, a shown 7 leaves 1, and a shown 10 is held at 0.
  const int idle = std::max(0, quote.idleAfter + quote.count - num);
  SetText("manageStaffPanel/btns/Num", std::to_string(num));
  SetText("manageStaffPanel/info/staffs", fmt::format("当前生产人员：{}/{}", num, quote.limit));
  SetText("manageStaffPanel/info/vacancyStaffs", fmt::format("空闲人员：{}", idle));
  // The hint appears only when people are what is lacking, not when the line is already at its
  // limit.
  ShowChild("noneIdle", idle == 0 && num < quote.limit);
}

// Each line opens on the top of its own list of products.
void ManageIndustryStaffPanel::InitProductions() {
  ScrollView(Child("changeProduct")).ScrollToTop();
  RefreshProductions();
}

void ManageIndustryStaffPanel::RefreshProductions() {
  CloseAllitems();
  for (const ItemSpec* product : ProductChoices(*industry_.Get())) {
    items_.Instantiate().SetText(*industry_.Get(), *product);
  }
}

void ManageIndustryStaffPanel::Confirm() {
  HideView();
  if (industry_ && AssignStaff(*industry_.Get(), Saturate(num_.Value()))) Center().RefeshView();
}

}  // namespace jiaye
