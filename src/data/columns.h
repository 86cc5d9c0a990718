/*
 * Gives the XML column names as compile-time constants, with one namespace per table, so that a
 * misspelt identifier fails to compile instead of missing its column at run time. Many tables
 * share short names such as id, and the namespaces keep these apart. The identifier matters to the
 * C++ code and the quoted text to the XML; they differ in several places, so read the text before
 * comparing it with a table. DefaultValue also lists row ids, and the aliases at the end reuse
 * three namespaces for the sandbox.
 */
#pragma once

#include <string_view>

// The columns of each table, spelled as the XML spells them.
namespace jiaye::ConfigField {

namespace item {
// This namespace starts with a small letter, unlike the others, so the constant is written
// item::name.
constexpr std::string_view name = "name";
constexpr std::string_view makespeed = "makespeed";
constexpr std::string_view makeneed = "makeneed";
constexpr std::string_view sellprice = "sellprice";
// The identifier lacks the "u" of the text. A search of the XML has to look for "buyprice".
constexpr std::string_view byprice = "buyprice";
// The capital is in the identifier alone; the text is all lower case. The same goes for makeCost
// below.
constexpr std::string_view sellSpeed = "sellspeed";
constexpr std::string_view makeCost = "makecost";
constexpr std::string_view icon = "icon";
// Here the capitals belong to the text. XML names are case-sensitive, so "sellpriceforperiod"
// would be a different column.
constexpr std::string_view sellPriceForPeriod = "sellPriceForPeriod";
}  // namespace item

namespace Company {
// Shares its text with item::name but is a constant of its own. Renaming the column in one table
// therefore leaves the other table's constant as it is.
constexpr std::string_view name = "name";
constexpr std::string_view material = "material";
constexpr std::string_view product = "product";
constexpr std::string_view makewages = "makewages";
constexpr std::string_view sellwages = "sellwages";
constexpr std::string_view fee = "fee";
constexpr std::string_view id = "id";
constexpr std::string_view minmoney = "minmoney";
constexpr std::string_view makenum = "makenum";
// Only the identifier has a capital; its counterpart makenum is lower case on both sides.
constexpr std::string_view sellNum = "sellnum";
constexpr std::string_view freemoney = "freemoney";
constexpr std::string_view freeroom = "freeroom";
constexpr std::string_view newline = "newline";
constexpr std::string_view maxhouse = "maxhouse";
// From here to effectForAddOneStaff the texts keep their inner capitals, while maxhouse above and
// wagesratio below have none. A new column has to copy the case of its table.
constexpr std::string_view maxLine = "maxLine";
constexpr std::string_view maxCapacity = "maxCapacity";
constexpr std::string_view lineMaintenance = "lineMaintenance";
constexpr std::string_view maxStaffsForProductLine = "maxStaffsForProductLine";
constexpr std::string_view maxStaffsForMarket = "maxStaffsForMarket";
constexpr std::string_view costForShutLine = "costForShutLine";
constexpr std::string_view effectForAddOneStaff = "effectForAddOneStaff";
constexpr std::string_view pre = "pre";
constexpr std::string_view wagesratio = "wagesratio";
}  // namespace Company

namespace DefaultCom {
// DefaultComDemo is an alias of this namespace. A change to a constant here reaches the sandbox's
// table too, so both tables have to change together.
constexpr std::string_view id = "id";
constexpr std::string_view name = "name";
constexpr std::string_view type = "type";
constexpr std::string_view stockcnt = "stockcnt";
constexpr std::string_view stockprice = "stockprice";
// Written with an underscore, whereas stockprice is run together and rangeNum uses a capital. No
// single rule turns one style into another.
constexpr std::string_view stock_range = "stock_range";
constexpr std::string_view rangeNum = "rangeNum";
constexpr std::string_view unlock = "unlock";
constexpr std::string_view dailymax = "dailymax";
// The text is also the tail of "dailymax", so the two can be told apart only by comparing whole
// names.
constexpr std::string_view max = "max";
}  // namespace DefaultCom

namespace Stockchance {
// Shared with the sandbox through the alias StockchanceDemo, so its table needs the same four
// columns.
constexpr std::string_view id = "id";
constexpr std::string_view type = "type";
constexpr std::string_view time = "time";
constexpr std::string_view chance = "chance";
}  // namespace Stockchance

namespace Stocktech {
// One of three id columns in this table, beside StockID and itemid. They are separate columns and
// cannot stand in for one another.
constexpr std::string_view id = "id";
constexpr std::string_view com = "com";
constexpr std::string_view type = "type";
constexpr std::string_view desc = "desc";
constexpr std::string_view value = "value";
constexpr std::string_view needpct = "needpct";
constexpr std::string_view price = "price";
// The text has no capital, as in Manager::needCharm.
constexpr std::string_view needCharm = "needcharm";
// The text is plain "name", although the other tables call that constant name. Stocktech::name
// does not exist and would not compile.
constexpr std::string_view comName = "name";
// Both capital parts belong to the text: "stockid" would not match.
constexpr std::string_view StockID = "StockID";
constexpr std::string_view itemid = "itemid";
constexpr std::string_view icon = "icon";
constexpr std::string_view maintenance = "maintenance";
}  // namespace Stocktech

namespace Msg {
constexpr std::string_view id = "id";
constexpr std::string_view icon = "icon";
constexpr std::string_view title = "title";
constexpr std::string_view desc = "desc";
}  // namespace Msg

namespace House {
// Pulling in two of these namespaces with using-directives makes a bare id ambiguous, so qualify
// it, as in House::id.
constexpr std::string_view id = "id";
constexpr std::string_view room = "room";
constexpr std::string_view icon = "icon";
constexpr std::string_view price = "price";
constexpr std::string_view maintenance = "maintenance";
}  // namespace House

namespace Auction {
constexpr std::string_view name = "name";
constexpr std::string_view id = "id";
constexpr std::string_view price = "price";
constexpr std::string_view desc = "desc";
constexpr std::string_view icon = "icon";
// The capital is part of the text, unlike in Describe::isleft, which has none.
constexpr std::string_view isAuc = "isAuc";
constexpr std::string_view addcharm = "addcharm";
constexpr std::string_view addnpcvalue = "addnpcvalue";
// Identifier and text have different words: code says canuse, the table says "usable".
constexpr std::string_view canuse = "usable";
}  // namespace Auction

namespace Manager {
constexpr std::string_view id = "id";
constexpr std::string_view name = "name";
constexpr std::string_view level = "level";
constexpr std::string_view passive = "passive";
constexpr std::string_view wages = "wages";
constexpr std::string_view value = "value";
constexpr std::string_view like = "like";
constexpr std::string_view needCharm = "needcharm";
constexpr std::string_view icon = "icon";
constexpr std::string_view price = "price";
}  // namespace Manager

namespace Skill {
constexpr std::string_view id = "id";
constexpr std::string_view type = "type";
// A column, not the namespace Company; the first letter alone tells them apart.
constexpr std::string_view company = "company";
constexpr std::string_view desc = "desc";
}  // namespace Skill

namespace AuctionNpc {
constexpr std::string_view id = "id";
constexpr std::string_view type = "type";
constexpr std::string_view icon = "icon";
constexpr std::string_view addvalue = "addvalue";
}  // namespace AuctionNpc

namespace Unlock {
constexpr std::string_view id = "id";
constexpr std::string_view name = "name";
constexpr std::string_view days = "days";
// Lower case, and so distinct from the namespace Msg.
constexpr std::string_view msg = "msg";
}  // namespace Unlock

namespace FirstUse {
constexpr std::string_view id = "id";
constexpr std::string_view name = "name";
constexpr std::string_view content = "content";
}  // namespace FirstUse

namespace Describe {
constexpr std::string_view id = "id";
constexpr std::string_view isleft = "isleft";
constexpr std::string_view title = "title";
constexpr std::string_view content = "content";
}  // namespace Describe

namespace Achieve {
constexpr std::string_view id = "id";
constexpr std::string_view name = "name";
constexpr std::string_view icon = "icon";
constexpr std::string_view type = "type";
constexpr std::string_view value = "value";
constexpr std::string_view desc = "desc";
constexpr std::string_view next = "next";
// Company and Tech have a column of this name too, but each has its own constant.
constexpr std::string_view pre = "pre";
constexpr std::string_view score = "score";
}  // namespace Achieve

namespace Production {
constexpr std::string_view id = "id";
constexpr std::string_view icon = "icon";
constexpr std::string_view name = "name";
// Spelled with a capital "D" and without a final "c". Giftbag uses "des" and several other tables
// use "desc", so the three are not interchangeable.
constexpr std::string_view Des = "Des";
}  // namespace Production

namespace Giftbag {
constexpr std::string_view id = "id";
constexpr std::string_view name = "name";
constexpr std::string_view icon = "icon";
constexpr std::string_view type = "type";
constexpr std::string_view price = "price";
// The capitals are part of the text here as well.
constexpr std::string_view cpProductID = "cpProductID";
constexpr std::string_view canbuynum = "canbuynum";
constexpr std::string_view gifts = "gifts";
constexpr std::string_view des = "des";
}  // namespace Giftbag

namespace Tech {
// From Tech to Hostech, the tables come from the bundle of the chosen difficulty, as
// DifficultyTables lists them. A renamed column has to be renamed in the bundle of each
// difficulty, or loading works for one and not for another.
constexpr std::string_view id = "id";
constexpr std::string_view icon = "icon";
constexpr std::string_view company = "company";
constexpr std::string_view product = "product";
constexpr std::string_view effect = "effect";
constexpr std::string_view value = "value";
constexpr std::string_view max = "max";
constexpr std::string_view cost = "cost";
constexpr std::string_view time = "time";
constexpr std::string_view pre = "pre";
constexpr std::string_view desc = "desc";
constexpr std::string_view name = "name";
}  // namespace Tech

namespace RobotTech {
constexpr std::string_view id = "id";
constexpr std::string_view name = "name";
constexpr std::string_view icon = "icon";
constexpr std::string_view price = "price";
constexpr std::string_view grow = "grow";
constexpr std::string_view add = "add";
constexpr std::string_view days = "days";
constexpr std::string_view desc = "desc";
}  // namespace RobotTech

namespace Competition {
constexpr std::string_view id = "id";
constexpr std::string_view name = "name";
constexpr std::string_view icon = "icon";
constexpr std::string_view score = "score";
constexpr std::string_view level = "level";
constexpr std::string_view upgrade = "upgrade";
}  // namespace Competition

namespace Gift {
// This table has two columns here, and the id comes second. The order of the constants has no
// effect, since they are used by name.
constexpr std::string_view auclist = "auclist";
constexpr std::string_view id = "id";
}  // namespace Gift

namespace Hosevent {
constexpr std::string_view id = "id";
constexpr std::string_view name = "name";
constexpr std::string_view cd = "cd";
// The text is also the start of "downup", just as "surgery" starts "surgeryup". A search by prefix
// would mix up the pairs.
constexpr std::string_view down = "down";
constexpr std::string_view surgery = "surgery";
// The text has to keep this spelling letter for letter, as does hospital_medcine in DefaultValue.
constexpr std::string_view medcine = "medcine";
constexpr std::string_view downup = "downup";
constexpr std::string_view surgeryup = "surgeryup";
}  // namespace Hosevent

namespace Hosfee {
constexpr std::string_view id = "id";
constexpr std::string_view name = "name";
constexpr std::string_view tech = "tech";
constexpr std::string_view price = "price";
constexpr std::string_view grow = "grow";
}  // namespace Hosfee

namespace Hosstatus {
constexpr std::string_view id = "id";
constexpr std::string_view desc = "desc";
constexpr std::string_view value = "value";
}  // namespace Hosstatus

namespace Hostech {
constexpr std::string_view id = "id";
constexpr std::string_view name = "name";
constexpr std::string_view desc = "desc";
constexpr std::string_view value = "value";
constexpr std::string_view price = "price";
constexpr std::string_view grow = "grow";
constexpr std::string_view time = "time";
// The last column of the tables that depend on the difficulty; DefaultValue below is read from the
// common bundle.
constexpr std::string_view medpct = "medpct";
}  // namespace Hostech

// A key/value table: its one column, and then its row ids.
namespace DefaultValue {
// Reading one setting takes two constants: the row id picks the row, and this one picks the
// column. For the starting money, that is row "start_money", column "value".
constexpr std::string_view value = "value";
// The one row id here whose identifier differs from its text. For those below, the two are the
// same, so the identifier can be searched for in the XML as it stands.
constexpr std::string_view startMoney = "start_money";
constexpr std::string_view real_time = "real_time";
constexpr std::string_view IndustryLabel = "IndustryLabel";
constexpr std::string_view horse_bet = "horse_bet";
// Also the start of "horse_wingrow", which is a row of its own.
constexpr std::string_view horse_win = "horse_win";
constexpr std::string_view horse_wingrow = "horse_wingrow";
constexpr std::string_view robot_score = "robot_score";
constexpr std::string_view upgrade_score = "upgrade_score";
constexpr std::string_view address_city = "address_city";
constexpr std::string_view address_road = "address_road";
constexpr std::string_view address_maxnum = "address_maxnum";
constexpr std::string_view house_fee = "house_fee";
constexpr std::string_view house_range = "house_range";
constexpr std::string_view max_house = "max_house";
constexpr std::string_view to_person = "to_person";
constexpr std::string_view to_company = "to_company";
constexpr std::string_view auction_bid = "auction_bid";
constexpr std::string_view auction_raise = "auction_raise";
constexpr std::string_view auction_range = "auction_range";
// Mixes capitals with the lower-case style of its neighbours auction_bid and auction_range, and
// has no underscore.
constexpr std::string_view auctionNPCtimeRange = "auctionNPCtimeRange";
constexpr std::string_view talent_refresh = "talent_refresh";
constexpr std::string_view manager_days = "manager_days";
constexpr std::string_view hospital_hp = "hospital_hp";
constexpr std::string_view hospital_surgery = "hospital_surgery";
constexpr std::string_view hospital_down = "hospital_down";
constexpr std::string_view hospital_meddown = "hospital_meddown";
constexpr std::string_view hospital_revive = "hospital_revive";
constexpr std::string_view hospital_medcine = "hospital_medcine";
constexpr std::string_view hospital_meili = "hospital_meili";
constexpr std::string_view coop_range = "coop_range";
constexpr std::string_view stock_interfereday = "stock_interfereday";
constexpr std::string_view stock_interferenum = "stock_interferenum";
constexpr std::string_view stock_transactionnum = "stock_transactionnum";
constexpr std::string_view stock_dailyper = "stock_dailyper";
constexpr std::string_view stock_valuechange = "stock_valuechange";
// The up and down ids are separate rows, here and for stock_changeupid and stock_changedownid. The
// word before "upid" or "downid" is what tells the two pairs apart.
constexpr std::string_view stock_transactionupid = "stock_transactionupid";
constexpr std::string_view stock_transactiondownid = "stock_transactiondownid";
constexpr std::string_view stock_changenum = "stock_changenum";
constexpr std::string_view stock_changerange = "stock_changerange";
constexpr std::string_view stock_changeupid = "stock_changeupid";
constexpr std::string_view stock_changedownid = "stock_changedownid";
constexpr std::string_view stock_randomtypedays = "stock_randomtypedays";
constexpr std::string_view stock_randomchangevalue = "stock_randomchangevalue";
constexpr std::string_view stock_randomchangestilltime = "stock_randomchangestilltime";
// A row id like the others, despite having no underscore. The sandbox sees these ids too, through
// the alias DefaultValueDemo.
constexpr std::string_view firstpackage = "firstpackage";
}  // namespace DefaultValue

// The sandbox's tables have the shape of the game's.
namespace DefaultComDemo = DefaultCom;
namespace StockchanceDemo = Stockchance;
namespace DefaultValueDemo = DefaultValue;

}  // namespace jiaye::ConfigField
