/*
 * Checks the course of the father's illness: the grace, the daily loss of health, worsenings,
 * medicine, surgery, pills, death and the saved record. Most cases pass the grace first, put
 * chosen values into a copy of the record and then let days run. The order of steps within a day
 * shows in the health that is left, so many expected values are written as sums. A new hospital
 * replaces the old one at each change, which is why the tests fetch it again through the game.
 */
#include <cmath>
#include <tuple>

#include "data/paths.h"
#include "data/save_files.h"
#include "rules/economy/player_packet.h"
#include "rules/ventures/hospital_game.h"

namespace jiaye {
namespace {

using enum IllnessState;
using StateData::HospitalData;

class HospitalTest : public HospitalGame {
 protected:
  // The grace is over, and the next worsening is so many days away.
  void BeginStable(int hp, int daysToWorsening = 1000) {
    // The days must pass first, since the state changes when the grace runs out. Health and the
    // worsening are set afterwards, so those days do not touch them.
    PassUntil(1, 11);
    Change([&](HospitalData& data) {
      data.HpValue = hp;
      data.WorsenDay = daysToWorsening;
    });
  }

  // The daily loss, the effect of a surgery and the potency of the medicine.
  std::tuple<int, int, int> Condition() {
    return {Hospital().hosDown(), Hospital().hosSurgery(), Hospital().hosMedcine()};
  }

  static bool HasSave() { return RWLocalFile::IsHaveFile(GlobalData::SaveFilePath(FileName::SaveFile)); }
  static bool HasBackup() { return RWLocalFile::IsHaveFile(GlobalData::BackupFilePath(FileName::SaveFile)); }
};

TEST_F(HospitalTest, TheGraceCostsNothingAndARewardLengthensIt) {
  Hospital().GetAdAwardHp();
  PassDays(10);
  // Without the reward the grace would be over on this day.
  EXPECT_EQ(Hospital().StateDescription(), "观察期还剩1天");
  EXPECT_EQ(Hospital().hosHp(), 5000);
  EXPECT_EQ(Hospital().bills().totalMoney(), 0);
  EXPECT_TRUE(shell.dialogs.empty()) << "nothing is owed, so the 4th brings no reminder";

  PassDays(1);
  EXPECT_EQ(Hospital().State(), Stable);
  EXPECT_EQ(shell.TakeText(), "医院开始收费");
  // The day that ends the grace already costs health.
  EXPECT_EQ(Hospital().hosHp(), 4999);
  Hospital().GetAdAwardHp();
  EXPECT_EQ(Hospital().hosHp(), 5000);
}

TEST_F(HospitalTest, MedicineTakesBackOnlyTheFixedPartOfAWorsening) {
  BeginStable(2000, 2);
  PassDays(2);
  EXPECT_EQ(Hospital().State(), Worsened);
  EXPECT_EQ(LastMessage(), "父亲病情恶化");
  // The loss rises from 1 to 5, the surgery falls from 50 to 44 and the medicine from 5 to 4.
  EXPECT_EQ(Condition(), std::tuple(5, 44, 4));
  // The worsened loss applies on the same day: 2000 - 1 - 5.
  EXPECT_EQ(Hospital().hosHp(), 1994);

  EXPECT_TRUE(Hospital().UseMedcine());
  EXPECT_EQ(Hospital().State(), Stable);
  // Medicine takes 3 off the loss and gives 4 back to the surgery. The remaining 1 and 2 stay
  // lost, and so does the potency.
  EXPECT_EQ(Condition(), std::tuple(2, 48, 4));
}

TEST_F(HospitalTest, ArrearsDoubleWhatAWorseningAddsToTheLoss) {
  BeginStable(2000, 1);
  Change([](HospitalData& data) { data.IsPay = false; });
  PassDays(1);
  // The usual addition of 4 becomes 8, on top of the loss of 1. The other two values fall no
  // further than without arrears.
  EXPECT_EQ(Condition(), std::tuple(9, 44, 4));
}

TEST_F(HospitalTest, AWorseningOnTheLastDayOfASurgeryComesAfterTheGain) {
  BeginStable(2000, 3);
  EXPECT_TRUE(Hospital().UseOpeation());
  PassDays(2);
  EXPECT_EQ(Hospital().StateDescription(), "手术还剩1天");
  PassDays(1);
  EXPECT_EQ(Hospital().State(), Worsened);
  // The gain is the full 50. Had the worsening come first, only 44 would have been added.
  EXPECT_EQ(Hospital().hosHp(), 2000 - 2 + 50 - 5);
}

TEST_F(HospitalTest, AWorseningDuringASurgeryStaysHiddenUntilItFails) {
  BeginStable(2000, 1);
  Hospital().UseOpeation();
  PassDays(2);
  EXPECT_TRUE(shell.dialogs.empty());
  // The worsening was due on the first day, yet neither the values nor the dialogs betray it.
  EXPECT_EQ(Condition(), std::tuple(1, 50, 5));

  PassDays(1);
  EXPECT_EQ(Hospital().State(), SurgeryFailed);
  EXPECT_EQ(LastMessage(), "手术失败,病情恶化");
  EXPECT_EQ(Condition(), std::tuple(9, 37, 3));

  Hospital().UseMedcine();
  // After a failed surgery medicine gives back twice as much as after a plain worsening: 6 of the
  // loss and 8 of the surgery.
  EXPECT_EQ(Condition(), std::tuple(3, 45, 3));
  Hospital().UseOpeation();
  PassDays(3);
  // Two days at 1, the day of the failure at 9, then three days at 3 and the gain of 45.
  EXPECT_EQ(Hospital().hosHp(), 2000 - 2 - 9 - 3 * 3 + 45);
}

TEST_F(HospitalTest, ASurgeryWithoutEffectPassesByItselfOrWithMedicine) {
  BeginStable(2000);
  // With a negative effect the surgery adds nothing, and the negative loss still counts as 1 a
  // day, as the 1996 after four days shows.
  Change([](HospitalData& data) { data.Hossurgery = data.Hosdown = -5; });
  Hospital().UseOpeation();
  PassDays(4);
  EXPECT_EQ(Hospital().State(), SurgeryInVain);
  EXPECT_EQ(Hospital().hosHp(), 1996);
  // The copy is taken before the second attempt, so the other way out can be tried from the same
  // state.
  const HospitalData inVain = Hospital().Save();
  EXPECT_TRUE(Hospital().UseOpeation()) << "a surgery in vain may be tried again at once";
  Change([&](HospitalData& data) { data = inVain; });
  PassDays(1);
  EXPECT_EQ(Hospital().State(), Stable);

  Hospital().UseOpeation();
  PassDays(3);
  EXPECT_TRUE(Hospital().UseMedcine());
  // Here medicine only ends the state. The correction that follows a worsening would have changed
  // both numbers.
  EXPECT_EQ(Hospital().Save().Hosdown, -5);
  EXPECT_EQ(Hospital().Save().Hossurgery, -5);
}

TEST_F(HospitalTest, ARefusedTreatmentSaysWhyAndChangesNothing) {
  constexpr auto kMedicine = &HospitalManage::UseMedcine;
  constexpr auto kSurgery = &HospitalManage::UseOpeation;
  const struct {
    bool (HospitalManage::*treat)();
    const char* state;
    bool isPaid;
    const char* text;
  } cases[] = {
      {kMedicine, "3", false, "当前状态正常，无需使用"},
      {kMedicine, "2", false, "请先结算上月账单"},
      {kMedicine, "1", true, "当前状态下无法进行药物治疗"},
      {kMedicine, "2", true, "当前状态下无法进行药物治疗"},
      {kMedicine, "4", true, "药效不足"},
      {kSurgery, "3", false, "请先结算上月账单"},
      {kSurgery, "1", true, "当前状态下无法进行手术治疗"},
      {kSurgery, "2", true, "当前状态下无法进行手术治疗"},
      {kSurgery, "4", true, "当前状态下无法进行手术治疗"},
      {kSurgery, "5", true, "当前状态下无法进行手术治疗"},
  };
  for (const auto& refusal : cases) {
    SCOPED_TRACE(refusal.state);
    Change([&](HospitalData& data) {
      data.NowState = refusal.state;
      data.IsPay = refusal.isPaid;
      // Potency is zero in every case, but only the one that passes the other checks reports it.
      data.HosMedcine = 0;
    });
    const HospitalData before = Hospital().Save();
    EXPECT_FALSE((Hospital().*refusal.treat)());
    EXPECT_TRUE(shell.TakeText().starts_with(refusal.text)) << refusal.text;
    EXPECT_EQ(Hospital().Save(), before);
  }
}

TEST_F(HospitalTest, TreatmentsAreCountedOnlyWhileSomebodyListens) {
  BeginStable(2000);
  Hospital().UseOpeation();
  // A surgery takes three days, and the second would be refused before that.
  PassDays(3);
  Owner listener;
  int count = 0;
  Hospital().JudgeOpTimes.Subscribe(listener, [&](int total) { count = total; });
  Hospital().UseOpeation();
  EXPECT_EQ(count, 1);
}

TEST_F(HospitalTest, APillHealsOnlyWhenItIsHeldAndNeeded) {
  play->AddCollect(Unit::hpMed, 1);
  EXPECT_FALSE(Hospital().UseLifeUp(1));
  // The refusal comes although a pill is held.
  EXPECT_EQ(shell.TakeText(), "目标状态稳定，无需使用");

  BeginStable(4950);
  // Only the strong pill is held, so the weak one is refused and health stays the same.
  EXPECT_FALSE(Hospital().UselittleLifeUp(1));
  EXPECT_EQ(Hospital().hosHp(), 4950);
  EXPECT_TRUE(Hospital().UseLifeUp(1));
  EXPECT_EQ(Hospital().hosHp(), 5000);
  EXPECT_EQ(play->GetCollectNum(Unit::hpMed), 0);
}

TEST_F(HospitalTest, TheWarningsBeginAtExactlyAFifthOfFullHealth) {
  BeginStable(1002);
  PassDays(1);
  // Health is 1001 here. The next day brings it to 1000, a fifth of 5000.
  EXPECT_TRUE(shell.dialogs.empty());
  PassDays(1);
  EXPECT_EQ(shell.TakeText(), "父亲生命垂危");
}

// Half a strong pill, which is left over from the first, cannot be taken and is no rescue.
TEST_F(HospitalTest, ARescueTakesTheStrongPillFirst) {
  BeginStable(1);
  // Such a loss uses up the health every day, so each day needs a pill: the strong one, then the
  // weak one, and on the third nothing is left.
  Change([](HospitalData& data) { data.Hosdown = 200; });
  play->AddCollect(Unit::littleHpMep, 1);
  play->collect->AddItem(Unit::hpMed, 1.5f);
  PassDays(1);
  EXPECT_EQ(LastMessage(), "已服用速效救心丸");
  EXPECT_EQ(Hospital().hosHp(), 101);
  PassDays(1);
  EXPECT_EQ(LastMessage(), "已服用低效救心丸");
  EXPECT_EQ(Hospital().hosHp(), 50);
  EXPECT_FALSE(Hospital().IsDead());
  PassDays(1);
  EXPECT_TRUE(Hospital().IsDead());
}

TEST_F(HospitalTest, DeathIsFinalAndTakesTheSavesWithIt) {
  BeginStable(3);
  SkipDays(3);
  // The whole game ran these days, so the dialogs of others are removed before the buttons are
  // pressed.
  std::erase_if(shell.dialogs, [](const ShowContect& dialog) { return dialog.title != "噩耗"; });
  EXPECT_FALSE(shell.isClockRunning);
  EXPECT_TRUE(HasSave());

  play->AddCollect(Unit::hpMed, 1);
  Hospital().GetAdAwardHp();
  EXPECT_FALSE(Hospital().UseLifeUp(1));
  // Neither a held pill nor a reward brings the dead back.
  EXPECT_EQ(Hospital().hosHp(), 0);

  shell.Choose("了解");
  EXPECT_EQ(shell.Top().contect, "很遗憾，父亲因病去世");
  EXPECT_FALSE(HasSave());
  // The save goes with the first button, while the backup lasts until the end.
  EXPECT_TRUE(HasBackup());

  shell.Choose("确定");
  EXPECT_EQ(shell.Count("ShowOver"), 1);
  play->SaveData();
  EXPECT_FALSE(HasSave());
  EXPECT_FALSE(HasBackup());
}

TEST_F(HospitalTest, ASaveKeepsTheHospitalOrStartsANewOne) {
  BeginStable(2000);
  SetCash(1000);
  Hospital().UseOpeation();
  Hospital().technologies().AddUpdata("101");
  const HospitalData before = Hospital().Save();
  SaveAndReload();
  EXPECT_EQ(Hospital().Save(), before);

  ReloadWith([](StateData::PlayerData& data) { data.Hospital.reset(); });
  EXPECT_EQ(Hospital().StateDescription(), "观察期还剩10天");
}

TEST_F(HospitalTest, ARecordThatMakesNoSenseIsRejected) {
  const StateData::UpdateSATDate upgrade{"101", SaveTime{1970, 1, 1}, 3};
  // Each entry spoils one thing in an otherwise valid record. A throwing constructor leaves the
  // old hospital in place, so the damages do not add up.
  const std::function<void(HospitalData&)> damages[] = {
      [](HospitalData& data) { data.NowState = ""; },
      [](HospitalData& data) { data.NowState = "7"; },
      [](HospitalData& data) { data.HpValue = -1; },
      [](HospitalData& data) { data.StateTime.reset(); },
      [](HospitalData& data) { data.WorsenTime->Month = 13; },
      [](HospitalData& data) { data.LastMoney = NAN; },
      [](HospitalData& data) { data.DeMoney = 3e38f; },
      [](HospitalData& data) { data.SkillItem[0].Id = "102"; },
      [](HospitalData& data) { data.SkillItem[0].Lv = -100; },
      [](HospitalData& data) { data.SkillItem[0].Money = 3e38f; },
      [&](HospitalData& data) { data.Update.assign(2, upgrade); },
      [&](HospitalData& data) { data.Update.emplace_back(upgrade).Id = "999"; },
  };
  for (const auto& damage : damages) EXPECT_THROW(Change(damage), std::runtime_error) << &damage - damages;
}

}  // namespace
}  // namespace jiaye
