#pragma once

#include <string_view>

#include "framework/row_pool.h"
#include "framework/screen.h"

namespace jiaye {

enum class AdAwardType;
struct ShopRow;

// One advert or one product on the bar's list.
class BarMessageItem : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void InitShow(const ShopRow& shown, Action onClick) const;
};

// The bar: the board of rewarded adverts, and below it the shop.
class BarPanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Init() override;
  void ShowView() override;
  void RefreshView() override;

 private:
  // The adverts, and then the products of the shop.
  void AddViewByAdEdition();
  void AddAdvert(AdAwardType type, ShopRow offer);
  void AddConfigItem(std::string_view id);
  ButtonExtend& AddItme(const ShopRow& shown, Action onClick);

  SceneObject& list_ = Child("Scroll View/Viewport/Content");
  ItemManage<BarMessageItem> prefabItem_{list_.Find("BarItem")};
  ButtonExtend& btnMusic_ = list_.Find("btn/btnMusic").As<ButtonExtend>();
  Toggle& toggle_ = Child("Toggle").As<Toggle>();
};

}  // namespace jiaye
