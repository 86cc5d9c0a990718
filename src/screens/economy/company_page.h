#pragma once

#include "framework/screen.h"

namespace jiaye {

class Company;

class IndustryInfo : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void InitIndustry(Company&) {}
};

}  // namespace jiaye
