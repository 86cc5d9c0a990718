/*
 * Checks how much raw material a company can buy and that a set of orders is carried out as a
 * whole or not at all. The limit is the smaller of what the funds pay for and what the warehouse
 * still holds, cut to whole units and to 0 at the least.
 */
#include "rules/economy/purchasing.h"

#include "rules/economy/company.h"
#include "rules/economy/player_packet.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

using Purchasing = TestGame;

TEST_F(Purchasing, TheLimitIsWhatTheFundsAndTheSpaceAllow) {
  struct Case {
    const char* price;
    double funds;
    float space;
    int limit;
  };
  // Funds just under 25000 buy 249, as a part of a unit does not count. A price of 0 leaves the
  // space as the only bound.
  for (const Case& c : {Case{"100;100", 25000, 1000, 250},
                        {"100;100", 24999.9999, 1000, 249},
                        {"100;100", 25000, 60, 60},
                        {"100;100", 25000, -3, 0},
                        {"100;100", -500, 60, 0},
                        {"0;0", 1, 60, 60}}) {
    SetCell("Item", "101", "buyprice", c.price);
    NewGame();
    // Spending the difference reaches any amount; for funds of 25000 it is negative and adds 5000.
    Com().UseMoney(Com().GetAllMoney() - c.funds);
    Com().companyData.MaxCapacity = c.space;
    EXPECT_EQ(RawLimit(Com(), "101"), c.limit) << c.funds << ", " << c.space;
  }
}

TEST_F(Purchasing, OnlyMaterialsThatTheCompanyAlreadyUsesAreOnOffer) {
  EXPECT_EQ(RawMaterials(Com()), std::vector<std::string>{"101"});
  // Item 102 is not used yet, 111 is a product, and -1 is no amount.
  for (const RawOrder& order : {RawOrder{"102", 1}, {"111", 1}, {"101", -1}}) EXPECT_FALSE(BuyRaw(Com(), {order}));
  EXPECT_EQ(Com().GetAllMoney(), 20000);
}

TEST_F(Purchasing, AllOrdersAreJudgedTogether) {
  SetCell("Company", "1", "product", "111;112");
  SetCell("Item", "102", "buyprice", "20;20");
  NewGame();
  // Either order would fit alone, but 1200 exceed the space of 1000.
  EXPECT_FALSE(BuyRaw(Com(), {{"101", 600}, {"102", 600}}));
  EXPECT_EQ(shell.TakeText(), "仓库空间不足");
  SetFunds(14999);
  EXPECT_FALSE(BuyRaw(Com(), {{"101", 500}, {"102", 500}}));
  EXPECT_EQ(shell.TakeText(), "公司资金不足，无法全部采购");
  EXPECT_TRUE(CheckRoomToBuy(Com()));

  // 500 * 10 + 500 * 20 is exactly 15000, and spending the last of the funds is allowed.
  SetFunds(15000);
  EXPECT_TRUE(BuyRaw(Com(), {{"101", 500}, {"102", 500}}));
  EXPECT_EQ(play->fixedMoney(), 0);
  EXPECT_EQ(play->packet->getNum("102"), 500);
  EXPECT_FALSE(CheckRoomToBuy(Com()));
  EXPECT_EQ(shell.TakeText(), "仓库已满");
}

}  // namespace
}  // namespace jiaye
