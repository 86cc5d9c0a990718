/*
 * Builds the credits popup once, in Init, by cloning a template row for each entry of the
 * Production table. Later openings only show it again and scroll back to the top.
 */
#include "screens/rewards/production_list.h"

#include "data/columns.h"
#include "data/xml_data.h"
#include "framework/icons.h"

namespace jiaye {

void ProductionPanel::Init() {
  OnClick("back", [this] { HideView(); });
  OnClickMaskCallback([this] { HideView(); });
  RefreshPanel();
}

// The credits never change, so their rows are made once.
void ProductionPanel::RefreshPanel() {
  namespace Column = ConfigField::Production;
  // The rows alternate between two templates: the first and third credits clone item_0, the second
  // clones item_1.
  bool isLeft = true;
  for (const Row& credit : XmlData(ConfigName::Production)) {
    SceneObject& row = Child(isLeft ? "panel/bg/item_0" : "panel/bg/item_1").Clone();
    row.SetName("item_" + credit.Key());
    Label(row.Find("talkbg/Text")).SetText(credit[Column::name] + ": " + credit[Column::Des]);
    Image(row.Find("icon")).SetSprite(LoadProductionIcon(credit[Column::icon]));
    isLeft = !isLeft;
  }
}

void ProductionPanel::InitShow() {
  ShowView();
  ScrollView(Child("panel")).ScrollToTop();
}

}  // namespace jiaye
