/*
 * Checks the hospital's upgrades: their cost, their duration, what they change when done, and the
 * reasons for refusing one. An accepted upgrade is paid at once and takes effect only as the days
 * pass. The levels reached also decide whether pill making succeeds and which obituary is chosen.
 */
#include <array>

#include "rules/ventures/hospital_game.h"

namespace jiaye {
namespace {

using StateData::HospitalData;

class HospitalTechnologiesTest : public HospitalGame {
 protected:
  HospitalTechnologies& Technologies() { return Hospital().technologies(); }

  // Goes through Change, so the hospital is rebuilt and earlier dialogs are gone. Only the levels
  // are replaced; the prices stay as they were.
  void SetLevels(std::array<int, 4> levels) {
    Change([&](HospitalData& data) {
      for (size_t i = 0; i < levels.size(); ++i) data.SkillItem[i].Lv = levels[i];
    });
  }
};

TEST_F(HospitalTechnologiesTest, UpgradesRunSideBySideAndRaiseTheirEffectFeeAndPrice) {
  SetCash(6000);
  Change([](HospitalData& data) { data.Hosdown = 5; });
  // The upgrades on offer cost exactly 6000 together, so all of them can start on the same day.
  for (const auto& skill : Technologies().Offered()) EXPECT_TRUE(Technologies().AddUpdata(skill.Id));
  EXPECT_EQ(play->flowMoney(), 0);

  PassDays(2);
  EXPECT_EQ(Technologies().DaysLeft("101"), 1);
  // No value means that the upgrade is no longer running: its effect and its higher fee show
  // below, while 101 still needs a day.
  EXPECT_EQ(Technologies().DaysLeft("103"), std::nullopt);
  EXPECT_EQ(Hospital().hosMedcine(), 6);
  EXPECT_EQ(Hospital().bills().medMoney(), 700);
  EXPECT_EQ(Hospital().hosDown(), 5);

  PassDays(1);
  EXPECT_EQ(Hospital().hosDown(), 3);
  EXPECT_EQ(Hospital().hosSurgery(), 60);
  EXPECT_EQ(Hospital().bills().deMoney(), 110);
  EXPECT_EQ(Hospital().bills().opMoney(), 1201);
  EXPECT_EQ(Technologies().GetDataById("102"), (StateData::HospitalSkill{"102", 1, 2200}));
  EXPECT_EQ(Technologies().Describe("102").desc, "手术效果提高10点");
}

TEST_F(HospitalTechnologiesTest, ARefusedUpgradeCostsNothing) {
  SetCash(2999.5);
  // At level 4 the next step of 101 asks for charm, while 102 at level 3 asks for none. The half
  // missing from 3000 is enough to refuse 103.
  SetLevels({4, 3, 0, 0});
  EXPECT_FALSE(Technologies().AddUpdata("101"));
  EXPECT_TRUE(shell.TakeText().starts_with("魅力值未达到要求"));
  EXPECT_FALSE(Technologies().AddUpdata("103"));
  shell.Choose("天使资金");
  EXPECT_EQ(shell.Count("ShowBarPanel"), 1);

  play->AddCollect("1", 1);
  EXPECT_TRUE(Technologies().AddUpdata("101"));
  // One is already running, one is not offered and one does not exist.
  for (const char* id : {"101", "104", "999"}) EXPECT_FALSE(Technologies().AddUpdata(id));

  Change([](HospitalData& data) { data.IsPay = false; });
  EXPECT_FALSE(Technologies().AddUpdata("102"));
  EXPECT_TRUE(shell.TakeText().starts_with("请先结算上月账单"));
  EXPECT_EQ(play->flowMoney(), 1999.5);
  EXPECT_EQ(Technologies().CharmNeeded("102"), 0);
}

TEST_F(HospitalTechnologiesTest, PillMakingFoundInASaveSucceedsByTheOtherLevels) {
  const auto makePill = [&] {
    // The upgrade is dated today and lasts one day, so the next settlement finishes it.
    Change([&](HospitalData& data) { data.Update = {{"104", ToolExent::toSaveTime(play->time), 1}}; });
    PassDays(1);
    return LastMessage();
  };
  EXPECT_EQ(makePill(), "制药失败");
  SetLevels({100, 100, 25, 0});
  EXPECT_EQ(makePill(), "制药成功");
  EXPECT_EQ(play->GetCollectNum(Unit::hpMed), 1);
  EXPECT_EQ(Technologies().GetDataById("104").Money, 100 * 120);
}

TEST_F(HospitalTechnologiesTest, TheObituaryFollowsTheAverageLevelWithoutPillMaking) {
  // The 99 would lift the first case over the limit if it counted. The sums without it are 59, 60,
  // 149 and 150, so the averages fall just under or exactly on 20 and 50.
  const std::pair<std::array<int, 4>, Obituary> cases[] = {{{20, 20, 19, 99}, Obituary::Standstill},
                                                           {{20, 20, 20, 0}, Obituary::Progress},
                                                           {{50, 50, 49, 99}, Obituary::Progress},
                                                           {{10, 60, 80, 0}, Obituary::Breakthrough}};
  for (const auto& [levels, obituary] : cases) {
    SetLevels(levels);
    EXPECT_EQ(Technologies().ChooseObituary(), obituary);
  }
}

}  // namespace
}  // namespace jiaye
