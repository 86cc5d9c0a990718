/*
 * Fills a popup with one pooled row for each product that ProductChoices gives for the line, and
 * rebuilds those rows on each Update. A click runs from the row through SwitchProduct to a refresh
 * of the screens, and then through OnSelect, which hides the popup.
 */
#include "screens/economy/product_switch.h"

#include "core/numbers.h"
#include "framework/icons.h"
#include "rules/development/staffing.h"
#include "rules/economy/company.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// Needs of 2 A and 3 B come out as "Ax2 | Bx3", and an empty recipe as empty text.
std::string RecipeText(const ItemSpec& product) {
  std::string text;
  for (const MakeNeedItem& need : product.recipe) {
    text += fmt::format("{}{}x{}", text.empty() ? "" : " | ", Player().catalog->Item(need.Id).name, need.Num);
  }
  return text;
}

}  // namespace

void ChangeProductItem::Init() {
  BaseGmManage::OnClick([this] { OnClick(true); });
}

void ChangeProductItem::SetText(Industry& line, const ItemSpec& product) {
  industry_ = &line;
  id_ = product.id;
  SetText("title", line.IsMarket() ? product.name : fmt::format("{}【{}】", product.name, RecipeText(product)));
  SetText("numText", fmt::format("库存：{}", Trunc(Player().packet->getNum(product.id))));
  SetSprite("icon", LoadItemIcon(product.icon));
  CancelSelect();
  // Passing false only draws the mark. Passing true here would close the popup as soon as it
  // listed the line's own product.
  if (product.id == line.productId()) OnClick(false);
}

void ChangeProductItem::OnClick(bool isInit) {
  if (isInit) {
    // The screens refresh only if SwitchProduct reports true, but OnSelect runs either way.
    if (industry_ && SwitchProduct(*industry_.Get(), id_)) Center().RefeshView();
    if (OnSelect) OnSelect();
  }
  ShowChild("Image", true);
}

void ChangeProductPanel::Init() {
  OnClickMaskCallback([this] { HideView(); });
}

void ChangeProductPanel::ShowView(Industry& line) {
  industry_ = &line;
  RefreshView();
  ShowView();
}

void ChangeProductPanel::RefreshView() {
  if (!industry_) return HideView();
  items_.HideAll();
  for (const ItemSpec* product : ProductChoices(*industry_.Get())) {
    ChangeProductItem& row = items_.Instantiate();
    row.SetText(*industry_.Get(), *product);
    row.OnSelect = [this] { HideView(); };
  }
}

}  // namespace jiaye
