#pragma once

#include <string>
#include <string_view>

#include "core/date.h"
#include "data/records/journal.h"
#include "framework/popup.h"

namespace jiaye {

class Company;

// A popup about one company, which it holds by type id. Whoever opens it need not look after it: it follows the funds,
// draws itself anew for every new day and after a time-back, and closes when the company no longer exists.
// Its template is a CompanySheet.
class CompanyPopup : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void RefreshView() final;
  void Update() final;

 protected:
  void Open(std::string_view companyType);
  const std::string& comid() const { return comid_; }

  // Writes the present state into the template.
  virtual void Draw() = 0;

  // Shows what the player has just done, here and on the page below.
  void ShowChange();

  // Asks first. The answer counts only while the popup is still open.
  void Confirm(std::string title, std::string text, Action onConfirm);

  // Lets a toggle of the template work one of the switches for message pop-ups.
  void LinkAttention(std::string_view path, bool StateData::PlaySetting::*attention);

  // Whether a click on the mask closes the popup, as its back button does. Read by Init.
  bool closesOnMask = true;

 private:
  void ShowFunds();

  Label funds_ = Child("funds");
  std::string comid_;
  Weak<Company> drawnCompany_;
  Date drawnDay_;
  Event<> onDraw_;
};

}  // namespace jiaye
