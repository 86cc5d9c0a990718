/*
 * Lists achievement chains in pooled rows, filtered by the chosen tab. Opening the popup starts
 * with the tab for all of them, and each choice of a tab marks it, scrolls to the top and builds
 * the rows again from GetParents. RefreshAchieve joins two records with the same id, the
 * achievement itself and the player's progress on it, and wires the click that folds the earlier
 * steps in and out.
 */
#include "screens/rewards/achievement_list.h"

#include <utility>

#include <fmt/core.h>

#include "framework/hint_panel.h"
#include "framework/icons.h"
#include "rules/player_info.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

constexpr std::pair<std::string_view, AchieveFilter> kTabs[] = {
    {"btns/allBtn", AchieveFilter::All},
    {"btns/completedBtn", AchieveFilter::Completed},
    {"btns/uncompleteBtn", AchieveFilter::Uncompleted},
};

// The scene must have this many slots, named "item (0)" to "item (3)". Steps after the fourth are
// not shown.
constexpr size_t kEarlierSteps = 4;

// With two steps, slots 0 and 1 are filled and slots 2 and 3 hidden, so nothing stays from a
// longer chain.
void ShowChildren(SceneObject& panel, const std::vector<std::string>& steps) {
  panel.SetActive(!steps.empty());
  for (size_t k = 0; k < kEarlierSteps; ++k) {
    SceneObject& slot = panel.Find(fmt::format("item ({})", k));
    slot.SetActive(k < steps.size());
    if (k >= steps.size()) continue;
    const Achievement& step = *Player().achieves.FindRow(steps[k]);
    Label(slot.Find("nameText")).SetText(step.name);
    Label(slot.Find("scoreText")).SetText(std::to_string(step.score));
  }
}

// The id must be known to both FindRow and FindState, since both results are dereferenced at once.
void RefreshAchieve(const BaseGmManage& row, const std::string& id) {
  const AchievesManage& achieves = Player().achieves;
  const Achievement& achievement = *achieves.FindRow(id);
  const StateData::AchieveData& state = *achieves.FindState(id);
  row.SetSprite("info/icon", LoadAchieveIcon(achievement.icon));
  row.SetText("info/nameText", achievement.name);
  row.SetText("info/descText", achievement.desc);
  row.SetText("info/scoreText", std::to_string(achievement.score));

  for (const std::string_view part : {"info/progressImage", "info/mask", "info/trophyImage2"}) {
    row.ShowChild(part, !state.Iscomplete);
  }
  Image(row.Child("info/progressImage/Image")).SetFillAmount(state.value);
  row.ShowChild("info/completedTimeText", state.Iscomplete);
  row.SetText("info/completedTimeText", state.Time ? ToolExent::ToString(*state.Time, DateStyle::Full) + " 完成" : "");

  const std::vector<std::string> steps = achieves.GetChildren(id);
  SceneObject& children = row.Child("children");
  // A pooled row may have been left unfolded by its last use, so it is folded here and filled only
  // on a click.
  children.SetActive(false);
  row.GetSceneObject().Set("canUnfold", !steps.empty());
  // The handler copies the steps, which are local to this call, but refers to the children object,
  // which belongs to the row.
  row.OnClick("info",
              [&children, steps] { children.IsActive() ? children.SetActive(false) : ShowChildren(children, steps); });
}

}  // namespace

void AchievePanel::Init() {
  for (const auto& [path, mode] : kTabs) OnClick(path, [this, mode = mode] { RefreshAchieveList(mode); });
  OnClick("helpBtn", [] { Hint().ShowDescribeHint("achievePanel"); });
  OnClick("backBtn", [this] { HideView(); });
}

void AchievePanel::ShowView() {
  PopupUIbase::ShowView();
  RefreshAchieveList(AchieveFilter::All);
}

void AchievePanel::RefreshAchieveList(AchieveFilter mode) {
  RefreshButtons(mode);
  ScrollView(Child("Scroll View")).ScrollToTop();
  rows_.HideAll();
  for (const std::string& id : Player().achieves.GetParents(mode)) RefreshAchieve(rows_.Instantiate(), id);
}

// Marks the tab of the list shown.
void AchievePanel::RefreshButtons(AchieveFilter mode) {
  for (const auto& [path, tabMode] : kTabs) Child(path).Find("selected").SetActive(tabMode == mode);
}

}  // namespace jiaye
