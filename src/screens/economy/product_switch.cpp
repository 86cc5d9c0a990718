#include "screens/economy/product_switch.h"

#include "core/numbers.h"
#include "framework/icons.h"
#include "rules/development/research.h"
#include "rules/development/staffing.h"
#include "rules/economy/company.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

std::string RecipeText(const ItemSpec& product) {
  std::string text;
  for (const MakeNeedItem& need : product.recipe) {
    text += fmt::format("{}{}x{}", text.empty() ? "" : " | ", Player().catalog->Item(need.Id).name, need.Num);
  }
  return text;
}

}  // namespace

void ChangeProductItem::Offer(Industry& line, const ItemSpec& product) {
  SetText("title", line.IsMarket() ? product.name : fmt::format("{}【{}】", product.name, RecipeText(product)));
  SetText("numText", fmt::format("库存：{}", Trunc(Player().packet->getNum(product.id))));
  SetSprite("icon", LoadItemIcon(product.icon));
  CancelSelect();
  if (product.id == line.productId()) ShowChild("Image", true);
  OnClick(line.Bind([this, &line, id = product.id] {
    if (SwitchProduct(line, id)) Center().RefeshView();
    if (OnSelect) OnSelect();
  }));
}

void ChangeProductPanel::Init() {
  OnClickMaskCallback([this] { HideView(); });
}

void ChangeProductPanel::Open(Industry& line) {
  industry_ = &line;
  RefreshView();
  ShowView();
}

void ChangeProductPanel::RefreshView() {
  if (!industry_) return HideView();
  items_.HideAll();
  for (const std::string& id : Player().SatManage->products(industry_->com.typeid_())) {
    ChangeProductItem& row = items_.Instantiate();
    row.Offer(*industry_.Get(), Player().catalog->Item(id));
    row.OnSelect = [this] { HideView(); };
  }
}

}  // namespace jiaye
