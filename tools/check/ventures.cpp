// The hospital, the robots and the auction house.

#include <algorithm>

#include "check/topics.h"
#include "core/contains.h"

namespace jiaye {
namespace {

using namespace Forms;
namespace Setting = ConfigField::DefaultValue;
namespace LotField = ConfigField::Auction;

constexpr int kRobotAttributes = 5;
constexpr int kRivalLanes = 8;
// Used twice, for the rows of Gift and for the entries of horse_win, so that every place has both.
constexpr int kPrizePlaces = 3;
constexpr int kBiddersInASale = 3;
constexpr int kLeastCollectibles = 20;
// The values of isAuc that matter to the checks. The column also allows 0, which counts as
// neither.
constexpr std::string_view kOrdinaryLot = "1";
constexpr std::string_view kTreasure = "2";
constexpr std::string_view kWealthyBidder = "2";

// The popup keeps a place for this one but never shows it.
constexpr std::string_view kHiddenHospitalTech = "104";

// A phase takes three days, and none can open on the second or third day of a game.
constexpr int kEarliestRace = 4;

// Has to agree with the canuse column: CheckLots reports a listed item that is not marked as
// usable, and a marked one that is not listed.
const std::vector<std::string_view> kUsableItems = {
    Unit::hpMed,           Unit::littleHpMep,         Unit::foodBuildCard,
    Unit::costumeBuilCard, Unit::electricBuilCard,    Unit::carBuilCard,
    Unit::dockBuilCard,    Unit::spaceflightBuilCard, Unit::quantumBuilCard,
    Unit::smartBuilCard,   Unit::WarehouseCard,       Unit::Revenue,
    Unit::stockcattleCard, Unit::stockbearCard,       Unit::NiushiCard,
    Unit::XiongshiCard,    Unit::angelmoney,          Unit::hpbox,
    Unit::timeback,        Unit::indinvitation,       Unit::Treasurecard};
// Their rows must exist, but they are not in the list above, so their canuse has to be 0.
const std::vector<std::string_view> kLetters = {Unit::invitation, Unit::refeshBuild};
// CheckLots accepts these although they may be neither auctioned nor given as a prize.
const std::vector<std::string_view> kShopGoods = {Unit::NiushiCard, Unit::XiongshiCard, Unit::Treasurecard};

bool Among(const std::vector<std::string_view>& ids, const Row& row) { return Contains(ids, row.Key()); }

// Prices grow in steps of 100, and a step that rounds to 0 leaves the price where it is for good.
void CheckGrowth(Inspection& in, std::string_view table, const Row& row) {
  using namespace ConfigField::Hosfee;
  // At a price of 500, a growth of 10 percent is a step of 50 and is reported, while at 600 it is
  // 60 and passes. A growth of 0 passes the forms but fails here. The column names come from
  // Hosfee but are used for Hostech and RobotTech as well, so the three tables must go on sharing
  // them.
  const double step = row.Float(price) * row.Float(grow) / 100;
  if (step <= 50) in.Report(table, row, grow, "is too small to move the price by a step of 100");
}

void CheckWorseningForms(Inspection& in) {
  using namespace ConfigField::Hosevent;
  // These columns hold ranges, while downup and surgeryup below are single numbers.
  const Form loss = RangeOf(Whole(0));
  in.NumberedRows(ConfigName::Hosevent, 2);
  in.Columns(ConfigName::Hosevent, {{cd, RangeOf(Whole(1))},
                                    {down, loss},
                                    {surgery, loss},
                                    {medcine, loss},
                                    {downup, Whole(0)},
                                    {surgeryup, Whole(0)}});
}

void CheckStateForms(Inspection& in) {
  using namespace ConfigField::Hosstatus;
  // The value of row 2 is also quoted as a number of days in the help for techMedicinePanel, which
  // the journal checks compare with it.
  in.Cells(ConfigName::Hosstatus, value, {{"1", Whole(1)}, {"2", Whole(1)}, {"3", Whole(1)}});
  // Rows 1 and 2 are shown with one value, and the others take none.
  in.Cells(ConfigName::Hosstatus, desc,
           {{"1", Text(1)}, {"2", Text(1)}, {"3", Text()}, {"4", Text()}, {"5", Text()}, {"6", Text()}});
}

void CheckTreatmentForms(Inspection& in) {
  using namespace ConfigField::Hostech;
  in.NumberedRows(ConfigName::Hosfee, 3);
  in.Columns(ConfigName::Hosfee, {{price, Whole(1)}, {grow, Whole(0)}});
  // Asks for all four rows, and the bounds of the id column below admit no number beyond them.
  in.Rows(ConfigName::Hostech, {"101", "102", "103", kHiddenHospitalTech});
  in.Columns(ConfigName::Hostech, {{id, Whole(101, 104)},
                                   {name, Text()},
                                   {desc, Text(1)},
                                   {value, Whole(1)},
                                   {price, Whole(1)},
                                   {grow, Whole(0)},
                                   {time, Whole(1)},
                                   {medpct, Whole(0, 100)}});
}

void CheckRobotTechForms(Inspection& in) {
  using namespace ConfigField::RobotTech;
  in.NumberedRows(ConfigName::RobotTech, kRobotAttributes);
  in.Columns(ConfigName::RobotTech, {{name, Text()},
                                     {desc, Text()},
                                     {icon, in.Icon(kTechIcons)},
                                     {price, Whole(1)},
                                     {grow, Whole(0)},
                                     {days, Whole(1)}});

  // The ward shows one of three faces for each of them.
  for (const char* face : {"1", "2", "3"}) {
    // No cell names these faces, so the form is called directly instead of through Apply. It
    // throws when a recipe is missing, and catching that for each face turns it into a finding and
    // lets the next face be checked.
    try {
      // The folder pads short ids, so face 1 needs a recipe for expression_01.
      in.Icon({"ExpressionIcon", "expression_", true})(face);
    } catch (const std::runtime_error& error) {
      in.Report(ConfigName::RobotTech, error.what());
    }
  }
}

void CheckLotForms(Inspection& in) {
  using namespace LotField;
  in.Rows(ConfigName::Auction, kUsableItems);
  in.Rows(ConfigName::Auction, kLetters);
  in.Columns(ConfigName::Auction, {{name, Text()},
                                   {desc, Text()},
                                   {icon, in.Icon({"AuctionIcon", "auc_", true})},
                                   {price, Whole(1)},
                                   {isAuc, Whole(0, 2)},
                                   {addcharm, Whole(0)},
                                   {addnpcvalue, Whole(1)},
                                   {canuse, Whole(0, 1)}});
  // This one item has two texts in its desc, in addition to passing as a text above.
  in.Cells(ConfigName::Auction, desc, {{Unit::hpbox, ListOf(Text(), 2, 2)}});
}

// Whatever can be had without paying real money.
std::set<std::string> FreeItems() {
  // Collects the keys of the ordinary auction lots and then every prize of the race. It reads Gift
  // as well as Auction, so it needs the forms of both the auction and the robots.
  std::set<std::string> items;
  for (const Row& lot : XmlData(ConfigName::Auction)) {
    if (lot[LotField::isAuc] == kOrdinaryLot) items.insert(lot.Key());
  }
  for (const Row& place : XmlData(ConfigName::Gift)) {
    // An item that is both a lot and a prize is kept once. CheckRobotForms allows an empty prize,
    // which lands here as an empty id.
    for (const std::string& prize : place.List(ConfigField::Gift::auclist)) items.insert(prize);
  }
  return items;
}

void CheckLots(Inspection& in) {
  using namespace LotField;
  // Built once before the loop, since it goes through both tables.
  const std::set<std::string> free = FreeItems();
  int collectibles = 0;
  int treasures = 0;
  for (const Row& lot : XmlData(ConfigName::Auction)) {
    const bool usable = Among(kUsableItems, lot);
    // Compares the list with the table in both directions, and the message tells which of the two
    // claims a use that the other does not.
    if (usable != (lot.Int(canuse) == 1)) {
      in.Report(ConfigName::Auction, lot, canuse, usable ? "hides the item's use" : "the item has no use");
    }
    // A treasure is excused, and so are the goods of kShopGoods. Anything else that is neither an
    // ordinary lot nor a prize would be out of the player's reach.
    if (!free.contains(lot.Key()) && lot[isAuc] != kTreasure && !Among(kShopGoods, lot)) {
      in.Report(ConfigName::Auction, lot, isAuc, "is neither auctioned, nor a prize, nor in the shop");
    }
    // The comparison adds 1 or 0. An item counts as collectible if it adds charm and is an
    // ordinary lot, so one that is merely a prize does not help to reach the 20.
    collectibles += lot.Int(addcharm) > 0 && lot[isAuc] == kOrdinaryLot;
    treasures += lot[isAuc] == kTreasure;
  }
  if (collectibles < kLeastCollectibles) in.Report(ConfigName::Auction, "has too few collectibles");
  if (treasures == 0) in.Report(ConfigName::Auction, "has no treasure");
}

}  // namespace

void CheckHospitalForms(Inspection& in) {
  using namespace Setting;
  CheckWorseningForms(in);
  CheckStateForms(in);
  CheckTreatmentForms(in);
  // All six settings are plain whole numbers of at least 1. Two of them, hospital_revive and
  // hospital_meili, are also quoted in texts that the journal checks.
  for (const auto id :
       {hospital_hp, hospital_down, hospital_surgery, hospital_medcine, hospital_revive, hospital_meili}) {
    in.Settings({{id, Whole(1)}});
  }
}

void CheckHospitalSense(Inspection& in) {
  for (const Row& fee : XmlData(ConfigName::Hosfee)) CheckGrowth(in, ConfigName::Hosfee, fee);
  const XmlData techs(ConfigName::Hostech);
  for (const Row& tech : techs) {
    // The hidden technology may have a price that never moves, because its price is not shown to
    // the player.
    if (tech.Key() != kHiddenHospitalTech) CheckGrowth(in, ConfigName::Hostech, tech);
  }
  // Takes the last row in the order of the table, whatever its key. The row looked up for the
  // report is known to exist from CheckTreatmentForms.
  if (techs.dataList().back().Key() != kHiddenHospitalTech) {
    in.Report(ConfigName::Hostech, techs[kHiddenHospitalTech], ConfigField::Hostech::id, "has to be the last row");
  }
}

void CheckRobotForms(Inspection& in) {
  using namespace ConfigField::Competition;
  using namespace Setting;
  CheckRobotTechForms(in);
  in.NumberedRows(ConfigName::Competition, kRivalLanes);
  // The id doubles as the number of the robot's picture, so each rival lane needs a recipe of its
  // own.
  in.Columns(ConfigName::Competition, {{id, in.Icon({"RobotIcon", "robot_"})},
                                       {name, Text()},
                                       {level, Whole(1)},
                                       {score, Whole(0)},
                                       {upgrade, Whole(1)}});
  in.NumberedRows(ConfigName::Gift, kPrizePlaces);
  // An entry may be empty, for a place or a slot without an item.
  in.Columns(ConfigName::Gift, {{ConfigField::Gift::auclist, ListOf(Either("", RowOf(ConfigName::Auction)))}});
  // horse_win needs exactly three entries, one for each place, and the help text of the race
  // quotes all three.
  in.Settings({{horse_bet, Whole(1)},
               {horse_win, ListOf(Whole(1), kPrizePlaces, kPrizePlaces)},
               {robot_score, Whole(0)},
               {upgrade_score, Whole(1)}});
}

void CheckRobotSense(Inspection& in) {
  using ConfigField::Unlock::days;
  for (const Row& tech : XmlData(ConfigName::RobotTech)) CheckGrowth(in, ConfigName::RobotTech, tech);

  // The race takes its daily step only while the robot technologies are open.
  const XmlData unlocks(ConfigName::Unlock);
  const Row& race = unlocks[ConfigId::UnLock::horseRace];
  const Row& technologies = unlocks[ConfigId::UnLock::robotTech];
  // Narrows the bound of at least 1 that CheckUnlockForms sets for every feature: a race on day 3
  // passes there and is reported here.
  in.Apply(ConfigName::Unlock, race, days, Whole(kEarliestRace));
  // The same day is fine. With the race on day 30, technologies that open on day 31 are reported.
  if (technologies.Int(days) > race.Int(days))
    in.Report(ConfigName::Unlock, technologies, days, "is later than the race");
}

void CheckAuctionForms(Inspection& in) {
  using namespace ConfigField::AuctionNpc;
  using namespace Setting;
  CheckLotForms(in);
  in.RowCount(ConfigName::AuctionNpc, 1);
  // addvalue is left out because its form depends on the type, which has to be known as valid
  // first. CheckAuctionSense applies it.
  in.Columns(ConfigName::AuctionNpc, {{id, Text()}, {type, Whole(1, 2)}, {icon, ListOf(in.Icon(kHeadIcons))}});
  // auction_range may go below zero, unlike the other two. The upper end of auctionNPCtimeRange
  // also appears in the auction's help text.
  in.Settings({{auction_bid, RangeOf(Whole(1))},
               {auction_range, RangeOf(Whole(-50, 50))},
               {auctionNPCtimeRange, RangeOf(Real(0.1))}});
}

void CheckAuctionSense(Inspection& in) {
  using namespace ConfigField::AuctionNpc;
  CheckLots(in);
  for (const Row& bidder : XmlData(ConfigName::AuctionNpc)) {
    // A bidder of type 2 has a single number from 0 to 100 here, and one of type 1 has a range
    // that starts at 0 or above.
    in.Apply(ConfigName::AuctionNpc, bidder, addvalue,
             bidder[type] == kWealthyBidder ? Real(0, 100) : RangeOf(Real(0)));
    const std::vector<std::string> faces = bidder.List(icon);
    // The set drops repeated faces: 3, 3 and 5 leave two, which is too few for the three bidders
    // of a sale.
    if (std::ssize(std::set(faces.begin(), faces.end())) < kBiddersInASale) {
      in.Report(ConfigName::AuctionNpc, bidder, icon, "needs three different faces");
    }
  }
}

}  // namespace jiaye
