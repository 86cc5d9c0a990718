/*
 * Follows a purchase from the shop row to the confirmed delivery. BuyItemTool asks the platform
 * for payment, a PayResult message brings the order back, and the goods go both to the running
 * game and to the count of paid cards that outlives it. DeliverNotice may be sent only once the
 * save file holds the goods, which the tests check by blocking files and by loading what is really
 * on disk. Gift codes take the same path through RedeemGift.
 */
#include "rules/rewards/shop.h"

#include <filesystem>
#include <tuple>

#include "data/paths.h"
#include "data/save_files.h"
#include "rules/economy/player_packet.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/bridge.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

class Purchases : public TestGame {
 protected:
  static void Receive(std::string_view text) { AndroidSDK::GetSinagle().Receive("PayResult", text); }
  // Each product under an order of its own.
  static void Pay(int product) { Receive(fmt::format(R"({{"cp_product_id":"p{0}","order_id":"A{0}"}})", product)); }

  // What the main save file holds, without saving first.
  static std::optional<std::string> SavedGame() {
    return RWLocalFile::ReadFileToString(GlobalData::SaveFilePath(FileName::SaveFile));
  }
};

TEST_F(Purchases, TheAmountChargedIsThePriceShown) {
  const Shop shop(*play);
  ASSERT_TRUE(shop.BuyItemTool("103"));
  EXPECT_EQ(host.calls.at(0).method, "Pay");
  EXPECT_EQ(host.calls.at(0).arguments.at(0),
            R"({"serverid":"","servername":"","roleid":"","rolename":"","amount":600,"cpProductID":"p103",)"
            R"("callbackInfo":"","notifyUrl":"","productName":"\u725B\u5E02\u5361","productDesc":"\u6DA8/\u5143"})");
  // The amount is the price times 100. In floating point 0.29 * 100 lies just below 29, so cutting
  // off the fraction would charge 28.
  for (const auto& [id, label, amount] : {std::tuple("104", "6.5元", ":650,"), std::tuple("105", "0.29元", ":29,")}) {
    EXPECT_EQ(shop.Describe(id)->button, label);
    shop.BuyItemTool(id);
    EXPECT_NE(host.calls.back().arguments.at(0).find(amount), std::string::npos) << id;
  }
}

TEST_F(Purchases, ARowFollowsItsLayoutAndTheFathersState) {
  const Shop shop(*play);
  EXPECT_EQ(shop.Describe("106")->amount, "金额：3500");
  EXPECT_EQ(shop.Describe("109")->amount, "获得数量：1个");
  EXPECT_FALSE(shop.Describe("201"));
  // The father's state decides what product 107 promises. At the start it prolongs the freezing by
  // 1, and after 40 days the same row offers a recovery of 20.
  EXPECT_EQ(shop.Describe("107")->description + shop.Describe("107")->amount, "冰冻延长时间:1");
  SkipDays(40);
  EXPECT_EQ(shop.Describe("107")->description + shop.Describe("107")->amount, "回复回复量：20");
}

// Each gift bag counts its own purchases. At its limit its button says so, and a click asks for no payment.
TEST_F(Purchases, AGiftBagSellsOutWhenItsOwnCounterReachesItsLimit) {
  const Shop shop(*play);
  // The setter is part of the case, so each round moves one counter. When "112" is tested below
  // its limit, "111" is already sold out, which shows that the counters are separate.
  const std::tuple<std::string_view, void (AchievesManage::*)(int), int> bags[] = {
      {"111", &AchievesManage::SetBuymoneygiftbagnum, 2}, {"112", &AchievesManage::SetBuyhpgiftbagnum, 1}};
  for (const auto& [id, setCount, limit] : bags) {
    SCOPED_TRACE(id);
    (play->achieves.*setCount)(limit - 1);
    EXPECT_EQ(shop.Describe(id)->button, "12元");
    (play->achieves.*setCount)(limit);
    EXPECT_EQ(shop.Describe(id)->button, "已售罄");
    EXPECT_FALSE(shop.BuyItemTool(id));
  }
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(Purchases, EveryProductIsDeliveredCountedSavedAndConfirmed) {
  const std::tuple<int, const char*, int> cases[] = {
      {103, "412", 1}, {104, "413", 1}, {105, "421", 1}, {106, "416", 1}, {107, "417", 1},
      {108, "418", 1}, {109, "419", 1}, {111, "416", 4}, {112, "417", 3},
  };
  // The held numbers include earlier rounds: product 106 gives one "416" and bag 111 three more,
  // which makes 4, and "417" reaches 1 + 2 = 3 in the same way. Loading the file after each
  // payment proves that the delivery was saved without a further step.
  for (const auto& [product, item, held] : cases) {
    SCOPED_TRACE(product);
    host.calls.clear();
    Pay(product);
    Load(SavedGame().value());
    EXPECT_EQ(play->GetCollectNum(item), held);
    EXPECT_EQ(achieves->GetCardNum(item), held);
    EXPECT_EQ(host.calls.at(0).method, "DeliverNotice");
    EXPECT_EQ(host.calls.at(0).arguments.at(0), fmt::format(R"({{"orderId":"A{}","secretCode":""}})", product));
  }
  // One purchase of bag 111 leaves one of its two, while bag 112 allows a single one and is sold
  // out.
  EXPECT_TRUE(Shop(*play).CanBuyAgain("111"));
  EXPECT_EQ(Shop(*play).Describe("112")->button, "已售罄");
  EXPECT_FALSE(Shop(*play).BuyItemTool("112"));

  // Every card that was paid for and not used goes into the next game.
  NewGame();
  for (const auto& [product, item, held] : cases) {
    EXPECT_EQ(play->GetCollectNum(item), achieves->GetCardNum(item)) << item;
  }
  EXPECT_EQ(play->GetCollectNum("416"), 4);
  EXPECT_EQ(play->GetCollectNum("418"), 1);
}

TEST_F(Purchases, AnOrderThatDeliversNothingIsNotConfirmed) {
  // The texts are empty, not an object, cut short, without an order id, without a product, with an
  // order id that is a number, and with two ids that are no products of the shop: an unknown one
  // and gift bag 201.
  for (const char* text :
       {"", "[]", R"({"cp_product_id":"p103")", R"({"cp_product_id":"p103"})", R"({"order_id":"A1"})",
        R"({"cp_product_id":"p103","order_id":1})", R"({"cp_product_id":"p9","order_id":"A1"})",
        R"({"cp_product_id":"p201","order_id":"A1"})"}) {
    Receive(text);
  }
  EXPECT_TRUE(play->collect->entries().empty());
  // On the title screen there is no game to deliver to. The order stays unconfirmed, and neither
  // it nor a stray advert answer may change the card count.
  play.reset();
  Pay(103);
  AndroidSDK::GetSinagle().Receive("CallBackAdAwardSuccess", "");
  EXPECT_EQ(achieves->GetCardNum("412"), 0);
  EXPECT_TRUE(host.calls.empty());
}

// The order counts once the game's file holds it, which a save that cannot write the book or the game's file holds
// back. The settings come after the game's file.
TEST_F(Purchases, AnOrderIsConfirmedOnceTheGameHoldsItAndIsNeverDeliveredTwice) {
  for (const auto& [file, isHeldBack] :
       {std::pair{FileName::DeliveryFile, true}, {FileName::SaveFile, true}, {FileName::SettingFile, false}}) {
    SCOPED_TRACE(file);
    NewGame();
    host.calls.clear();
    // Paid cards carry over from round to round, so the final check compares with this starting
    // number.
    const int counted = achieves->GetCardNum("416");
    const std::string path = GlobalData::SaveFilePath(file);
    std::filesystem::remove(path);
    // A folder under the file's name makes writing fail, and the entry inside keeps that folder
    // from being removed as an empty one. The old file has to go first, since no folder can be
    // created over it.
    std::filesystem::create_directories(path + "/obstacle");

    const std::string order = fmt::format(R"({{"cp_product_id":"p111","order_id":"{}","secret_code":"s"}})", file);
    Receive(order);
    EXPECT_EQ(host.calls.size(), isHeldBack ? 0u : 1u);
    // The same order again delivers nothing more. If the game's file already holds it, it is
    // confirmed a second time; if not, it goes on waiting.
    Receive(order);
    EXPECT_EQ(host.calls.size(), isHeldBack ? 0u : 2u);

    std::filesystem::remove_all(path);
    host.calls.clear();
    // With the obstacle gone, the next save in play succeeds and sends the confirmation that was
    // owed. A confirmation already sent is not repeated by saving.
    SkipDays(2);
    ASSERT_EQ(host.calls.size(), isHeldBack ? 1u : 0u);
    if (isHeldBack) {
      EXPECT_EQ(host.calls[0].arguments.at(0), fmt::format(R"({{"orderId":"{}","secretCode":"s"}})", file));
    }

    // The platform has missed the confirmation.
    Receive(order);
    ASSERT_EQ(host.calls.size(), isHeldBack ? 2u : 1u);
    EXPECT_EQ(host.calls.back().arguments.at(0),
              fmt::format(R"({{"orderId":"{}","secretCode":"s","deliveredBefore":"true"}})", file));
    Load(SavedGame().value());
    EXPECT_EQ(play->GetCollectNum("300"), 1);
    // The order was received three times, but the bag's three cards are counted once.
    EXPECT_EQ(achieves->GetCardNum("416"), counted + 3);
  }
}

// The winning research has ended this game. Both the order and the gift are turned away
// unconfirmed, so neither is used up on a game that is over.
TEST_F(Purchases, AFinishedGameLeavesAnOrderToTheNext) {
  ResearchWinningLevel();
  Pay(103);
  EXPECT_FALSE(Shop(*play).RedeemGift(R"({"gift_cfg":[{"gift_id":104,"gift_num":1}],"order_id":"G"})"));
  EXPECT_EQ(achieves->GetCardNum("412") + achieves->GetCardNum("413"), 0);
  EXPECT_TRUE(host.calls.empty());
}

// The code of such a gift stays good until the gift is on disk, so a gift that the platform brings again is one that
// has been saved already, or one that never was.
TEST_F(Purchases, AGiftUnderAnOrderIdIsDeliveredOnceAndConfirmedOnceItIsSaved) {
  for (const auto& [answer, item, held] :
       {std::tuple(R"({"gift_cfg":[{"gift_id":"201","gift_num":1}],"order_id":"G1"})", "412", 2),
        std::tuple(R"({"gift_cfg":[{"gift_id":104,"gift_num":3}],"order_id":"G2"})", "413", 3)}) {
    SCOPED_TRACE(answer);
    host.calls.clear();
    const std::string path = GlobalData::SaveFilePath(FileName::SaveFile);
    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/obstacle");
    // The gift is accepted and in play although the file cannot be written, but nothing is
    // confirmed yet. The second call adds no goods: it gets the gift saved and only then confirms
    // it.
    EXPECT_TRUE(Shop(*play).RedeemGift(answer));
    EXPECT_EQ(play->GetCollectNum(item), held);
    EXPECT_TRUE(host.calls.empty());

    std::filesystem::remove_all(path);
    EXPECT_TRUE(Shop(*play).RedeemGift(answer));
    EXPECT_EQ(play->GetCollectNum(item), held);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].method, "DeliverNotice");
    EXPECT_NE(host.calls[0].arguments.at(0).find(R"(","secretCode":""})"), std::string::npos);

    Load(SavedGame().value());
    EXPECT_EQ(play->GetCollectNum(item), held);
    EXPECT_EQ(achieves->GetCardNum(item), held);
  }
  // The calls are cleared in each round, so this one belongs to the second gift.
  EXPECT_EQ(host.calls[0].arguments.at(0), R"({"orderId":"G2","secretCode":""})");
}

TEST_F(Purchases, AGiftCodeDeliversItsFirstPackageInEitherSpelling) {
  const Shop shop(*play);
  // Bag 201 is opened once: the number 5 yields the same two "412" as the number 1 does in the
  // test above. The second package, 105, is passed over, so no "421" arrives.
  EXPECT_TRUE(shop.RedeemGift(R"({"gift_cfg":[{"gift_id":"201","gift_num":5},{"gift_id":105,"gift_num":1}]})"));
  EXPECT_EQ(play->GetCollectNum("412"), 2);
  EXPECT_EQ(achieves->GetCardNum("412"), 2);
  EXPECT_EQ(play->GetCollectNum("300"), 1);
  EXPECT_EQ(play->GetCollectNum("421"), 0);
  EXPECT_TRUE(SavedGame());

  // Here the list comes as a text that itself holds JSON, and the number as a text too. For a
  // plain product the number counts, so 3 gives three.
  EXPECT_TRUE(shop.RedeemGift(R"({"gift_cfg":"[{\"gift_id\":104,\"gift_num\":\"3\"}]"})"));
  EXPECT_EQ(play->GetCollectNum("413"), 3);
}

TEST_F(Purchases, ABadGiftChangesNothing) {
  // Among these are a text that is not valid JSON, a missing number, an unknown id, a number below
  // 1, and 1e40, which no integer here can hold. The last text closes the list itself to add an
  // order id that is not a text.
  for (const char* packages :
       {"[]", "3", R"("[")", "[7]", R"([{"gift_id":103}])", R"([{"gift_id":999,"gift_num":1}])",
        R"([{"gift_id":103,"gift_num":-2}])", R"([{"gift_id":201,"gift_num":0}])",
        R"([{"gift_id":103,"gift_num":1e40}])", R"([{"gift_id":103,"gift_num":1}],"order_id":[])"}) {
    EXPECT_FALSE(Shop(*play).RedeemGift(fmt::format(R"({{"gift_cfg":{}}})", packages))) << packages;
  }
  EXPECT_FALSE(Shop(*play).RedeemGift("{}"));
  // The second gift of the altered bag does not exist. The exchange throws before handing out the
  // first, so the two "412" listed ahead of it are not given either.
  SetCell("Giftbag", "201", "gifts", "412|2;9999|1");
  EXPECT_THROW(play->GetExchangeGifts("201", "1"), std::runtime_error);
  EXPECT_TRUE(play->collect->entries().empty());
  EXPECT_EQ(achieves->GetCardNum("412"), 0);
}

}  // namespace
}  // namespace jiaye
