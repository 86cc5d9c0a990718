/*
 * Lists the stored pieces with their count, or a note when there are none. ShowView only switches
 * the fixed parts and scrolls to the top; the rows come from RefreshView, which rebuilds them from
 * Storeroom.
 */
#include "screens/ventures/storeroom_view.h"

#include <fmt/core.h>

#include "framework/hint_panel.h"
#include "rules/ventures/storeroom.h"
#include "screens/shell/game_center.h"

namespace jiaye {

StoreroomView::StoreroomView(SceneObject& object, Action onUsed) : BaseGmManage(object), onUsed_(std::move(onUsed)) {
  OnClick("helpbtn2", [] { Hint().ShowDescribeHint("uiCollectPanelhelp"); });
}

void StoreroomView::ShowView() {
  ShowParts(true);
  SetText("dec", "储藏间为空");
  ScrollView(Child("Scroll View")).ScrollToTop();
}

void StoreroomView::ShowParts(bool isShown) const {
  for (const std::string_view part : {"title", "number", "helpbtn2", "Scroll View"}) ShowChild(part, isShown);
}

void StoreroomView::RefreshView() {
  const std::vector<Storeroom::Entry> entries = Storeroom::List(Player());
  SetText("number", fmt::format("{}件", Storeroom::CountPieces(entries)));
  ShowChild("dec", entries.empty());
  collectItem_.HideAll();
  for (const Storeroom::Entry& entry : entries) {
    // The id is copied into the callback because the entries are gone once this function returns.
    // The piece is used before onUsed_ runs, so the owner sees the new stock.
    collectItem_.Instantiate().InitCollect(entry, [this, id = entry.id] {
      Storeroom::Use(Player(), id);
      onUsed_();
    });
  }
}

}  // namespace jiaye
