/*
 * Turns records and single values into save text and back, and checks the exact form, the round
 * trip and the errors for damaged input. Single values go through WriteToken and TokenReader,
 * whole records through ToJson and FromJson, which use the same forms for their members. The last
 * test leaves the text aside and checks the dates that saves hold.
 */
#include "data/save_text.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "data/save_tokens.h"
#include "support/error_of.h"
#include "support/sample_save.h"

namespace jiaye {
namespace {

using BsonHelper::FromJson;
using BsonHelper::ToJson;
using SaveData::PlayerData;

// Checks both directions with one table. The comparison after reading rules out NaN, which equals
// nothing, so that has a check of its own.
template <class Value>
void ExpectTokens(std::initializer_list<std::pair<Value, std::string_view>> cases) {
  for (const auto& [value, token] : cases) {
    std::string written;
    WriteToken(written, value);
    EXPECT_EQ(written, token);
    Value read{};
    TokenReader(token).Read(read);
    EXPECT_EQ(read, value) << token;
  }
}

TEST(SaveText, NumbersHaveTheirStoredForms) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Seventeen significant digits bring a double back exactly, which is why 1234.56 ends in a row
  // of nines. The 0.1f shows a float widened to double. The exponent form starts between 0.0001
  // and 0.00001, and between 1e16 and 1e17.
  ExpectTokens<double>({{0, "0.0"},
                        {100, "100.0"},
                        {-12.5, "-12.5"},
                        {0.1f, "0.10000000149011612"},
                        {1234.56, "1234.5599999999999"},
                        {0.0001, "0.0001"},
                        {0.00001, "1.0000000000000001E-05"},
                        {1e16, "10000000000000000.0"},
                        {1e17, "1E+17"},
                        {std::numeric_limits<double>::lowest(), "-1.7976931348623157E+308"},
                        {std::numeric_limits<double>::denorm_min(), "4.9406564584124654E-324"},
                        {kInfinity, "Infinity"},
                        {-kInfinity, "-Infinity"}});
  // A number that fits 32 bits stands bare; from 2147483648 on it is quoted.
  ExpectTokens<int64_t>({{5, "NumberLong(5)"},
                         {-2147483648, "NumberLong(-2147483648)"},
                         {2147483648, R"(NumberLong("2147483648"))"},
                         {INT64_MIN, R"(NumberLong("-9223372036854775808"))"}});

  const std::string text = ToJson(PlayerData{.FlowMone = std::nan("")});
  EXPECT_NE(text.find(R"("FlowMone" : NaN,)"), text.npos);
  EXPECT_TRUE(std::isnan(FromJson<PlayerData>(text).FlowMone));
}

TEST(SaveText, TextsAreEscapedByCategory) {
  // The length is given for the text with the zero byte, which would otherwise end it. A character
  // beyond U+FFFF is escaped as its two halves.
  ExpectTokens<std::string>({{"", R"("")"},
                             {"家业，/é", R"("家业，/é")"},
                             {"\"\\\b\f\n\r\t", R"("\"\\\b\f\n\r\t")"},
                             {std::string("\0\x7f", 2), R"("\u0000\u007f")"},
                             {"\u0085\u3005\u0301\u2028\ue000", R"("\u0085\u3005\u0301\u2028\ue000")"},
                             {"🐨", R"("\ud83d\udc28")"}});

  std::string read;
  // A high half without its low half becomes the replacement, and the A after it is kept. An
  // escaped slash is read, though the writer leaves slashes bare.
  TokenReader(R"("\ud83d\u0041\/")").Read(read);
  EXPECT_EQ(read, "\uFFFDA/");
}

TEST(SaveText, RecordsHaveTheirStoredForm) {
  EXPECT_EQ(ToJson(SaveData::BankData()), R"({ "_t" : "BankData", "Data" : [] })");

  // The second entry is left at its defaults, so its unset text is stored as null, while the empty
  // playname is stored as two quotes.
  const SaveData::Achieves settings{.Achieves_ = {{.Id = "7", .Time = SaveTime{1970, 1, 2}, .value = 1}, {}},
                                    .LastAchieves = {"7", "3"},
                                    .playname = ""};
  const std::string text =
      R"({ "_t" : "Achieves", "Achieves_" : [{ "_id" : "7", "Iscomplete" : false, "ThisGameISComplete" : false, )"
      R"("Time" : { "Year" : 1970, "Month" : 1, "Day" : 2 }, "value" : 1.0 }, { "_id" : null, "Iscomplete" : false, )"
      R"("ThisGameISComplete" : false, "Time" : null, "value" : 0.0 }], "LastAchieves" : ["7", "3"], )"
      R"("TimeTimes" : 0, "IsBuyGreenHandPacket" : false, "NiuCardNum" : 0, "XiongCardNum" : 0, )"
      R"("TreasurecardNum" : 0, "IsBuyTreasurecard" : false, "angelmoneynum" : 0, "hpboxnum" : 0, )"
      R"("timebacknum" : 0, "indinvitationnum" : 0, "buyhpgiftbagnum" : 0, "buymoneygiftbagnum" : 0, )"
      R"("shareNewsvision" : null, "playname" : "" })";
  EXPECT_EQ(ToJson(settings), text);
  EXPECT_EQ(ToJson(FromJson<SaveData::Achieves>(text)), text);
  // A record in this list starts with its first member and carries no type name.
  EXPECT_NE(ToJson(SampleSave()).find(R"("NpcItems" : [{ "typeid" : )"), text.npos);
}

TEST(SaveText, EveryMemberSurvivesTheRoundTrip) {
  // The default record takes the unset texts, dates and records through the round trip, which a
  // filled sample may not.
  for (const PlayerData& save : {SampleSave(), PlayerData()}) EXPECT_EQ(FromJson<PlayerData>(ToJson(save)), save);
  const auto settings = SampleSave<SaveData::Achieves>();
  EXPECT_EQ(FromJson<SaveData::Achieves>(ToJson(settings)), settings);
}

TEST(SaveText, OrderAndSpaceAreFreeAndMissingMembersKeepTheirDefaults) {
  const auto save = FromJson<PlayerData>(R"( {"Message":[{"Type":10}],
      "Industry" : [ {"Manager":{}, "Industry":[{}]} ], "FlowMone":3 } and then anything)");
  EXPECT_EQ(save.FlowMone, 3);
  EXPECT_EQ(save.Message.at(0).Type, MessageType::AD);
  // The defaults 1 and -1 differ from zero, so they show that a missing member is left alone and
  // not cleared.
  EXPECT_EQ(save.Industry.at(0).Manager->AutoProcurementNum, 1);
  EXPECT_EQ(save.Industry.at(0).Industry.at(0).RemainingDaysForClose, -1);
  EXPECT_TRUE(save.Name.IsNull());
  // An absent record may be held, but reaching into it throws.
  EXPECT_EQ(ErrorOf([&] { return save.Hospital->HpValue; }), "a HospitalData record is missing");
}

TEST(SaveText, DamageIsAnErrorThatDoesNotQuoteTheText) {
  // A million open brackets must end in an error and not use up the stack.
  const std::string deep = R"({"Stock":)" + std::string(1'000'000, '[');
  // The numbers lie just outside their types: 2147483648 is one more than an int holds, and 1e39
  // fits a double but not a float. A sound record of another type counts as damage too.
  for (const std::string_view text :
       {"", "null", R"({"secret":1})", R"({"_t":"secret"})", R"({"_t":"Achieves"})", R"({"Stock":null})",
        R"({"Stock":[null]})", R"({"Stock":[{},]})", R"({"Stock":[{"Id":"1"}]})", R"({"NowTick":1.5})",
        R"({"NowTick":2147483648})", R"({"NowTick":"secret"})", R"({"FlowMone":1e999})",
        R"({"Stock":[{"SellNum":1e39}]})", R"({"Name":"secret\q"})", R"({"Name":"\u12"})", deep.c_str()}) {
    const std::string error = ErrorOf([&] { FromJson<PlayerData>(text); });
    EXPECT_TRUE(error.starts_with("the save text is damaged")) << text.substr(0, 40);
    EXPECT_EQ(error.find("secret"), error.npos);
  }
}

TEST(SaveText, ATextThatIsCutShortAnywhereIsAnError) {
  // The quote and the koala make some cuts fall inside an escape or between the halves of a pair.
  // The save is small because the text is read again for each length.
  PlayerData save{.Name = "\"🐨", .NowTime = SaveTime(), .Stock = SampleSave(1).Stock};
  const std::string text = ToJson(save);
  for (size_t length = 0; length < text.size(); ++length) {
    // A copy of exactly this length has no closing zero or further text behind it that could hide
    // a read past the end.
    const std::vector<char> exact(text.begin(), text.begin() + length);
    EXPECT_THROW(FromJson<PlayerData>({exact.data(), length}), std::runtime_error) << length;
  }
}

TEST(SaveTime, ConvertsAndPrintsOnlyRealDates) {
  const SaveTime time{1972, 3, 5};
  // 1972 is a leap year, so five days before 5 March is 29 February; 1971 has no such day, and
  // converting it throws.
  EXPECT_EQ(ToolExent::toSaveTime(AddDays(ToolExent::ToDateTime(time), -5)), (SaveTime{1972, 2, 29}));
  // Game days count from 1: the 31 days of January come before this one.
  EXPECT_EQ(Unit::GameDay(ToolExent::ToDateTime({1970, 2, 1})), 32);
  EXPECT_EQ(ToolExent::ToString(time, DateStyle::MonthDay), "3月5日");
  EXPECT_EQ(ToolExent::ToString(time, DateStyle::Full), "考拉72年3月5日");
  EXPECT_EQ(ToolExent::ToString(time, DateStyle::YearMonth), "考拉72年3月");
  EXPECT_EQ(ErrorOf([] { ToolExent::ToDateTime({1971, 2, 29}); }), "1971-2-29 is not a date");
}

}  // namespace
}  // namespace jiaye
