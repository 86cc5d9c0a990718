/*
 * Gives one spelling to the table names and row keys that the code shares with the XML, and holds
 * a few colours besides. A name from ConfigName picks a table in XmlLoad and XmlData, and a key
 * from ConfigId then picks a row of it. Both are compared as exact text, so case and leading zeros
 * count, and a wrong value shows up only at run time, as a lookup that fails. A change here needs
 * the same change in the XML.
 */
#pragma once

#include <string_view>

#include "core/color.h"
#include "data/columns.h"

// The names that the program and the tables under content/tables agree on.
namespace jiaye {

// What a cell holds for no price, no recipe, no forerunner and the like.
constexpr std::string_view kNoValue = "-1";

// The tables.
namespace ConfigName {
// A table's name serves three times: as its key in the cache, as the element under <Config>, and
// as the element of each row in it. Renaming a table in the XML therefore means renaming its rows
// too.
constexpr std::string_view Item = "Item";
// The value and not the identifier has to match the XML, so the capital C counts.
constexpr std::string_view company = "Company";
constexpr std::string_view DefaultCom = "DefaultCom";
constexpr std::string_view Stockchance = "Stockchance";
constexpr std::string_view Stocktech = "Stocktech";
// DefaultValue() reads from this table unless its caller names another.
constexpr std::string_view DefaultValue = "DefaultValue";
constexpr std::string_view Event = "Event";
constexpr std::string_view Msg = "Msg";
constexpr std::string_view House = "House";
constexpr std::string_view Auction = "Auction";
constexpr std::string_view Manager = "Manager";
constexpr std::string_view Skill = "Skill";
constexpr std::string_view AuctionNpc = "AuctionNpc";
constexpr std::string_view Unlock = "Unlock";
constexpr std::string_view FirstUse = "FirstUse";
constexpr std::string_view Describe = "Describe";
constexpr std::string_view Achieve = "Achieve";
constexpr std::string_view Production = "Production";
constexpr std::string_view Giftbag = "Giftbag";
constexpr std::string_view Tech = "Tech";
constexpr std::string_view RobotTech = "RobotTech";
constexpr std::string_view Competition = "Competition";
constexpr std::string_view Gift = "Gift";
constexpr std::string_view Hosevent = "Hosevent";
constexpr std::string_view Hosfee = "Hosfee";
constexpr std::string_view Hosstatus = "Hosstatus";
constexpr std::string_view Hostech = "Hostech";
// These three are tables of their own with their own entries in the cache, so loading one leaves
// the table without the suffix in place.
constexpr std::string_view DefaultComDemo = "DefaultComDemo";
constexpr std::string_view StockchanceDemo = "StockchanceDemo";
constexpr std::string_view DefaultValueDemo = "DefaultValueDemo";
}  // namespace ConfigName

// The XML texts, each of which holds one or more tables.
namespace ConfigFileName {
// A text is not a table: RndEvent, for one, is no table name above. LoadByString takes one table
// at a time, so a text with several has to be passed once for each.
constexpr std::string_view Default = "Default";
constexpr std::string_view RndEvent = "RndEvent";
constexpr std::string_view Item = "Item";
constexpr std::string_view Tech = "Tech";
constexpr std::string_view House = "House";
constexpr std::string_view Auction = "Auction";
constexpr std::string_view Hospital = "Hospital";
constexpr std::string_view Unlock = "Unlock";
constexpr std::string_view Robot = "Robot";
constexpr std::string_view Achieve = "Achieve";
constexpr std::string_view StockDemo = "StockDemo";
}  // namespace ConfigFileName

namespace ConfigId {

// Rows of "Msg".
namespace Message {
// Keys are text because a row is found by its id attribute as it is written.
constexpr std::string_view raceOver = "1";
constexpr std::string_view raceJoin = "2";
constexpr std::string_view build = "3";
constexpr std::string_view talent = "4";
constexpr std::string_view com_broke = "5";
constexpr std::string_view auction = "6";
constexpr std::string_view hospital_die = "7";
constexpr std::string_view hospital_worse = "8";
constexpr std::string_view com_noMoney = "9";
constexpr std::string_view hospital_danger = "10";
constexpr std::string_view hospital_UseLife = "11";
constexpr std::string_view hospital_tachLifeSu = "12";
constexpr std::string_view hospital_tachLifeDef = "13";
constexpr std::string_view system_Race = "14";
constexpr std::string_view com_coomperation = "19";
constexpr std::string_view com_talentUpdate = "21";
constexpr std::string_view hospital_GameEnd = "22";
constexpr std::string_view hospital_Unfree = "23";
constexpr std::string_view hospital_Charge = "24";
constexpr std::string_view hospital_warning = "25";
}  // namespace Message

// Rows of "Unlock".
namespace UnLock {
// One name can have a different key in each group: auction is "6" in Message, "4" here and "23" in
// firstID.
constexpr std::string_view horseRace = "1";
constexpr std::string_view coomperation = "2";
constexpr std::string_view mybuild = "3";
constexpr std::string_view auction = "4";
constexpr std::string_view peopleManage = "5";
constexpr std::string_view robotTech = "6";
constexpr std::string_view collect = "7";
}  // namespace UnLock

// Rows of "FirstUse".
namespace firstID {
// A key is not a position: these jump from "5" to "11", while dataList() counts its rows from 0
// without gaps.
constexpr std::string_view startGame = "1";
constexpr std::string_view moneyInto = "2";
constexpr std::string_view moneyOut = "3";
constexpr std::string_view staffsHire = "4";
constexpr std::string_view staffsFire = "5";
constexpr std::string_view MakeAndSell = "11";
constexpr std::string_view myBuild = "12";
constexpr std::string_view science = "13";
constexpr std::string_view peopleManage = "14";
constexpr std::string_view coomperation = "15";
constexpr std::string_view addLine = "16";
constexpr std::string_view buyBuild = "17";
constexpr std::string_view talent = "18";
constexpr std::string_view robotTech = "21";
constexpr std::string_view horseRace = "22";
constexpr std::string_view auction = "23";
constexpr std::string_view collect = "24";
constexpr std::string_view hospital = "31";
constexpr std::string_view stock = "32";
}  // namespace firstID

}  // namespace ConfigId

namespace ConfigColor {
constexpr Color Black{38, 11, 0};         // Plain text and unchanged values.
constexpr Color white{237, 230, 216};     // The paper, on which text fades away.
constexpr Color greenColor{59, 143, 39};  // Falls.
constexpr Color red{191, 63, 63};         // Rises.
constexpr Color yellow{224, 180, 96};     // Health that is neither good nor bad.
}  // namespace ConfigColor

}  // namespace jiaye
