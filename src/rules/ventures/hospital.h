#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/date.h"
#include "core/event.h"
#include "data/records/ventures.h"
#include "data/xml_data.h"
#include "rules/ventures/hospital_bills.h"
#include "rules/ventures/hospital_technologies.h"

namespace jiaye {

class PlayerInfo;

// The numbers are those of the saves and of the table "Hosstatus".
enum class IllnessState {
  Grace = 1,  // The first days of a game, in which nothing is lost and nothing is charged.
  InSurgery,
  Stable,
  Worsened,
  SurgeryFailed,
  SurgeryInVain,  // The surgery went well but restored nothing.
};

// The father's health: it falls every day, surgery and pills restore it, and at 0 the game is lost.
class HospitalManage {
 public:
  explicit HospitalManage(PlayerInfo& play);
  HospitalManage(PlayerInfo& play, StateData::HospitalData data);

  const StateData::HospitalData& Save() const { return data_; }

  const HospitalBills& bills() const { return bills_; }
  HospitalTechnologies& technologies() { return technologies_; }
  const HospitalTechnologies& technologies() const { return technologies_; }

  int hosHp() const { return data_.HpValue; }
  int MaxHp() const { return maxHp_; }
  int hosDown() const;     // The daily loss, at least 1.
  int hosSurgery() const;  // What a surgery restores, at least 0.
  int hosMedcine() const { return data_.HosMedcine; }
  IllnessState State() const;
  // Whole days since the present state began.
  int GetlastDay() const;

  // The table's words for the state, with the days left of the grace or of a surgery filled in.
  std::string StateDescription() const;

  // So little health is left that the hospital warns of it every day.
  bool IsInDanger() const;

  // The father has died, and the clock must not start again. A game loaded at 0 health still has the rest of its day.
  bool IsDead() const { return isDead_; }
  // His death has been acknowledged and the save deleted, so nothing may be saved any more.
  bool IsGameLost() const { return isGameLost_; }

  void Accounts();

  // Medicine undoes part of a worsening. Surgery takes some days, and fails if a worsening falls due meanwhile.
  bool UseMedcine();
  bool UseOpeation();

  // The strong heart pill and the weak one, taken from the collection.
  bool UseLifeUp(int num);
  bool UselittleLifeUp(int num);

  // Some health, or during the grace one more day of it.
  void GetAdAwardHp();

  // Ends the game after the father's death.
  void ShowIsRevive();

  // These carry the count of the whole game, which only advances while somebody listens.
  Event<int> JudgeMedTimes;
  Event<int> JudgeOpTimes;

 private:
  // One row of "Hosevent". Medicine takes back the fixed part, but never what was drawn.
  struct Worsening {
    explicit Worsening(std::string_view rowId);

    Range<int> cd;
    Range<int> down;
    Range<int> surgery;
    Range<int> medcine;
    int downup;
    int surgeryup;
  };

  static StateData::HospitalData InitSkill(Date today);
  static void InitState(StateData::HospitalData& data, Date today);

  void SetState(IllnessState state);
  void EnterState(IllnessState state);
  std::optional<int> DaysLeftInState() const;  // Nothing for a state that does not end by itself.
  void RefreshState();
  void LeaveState();
  void EndSurgery();
  void InitWorsenEvent(const Worsening& worsening);
  void StartWorsenEvent(const Worsening& worsening, std::string_view news);
  void Heal(int hp);
  bool UsePill(std::string_view id, int num, int hp);
  void CheckHealth();
  bool Rescue();
  void Die();

  PlayerInfo& play_;
  StateData::HospitalData data_;
  HospitalBills bills_;
  HospitalTechnologies technologies_;

  int maxHp_;
  int pillHp_;
  XmlData states_{ConfigName::Hosstatus};
  Worsening ordinary_{"1"};
  Worsening duringSurgery_{"2"};

  bool isDead_ = false;
  bool isGameLost_ = false;
  Owner lifetime_;
};

}  // namespace jiaye
