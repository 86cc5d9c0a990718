#pragma once

#include "framework/popup.h"
#include "framework/stepper.h"

namespace jiaye {

class Company;
struct StaffQuote;

// Hires people into a company's idle staff, or dismisses them. It closes when its company is gone.
class ManageStaffPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void Update() override;

  void ShowMakeStaffHire(Company& company) { Open(company, true); }
  void ShowMakeStaffFire(Company& company) { Open(company, false); }

 private:
  void Open(Company& company, bool isHiring);
  StaffQuote Quote(int count) const;
  int Limit() const;
  void ShowQuote();
  void Confirm();

  Weak<Company> com_;
  bool isHiring_ = true;
  Stepper num_{GetSceneObject(), [this] { return Limit(); }, [this] { ShowQuote(); }};
};

}  // namespace jiaye
