#pragma once

#include <string_view>

#include "data/records/ventures.h"

namespace jiaye {

class PlayerInfo;

// The hospital's fees. They gather for a month, are billed on the 1st, and are taken from the personal cash from the
// 5th on. While a bill is in arrears the father fails twice as fast and nothing can be done for him.
class HospitalBills {
 public:
  HospitalBills(PlayerInfo& play, StateData::HospitalData& data);

  // The fees of a day on the ward, of a surgery and of a medicine.
  float deMoney() const { return ward_.At(data_.DeMoney); }
  float opMoney() const { return surgery_.At(data_.OpMoney); }
  float medMoney() const { return medicine_.At(data_.MedMoney); }

  // What a treatment would be booked at today, when an advert's discount may be running.
  float SurgeryCharge() const;
  float MedicineCharge() const;

  // The sums and the counts of this month.
  float totalDeMoney() const { return data_.TotalDeMoney; }
  float totalOpMoney() const { return data_.TotalOpMoney; }
  float totalMedMoney() const { return data_.TotalMedMoney; }
  float totalMoney() const { return data_.TotalDeMoney + data_.TotalMedMoney + data_.TotalOpMoney; }
  int deTime() const { return data_.Detime; }
  int opTime() const { return data_.Optime; }
  int medTime() const { return data_.Medtime; }

  // All that has been billed and not yet paid.
  float lastTotalMoney() const { return data_.LastMoney; }
  bool isPay() const { return data_.IsPay; }

  // Last month's bill is out, and the day of payment has not come yet.
  bool IsBillWaiting() const;

  // In arrears, tells the player to pay first and gives false.
  bool RequirePaid() const;

 private:
  friend class HospitalManage;

  struct Fee {
    float price = 0;
    float rise = 0;

    float At(float level) const { return price + level * rise; }
  };

  static Fee ReadFee(std::string_view rowId);

  void BookWardDay();
  void BookSurgery();
  void BookMedicine();

  void Accounts();
  void IssueBill();
  void CollectBill();

  PlayerInfo& play_;
  StateData::HospitalData& data_;
  Fee ward_;
  Fee surgery_;
  Fee medicine_;
};

}  // namespace jiaye
