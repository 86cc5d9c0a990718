#include "screens/shell/home_screen.h"

#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "core/text.h"
#include "data/unit.h"
#include "data/vocabulary.h"
#include "engine/rich_text.h"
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
// An advert's message is in red, dark enough to read on the gold of the day's progress as well as beside it.
constexpr Color kAdvertColor{126, 35, 33};
constexpr float kRollDistance = 70;
constexpr float kRollSeconds = 1;
constexpr float kYearFadeSeconds = 0.5f;

// The board's text, and the same with no ink left, into which the year fades when it changes. It leaves nothing of
// the old year on the board, whichever paper the board shows.
constexpr Color kTextColor = ConfigColor::Black;
constexpr Color kTranspareColor = {kTextColor.r, kTextColor.g, kTextColor.b, 0};

std::string YearText(Date date) { return fmt::format("考拉{}", YearOf(date) - Unit::offsetYear); }

Color Mix(Color from, Color to, float share) {
  const auto mix = [share](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(
        std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * share));
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// Fades the text of a label, and none of the labels within it.
Tween FadeText(const Owner& owner, const Label& label, Color from, Color to) {
  return Animate(owner, kYearFadeSeconds, [label, from, to](float share) { label.SetColor(Mix(from, to, share)); });
}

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
  SetDifficult();
  SetFixedMoney(play.fixedMoney());
  SetFlowMoney(play.flowMoney());
  AddDeglet(play);
  ShowView();
}

void HomeFrame::SetDifficult() {
  SetText("Head/Broad/Time/Year/diff", fmt::format("年({})", kDifficultyNames[static_cast<int>(Unit::nowDifficulty)]));
}

void HomeFrame::AddDeglet(PlayerInfo& play) {
  play.OnFixedChange.Subscribe(*this, [this](double amount) { SetFixedMoney(amount); });
  play.OnFlowChange.Subscribe(*this, [this](double amount) { SetFlowMoney(amount); });
}

void HomeFrame::InitButtons(Page page) {
  for (const auto& [path, tabPage] : kTabs) Child(path).Find("Image").SetActive(tabPage == page);
}

void HomeFrame::SetYearMonthDay(Date date) {
  yearFade_.Complete();
  const Label year = board_.Find("Year");
  year.SetText(YearText(date));
  year.SetColor(kTextColor);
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

// The year fades into the board and comes back with the new number. The difficulty beside it stays.
void HomeFrame::ChangeYear(Date date) {
  const Label year = board_.Find("Year");
  yearFade_ = FadeText(*this, year, kTextColor, kTranspareColor).OnComplete([this, year, date] {
    year.SetText(YearText(date));
    yearFade_ = FadeText(*this, year, kTranspareColor, kTextColor);
  });
}

void RollLabel::SetRollLabel(const std::string& text, const StateData::MessageData& message) {
  std::string shown = text;
  if (message.Type == MessageType::AD) {
    shown = Colored(text, kAdvertColor);
  } else if (CountCharacters(text) > kHeadlineCharacters) {
    shown = std::string(FirstCharacters(text, kHeadlineCharacters)) + ".......";
  }
  SetText("label", shown);
  SetText("progress/labTimeW", shown);
}

}  // namespace jiaye
