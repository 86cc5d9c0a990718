/*
 * Runs technologies from payment to completion and checks what they change: bonuses, company
 * limits, products and wages. AddUpdata pays and starts a level, and RefreshTime ends those whose
 * last day is reached, either at a day's settlement or when called directly. Several tests reload
 * the game and compare again, because effects rebuilt from saved levels must be neither lost nor
 * applied twice.
 */
#include "rules/development/research.h"

#include "rules/economy/company.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

using Ids = std::vector<std::string>;

// Keeps the order of the list, so comparisons with the result check the sorting too.
Ids IdsOf(const SATManage::TechList& techs) {
  Ids ids;
  for (const Technology* tech : techs) ids.push_back(tech->id);
  return ids;
}

class Research : public TestGame {
 protected:
  SATManage& Lab() { return *play->SatManage; }

  // Finishes the levels one after another by handing RefreshTime a later date while the game's own
  // clock stands still, so no wages or upkeep fall due. An id given twice gains two levels, and a
  // prerequisite has to come before what needs it. A failed ASSERT leaves this function but not
  // the calling test.
  void Complete(const Ids& ids) {
    for (const std::string& id : ids) {
      ASSERT_TRUE(Lab().AddUpdata(id)) << id;
      Lab().RefreshTime(AddDays(play->time, Lab().GetDataById(id).time));
    }
  }
};

TEST_F(Research, EachLevelIsPaidAtOnceAndEndsWithItsLastDay) {
  ASSERT_TRUE(Lab().AddUpdata("1"));
  ASSERT_TRUE(Lab().AddUpdata("2"));
  // A technology that is already running is refused and not paid again: 20000 - 2 * 1000 = 18000.
  EXPECT_FALSE(Lab().AddUpdata("1"));
  EXPECT_EQ(Com().GetAllMoney(), 18000);
  EXPECT_EQ(Lab().GetDaysLeft("1"), 3);

  SkipDays(1);
  EXPECT_EQ(Lab().GetDataById("2").level, 1);
  SaveAndReload();
  SkipDays(1);
  EXPECT_EQ(Lab().GetDaysLeft("1"), 1);
  EXPECT_EQ(Lab().GetDataById("1").level, 0);
  SkipDays(1);
  EXPECT_EQ(Lab().GetDaysLeft("1"), std::nullopt);
  EXPECT_EQ(Lab().GetDataById("1").level, 1);
}

TEST_F(Research, NeedsTheFundsTheCompanyThePrerequisitesAndALevelToGo) {
  Complete({"2"});
  // Technology 2 has no level left, 4 still lacks its prerequisite and 21 belongs to a company
  // that was not founded.
  for (const char* id : {"2", "4", "21"}) EXPECT_FALSE(Lab().AddUpdata(id)) << id;
  EXPECT_EQ(Com().GetAllMoney(), 19000);

  SetFunds(999);
  EXPECT_FALSE(Lab().AddUpdata("1"));
  EXPECT_EQ(shell.TakeText(), "公司资金不足，无法升级或开启");
  SetFunds(1000);
  EXPECT_TRUE(Lab().AddUpdata("1"));
  EXPECT_EQ(Com().GetAllMoney(), 0);
}

TEST_F(Research, ABonusCountsOnlyForItsEffectItemsAndCompany) {
  AddCompany("2");
  Complete({"1", "1", "1", "2", "3", "21", "22"});
  // Three levels of technology 1 give 3 * 5 = 15. Item 11 must get nothing although its id is the
  // beginning of 111: ids match as a whole.
  const std::tuple<const char*, TechEffect, const char*, float> cases[] = {
      {"111", TechEffect::MakeSpeed, "1", 15}, {"112", TechEffect::MakeSpeed, "1", 15},
      {"111", TechEffect::MakeCost, "1", 10},  {"111", TechEffect::SellPrice, "1", 20},
      {"111", TechEffect::MakeSpeed, "2", 50}, {"112", TechEffect::MakeCost, "1", 0},
      {"11", TechEffect::MakeSpeed, "1", 0},   {"211", TechEffect::MakeSpeed, "1", 0},
      {"211", TechEffect::SellPrice, "2", 0}};
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [item, effect, company, percent] : cases) {
      EXPECT_EQ(Lab().GetAdditionByType(item, effect, company), percent) << item << " in " << company;
    }
    SaveAndReload();
  }
}

// Two technologies that speed up the same item of one company add up.
TEST_F(Research, BonusesOfOneKindOnOneItemAddUp) {
  SetCell("Tech", "3", "effect", "1");
  NewGame();
  Complete({"1", "3"});
  // One level of technology 1 gives 5, and technology 3, turned into a speed bonus, gives 20.
  EXPECT_EQ(Lab().GetAdditionByType("111", TechEffect::MakeSpeed, "1"), 25);
}

TEST_F(Research, LimitsRiseOncePerLevelAndNotAgainOnLoading) {
  Complete({"5", "5", "6", "7", "8"});
  SaveAndReload();
  const StateData::CompanyData& company = Com().companyData;
  // The two levels compound: 1000 * 1.1 * 1.1 = 1210. Applying them again on loading would exceed
  // that.
  EXPECT_EQ(company.MaxCapacity, 1210);
  EXPECT_EQ(company.MaxStaffsForProductLine, 7);
  EXPECT_EQ(company.MaxStaffsForMarket, 8);
  EXPECT_EQ(company.MaxLine, 4);
  EXPECT_EQ(Lab().JudgeMaxLvByComId("1"), 0.5f);
}

TEST_F(Research, ANewProductBringsItsIngredientsAndRaisesTheWages) {
  EXPECT_EQ(Lab().products("1"), (Ids{"111", "101"}));
  Complete({"1", "1", "4"});
  EXPECT_EQ(Lab().products("1"), (Ids{"111", "101", "112", "102"}));
  SaveAndReload();
  EXPECT_EQ(Lab().products("1"), (Ids{"111", "101", "112", "102"}));
  // A second product adds half to the wage of 10, so three people cost 3 * 15.
  EXPECT_EQ(Com().GetAllWage(), 45);
}

TEST_F(Research, TheListsSeparateOpenWaitingAndCompletedTechnologies) {
  Complete({"2"});
  EXPECT_EQ(IdsOf(Lab().GetCompletedTechs("1")), Ids{"2"});
  EXPECT_EQ(IdsOf(Lab().GetOpenTechs("1")), (Ids{"1", "3", "5", "6", "7", "8"}));
  EXPECT_EQ(IdsOf(Lab().GetNextTech(Lab().GetOpenTechs("1"))), (Ids{"4", "22"}));
  Complete({"1"});
  // One level of technology 1 opens 22, but 4 keeps waiting, as it needs a second level.
  EXPECT_EQ(IdsOf(Lab().GetNextTech(Lab().GetOpenTechs("1"))), Ids{"4"});
}

TEST_F(Research, TechnologiesThatASaveLacksStartFromNothing) {
  ReloadWith([](StateData::PlayerData& save) { save.Satdata->Data = {{"5", 1}}; });
  EXPECT_EQ(Lab().GetDataById("5").level, 1);
  // Technology 5 leads because the save lists it; those that the save lacks follow in table order.
  EXPECT_EQ(IdsOf(Lab().GetOpenTechs("1")), (Ids{"5", "1", "2", "3", "6", "7", "8"}));
}

}  // namespace
}  // namespace jiaye
