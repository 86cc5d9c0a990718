/*
 * Tests the content checker from both sides: the shipped content must yield no findings, and each
 * deliberate fault must yield one that names the right place. Each case copies the shipped files,
 * spoils one cell or one piece of text, and hands the copy to CheckContent. Slips in table cells
 * go through ExpectReported, which builds the expected place and passes it to ExpectFinding; the
 * last test calls ExpectFinding directly for damage to whole files.
 */
#include "check/content.h"

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/faults.h"
#include "core/text.h"
#include "core/version.h"

namespace jiaye {
namespace {

// Read once, on first use, and shared as const, so a test that spoils something has to work on its
// own copy.
const ContentFiles& Shipped() {
  static const ContentFiles files = ReadContent(JIAYE_CONTENT_DIR);
  return files;
}

// One and the same finding must both begin with the place and contain the words. Further findings
// are allowed, since one slip can upset several rules.
void ExpectFinding(const ContentFiles& files, const std::string& beginning, std::string_view words) {
  const std::vector<std::string> findings = CheckContent(files);
  const auto fits = [&](const std::string& finding) {
    return finding.starts_with(beginning) && finding.find(words) != std::string::npos;
  };
  EXPECT_TRUE(std::ranges::any_of(findings, fits))
      << "expected " << beginning << " ... " << words << "\nfound " << testing::PrintToString(findings);
}

// A cell to spoil, and what the check should say about it. Rows are found by id, so tuning does not disturb these.
struct Slip {
  std::string_view file;
  std::string_view table;
  std::string_view row;
  std::string_view column;
  std::string_view value;
  std::string_view words;

  // Where the finding begins, when the blame falls on another cell than the spoiled one.
  std::string_view blamed = {};
};

void ExpectReported(std::initializer_list<Slip> slips) {
  for (const auto& [file, table, row, column, value, words, blamed] : slips) {
    // A fresh copy for each slip, so that faults do not add up or hide one another.
    ContentFiles files = Shipped();
    const std::string path = fmt::format("tables/{}.xml", file);
    std::string& text = files.at(path);
    // Finds the row's opening tag first, then the column after it. The space before the column's
    // name keeps `price` from matching inside `sellprice`. A missing row gives npos, and a search
    // from npos gives npos too, so that miss also ends in the Fail below.
    const size_t cell = text.find(fmt::format(" {}=\"", column), text.find(fmt::format("<{} id=\"{}\"", table, row)));
    if (cell == std::string::npos) Fail("{} has no {} {} {}", path, table, row, column);
    // `cell` is at the space before the column's name, so the next quote opens the value. Only the
    // text between the quotes is replaced, and it goes in raw: a new value must already be escaped
    // for XML, as `&lt;` is.
    const size_t start = text.find('"', cell) + 1;
    text.replace(start, text.find('"', start) - start, value);

    // Without `blamed`, the finding must point at the spoiled cell itself.
    const std::string here = fmt::format("{}: {}: row {}, column {}:", path, table, row, column);
    ExpectFinding(files, blamed.empty() ? here : fmt::format("tables/{}", blamed), words);
  }
}

// The other tests lean on this one: a finding already present in the shipped content could satisfy
// an expectation that only a slip should meet.
TEST(ContentCheck, PassesTheShippedContent) { EXPECT_EQ(CheckContent(Shipped()), std::vector<std::string>()); }

TEST(ContentCheck, NamesTheFileRowAndColumnOfAMalformedCell) {
  // Semicolons part the entries of a cell, and bars the pieces of an entry. `101|1;199|1` is two
  // entries, the second naming an item that does not exist, while `101` alone lacks its second
  // piece. `3000000000`, above the 32-bit maximum of 2147483647, is refused just as `8千` is.
  ExpectReported({
      {"common/House", "House", "1001", "price", "8千", "not a whole number"},
      {"hard/Tech", "Tech", "801", "cost", "3000000000", "not a whole number"},
      {"common/Item", "Company", "2", "wagesratio", "nan", "not a number"},
      {"normal/Hospital", "Hosevent", "1", "cd", "25;16", "backwards"},
      {"easy/Hospital", "Hosevent", "1", "cd", "16", "needs 2 entries"},
      {"common/Item", "Item", "113", "sellPriceForPeriod", "13|5|10", "above 12"},
      {"common/Item", "Item", "112", "makeneed", "101", "2 pieces"},
      {"common/Item", "Item", "112", "makeneed", "101|1;199|1", "Item has no row \"199\""},
      {"hard/Robot", "Gift", "2", "auclist", "101;999", "Auction has no row"},
      {"common/Default", "DefaultCom", "1001", "unlock", "1;9", "Company has no row"},
      {"common/Auction", "Manager", "101", "icon", "0", "has no man_00"},
      {"common/Default", "Stocktech", "1", "desc", "{0}降价", "lacks the placeholder {1}"},
      {"common/RndEvent", "Msg", "8", "desc", "{0}恶化", "nothing fills"},
      {"common/RndEvent", "Msg", "43", "desc", "大涨", "lacks the placeholder {0}"},
      {"common/Unlock", "FirstUse", "1", "content", "&lt;color=#BF3F3F&gt;目标", "tag open"},
      {"common/Auction", "Giftbag", "111", "gifts", "-1", "2 pieces"},
  });
}

TEST(ContentCheck, KeepsTheEconomySound) {
  // Many of these rules span tables, so a finding may land far from its slip. Changing Stocktech
  // row 1, Manager row 101 or the item's own period prices leads to the same complaint at item
  // 101, which is why those slips name the blamed row.
  ExpectReported({
      {"common/Default", "DefaultValue", "to_person", "value", "9", "below 10"},
      {"common/Item", "Item", "101", "sellprice", "-1", "needs 2 entries"},
      {"common/Default", "Stocktech", "1", "value", "80", "and sold for", "common/Item.xml: Item: row 101"},
      {"common/Auction", "Manager", "101", "value", "8;80", "and sold for", "common/Item.xml: Item: row 101"},
      {"common/Item", "Item", "101", "sellPriceForPeriod", "5|200|300", "and sold for",
       "common/Item.xml: Item: row 101"},
      {"common/Item", "Company", "2", "material", "101;201;202;203;204", "2 company types",
       "common/Item.xml: Item: row 101"},
      {"common/Item", "Item", "212", "makeneed", "101|1", "company 2 cannot buy 101"},
      {"common/Item", "Item", "112", "sellprice", "1;2", "does not cover"},
      {"common/Item", "Company", "1", "freemoney", "100", "tutorial"},
      {"common/Item", "Company", "1", "maxCapacity", "100", "tutorial"},
      {"common/Item", "Item", "111", "makeneed", "101|1;102|1", "tutorial", "common/Item.xml: Company: row 1"},
      {"common/Item", "Company", "2", "pre", "3", "cheaper"},
      {"common/Item", "Company", "2", "freeroom", "1", "cannot house"},
      {"common/Default", "Stocktech", "1", "itemid", "201", "not a material"},
      {"normal/Tech", "Tech", "111", "pre", "114|1", "loop"},
      {"normal/Tech", "Tech", "103", "pre", "111|2", "never reaches level 2"},
      {"hard/Tech", "Tech", "103", "product", "211", "does not make"},
      {"easy/Tech", "Tech", "102", "value", "100", "whole cost", "common/Item.xml: Item: row 111"},
      {"easy/Tech", "Tech", "107", "effect", "7", "all the effects", "easy/Tech.xml: Tech: company 1"},
  });
}

TEST(ContentCheck, KeepsTheStockMarketSound) {
  // A rule about a whole table blames the table and not a row, as for the gap that type 41 leaves.
  // The two values for stock_interferenum are mirror images: `-15;5` is reported for the floor,
  // and `-5;15` for prices that explode.
  ExpectReported({
      {"common/Default", "DefaultCom", "1001", "type", "25", "below 26"},
      {"common/Default", "DefaultCom", "1001", "type", "41", "gap", "common/Default.xml: DefaultCom:"},
      {"common/Default", "Stockchance", "1", "type", "1", "up, down, flat"},
      {"common/StockDemo", "StockchanceDemo", "3", "chance", "0.5", "add up", "common/StockDemo.xml: StockchanceDemo:"},
      {"common/Default", "DefaultValue", "stock_interferenum", "value", "-15;5", "floor",
       "common/Default.xml: DefaultCom: row"},
      {"common/Default", "DefaultValue", "stock_interferenum", "value", "-5;15", "explode",
       "common/Default.xml: DefaultCom: row"},
  });
}

TEST(ContentCheck, KeepsTheVenturesAndRewardsWithinReach) {
  // Spoiling an id cell renames its row: competition 8 becomes 9, so row 8 is what goes missing. A
  // horse_bet of 77 is blamed on the description of uiRobot, whose text has to quote the same fee.
  ExpectReported({
      {"common/Unlock", "Unlock", "6", "days", "400", "later than the race"},
      {"common/Unlock", "Unlock", "1", "days", "3", "below 4"},
      {"hard/Robot", "Competition", "8", "id", "9", "row 8 is missing", "hard/Robot.xml: Competition:"},
      {"easy/Robot", "RobotTech", "1", "price", "100", "step of 100", "easy/Robot.xml: RobotTech: row 1, column grow"},
      {"common/Auction", "AuctionNpc", "古董商", "icon", "31;32;31", "three different"},
      {"common/Auction", "Auction", "401", "isAuc", "0", "neither auctioned"},
      {"common/Auction", "Auction", "405", "usable", "0", "hides"},
      {"common/Achieve", "Production", "11", "id", "1", "below 2", "common/Achieve.xml: Production: row 1,"},
      {"common/Achieve", "Achieve", "201", "value", "1", "below 2"},
      {"common/Achieve", "Achieve", "101", "next", "103", "not linked back"},
      {"common/Auction", "Giftbag", "104", "cpProductID", "jiaye_103", "earlier row"},
      {"common/Default", "DefaultValue", "firstpackage", "value", "0.0.1.55", "not a value"},
      {"common/Default", "DefaultValue", "horse_bet", "value", "77", "报名费77",
       "common/Unlock.xml: Describe: row uiRobot"},
  });
}

TEST(ContentCheck, ReportsFilesThatAreDamagedAsAWhole) {
  // Each case swaps one piece of text for another. Renaming 1002 to 1001 gives two rows one id,
  // and ` rooms=` leaves the column `room` missing. com_9 and com_10 differ only in spacing, so
  // they look the same. AppVersion() keeps the last case valid for whatever version is built.
  const struct {
    std::string path;
    std::string_view from, to, words;
  } cases[] = {
      {"tables/normal/Robot.xml", "</Config>", "", "malformed"},
      {"tables/common/House.xml", "id=\"1002\"", "id=\"1001\"", "two rows"},
      {"tables/common/House.xml", " room=", " rooms=", "row 1001, column room: is missing"},
      {"tables/common/Unlock.xml", "\"achievePanel\"", "\"other\"", "row achievePanel is missing"},
      {"tables/common/Achieve.xml", "pre=\"-1\" next=\"-1\" score=\"20\"", "pre=\"1402\" next=\"1402\" score=\"20\"",
       "no first row"},
      {"icons/ComIcon.txt", "com_2", "com_1", "two recipes"},
      {"icons/ComIcon.txt", "com_1", "com_9 none 🐨\ncom_10 none  🐨\ncom_1", "com_10 looks the same as com_9"},
      {"text/ErroStr.txt", " ", "\n", "line break"},
      {"text/Version.xml", "0.9.0", AppVersion(), "bars this version"},
  };
  for (const auto& [path, from, to, words] : cases) {
    ContentFiles files = Shipped();
    files[path] = ReplaceAll(files.at(path), from, to);
    ExpectFinding(files, path, words);
  }

  // A file that is absent altogether must become a finding as well, not an exception.
  ContentFiles files = Shipped();
  files.erase("tables/hard/Hospital.xml");
  ExpectFinding(files, "tables/hard/Hospital.xml", "missing");
}

}  // namespace
}  // namespace jiaye
