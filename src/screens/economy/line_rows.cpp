/*
 * Draws the rows of a company's lines. The owner sets onManage, calls InitView() and then
 * RefreshView() again and again, which hides the row, fills the closing panel or hands over to the
 * subclass's RefreshOpen(). A row holds its line weakly and asks for it anew at each refresh and
 * click. For production lines, fill_, speed_ and isNoMoney_ carry the bar from one refresh to the
 * next: StartRound() begins a run, and ExplainStop() a standstill.
 */
#include "screens/economy/line_rows.h"

#include <cmath>

#include "core/number_text.h"
#include "core/numbers.h"
#include "core/random.h"
#include "engine/rich_text.h"
#include "engine/stage.h"
#include "framework/icons.h"
#include "framework/trend.h"
#include "rules/day_cycle.h"
#include "rules/economy/company.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// In percent of the bar per second.
constexpr int kSlowestRound = 5;
constexpr int kFastestRound = 50;

std::string Stock(const Industry& line) { return General(line.com.play.packet->getNum(line.productId())); }

// A bar's text is there twice: on the track, and on the fill that covers it.
void SetBarText(const SceneObject& panel, std::string_view text) {
  Label(panel.Find("progress/Text")).SetText(text);
  Label(panel.Find("progress/progress/Text")).SetText(text);
}

void SetBarFill(const SceneObject& panel, float fill) { Image(panel.Find("progress/progress")).SetFillAmount(fill); }

// The product and its ingredients. Those that are running out are red, unless the line is `supplied` all the same.
std::string RecipeText(const Industry& line, bool supplied) {
  const PlayerInfo& play = line.com.play;
  std::string text = line.product().name + "[";
  for (const MakeNeedItem& need : line.product().recipe) {
    const std::string entry = fmt::format("{}x{} ", play.catalog->Item(need.Id).name, need.Num);
    // The stock has to exceed the need: for a need of 3, a stock of 3 is already red and one of 4
    // is black.
    const bool isEnough = supplied || play.packet->getNum(need.Id) > static_cast<float>(need.Num);
    text += isEnough ? " " + Colored(entry, ConfigColor::Black) : Colored(entry, ConfigColor::red);
  }
  return text + "]";
}

float ClosingProgress(const Industry& line) {
  const DayCycle& day = *line.com.play.day;
  // The part of the current day that has passed is taken off, so the bar also moves within a day.
  // With 3 closing days of 10 ticks each, 2 days left and the day at tick 5, 2 * 10 - 5 = 15 of 30
  // remain and the bar stands at 0.5.
  const int secondsLeft = line.RemainingDaysForClose() * day.AdayTime() - day.nowTick();
  return 1 - static_cast<float>(secondsLeft) / static_cast<float>(Industry::kClosingDays * day.AdayTime());
}

}  // namespace

LineRow::LineRow(SceneObject& object, std::string_view openPanel) : BaseGmManage(object), open_(Child(openPanel)) {}

void LineRow::Init() {
  // The owner has to set onManage before the row can be clicked, since calling an empty
  // std::function throws.
  OnLineClick(open_.Find("manageBtn"), [this](Industry& line) { onManage(line); });
  OnLineClick(open_.Find("closeBtn"), [](Industry& line) { line.CloseIndustry(); });
}

void LineRow::OnLineClick(SceneObject& button, std::function<void(Industry&)> action) {
  button.As<ButtonExtend>().onClick_AddListener(*this, [this, action = std::move(action)] {
    if (line()) action(*line());
  });
}

void LineRow::RefreshView() {
  Industry* line = industry_.Get();
  if (!line || line->RemainingDaysForClose() == 0) return HideView();
  open_.SetActive(line->IsOpen());
  // A line that was reopened still has its closing panel, which is switched off here.
  if (closing_) closing_->SetActive(!line->IsOpen());
  if (!line->IsOpen()) return RefreshClosing(*line);

  if (shownProduct_ != line->productId()) RefreshIcon(*line);
  RefreshOpen(*line);
}

// A switch of the product, from wherever it came, shows at the next refresh.
void LineRow::RefreshIcon(const Industry& line) {
  shownProduct_ = line.productId();
  Image(open_.Find("icon")).SetSprite(LoadItemIcon(line.product().icon));
}

void LineRow::RefreshClosing(const Industry& line) {
  if (!closing_) {
    closing_ = &Attach<BaseGmManage>(Child("closePanel").Clone());
    OnLineClick(closing_->Child("cancelBtn"), [](Industry& closed) { closed.Reopen(); });
  }
  const std::string_view kind = KindName(line.GetData().IndutyType);
  closing_->SetSprite("icon", LoadItemIcon(line.product().icon));
  closing_->SetText("name", line.IsMarket() ? std::string_view(line.GetData().Name) : kind);
  closing_->SetText("productNameText", ClosingTitle(line));
  closing_->SetText("numText", "库存：" + Stock(line));
  closing_->SetText("costText", fmt::format("关闭成本：{}", line.com.type.costForShutLine));
  closing_->SetText("maintenanceText", "维护成本：" + ToolExent::ToUnitString(line.GetData().Maintenance));
  SetBarFill(closing_->GetSceneObject(), ClosingProgress(line));
  SetBarText(closing_->GetSceneObject(), fmt::format("此{}正在关闭，剩余{}天", kind, line.RemainingDaysForClose()));
}

IndustryStaffsItem::IndustryStaffsItem(SceneObject& object)
    : LineRow(object, "productPanel"), labelinfo_(DefaultValue(ConfigField::DefaultValue::IndustryLabel).List()) {}

void IndustryStaffsItem::InitView(Industry& line) {
  LineRow::InitView(line);
  // Each bar starts somewhere else, so that the lines do not march in step.
  StartRound();
  // Replaces the 0 from StartRound(), and has to come before ExplainStop(), which empties the bar
  // again for a line that stands still.
  fill_ = static_cast<float>(RandomTool::GetDecorative(0, 100)) * 0.01f;
  // IsChange may already be set on the line, and RefreshOpen() would then give no reason in a new
  // row, so it is worked out here.
  if (!line.iswork) ExplainStop(static_cast<ProductLine&>(line));
}

void IndustryStaffsItem::RefreshOpen(Industry& line) {
  // Runs first because it settles isNoMoney_, which colors the cost below.
  StartRefreshProgress(line);

  const Company& company = line.com;
  const float cost = static_cast<float>(Trunc(line.product().makeCost)) *
                     company.play.GetMakeCostAddition(line.productId(), company.typeid_());
  SetOpenText("productNameText", RecipeText(line, line.iswork));
  SetOpenText("staffNumText",
              fmt::format("生产人员：{}/{}人", line.GetStaffNum(), company.companyData.MaxStaffsForProductLine));
  SetOpenText("productionCapacityText", fmt::format("产能：{}/天", line.GetStaffsMakeNum()));
  SetOpenText("numText", "库存:" + Stock(line));
  SetOpenText("costText", Colored("生产成本:" + Fixed(cost, 2), isNoMoney_ ? ConfigColor::red : ConfigColor::Black));
}

std::string IndustryStaffsItem::ClosingTitle(const Industry& line) const { return RecipeText(line, false); }

void IndustryStaffsItem::StartRefreshProgress(Industry& line) {
  if (line.iswork) {
    // A speed of 0 means that the line works again after a standstill; a full bar means that the
    // round is over.
    if (speed_ == 0 || fill_ >= 1) StartRound();
    if (Center().IsPlaying()) fill_ += Stage::DeltaTime() * static_cast<float>(speed_) * 0.01f;
  } else if (!line.IsChange) {
    // Keeps the reason from being worked out in every frame: it stands until IsChange is false
    // again or the line works.
    line.IsChange = true;
    ExplainStop(static_cast<ProductLine&>(line));
  }
  SetBarFill(open_, fill_);
}

void IndustryStaffsItem::StartRound() {
  fill_ = 0;
  // At a speed of 5 a round takes 20 seconds, at 50 it would take 2.
  speed_ = RandomTool::GetDecorative(kSlowestRound, kFastestRound);
  isNoMoney_ = false;
  // Starts at 1 because entry 0 is the word for standing still.
  const int word = RandomTool::GetDecorative(1, static_cast<int>(labelinfo_.size()));
  SetBarText(open_, labelinfo_.at(static_cast<size_t>(word)));
}

void IndustryStaffsItem::ExplainStop(const ProductLine& line) {
  fill_ = 0;
  speed_ = 0;
  isNoMoney_ = line.GetStaffNum() > 0 && line.MoneyCanMake() < 1;
  if (line.GetStaffNum() == 0) return SetBarText(open_, "暂无员工");
  // The causes are tried in order: staff, money, then room in the warehouse. Missing materials are
  // not tested for, but are what remains when none of these holds.
  const char* reason = isNoMoney_ ? "[成本不足]" : line.com.IsWarehouseFull() ? "[库存已满]" : "[材料不足]";
  SetBarText(open_, labelinfo_.front() + Colored(reason, ConfigColor::red));
}

void IndustrySellItem::RefreshOpen(Industry& line) {
  const Company& company = line.com;
  const float price = company.play.GetItemSellPrice(line.productId(), company.typeid_());
  const float spread = company.play.GetItemSpread(line.productId());
  SetOpenText("productNameText", fmt::format("{}【库存：{}】", line.product().name, Stock(line)));
  SetOpenText("staffNumText",
              fmt::format("销售人员：{}/{}人", line.GetStaffNum(), company.companyData.MaxStaffsForMarket));
  SetOpenText("numText", fmt::format("销量：{}/天", line.GetStaffsMakeNum()));
  // The sign travels with spread itself, so the number beside it is given without one.
  SetOpenText("priceText", "销售价格:" + Fixed(price, 0) + TrendSuffix(spread, Fixed(std::abs(spread), 0)));
}

std::string IndustrySellItem::ClosingTitle(const Industry& line) const { return line.product().name; }

}  // namespace jiaye
