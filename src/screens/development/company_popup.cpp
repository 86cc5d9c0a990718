/*
 * Keeps a popup in step with one company by comparing, on Update, the company and day last drawn
 * with the present ones. While both still hold, the funds alone are written again; otherwise
 * RefreshView looks the company up by its type id and either redraws or closes. An action agreed
 * to in Confirm ends in ShowChange, which also refreshes the page below.
 */
#include "screens/development/company_popup.h"

#include "core/number_text.h"
#include "framework/hint_panel.h"
#include "framework/icons.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "screens/shell/game_center.h"

namespace jiaye {

void CompanyPopup::Init() {
  if (closesOnMask) OnClickMaskCallback([this] { HideView(); });
  OnClick("backBtn", [this] { HideView(); });
}

void CompanyPopup::Open(std::string_view companyType) {
  // Shown before it is drawn, because RefreshView returns at once while the popup is hidden.
  comid_ = companyType;
  ShowView();
  RefreshView();
}

void CompanyPopup::RefreshView() {
  if (!IsShow()) return;
  drawnCompany_ = Player().myPLine->GetComById(comid_);
  drawnDay_ = Player().GameTime();
  if (!drawnCompany_) return HideView();

  SetSprite("companyIcon", LoadComIcon(comid_));
  SetText("companyName", drawnCompany_->type.name + "公司");
  ShowFunds();
  onDraw_.Raise();
  Draw();
}

void CompanyPopup::Update() {
  // drawnCompany_ is weak and turns empty when its company object goes, which forces a new lookup
  // by id.
  const bool isCurrent = drawnCompany_ && drawnDay_ == Player().GameTime();
  isCurrent ? ShowFunds() : RefreshView();
}

void CompanyPopup::ShowFunds() { funds_.SetText(ToolExent::ToUnitString(drawnCompany_->GetAllMoney())); }

void CompanyPopup::ShowChange() {
  RefreshView();
  Center().RefeshView();
}

void CompanyPopup::Confirm(std::string title, std::string text, Action onConfirm) {
  Hint().Ask(std::move(title), std::move(text), Bind([this, onConfirm = std::move(onConfirm)] {
               if (!IsShow()) return;
               onConfirm();
               ShowChange();
             }));
}

void CompanyPopup::LinkAttention(std::string_view path, bool StateData::PlaySetting::*attention) {
  Toggle& toggle = Child(path).As<Toggle>();
  toggle.onValueChanged.Subscribe(*this, [attention](bool isOn) { Player().setting.*attention = isOn; });
  onDraw_.Subscribe(*this, [&toggle, attention] { toggle.SetOn(Player().setting.*attention); });
}

}  // namespace jiaye
