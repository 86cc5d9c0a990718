#include "screens/shell/home_screen.h"

#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "core/text.h"
#include "data/unit.h"
#include "rules/player_info.h"
#include "rules/rewards/adverts.h"
#include "screens/shell/message_popup.h"

namespace jiaye {
namespace {

constexpr std::pair<std::string_view, Page> kTabs[] = {
    {"Buttons/btnCompany", Page::Companies}, {"Buttons/btnHospital", Page::Hospital},
    {"Buttons/btnInvest", Page::Invest},     {"Buttons/btnStoreroom", Page::Storeroom},
    {"Buttons/btnBar", Page::Bar},
};

// By DifficultyMode.
constexpr std::string_view kDifficultyNames[] = {"简单", "困难", "噩梦"};

constexpr size_t kHeadlineCharacters = 27;
constexpr float kRollDistance = 70;
constexpr float kRollSeconds = 1;
constexpr float kYearFadeSeconds = 0.5f;

std::string YearText(Date date) { return fmt::format("考拉{}", YearOf(date) - kYearOffset); }

}  // namespace

void MoneyCounter::CountTo(double amount) {
  shown_ = std::exchange(target_, amount);
  step_ = static_cast<float>(target_ - shown_) * 0.01f;
  if (std::abs(step_) < 1) step_ = step_ > 0 ? 1 : -1;
  isCounting_ = true;
}

void MoneyCounter::Update() {
  if (!isCounting_) return;
  isCounting_ = std::abs(shown_ - target_) > std::abs(step_);
  shown_ = isCounting_ ? shown_ + step_ : target_;
  Label(GetSceneObject()).SetText(ToolExent::ToUnitString(shown_));
}

void HomeFrame::Init() {
  for (const auto& [path, page] : kTabs) OnClick(path, [page = page] { Center().GoTo(page); });
  OnClick("RollLabel", [] { Center().messagePanel->ShowView(); });
  OnClick("Head/Broad", [] {
    Player().awradManage->ChangeSpeed();
    Center().RefeshView();
  });
}

void HomeFrame::ShowGame(PlayerInfo& play) {
  SetYearMonthDay(play.GameTime());
  SetText("Head/Broad/Time/Year/diff", fmt::format("年({})", kDifficultyNames[static_cast<int>(Unit::nowDifficulty)]));

  auto& assets = Child("Head/Box/lab1/AllMoney").As<MoneyCounter>();
  auto& cash = Child("Head/Box/lab2/NowMoney").As<MoneyCounter>();
  assets.CountTo(play.fixedMoney());
  cash.CountTo(play.flowMoney());
  play.OnFixedChange.Subscribe(assets, [&assets](double amount) { assets.CountTo(amount); });
  play.OnFlowChange.Subscribe(cash, [&cash](double amount) { cash.CountTo(amount); });
  ShowView();
}

void HomeFrame::InitButtons(Page page) {
  for (const auto& [path, tabPage] : kTabs) Child(path).Find("Image").SetActive(tabPage == page);
}

void HomeFrame::SetYearMonthDay(Date date) {
  yearFade_.Complete();
  Label(board_.Find("Year")).SetText(YearText(date));
  Label(board_.Find("Month")).SetText(std::to_string(MonthOf(date)));
  Label(board_.Find("Day")).SetText(std::to_string(DayOf(date)));
  lastDate_ = date;
}

void HomeFrame::SetDayChange(Date date) {
  if (DayOf(date) != DayOf(lastDate_)) ChangeDay("Day", DayOf(date));
  if (MonthOf(date) != MonthOf(lastDate_)) ChangeDay("Month", MonthOf(date));
  if (YearOf(date) != YearOf(lastDate_)) ChangeYear(date);
  lastDate_ = date;
}

// The old number slides up and fades, while the new one rises from below into its place.
void HomeFrame::ChangeDay(const std::string& name, int value) {
  SceneObject& rising = board_.Find(name);
  SceneObject& leaving = board_.Find("Last" + name);
  Label(leaving).SetText(Label(rising).Text());
  Label(rising).SetText(std::to_string(value));
  const auto roll = [&rising, &leaving](float t) {
    leaving.SetActive(t < 1);
    leaving.SetOffset({0, -kRollDistance * t});
    leaving.Set("presence", 1.0 - t);
    rising.SetOffset({0, kRollDistance * (1 - t)});
    rising.Set("presence", double{t});
  };
  roll(0);
  Animate(*this, kRollSeconds, roll).SetSlow();
}

void HomeFrame::ChangeYear(Date date) {
  SceneObject& year = board_.Find("Year");
  yearFade_ = FadeTo(year, 0, kYearFadeSeconds).OnComplete([&year, date] {
    Label(year).SetText(YearText(date));
    FadeTo(year, 1, kYearFadeSeconds);
  });
}

void HomeFrame::SetHeadMessage(const std::string& line, const StateData::MessageData& message) {
  std::string text = line;
  if (message.Type == MessageType::AD) {
    text = "<color=#bf4342>" + line + "</color>";
  } else if (CountCharacters(line) > kHeadlineCharacters) {
    text = std::string(FirstCharacters(line, kHeadlineCharacters)) + ".......";
  }
  text = ReplaceAll(text, "\n", " ");
  SetText("RollLabel/label", text);
  SetText("RollLabel/progress/labTimeW", text);
}

}  // namespace jiaye
