/*
 * Scrambles texts, writes and rereads save files in a temporary folder, and checks the list of
 * past days that TimeBackFile keeps. The scrambling tests work on strings alone; the others share
 * a fixture that points the global data folder at a folder of its own. A text goes out through
 * SaveString, WriteFile or the list, is stored scrambled, and comes back plain through
 * ReadFirstLine, ReadFileToString or LoadBank. ReadWholeFile shows the stored bytes instead.
 */
#include "data/save_files.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/atomic_file.h"
#include "core/code_units.h"
#include "data/paths.h"
#include "data/records.h"
#include "data/save_text.h"
#include "data/save_tokens.h"
#include "data/scramble.h"
#include "data/time_back_file.h"
#include "data/unit.h"
#include "support/temp_folder.h"

namespace jiaye {
namespace {

using namespace RWLocalFile;

// Tries the keys 1 to 255 on the characters that a token holds unescaped. A key fails if it turns
// one into half of a pair or into a line break, since a save is one line. Key 1 fails on U+010B,
// which becomes U+000A. With key 3 a line feed can come only from U+0309, a combining mark that
// tokens escape.
TEST(Scrambling, ThreeIsTheOnlyKeyThatEverySaveTextSurvives) {
  std::vector<char32_t> unescaped;
  std::string everything;
  for (char32_t unit = 0; unit < CodeUnits::kFirstPaired; ++unit) {
    if (CodeUnits::IsSurrogate(unit)) continue;
    char bytes[CodeUnits::kLongestCharacter];
    const std::string_view character(bytes, CodeUnits::Encode(unit, bytes));
    std::string token;
    WriteToken(token, character);
    // Two bytes more than the character are just the quotes, so the token left it as it was.
    if (token.size() == character.size() + 2) unescaped.push_back(unit);
    everything += token;
  }

  std::vector<int> soundKeys;
  for (int key = 1; key < 256; ++key) {
    const auto breaks = [key](char32_t unit) {
      // The factor 257 puts the key into both bytes of the unit: key 3 gives 0x0303.
      unit ^= key * 257;
      return CodeUnits::IsSurrogate(unit) || unit == '\n' || unit == '\r';
    };
    if (std::none_of(unescaped.begin(), unescaped.end(), breaks)) soundKeys.push_back(key);
  }
  EXPECT_EQ(soundKeys, std::vector{3});

  // The quote and the backslash are escaped, so the list above lacks them, but they stand in the
  // tokens. Scrambling the tokens themselves covers them.
  const std::string scrambled = OtherTool::Encrypt(std::string_view(everything));
  EXPECT_EQ(scrambled.find_first_of("\n\r"), scrambled.npos);
  EXPECT_TRUE(OtherTool::Decrypt(scrambled) == everything);
}

TEST(Scrambling, PairsSurviveAndBrokenBytesBecomeTheReplacement) {
  // Each UTF-16 code unit is changed by the key, whatever the length of its character.
  EXPECT_EQ(OtherTool::Encrypt("a}é中🐨"), "\xCD\xA2\xCD\xBE\xCF\xAA\xE4\xB4\xAE\xF3\x9F\xAC\xAB");
  // The koala is D83D DC28 and becomes DB3E DF2B. The key leaves a high half high and a low half
  // low, so the pair is still one character of four bytes.
  EXPECT_EQ(OtherTool::Decrypt("\xCD\xA2\xCD\xBE\xCF\xAA\xE4\xB4\xAE\xF3\x9F\xAC\xAB"), "a}é中🐨");
  const auto twice = [](std::string_view text) { return OtherTool::Decrypt(OtherTool::Encrypt(text)); };
  EXPECT_EQ(twice("a🐨"), "a🐨");
  // In order: an overlong form, a character cut short, another overlong form, an encoded
  // surrogate, and a value above U+10FFFF.
  for (const std::string_view broken : {"\xC0\xAF", "\xE5\xAE", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_TRUE(twice(broken).starts_with("\uFFFD"));
    // The brace after the broken bytes must not be swallowed as part of them.
    EXPECT_TRUE(twice(std::string(broken) + "}").ends_with("\uFFFD}"));
  }
}

class SaveFiles : public testing::Test {
 protected:
  SaveFiles() { GlobalData::SetDataFolder(folder_.Path()); }
  // The data folder is global to the program, so it is reset before folder_ goes.
  ~SaveFiles() override { GlobalData::SetDataFolder({}); }

  static void Save(std::string_view text, Backup backup = Backup::Rotate) {
    SaveString(text, GlobalData::SavePath(), FileName::SaveFile, backup);
  }
  static std::string MainPath() { return GlobalData::SaveFilePath(FileName::SaveFile); }
  static std::string BackupPath() { return GlobalData::BackupFilePath(FileName::SaveFile); }
  static std::string BankPath() { return GlobalData::SaveFilePath(FileName::BankFile); }

  TempFolder folder_;
};

TEST_F(SaveFiles, AFileIsAMarkOneScrambledLineAndALineFeed) {
  EXPECT_EQ(ReadFileToString(MainPath()), std::nullopt);
  WriteFile(GlobalData::SavePath(), "SaveFile.sav", "{家}");
  // The mark and the line feed are stored plain. Between them 7B, 5BB6 and 7D, each changed by
  // 0x0303, are 0378, 58B5 and 037E.
  EXPECT_EQ(ReadWholeFile(folder_.Path() / "Data/SaveFile.sav"), "\uFEFF\u0378\u58B5\u037E\n");
  // Reading the whole file unscrambles the closing line feed too: 0x0A becomes U+0309.
  // ReadFirstLine stops before it.
  EXPECT_EQ(ReadFileToString(MainPath()), "{家}\u0309");
  EXPECT_EQ(ReadFirstLine(MainPath()), "{家}");
}

// A save that is there but cannot be read is no missing save: the caller learns why, and the log says so.
TEST_F(SaveFiles, AFileThatCannotBeReadFailsAndIsLogged) {
  WriteFile(GlobalData::SavePath(), "SaveFile.sav", "{}");
  std::filesystem::resize_file(MainPath(), std::uintmax_t{1} << 30);
  testing::internal::CaptureStderr();
  EXPECT_THROW(ReadFileToString(MainPath()), std::runtime_error);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("File Load Fail"), std::string::npos);
}

TEST_F(SaveFiles, TheReplacedSaveBecomesTheBackup) {
  Save("first");
  EXPECT_FALSE(IsHaveFile(BackupPath()));
  Save("second");
  Save("damaged");
  EXPECT_EQ(ReadFirstLine(BackupPath()), "second");

  // The save being replaced is the damaged one. Rotating would put it over the last good backup.
  Save("restored", Backup::Keep);
  EXPECT_EQ(ReadFirstLine(MainPath()), "restored");
  EXPECT_EQ(ReadFirstLine(BackupPath()), "second");

  EXPECT_TRUE(DelectFile(MainPath()));
  EXPECT_FALSE(DelectFile(MainPath()));
  // With the main save gone there is nothing to rotate, so the old backup stays.
  Save("new game");
  EXPECT_EQ(ReadFirstLine(BackupPath()), "second");
}

TEST_F(SaveFiles, AFolderIsDeletedWithAllThatIsInIt) {
  Save("first");
  const std::string folder = (folder_.Path() / "Data").string();
  EXPECT_TRUE(IsHaveDirectory(folder));
  EXPECT_FALSE(IsHaveDirectory(MainPath()));
  EXPECT_TRUE(DelectFile(folder));
  EXPECT_FALSE(IsHaveDirectory(folder));
  EXPECT_FALSE(DelectFile(folder));
}

// These texts are cut short and hold no date, so none replaces another. Of 33 the list drops the
// two oldest and keeps 3 to 33. Their quotes and backslashes must be escaped once more inside the
// file.
TEST_F(SaveFiles, TheTimeBackFileIsABankDataOfTheLast31Days) {
  TimeBackFile list;
  SaveData::BankData expected;
  for (int day = 1; day <= 33; ++day) {
    const std::string text = fmt::format(R"(["第{}天", "\\家", )", day);
    list.SaveBank(text);
    if (day > 2) expected.Data.push_back(text);
    // Reloading halfway shows that a list read from its file goes on like one that was never
    // reloaded.
    if (day == 20) list.LoadBank();
  }
  WriteFile(GlobalData::SavePath(), "expected", BsonHelper::ToJson(expected));
  EXPECT_EQ(ReadWholeFile(BankPath()), ReadWholeFile(GlobalData::SavePath() + "/expected"));

  TimeBackFile loaded;
  loaded.LoadBank();
  ASSERT_EQ(loaded.Count(), 31);
  for (int day = 0; day < 31; ++day) EXPECT_EQ(loaded.TextAt(day), expected.Data[day]);
  EXPECT_THROW(loaded.TextAt(31), std::runtime_error);
  EXPECT_THROW(loaded.TextAt(-1), std::runtime_error);
}

// A save text of a day, as far as the list reads it, with a name so many letters longer.
std::string SaveOn(Date day, int number, int padding = 0) {
  return fmt::format(
      R"({{ "_t" : "PlayerData", "Name" : "第{}次{}", "NowTime" : {{ "Year" : {}, "Month" : {}, "Day" : {} }} }})",
      number, std::string(padding, 'x'), YearOf(day), MonthOf(day), DayOf(day));
}

// The list reads a day's date from the first bytes of its text, and the whole text when they do not hold all of it.
TEST_F(SaveFiles, TheListReadsTheDateOfADayWhereverItStands) {
  // Each step of the padding moves the date by one byte. A date cut inside a number could still
  // read as a number, but a wrong one, so the cut is tried at every position in this range.
  const Date first = AddDays(Unit::StartTime, 14);
  for (int padding = 360; padding < 560; ++padding) {
    TimeBackFile list;
    list.Add(SaveOn(first, 1, padding));
    list.Add(SaveOn(AddDays(first, 1), 2, padding));
    list.Write();
    list.LoadBank();
    EXPECT_EQ(list.DaysBefore(AddDays(first, 1)), 1) << padding;
  }
}

// A start keeps of the list's file the days that the committed step names: all of a file written with it, the older
// days of a file that its step did not get to write, none of the days that a journey left.
TEST_F(SaveFiles, TheListKeepsTheDaysThatItsStepNames) {
  TimeBackFile list;
  for (int day = 0; day < 5; ++day) list.Add(SaveOn(AddDays(Unit::StartTime, day), 1, 600));
  list.Write();
  const std::vector<std::string> written = list.Days();
  // The copies are changed in memory and not written, so the file holds the same five days for
  // each case below.
  TimeBackFile later = list;
  later.Add(SaveOn(AddDays(Unit::StartTime, 5), 1));
  TimeBackFile journey;
  journey.Add(SaveOn(AddDays(Unit::StartTime, 2), 2));
  const std::vector<std::string> some = {written[1], written[3]};

  // The later list names a sixth day that the file lacks, which does no harm. The journey's only
  // day has the date of day 2 but another text, and matches nothing: the date alone does not make
  // a day the same.
  const std::pair<std::vector<std::string>, std::vector<int>> cases[] = {
      {written, {0, 1, 2, 3, 4}}, {later.Days(), {0, 1, 2, 3, 4}}, {journey.Days(), {}}, {some, {1, 3}}};
  for (const auto& [names, days] : cases) {
    TimeBackFile loaded;
    loaded.LoadBank(&names);
    ASSERT_EQ(loaded.Count(), std::ssize(days));
    for (int index = 0; index < loaded.Count(); ++index) {
      EXPECT_EQ(loaded.TextAt(index), SaveOn(AddDays(Unit::StartTime, days[index]), 1, 600));
    }
    EXPECT_EQ(loaded.WrittenDays(), written) << "the file, which the book's notes still need";
  }
}

TEST_F(SaveFiles, TheTimeBackListKeepsTheLastSaveOfEachOfTheLast31DaysHoweverManyADayHas) {
  TimeBackFile list;
  Date today = Unit::StartTime;
  for (int day = 0; day < 40; ++day, today = AddDays(today, 1)) {
    for (int save = 1; save <= 3; ++save) list.SaveBank(SaveOn(today, save));
    if (day == 20) list.LoadBank();
  }
  // The loop leaves today one day past the last save.
  today = AddDays(today, -1);
  TimeBackFile loaded;
  loaded.LoadBank();
  for (const TimeBackFile* read : {&list, &loaded}) {
    ASSERT_EQ(read->Count(), 31);
    EXPECT_EQ(read->DaysBefore(today), 30);
    // The list holds days 9 to 39. From day 40 the oldest is 31 days back, yet the answer stays at
    // 30.
    EXPECT_EQ(read->DaysBefore(AddDays(today, 1)), 30) << "a day whose save is missing";
    for (int days = 0; days <= 30; ++days) {
      EXPECT_EQ(read->TextOfDaysBefore(today, days), SaveOn(AddDays(today, -days), 3)) << days;
    }
  }

  // A day gone back to is the newest again, and the days after it are forgotten.
  list.SaveBank(SaveOn(AddDays(today, -5), 4));
  // Going back from day 39 to day 34 leaves days 9 to 34, which are 26.
  EXPECT_EQ(list.Count(), 26);
  EXPECT_EQ(list.TextOfDaysBefore(today, 0), SaveOn(AddDays(today, -5), 4));
  EXPECT_EQ(list.DaysBefore(AddDays(today, -5)), 25);
}

TEST_F(SaveFiles, AListWrittenWithSeveralSavesADayKeepsTheLastOfEach) {
  SaveData::BankData old;
  for (const auto& [day, save] : {std::pair(0, 1), {0, 2}, {1, 1}, {2, 1}, {2, 2}, {2, 3}}) {
    old.Data.push_back(SaveOn(AddDays(Unit::StartTime, day), save));
  }
  // Written past the list, since SaveBank would already have merged the saves of a day.
  WriteFile(GlobalData::SavePath(), "BankFile.sav", BsonHelper::ToJson(old));
  TimeBackFile list;
  list.LoadBank();
  ASSERT_EQ(list.Count(), 3);
  for (int days = 0; days < 3; ++days) {
    EXPECT_EQ(list.TextAt(days), SaveOn(AddDays(Unit::StartTime, days), days == 0 ? 2 : days == 1 ? 1 : 3));
  }
}

// One damaged text empties the whole list, even when a sound one stands before it. In the sixth
// case the backslash escapes the closing quote, so the text has no end.
TEST_F(SaveFiles, TheTimeBackListLoadsAnySoundFileAndIsEmptyAfterAnyOther) {
  const std::pair<std::string_view, int> cases[] = {
      {R"({ "_t" : "BankData", "Data" : [] })", 0},
      {R"({"Data":["a","b"]})", 2},
      {R"({ "_t" : "BankData", "Data" : ["a\\", "b\n"] })", 2},
      {R"({ "_t" : "BankData", "Data" : ["a","b", "c"] })", 3},
      {R"({ "_t" : "BankData", "Data" : ["a", "b\q"] })", 0},
      {R"({ "_t" : "BankData", "Data" : ["a", "b\"] })", 0},
      {R"({ "_t" : "BankData", "Data" : ["a", "b)", 0},
  };
  TimeBackFile list;
  for (const auto& [text, count] : cases) {
    // Gives the list something to lose, so that a count of 0 shows that loading cleared it.
    list.SaveBank("stale");
    WriteFile(GlobalData::SavePath(), "BankFile.sav", text);
    list.LoadBank();
    EXPECT_EQ(list.Count(), count) << text;
  }

  list.SaveBank("deleted");
  TimeBackFile::DeleteBank();
  list.LoadBank();
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace jiaye
