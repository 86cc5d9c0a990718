// Messages, unlocks, first-use tips and help texts.

#include "check/topics.h"
#include "core/text.h"

namespace jiaye {
namespace {

using namespace Forms;
namespace Setting = ConfigField::DefaultValue;

// The Unlock table must hold the rows 1 to 7 exactly, so a feature added to the game needs its row
// and a higher number here.
constexpr int kFeatures = 7;

// The help texts that the screens ask for, with the number of values that they pass.
const std::map<std::string_view, int> kHelpTexts = {{"comListPanel", 0},          {"comInfoPanel", 0},
                                                    {"managerPanel", 0},          {"cooperPanel", 0},
                                                    {"techMedicinePanel", 0},     {"techRobotPanel", 0},
                                                    {"achievePanel", 0},          {"uiInvestPanel", 0},
                                                    {"uiStockPanelHelp", 0},      {"uiTradeStockPanel", 0},
                                                    {"uiStockInfoPanelHelp", 0},  {"uinothadStockPanel", 0},
                                                    {"uiRobotRacePanelhelp", 0},  {"uiAuctionPanelhelp", 0},
                                                    {"uiCollectPanelhelp", 0},    {"uiRobotRacePanelNotNext", 1},
                                                    {"uiChooseStockcardPanel", 2}};

// The address of one cell, by table, row key and column. Nothing is looked up until CheckQuote
// uses it, so a wrong address shows up when the check runs.
struct Place {
  std::string_view table;
  std::string_view row;
  std::string_view column;
};

// These three shorten the addresses in kQuotes. They are constexpr because the table itself is.
constexpr Place Help(std::string_view key) { return {ConfigName::Describe, key, ConfigField::Describe::content}; }
constexpr Place Tip(std::string_view id) { return {ConfigName::FirstUse, id, ConfigField::FirstUse::content}; }
constexpr Place Value(std::string_view id) { return {ConfigName::DefaultValue, id, Setting::value}; }

// A text that tells the player a figure, which tuning must not leave behind. The figure's entries fill in the phrase.
struct Quote {
  // The cell with the text that the player reads.
  Place text;
  // The wording to look for, with {0}, {1} and so on where the entries of the figure go. The
  // characters next to a number matter: with a fee of 5, "收{0}%" becomes "收5%", which a text
  // saying "收15%" does not contain.
  std::string_view phrase;
  // The cell that the game's number comes from. It is read as a list, so a range or a triple can
  // fill several places.
  Place figure;
};

// The day on which the race unlocks also serves as the length of its cycle, and four texts quote
// it.
constexpr Place kRaceCycle{ConfigName::Unlock, ConfigId::UnLock::horseRace, ConfigField::Unlock::days};

// A text may appear several times, once for each number in it, and a number may be quoted by
// several texts. A phrase need not use every entry: the one for auctionNPCtimeRange quotes just
// {1}, the upper end of the range.
constexpr Quote kQuotes[] = {
    {Help("comListPanel"), "转出收{0}%", Value(Setting::to_person)},
    {Help("uiInvestPanel"), "手续费{0}%", Value(Setting::to_person)},
    {Tip(ConfigId::firstID::moneyOut), ">{0}%手续费", Value(Setting::to_person)},
    {Tip(ConfigId::firstID::buyBuild), "付{0}%中介费", Value(Setting::house_fee)},
    {Tip(ConfigId::firstID::myBuild), "能开{0}家", {ConfigName::company, "1", ConfigField::Company::maxhouse}},
    {Help("managerPanel"), "花{0}立即", Value(Setting::talent_refresh)},
    {Help("techMedicinePanel"), "需要{0}点魅力", Value(Setting::hospital_meili)},
    {Help("techMedicinePanel"), "手术需要{0}天", {ConfigName::Hosstatus, "2", ConfigField::Hosstatus::value}},
    {{ConfigName::Auction, Unit::hpMed, ConfigField::Auction::desc}, "父亲{0}点", Value(Setting::hospital_revive)},
    {Help("uiRobotRacePanelhelp"), "报名费{0}；", Value(Setting::horse_bet)},
    {Help("uiRobotRacePanelhelp"), ">{0}%、{1}%、{2}%", Value(Setting::horse_win)},
    {Help("uiRobotRacePanelhelp"), "每{0}天一期", kRaceCycle},
    {Help("uiInvestPanel"), "每{0}天一期", kRaceCycle},
    {Tip(ConfigId::firstID::horseRace), "每{0}天一期", kRaceCycle},
    {{ConfigName::Msg, ConfigId::Message::system_Race, ConfigField::Msg::desc}, "每{0}天一期", kRaceCycle},
    {Help("uiAuctionPanelhelp"), "后{1}秒内", Value(Setting::auctionNPCtimeRange)},
    {Help("uiStockPanelHelp"), "通常持续{0}天", {ConfigName::Stockchance, "1", ConfigField::Stockchance::time}},
    {Help("uiStockPanelHelp"), "随后{0}天", Value(Setting::stock_randomchangestilltime)},
    {Help("uiStockInfoPanelHelp"), "有{0}%的机会", Value(Setting::stock_dailyper)},
    {Help("uiStockInfoPanelHelp"), "推动{0}%", Value(Setting::stock_valuechange)},
};

// Compares the text with the figure as it stands now. With a race cycle of 30 days, "每{0}天一期"
// becomes "每30天一期", and a text that still says 20 is reported together with the wording it needs.
void CheckQuote(Inspection& in, const Quote& quote) {
  const auto& [table, key, column] = quote.text;
  const Row& row = XmlData(table)[key];
  // The row and the figure are looked up without a test, which is why this belongs to the second
  // stage, after the forms have been checked.
  const std::string phrase =
      FillIn(quote.phrase, XmlData(quote.figure.table)[quote.figure.row].List(quote.figure.column));
  // A plain search for the phrase, so a different space or punctuation mark inside it counts as a
  // mismatch.
  if (row[column].find(phrase) == std::string::npos) in.Report(table, row, column, "should now say " + phrase);
}

// Covers the ids, titles and icons. The desc column waits for CheckMessageTexts, because the
// number of values it takes depends on settings that have to be checked first.
void CheckMessageForms(Inspection& in) {
  using namespace ConfigId::Message;
  using namespace ConfigField::Msg;
  in.Rows(ConfigName::Msg,
          {raceOver, raceJoin, build, com_broke, auction, hospital_die, hospital_worse, com_noMoney, hospital_danger,
           hospital_UseLife, hospital_tachLifeSu, hospital_tachLifeDef, system_Race, com_coomperation, com_talentUpdate,
           hospital_GameEnd, hospital_Unfree, hospital_Charge, hospital_warning});
  // A message may do without an icon. Otherwise the id is padded, so 5 needs a recipe for msg_05.
  in.Columns(ConfigName::Msg, {{title, Text()}, {icon, Either(kNone, in.Icon({"Message", "msg_", true}))}});
}

void CheckMessageTexts(Inspection& in) {
  using namespace ConfigId::Message;
  // The messages whose text has a place for one value. The last two ids are not fixed but come
  // from the settings, where CheckStockForms makes sure that they name messages.
  const std::set<std::string_view> withOneValue = {raceOver,
                                                   raceJoin,
                                                   com_broke,
                                                   com_noMoney,
                                                   hospital_UseLife,
                                                   DefaultValue(Setting::stock_transactionupid).String(),
                                                   DefaultValue(Setting::stock_transactiondownid).String()};
  for (const Row& message : XmlData(ConfigName::Msg)) {
    // Strict both ways: a listed message needs its one place, and any other message must have
    // none.
    in.Apply(ConfigName::Msg, message, ConfigField::Msg::desc, Text(withOneValue.contains(message.Key()) ? 1 : 0));
  }
}

void CheckUnlockForms(Inspection& in) {
  using namespace ConfigField::Unlock;
  in.NumberedRows(ConfigName::Unlock, kFeatures);
  // A msg of "0" stands for no message. Any other value has to be the key of a row in Msg.
  in.Columns(ConfigName::Unlock, {{name, Text()}, {days, Whole(1)}, {msg, Either("0", RowOf(ConfigName::Msg))}});
}

void CheckTipForms(Inspection& in) {
  using namespace ConfigId::firstID;
  in.Rows(ConfigName::FirstUse,
          {startGame, moneyInto, moneyOut, staffsHire, staffsFire, MakeAndSell, myBuild, science, peopleManage,
           coomperation, addLine, buyBuild, talent, robotTech, horseRace, auction, collect, hospital, stock});
  in.Columns(ConfigName::FirstUse, {{ConfigField::FirstUse::content, Text()}});
}

void CheckHelpForms(Inspection& in) {
  using namespace ConfigField::Describe;
  in.Columns(ConfigName::Describe, {{title, Text()}, {isleft, Whole(0, 1)}});
  // Cells also demands that the row exists, so a help text missing from Describe is found here.
  // Rows that kHelpTexts does not list are checked for title and isleft alone.
  for (const auto& [key, values] : kHelpTexts) in.Cells(ConfigName::Describe, content, {{key, Text(values)}});
}

}  // namespace

void CheckJournalForms(Inspection& in) {
  CheckMessageForms(in);
  CheckUnlockForms(in);
  CheckTipForms(in);
  CheckHelpForms(in);
}

// Needs the forms of the other topics too, not just those above: the quotes read figures from
// tables such as Hosstatus and Stockchance, and the texts of Auction.
void CheckJournalSense(Inspection& in) {
  CheckMessageTexts(in);
  for (const Quote& quote : kQuotes) CheckQuote(in, quote);
}

}  // namespace jiaye
